/*
 * Builds and drives the window that sets the company's income against its payments, in two halves.
 * On the left is a day list with totals for a date range; on the right is a month list or a
 * quarter list for a typed year, which share one place and one set of year totals. Each refresh
 * button runs its queries into fresh biz::Company objects inside refreshStep. Only after all
 * queries of that refresh succeed are the objects stored in the C…Company members and bound to the
 * grids and total boxes. The chart buttons read those stored objects together with the stored
 * range or year, so a chart shows what its list was queried for, not what the pickers or year
 * boxes hold now. formLoad records the layout ratios that formResize applies, and formUnload
 * unbinds the grids before dropping the stored objects.
 */
#include "frmqryincomeandpayment.h"

#include "analysisform.h"
#include "apperror.h"
#include "charthelpers.h"
#include "clock.h"
#include "company.h"
#include "datagrid.h"
#include "errenum.h"
#include "frmchart.h"
#include "modal.h"
#include "msgbox.h"
#include "pointer.h"
#include "recordset.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace finance {

namespace {

// The format of each money column of the three grids; addMoneyColumns leaves the first column of
// each grid, the date, month or quarter, without it.
const QString kMoneyFormat = QStringLiteral("\"￥\"#,##0.00");

// The rows of the three total boxes of each half, from the top.
constexpr int kTotalRows[3] = {8940, 9540, 10140};

// Runs a button's work: "在这段时间收入支出项" is shown alone, any other error as
// "[" number "] " description, both under "系统提示" with the information icon.
void refreshStep(const std::function<void()> &work)
{
    // Errors other than db::AppError, and anything escaping the inner catch, are left to ui::guard
    // with the same numbered note style. yearRefresh rethrows after its own clean-up, so its
    // errors are reported here too.
    ui::guard(
        [&] {
            try {
                work();
            } catch (const db::AppError &e) {
                ui::ReportError(e, {{biz::CompanyErr::ekNoIncomeAndPayment, nullptr, ui::kNote}}, ui::kNoteNumbered);
            }
        },
        ui::kNoteNumbered);
}

// Income less payment: above 0 dark blue with "+", otherwise red.
void showDifference(QLineEdit *box, db::Currency difference)
{
    // Compares against a default-constructed Currency, taken as zero. A difference of exactly zero
    // falls to the else branch and gets no sign: 150.00 shows as "+150.00", while 0.00 shows as
    // its own text.
    if (difference > db::Currency()) {
        ui::setForeColor(box, ui::vbColor(0x00C00000));
        box->setText(QStringLiteral("+") + difference.toString());
    } else {
        ui::setForeColor(box, ui::vbColor(0x000000FF));
        box->setText(difference.toString());
    }
}

// The three lists are parallel: column c takes captions[c], fields[c] and widths[c].
// captions.size() drives the loop, so fields and widths must be at least as long. Column 0 gets no
// format and every other column the money format.
void addMoneyColumns(ui::DataGrid *grid, const QStringList &captions, const QStringList &fields, const QList<int> &widths)
{
    for (int c = 0; c < captions.size(); ++c)
        grid->addColumn(captions[c], fields[c], widths[c], c == 0 ? QString() : kMoneyFormat);
    grid->setHeadFont(ui::songti(11.25, true));
    grid->setFont(ui::songti(11.25));
}

} // namespace

