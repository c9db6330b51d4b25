/*
 * Builds the sales voucher report once and fills it for each printing. The constructor lays out
 * the sections, binds the report to the Order member of deReport and sets the four copy captions.
 * SetOrderReportType picks a copy. Init is called after the caller has set the public text fields;
 * it runs Order again and copies the fields, the amount in words and the job title into the
 * controls. Voucher hands out one instance, so the fields and the copy type carry over between
 * printings until they are set again.
 */
#include "drorder.h"

#include "apperror.h"
#include "company.h"
#include "dereport.h"
#include "entryhelpers.h"
#include "globals.h"

namespace sales {

drOrder::drOrder()
    : Report(QStringLiteral("drOrder"))
{
    using report::font;
    setCaption(QStringLiteral("销售单打印预览"));
    setReportWidth(8517);
    setMargins(800);
    setDataSource(&biz::deReport(), QStringLiteral("Order"));

    reportHeader(1305)
        .label(QStringLiteral("rptLblName"), QString(), {1701, 0, 4535, 345}, font(14.25).centred())
        .label(QStringLiteral("Label1"), QStringLiteral("销 售 清 单"), {2865, 330, 2265, 330}, font(12).centred())
        .line(QStringLiteral("Line6"), {2850, 600, 2265, 0})
        .line(QStringLiteral("Line5"), {2850, 630, 2265, 0})
        .label(QStringLiteral("rptLblReportType"), QStringLiteral("联类型"), {6255, 660, 1470, 225})
        .label(QStringLiteral("Label2"), QStringLiteral("购货单位："), {0, 990, 1005, 300})
        .label(QStringLiteral("rptLblCusName"), QStringLiteral("单位"), {870, 990, 2115, 300})
        .label(QStringLiteral("Label3"), QStringLiteral("购货时间："), {2835, 990, 1140, 300}, report::right())
        .label(QStringLiteral("rptLblOrdDate"), QStringLiteral("时间"), {3975, 990, 1125, 300})
        .label(QStringLiteral("Label4"), QStringLiteral("编号："), {5670, 990, 1140, 300}, report::right())
        .label(QStringLiteral("rptLblOrdID"), QStringLiteral("编号"), {6810, 990, 1125, 300});
    // The page header, 525 high, and the detail section over Order_Detail, 255 high, are handed
    // together to shell::VoucherColumns.
    shell::VoucherColumns(pageHeader(525), detail(QStringLiteral("Order_Detail"), 255));
    pageFooter(0);
    // The sum over 金额 uses shell::kVoucherMoney as its format, and the words from AmountInWords
    // appear beside it in rptLblCurrCHA.
    reportFooter(885)
        .line(QStringLiteral("Line3"), {0, 195, 7935, 0})
        .label(QStringLiteral("Label17"), QStringLiteral("金额合计(大写)"), {0, 225, 1830, 225})
        .label(QStringLiteral("rptLblCurrCHA"), QStringLiteral("大写"), {1860, 225, 3585, 225})
        .label(QStringLiteral("Label18"), QStringLiteral("(小写)"), {5610, 255, 615, 225})
        .sum(QStringLiteral("Function1"), QStringLiteral("金额"), {6195, 225, 1695, 225}, report::format(shell::kVoucherMoney))
        // Under the lowest caption of the row, (小写): our parentheses reach lower than the design font's.
        .line(QStringLiteral("Line4"), {15, 480, 7935, 0})
        .label(QStringLiteral("Label21"), QStringLiteral("审核："), {6165, 600, 1140, 255})
        .label(QStringLiteral("Label19"), QStringLiteral("购货人："), {15, 615, 1140, 270})
        .label(QStringLiteral("Label20"), QStringLiteral("打单："), {2280, 615, 615, 270})
        .label(QStringLiteral("rptLblOperat"), QStringLiteral("操作员"), {2895, 615, 1140, 255})
        .label(QStringLiteral("Label22"), QStringLiteral("发货："), {4635, 615, 1140, 255});

    // Index 0 stays empty, so the copy type 1 to 4 indexes the array directly.
    m_captions[1] = QStringLiteral("第一联：开单存档");
    m_captions[2] = QStringLiteral("第二联：财务");
    m_captions[3] = QStringLiteral("第三联：随货同行");
    m_captions[4] = QStringLiteral("第四联：库房");
    // The company name set here lasts only until Init, which replaces it with CompanName.
    if (const auto &company = shell::CurrentCompany())
        Sections(QStringLiteral("ReportHeader")).Controls(QStringLiteral("rptLblName")).caption = company->Name();
}

void drOrder::SetOrderReportType(qint16 pOrderReportType)
{
    // A value of 0 or 5 raises and leaves the current copy type in place.
    if (pOrderReportType < 1 || pOrderReportType > 4)
        db::raiseSubscriptOutOfRange();
    m_type = pOrderReportType;
}

void drOrder::Init()
{
    // Order is run before the recordset is fetched, so the lines turned into words are the ones
    // this call read.
    biz::deReport().Order();
    const db::RecordsetPtr lines = biz::deReport().Recordsets(QStringLiteral("rsOrder"));

    report::Section &header = Sections(QStringLiteral("ReportHeader"));
    header.Controls(QStringLiteral("rptLblName")).caption = CompanName;
    header.Controls(QStringLiteral("rptLblCusName")).caption = CustomerName;
    header.Controls(QStringLiteral("rptLblOrdDate")).caption = OrderDate;
    header.Controls(QStringLiteral("rptLblOrdID")).caption = OrderID;
    // The same caption also feeds the job title, where section on the full-width colon keeps only
    // the part before it, "第一联".
    header.Controls(QStringLiteral("rptLblReportType")).caption = m_captions[m_type];
    report::Section &footer = Sections(QStringLiteral("ReportFooter"));
    footer.Controls(QStringLiteral("rptLblCurrCHA")).caption = shell::AmountInWords(*lines);
    footer.Controls(QStringLiteral("rptLblOperat")).caption = OperatorName;
    // 销售单 0000000123 第一联
    setJobTitle(QStringLiteral("销售单 %1 %2").arg(OrderID, m_captions[m_type].section(QStringLiteral("："), 0, 0)));
}

drOrder &Voucher()
{
    // A function-local static, built on the first call and shared by every caller afterwards.
    static drOrder report;
    return report;
}

} // namespace sales
