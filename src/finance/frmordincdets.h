#pragma once

#include "historyform.h"
#include "incomerecord.h"
#include "order.h"

#include <memory>

namespace finance {

// The receipts from the customer recorded against one sales order.
class frmOrdIncDets : public HistoryForm {
    Q_OBJECT
public:
    explicit frmOrdIncDets(QWidget *owner = nullptr);
    ~frmOrdIncDets() override;

    // The sales order whose receipts are shown; set by the opener before loading.
    std::shared_ptr<biz::Order> COrder;

protected:
    db::DataSource *runHistory() override;
    const MoneyRecordReport &preparedReport() override;

private:
    std::unique_ptr<biz::IncomeRecords> m_receipts;
};

} // namespace finance
