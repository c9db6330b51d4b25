#pragma once

#include "currency.h"
#include "document.h"
#include "entityref.h"
#include "operator.h"

#include <QDate>

namespace biz {

class ProductEnterRecord;

// Money paid to a supplier against a goods-in record; appended only by ProductEnterRecord.Save.
class PaymentReord : public MoneyRow {
public:
    // The record key alone; the record's save sets it to its own ID.
    void setProductEnterRecordID(qint32 value);
    // Loaded by the record key on first use.
    std::shared_ptr<biz::ProductEnterRecord> ProductEnterRecord();
    void setProductEnterRecord(const std::shared_ptr<biz::ProductEnterRecord> &value);
    db::Currency PaymentAmount() const { return m_paymentAmount; }
    void setPaymentAmount(db::Currency value) { m_paymentAmount = value; }
    const QDate &PayDate() const { return m_payDate; }
    void setPayDate(const QDate &value) { m_payDate = value; }
    const QString &Processer() const { return m_processer; }
    // Kept with its blanks; more than 6 characters without them raise 18001.
    void setProcesser(const QString &value);
    std::shared_ptr<biz::Operator> Operator() { return m_operator.get(); }
    void setOperator(const std::shared_ptr<biz::Operator> &value) { m_operator.set(value); }
    const QDate &SystemDate() const { return m_systemDate; }
    void setSystemDate(const QDate &value) { m_systemDate = value; }

    db::Currency amount() const override { return m_paymentAmount; }
    void setDocumentID(qint32 id) override { setProductEnterRecordID(id); }

protected:
    const Table &table() const override;

private:
    EntityRef<biz::ProductEnterRecord> m_productEnterRecord;
    db::Currency m_paymentAmount;
    QDate m_payDate;
    QString m_processer;
    EntityRef<biz::Operator, QString> m_operator;
    QDate m_systemDate;
};

// The payments of one goods-in record, for the history grid.
class PaymentRecords : public MoneyRows<PaymentReord> {
public:
    PaymentRecords();
    void GetPaymentRecords(const std::shared_ptr<biz::ProductEnterRecord> &pProEntRec);
};

} // namespace biz
