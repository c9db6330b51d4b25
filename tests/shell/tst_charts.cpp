/*
 * Checks the shell's chart helpers and the chart window against a small figures table that
 * initTestCase creates once in a test folder's database and cleanupTestCase drops with the folder.
 * FillChartFromRecordset and FillChartFromCurrentRow copy query results into a ui::Chart and into
 * the caller's lists, and return their total. SharePercent turns a share into text. The frmChart
 * tests cover setting data, tooltips on clicks, printing to a queue and the clipboard, a missing
 * printer, and closing with Escape. Each test builds its own chart or window; only the table and
 * the folder are shared.
 */
#include "chart.h"
#include "charthelpers.h"
#include "dbtool.h"
#include "errenum.h"
#include "frmchart.h"
#include "printer.h"
#include "printtest.h"
#include "recordset.h"
#include "testfolder.h"
#include "uitest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "asserts.h"

using db::Currency;

namespace {

// Builds Currency from decimal text, so expected figures are written as exact decimals.
Currency money(const char *text)
{
    return Currency::fromString(QString::fromLatin1(text));
}

db::RecordsetPtr query(const QString &sql)
{
    return testdb::query(sql);
}

// Three products as the date-range analyses see them: label, quantity, unit, amount.
const QString kProducts = QStringLiteral("SELECT name, qty, unit, amount FROM figures ORDER BY rowid");

// A chart with figures of an earlier query in it, and the lists that came with them.
struct EarlierFill {
    // Puts one column labelled earlier with value 7 into the chart and the matching lists here, so
    // a test can see whether a fill replaced, cleared or kept them.
    EarlierFill(ui::Chart &chart)
    {
        chart.setChartData(QList<Currency>{money("7")});
        chart.setRowLabel(QStringLiteral("earlier"));
    }
    QStringList labels{QStringLiteral("earlier")};
    QList<Currency> data{money("7")};
};

} // namespace

class tst_charts : public QObject {
    Q_OBJECT
private:
    uitest::Environment m_env;
    // Held by pointer so it is made in initTestCase and destroyed in cleanupTestCase, once around
    // all tests.
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        // kProducts orders by rowid, so the tests expect this insert order: 注射器 100 at 12.5, 留置针
        // 50 at 0.1, 针头 0 at 0.2.
        testdb::executeScript(QStringLiteral(
            "CREATE TABLE figures (name TEXT, qty INTEGER, unit TEXT, amount MONEY);"
            "INSERT INTO figures VALUES ('注射器', 100, '支', 12.5), ('留置针', 50, '个', 0.1),"
            " ('针头', 0, '盒', 0.2);"));
    }
    void cleanupTestCase() { m_folder.reset(); }

    void fillFromRecordset_data();
    void fillFromRecordset();
    void fillFromEmptyResultClearsTheChart();
    void fillFailures_data();
    void fillFailures();
    void fillFromCurrentRow();
    void fillFromCurrentRowOfEmptyResult();
    void sharePercent_data();
    void sharePercent();

    void setChartDataGivesTheChart();
    void rowLabelOnlyWhenGiven_data();
    void rowLabelOnlyWhenGiven();
    void sliceTooltip_data();
    void sliceTooltip();
    void pointTooltip();
    void printsPictureAndData();
    void printWithoutPrinter();
    void escCloses();
};

// ---- FillChartFromRecordset -----------------------------------------------------------

void tst_charts::fillFromRecordset_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("valueColumn");
    QTest::addColumn<QList<Currency>>("values");
    QTest::addColumn<Currency>("total");
    QTest::newRow("quantities") << kProducts << 1 << QList<Currency>{money("100"), money("50"), money("0")}
                                << money("150");
    // Money is added exactly: 12.5 + 0.1 + 0.2 is 12.8, not 12.800000000000001.
    QTest::newRow("amounts") << kProducts << 3 << QList<Currency>{money("12.5"), money("0.1"), money("0.2")}
                             << money("12.8");
    // The CASE turns 留置针's quantity 50 into NULL, so the values read 100, 0, 0 and the total drops
    // from 150 to 100.
    QTest::newRow("a Null counts 0")
        << QStringLiteral("SELECT name, CASE WHEN qty = 50 THEN NULL ELSE qty END FROM figures ORDER BY rowid") << 1
        << QList<Currency>{money("100"), money("0"), money("0")} << money("100");
}

