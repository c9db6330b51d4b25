/*
 * Builds the date parameters that the sum queries share, turns a typed year into a calendar range,
 * and reads one partner's total from a saved sum query.
 */
#include "statistics.h"

#include "collection.h"
#include "errenum.h"
#include "recordset.h"

namespace biz {

QList<db::Parameter> rangeParameters(const QDate &start, const QDate &end)
{
    return {{QStringLiteral("StartDate"), db::DataType::Date, 7, start}, {QStringLiteral("EndDate"), db::DataType::Date, 7, end}};
}

std::optional<DateRange> yearRange(const QString &year)
{
    if (year.isEmpty() || year.size() > 4)
        return std::nullopt;
    for (const QChar c : year)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    int y = year.toInt();
    // Example: "29" gives 2029, "30" gives 1930 and "5" gives 2005. Three or four digits below
    // 100, such as "099", are refused, while "100" stands as the year 100.
    if (year.size() <= 2)
        y += y < 30 ? 2000 : 1900;
    else if (y < 100)
        return std::nullopt;
    return DateRange{QDate(y, 1, 1), QDate(y, 12, 31)};
}

db::Currency partnerTotal(const QString &query, const QString &column, const QString &idParameter,
                          qint32 partnerID, const QDate &start, const QDate &end, int notFoundErr)
{
    auto params = rangeParameters(start, end);
    params.append({idParameter, db::DataType::Integer, 4, partnerID});
    const auto rs = openSavedQuery(query, params);
    if (rs->isEOF())
        return db::Currency();
    // A row whose total is Null is refused rather than read as 0.
    if (rs->isNull(column))
        raise(notFoundErr);
    return rs->currency(column);
}

} // namespace biz
