/*
 * Defines the four arrears reports. ArrearsReport builds one shared layout from a design record,
 * and the records differ only in name, command, captions and column places. Each subclass
 * overrides runCommand to call the matching deReport command with the range. The one-partner
 * reports also pass the partner's ID, or 0 when no partner is set. The design records are
 * function-local statics built on first call, and two helpers turn tables of left and width pairs
 * into column headings and detail fields.
 */
#include "arrearsreports.h"

#include "company.h"
#include "customer.h"
#include "dereport.h"
#include "globals.h"
#include "supplier.h"
#include "textvalues.h"

namespace finance {

namespace {

using report::font;

// A currency format with a yen sign, thousands separators and two decimals, used by the money
// columns and, through withFormat, by every sum.
const QString kMoney = QStringLiteral("\"￥\"#,##0.00");
const report::Style kMoneyStyle = report::format(kMoney);
const report::Style kHeading = font(9, true);

// The four columns a goods-in report shows, its detail columns at these lefts and widths.
QList<ArrearsColumn> goodsInColumns(const int (&places)[4][2])
{
    // The places table holds a left and a width for each column. Each heading goes at that
    // column's left and width at top 720 in the group header, so it lines up with its detail
    // field.
    const auto column = [&](int i, const QString &headingName, const QString &heading, const QString &fieldName,
                            const QString &field, const report::Style &style) {
        return ArrearsColumn{headingName, heading, {places[i][0], 720, places[i][1], 240}, fieldName, field,
                             places[i][0], places[i][1], style};
    };
    return {
        column(0, QStringLiteral("Label5"), QStringLiteral("进货单编号"), QStringLiteral("txtproductEnterRecordID"),
               QStringLiteral("productEnterRecordID"), report::centred()),
        column(1, QStringLiteral("Label6"), QStringLiteral("进货时间"), QStringLiteral("txtenterDate"),
               QStringLiteral("enterDate"), {}),
        column(2, QStringLiteral("Label4"), QStringLiteral("货款"), QStringLiteral("Text2"), QStringLiteral("sumTotal"),
               kMoneyStyle),
        column(3, QStringLiteral("Label8"), QStringLiteral("余款"), QStringLiteral("Text3"), QStringLiteral("arrearage"),
               kMoneyStyle),
    };
}

// The five columns of the customer reports. The all-customers report keeps its headings'
// own places; the one-customer report puts them over its detail columns.
QList<ArrearsColumn> orderColumns(const int (&places)[5][2], bool ownHeadings)
{
    // These places are used only when ownHeadings is true, which is the all-customers report. They
    // do not follow that report's detail lefts: the first heading is at 2010 with width 1260, over
    // a field at 2055 with width 945.
    static const ui::Place headings[5] = {
        {2010, 720, 1260, 240}, {3480, 720, 840, 240}, {4695, 720, 675, 240}, {5550, 705, 615, 240}, {6930, 705, 570, 240}};
    const auto column = [&](int i, const QString &headingName, const QString &heading, const QString &fieldName,
                            const QString &field, const report::Style &style) {
        const ui::Place place = ownHeadings ? headings[i] : ui::Place{places[i][0], 720, places[i][1], 240};
        return ArrearsColumn{headingName, heading, place, fieldName, field, places[i][0], places[i][1], style};
    };
    return {
        column(0, QStringLiteral("Label5"), QStringLiteral("销售单编号"), QStringLiteral("txtorderID"),
               QStringLiteral("orderID"), report::centred()),
        column(1, QStringLiteral("Label6"), QStringLiteral("购货时间"), QStringLiteral("txtorderDate"),
               QStringLiteral("orderDate"), {}),
        column(2, QStringLiteral("Label3"), QStringLiteral("业务员"), QStringLiteral("Text1"),
               QStringLiteral("employeeName"), {}),
        column(3, QStringLiteral("Label4"), QStringLiteral("金额"), QStringLiteral("Text2"), QStringLiteral("sumTotal"),
               kMoneyStyle),
        column(4, QStringLiteral("Label8"), QStringLiteral("余款"), QStringLiteral("Text3"), QStringLiteral("arrearage"),
               kMoneyStyle),
    };
}

const QString kCustomerTitle = QStringLiteral("客户欠款报表");
const QString kSupplierTitle = QStringLiteral("应付供货商款报表");

// The record is built once, on first call, so the reference that ArrearsReport keeps from it stays
// valid for the whole program.
const ArrearsReportDesign &cussDesign()
{
    // The left and width of the order number, order date, employee, amount and arrears columns, in
    // the order orderColumns reads them.
    static const int places[5][2] = {{2055, 945}, {3510, 930}, {4755, 600}, {5535, 1020}, {6930, 1080}};
    static const ArrearsReportDesign d{QStringLiteral("drCussOrdsArrearage"), QStringLiteral("CustomersArrearage_Group"),
                                       QStringLiteral("CustomersArrearage"), kCustomerTitle,
                                       QStringLiteral("购货单位："), QStringLiteral("customerName"),
                                       orderColumns(places, true), QStringLiteral("总销售额：")};
    return d;
}

const ArrearsReportDesign &curCusDesign()
{
    static const int places[5][2] = {{1950, 945}, {3405, 930}, {4650, 600}, {5430, 1020}, {6825, 1080}};
    static const ArrearsReportDesign d{QStringLiteral("drCurCusOrdsArrearage"), QStringLiteral("CustomerArrearage_Group"),
                                       QStringLiteral("CustomerArrearage"), kCustomerTitle,
                                       QStringLiteral("购货单位："), QStringLiteral("customerName"),
                                       orderColumns(places, false), QStringLiteral("总销售额：")};
    return d;
}

const ArrearsReportDesign &supsDesign()
{
    // Four pairs for the goods-in number, date, amount and arrears columns; goodsInColumns reads
    // no employee column.
    static const int places[4][2] = {{1815, 975}, {3360, 930}, {4965, 1020}, {6705, 1080}};
    static const ArrearsReportDesign d{QStringLiteral("drPayToSupsArrearage"), QStringLiteral("PayToSupsArrearage_Group"),
                                       QStringLiteral("PayToSupsArrearage"), kSupplierTitle,
                                       QStringLiteral("供货商："), QStringLiteral("supplierName"),
                                       goodsInColumns(places), QStringLiteral("总进货额：")};
    return d;
}

const ArrearsReportDesign &supDesign()
{
    static const int places[4][2] = {{2010, 975}, {3555, 930}, {5160, 1020}, {6900, 1080}};
    static const ArrearsReportDesign d{QStringLiteral("drPayToSupArrearage"), QStringLiteral("PayToSupArrearage_Group"),
                                       QStringLiteral("PayToSupArrearage"), kSupplierTitle,
                                       QStringLiteral("供货商："), QStringLiteral("supplierName"),
                                       goodsInColumns(places), QStringLiteral("总进货额：")};
    return d;
}

} // namespace

ArrearsReport::ArrearsReport(const ArrearsReportDesign &design)
    : Report(design.name), m_command(design.command)
{
    setCaption(design.title);
    setReportWidth(8478);
    setMargins(1440);
    // The report reads the deReport data member named by the command, the same name that Init uses
    // to find the previous result.
    setDataSource(&biz::deReport(), design.command);

    reportHeader(1170)
        .label(QStringLiteral("rptLblName"), QString(), {570, 240, 7365, 330}, font(12).centred())
        .label(QStringLiteral("Label1"), design.title, {3435, 555, 2385, 315}, font(14.25, true).centred())
        .label(QStringLiteral("rptLblDate"), QString(), {5040, 945, 2295, 225});
    pageHeader(345)
        .line(QStringLiteral("Line1"), {15, 60, 8463, 0})
        .line(QStringLiteral("Line4"), {0, 90, 8460, 0});
    report::Section &header = groupHeader(design.sectionPrefix + QStringLiteral("_Group_Header"), 1065);
    header.line(QStringLiteral("Line3"), {435, 90, 7830, 0})
        .label(QStringLiteral("Label2"), design.groupCaption, {555, 270, 1065, 240})
        .textBox(QStringLiteral("txtname"), design.nameField, {1455, 255, 1995, 240}, font(10.5))
        .line(QStringLiteral("Line2"), {435, 570, 7830, 0});
    report::Section &lines = detail(design.sectionPrefix + QStringLiteral("_Detail"), 240);
    // For each column, the heading label goes into the group header and the field box goes into
    // the detail row at top 0 with height 240.
    for (const ArrearsColumn &c : design.columns) {
        header.label(c.headingName, c.heading, c.headingPlace, kHeading);
        lines.textBox(c.fieldName, c.field, {c.left, 0, c.width, 240}, c.style);
    }
    // The sums stand under the arrears column and their rule runs from the amount column on,
    // wherever the report puts those two columns.
    const ArrearsColumn &amount = design.columns.at(design.columns.size() - 2);
    // The footer positions are laid out for an arrears column at 6930. For the one-customer report
    // the last left is 6825, so shift is -105 and the arrears sum lands at 6540. The rule then
    // starts at 5430 + 15 = 5445 and runs 8175 - 105 - 5445 = 2625 wide.
    const int shift = design.columns.last().left - 6930;
    const int ruleLeft = amount.left + 15;
    groupFooter(design.sectionPrefix + QStringLiteral("_Group_Footer"), 630)
        .line(QStringLiteral("Line5"), {ruleLeft, 45, 8175 + shift - ruleLeft, 0})
        .label(QStringLiteral("Label14"), QStringLiteral("总额："), {6015 + shift, 105, 615, 240})
        .sum(QStringLiteral("Function1"), QStringLiteral("sumTotal"), {6660 + shift, 90, 1410, 225},
             kHeading.withFormat(kMoney))
        .label(QStringLiteral("Label15"), QStringLiteral("欠款："), {6000 + shift, 375, 630, 225})
        .sum(QStringLiteral("Function2"), QStringLiteral("arrearage"), {6645 + shift, 360, 1410, 225},
             kHeading.withFormat(kMoney));
    // The page label, then the %p and %P fields separated by a slash, all at fixed places on the
    // right.
    pageFooter(615)
        .label(QStringLiteral("Label13"), QStringLiteral("页："), {7005, 210, 435, 225})
        .label(QStringLiteral("Label10"), QStringLiteral("%p"), {7440, 210, 210, 225})
        .label(QStringLiteral("Label12"), QStringLiteral("/"), {7650, 210, 225, 225})
        .label(QStringLiteral("Label11"), QStringLiteral("%P"), {7875, 210, 300, 225});
    // The report footer sums the amounts and arrears over every group, unlike the group footer,
    // which sums one partner only.
    reportFooter(1305)
        .label(QStringLiteral("Label16"), design.amountTotalCaption, {5070, 330, 1140, 240})
        .sum(QStringLiteral("Function3"), QStringLiteral("sumTotal"), {6015, 315, 2010, 195}, font(10.5, true).withFormat(kMoney))
        .label(QStringLiteral("Label17"), QStringLiteral("总共欠款："), {5085, 645, 975, 225})
        .sum(QStringLiteral("Function4"), QStringLiteral("arrearage"), {6045, 615, 1995, 195},
             font(10.5, true).withFormat(kMoney));

    // The company name is written once, when the report is made. If there is no current company,
    // the label keeps its empty caption.
    if (const auto &company = shell::CurrentCompany())
        Sections(QStringLiteral("ReportHeader")).Controls(QStringLiteral("rptLblName")).caption = company->Name();
}

void ArrearsReport::Init()
{
    // The command's earlier result is the recordset named "rs" followed by the command. It is
    // closed only if it exists and is open, so the first preparation skips this step.
    if (const db::RecordsetPtr last = biz::deReport().Recordsets(QStringLiteral("rs") + m_command); last && last->isOpen())
        last->Close();
    runCommand();
    // The header date reads StartDate to EndDate in short form, so both must be set before Init.
    Sections(QStringLiteral("ReportHeader")).Controls(QStringLiteral("rptLblDate")).caption =
        ui::ShortDate(StartDate) + QStringLiteral("到") + ui::ShortDate(EndDate);
}

drCussOrdsArrearage::drCussOrdsArrearage() : ArrearsReport(cussDesign()) {}

void drCussOrdsArrearage::runCommand()
{
    biz::deReport().CustomersArrearage_Group(StartDate, EndDate);
}

drCurCusOrdsArrearage::drCurCusOrdsArrearage() : ArrearsReport(curCusDesign()) {}

void drCurCusOrdsArrearage::runCommand()
{
    // Without a customer the command runs with ID 0.
    biz::deReport().CustomerArrearage_Group(StartDate, EndDate, Customer ? Customer->ID() : 0);
}

drPayToSupsArrearage::drPayToSupsArrearage() : ArrearsReport(supsDesign()) {}

void drPayToSupsArrearage::runCommand()
{
    biz::deReport().PayToSupsArrearage_Group(StartDate, EndDate);
}

drPayToSupArrearage::drPayToSupArrearage() : ArrearsReport(supDesign()) {}

void drPayToSupArrearage::runCommand()
{
    // This command takes the supplier's ID before the range, unlike the customer command, which
    // takes it after.
    biz::deReport().PayToSupArrearage_Group(Supplier ? Supplier->ID() : 0, StartDate, EndDate);
}

} // namespace finance