void tst_charts::fillFromRecordset()
{
    QFETCH(QString, sql);
    QFETCH(int, valueColumn);
    QFETCH(QList<Currency>, values);
    QFETCH(Currency, total);
    ui::Chart chart;
    // Starts disabled so the isEnabled check at the end shows that filling enables the chart.
    chart.setEnabled(false);
    QStringList labels;
    QList<Currency> data;
    const auto results = query(sql);
    const QString title = QStringLiteral("2003-12-01到2003-12-31业务员销售单数比较图");
    // Column valueColumn gives the figures and column 0 the labels; the result is their sum, e.g.
    // 100 + 50 + 0 = 150 for quantities.
    QCOMPARE(shell::FillChartFromRecordset(chart, *results, valueColumn, 0, labels, title, data), total);

    const QStringList names{QStringLiteral("注射器"), QStringLiteral("留置针"), QStringLiteral("针头")};
    QCOMPARE(data, values);
    QCOMPARE(labels, names);
    // One row labelled with the title and one column per record, with columns numbered from 1.
    QCOMPARE(chart.RowCount(), 1);
    QCOMPARE(chart.ColumnCount(), 3);
    QCOMPARE(chart.RowLabel(), title);
    for (int c = 1; c <= 3; ++c) {
        chart.setColumn(c);
        QCOMPARE(chart.ColumnLabel(), names[c - 1]);
        QCOMPARE(chart.Data(1, c), values[c - 1]);
    }
    QVERIFY(chart.isEnabled());
    // The fill reads the recordset through to its end.
    QVERIFY(results->isEOF());
}

void tst_charts::fillFromEmptyResultClearsTheChart()
{
    ui::Chart chart;
    EarlierFill earlier(chart);
    const auto empty = query(kProducts + QStringLiteral(" LIMIT 0"));
    // With no records the result is a default Currency, the chart has no columns and is disabled,
    // and the caller's lists are emptied rather than left with the earlier figures.
    QCOMPARE(shell::FillChartFromRecordset(chart, *empty, 1, 0, earlier.labels, QStringLiteral("t"), earlier.data),
             Currency());
    QCOMPARE(chart.ColumnCount(), 0);
    QVERIFY(!chart.isEnabled());
    QVERIFY(earlier.labels.isEmpty());
    QVERIFY(earlier.data.isEmpty());
}

void tst_charts::fillFailures_data()
{
    QTest::addColumn<int>("valueColumn");
    QTest::addColumn<int>("labelColumn");
    // A value column past the four selected, a negative label column, and the text unit column
    // used as a value each raise the same error.
    QTest::newRow("no such value column") << 9 << 0;
    QTest::newRow("no such label column") << 1 << -1;
    QTest::newRow("text as value") << 2 << 0;
}

void tst_charts::fillFailures()
{
    QFETCH(int, valueColumn);
    QFETCH(int, labelColumn);
    ui::Chart chart;
    EarlierFill earlier(chart);
    const auto results = query(kProducts);
    // The checks after the raise show that on failure the chart, its row label and both lists keep
    // what EarlierFill put there.
    QVERIFY_RAISES_TEXT(shell::FillChartFromRecordset(chart, *results, valueColumn, labelColumn, earlier.labels,
                                                      QStringLiteral("t"), earlier.data),
                        biz::AppErr::UnkownErr, QStringLiteral("出现错误"));
    // Fixes the enumerator's numeric value as well as the error text.
    QCOMPARE(int(biz::AppErr::UnkownErr), -2147221404);
    QCOMPARE(chart.RowLabel(), QStringLiteral("earlier"));
    QCOMPARE(chart.ColumnCount(), 1);
    QCOMPARE(earlier.labels, QStringList{QStringLiteral("earlier")});
    QCOMPARE(earlier.data, QList<Currency>{money("7")});
}

