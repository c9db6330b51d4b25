/*
 * Customer form of ArrearsPrintSelect. design supplies its captions and prompt, and the two
 * Process methods pick the one-customer or all-customers arrears report and hand it to present
 * with the preview flag.
 */
#include "frmqrycusarrprintselect.h"

#include "arrearsreports.h"
#include "frmqrycusarrearage.h"

namespace finance {

namespace {

const PrintSelectDesign &design()
{
    static const PrintSelectDesign d{
        QStringLiteral("frmQryCusArrPrintSelect"),
        QStringLiteral("客户欠款打印"),
        2355,
        QStringLiteral("optCurCus"),
        QStringLiteral("打印当前选定的客户欠款报表"),
        QStringLiteral("打印所有客户欠款报表"),
        QStringLiteral("请先在客户列表中点击一个客户，或者选择打印所有客户欠款报表"),
    };
    return d;
}

} // namespace

frmQryCusArrPrintSelect::frmQryCusArrPrintSelect(frmQryCusArrearage &opener)
    : ArrearsPrintSelect(design(), opener), optCurCus(optCurrent)
{
}

void frmQryCusArrPrintSelect::ProcessCurCusOrders(bool preview)
{
    // With no customer passed from the opener, the user is asked to choose one and no report is
    // built.
    if (!CCustomer) {
        askForPartner();
        return;
    }
    auto &report = arrearsReport<drCurCusOrdsArrearage>();
    // The customer is set on the report just before present, so the report follows the latest
    // choice.
    report.Customer = CCustomer;
    present(report, preview);
}

void frmQryCusArrPrintSelect::ProcessCussOrders(bool preview)
{
    present(arrearsReport<drCussOrdsArrearage>(), preview);
}

} // namespace finance
