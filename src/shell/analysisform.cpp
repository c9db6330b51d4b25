/*
 * Implements the shared analysis window, whose controls, queries and figures all come from the
 * AnalysisDesign given to the constructor. The constructor builds a date-range frame with a grid
 * and two pies, and two year frames over one or two year grids with a trend chart, then wires
 * every handler. formLoad records the layout ratios that formResize reapplies. A range refresh
 * keeps its result and pie figures in m_range and m_pies, and a year refresh keeps its result and
 * trend title in m_yearly and m_trendTitle. The click, double-click and selection handlers chart,
 * enlarge or describe only what those last refreshes left.
 */
#include "analysisform.h"

#include "charthelpers.h"
#include "clock.h"
#include "collection.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "frmchart.h"
#include "line.h"
#include "modal.h"
#include "msgbox.h"
#include "pointer.h"
#include "statistics.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

namespace {

// This format string is given to addColumn for each column flagged as money; other columns get an
// empty format.
const QString kMoneyFormat = QStringLiteral("\"￥\"#,##0.00");
const QString kRangeHint = QStringLiteral("鼠标左键单击右边的图表将显示各数据(百分比)值，鼠标左键双击右边的图表将放大显示图表");
const QString kYearHint = QStringLiteral("双击鼠标左键将刷新右边的图表");

// Plain text replacement substitutes every literal %1 with the short start date and every %2 with
// the short end date.
QString rangeTitle(QString pattern, const QDate &start, const QDate &end)
{
    return pattern.replace(QStringLiteral("%1"), ui::ShortDate(start)).replace(QStringLiteral("%2"), ui::ShortDate(end));
}

} // namespace

void setUpYearBox(ui::Form &window, QLineEdit *box, QPushButton *button, std::function<void()> refresh)
{
    box->setFont(ui::songti(12, true));
    ui::setForeColor(box, ui::vbColor(0x000000FF));
    window.selectAllOnFocus(box);
    // keyAscii is taken by reference, so setting it to 0 after Enter (13) swallows the key. Focus
    // moves to the button before the refresh runs, and yearRefresh puts it back on the box only
    // when the year is accepted.
    window.onKeyPress(box, [button, refresh = std::move(refresh)](int &keyAscii) {
        if (keyAscii != 13)
            return;
        keyAscii = 0;
        button->setFocus();
        refresh();
    });
}

std::optional<QString> typedYear(const QLineEdit *box)
{
    const QString year = db::trimBlanks(box->text());
    // The numeric test comes first, so empty or non-numeric text returns silently. Only numeric
    // text outside biz::yearRange raises the message.
    if (!ui::IsNumeric(year))
        return std::nullopt;
    if (!biz::yearRange(year)) {
        ui::MsgInfo(QStringLiteral("请输入正确的年份"));
        return std::nullopt;
    }
    return year;
}

AnalysisDesign productAnalysis(const ProductAnalysisValues &v)
{
    // Both product analyses share this design: a range grid of name, quantity, unit and amount,
    // two pies over result columns 1 and 3, and one month grid filled by both year refreshes.
    AnalysisDesign d;
    d.name = v.name;
    d.caption = v.caption;
    d.highlightFrameCaptions = true;
    d.rangeCaption = v.rangeCaption;
    d.runRange = v.runRange;
    d.rangeDataMember = v.rangeDataMember;
    d.rangeGrid = {QStringLiteral("dgSaleInfo"),
                   {0, 120, 8535, 4575},
                   {{QStringLiteral("产品名称"), 2535}, {QStringLiteral("销售量"), 1800}, {QStringLiteral("单位"), 1200},
                    {QStringLiteral("销售额"), 2400}}};
    d.pies = {AnalysisPie{{9960, -240, 5175, 2655}, 1, v.quantityTitle, v.quantityWord, false},
              AnalysisPie{{10200, 2160, 4935, 2655}, 3, v.amountTitle, v.amountWord, true}};
    // Both entries target grid 0 and set its caption to their word, so the shared grid shows which
    // figures it holds. For example, year 2003 with the word 销售额 titles the trend 2003年月销售额趋势分析.
    d.years = {AnalysisYear{v.amountYearCaption, v.amountsByMonth, v.amountsDataMember, 0, v.amountWord,
                            QStringLiteral("年月") + v.amountWord + QStringLiteral("趋势分析")},
               AnalysisYear{v.quantityYearCaption, v.quantitiesByMonth, v.quantitiesDataMember, 0, v.quantityWord,
                            QStringLiteral("年月") + v.quantityWord + QStringLiteral("趋势分析")}};
    AnalysisGrid months{QStringLiteral("dgSaleInfoByMonth"), {0, 0, 8415, 3975}, {{QStringLiteral("产品名称"), 1500}}};
    for (int m = 1; m <= 12; ++m)
        months.columns.append({QStringLiteral("第%1月份").arg(m), 1050});
    d.yearGrids = {months};
    // The trend tooltip carries no ￥, since this chart may hold quantities.
    d.trendSeparator = QStringLiteral(":");
    return d;
}

