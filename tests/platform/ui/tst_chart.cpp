/*
 * Exercises ui::Chart as a Qt Test suite: how data tables set rows, columns and labels, which
 * property values are refused, where trend labels land, which signals clicks raise, and what
 * copying and printing produce. Three helpers feed the tests: money turns ASCII literals into
 * Currency values, months gives a three-row, two-column table, and ShownChart shows a 600 by 400
 * chart and waits until it is exposed. labelFoot reads the chart's graphics scene directly and
 * maps a label's foot back into chart coordinates, so the result can be compared with positionOf.
 * Tests that click must show and settle the chart first, so that positions match what is drawn.
 */
#include "chart.h"

#include <QClipboard>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "asserts.h"

using db::Currency;

namespace {

// Runs a literal such as "30.5" through Latin-1, which is enough for the ASCII digits the tests
// pass, before Currency::fromString parses it.
Currency money(const char *text)
{
    return Currency::fromString(QString::fromLatin1(text));
}

// A chart on screen, laid out, so that clicks land where they are drawn.
struct ShownChart {
    // The fixed size makes the layout, and so positionOf, repeatable; the wait makes sure the
    // widget is on screen before any synthetic click is aimed at it.
    ShownChart()
    {
        chart.resize(600, 400);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
    }
    // Runs pending events so that a relayout queued by setChartData or setChartType is done before
    // positionOf or childAt is read.
    void settle() { QCoreApplication::processEvents(); }
    ui::Chart chart;
};

// Row r carries the label 第r月份 and the values {10, 1}, {30.5, 2} and {20, 3};
// copyPutsPictureAndText checks these same values in its clipboard text.
ui::ChartTable months()
{
    return {{QStringLiteral("第1月份"), {money("10"), money("1")}},
            {QStringLiteral("第2月份"), {money("30.5"), money("2")}},
            {QStringLiteral("第3月份"), {money("20"), money("3")}}};
}

// Where a row label meets the axis, in the chart's coordinates: the middle of the label's
// edge nearest the axis, however the label is turned; none when the label is not shown.
std::optional<double> labelFoot(const ui::Chart &chart, const QString &label)
{
    // The labels are read from the scene of the first QGraphicsView found under the chart.
    const auto *view = chart.findChild<QGraphicsView *>();
    // The first text item whose plain text equals the label is the one measured; any later item
    // with the same text is not looked at.
    for (const QGraphicsItem *item : view->scene()->items()) {
        const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
        if (!text || text->toPlainText() != label)
            continue;
        // A label that exists but is hidden counts as not shown, and the caller reports it by
        // name.
        if (!text->isVisible())
            return std::nullopt;
        const QRectF box = text->boundingRect();
        // Each corner of the local bounding box is mapped into the scene, so a rotated label
        // yields its turned corners rather than an upright box.
        const QPolygonF corners{text->mapToScene(box.topLeft()), text->mapToScene(box.topRight()),
                                text->mapToScene(box.bottomRight()), text->mapToScene(box.bottomLeft())};
        // The smallest y is the edge highest on screen, the edge nearest an axis that runs above
        // the labels.
        double top = corners.first().y();
        for (const QPointF &p : corners)
            top = std::min(top, p.y());
        double sum = 0;
        int n = 0;
        // Averages the x of every corner within one unit of that top edge. For an upright label
        // both top corners count, so x 100 and 140 give 120; for a label turned so that one corner
        // stands highest, only that corner counts.
        for (const QPointF &p : corners)
            if (p.y() < top + 1) {
                sum += p.x();
                ++n;
            }
        // Scene to view, then viewport to chart: positionOf, whose result is also passed to
        // childAt on the chart, works in the chart's own coordinates.
        const QPoint inView = view->mapFromScene(QPointF(sum / n, top));
        return view->viewport()->mapTo(&chart, inView).x();
    }
    // No text item in the scene carries this label.
    return std::nullopt;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name without the suffix.
class tst_chart : public QObject {
    Q_OBJECT
private slots:
    void oneRowOfValues();
    void rowsWithLabels();
    void countsKeepValues();
    void refusedValues();
    void labelsStandUnderTheirPoints_data();
    void labelsStandUnderTheirPoints();
    void clickSelectsSliceOrPoint_data();
    void clickSelectsSliceOrPoint();
    void disabledChartTakesNoClick();
    void doubleClick();
    void copyPutsPictureAndText();
    void printWritesPdf();
    void printerThatCannotStart();
};

// A flat list becomes one row with one column per value. Data takes a 1-based row and column, so
// Data(1, 2) is the second value, 50.
void tst_chart::oneRowOfValues()
{
    ui::Chart chart;
    chart.setChartData(QList<Currency>{money("100"), money("50"), money("0")});
    QCOMPARE(chart.RowCount(), 1);
    QCOMPARE(chart.ColumnCount(), 3);
    QCOMPARE(chart.Data(1, 2), money("50"));
    chart.setRowLabel(QStringLiteral("销售额"));
    // setColumn chooses which column the following setColumnLabel names.
    chart.setColumn(2);
    chart.setColumnLabel(QStringLiteral("产品乙"));
    QCOMPARE(chart.RowLabel(), QStringLiteral("销售额"));
    QCOMPARE(chart.ColumnLabel(), QStringLiteral("产品乙"));
    // New data starts with empty labels.
    chart.setChartData(QList<Currency>{money("1")});
    QCOMPARE(chart.RowLabel(), QString());
    QCOMPARE(chart.ColumnLabel(), QString());
}

void tst_chart::rowsWithLabels()
{
    // A ChartTable row pairs a label with its values; the widest row sets the column count.
    ui::Chart chart;
    ui::ChartTable rows = months();
    rows[2].values.removeLast(); // a short row is padded with 0
    chart.setChartData(rows);
    QCOMPARE(chart.RowCount(), 3);
    QCOMPARE(chart.ColumnCount(), 2);
    // Row 3, column 2 is the value removed above, padded with a default Currency.
    QCOMPARE(chart.Data(3, 2), Currency());
    chart.setRow(2);
    QCOMPARE(chart.RowLabel(), QStringLiteral("第2月份"));
    // ChartData() is a 0-based list, so at(1) is the row that Data and setRow call row 2.
    QCOMPARE(chart.ChartData().at(1).values, (QList<Currency>{money("30.5"), money("2")}));
    // The type may change after the data: data and labels stay.
    chart.setChartType(ui::Chart::Pie2d);
    chart.setChartType(ui::Chart::Line2d);
    QCOMPARE(chart.RowLabel(), QStringLiteral("第2月份"));
    QCOMPARE(chart.Data(2, 1), money("30.5"));
}

void tst_chart::countsKeepValues()
{
    // Row 3 is selected first so that shrinking the row count to 2 must pull the current row back
    // to 2, the last row left.
    ui::Chart chart;
    chart.setChartData(months());
    chart.setRow(3);
    chart.setRowCount(2);
    QCOMPARE(chart.Row(), 2);
    // The rows that are kept hold their values: row 2, column 1 is still 30.5.
    QCOMPARE(chart.Data(2, 1), money("30.5"));
    chart.setColumnCount(3);
    // Growing to three columns adds a default Currency in the new column and leaves column 2 as it
    // was.
    QCOMPARE(chart.Data(1, 3), Currency());
    QCOMPARE(chart.Data(1, 2), money("1"));
}

void tst_chart::refusedValues()
{
    ui::Chart chart;
    // Two values in one row: valid columns are 1 and 2, and the only valid row is 1.
    chart.setChartData(QList<Currency>{money("1"), money("2")});
    QVERIFY_RAISES(chart.setChartType(5), db::RuntimeErr::InvalidPropertyValue);
    // The refused type leaves the type as it was, Line2d here, which the chart had without any
    // setChartType call.
    QCOMPARE(chart.ChartType(), int(ui::Chart::Line2d));
    QVERIFY_RAISES(chart.setColumn(3), db::RuntimeErr::InvalidPropertyValue);
    QVERIFY_RAISES(chart.setColumn(0), db::RuntimeErr::InvalidPropertyValue);
    QVERIFY_RAISES(chart.setRow(2), db::RuntimeErr::InvalidPropertyValue);
    // None of the refused setColumn calls moved the column from 1.
    QCOMPARE(chart.Column(), 1);
    // A chart given no data reads back an empty row label and refuses to set one.
    ui::Chart empty;
    QCOMPARE(empty.RowLabel(), QString());
    QVERIFY_RAISES(empty.setRowLabel(QStringLiteral("x")), db::RuntimeErr::InvalidPropertyValue);
}

void tst_chart::labelsStandUnderTheirPoints_data()
{
    // The sizes and label patterns decide whether the labels fit their step upright or must be
    // turned; %1 is filled with the row number.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("rows");
    QTest::newRow("months, small") << QSize(433, 249) << QStringLiteral("第%1月份") << 12;
    QTest::newRow("months, enlarged") << QSize(865, 361) << QStringLiteral("第%1月份") << 12;
    QTest::newRow("quarters, small") << QSize(433, 249) << QStringLiteral("第%1季度") << 4;
    QTest::newRow("days, enlarged") << QSize(865, 361) << QStringLiteral("2003年1月%1日") << 20;
}

// A trend's row labels, upright or turned where they are too wide for their step, each meet
// the axis under their own point, and none is left out.
void tst_chart::labelsStandUnderTheirPoints()
{
    QFETCH(QSize, size);
    QFETCH(QString, label);
    QFETCH(int, rows);
    ui::Chart chart;
    // A fixed font keeps label widths, and so the choice between upright and turned labels, the
    // same on every machine.
    chart.setFont(QFont(QStringLiteral("Noto Serif CJK SC"), 9));
    chart.resize(size);
    chart.setChartType(ui::Chart::Line2d);
    ui::ChartTable table;
    for (int r = 1; r <= rows; ++r)
        table.append({label.arg(r), {money("10") * r}});
    chart.setChartData(table);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCoreApplication::processEvents();
    // The step is the horizontal distance between the first two points; the tolerance below is an
    // eighth of it, for example 4 pixels for a step of 32.
    const double step = double(chart.positionOf(2, 1).x() - chart.positionOf(1, 1).x());
    for (int r = 1; r <= rows; ++r) {
        const std::optional<double> foot = labelFoot(chart, table[r - 1].label);
        QVERIFY2(foot, qPrintable(table[r - 1].label + QStringLiteral(" is not shown")));
        QVERIFY2(std::abs(*foot - chart.positionOf(r, 1).x()) < step / 8,
                 qPrintable(QStringLiteral("%1 meets the axis at %2, its point stands at %3")
                                .arg(table[r - 1].label).arg(*foot).arg(chart.positionOf(r, 1).x())));
    }
}

void tst_chart::clickSelectsSliceOrPoint_data()
{
    // Pie rows use a single row of three values; line rows use the three-month table, so row runs
    // over 1..3 and column over 1..2.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("first slice") << int(ui::Chart::Pie2d) << 1 << 1;
    QTest::newRow("last slice") << int(ui::Chart::Pie2d) << 1 << 3;
    QTest::newRow("first point of a line") << int(ui::Chart::Line2d) << 1 << 1;
    QTest::newRow("middle point of the second line") << int(ui::Chart::Line2d) << 2 << 2;
    QTest::newRow("last point") << int(ui::Chart::Line2d) << 3 << 1;
}

void tst_chart::clickSelectsSliceOrPoint()
{
    QFETCH(int, type);
    QFETCH(int, row);
    QFETCH(int, column);
    ShownChart shown;
    ui::Chart &chart = shown.chart;
    if (type == ui::Chart::Pie2d)
        chart.setChartData(QList<Currency>{money("100"), money("50"), money("25")});
    else
        chart.setChartData(months());
    // The type is set after the data, which rowsWithLabels shows keeps data and labels.
    chart.setChartType(type);
    shown.settle();
    // Both spies are attached before the click so that any signal raised by it is counted.
    QSignalSpy series(&chart, &ui::Chart::SeriesSelected);
    QSignalSpy points(&chart, &ui::Chart::PointSelected);
    // childAt finds the widget that receives mouse events at that point, and the click is sent to
    // it in its own coordinates.
    QWidget *target = chart.childAt(chart.positionOf(row, column));
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&chart, chart.positionOf(row, column)));
    // A pie click raises only SeriesSelected, carrying the slice's column; a line click raises
    // PointSelected, carrying the column first and then the row.
    if (type == ui::Chart::Pie2d) {
        QCOMPARE(series.count(), 1);
        QCOMPARE(series.at(0).at(0).toInt(), column);
        QCOMPARE(points.count(), 0);
    } else {
        QCOMPARE(points.count(), 1);
        QCOMPARE(points.at(0).at(0).toInt(), column);
        QCOMPARE(points.at(0).at(1).toInt(), row);
    }
}

