/*
 * Turns a StockReportDesign into report sections that read the design's command from the shared
 * report data environment. Each column makes both a page-header caption and a detail text box at
 * the same left and width, so the captions line up with the values. Init closes the command's
 * result set if it is open and runs it again through the design's member pointer.
 */
#include "stockreport.h"

#include "company.h"
#include "globals.h"

namespace stock {

namespace {
constexpr int kWidth = 9960;
constexpr int kRowRight = 9930;
} // namespace

StockReport::StockReport(StockReportDesign design)
    : Report(design.name), m_design(std::move(design))
{
    using report::font;
    setCaption(m_design.caption);
    setReportWidth(kWidth);
    setDataSource(&biz::deReport(), m_design.command);

    // With no current company the name label is left empty.
    const auto &company = shell::CurrentCompany();
    reportHeader(1092)
        .label(QStringLiteral("rptLblName"), company ? company->Name() : QString(), {1185, 210, 7365, 330},
               font(12).centred())
        .label(QStringLiteral("rptLblTitle"), m_design.title, m_design.titlePlace, font(14.25, true).centred());

    // With the condition on top, the rules and captions stand below it.
    const int rules = m_design.condition ? 420 : 60;
    // Worked heights: without a condition, rules is 60, the header is 750 tall, the captions sit
    // at 420 and the closing rule at 735. With a condition, rules is 420, the header is 1110 and
    // the captions sit at 780.
    report::Section &head = pageHeader(rules + 690);
    if (m_design.condition)
        head.label(QStringLiteral("Label1"), QStringLiteral("查询条件："), {15, 105, 1125, 240})
            .label(QStringLiteral("rptLblWhereDes"), {}, {1170, 75, 4035, 240}, font(9, true));
    head.line(QStringLiteral("Line1"), {0, rules, kWidth, 0}).line(QStringLiteral("Line2"), {0, rules + 45, kWidth, 0});
    // The detail section's name is the command with "_Detail" added, so each report's detail
    // section is named after its command.
    report::Section &detail = this->detail(m_design.command + QStringLiteral("_Detail"), 435);
    for (const StockReportColumn &c : std::as_const(m_design.columns)) {
        report::Style caption = font(10.5, true);
        // Captions are bold 10.5 pt but take the column's own alignment, so a right-aligned value
        // has its caption aligned the same way.
        caption.align = c.style.align;
        head.label(QStringLiteral("lbl") + c.field, c.caption,
                   {c.left, c.captionTop >= 0 ? c.captionTop : rules + 360, c.width, 240}, caption);
        detail.textBox(QStringLiteral("txt") + c.field, c.field, {c.left, 120, c.width, 240}, c.style);
    }
    head.line(QStringLiteral("Line3"), {0, rules + 675, kWidth, 0});
    // A rule along the bottom of the 435-tall row and two vertical rules at 0 and 9930 box each
    // record. The right edge stays 30 twips inside the 9960 report width.
    detail.line(QStringLiteral("Line4"), {0, 420, kRowRight, 0})
        .line(QStringLiteral("Line5"), {0, 0, 0, 435})
        .line(QStringLiteral("Line6"), {kRowRight, 0, 0, 435});

    pageFooter(285)
        .label(QStringLiteral("Label2"), QStringLiteral("页："), {8400, 0, 435, 240})
        .label(QStringLiteral("Label3"), QStringLiteral("%p"), {8835, 0, 210, 240})
        .label(QStringLiteral("Label4"), QStringLiteral("/"), {9045, 0, 225, 240})
        .label(QStringLiteral("Label5"), QStringLiteral("%P"), {9270, 0, 375, 240});

    const report::Style total = font(10.5, true);
    reportFooter(1941)
        .label(QStringLiteral("Label6"), QStringLiteral("记录条数："), {567, 567, 1134, 240})
        .count(QStringLiteral("Function1"), QStringLiteral("库存编号"), {1701, 567, 1134, 240}, total)
        .label(QStringLiteral("Label7"), QStringLiteral("库存总量："), {2835, 567, 1134, 240})
        .sum(QStringLiteral("sumTotal"), QStringLiteral("库存量"), {3969, 567, 1700, 240}, total)
        .label(QStringLiteral("Label8"), QStringLiteral("库存总值："), {5669, 567, 1134, 240})
        .sum(QStringLiteral("Function2"), m_design.amountField, {6803, 567, 3100, 240}, total.withFormat(kAmountFormat))
        .label(QStringLiteral("Label9"), QStringLiteral("打印时间："), {6803, 1701, 1134, 240})
        .label(QStringLiteral("Label10"), QStringLiteral("%D"), {7937, 1701, 2000, 240});
}

void StockReport::Init()
{
    // Only an open result set is closed. A missing or closed one is left alone, and the command
    // runs in both cases.
    if (const db::RecordsetPtr rs = biz::deReport().Recordsets(QStringLiteral("rs") + m_design.command); rs && rs->isOpen())
        rs->Close();
    (biz::deReport().*m_design.run)();
}

} // namespace stock
