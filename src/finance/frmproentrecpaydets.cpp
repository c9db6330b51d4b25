/*
 * Lists the payments made against one goods-in record, and supplies drProEntPayRecord, filled for
 * the same record, as its printed report.
 */
#include "frmproentrecpaydets.h"

#include "drproentpayrecord.h"

namespace finance {

frmProEntRecPayDets::frmProEntRecPayDets(QWidget *owner)
    : HistoryForm({QStringLiteral("frmProEntRecPayDets"), QStringLiteral("进货单款明细"), QStringLiteral("dgPayRecs"),
                   QStringLiteral("进货单编号"), QStringLiteral("付款日期")},
                  owner)
{
}

frmProEntRecPayDets::~frmProEntRecPayDets() = default;

db::DataSource *frmProEntRecPayDets::runHistory()
{
    // The payments object is replaced on every run. A null record therefore yields no data source,
    // and the previous list is freed.
    m_payments = std::make_unique<biz::PaymentRecords>();
    if (!CProEntRecord)
        return nullptr;
    m_payments->GetPaymentRecords(CProEntRecord);
    return m_payments.get();
}

const MoneyRecordReport &frmProEntRecPayDets::preparedReport()
{
    drProEntPayRecord::instance().Init(CProEntRecord);
    return drProEntPayRecord::instance();
}

} // namespace finance