void tst_chart::disabledChartTakesNoClick()
{
    ShownChart shown;
    ui::Chart &chart = shown.chart;
    chart.setChartData(QList<Currency>{money("1"), money("1")});
    chart.setChartType(ui::Chart::Pie2d);
    // The chart is disabled after data and type are set, then the same single click and double
    // click are sent to a slice that would otherwise answer.
    chart.setEnabled(false);
    shown.settle();
    QSignalSpy series(&chart, &ui::Chart::SeriesSelected);
    QSignalSpy dbl(&chart, &ui::Chart::DblClick);
    QWidget *target = chart.childAt(chart.positionOf(1, 1));
    const QPoint at = target->mapFrom(&chart, chart.positionOf(1, 1));
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QCOMPARE(series.count(), 0);
    QCOMPARE(dbl.count(), 0);
}

void tst_chart::doubleClick()
{
    ShownChart shown;
    shown.chart.setChartData(months());
    shown.settle();
    QSignalSpy dbl(&shown.chart, &ui::Chart::DblClick);
    // A double click near the top-left corner, away from any point, still raises DblClick once;
    // the type is left as it was.
    QWidget *target = shown.chart.childAt(10, 10);
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(&shown.chart, QPoint(10, 10)));
    QCOMPARE(dbl.count(), 1);
}

