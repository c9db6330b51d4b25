#include "command.h"

#include "apperror.h"
#include "connection.h"
#include "query.h"
#include "statement.h"

#include <sqlite3.h>

namespace db {

Command &Command::append(const QString &name, DataType t, int size, const QVariant &value)
{
    Parameters.append(Parameter{name, t, size, value});
    return *this;
}

namespace {
// Asked of the engine's schema directly: a query of sqlite_master would cost every saved
// query call a scan of the schema.
bool hasMoneyList(Connection &conn)
{
    return sqlite3_table_column_metadata(conn.handle(), "main", "query_money", nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr) == SQLITE_OK;
}

QStringList columnList(const QVariant &stored)
{
    QStringList columns = stored.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &c : columns)
        c = c.trimmed();
    return columns;
}
} // namespace

QStringList Command::moneyColumns(Connection &conn, const QString &name)
{
    if (!hasMoneyList(conn))
        return {};
    Statement stmt(conn, QStringLiteral("SELECT columns FROM query_money WHERE name=?"), {name});
    return stmt.step() ? columnList(stmt.rawValue(0)) : QStringList();
}

Command::SavedQuery Command::resolveSavedQuery(Connection &conn, const QString &name)
{
    // Kept on the connection, under the name as given, while the file is unchanged: a save runs
    // the same saved query for every line, inside its transaction.
    const QVariant kept = conn.remembered(name);
    if (kept.isValid())
        return *kept.value<std::shared_ptr<const SavedQuery>>();
    auto q = std::make_shared<const SavedQuery>(lookUpSavedQuery(conn, name));
    conn.remember(name, QVariant::fromValue(q));
    return *q;
}

Command::SavedQuery Command::lookUpSavedQuery(Connection &conn, const QString &name)
{
    SavedQuery q;
    {
        // One statement for the query and its money columns: each statement outside a
        // transaction takes the engine's read lock anew, which costs more than a small query.
        const bool list = hasMoneyList(conn);
        Statement stmt(conn,
                       list ? QStringLiteral("SELECT s.params, s.sql, m.columns FROM saved_query s "
                                             "LEFT JOIN query_money m ON m.name = s.name WHERE s.name=?")
                            : QStringLiteral("SELECT params, sql FROM saved_query WHERE name=?"),
                       {name});
        if (stmt.step()) {
            q.params = stmt.rawValue(0).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            q.sql = stmt.rawValue(1).toString();
            if (list)
                q.money = columnList(stmt.rawValue(2));
            return q;
        }
    }
    Statement view(conn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name=? COLLATE NOCASE AND type='view'"), {name});
    if (!view.step())
        throw AppError(RuntimeErr::GenericFailure,
                       QStringLiteral("数据库引擎找不到输入表或查询“%1”。").arg(name));
    q.sql = QStringLiteral("SELECT * FROM %1").arg(quoteIdent(name));
    q.money = moneyColumns(conn, name);
    return q;
}

Command::Prepared Command::prepare() const
{
    if (!ActiveConnection)
        raiseInvalidConnection();
    Prepared p;
    for (const Parameter &param : Parameters)
        p.values.append(param.boundValue());
    if (type == CommandType::Text) {
        p.query.sql = CommandText;
        return p;
    }
    p.query = resolveSavedQuery(*ActiveConnection, CommandText);
    if (p.query.params.size() != Parameters.size())
        throw AppError(RuntimeErr::GenericFailure,
                       QStringLiteral("保存的查询“%1”需要 %2 个参数，实际给出 %3 个。")
                           .arg(CommandText).arg(p.query.params.size()).arg(Parameters.size()));
    return p;
}

RecordsetPtr Command::Execute(int maxRecords)
{
    const Prepared p = prepare();
    return query(*ActiveConnection, p.query.sql, p.values, maxRecords, p.query.money);
}

QVariant Command::ExecuteScalar()
{
    const Prepared p = prepare();
    Statement stmt(*ActiveConnection, p.query.sql, p.values);
    if (!stmt.step())
        return {};
    if (p.query.money.contains(stmt.columnName(0), Qt::CaseInsensitive))
        return columnValue(stmt.handle(), 0, ColumnKind::Money);
    return stmt.value(0);
}

} // namespace db
