#pragma once

#include "customer.h"
#include "documentcollection.h"
#include "order.h"

namespace biz {

// Sales orders: a customer's orders of a date range, the sums of a range and the order query.
class Orders : public DocumentCollection<Order> {
public:
    Orders();

    // The customer's orders whose order date lies in the range.
    void GetByCustomer(const Customer &pCustomer, const QDate &pStartDate, const QDate &pEndDate)
    {
        getByPartner(pCustomer.ID(), pStartDate, pEndDate);
    }
    // What is still owed on each of the customer's orders of the range, by order number: each
    // order's Arrearage, from one query.
    QHash<qint32, db::Currency> ArrearageByCustomer(const Customer &pCustomer, const QDate &pStartDate,
                                                    const QDate &pEndDate) const
    {
        return arrearagesByPartner(pCustomer.ID(), pStartDate, pEndDate);
    }
    // The amount of the range's orders; none raises 15001 "在这段时间没有订单".
    db::Currency OrdersSumTotal(const QDate &pStartDate, const QDate &pEndDate) const { return total(pStartDate, pEndDate); }
    // What was received on them; 0 when there is none.
    db::Currency OrdersActualIncomeSumToal(const QDate &pStartDate, const QDate &pEndDate) const
    {
        return paid(pStartDate, pEndDate);
    }
    // What is still owed on them.
    db::Currency OrdersArrearage(const QDate &pStartDate, const QDate &pEndDate) const
    {
        return arrearage(pStartDate, pEndDate);
    }
    // "<field> <operator> <value> ORDER BY <field> <sort>" over the orders, within the order
    // dates of the range unless both are the zero date (see queryCondition).
    void OrderQuery(const QString &pField, QString &pOperat, QVariant &pValue, const QString &pSort,
                    const QDate &pStartDate = {}, const QDate &pEndDate = {})
    {
        query(pField, pOperat, pValue, pSort, pStartDate, pEndDate);
    }
    const QString &OrderQuerySQL() const { return m_querySql; }
    db::Currency CurrentQueryOrdersSumTotal() const { return m_amountTotal; }
    db::Currency CurrentQueryOrdersActualSumTotal() const { return m_paidTotal; }

    // The fields of the order query window, in list order.
    static const QList<QueryField> &QueryFields();
    // The order query's selection, without condition.
    static const QString &QuerySelect();
};

} // namespace biz