AnalysisForm::AnalysisForm(AnalysisDesign design, QWidget *owner)
    : ui::Form(owner), m_design(std::move(design))
{
    const AnalysisDesign &d = m_design;
    setObjectName(d.name);
    setWindowTitle(d.caption);
    setClientSize(15240, 11115);
    setStartPosition(ui::StartPosition::CenterOwner);

    QList<ui::Frame *> frames;
    QList<QLabel *> frameLabels;
    ui::Frame *frame1 = frame(QStringLiteral("Frame1"), d.rangeCaption, {0, 0, 10455, 735});
    frames << frame1;
    frameLabels << label(QStringLiteral("Label1(0)"), QStringLiteral("从"), {240, 360, 495, 255}, frame1);
    dtpStartDate = datePicker(QStringLiteral("dtpStartDate"), {600, 240, 2895, 375}, frame1);
    frameLabels << label(QStringLiteral("Label1(1)"), QStringLiteral("到"), {3960, 360, 495, 255}, frame1);
    dtpEndDate = datePicker(QStringLiteral("dtpEndDate"), d.dtpEndDate, frame1);
    cmdRefsh = button(QStringLiteral("cmdRefsh"), QStringLiteral("刷新(&R)"), {8880, 240, 1455, 375}, frame1);

    QFrame *picture1 = pictureBox(QStringLiteral("Picture1"), d.picture1, nullptr, false);
    dgSaleInfo = makeGrid(d.rangeGrid, picture1);
    dgSaleInfo->setToolTipText(kRangeHint);
    // Each pie chart is stored both in its public member and in m_pies. The m_pies entries hold
    // the figures that the tooltip and enlarge handlers read.
    m_pies[0].chart = chartDayAmount = chart(QStringLiteral("chartDayAmount"), d.pies[0].place, picture1);
    m_pies[1].chart = chartDaySumTotal = chart(QStringLiteral("chartDaySumTotal"), d.pies[1].place, picture1);
    for (Pie &pie : m_pies)
        pie.chart->setChartType(ui::Chart::Pie2d);

    line(QStringLiteral("Line1"), d.line1From.x(), d.line1From.y(), d.line1To.x(), d.line1To.y());

    QLineEdit *boxes[2];
    QPushButton *buttons[2];
    // Index 0 builds txtYear and Command1, and index 1 builds txtYear2 and Command2, matching
    // years[0] and years[1] of the design.
    for (int i = 0; i < 2; ++i) {
        ui::Frame *f = frame(QStringLiteral("Frame2(%1)").arg(i), d.years[i].frameCaption, d.yearFrames[i]);
        frames << f;
        frameLabels << label(i == 0 ? QStringLiteral("Label2") : QStringLiteral("Label3"), QStringLiteral("输入年份"),
                             {600, 240, 855, 255}, f);
        boxes[i] = textBox(i == 0 ? QStringLiteral("txtYear") : QStringLiteral("txtYear2"), {1440, 240, 2055, 375}, f);
        buttons[i] = button(i == 0 ? QStringLiteral("Command1") : QStringLiteral("Command2"), QStringLiteral("刷新(&R)"),
                            {3480, 240, 1455, 375}, f);
    }
    txtYear = boxes[0];
    txtYear2 = boxes[1];
    Command1 = buttons[0];
    Command2 = buttons[1];

    QFrame *picture2 = pictureBox(QStringLiteral("Picture2"), d.picture2, nullptr, false);
    // yearGrids keeps the design's order, so AnalysisYear::grid indexes into it. The shown designs
    // have one grid for products and two (months, quarters) for salesmen.
    for (const AnalysisGrid &g : d.yearGrids) {
        yearGrids << makeGrid(g, picture2);
        yearGrids.last()->setToolTipText(kYearHint);
    }
    chartMonthAmount = chart(QStringLiteral("chartMonthAmount"), d.chartMonthAmount, picture2);

    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), d.cmdExit);
    setCancelButton(cmdExit);

    if (d.highlightFrameCaptions) {
        // Only the captions: the labels inside keep the window's text colour.
        const QColor text = palette().color(QPalette::WindowText);
        for (ui::Frame *f : std::as_const(frames))
            ui::setForeColor(f, ui::vbColor(ui::SysColor::Highlight));
        for (QLabel *l : std::as_const(frameLabels))
            ui::setForeColor(l, text);
    }

    // Actions that run queries or open charts are wrapped in ui::guard. The selection tooltips and
    // the Exit button are connected without it.
    const auto step = [](std::function<void()> work) {
        return [work = std::move(work)] { ui::guard(work, ui::kNoteNumbered); };
    };
    onClick(cmdRefsh, step([this] { cmdRefsh_Click(); }));
    for (int i = 0; i < 2; ++i) {
        const auto refresh = step([this, i] { yearRefresh(i); });
        onClick(buttons[i], refresh);
        setUpYearBox(*this, boxes[i], buttons[i], refresh);
    }
    for (ui::DataGrid *g : std::as_const(yearGrids))
        onDblClick(g, step([this, g] { trend(g); }));
    for (int i = 0; i < 2; ++i) {
        const Pie &pie = m_pies[i];
        // pie refers into the member array m_pies, so the handler reads whatever the latest range
        // refresh stored. The money flag and caption are copied from the design once.
        on(pie.chart, &ui::Chart::SeriesSelected, [this, &pie, money = d.pies[i].money](int series) {
            pieSelected(pie, money, series);
        });
        onDblClick(pie.chart, step([this, &pie, caption = d.pies[i].enlargedCaption] { enlargePie(pie, caption); }));
    }
    on(chartMonthAmount, &ui::Chart::PointSelected, [this](int, int point) { trendPointSelected(point); });
    onDblClick(chartMonthAmount, step([this] { enlargeTrend(); }));
    onClick(cmdExit, [this] { Unload(); });
}

