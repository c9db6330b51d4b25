/*
 * Fits RegistrationForm to receipts against sales orders. incomeDesign supplies the captions,
 * control names, status values and error codes. The overrides give the base the order held in
 * COrder, its customer's name, the amount already received, the save step and the two viewers. The
 * base drives the calls, and this file turns a MoneyEntry into a new IncomeRecord saved through
 * the order.
 */
#include "frmincome.h"

#include "clock.h"
#include "errenum.h"
#include "frmordincdets.h"
#include "frmincome_prodets.h"
#include "globals.h"
#include "modal.h"

namespace finance {

namespace {
RegistrationDesign incomeDesign()
{
    // The values are given by position, so their order must follow the fields of
    // RegistrationDesign; paymentDesign fills the same slots with the payment wording and codes.
    return {QStringLiteral("frmIncome"),
            QStringLiteral("收款登记"),
            QStringLiteral("销售单"),
            QStringLiteral("销售单编号"),
            QStringLiteral("txtCusName"),
            QStringLiteral("购货单位"),
            {QStringLiteral("optGetOver"), QStringLiteral("optGetNo"), QStringLiteral("optGetPart")},
            {QStringLiteral("款收清"), QStringLiteral("未收"), QStringLiteral("部分收款")},
            biz::GetOver,
            biz::GetNo,
            QStringLiteral("txtGetPart"),
            QStringLiteral("收款情况"),
            QStringLiteral("optInputGetOver"),
            QStringLiteral("收清余款"),
            QStringLiteral("txtInputGetOver"),
            QStringLiteral("optInputGetPart"),
            QStringLiteral("部分收款"),
            QStringLiteral("txtInputGetPart"),
            QStringLiteral("收款经办人"),
            QStringLiteral("收 款 日 期"),
            12,
            true,
            QStringLiteral("收款历史纪录"),
            biz::OrderErr::ekOrderNotFound,
            biz::IncomeRecordErr::ekProcesserOver,
            biz::IncomeRecordErr::ekIncomeAmountOverArrearage,
            biz::AmountText::IncomeOver,
            QStringLiteral("请输入收款金额")};
}
} // namespace

frmIncome::frmIncome(QWidget *owner)
    : RegistrationForm(incomeDesign(), owner)
{
}

QString frmIncome::partnerName()
{
    return COrder->Customer()->Name();
}

void frmIncome::emptyScratchTable()
{
    biz::OrderDets().DeletTempOrderDet();
}

void frmIncome::save(const MoneyEntry &entry)
{
    // Each save builds a fresh receipt. The order goes in both by number and by pointer, and the
    // system date comes from db::today, not from the entered date.
    auto receipt = std::make_shared<biz::IncomeRecord>();
    receipt->setIncomeAmount(entry.amount);
    receipt->setIncomeDate(entry.date);
    receipt->setOperator(shell::CurrentOperator());
    receipt->setOrderID(COrder->ID());
    receipt->setOrder(COrder);
    receipt->setProcesser(entry.processer);
    receipt->setSystemDate(db::today());
    COrder->Save(receipt);
}

void frmIncome::showDetails()
{
    ShowOrderDets(this, COrder);
}

void frmIncome::showHistory()
{
    // The history window shares the order held here, not a copy, and is loaded before it is shown.
    frmOrdIncDets history(this);
    history.COrder = COrder;
    history.Load();
    ui::showModal(history, this);
}

} // namespace finance