// ---- FillChartFromCurrentRow ----------------------------------------------------------

void tst_charts::fillFromCurrentRow()
{
    // Two rows; the second holds 10, NULL and 12.5 taken from 注射器's amount, and MoveNext makes it
    // the current row.
    const auto results = query(QStringLiteral(
        "SELECT '李四' AS \"业务员姓名\", 1 AS \"第1月份\", 2 AS \"第2月份\", 3 AS \"第3月份\""
        " UNION ALL SELECT '张三', 10, NULL, CAST(amount AS REAL) FROM figures WHERE qty = 100"));
    results->MoveNext();
    ui::Chart chart;
    ui::ChartTable data;
    // Column 0 goes in front of the title; each further column becomes one chart row labelled with
    // its column name, NULL counting 0, so the total is 10 + 0 + 12.5 = 22.5.
    QCOMPARE(shell::FillChartFromCurrentRow(chart, *results, data, QStringLiteral("2003年月销售额趋势分析")),
             money("22.5"));
    const ui::ChartTable expected{{QStringLiteral("第1月份"), {money("10")}},
                                  {QStringLiteral("第2月份"), {money("0")}},
                                  {QStringLiteral("第3月份"), {money("12.5")}}};
    QCOMPARE(data.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(data[i].label, expected[i].label);
        QCOMPARE(data[i].values, expected[i].values);
    }
    QCOMPARE(chart.TitleText(), QStringLiteral("张三2003年月销售额趋势分析"));
    // One row per month column and a single column, the other way round from
    // FillChartFromRecordset's single row.
    QCOMPARE(chart.RowCount(), 3);
    QCOMPARE(chart.ColumnCount(), 1);
    // setRow picks the row RowLabel reports; Data takes row and column directly.
    chart.setRow(2);
    QCOMPARE(chart.RowLabel(), QStringLiteral("第2月份"));
    QCOMPARE(chart.Data(3, 1), money("12.5"));
}

void tst_charts::fillFromCurrentRowOfEmptyResult()
{
    ui::Chart chart;
    chart.setChartData(ui::ChartTable{{QStringLiteral("第1月份"), {money("1")}}});
    ui::ChartTable data{{QStringLiteral("第1月份"), {money("1")}}};
    const auto empty = query(kProducts + QStringLiteral(" LIMIT 0"));
    // Same empty-result rule as FillChartFromRecordset: default Currency, no rows, a disabled
    // chart and an emptied table.
    QCOMPARE(shell::FillChartFromCurrentRow(chart, *empty, data, QStringLiteral("t")), Currency());
    QCOMPARE(chart.RowCount(), 0);
    QVERIFY(!chart.isEnabled());
    QVERIFY(data.isEmpty());
}

void tst_charts::sharePercent_data()
{
    QTest::addColumn<Currency>("part");
    QTest::addColumn<Currency>("total");
    QTest::addColumn<QString>("text");
    // The text is part / total × 100 rounded to two places, without a leading zero or trailing
    // zeros but keeping the point: 50/150 gives 33.33, 0.1/12.8 gives 0.78125 and so .78, 25/100
    // gives 25., and 0 gives a lone point.
    QTest::newRow("a quarter") << money("25") << money("100") << "25.";
    QTest::newRow("a third") << money("50") << money("150") << "33.33";
    QTest::newRow("two thirds, rounded") << money("2") << money("3") << "66.67";
    QTest::newRow("a half per cent") << money("1") << money("200") << ".5";
    QTest::newRow("whole") << money("150") << money("150") << "100.";
    QTest::newRow("nothing") << money("0") << money("5") << ".";
    QTest::newRow("money") << money("0.1") << money("12.8") << ".78";
    QTest::newRow("negative share") << money("-1") << money("4") << "-25.";
}

void tst_charts::sharePercent()
{
    QFETCH(Currency, part);
    QFETCH(Currency, total);
    QFETCH(QString, text);
    QCOMPARE(shell::SharePercent(part, total).value_or(QStringLiteral("none")), text);
    // A zero total gives no value, whatever the part.
    QVERIFY(!shell::SharePercent(part, Currency()));
}