void tst_chart::copyPutsPictureAndText()
{
    ShownChart shown;
    ui::Chart &chart = shown.chart;
    chart.setChartData(months());
    chart.setColumnLabel(QStringLiteral("收入"));
    chart.setColumn(2);
    chart.setColumnLabel(QStringLiteral("支出"));
    // The clipboard is filled with other text first, so the checks below prove that EditCopy
    // replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    chart.EditCopy();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    // The first line starts with a tab and holds the column labels; each following line is a row
    // label and its values, tab-separated, Currency written without trailing zeros, and the last
    // line has no newline.
    QCOMPARE(copied->text(), QStringLiteral("\t收入\t支出\n"
                                            "第1月份\t10\t1\n"
                                            "第2月份\t30.5\t2\n"
                                            "第3月份\t20\t3"));
    const QImage picture = qvariant_cast<QImage>(copied->imageData());
    // The image placed beside the text is the size of the widget.
    QCOMPARE(picture.size(), chart.size());
}

void tst_chart::printWritesPdf()
{
    QTemporaryDir dir;
    ui::Chart chart;
    chart.resize(600, 400);
    chart.setChartData(QList<Currency>{money("100"), money("50")});
    chart.setChartType(ui::Chart::Pie2d);
    // Output goes to a PDF file in a temporary folder, so no real printer is involved.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
    chart.Print(printer, {200, 100});
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The file must start with the PDF header and be larger than 2000 bytes.
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.size() > 2000);
}

void tst_chart::printerThatCannotStart()
{
    QTemporaryDir dir;
    ui::Chart chart;
    chart.setChartData(QList<Currency>{money("1")});
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder "no such folder" is never created inside the temporary folder, so the PDF cannot
    // be opened for writing.
    printer.setOutputFileName(dir.filePath(QStringLiteral("no such folder/chart.pdf")));
    QVERIFY_RAISES(chart.Print(printer, {200, 100}), db::RuntimeErr::PrinterError);
}

// QTEST_MAIN builds the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_chart)
#include "tst_chart.moc"
