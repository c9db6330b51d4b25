/*
 * Lists the receipts of one sales order, and supplies drOrdIncRecord, filled for the same order,
 * as its printed report.
 */
#include "frmordincdets.h"

#include "drordincrecord.h"

namespace finance {

frmOrdIncDets::frmOrdIncDets(QWidget *owner)
    : HistoryForm({QStringLiteral("frmOrdIncDets"), QStringLiteral("销售单收款明细"), QStringLiteral("dgIncRecs"),
                   QStringLiteral("销售单编号"), QStringLiteral("到款日期")},
                  owner)
{
}

frmOrdIncDets::~frmOrdIncDets() = default;

db::DataSource *frmOrdIncDets::runHistory()
{
    // The receipts object is replaced on every run. A null order therefore yields no data source,
    // and the previous list is freed.
    m_receipts = std::make_unique<biz::IncomeRecords>();
    if (!COrder)
        return nullptr;
    m_receipts->GetIncomeRecords(COrder);
    return m_receipts.get();
}

const MoneyRecordReport &frmOrdIncDets::preparedReport()
{
    drOrdIncRecord::instance().Init(COrder);
    return drOrdIncRecord::instance();
}

} // namespace finance