frmQryIncomeAndPayment::frmQryIncomeAndPayment(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmQryIncomeAndPayment"));
    setWindowTitle(QStringLiteral("公司实际收支平衡分析"));
    setClientSize(15240, 11115);
    setStartPosition(ui::StartPosition::CenterOwner);

    // Left half: the days of a range.
    ui::Frame *dayFrame = frame(QStringLiteral("Frame1"), QStringLiteral("按日统计"), {120, 120, 7380, 1215});
    label(QStringLiteral("Label1(0)"), QStringLiteral("从"), {240, 420, 300, 255}, dayFrame);
    dtpStartDate = datePicker(QStringLiteral("dtpStartDate"), {600, 360, 2655, 375}, dayFrame);
    label(QStringLiteral("Label1(1)"), QStringLiteral("到"), {3480, 420, 300, 255}, dayFrame);
    dtpEndDate = datePicker(QStringLiteral("dtpEndDate"), {3840, 360, 2655, 375}, dayFrame);
    cmdRefsh1 = button(QStringLiteral("cmdRefsh1"), QStringLiteral("刷新(&R)"), {3840, 780, 1215, 375}, dayFrame);
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("图例(&R)"), {5280, 780, 1215, 375}, dayFrame);
    dgIncAndPay = dataGrid(QStringLiteral("dgIncAndPay"), {120, 1440, 7380, 7320});
    addMoneyColumns(dgIncAndPay, {QStringLiteral("日期"), QStringLiteral("日收入"), QStringLiteral("日支出"), QStringLiteral("差额(收－支)")},
                    {QStringLiteral("data3"), QStringLiteral("dayIncome3"), QStringLiteral("dayPayment3"), QStringLiteral("Cha")},
                    {1530, 1875, 1860, 1830});
    txtIncomeTotal = totalBox(QStringLiteral("txtIncomeTotal"), QStringLiteral("总收入"), QStringLiteral("Label4"), 0,
                              kTotalRows[0], ui::SysColor::ActiveBorder);
    txtPaymentTotal = totalBox(QStringLiteral("txtPaymentTotal"), QStringLiteral("总支出"), QStringLiteral("Label5"), 0,
                               kTotalRows[1], ui::SysColor::InactiveBorder);
    txtChaE = totalBox(QStringLiteral("txtChaE"), QStringLiteral("差  额"), QStringLiteral("Label6"), 0, kTotalRows[2],
                       ui::SysColor::InactiveBorder);

    // Right half: the months or quarters of a year, in one place.
    ui::Frame *monthFrame = frame(QStringLiteral("Frame2(0)"), QStringLiteral("按月统计"), {7740, 120, 3630, 1215});
    label(QStringLiteral("Label2"), QStringLiteral("输入年份"), {240, 420, 855, 255}, monthFrame);
    txtYear = textBox(QStringLiteral("txtYear"), {1200, 360, 2190, 375}, monthFrame);
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("刷新(&R)"), {1200, 780, 1035, 375}, monthFrame);
    Command4 = button(QStringLiteral("Command4"), QStringLiteral("图例(&R)"), {10095, 900, 1035, 375});
    ui::Frame *quarterFrame = frame(QStringLiteral("Frame2(1)"), QStringLiteral("按季度统计"), {11490, 120, 3630, 1215});
    label(QStringLiteral("Label3"), QStringLiteral("输入年份"), {240, 420, 855, 255}, quarterFrame);
    txtYear2 = textBox(QStringLiteral("txtYear2"), {1200, 360, 2190, 375}, quarterFrame);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("刷新(&R)"), {1200, 780, 1035, 375}, quarterFrame);
    Command5 = button(QStringLiteral("Command5"), QStringLiteral("图例(&R)"), {2355, 780, 1035, 375}, quarterFrame);
    // The month grid and the quarter grid share one rectangle. formLoad hides the quarter grid,
    // and yearRefresh shows whichever list was refreshed last.
    dgIncAndPayMonth = dataGrid(QStringLiteral("dgIncAndPayMonth"), {7740, 1440, 7380, 7320});
    // The month and quarter grids use their captions as field names, so their recordsets' columns
    // must carry exactly these names.
    addMoneyColumns(dgIncAndPayMonth, {QStringLiteral("月份"), QStringLiteral("月收入"), QStringLiteral("月支出"), QStringLiteral("差额(收－支)")},
                    {QStringLiteral("月份"), QStringLiteral("月收入"), QStringLiteral("月支出"), QStringLiteral("差额(收－支)")},
                    {1530, 1740, 1920, 1860});
    dgIncAndPayQuarter = dataGrid(QStringLiteral("dgIncAndPayQuarter"), {7740, 1440, 7380, 7320});
    addMoneyColumns(dgIncAndPayQuarter,
                    {QStringLiteral("季度"), QStringLiteral("季度收入"), QStringLiteral("季度支出"), QStringLiteral("差额(收－支)")},
                    {QStringLiteral("季度"), QStringLiteral("季度收入"), QStringLiteral("季度支出"), QStringLiteral("差额(收－支)")},
                    {1275, 1935, 1845, 1755});
    // Left offset 7620 puts the year totals under the right half, on the same rows as the day
    // totals.
    txtIncYear = totalBox(QStringLiteral("txtIncYear"), QStringLiteral("年总收入"), QStringLiteral("Label7"), 7620,
                          kTotalRows[0], ui::SysColor::ActiveBorder);
    txtPayYear = totalBox(QStringLiteral("txtPayYear"), QStringLiteral("年总支出"), QStringLiteral("Label8"), 7620,
                          kTotalRows[1], ui::SysColor::InactiveBorder);
    txtChEYear = totalBox(QStringLiteral("txtChEYear"), QStringLiteral("差    额"), QStringLiteral("Label9"), 7620,
                          kTotalRows[2], ui::SysColor::InactiveBorder);

    // Each button's work runs inside refreshStep, so its errors are reported through refreshStep's
    // messages.
    onClick(cmdRefsh1, [this] { refreshStep([this] { cmdRefsh1_Click(); }); });
    // which 0 is the month list with Command1 and txtYear, 1 the quarter list with Command2 and
    // txtYear2. It is captured by value because the lambdas outlive the loop. The same refresh
    // goes to setUpYearBox, so the year box can start it as well as the button.
    for (int which = 0; which < 2; ++which) {
        const auto refresh = [this, which] { refreshStep([this, which] { yearRefresh(which); }); };
        QPushButton *button = which == 0 ? Command1 : Command2;
        onClick(button, refresh);
        shell::setUpYearBox(*this, yearList(which).box, button, refresh);
    }
    onClick(Command3, [this] { refreshStep([this] { Command3_Click(); }); });
    onClick(Command4, [this] { refreshStep([this] { Command4_Click(); }); });
    onClick(Command5, [this] { refreshStep([this] { Command5_Click(); }); });
}