ui::DataGrid *AnalysisForm::makeGrid(const AnalysisGrid &design, QWidget *container)
{
    ui::DataGrid *grid = dataGrid(design.name, design.place, container);
    // Each field serves as both the bound field and the heading. Money columns get kMoneyFormat.
    for (const AnalysisColumn &c : design.columns)
        grid->addColumn(c.field, c.field, c.widthTwips, c.money ? kMoneyFormat : QString());
    return grid;
}

void AnalysisForm::formLoad()
{
    ui::BusyPointer busy;
    // The ratios are sized to the current control count and taken from the present geometry.
    // formResize scales from them, so it depends on formLoad having run.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // Only the first year grid starts visible; yearRefresh switches to whichever grid its query
    // fills.
    for (int g = 0; g < yearGrids.size(); ++g)
        yearGrids[g]->setVisible(g == 0);
    // Both year boxes start at the current year and both dates at today, so an immediate refresh
    // covers today alone.
    const QDate today = db::today();
    txtYear->setText(QString::number(today.year()));
    txtYear2->setText(QString::number(today.year()));
    dtpStartDate->setValue(today);
    dtpEndDate->setValue(today);
}

void AnalysisForm::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

// The grid, the pies and what the window keeps of them change only when the query ran; an
// empty range leaves both pies empty and disabled.
void AnalysisForm::cmdRefsh_Click()
{
    ui::BusyPointer busy;
    const QDate start = dtpStartDate->Value();
    const QDate end = dtpEndDate->Value();
    std::shared_ptr<biz::QueryCollection> range = m_design.runRange(start, end);
    // The grid is bound to the new result before m_range is replaced. The previous collection,
    // released by that assignment, is therefore no longer shown by the time it goes.
    dgSaleInfo->bind(range.get(), m_design.rangeDataMember);
    m_range = range;
    const db::RecordsetPtr rs = m_range->Recordset();
    for (int i = 0; i < 2; ++i) {
        Pie &pie = m_pies[i];
        const QString title = rangeTitle(m_design.pies[i].title, start, end);
        // Labels come from result column 0 and values from the pie's column. The returned total
        // feeds the percentage in the tooltip and the enlarged pie.
        pie.total = FillChartFromRecordset(*pie.chart, *rs, m_design.pies[i].valueColumn, 0, pie.labels, title, pie.values);
        pie.title = pie.values.isEmpty() ? QString() : title;
    }
}

