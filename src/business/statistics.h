#pragma once

#include "currency.h"
#include "parameter.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace biz {

// What the sums and statistics share: their date parameters, the year a window types, and
// the partner totals.

struct DateRange {
    QDate start, end;
};

// "StartDate" and "EndDate", dates of size 7, in that order.
QList<db::Parameter> rangeParameters(const QDate &start, const QDate &end);

// 1 January to 31 December of a year typed as text; nothing when the text makes no date.
// One or two digits read as the platform reads a two-digit year (1930 to 2029).
std::optional<DateRange> yearRange(const QString &year);

// One partner's total over a range from a sum query with the parameters StartDate, EndDate
// and the partner's ID: no row gives 0, a Null total raises notFoundErr.
db::Currency partnerTotal(const QString &query, const QString &column, const QString &idParameter,
                          qint32 partnerID, const QDate &start, const QDate &end, int notFoundErr);

} // namespace biz
