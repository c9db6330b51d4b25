/*
 * Builds the printed goods-in voucher once, in the constructor: a header with the company,
 * supplier, date and number, column headings and a detail row laid out by shell::VoucherColumns, a
 * page counter, and a footer with the total in words and in figures plus the signature captions.
 * Init is the step run for each print: it runs the data environment's goods-in command again, then
 * copies the public fields the caller has set into the named header and footer labels. Voucher
 * hands out a single function-local static instance, so every caller fills and prints the same
 * object.
 */
#include "drproductenter.h"

#include "company.h"
#include "dereport.h"
#include "entryhelpers.h"
#include "globals.h"

namespace goodsin {

drProductEnter::drProductEnter()
    : Report(QStringLiteral("drProductEnter"))
{
    using report::font;
    setCaption(QStringLiteral("进货单打印预览"));
    setReportWidth(7950);
    setMargins(800);
    // Rows come from the data environment's ProductEnter command, which Init runs again before
    // each print.
    setDataSource(&biz::deReport(), QStringLiteral("ProductEnter"));

    reportHeader(1305)
        .label(QStringLiteral("rptLblName"), QString(), {1701, 0, 4535, 345}, font(14.25).centred())
        .label(QStringLiteral("Label1"), QStringLiteral("进 货 清 单"), {2865, 330, 2265, 330}, font(12).centred())
        .line(QStringLiteral("Line6"), {2850, 600, 2265, 0})
        .line(QStringLiteral("Line5"), {2850, 630, 2265, 0})
        .label(QStringLiteral("Label2"), QStringLiteral("供应商："), {0, 990, 1005, 300})
        .label(QStringLiteral("rptLblSupName"), QStringLiteral("单位"), {870, 990, 2115, 300})
        .label(QStringLiteral("Label3"), QStringLiteral("进货货时间："), {2835, 990, 1140, 300}, report::right())
        .label(QStringLiteral("rptLblEnterDate"), QStringLiteral("时间"), {3975, 990, 1125, 300})
        .label(QStringLiteral("Label4"), QStringLiteral("编号："), {5670, 990, 1140, 300}, report::right())
        .label(QStringLiteral("rptLblProEnterID"), QStringLiteral("编号"), {6810, 990, 1125, 300});
    // The page-header headings and the detail fields are placed together by the shared helper, so
    // each heading stays above its field.
    shell::VoucherColumns(pageHeader(525), detail(QStringLiteral("ProductEnter_Detail"), 270));
    pageFooter(300)
        .label(QStringLiteral("Label13"), QStringLiteral("页号："), {5115, 45, 1140, 240}, report::right())
        .label(QStringLiteral("Label14"), QStringLiteral("%p"), {6225, 45, 555, 255}, report::right())
        .label(QStringLiteral("Label15"), QStringLiteral("/"), {6825, 45, 570, 255}, report::centred())
        .label(QStringLiteral("Label16"), QStringLiteral("%P"), {7365, 45, 570, 240});
    // Function1 sums the 金额 field over the printed lines, and Init fills the words label beside it
    // from those same lines.
    reportFooter(930)
        .line(QStringLiteral("Line3"), {0, 240, 7935, 0})
        .label(QStringLiteral("Label17"), QStringLiteral("合计金额(大写)"), {0, 270, 1305, 225})
        .label(QStringLiteral("rptLblCurrCHA"), QStringLiteral("大写"), {1305, 270, 2835, 225})
        .label(QStringLiteral("Label18"), QStringLiteral("(小写)"), {5610, 300, 615, 225})
        .sum(QStringLiteral("Function1"), QStringLiteral("金额"), {6195, 270, 1695, 225},
             report::format(shell::kVoucherMoney))
        // Under the lowest caption of the row, (小写): our parentheses reach lower than the design font's.
        .line(QStringLiteral("Line4"), {15, 525, 7935, 0})
        .label(QStringLiteral("Label19"), QStringLiteral("进货人："), {15, 660, 1140, 270})
        .label(QStringLiteral("Label20"), QStringLiteral("打单："), {2625, 660, 615, 270})
        .label(QStringLiteral("rptLblOperat"), QStringLiteral("操作员"), {3225, 660, 1140, 255})
        .label(QStringLiteral("Label21"), QStringLiteral("审核："), {6165, 645, 1140, 255});

    // Filled only when a current company exists; Init overwrites this caption with CompanName on
    // every print anyway.
    if (const auto &company = shell::CurrentCompany())
        Sections(QStringLiteral("ReportHeader")).Controls(QStringLiteral("rptLblName")).caption = company->Name();
}

void drProductEnter::Init()
{
    biz::deReport().ProductEnter();
    const db::RecordsetPtr lines = biz::deReport().Recordsets(QStringLiteral("rsProductEnter"));

    report::Section &header = Sections(QStringLiteral("ReportHeader"));
    header.Controls(QStringLiteral("rptLblName")).caption = CompanName;
    header.Controls(QStringLiteral("rptLblSupName")).caption = SupplierName;
    header.Controls(QStringLiteral("rptLblEnterDate")).caption = ProductEnterDate;
    header.Controls(QStringLiteral("rptLblProEnterID")).caption = ProductEnterID;
    report::Section &footer = Sections(QStringLiteral("ReportFooter"));
    // The words come from the same recordset the footer sums, so the two totals cannot differ.
    footer.Controls(QStringLiteral("rptLblCurrCHA")).caption = shell::AmountInWords(*lines);
    footer.Controls(QStringLiteral("rptLblOperat")).caption = OperatorName;
    // The job title carries the number as the caller formatted it, e.g. 进货单 0000000123 for record
    // 123.
    setJobTitle(QStringLiteral("进货单 ") + ProductEnterID);
}

drProductEnter &Voucher()
{
    // Shared by every caller, so fields set for one print stay in place until the next caller sets
    // them again.
    static drProductEnter report;
    return report;
}

} // namespace goodsin
