/*
 * Declares the payment form. It keeps the goods-in record in CProEntRec, creates an empty one on
 * holdNewDocument, drops it on releaseDocument, and answers RegistrationForm's hooks from it.
 */
#pragma once

#include "productenterrecord.h"
#include "registrationform.h"

#include <memory>

namespace finance {

// A payment to the supplier of a goods-in record.
class frmPayment : public RegistrationForm {
    Q_OBJECT
public:
    explicit frmPayment(QWidget *owner = nullptr);

    // The goods-in record on screen.
    std::shared_ptr<biz::ProductEnterRecord> CProEntRec;

protected:
    biz::Document *document() const override { return CProEntRec.get(); }
    void holdNewDocument() override { CProEntRec = std::make_shared<biz::ProductEnterRecord>(); }
    void releaseDocument() override { CProEntRec.reset(); }
    QString partnerName() override;
    // Reads CProEntRec with no null check, so it is valid only while a record is held.
    db::Currency settled() const override { return CProEntRec->ActualPayment(); }
    void emptyScratchTable() override;
    void save(const MoneyEntry &entry) override;
    void showDetails() override;
    void showHistory() override;
};

} // namespace finance
