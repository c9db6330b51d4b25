#pragma once

#include "currency.h"
#include "document.h"
#include "entityref.h"
#include "operator.h"

#include <QDate>

namespace biz {

class Order;

// Money received from a customer against a sales order; appended only by Order.Save.
class IncomeRecord : public MoneyRow {
public:
    // Loaded by the order key on first use.
    std::shared_ptr<biz::Order> Order();
    void setOrder(const std::shared_ptr<biz::Order> &value);
    db::Currency IncomeAmount() const { return m_incomeAmount; }
    void setIncomeAmount(db::Currency value) { m_incomeAmount = value; }
    const QDate &IncomeDate() const { return m_incomeDate; }
    void setIncomeDate(const QDate &value) { m_incomeDate = value; }
    const QString &Processer() const { return m_processer; }
    // Kept with its blanks; more than 6 characters without them raise 17001.
    void setProcesser(const QString &value);
    std::shared_ptr<biz::Operator> Operator() { return m_operator.get(); }
    void setOperator(const std::shared_ptr<biz::Operator> &value) { m_operator.set(value); }
    const QDate &SystemDate() const { return m_systemDate; }
    void setSystemDate(const QDate &value) { m_systemDate = value; }
    // The order key alone; the order's save sets it to its own ID.
    void setOrderID(qint32 value);

    db::Currency amount() const override { return m_incomeAmount; }
    void setDocumentID(qint32 id) override { setOrderID(id); }

protected:
    const Table &table() const override;

private:
    EntityRef<biz::Order> m_order;
    db::Currency m_incomeAmount;
    QDate m_incomeDate;
    QString m_processer;
    EntityRef<biz::Operator, QString> m_operator;
    QDate m_systemDate;
};

// The receipts of one order, for the history grid.
class IncomeRecords : public MoneyRows<IncomeRecord> {
public:
    IncomeRecords();
    void GetIncomeRecords(const std::shared_ptr<biz::Order> &pOrder);
};

} // namespace biz
