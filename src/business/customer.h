#pragma once

#include "collection.h"
#include "currency.h"
#include "tradingunit.h"

#include <QDate>

namespace biz {

// A unit that buys from the company.
class Customer : public TradingUnit {
public:
    // Totals of the customer passed (not of this object) over the orders dated in a range:
    // their amount, what was received on them, and what is still owed. No order in the range
    // raises ekOrderNotFound; engine errors pass on.
    db::Currency OrdersSumTotal(const Customer &pCustomer, const QDate &pStartDate, const QDate &pEndDate) const;
    db::Currency ActualPayTotal(const Customer &pCustomer, const QDate &pStartDate, const QDate &pEndDate) const;
    db::Currency Arrearage(const Customer &pCustomer, const QDate &pStartDate, const QDate &pEndDate) const;

protected:
    const Table &table() const override;
    const Rules &rules() const override;
};

class Customers : public SuoCollection<Customer> {
public:
    Customers();
};

} // namespace biz
