/*
 * Turns a Command's text and typed parameters into SQL plus a list of bound values, then runs it
 * on the active connection, either as a result set or as a statement that returns its changed-row
 * count. Each parameter value is first converted to its declared type. A saved-query command's
 * name is looked up first in saved_query and then among the views, and the number of parameters
 * given must match the names stored for it.
 */
#include "command.h"

#include "apperror.h"
#include "connection.h"
#include "dbvalues.h"

namespace db {

// A null value binds as SQL null whatever the declared type. Date text is parsed with fromDbText,
// and a failed parse raises type mismatch unless the text starts with "1899-12-30".
QVariant Parameter::boundValue() const
{
    if (Recordset::isNullValue(value))
        return QVariant();
    switch (type) {
    case DataType::Date:
        if (value.typeId() == QMetaType::QDateTime)
            return toDbText(value.toDateTime());
        if (value.typeId() == QMetaType::QDate)
            return toDbText(value.toDate());
        {
            const QDateTime dt = fromDbText(value.toString());
            if (!dt.isValid() && !value.toString().startsWith(QStringLiteral("1899-12-30")))
                throw AppError(RuntimeErr::TypeMismatch, QStringLiteral("类型不匹配"));
            return toDbText(dt);
        }
    // Text that is no whole number, such as "12a", fails toLongLong and raises type mismatch (13).
    case DataType::Integer: {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        if (!ok)
            throw AppError(RuntimeErr::TypeMismatch, QStringLiteral("类型不匹配"));
        return QVariant(n);
    }
    // A double is rounded through its shortest text; other values go through fromString, which can
    // raise type mismatch or overflow.
    case DataType::Currency:
        if (value.metaType() == QMetaType::fromType<db::Currency>())
            return value;
        if (value.typeId() == QMetaType::Double)
            return QVariant::fromValue(db::Currency::fromDouble(value.toDouble()));
        return QVariant::fromValue(db::Currency::fromString(value.toString()));
    case DataType::Text:
        return value.toString();
    }
    // Reached only for a type value outside the four named ones; the value is bound unchanged.
    return value;
}

Command &Command::append(const QString &name, DataType t, int size, const QVariant &value)
{
    Parameters.append(Parameter{name, t, size, value});
    return *this;
}

// A saved_query row wins over a view of the same name. Its params text is split on commas with
// empty pieces dropped, so an empty text gives no names.
Command::SavedQuery Command::resolveSavedQuery(Connection &conn, const QString &name)
{
    auto rs = Recordset::open(conn, QStringLiteral("SELECT params, sql FROM saved_query WHERE name=?"), {name});
    if (!rs->isEOF()) {
        SavedQuery q;
        q.sql = rs->text(QStringLiteral("sql"));
        q.params = rs->text(QStringLiteral("params")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        return q;
    }
    // Views are matched case-insensitively. The name is quoted by doubling its quotes, so a"b
    // becomes "a""b", and a view takes no parameters.
    const QVariant type = conn.scalar(QStringLiteral("SELECT type FROM sqlite_master WHERE name=? COLLATE NOCASE AND type='view'"), {name});
    if (!type.isValid())
        throw AppError(RuntimeErr::GenericFailure,
                       QStringLiteral("Microsoft Jet 数据库引擎找不到输入表或查询“%1”。").arg(name));
    QString ident = name;
    ident.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return SavedQuery{QStringLiteral("SELECT * FROM \"%1\"").arg(ident), {}};
}

// Every parameter is converted before the command type is looked at, so a bad value raises even
// for a text command. The count check is only for saved queries; for text, prepareBound compares
// the value count with the placeholders.
QString Command::resolvedSql(QVariantList *values)
{
    if (!ActiveConnection)
        throw AppError(3709, QStringLiteral("连接无法用于执行此操作。在此上下文中它可能已被关闭或无效。"));
    values->clear();
    for (const Parameter &p : Parameters)
        values->append(p.boundValue());
    if (type == CommandType::Text)
        return CommandText;
    const SavedQuery q = resolveSavedQuery(*ActiveConnection, CommandText);
    if (q.params.size() != Parameters.size())
        throw AppError(RuntimeErr::GenericFailure,
                       QStringLiteral("Saved query %1 takes %2 parameters, %3 given.")
                           .arg(CommandText).arg(q.params.size()).arg(Parameters.size()));
    return q.sql;
}

RecordsetPtr Command::Execute(int maxRecords)
{
    QVariantList values;
    const QString sql = resolvedSql(&values);
    return Recordset::open(*ActiveConnection, sql, values, maxRecords);
}

// Returns the changed-row count from Connection::Execute.
int Command::ExecuteNonQuery()
{
    QVariantList values;
    const QString sql = resolvedSql(&values);
    return ActiveConnection->Execute(sql, values);
}

} // namespace db
