/*
 * Sets up the sales-order income record as a MoneyRecordReport with order-specific captions and
 * places and the OrderImcomeRecord_Group command. The report is kept as one instance, made on the
 * first call to instance. Init passes the order's ID and its customer's name to the base
 * preparation, or 0 and an empty name when no order is given.
 */
#include "drordincrecord.h"

namespace finance {

drOrdIncRecord::drOrdIncRecord()
    : MoneyRecordReport({QStringLiteral("drOrdIncRecord"),
                         QStringLiteral("销售单收款记录"),
                         QStringLiteral("销售单收款明细"),
                         1065,
                         {3210, 585, 2385, 315},
                         {525, 225, 7365, 330},
                         QStringLiteral("OrderImcomeRecord_Group"),
                         &biz::DataEnvironment::OrderImcomeRecord_Group,
                         QStringLiteral("OrderImcomeRecord"),
                         QStringLiteral("销售单编号"),
                         QStringLiteral("销售单编号："),
                         QStringLiteral("购货单位："),
                         QStringLiteral("rptLblCusName"),
                         QStringLiteral("到款日期"),
                         QStringLiteral("收款合计："),
                         465,
                         {5010, 120, 975, 270}})
{
}

drOrdIncRecord &drOrdIncRecord::instance()
{
    // Every call returns this same object, made on the first call, so all callers share it.
    static drOrdIncRecord report;
    return report;
}

void drOrdIncRecord::Init(const std::shared_ptr<biz::Order> &document)
{
    // Without a document there is nothing to print: no rows.
    if (!document)
        return MoneyRecordReport::Init(0, QString());
    MoneyRecordReport::Init(document->ID(), document->Customer()->Name());
}

} // namespace finance
