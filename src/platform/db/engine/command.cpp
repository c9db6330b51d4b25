#include "command.h"

#include "apperror.h"
#include "connection.h"
#include "query.h"
#include "statement.h"

namespace db {

Command &Command::append(const QString &name, DataType t, int size, const QVariant &value)
{
    Parameters.append(Parameter{name, t, size, value});
    return *this;
}

QStringList Command::moneyColumns(Connection &conn, const QString &name)
{
    static const QByteArray hasList = "SELECT 1 FROM sqlite_master WHERE type='table' AND name='query_money'";
    {
        Statement probe(conn, hasList);
        if (!probe.step())
            return {};
    }
    Statement stmt(conn, QStringLiteral("SELECT columns FROM query_money WHERE name=?"), {name});
    if (!stmt.step())
        return {};
    QStringList columns = stmt.rawValue(0).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &c : columns)
        c = c.trimmed();
    return columns;
}

Command::SavedQuery Command::resolveSavedQuery(Connection &conn, const QString &name)
{
    SavedQuery q;
    {
        Statement stmt(conn, QStringLiteral("SELECT params, sql FROM saved_query WHERE name=?"), {name});
        if (stmt.step()) {
            q.params = stmt.rawValue(0).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            q.sql = stmt.rawValue(1).toString();
        }
    }
    if (q.sql.isEmpty()) {
        Statement view(conn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name=? COLLATE NOCASE AND type='view'"), {name});
        if (!view.step())
            throw AppError(RuntimeErr::GenericFailure,
                           QStringLiteral("数据库引擎找不到输入表或查询“%1”。").arg(name));
        q.sql = QStringLiteral("SELECT * FROM %1").arg(quoteIdent(name));
    }
    q.money = moneyColumns(conn, name);
    return q;
}

RecordsetPtr Command::Execute(int maxRecords)
{
    if (!ActiveConnection)
        throw AppError(3709, QStringLiteral("连接无法用于执行此操作。在此上下文中它可能已被关闭或无效。"));
    QVariantList values;
    for (const Parameter &p : Parameters)
        values.append(p.boundValue());
    if (type == CommandType::Text)
        return query(*ActiveConnection, CommandText, values, maxRecords);
    const SavedQuery q = resolveSavedQuery(*ActiveConnection, CommandText);
    if (q.params.size() != Parameters.size())
        throw AppError(RuntimeErr::GenericFailure,
                       QStringLiteral("Saved query %1 takes %2 parameters, %3 given.")
                           .arg(CommandText).arg(q.params.size()).arg(Parameters.size()));
    return query(*ActiveConnection, q.sql, values, maxRecords, q.money);
}

} // namespace db
