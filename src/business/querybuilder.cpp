/*
 * Turns a query window's choice of field, operator, value and sort into a condition and an ORDER
 * BY. Each input is checked against fixed lists or written as a literal, never joined in as raw
 * text. fieldOf finds the field, numberLiteral and dateLiteral write the value, and openBuiltQuery
 * runs the finished statement on the shared connection with no bound parameters.
 */
#include "querybuilder.h"

#include "apperror.h"
#include "currency.h"
#include "dbtool.h"
#include "dbvalues.h"
#include "errenum.h"
#include "maintenance.h"
#include "query.h"

#include <cmath>

namespace biz {

namespace {

const QueryField &fieldOf(const QList<QueryField> &fields, const QString &expression)
{
    // Matching ignores blanks at the ends and case, so "productEnterRecord.checker " matches
    // "PRODUCTENTERRECORD.CHECKER".
    const QString wanted = db::trimBlanks(expression);
    for (const QueryField &f : fields)
        if (db::trimBlanks(f.expression).compare(wanted, Qt::CaseInsensitive) == 0)
            return f;
    raise(AppErr::UnkownErr, QStringLiteral("查询字段不在可选之列"));
}

bool isMoney(const QVariant &v) { return v.metaType() == QMetaType::fromType<db::Currency>(); }

// A number in plain decimal; on a money field rounded to money first.
QString numberLiteral(const QVariant &value, FieldKind kind)
{
    // Integers on a money field become Currency first. Non-finite doubles raise overflow, and
    // other doubles use the shortest form that reads back the same, so 0.1 is written "0.1".
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return kind == FieldKind::Money ? db::Currency::fromInt(value.toLongLong()).toString() : value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            db::raiseOverflow();
        if (kind == FieldKind::Money)
            return db::Currency::fromDouble(d).toString();
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    default:
        // A Currency value has no built-in type ID, so it is recognised here.
        if (isMoney(value))
            return value.value<db::Currency>().toString();
        db::raiseTypeMismatch();
    }
}

} // namespace

const QStringList &QueryOperators()
{
    static const QStringList operators{QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<>")};
    return operators;
}

QString dateLiteral(const QDate &day)
{
    return db::sqlQuote(db::toDbText(day));
}

QueryCondition queryCondition(const QList<QueryField> &fields, const QString &field, QString &operat,
                              QVariant &value, const QString &sort)
{
    const QueryField &f = fieldOf(fields, field);
    // The operator is trimmed before the check, so " < " is accepted.
    if (!QueryOperators().contains(db::trimBlanks(operat)))
        raise(AppErr::UnkownErr, QStringLiteral("比较运算符不在可选之列"));
    const QString order = db::trimBlanks(sort);
    // The sort may be empty or "desc" in any case; orderBy upper-cases it.
    if (!order.isEmpty() && order.compare(QLatin1String("DESC"), Qt::CaseInsensitive) != 0)
        raise(AppErr::UnkownErr, QStringLiteral("排序方式不在可选之列"));

    QString literal;
    switch (value.typeId()) {
    case QMetaType::QString:
        // Whatever operator was chosen, a text value is compared with "=", and the quoted text is
        // written back into value.
        literal = QLatin1Char(' ') + db::sqlQuote(value.toString());
        operat = QStringLiteral("=");
        value = literal;
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        // A date-time keeps only its date.
        literal = dateLiteral(value.toDate());
        value = literal;
        break;
    default:
        // A number is not written back.
        literal = numberLiteral(value, f.kind);
    }
    // Example: field "productEnterRecord.productEnterRecordID", ">", 10 and "desc" give
    // "productEnterRecord.productEnterRecordID > 10" and "productEnterRecord.productEnterRecordID
    // DESC".
    return {f.sql + QLatin1Char(' ') + db::trimBlanks(operat) + QLatin1Char(' ') + literal,
            f.sql + QLatin1Char(' ') + order.toUpper()};
}

db::RecordsetPtr openBuiltQuery(const QString &sql, const QStringList &moneyColumns)
{
    return db::query(SharedConnection(), sql, {}, 0, moneyColumns);
}

} // namespace biz
