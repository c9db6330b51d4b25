/*
 * Wires IncomeRecord to the IncomeRecord table through MoneyRow's common layout. The order is held
 * in an EntityRef, so setOrder keeps the object while setOrderID keeps only its key. IncomeRecords
 * lists one order's receipts through Qry_OrderIncomeRecord, with pOrderID handed to MoneyRows as
 * the parameter name.
 */
#include "incomerecord.h"

#include "errenum.h"
#include "order.h"

namespace biz {

IncomeRecord::IncomeRecord()
    : MoneyRow(IncomeRecordErr::ekProcesserOver)
{
}

std::shared_ptr<biz::Order> IncomeRecord::Order()
{
    return m_order.get();
}

void IncomeRecord::setOrder(const std::shared_ptr<biz::Order> &value)
{
    m_order.set(value);
}

void IncomeRecord::setOrderID(qint32 value)
{
    m_order.setKey(value);
}

const Table &IncomeRecord::table() const
{
    // The orderID column reads and writes the key held by m_order.
    static const Table t(tableOf(QStringLiteral("IncomeRecord"), col::refKey(QStringLiteral("orderID"), &IncomeRecord::m_order),
                                 QStringLiteral("incomeAmount"), QStringLiteral("incomeDate"), SaveText::IncomeRecord));
    return t;
}

IncomeRecords::IncomeRecords()
    : MoneyRows(QStringLiteral("Qry_OrderIncomeRecord"), QStringLiteral("pOrderID"))
{
}

void IncomeRecords::GetIncomeRecords(const std::shared_ptr<biz::Order> &pOrder)
{
    runFor(pOrder.get());
}

} // namespace biz
