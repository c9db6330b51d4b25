/*
 * Free functions that both document lists use: range totals from saved queries, the query window's
 * statement, a partner's parameter list and the amount owed on each document. Each one takes a
 * DocumentListKind, so the same code serves sales orders and goods-in records.
 */
#include "documentcollection.h"

#include "dbtool.h"
#include "dbvalues.h"
#include "query.h"
#include "errenum.h"
#include "statistics.h"

namespace biz {

db::Currency documentsTotal(const DocumentListKind &kind, const QDate &start, const QDate &end)
{
    const auto rs = openSavedQuery(kind.sumQuery, rangeParameters(start, end));
    // If the query returns no row, the total is 0. A row whose sum is Null raises, which is the
    // opposite of what paidTotal does.
    if (rs->isEOF())
        return db::Currency();
    if (rs->isNull(kind.sumColumn))
        raise(kind.notFoundErr);
    return rs->currency(kind.sumColumn);
}

db::Currency paidTotal(const DocumentListKind &kind, const QDate &start, const QDate &end)
{
    const auto rs = openSavedQuery(kind.paidQuery, rangeParameters(start, end));
    // Here a missing row raises, and a Null paid column counts as 0.
    if (rs->isEOF())
        raise(kind.notFoundErr);
    return rs->isNull(kind.paidColumn) ? db::Currency() : rs->currency(kind.paidColumn);
}

QString documentQuery(const DocumentListKind &kind, const QString &field, QString &operat, QVariant &value,
                      const QString &sort, const QDate &start, const QDate &end)
{
    // An invalid date and the stored zero date both count as no bound.
    const auto isZero = [](const QDate &d) { return !d.isValid() || d == db::zeroDateStorage(); };
    // operat and value are passed on by reference, so anything queryCondition does to them reaches
    // the caller.
    const QueryCondition c = queryCondition(kind.fields, field, operat, value, sort);
    QString sql = kind.select + QStringLiteral(" HAVING ");
    // Either date on its own turns the filter on. Both dates go into the BETWEEN, and the trailing
    // AND joins it to the condition. With no range, a single blank keeps HAVING apart from the
    // condition.
    if (!isZero(start) || !isZero(end))
        sql += kind.dateColumn + QStringLiteral(" BETWEEN ") + dateLiteral(start) + QStringLiteral(" AND ")
               + dateLiteral(end) + QStringLiteral(" AND ");
    else
        sql += QLatin1Char(' ');
    return sql + c.compare + QStringLiteral(" ORDER BY ") + c.orderBy;
}

QList<db::Parameter> partnerParameters(const DocumentListKind &kind, qint32 partnerID, const QDate &start,
                                       const QDate &end)
{
    // The order matters: StartDate, EndDate, then the partner's ID under the kind's parameter
    // name.
    return rangeParameters(start, end) << db::Parameter{kind.partnerParameter, db::DataType::Integer, 4, partnerID};
}

QHash<qint32, db::Currency> partnerArrearages(const DocumentListKind &kind, qint32 partnerID, const QDate &start,
                                              const QDate &end)
{
    // Values bind by position: start, end, partnerID.
    const auto rs = db::query(SharedConnection(), kind.arrearageSql, {start, end, partnerID});
    QHash<qint32, db::Currency> owed;
    for (int row = 0; row < rs->RecordCount(); ++row)
        owed.insert(rs->valueAt(row, 0).toInt(), db::Currency::fromRaw(rs->valueAt(row, 1).toLongLong()));
    return owed;
}

} // namespace biz
