/*
 * Ties a money row to one goods-in record by its key. The table maps that key to
 * productEnterRecordID and the amount and date to paymentAmount and payDate. PaymentRecords lists
 * one record's payments through the saved query Qry_ProEntPayRecord.
 */
#include "paymentrecord.h"

#include "errenum.h"
#include "productenterrecord.h"

namespace biz {

PaymentReord::PaymentReord()
    : MoneyRow(PaymentRecordErr::ekProcesserOver)
{
}

void PaymentReord::setProductEnterRecordID(qint32 value)
{
    // Sets only the key, so the record is loaded from it on first use.
    m_productEnterRecord.setKey(value);
}

std::shared_ptr<biz::ProductEnterRecord> PaymentReord::ProductEnterRecord()
{
    return m_productEnterRecord.get();
}

void PaymentReord::setProductEnterRecord(const std::shared_ptr<biz::ProductEnterRecord> &value)
{
    m_productEnterRecord.set(value);
}

const Table &PaymentReord::table() const
{
    static const Table t(tableOf(QStringLiteral("PaymentRecord"),
                                 col::refKey(QStringLiteral("productEnterRecordID"), &PaymentReord::m_productEnterRecord),
                                 QStringLiteral("paymentAmount"), QStringLiteral("payDate"), SaveText::PaymentRecord));
    return t;
}

PaymentRecords::PaymentRecords()
    : MoneyRows(QStringLiteral("Qry_ProEntPayRecord"), QStringLiteral("[EntRecordID"))
{
}

void PaymentRecords::GetPaymentRecords(const std::shared_ptr<biz::ProductEnterRecord> &pProEntRec)
{
    // Passes the raw pointer; the shared pointer keeps the record alive for the call.
    runFor(pProEntRec.get());
}

} // namespace biz
