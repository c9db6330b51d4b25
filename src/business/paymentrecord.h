#pragma once

#include "currency.h"
#include "document.h"
#include "entityref.h"

#include <QDate>

namespace biz {

class ProductEnterRecord;

// Money paid to a supplier against a goods-in record; appended only by ProductEnterRecord.Save.
class PaymentReord : public MoneyRow {
public:
    PaymentReord();
    // The record key alone; the record's save sets it to its own ID.
    void setProductEnterRecordID(qint32 value);
    // Loaded by the record key on first use.
    std::shared_ptr<biz::ProductEnterRecord> ProductEnterRecord();
    void setProductEnterRecord(const std::shared_ptr<biz::ProductEnterRecord> &value);
    db::Currency PaymentAmount() const { return m_amount; }
    void setPaymentAmount(db::Currency value) { m_amount = value; }
    const QDate &PayDate() const { return m_date; }
    void setPayDate(const QDate &value) { m_date = db::checkedDate(value); }
    void setDocumentID(qint32 id) override { setProductEnterRecordID(id); }

protected:
    const Table &table() const override;

private:
    EntityRef<biz::ProductEnterRecord> m_productEnterRecord;
};

// The payments of one goods-in record, for the history grid.
class PaymentRecords : public MoneyRows<PaymentReord> {
public:
    PaymentRecords();
    void GetPaymentRecords(const std::shared_ptr<biz::ProductEnterRecord> &pProEntRec);
};

} // namespace biz
