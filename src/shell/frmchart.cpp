/*
 * Shows a chart at a larger size and explains a clicked slice or point in its tooltip.
 * SetChartData hands the data to chart1 and keeps its own copy in m_data, a variant holding either
 * one list of values or a table of rows, together with the total and the column labels. The
 * selection handlers read that copy: slices work only with the list form and points only with the
 * table form. formLoad records each control's layout ratios and formResize applies them again.
 * Print copies the chart to the clipboard and then prints it.
 */
#include "frmchart.h"

#include "apperror.h"
#include "charthelpers.h"
#include "pointer.h"
#include "printer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>

namespace {

// Each step of a hand-over runs on its own: a failing one is passed over.
template <class F>
void attempt(F step)
{
    try {
        step();
    } catch (const db::AppError &) {
    }
}

} // namespace

frmChart::frmChart(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmChart"));
    setStartPosition(ui::StartPosition::CenterOwner);
    setClientSize(13665, 6765);
    chart1 = chart(QStringLiteral("chart1"), {360, 480, 12975, 5415});
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("打印图形(&P)"), {6000, 6240, 1575, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {11760, 6240, 1575, 375});
    setCancelButton(cmdExit);

    on(chart1, &ui::Chart::SeriesSelected, [this](int series) { chart1_SeriesSelected(series); });
    on(chart1, &ui::Chart::PointSelected, [this](int series, int point) { chart1_PointSelected(series, point); });
    onClick(cmdPrint, [this] { cmdPrint_Click(); });
    onClick(cmdExit, [this] { Unload(); });
}

void frmChart::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The ratio table is sized to the control count before RecordLayout fills it; formResize
    // depends on the recorded values.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmChart::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

void frmChart::SetChartData(const QList<db::Currency> &pData, db::Currency pDataSum, const QStringList &pColumnsLabel,
                            const QString &pRowLabel)
{
    // The overload that is called decides which variant alternative is stored, and so which
    // tooltip handler can respond later.
    m_data = pData;
    m_total = pDataSum;
    // A failing setChartData does not stop the labelling steps that follow.
    attempt([&] { chart1->setChartData(pData); });
    giveChart(pColumnsLabel, pRowLabel);
}

void frmChart::SetChartData(const ui::ChartTable &pData, db::Currency pDataSum, const QStringList &pColumnsLabel,
                            const QString &pRowLabel)
{
    m_data = pData;
    m_total = pDataSum;
    attempt([&] { chart1->setChartData(pData); });
    giveChart(pColumnsLabel, pRowLabel);
}

void frmChart::giveChart(const QStringList &pColumnsLabel, const QString &pRowLabel)
{
    m_labels = pColumnsLabel;
    if (!pRowLabel.isEmpty())
        attempt([&] { chart1->setRowLabel(pRowLabel); });
    // Chart columns start at 1 and labels at 0, so column 1 gets m_labels[0]. With three labels,
    // columns 1 to 3 are set.
    for (int i = 1; i <= m_labels.size(); ++i)
        attempt([&] {
            chart1->setColumn(i);
            chart1->setColumnLabel(m_labels[i - 1]);
        });
}

void frmChart::SetChartData2(const ui::ChartTable &pData)
{
    // m_total and m_labels are left unchanged. Storing a table means later slice clicks find no
    // list and return early.
    m_data = pData;
}

// A slice: its label, value and share of the total. Only one-dimensional data has slices;
// anything else, or a total of 0, leaves the tooltip as it was.
void frmChart::chart1_SeriesSelected(int series)
{
    // get_if returns null when a table is stored, and then the slice is left unexplained.
    const auto *values = std::get_if<QList<db::Currency>>(&m_data);
    if (!values || series < 1 || series > values->size() || series > m_labels.size())
        return;
    const db::Currency value = values->at(series - 1);
    // An empty result, such as one from a zero total, keeps the old tooltip.
    const auto percent = shell::SharePercent(value, m_total);
    if (!percent)
        return;
    chart1->setToolTipText(m_labels[series - 1] + QStringLiteral(":  [") + value.toString() + QStringLiteral("]")
                           + QStringLiteral("   (百分比: ") + *percent + QStringLiteral("%)"));
}

// A point: the series and row labels and the point's value; the data's first column holds
// the point labels, so series s is value s of its row.
void frmChart::chart1_PointSelected(int series, int dataPoint)
{
    const auto *rows = std::get_if<ui::ChartTable>(&m_data);
    // The series is checked against the length of that row, because rows may hold different
    // numbers of values.
    if (!rows || dataPoint < 1 || dataPoint > rows->size() || series < 1
        || series > rows->at(dataPoint - 1).values.size())
        return;
    attempt([&] {
        // Selecting the column and the row first makes ColumnLabel and RowLabel return the labels
        // of the clicked cell.
        chart1->setColumn(series);
        chart1->setRow(dataPoint);
        chart1->setToolTipText(QStringLiteral("<") + chart1->ColumnLabel() + QStringLiteral("> ") + chart1->RowLabel()
                               + QStringLiteral(":  [") + rows->at(dataPoint - 1).values.at(series - 1).toString()
                               + QStringLiteral("]"));
    });
}

void frmChart::cmdPrint_Click()
{
    // The clipboard is cleared so that, after EditCopy, it holds only the chart.
    QGuiApplication::clipboard()->clear();
    chart1->EditCopy();
    report::PrintJob job(windowTitle());
    chart1->Print(job.printer(), {200, 100});
    // The page is submitted only after the chart has been drawn on the job's printer.
    job.submit();
}
