#pragma once

#include "moneyrecordreport.h"
#include "productenterrecord.h"

#include <memory>

namespace finance {

// The payments of one goods-in record, printed.
class drProEntPayRecord : public MoneyRecordReport {
public:
    // The one report for the whole run, made on first use.
    static drProEntPayRecord &instance();

    void Init(const std::shared_ptr<biz::ProductEnterRecord> &document);

private:
    drProEntPayRecord();
};

} // namespace finance