// ---- frmChart -------------------------------------------------------------------------

void tst_charts::setChartDataGivesTheChart()
{
    frmChart f;
    f.Load();
    // Three labels for two values: the extra label is ignored and the chart gets two columns.
    f.SetChartData(QList<Currency>{money("100"), money("50")}, money("150"),
                   {QStringLiteral("注射器"), QStringLiteral("留置针"), QStringLiteral("多余")},
                   QStringLiteral("销售额"));
    f.chart1->setChartType(ui::Chart::Pie2d);
    QCOMPARE(f.chart1->ColumnCount(), 2);
    QCOMPARE(f.chart1->RowLabel(), QStringLiteral("销售额"));
    f.chart1->setColumn(2);
    QCOMPARE(f.chart1->ColumnLabel(), QStringLiteral("留置针"));
    // Data(1, 1) reads the first value, 100, whichever column is selected.
    QCOMPARE(f.chart1->Data(1, 1), money("100"));
}

void tst_charts::rowLabelOnlyWhenGiven_data()
{
    QTest::addColumn<QString>("rowLabel");
    QTest::addColumn<QString>("shown");
    // An empty row label leaves the table's own first label showing; a given one replaces it.
    QTest::newRow("none") << QString() << "第1月份";
    QTest::newRow("given") << "第5月份" << "第5月份";
}

void tst_charts::rowLabelOnlyWhenGiven()
{
    QFETCH(QString, rowLabel);
    QFETCH(QString, shown);
    frmChart f;
    f.Load();
    const ui::ChartTable trend{{QStringLiteral("第1月份"), {money("3")}}, {QStringLiteral("第2月份"), {money("4")}}};
    // The table has one value per row, so only the first label, 甲, names a column.
    f.SetChartData(trend, money("7"), {QStringLiteral("甲"), QStringLiteral("乙")}, rowLabel);
    QCOMPARE(f.chart1->RowLabel(), shown);
    QCOMPARE(f.chart1->ColumnLabel(), QStringLiteral("甲"));
}

void tst_charts::sliceTooltip_data()
{
    QTest::addColumn<QList<Currency>>("values");
    QTest::addColumn<Currency>("total");
    QTest::addColumn<int>("slice");
    QTest::addColumn<QString>("tooltip");
    const QList<Currency> products{money("100"), money("50"), money("0")};
    // The tooltip is the label, two spaces, the value in brackets, three spaces and SharePercent's
    // text with a per cent sign, so 50 of 150 reads 33.33%.
    QTest::newRow("second of three") << products << money("150") << 2 << "留置针:  [50]   (百分比: 33.33%)";
    QTest::newRow("a quarter of money")
        << QList<Currency>{money("25.5"), money("76.5")} << money("102") << 1 << "注射器:  [25.5]   (百分比: 25.%)";
    // With a zero total SharePercent gives nothing and the tooltip set before the click stays.
    QTest::newRow("total of 0 leaves it") << QList<Currency>{money("0"), money("0")} << Currency() << 1 << "before";
}

void tst_charts::sliceTooltip()
{
    QFETCH(QList<Currency>, values);
    QFETCH(Currency, total);
    QFETCH(int, slice);
    QFETCH(QString, tooltip);
    frmChart f;
    f.Load();
    f.SetChartData(values, total, {QStringLiteral("注射器"), QStringLiteral("留置针"), QStringLiteral("针头")},
                   QStringLiteral("销售额"));
    f.chart1->setChartType(ui::Chart::Pie2d);
    f.chart1->setToolTipText(QStringLiteral("before"));
    QVERIFY(uitest::showActive(&f));
    if (total.isZero()) // a pie of nothing has no slice to click
        emit f.chart1->SeriesSelected(slice);
    else
        uitest::clickChart(*f.chart1, 1, slice);
    QCOMPARE(f.chart1->ToolTipText(), tooltip);
}

