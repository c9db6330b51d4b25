#pragma once

#include "currency.h"
#include "document.h"
#include "entityref.h"

#include <QDate>

namespace biz {

class Order;

// Money received from a customer against a sales order; appended only by Order.Save.
class IncomeRecord : public MoneyRow {
public:
    IncomeRecord();
    // Loaded by the order key on first use.
    std::shared_ptr<biz::Order> Order();
    void setOrder(const std::shared_ptr<biz::Order> &value);
    db::Currency IncomeAmount() const { return m_amount; }
    void setIncomeAmount(db::Currency value) { m_amount = value; }
    const QDate &IncomeDate() const { return m_date; }
    void setIncomeDate(const QDate &value) { m_date = db::checkedDate(value); }
    // The order key alone; the order's save sets it to its own ID.
    void setOrderID(qint32 value);
    void setDocumentID(qint32 id) override { setOrderID(id); }

protected:
    const Table &table() const override;

private:
    EntityRef<biz::Order> m_order;
};

// The receipts of one order, for the history grid.
class IncomeRecords : public MoneyRows<IncomeRecord> {
public:
    IncomeRecords();
    void GetIncomeRecords(const std::shared_ptr<biz::Order> &pOrder);
};

} // namespace biz