// A total with its caption to the left; none of them takes typing, since a refresh would
// overwrite it and nothing reads it.
QLineEdit *frmQryIncomeAndPayment::totalBox(const QString &name, const QString &caption, const QString &labelName,
                                            int left, int top, quint32 backColor)
{
    // The caption sits 720 twips right of left and 120 below top; the box sits 2040 right of left.
    // For the day income total: label at (720, 9060), box at (2040, 8940), 4800 wide.
    QLabel *l = label(labelName, caption, {left + 720, top + 120, 1215, 315});
    l->setFont(ui::songti(10.5));
    QLineEdit *box = textBox(name, {left + 2040, top, 4800, 495});
    box->setAlignment(Qt::AlignRight);
    box->setFont(ui::songti(18, true));
    ui::setBackColor(box, ui::vbColor(backColor));
    ui::setLocked(box);
    return box;
}

// Returns references to the form's own members, so assigning list.company or list.year writes
// CMonthCompany/m_monthYear or CQuarterCompany/m_quarterYear. Any which other than 0 yields the
// quarter list, so yearList(1 - which) is the other list for both 0 and 1.
frmQryIncomeAndPayment::YearList frmQryIncomeAndPayment::yearList(int which)
{
    if (which == 0)
        return {CMonthCompany, m_monthYear, dgIncAndPayMonth, txtYear, &biz::Company::IncomeAndPaymentTotalByMnoth,
                QStringLiteral("IncomeAndPaymentByMonth")};
    return {CQuarterCompany, m_quarterYear, dgIncAndPayQuarter, txtYear2, &biz::Company::IncomeAndPaymentTotalByQuarter,
            QStringLiteral("IncomeAndPaymentByQuarter")};
}

