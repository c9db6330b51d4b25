#pragma once

#include "customer.h"
#include "document.h"
#include "employee.h"
#include "incomerecord.h"
#include "orderdet.h"

namespace biz {

// A sales order: goods shipped to a customer out of stock lots, and the money received for them.
class Order : public Document {
public:
    const QDate &OrderDate() const { return m_orderDate; }
    void setOrderDate(const QDate &value) { m_orderDate = db::checkedDate(value); }
    const QDate &outDate() const { return m_outDate; }
    void setOutDate(const QDate &value) { m_outDate = db::checkedDate(value); }
    std::shared_ptr<biz::Customer> Customer() { return m_customer.get(); }
    void setCustomer(const std::shared_ptr<biz::Customer> &value) { m_customer.set(value); }
    // The salesman.
    std::shared_ptr<biz::employee> employee() { return m_employee.get(); }
    void setEmployee(const std::shared_ptr<biz::employee> &value) { m_employee.set(value); }
    db::Currency ActualIncome() const { return m_settled; }
    void setActualIncome(db::Currency value) { m_settled = value; }
    const QString &Stocker() const { return m_stocker; }
    // Kept with its blanks; more than 5 characters without them raise 6001.
    void setStocker(const QString &value);
    const QString &Qualitier() const { return m_qualitier; }
    // Kept with its blanks; more than 5 characters without them raise 6002.
    void setQualitier(const QString &value);

    // The lines held. A loaded order reads its saved lines once, appending each to the order
    // scratch table; a failure, no line included, raises UnkownErr and keeps what was read.
    std::shared_ptr<biz::OrderDets> OrderDets();
    // Raises 6003 for no lines.
    void setOrderDets(const std::shared_ptr<biz::OrderDets> &value);

    // One transaction: a new order takes the next number and writes its lines (last price,
    // stock-out, line row each) before its header; a receipt is appended under the order's
    // number and sets the amount received and the state. Any failure rolls everything back and
    // raises SaveErr "订单存盘出错". Returns the order's number.
    qint32 Save(const std::shared_ptr<IncomeRecord> &pIncomeRecord = nullptr);
    db::Currency SumTotal() override;

protected:
    const Table &table() const override;
    const Settling &settling() const override;
    void saveLines() override;

private:
    QDate m_orderDate, m_outDate;
    EntityRef<biz::Customer> m_customer;
    EntityRef<biz::employee> m_employee;
    QString m_stocker, m_qualitier;
    std::shared_ptr<biz::OrderDets> m_lines;
};

} // namespace biz
