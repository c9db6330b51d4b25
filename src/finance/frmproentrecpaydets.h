#pragma once

#include "historyform.h"
#include "paymentrecord.h"
#include "productenterrecord.h"

#include <memory>

namespace finance {

// The payments to the supplier recorded against one goods-in record.
class frmProEntRecPayDets : public HistoryForm {
    Q_OBJECT
public:
    explicit frmProEntRecPayDets(QWidget *owner = nullptr);
    ~frmProEntRecPayDets() override;

    // The goods-in record whose payments are shown; set by the opener before loading.
    std::shared_ptr<biz::ProductEnterRecord> CProEntRecord;

protected:
    db::DataSource *runHistory() override;
    const MoneyRecordReport &preparedReport() override;

private:
    std::unique_ptr<biz::PaymentRecords> m_payments;
};

} // namespace finance