void frmQryIncomeAndPayment::formLoad()
{
    ui::BusyPointer busy;
    // The ratio store is sized to the control count before RecordLayout fills it from the designed
    // places, which formResize later scales.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    dgIncAndPayQuarter->setVisible(false);
    // Both pickers start at today, so a first refresh queries a single day.
    dtpStartDate->setValue(db::today());
    dtpEndDate->setValue(db::today());
}

void frmQryIncomeAndPayment::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

void frmQryIncomeAndPayment::formUnload()
{
    // The grids hold raw pointers obtained with get(), so they are unbound before the shared
    // pointers owning those objects are reset.
    for (ui::DataGrid *grid : {dgIncAndPay, dgIncAndPayMonth, dgIncAndPayQuarter})
        grid->setDataSource(nullptr);
    CDayCompany.reset();
    CDayTotalCompany.reset();
    CMonthCompany.reset();
    CQuarterCompany.reset();
    CYearCompany.reset();
}

// The list, its totals and its chart change together, and only when both queries ran.
void frmQryIncomeAndPayment::cmdRefsh1_Click()
{
    ui::BusyPointer busy;
    const QDate start = dtpStartDate->Value();
    const QDate end = dtpEndDate->Value();
    // Both queries run into local objects. If either throws, the stored objects, the grid, the
    // totals and the stored range stay as they were.
    auto days = std::make_shared<biz::Company>();
    days->IncomeAndPaymentByDay(start, end);
    auto totals = std::make_shared<biz::Company>();
    totals->IncomeAndPaymentTotal(start, end);

    CDayCompany = days;
    dgIncAndPay->bind(CDayCompany.get(), QStringLiteral("IncomAndPaymentByDay"));
    CDayTotalCompany = totals;
    const db::RecordsetPtr rs = CDayTotalCompany->Recordset();
    txtIncomeTotal->setText(rs->currency(QStringLiteral("incomeTotal")).toString());
    txtPaymentTotal->setText(rs->currency(QStringLiteral("paymentTotal")).toString());
    showDifference(txtChaE, rs->currency(QStringLiteral("chae")));
    // The range is stored only after the list and totals show it, so Command3's title names the
    // range the chart's rows came from.
    m_dayStart = start;
    m_dayEnd = end;
}

// A year without income and payment empties its list and the year's totals before the
// message says so.
void frmQryIncomeAndPayment::yearRefresh(int which)
{
    YearList list = yearList(which);
    // When no year comes back from the box, the refresh stops before touching either grid.
    const std::optional<QString> year = shell::typedYear(list.box);
    if (!year)
        return;
    // The other grid is hidden first because both share one rectangle; since this happens before
    // the queries, a failed refresh still leaves this list's grid showing.
    yearList(1 - which).grid->setVisible(false);
    list.grid->setVisible(true);
    try {
        ui::BusyPointer busy;
        auto periods = std::make_shared<biz::Company>();
        ((*periods).*list.member)(*year);
        auto totals = std::make_shared<biz::Company>();
        totals->IncomeAndPaymentTotalByYear(*year);

        // Stored and bound only after both queries succeed, so the list and the year totals change
        // together.
        list.company = periods;
        list.grid->bind(list.company.get(), list.dataMember);
        list.grid->refresh();
        // The stored year feeds the title of Command4's or Command5's chart.
        list.year = *year;
        showYearTotals(totals);
    } catch (const db::AppError &e) {
        // Only the no-income-and-payment error empties this list and the year totals; other errors
        // leave the earlier rows and totals in place. Either way focus returns to the year box and
        // the error is rethrown for refreshStep to report.
        if (e.number() == biz::CompanyErr::ekNoIncomeAndPayment) {
            list.grid->setDataSource(nullptr);
            list.company.reset();
            showYearTotals(nullptr);
        }
        list.box->setFocus();
        throw;
    }
    list.box->setFocus();
}

