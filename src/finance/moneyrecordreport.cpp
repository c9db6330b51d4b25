/*
 * Builds, from a MoneyRecordDesign, the payment or receipt history report over one command of the
 * shared report data environment. It has a header with the title and the current company's name
 * and a ruled page header. Then comes a group per document with its number, partner and column
 * captions, a detail line per record, and a group footer summing 金额. Last is a page footer with
 * page numbers. The sections are named from the command, which Init relies on to find the group
 * header again after rerunning the command.
 */
#include "moneyrecordreport.h"

#include "company.h"
#include "globals.h"

namespace finance {

MoneyRecordReport::MoneyRecordReport(MoneyRecordDesign design)
    : Report(design.name), m_design(std::move(design))
{
    using report::font;
    const MoneyRecordDesign &d = m_design;
    setCaption(d.caption);
    setReportWidth(8487);
    setMargins(1440);
    // The report reads d.command's rows from biz::deReport(), the same data environment that Init
    // reruns.
    setDataSource(&biz::deReport(), d.command);

    // The company name is read once, at construction; without a current company the label is
    // empty.
    const auto &company = shell::CurrentCompany();
    reportHeader(d.headerHeight)
        .label(QStringLiteral("Label1"), d.title, d.titlePlace, font(14.25, true))
        .label(QStringLiteral("rptLblName"), company ? company->Name() : QString(), d.namePlace, font(12).centred());
    pageHeader(255).line(QStringLiteral("Line1"), {0, 30, 8460, 0}).line(QStringLiteral("Line2"), {0, 75, 8460, 0});

    const report::Style caption = font(9, true);
    const QString captions[5] = {d.dateField, QStringLiteral("金额"), QStringLiteral("经办人"), QStringLiteral("登记日期"),
                                 QStringLiteral("操作员")};
    // Parallel to captions: caption c goes at captionLefts[c] with captionWidths[c], so 金额 sits at
    // left 2400, 1290 wide.
    const int captionLefts[5] = {1020, 2400, 3975, 4995, 6105};
    const int captionWidths[5] = {990, 1290, 735, 1035, 930};
    // The name, command plus "_Header", is how Init finds this section to set the partner's name.
    report::Section &group = groupHeader(d.command + QStringLiteral("_Header"), 900);
    group.label(QStringLiteral("Label2"), d.numberCaption, {870, 150, 1185, 240})
        .textBox(QStringLiteral("txt") + d.numberField, d.numberField, {1965, 120, 1470, 240}, font(10.5, true))
        .label(QStringLiteral("Label3"), d.partnerCaption, {3615, 150, 990, 225})
        .label(d.partnerLabel, QString(), {4605, 120, 2445, 255})
        .line(QStringLiteral("Line3"), {840, 510, 6390, 0})
        .line(QStringLiteral("Line4"), {840, 855, 6390, 0});
    for (int c = 0; c < 5; ++c)
        group.label(QStringLiteral("lbl") + captions[c], captions[c], {captionLefts[c], 585, captionWidths[c], 240}, caption);

    detail(d.detail + QStringLiteral("_Detail"), 240)
        .textBox(QStringLiteral("txt") + d.dateField, d.dateField, {1005, 0, 1125, 240})
        .textBox(QStringLiteral("txt金额"), QStringLiteral("金额"), {2400, 0, 1440, 240}, report::format(kMoneyFormat))
        .textBox(QStringLiteral("txt经办人"), QStringLiteral("经办人"), {3975, 0, 1065, 240})
        .textBox(QStringLiteral("txt登记日期"), QStringLiteral("登记日期"), {5025, 0, 1050, 240})
        .textBox(QStringLiteral("txt操作员"), QStringLiteral("操作员"), {6165, 0, 900, 240});
    // The sum adds the 金额 field over the group's detail rows, in the same money format as the
    // detail column.
    groupFooter(d.command + QStringLiteral("_Footer"), d.footerHeight)
        .label(QStringLiteral("Label4"), d.totalCaption, d.totalCaptionPlace)
        .sum(QStringLiteral("Function1"), QStringLiteral("金额"), {5985, 120, 1305, 270}, report::format(kMoneyFormat));
    pageFooter(270)
        .label(QStringLiteral("Label5"), QStringLiteral("页："), {7005, 0, 435, 240})
        .label(QStringLiteral("Label6"), QStringLiteral("%p"), {7440, 0, 210, 240})
        .label(QStringLiteral("Label7"), QStringLiteral("/"), {7650, 0, 225, 240})
        .label(QStringLiteral("Label8"), QStringLiteral("%P"), {7875, 0, 375, 240});
    reportFooter(0);
}

void MoneyRecordReport::Init(qint32 documentNumber, const QString &partnerName)
{
    // Closes the command's recordset if it is open, so the run that follows starts from a closed
    // recordset and the rows come from this call.
    if (const db::RecordsetPtr rs = biz::deReport().Recordsets(QStringLiteral("rs") + m_design.command); rs && rs->isOpen())
        rs->Close();
    (biz::deReport().*m_design.run)(documentNumber);
    // The partner label is built with no text; each Init overwrites it.
    Sections(m_design.command + QStringLiteral("_Header")).Controls(m_design.partnerLabel).caption = partnerName;
}

} // namespace finance