void AnalysisForm::yearRefresh(int which)
{
    QLineEdit *box = which == 0 ? txtYear : txtYear2;
    // A rejected year returns before any grid is touched, so what was shown stays.
    const std::optional<QString> year = typedYear(box);
    if (!year)
        return;
    const AnalysisYear &query = m_design.years[which];
    // For example, the salesman analysis's quarter refresh (years[1], grid 1) hides the month grid
    // and shows dgSaleInfoByQuarter.
    ui::DataGrid *grid = yearGrids[query.grid];
    for (ui::DataGrid *g : std::as_const(yearGrids))
        if (g != grid) {
            g->setVisible(false);
            // The hidden grid lets go of the result it showed; the next refresh that shows
            // it binds it anew.
            g->setDataSource(nullptr);
        }
    grid->setVisible(true);
    {
        ui::BusyPointer busy;
        std::shared_ptr<biz::QueryCollection> yearly = query.run(*year);
        grid->bind(yearly.get(), query.dataMember);
        // m_yearly keeps the new result alive for the bound grid and marks it as the one trend may
        // chart.
        m_yearly = yearly;
        if (!query.gridCaption.isEmpty())
            grid->setCaption(query.gridCaption);
        // For example, year 2003 with trend title 年季度销售额趋势分析 gives 2003年季度销售额趋势分析.
        m_trendTitle = *year + query.trendTitle;
    }
    box->setFocus();
}

// The grid's current row as a line over its months or quarters, titled with the year that
// was queried. Nothing to chart (no year queried, or no row chosen) does nothing.
void AnalysisForm::trend(ui::DataGrid *grid)
{
    // Only the grid showing the latest year result can chart. A hidden grid's source was cleared,
    // so it fails this test.
    if (!m_yearly || grid->dataSource() != m_yearly.get())
        return;
    const db::RecordsetPtr rs = m_yearly->Recordset();
    if (!rs)
        return;
    // With no rows the chart is still filled, which leaves it empty, and the series name is
    // cleared.
    const bool hasRows = rs->RecordCount() > 0;
    if (hasRows && grid->currentRow() < 0)
        return;
    ui::ChartTable points;
    m_trendTotal = FillChartFromCurrentRow(*chartMonthAmount, *rs, points, m_trendTitle);
    m_trend = points;
    // Column 0 of the current row names what is charted. It becomes the enlarged chart's one
    // series.
    m_trendSeries = hasRows ? rs->value(0).toString() : QString();
}

void AnalysisForm::pieSelected(const Pie &pie, bool money, int series)
{
    // Series numbers are 1-based: series 2 reads values[1] and labels[1]. Anything outside
    // 1..values.size() is ignored.
    if (series < 1 || series > pie.values.size())
        return;
    const db::Currency value = pie.values[series - 1];
    const std::optional<QString> percent = SharePercent(value, pie.total);
    // When SharePercent yields nothing, the tooltip keeps its previous text.
    if (!percent)
        return;
    pie.chart->setToolTipText(pie.labels[series - 1] + (money ? QStringLiteral(": ￥") : QStringLiteral(": "))
                              + value.toString() + QStringLiteral("   (百分比:") + *percent + QStringLiteral("%)"));
}

void AnalysisForm::trendPointSelected(int point)
{
    // Points are 1-based and must lie within both the stored points and the chart's rows. For
    // example, point 3 selects chart row 3 and shows the first value of m_trend[2].
    if (point < 1 || point > m_trend.size() || point > chartMonthAmount->RowCount())
        return;
    chartMonthAmount->setRow(point);
    chartMonthAmount->setToolTipText(chartMonthAmount->RowLabel() + m_design.trendSeparator
                                     + m_trend[point - 1].values.value(0).toString());
}

void AnalysisForm::enlargePie(const Pie &pie, const QString &caption)
{
    // A pie with no figures, as after an empty range, opens nothing.
    if (pie.values.isEmpty())
        return;
    // The chart window lives on the stack; it is loaded before its caption and data are set, then
    // shown modally until it closes.
    frmChart big(this);
    big.Load();
    big.setWindowTitle(caption);
    big.SetChartData(pie.values, pie.total, pie.labels, pie.title);
    big.chart1->setChartType(ui::Chart::Pie2d);
    ui::showModal(big, this);
}

// The enlarged trend: the months or quarters as its points, the salesman or product as its
// one series.
void AnalysisForm::enlargeTrend()
{
    if (m_trend.isEmpty())
        return;
    // The title the trend chart carries is reused as both the window caption and the enlarged
    // chart's title.
    const QString title = chartMonthAmount->TitleText();
    frmChart big(this);
    big.Load();
    big.setWindowTitle(title);
    big.chart1->setTitleText(title);
    big.chart1->setShowLegend(false);
    // m_trendSeries is passed as the label of the one series, with the kept points and total.
    big.SetChartData(m_trend, m_trendTotal, {m_trendSeries});
    big.chart1->setChartType(ui::Chart::Line2d);
    ui::showModal(big, this);
}

} // namespace shell
