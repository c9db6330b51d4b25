/*
 * Supplier form of ArrearsPrintSelect. design supplies its captions and prompt, and the two
 * Process methods pick the one-supplier or all-suppliers arrears report and hand it to present
 * with the preview flag.
 */
#include "frmqryarrsupprintselect.h"

#include "arrearsreports.h"
#include "frmqryarrearagesup.h"

namespace finance {

namespace {

const PrintSelectDesign &design()
{
    static const PrintSelectDesign d{
        QStringLiteral("frmQryArrSupPrintSelect"),
        QStringLiteral("公司欠款打印"),
        2445,
        QStringLiteral("optCurSup"),
        QStringLiteral("打印当前选中的供应商公司欠款报表"),
        QStringLiteral("打印所有公司欠供应商的款项报表"),
        QStringLiteral("请先在供应商列表中点击一个供应商，或者选择打印所有公司欠供应商的款项报表"),
    };
    return d;
}

} // namespace

frmQryArrSupPrintSelect::frmQryArrSupPrintSelect(frmQryArrearageSup &opener)
    : ArrearsPrintSelect(design(), opener), optCurSup(optCurrent)
{
}

void frmQryArrSupPrintSelect::ProcessCurSupProEnts(bool preview)
{
    // With no supplier passed from the opener, the user is asked to choose one and no report is
    // built.
    if (!CSupplier) {
        askForPartner();
        return;
    }
    auto &report = arrearsReport<drPayToSupArrearage>();
    // The supplier is set on the report just before present, so the report follows the latest
    // choice.
    report.Supplier = CSupplier;
    present(report, preview);
}

void frmQryArrSupPrintSelect::ProcessSupsProEnts(bool preview)
{
    present(arrearsReport<drPayToSupsArrearage>(), preview);
}

} // namespace finance
