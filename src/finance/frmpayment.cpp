/*
 * Fits RegistrationForm to payments against goods-in records. paymentDesign supplies the captions,
 * control names, status values and error codes. The overrides give the base the record held in
 * CProEntRec, its supplier's name, the amount already paid, the save step and the two viewers. The
 * base drives the calls, and this file turns a MoneyEntry into a new PaymentReord saved through
 * the record.
 */
#include "frmpayment.h"

#include "clock.h"
#include "errenum.h"
#include "frmproentrecpaydets.h"
#include "frmpayment_prodets.h"
#include "globals.h"
#include "modal.h"

namespace finance {

namespace {
RegistrationDesign paymentDesign()
{
    // Filled by position in the same slots as incomeDesign. Besides the wording and codes, this
    // differs from incomeDesign in the values 10.5 and false.
    return {QStringLiteral("frmPayment"),
            QStringLiteral("付款登记"),
            QStringLiteral("进货单"),
            QStringLiteral("进货单编号"),
            QStringLiteral("txtSupName"),
            QStringLiteral("供 应 商"),
            {QStringLiteral("optPayOver"), QStringLiteral("optPayNo"), QStringLiteral("optPayPart")},
            {QStringLiteral("付清"), QStringLiteral("未付"), QStringLiteral("部分支付")},
            biz::PayOver,
            biz::PayNo,
            QStringLiteral("txtPayPart"),
            QStringLiteral("支付情况"),
            QStringLiteral("optInputPayOver"),
            QStringLiteral("付清余款"),
            QStringLiteral("txtInputPayOver"),
            QStringLiteral("optInputPayPart"),
            QStringLiteral("部分支付"),
            QStringLiteral("txtInputPayPart"),
            QStringLiteral("付款经办人"),
            QStringLiteral("付 款 日 期"),
            10.5,
            false,
            QStringLiteral("付款历史纪录"),
            biz::ProductEnterRecordErr::ekProductEnterRecordNotFound,
            biz::PaymentRecordErr::ekProcesserOver,
            biz::PaymentRecordErr::ekPaymentAmountOverArrearage,
            biz::AmountText::PaymentOver,
            QStringLiteral("请输入付款金额")};
}
} // namespace

frmPayment::frmPayment(QWidget *owner)
    : RegistrationForm(paymentDesign(), owner)
{
}

QString frmPayment::partnerName()
{
    return CProEntRec->Supplier()->Name();
}

void frmPayment::emptyScratchTable()
{
    biz::ProductEnterRecordDets().DeletTempProductEnterRecorderDet();
}

void frmPayment::save(const MoneyEntry &entry)
{
    // Each save builds a fresh payment. The record goes in both by number and by pointer, and the
    // system date comes from db::today, not from the entered pay date.
    auto payment = std::make_shared<biz::PaymentReord>();
    payment->setOperator(shell::CurrentOperator());
    payment->setProductEnterRecordID(CProEntRec->ID());
    payment->setPayDate(entry.date);
    payment->setPaymentAmount(entry.amount);
    payment->setProcesser(entry.processer);
    payment->setProductEnterRecord(CProEntRec);
    payment->setSystemDate(db::today());
    CProEntRec->Save(payment);
}

void frmPayment::showDetails()
{
    ShowProductEnterDets(this, CProEntRec);
}

void frmPayment::showHistory()
{
    // The history window shares the record held here, not a copy, and is loaded before it is
    // shown.
    frmProEntRecPayDets history(this);
    history.CProEntRecord = CProEntRec;
    history.Load();
    ui::showModal(history, this);
}

} // namespace finance