// The finance window's way: it sets chart1 itself and hands the points over.
void tst_charts::pointTooltip()
{
    frmChart f;
    f.Load();
    const ui::ChartTable months{{QStringLiteral("2003年1月"), {money("100"), money("40"), money("60")}},
                                {QStringLiteral("2003年2月"), {money("20"), money("25"), money("-5")}}};
    f.chart1->setChartType(ui::Chart::Line2d);
    f.chart1->setTitleText(QStringLiteral("2003年公司实际收支及利润月比较图"));
    f.chart1->setChartData(months);
    const QStringList series{QStringLiteral("月收入"), QStringLiteral("月支出"), QStringLiteral("月利润")};
    for (int c = 1; c <= 3; ++c) {
        f.chart1->setColumn(c);
        f.chart1->setColumnLabel(series[c - 1]);
    }
    // Given only the table, the tooltip takes the series name from the column labels set above and
    // the month from the row label.
    f.SetChartData2(months);
    QVERIFY(uitest::showActive(&f));
    // Row 2, column 3 is February's profit, -5; the click also moves Row and Column to that point.
    uitest::clickChart(*f.chart1, 2, 3);
    QCOMPARE(f.chart1->ToolTipText(), QStringLiteral("<月利润> 2003年2月:  [-5]"));
    QCOMPARE(f.chart1->Row(), 2);
    QCOMPARE(f.chart1->Column(), 3);
    // A slice has no meaning for points: the tooltip stays.
    emit f.chart1->SeriesSelected(1);
    QCOMPARE(f.chart1->ToolTipText(), QStringLiteral("<月利润> 2003年2月:  [-5]"));
}

// The picture and the data go to the print system's queue as one job named by the window's
// caption; a reader finds the data's text in it.
void tst_charts::printsPictureAndData()
{
    // Collects the titles and document bytes of print jobs, which the checks below read.
    printtest::PrintQueue queue;
    frmChart f;
    f.Load();
    f.setWindowTitle(QStringLiteral("产品销售额"));
    f.SetChartData(QList<Currency>{money("100"), money("50")}, money("150"),
                   {QStringLiteral("注射器"), QStringLiteral("留置针")});
    f.chart1->setChartType(ui::Chart::Pie2d);
    // Seeded with other text so the check below shows printing replaced it with the chart's data
    // and picture.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    QTest::mouseClick(f.cmdPrint, Qt::LeftButton);

    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    // Tab-separated text: a line of labels, then a line of values, each after a leading tab.
    QCOMPARE(copied->text(), QStringLiteral("\t注射器\t留置针\n\t100\t50"));
    QVERIFY(copied->hasImage());
    QCOMPARE(queue.titles, QStringList{"产品销售额"});
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("chart.pdf")));
    // The first queued document is written to a file so pdfText can read its text.
    QVERIFY(pdf.open(QIODevice::WriteOnly) && pdf.write(queue.documents[0]) > 0);
    pdf.close();
    const QString text = printtest::pdfText(pdf.fileName());
    for (const char *drawn : {"注射器", "留置针", "100", "50"})
        QVERIFY2(text.contains(QString::fromUtf8(drawn)), qPrintable(text));
}

void tst_charts::printWithoutPrinter()
{
    // A printer factory that returns no printer makes the print fail; it is reset after the click
    // so later tests get the default again.
    report::setDefaultPrinter([] { return std::unique_ptr<QPrinter>(); });
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("[482] 打印机错误：没有可用的打印机"));
    frmChart f;
    f.Load();
    f.SetChartData(QList<Currency>{money("1")}, money("1"), {QStringLiteral("甲")});
    QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    report::setDefaultPrinter({});
    // The expected box was shown, and the last box was titled 系统警告 with a critical icon.
    QCOMPARE(boxes.pending(), 0);
    QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
}

void tst_charts::escCloses()
{
    frmChart f;
    // Showing the window loads it; Escape then unloads and hides it.
    QVERIFY(uitest::showActive(&f));
    QVERIFY(f.isLoaded());
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isLoaded());
    QVERIFY(!f.isVisible());
}

QTEST_MAIN(tst_charts)
#include "tst_charts.moc"
