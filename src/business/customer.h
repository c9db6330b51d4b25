#pragma once

#include "collection.h"
#include "tradingunit.h"

namespace biz {

// A unit that buys from the company.
class Customer : public TradingUnit {
protected:
    const Table &table() const override;
    const Rules &rules() const override;
};

class Customers : public SuoCollection<Customer> {
public:
    Customers();
};

} // namespace biz
