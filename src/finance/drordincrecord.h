#pragma once

#include "moneyrecordreport.h"
#include "order.h"

#include <memory>

namespace finance {

// The receipts of one sales order, printed by receipt date.
class drOrdIncRecord : public MoneyRecordReport {
public:
    // The one report for the whole run, made on first use.
    static drOrdIncRecord &instance();

    void Init(const std::shared_ptr<biz::Order> &document);

private:
    drOrdIncRecord();
};

} // namespace finance
