#pragma once

#include "document.h"
#include "paymentrecord.h"
#include "productenterrecorddet.h"
#include "supplier.h"

namespace biz {

// A goods-in record: goods received from one supplier into stock lots, and what has been paid
// for them.
class ProductEnterRecord : public Document {
public:
    const QDate &EnterDate() const { return m_enterDate; }
    void setEnterDate(const QDate &value) { m_enterDate = db::checkedDate(value); }
    // Whether the goods passed acceptance.
    bool Check() const { return m_check; }
    void setCheck(bool value) { m_check = value; }
    const QString &Checker() const { return m_checker; }
    // Kept with its blanks; more than 5 characters without them raise 9001.
    void setChecker(const QString &value);
    const QString &Qualitier() const { return m_qualitier; }
    // Kept with its blanks; more than 5 characters without them raise 9002.
    void setQualitier(const QString &value);
    const QString &InvoiceCode() const { return m_invoiceCode; }
    // Kept with its blanks; more than 20 characters without them raise 9003.
    void setInvoiceCode(const QString &value);
    db::Currency ActualPayment() const { return m_settled; }
    void setActualPayment(db::Currency value) { m_settled = value; }
    // Loaded by the key on first use.
    std::shared_ptr<biz::Supplier> Supplier() { return m_supplier.get(); }
    // None raises 9005.
    void setSupplier(const std::shared_ptr<biz::Supplier> &value);

    // The lines held. A loaded record reads its saved lines once, appending each to the goods-in
    // scratch table; a record without lines raises UnkownErr "当前的进货单的产品为零".
    std::shared_ptr<biz::ProductEnterRecordDets> ProductEnterRecordDets();
    // Raises 9004 for no lines.
    void setProductEnterRecordDets(const std::shared_ptr<biz::ProductEnterRecordDets> &value);

    // One transaction: a new record takes the next number and writes its lines with their
    // stock; a payment is appended under the record's number and sets the amount paid and the
    // state. Any failure rolls everything back and raises SaveErr "入库记录存盘出错".
    // Returns the record's number.
    qint32 Save(const std::shared_ptr<PaymentReord> &pPaymentRecord = nullptr);
    db::Currency SumTotal() override;

protected:
    const Table &table() const override;
    const Settling &settling() const override;
    void saveLines() override;

private:
    QDate m_enterDate;
    bool m_check = false;
    QString m_checker, m_qualitier, m_invoiceCode;
    EntityRef<biz::Supplier> m_supplier;
    std::shared_ptr<biz::ProductEnterRecordDets> m_lines;
};

} // namespace biz