void frmQryIncomeAndPayment::showYearTotals(const std::shared_ptr<biz::Company> &totals)
{
    // CYearCompany keeps the totals object alive beside its boxes; a null totals clears all three
    // boxes.
    CYearCompany = totals;
    if (!totals) {
        for (QLineEdit *box : {txtIncYear, txtPayYear, txtChEYear})
            box->clear();
        return;
    }
    const db::RecordsetPtr rs = totals->Recordset();
    txtIncYear->setText(rs->currency(QStringLiteral("年总收入")).toString());
    txtPayYear->setText(rs->currency(QStringLiteral("年总支出")).toString());
    // The difference is read by position, the recordset's third field, while the two totals are
    // read by name.
    showDifference(txtChEYear, rs->currency(rs->fieldName(2)));
}

void frmQryIncomeAndPayment::Command3_Click()
{
    const QString caption = QStringLiteral("公司实际收支及利润日比较图");
    // The title joins the stored range with the caption, as 从, the start's short date, 到, the
    // end's short date, then the caption.
    showChart(CDayCompany, caption,
              QStringLiteral("从") + ui::ShortDate(m_dayStart) + QStringLiteral("到") + ui::ShortDate(m_dayEnd) + caption,
              {QStringLiteral("日收入"), QStringLiteral("日支出"), QStringLiteral("日利润")});
}

void frmQryIncomeAndPayment::Command4_Click()
{
    const QString caption = QStringLiteral("公司实际收支及利润月比较图");
    // Uses m_monthYear, the year the month list was last queried for, not the text now in txtYear.
    showChart(CMonthCompany, caption, m_monthYear + QStringLiteral("年") + caption,
              {QStringLiteral("月收入"), QStringLiteral("月支出"), QStringLiteral("月利润")});
}

void frmQryIncomeAndPayment::Command5_Click()
{
    const QString caption = QStringLiteral("公司实际收支及利润季度比较图");
    showChart(CQuarterCompany, caption, m_quarterYear + QStringLiteral("年") + caption,
              {QStringLiteral("季收入"), QStringLiteral("季支出"), QStringLiteral("季利润")});
}

// Three lines, income, payment and their difference, a point per row of the list. A list
// not queried yet, or without rows, draws nothing.
void frmQryIncomeAndPayment::showChart(const std::shared_ptr<biz::Company> &list, const QString &caption,
                                       const QString &title, const QStringList &seriesLabels)
{
    const db::RecordsetPtr rs = list ? list->Recordset() : nullptr;
    if (!rs || rs->RecordCount() == 0)
        return;
    frmChart chart(this);
    {
        ui::BusyPointer busy;
        ui::ChartTable points;
        // Each row's first column becomes the point's label and columns 1 to 3 its three values; a
        // 12-row month list yields 12 points of three values each.
        for (int r = 0; r < rs->RecordCount(); ++r)
            points.append({rs->valueAt(r, 0).toString(),
                           {shell::ChartFigure(rs->valueAt(r, 1)), shell::ChartFigure(rs->valueAt(r, 2)),
                            shell::ChartFigure(rs->valueAt(r, 3))}});
        chart.Load();
        chart.setWindowTitle(caption);
        chart.chart1->setChartType(ui::Chart::Line2d);
        chart.chart1->setTitleText(title);
        chart.chart1->setChartData(points);
        // Chart columns count from 1, so series c takes seriesLabels[c - 1]; each setColumn
        // selects the column that setColumnLabel then names.
        for (int c = 1; c <= seriesLabels.size(); ++c) {
            chart.chart1->setColumn(c);
            chart.chart1->setColumnLabel(seriesLabels[c - 1]);
        }
        chart.SetChartData2(points);
    }
    // The busy pointer ends with the inner block, so it is back to normal before the chart is
    // shown modally.
    ui::showModal(chart, this);
}

} // namespace finance
