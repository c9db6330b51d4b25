/*
 * Builds the printed report of payments against one goods-in record. The constructor gives the
 * MoneyRecordReport base its whole layout and wording, and instance() keeps one object for the
 * run. Init passes the record's number and supplier name to the base before each print.
 */
#include "drproentpayrecord.h"

namespace finance {

drProEntPayRecord::drProEntPayRecord()
    : MoneyRecordReport({QStringLiteral("drProEntPayRecord"),
                         QStringLiteral("进货单付款记录"),
                         QStringLiteral("进货单付款明细"),
                         1092,
                         {3225, 570, 2385, 315},
                         {570, 210, 7365, 330},
                         QStringLiteral("ProEntPayRecord_Group"),
                         &biz::DataEnvironment::ProEntPayRecord_Group,
                         QStringLiteral("ProEntPayRecord"),
                         QStringLiteral("进货单编号"),
                         QStringLiteral("进货单编号："),
                         QStringLiteral("供货商："),
                         QStringLiteral("rptLblSupName"),
                         QStringLiteral("付款日期"),
                         QStringLiteral("付款合计："),
                         495,
                         {4920, 90, 945, 270}})
{
}

drProEntPayRecord &drProEntPayRecord::instance()
{
    // A function-local static is built on the first call, and every later call returns the same
    // object. So each Init replaces the record number and supplier name left by the previous one.
    static drProEntPayRecord report;
    return report;
}

void drProEntPayRecord::Init(const std::shared_ptr<biz::ProductEnterRecord> &document)
{
    // Without a document there is nothing to print: no rows.
    if (!document)
        return MoneyRecordReport::Init(0, QString());
    MoneyRecordReport::Init(document->ID(), document->Supplier()->Name());
}

} // namespace finance
