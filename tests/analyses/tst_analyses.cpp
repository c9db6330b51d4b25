/*
 * Opens the sales, goods-in and finance analysis windows the way the shell creates them and checks
 * their grids, pies, trend lines, enlarged charts and message boxes. The data is the two-year
 * fixture plus one 2006 day. Helpers read a grid either as raw recordset values (cells) or as
 * displayed text (shown), and a chart as label=value or comma-separated strings, so the expected
 * figures compare as plain strings. The fixed clock gives the 2024-06-15 defaults that the opening
 * tests check. Expected message boxes and modal chart windows are scripted before the action that
 * raises them.
 */
#include "analysisform.h"
#include "apperror.h"
#include "chart.h"
#include "datagrid.h"
#include "employee.h"
#include "finance.h"
#include "frmchart.h"
#include "frmqryincomeandpayment.h"
#include "goodsin.h"
#include "recordset.h"
#include "rowtext.h"
#include "sales.h"
#include "testfolder.h"
#include "twoyears.h"
#include "uitest.h"
#include "windowregistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

using db::Currency;
using shell::AnalysisForm;

namespace {

// Parses yyyy-MM-dd. Any other shape gives a null QDate.
QDate d(const char *ymd) { return QDate::fromString(QString::fromLatin1(ymd), Qt::ISODate); }

const QString kEmp = QStringLiteral("frmQryEmpSaleInfo");
const QString kProSaled = QStringLiteral("frmQryProSaledInfo");
const QString kProEnter = QStringLiteral("frmQryProEnterInfo");
const QString kIncome = QStringLiteral("frmQryIncomeAndPayment");
const QString kNoIncome = QStringLiteral("在这段时间收入支出项");
const QString kNoYear = QStringLiteral("请输入正确的年份");

// A window as the main window makes it, shown and active.
template <class W>
std::unique_ptr<W> open(const QString &name)
{
    // The test owns the window, so it closes when the test function returns. A window that fails
    // to cast or to show is only logged here, and the assertions that follow report it.
    std::unique_ptr<W> window(qobject_cast<W *>(shell::windowEntry(name)->create(nullptr)));
    if (!window || !uitest::showActive(window.get()))
        qWarning("%s did not open", qPrintable(name));
    return window;
}

std::unique_ptr<AnalysisForm> openAnalysis(const QString &name) { return open<AnalysisForm>(name); }

// Every row's value of one result column as the grid holds it.
QString cells(const ui::DataGrid *grid, const QString &field)
{
    const db::RecordsetPtr rs = grid->recordset();
    // "none" tells an unbound grid apart from an empty list, which joins to an empty string.
    if (!rs)
        return QStringLiteral("none");
    QStringList values;
    // Looking the field up by name keeps the expected values free of column order. render gives
    // the raw value, such as 260.0006, rather than the grid's formatted text.
    const int c = rs->fieldIndex(field);
    for (int r = 0; r < rs->RecordCount(); ++r)
        values << render(rs->valueAt(r, c));
    return values.join(QLatin1Char('|'));
}

// One grid column as it reads on screen.
QString shown(const ui::DataGrid *grid, int column)
{
    QStringList values;
    for (int r = 0; r < grid->rowCount(); ++r)
        values << grid->model()->index(r, column).data().toString();
    return values.join(QLatin1Char('|'));
}

QStringList captions(const ui::DataGrid *grid)
{
    QStringList names;
    for (int c = 0; c < grid->columnCount(); ++c)
        names << grid->columnCaption(c);
    return names;
}

// A pie's slices as "label=value|...".
QString slices(ui::Chart &chart)
{
    QStringList parts;
    // Chart columns are counted from 1. A pie has one row and one column per slice, and
    // ColumnLabel reads the current column, so setColumn must come first.
    for (int c = 1; c <= chart.ColumnCount(); ++c) {
        chart.setColumn(c);
        parts << chart.ColumnLabel() + QLatin1Char('=') + chart.Data(1, c).toString();
    }
    return parts.join(QLatin1Char('|'));
}

// A line's points (first series) as "value,value,...".
QString points(ui::Chart &chart)
{
    QStringList parts;
    // A trend line has one row per period, read from series column 1.
    for (int r = 1; r <= chart.RowCount(); ++r)
        parts << chart.Data(r, 1).toString();
    return parts.join(QLatin1Char(','));
}

QString rowLabel(ui::Chart &chart, int row)
{
    // RowLabel reads the current row, so it is selected first.
    chart.setRow(row);
    return chart.RowLabel();
}

void queryRange(AnalysisForm &w, const char *start, const char *end)
{
    w.dtpStartDate->setValue(d(start));
    w.dtpEndDate->setValue(d(end));
    w.cmdRefsh->click();
}

// Index 0 is the month query (Command1 with txtYear) and index 1 is the quarter query (Command2
// with txtYear2).
QPushButton *yearButton(AnalysisForm &w, int which) { return which == 0 ? w.Command1 : w.Command2; }
QLineEdit *yearBox(AnalysisForm &w, int which) { return which == 0 ? w.txtYear : w.txtYear2; }

void queryYear(AnalysisForm &w, int which, const QString &year)
{
    yearBox(w, which)->setText(year);
    yearButton(w, which)->click();
}

ui::DataGrid *visibleYearGrid(const AnalysisForm &w)
{
    ui::DataGrid *visible = nullptr;
    for (ui::DataGrid *g : w.yearGrids)
        if (g->isVisible()) {
            // A second visible grid gives null, so a test fails when both year grids show as well
            // as when none does.
            if (visible)
                return nullptr;
            visible = g;
        }
    return visible;
}

void doubleClickRow(ui::DataGrid *grid, int row)
{
    // row counts from 1, like chart rows. The single click makes the row current before the
    // double-click on the centre of its first cell.
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// The text a box shows for an error of the engine: "[" number "] " description.
QString numbered(const db::AppError &e)
{
    // Builds the message text from the error's number and description, so the test need not spell
    // out the database engine's wording.
    return QStringLiteral("[%1] %2").arg(e.number()).arg(e.description());
}

// Replaces a saved query's text while it lives; the transaction is rolled back after it.
struct BrokenQuery {
    explicit BrokenQuery(const QString &name)
    {
        // The update runs inside an open transaction. The destructor's rollback restores the saved
        // query even when an assertion fails in between.
        testdb::execute(QStringLiteral("BEGIN"));
        testdb::execute(QStringLiteral("UPDATE saved_query SET sql = 'SELECT x FROM nowhere' WHERE name = ?"), {name});
    }
    ~BrokenQuery() { testdb::execute(QStringLiteral("ROLLBACK")); }
};

} // namespace

// The analyses over the two years of fixture::fillTwoYears; every expected figure is worked out
// there by hand. 2006 adds a day whose receipt and payment cancel out.
class tst_analyses : public QObject {
    Q_OBJECT
    uitest::Environment m_env;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void initTestCase()
    {
        m_clock = std::make_unique<FixedClock>();
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        fixture::fillTwoYears();
        // A receipt and a payment of 10 each on 2006-03-03 make the 2006 quarter list a single row
        // of 10, 10 and 0 in yearLists.
        testdb::executeScript(QStringLiteral(
            "INSERT INTO IncomeRecord (orderID, incomeAmount, incomeDate, processer, operatorID, systemDate)"
            " VALUES (4, 10, '2006-03-03 00:00:00', '王', 'admin', '2006-03-03 10:00:00');"
            "INSERT INTO PaymentRecord (productEnterRecordID, paymentAmount, payDate, processer, operatorID, systemDate)"
            " VALUES (3, 10, '2006-03-03 00:00:00', '钱', 'admin', '2006-03-03 10:00:00');"));
        // Only the sales, goods-in and finance windows are registered, which is enough for
        // windowEntry to find the four names used here.
        sales::registerWindows();
        goodsin::registerWindows();
        finance::registerWindows();
    }
    void cleanupTestCase()
    {
        m_folder.reset();
        m_clock.reset();
    }

    void registered()
    {
        for (const QString &name : {kEmp, kProSaled, kProEnter, kIncome}) {
            const shell::WindowEntry *entry = shell::windowEntry(name);
            QVERIFY2(entry, qPrintable(name));
            QCOMPARE(entry->mode, shell::OpenMode::Modal);
        }
    }

    // ---- the three analyses of salesmen and products --------------------------------------

    void opening_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("rangeColumns");
        QTest::addColumn<int>("yearGrids");
        // Salesmen have a month grid and a quarter grid, while the product analyses have one year
        // grid whose caption changes with the button.
        QTest::newRow("salesmen") << kEmp << "业务员销售分析" << QStringList{"业务员姓名", "销售单数", "销售总额", "平均每单成交额"} << 2;
        QTest::newRow("products sold") << kProSaled << "产品销售分析" << QStringList{"产品名称", "销售量", "单位", "销售额"} << 1;
        // Every column of its query, none before the first query.
        QTest::newRow("goods-in") << kProEnter << "进货产品分析" << QStringList{} << 1;
    }

    void opening()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QStringList, rangeColumns);
        QFETCH(int, yearGrids);
        const auto w = openAnalysis(window);
        QCOMPARE(w->windowTitle(), caption);
        // Both year boxes and both dates start from the fixed clock's day.
        QCOMPARE(w->txtYear->text(), QStringLiteral("2024"));
        QCOMPARE(w->txtYear2->text(), QStringLiteral("2024"));
        QCOMPARE(w->dtpStartDate->Value(), d("2024-06-15"));
        QCOMPARE(w->dtpEndDate->Value(), d("2024-06-15"));
        QCOMPARE(w->yearGrids.size(), yearGrids);
        // Before any year query, only the first year grid shows.
        QCOMPARE(visibleYearGrid(*w), w->yearGrids.first());
        QCOMPARE(w->yearGrids.first()->objectName(), QStringLiteral("dgSaleInfoByMonth"));
        QCOMPARE(captions(w->dgSaleInfo), rangeColumns);
        QCOMPARE(w->dgSaleInfo->rowCount(), 0);
        QCOMPARE(w->yearGrids.first()->rowCount(), 0);
        QCOMPARE(w->yearGrids.first()->columnCount(), 13);
        for (ui::Chart *c : {w->chartDayAmount, w->chartDaySumTotal, w->chartMonthAmount})
            QVERIFY(c->isEnabled());
        QCOMPARE(w->chartDayAmount->ChartType(), int(ui::Chart::Pie2d));
    }

    // The date-range grid against the documents, to the ten-thousandth, and as it reads.
    void rangeGrid_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("values");
        const auto row = [](const char *name, const QString &w, const char *field, const char *values) {
            QTest::newRow(name) << w << QString::fromUtf8(field) << QString::fromUtf8(values);
        };
        row("salesmen: names", kEmp, "业务员姓名", "张三|李四");
        row("salesmen: orders", kEmp, "销售单数", "3|1");
        // Values keep four decimals. 张三's 3 orders total 260.0006, so the average 260.0006/3 =
        // 86.66687 rounds to 86.6669. 李四's single order of 25 averages 25.
        row("salesmen: totals", kEmp, "销售总额", "260.0006|25");
        row("salesmen: average", kEmp, "平均每单成交额", "86.6669|25");
        row("sold: names", kProSaled, "产品名称", "产品一|产品二");
        row("sold: quantities", kProSaled, "销售量", "7|15");
        row("sold: units", kProSaled, "单位", "个|盒");
        row("sold: amounts", kProSaled, "销售额", "175|110.0006");
        row("taken in: quantities", kProEnter, "进货量", "11|2");
        row("taken in: amounts", kProEnter, "进货额", "620|100");
    }

    void rangeGrid()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, values);
        const auto w = openAnalysis(window);
        queryRange(*w, "2003-01-01", "2003-12-31");
        QCOMPARE(cells(w->dgSaleInfo, field), values);
    }

    void rangeGridReads()
    {
        const auto emp = openAnalysis(kEmp);
        queryRange(*emp, "2003-01-01", "2004-12-31");
        // Across 2003 and 2004 the grid shows currency to two places. 359 over 张三's 4 orders reads
        // ￥89.75, and 106 over 3 orders reads ￥35.33.
        QCOMPARE(shown(emp->dgSaleInfo, 2), QStringLiteral("￥359.00|￥106.00"));
        QCOMPARE(shown(emp->dgSaleInfo, 3), QStringLiteral("￥89.75|￥35.33"));
        QCOMPARE(emp->dgSaleInfo->dataMember(), QStringLiteral("OrderCountAndSaleSumTotal"));

        const auto enter = openAnalysis(kProEnter);
        queryRange(*enter, "2004-01-01", "2004-12-31");
        // The goods-in captions appear only after a query, which is why the opening row expects
        // none.
        QCOMPARE(captions(enter->dgSaleInfo), (QStringList{"产品名称", "进货量", "单位", "进货额"}));
        // The goods-in amount column shows its raw value, 66.666, without currency formatting.
        QCOMPARE(shown(enter->dgSaleInfo, 3), QStringLiteral("66.666|100"));
    }

    // Both pies of a range: one slice per row, labelled by column 0, titled by the range.
    void pies_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("quantities");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QString>("quantityTitle");
        QTest::addColumn<QString>("amountTitle");
        // In December 2003 only 张三 sold, with one order of 100. Salesmen pies are titled with the
        // queried range.
        QTest::newRow("salesmen") << kEmp << "张三=1" << "张三=100"
                                  << "2003-12-01到2003-12-31业务员销售单数比较图" << "2003-12-01到2003-12-31业务员销售总额比较图";
        QTest::newRow("sold") << kProSaled << "产品二=5" << "产品二=100" << "销售量" << "销售额";
        // Nothing was taken in during December 2003, so both pies are empty and disabled, and
        // their titles are not checked.
        QTest::newRow("taken in") << kProEnter << "" << "" << "" << "";
    }

    void pies()
    {
        QFETCH(QString, window);
        QFETCH(QString, quantities);
        QFETCH(QString, amounts);
        QFETCH(QString, quantityTitle);
        QFETCH(QString, amountTitle);
        const auto w = openAnalysis(window);
        queryRange(*w, "2003-12-01", "2003-12-31");
        QCOMPARE(slices(*w->chartDayAmount), quantities);
        QCOMPARE(slices(*w->chartDaySumTotal), amounts);
        QCOMPARE(w->chartDayAmount->isEnabled(), !quantities.isEmpty());
        // Titles are compared only when a pie has slices.
        if (!quantities.isEmpty()) {
            QCOMPARE(w->chartDayAmount->RowLabel(), quantityTitle);
            QCOMPARE(w->chartDaySumTotal->RowLabel(), amountTitle);
        }
    }

    // Goods-in pies name the range that was queried, and a later range renames them.
    void goodsInPieTitles()
    {
        const auto w = openAnalysis(kProEnter);
        queryRange(*w, "2003-01-01", "2003-12-31");
        // Goods-in titles start with 从 and name the range. Querying 2004-02-29 also shows that the
        // leap day is accepted.
        QCOMPARE(w->chartDayAmount->RowLabel(), QStringLiteral("从2003-01-01到2003-12-31进货量"));
        queryRange(*w, "2004-02-01", "2004-02-29");
        QCOMPARE(w->chartDayAmount->RowLabel(), QStringLiteral("从2004-02-01到2004-02-29进货量"));
        QCOMPARE(w->chartDaySumTotal->RowLabel(), QStringLiteral("从2004-02-01到2004-02-29进货额"));
        QCOMPARE(slices(*w->chartDaySumTotal), QStringLiteral("产品二=100"));
    }

    // A range without business empties the grid and both pies, which no longer take a click
    // or a double-click; the next range with business brings them back.
    void emptyRangeClearsThePies_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("salesmen") << kEmp;
        QTest::newRow("sold") << kProSaled;
        QTest::newRow("taken in") << kProEnter;
    }

    void emptyRangeClearsThePies()
    {
        QFETCH(QString, window);
        const auto w = openAnalysis(window);
        queryRange(*w, "2003-01-01", "2003-12-31");
        // The 2003 query gives two rows and so two slices, which the empty 2005 range must then
        // clear.
        QCOMPARE(w->chartDayAmount->ColumnCount(), 2);
        queryRange(*w, "2005-01-01", "2005-12-31");
        QCOMPARE(w->dgSaleInfo->rowCount(), 0);
        for (ui::Chart *pie : {w->chartDayAmount, w->chartDaySumTotal}) {
            QCOMPARE(pie->ColumnCount(), 0);
            QVERIFY(!pie->isEnabled());
            uitest::doubleClickChart(*pie); // no window may open
        }
        queryRange(*w, "2003-01-01", "2003-12-31");
        QVERIFY(w->chartDayAmount->isEnabled());
        QVERIFY(w->chartDaySumTotal->isEnabled());
        QCOMPARE(w->chartDaySumTotal->ColumnCount(), 2);
    }

    void sliceTooltips_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("pie");
        QTest::addColumn<int>("slice");
        QTest::addColumn<QString>("tooltip");
        // The percentages are shares of the pie. 3 of 4 orders is 75. 25 of 285.0006 is 8.77. 7 of
        // 22 units is 31.82. 100 of 720 taken in is 13.89.
        QTest::newRow("orders, a quarter") << kEmp << 0 << 1 << "张三: 3   (百分比:75.%)";
        QTest::newRow("sales total") << kEmp << 1 << 2 << "李四: ￥25   (百分比:8.77%)";
        QTest::newRow("quantity sold") << kProSaled << 0 << 1 << "产品一: 7   (百分比:31.82%)";
        QTest::newRow("amount taken in") << kProEnter << 1 << 2 << "产品二: ￥100   (百分比:13.89%)";
    }

    void sliceTooltips()
    {
        QFETCH(QString, window);
        QFETCH(int, pie);
        QFETCH(int, slice);
        QFETCH(QString, tooltip);
        const auto w = openAnalysis(window);
        queryRange(*w, "2003-01-01", "2003-12-31");
        ui::Chart *chart = pie == 0 ? w->chartDayAmount : w->chartDaySumTotal;
        // The click picks row 1 and column slice, which is the slice's position counted from 1.
        uitest::clickChart(*chart, 1, slice);
        QCOMPARE(chart->ToolTipText(), tooltip);
    }

    // An enlarged pie: the short caption, the small pie's title as its row label, the slices.
    void enlargedPies()
    {
        const auto w = openAnalysis(kEmp);
        queryRange(*w, "2003-01-01", "2003-12-31");
        // Expectations are used in the order they are set, so the first enlargement must be the
        // sales total and the second the order count, matching the double-clicks below.
        uitest::ScriptedModals modals;
        modals.expect(QStringLiteral("frmChart"), [](ui::Form &form) {
            auto &big = static_cast<frmChart &>(form);
            QCOMPARE(big.windowTitle(), QStringLiteral("销售总额"));
            QCOMPARE(big.chart1->ChartType(), int(ui::Chart::Pie2d));
            QCOMPARE(big.chart1->RowLabel(), QStringLiteral("2003-01-01到2003-12-31业务员销售总额比较图"));
            QCOMPARE(slices(*big.chart1), QStringLiteral("张三=260.0006|李四=25"));
            uitest::clickChart(*big.chart1, 1, 1);
            // The enlarged tooltip has its own format. 260.0006 of 285.0006 gives 91.23.
            QCOMPARE(big.chart1->ToolTipText(), QStringLiteral("张三:  [260.0006]   (百分比: 91.23%)"));
            big.Unload();
        });
        modals.expect(QStringLiteral("frmChart"), [](ui::Form &form) {
            auto &big = static_cast<frmChart &>(form);
            QCOMPARE(big.windowTitle(), QStringLiteral("销售单数"));
            QCOMPARE(slices(*big.chart1), QStringLiteral("张三=3|李四=1"));
            big.Unload();
        });
        uitest::doubleClickChart(*w->chartDaySumTotal);
        uitest::doubleClickChart(*w->chartDayAmount);

        const auto enter = openAnalysis(kProEnter);
        queryRange(*enter, "2003-01-01", "2003-12-31");
        modals.expect(QStringLiteral("frmChart"), [](ui::Form &form) {
            auto &big = static_cast<frmChart &>(form);
            QCOMPARE(big.windowTitle(), QStringLiteral("进货量"));
            QCOMPARE(big.chart1->RowLabel(), QStringLiteral("从2003-01-01到2003-12-31进货量"));
            big.Unload();
        });
        uitest::doubleClickChart(*enter->chartDayAmount);
    }

    // The year grids: which one shows, its caption, its figures.
    void yearGrids_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("values");
        const auto row = [](const char *name, const QString &w, int button, const char *year, const char *grid,
                            const char *caption, const char *field, const char *values) {
            QTest::newRow(name) << w << button << QString::fromUtf8(year) << QString::fromUtf8(grid) << QString::fromUtf8(caption)
                                << QString::fromUtf8(field) << QString::fromUtf8(values);
        };
        // Salesmen grids have an empty caption. In the product grids the button chooses the
        // measure shown in the one month grid: 0 for amounts and 1 for quantities.
        row("salesmen by month", kEmp, 0, "2003", "dgSaleInfoByMonth", "", "第4月份", "100.0007|0");
        row("salesmen by month, last second", kEmp, 0, "2003", "dgSaleInfoByMonth", "", "第12月份", "100|0");
        row("salesmen by quarter", kEmp, 1, "2003", "dgSaleInfoByQuarter", "", "第1季度", "59.9999|25");
        row("salesmen, 29 February", kEmp, 0, "2004", "dgSaleInfoByMonth", "", "第2月份", "0|51");
        row("amounts sold", kProSaled, 0, "2003", "dgSaleInfoByMonth", "销售额", "第1月份", "50|9.9999");
        row("quantities sold", kProSaled, 1, "2003", "dgSaleInfoByMonth", "销售量", "第4月份", "1|7");
        row("amounts taken in", kProEnter, 0, "2003", "dgSaleInfoByMonth", "进货额", "第6月份", "120|0");
        row("quantities taken in", kProEnter, 1, "2004", "dgSaleInfoByMonth", "进货量", "第2月份", "0|40");
        row("a year typed with blanks", kProSaled, 0, " 2003 ", "dgSaleInfoByMonth", "销售额", "第12月份", "0|100");
    }

    void yearGrids()
    {
        QFETCH(QString, window);
        QFETCH(int, button);
        QFETCH(QString, year);
        QFETCH(QString, grid);
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(QString, values);
        const auto w = openAnalysis(window);
        // The other button first queries 2004, so the button under test has to bring back its own
        // grid and caption rather than find them already showing.
        queryYear(*w, 1 - button, QStringLiteral("2004"));
        queryYear(*w, button, year);
        ui::DataGrid *g = visibleYearGrid(*w);
        QVERIFY(g);
        QCOMPARE(g->objectName(), grid);
        QCOMPARE(g->caption(), caption);
        QCOMPARE(cells(g, field), values);
        // After a refresh the focus goes back to the year box of the button that was pressed.
        QCOMPARE(QApplication::focusWidget(), yearBox(*w, button));
    }

    // The trend of a row: its periods as points, titled by the row and the year queried, with
    // a tooltip per point and an enlargement labelled by the row and the periods.
    void trend_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("values");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("tooltip");
        // The points add up to the range totals: 59.9999+100.0007+100 is 张三's 260.0006 for 2003.
        // For 产品二, 9.9999+0.0007+100 gives 110.0006. Salesmen tooltips carry ￥ and product
        // tooltips do not.
        QTest::newRow("salesman by month") << kEmp << 0 << "2003" << 1 << "张三" << "张三2003年月销售额趋势分析"
                                           << "59.9999,0,0,100.0007,0,0,0,0,0,0,0,100" << 4 << "第4月份:￥100.0007";
        QTest::newRow("salesman by quarter") << kEmp << 1 << "2003" << 2 << "李四" << "李四2003年季度销售额趋势分析" << "25,0,0,0"
                                             << 1 << "第1季度:￥25";
        QTest::newRow("amounts sold") << kProSaled << 0 << "2003" << 2 << "产品二" << "产品二2003年月销售额趋势分析"
                                      << "9.9999,0,0,0.0007,0,0,0,0,0,0,0,100" << 12 << "第12月份:100";
        QTest::newRow("quantities sold") << kProSaled << 1 << "2003" << 1 << "产品一" << "产品一2003年月销售量趋势分析"
                                         << "4,2,0,1,0,0,0,0,0,0,0,0" << 1 << "第1月份:4";
        QTest::newRow("amounts taken in") << kProEnter << 0 << "2003" << 1 << "产品一" << "产品一2003年月进货额趋势分析"
                                          << "500,0,0,0,0,120,0,0,0,0,0,0" << 6 << "第6月份:120";
        QTest::newRow("quantities taken in") << kProEnter << 1 << "2004" << 2 << "产品二" << "产品二2004年月进货量趋势分析"
                                             << "0,40,0,0,0,0,0,0,0,0,0,0" << 2 << "第2月份:40";
    }

    void trend()
    {
        QFETCH(QString, window);
        QFETCH(int, button);
        QFETCH(QString, year);
        QFETCH(int, row);
        QFETCH(QString, series);
        QFETCH(QString, title);
        QFETCH(QString, values);
        QFETCH(int, point);
        QFETCH(QString, tooltip);
        const auto w = openAnalysis(window);
        queryYear(*w, button, year);
        // The title keeps the year that was queried.
        yearBox(*w, button)->setText(QStringLiteral("1999"));
        doubleClickRow(visibleYearGrid(*w), row);
        ui::Chart &chart = *w->chartMonthAmount;
        QCOMPARE(chart.TitleText(), title);
        QCOMPARE(points(chart), values);
        // The chart's periods are labelled with the year grid's column captions, starting at grid
        // column 1.
        QCOMPARE(rowLabel(chart, 1), visibleYearGrid(*w)->columnCaption(1));
        QVERIFY(chart.isEnabled());
        uitest::clickChart(chart, point, 1);
        QCOMPARE(chart.ToolTipText(), tooltip);

        // Counting the commas gives the number of periods: 12 for months and 4 for quarters. The
        // enlargement's last period label must match the small chart's.
        const int periods = int(values.count(QLatin1Char(',')) + 1);
        uitest::ScriptedModals modals;
        // The handler captures by reference. This works because it runs during the double-click
        // below, while the fetched values are still alive.
        modals.expect(QStringLiteral("frmChart"), [&](ui::Form &form) {
            auto &big = static_cast<frmChart &>(form);
            QCOMPARE(big.windowTitle(), title);
            QCOMPARE(big.chart1->TitleText(), title);
            QVERIFY(!big.chart1->ShowLegend());
            QCOMPARE(big.chart1->ChartType(), int(ui::Chart::Line2d));
            QCOMPARE(points(*big.chart1), values);
            QCOMPARE(big.chart1->ColumnCount(), 1);
            QCOMPARE(big.chart1->ColumnLabel(), series);
            QCOMPARE(rowLabel(*big.chart1, periods), rowLabel(chart, periods));
            big.Unload();
        });
        uitest::doubleClickChart(chart);
    }

    // A month and a quarter refresh swap the salesman's grids; the trend keeps its line.
    void yearRefreshKeepsTheTrend()
    {
        const auto w = openAnalysis(kEmp);
        queryYear(*w, 0, QStringLiteral("2003"));
        doubleClickRow(w->yearGrids[0], 1);
        // The quarter query swaps the visible grid, but the trend chart keeps the 2003 month line
        // until a row of the new grid is double-clicked.
        queryYear(*w, 1, QStringLiteral("2004"));
        QVERIFY(!w->yearGrids[0]->isVisible());
        QVERIFY(w->yearGrids[1]->isVisible());
        QCOMPARE(w->chartMonthAmount->TitleText(), QStringLiteral("张三2003年月销售额趋势分析"));
        doubleClickRow(w->yearGrids[1], 2);
        QCOMPARE(w->chartMonthAmount->TitleText(), QStringLiteral("李四2004年季度销售额趋势分析"));
        QCOMPARE(points(*w->chartMonthAmount), QStringLiteral("81,0,0,0"));
        queryYear(*w, 0, QStringLiteral("2003"));
        QVERIFY(w->yearGrids[0]->isVisible());
        QVERIFY(!w->yearGrids[1]->isVisible());
    }

    // Before anything is charted, and for a year without business, nothing fails.
    void nothingToChart()
    {
        const auto w = openAnalysis(kProSaled);
        // Before any year query, double-clicks on the empty grid and on both charts must neither
        // fail nor open a window.
        doubleClickRow(w->yearGrids[0], 1);
        uitest::doubleClickChart(*w->chartMonthAmount);
        uitest::doubleClickChart(*w->chartDayAmount);
        queryYear(*w, 0, QStringLiteral("2005"));
        QCOMPARE(w->yearGrids[0]->rowCount(), 0);
        // A double-click on an empty viewport hits no row and must leave the trend chart disabled
        // and empty.
        QTest::mouseDClick(w->yearGrids[0]->viewport(), Qt::LeftButton);
        QVERIFY(!w->chartMonthAmount->isEnabled());
        QCOMPARE(w->chartMonthAmount->RowCount(), 0);
    }

    // What a year box accepts: no number does nothing; a number that is no year is told.
    void yearTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Text with no number is ignored silently, while a number that is not a year (five digits,
        // a fraction, or 099 read as 99) brings up kNoYear.
        QTest::newRow("letters") << "abcd" << "";
        QTest::newRow("nothing") << "" << "";
        QTest::newRow("blanks") << "   " << "";
        QTest::newRow("five digits") << "20031" << kNoYear;
        QTest::newRow("a fraction") << "2003.5" << kNoYear;
        QTest::newRow("three digits below 100") << "099" << kNoYear;
    }

    void yearTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto w = openAnalysis(kEmp);
        // The month grid is filled first, so the test can check that a rejected quarter text
        // leaves it visible with its 2003 values.
        queryYear(*w, 0, QStringLiteral("2003"));
        uitest::ScriptedMessages boxes;
        // No expectation is set when nothing should be shown.
        if (!message.isEmpty())
            boxes.expect(message);
        queryYear(*w, 1, text);
        QVERIFY(w->yearGrids[0]->isVisible());
        QCOMPARE(cells(w->yearGrids[0], QStringLiteral("第1月份")), QStringLiteral("59.9999|0"));
        if (!message.isEmpty()) {
            QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
            QCOMPARE(boxes.last().title, QStringLiteral("系统提示"));
        }
    }

    // Enter in a year box runs its refresh and puts the focus back into the box; with no
    // number the focus stays on the button.
    void enterInYearBox()
    {
        const auto w = openAnalysis(kProEnter);
        w->txtYear2->setFocus();
        w->txtYear2->setText(QStringLiteral("2004"));
        // Return in the quarter box runs the quarter refresh. For goods-in that switches the
        // single grid to 进货量 with 2004's two rows.
        QTest::keyClick(w->txtYear2, Qt::Key_Return);
        QCOMPARE(w->yearGrids[0]->caption(), QStringLiteral("进货量"));
        QCOMPARE(w->yearGrids[0]->rowCount(), 2);
        QCOMPARE(QApplication::focusWidget(), w->txtYear2);
        QCOMPARE(w->txtYear2->selectedText(), QStringLiteral("2004"));
        w->txtYear->setFocus();
        w->txtYear->setText(QStringLiteral("x"));
        QTest::keyClick(w->txtYear, Qt::Key_Return);
        // With no number in the box, the focus stays on the month button and the grid keeps the
        // quarter caption.
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QCOMPARE(w->yearGrids[0]->caption(), QStringLiteral("进货量"));
    }

    // A failing query shows one box, and the window keeps what it showed.
    void failingRangeQuery()
    {
        const auto w = openAnalysis(kEmp);
        queryRange(*w, "2003-01-01", "2003-12-31");
        BrokenQuery broken(QStringLiteral("Qry_EmployeeOrderSumTotalAndCount"));
        QString expected;
        try {
            // The expected text comes from running the same business query against the broken
            // saved query, so it matches whatever error the engine raises.
            biz::Employees().GetEmployeesOrderCountAndSaleSumTotal(d("2004-01-01"), d("2004-12-31"));
        } catch (const db::AppError &e) {
            expected = numbered(e);
        }
        QVERIFY(!expected.isEmpty());
        uitest::ScriptedMessages boxes;
        boxes.expect(expected);
        queryRange(*w, "2004-01-01", "2004-12-31");
        // Exactly one box is shown, and the grid and the pie keep their 2003 contents and title.
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
        QCOMPARE(boxes.last().title, QStringLiteral("系统提示"));
        QCOMPARE(cells(w->dgSaleInfo, QStringLiteral("销售单数")), QStringLiteral("3|1"));
        QCOMPARE(slices(*w->chartDayAmount), QStringLiteral("张三=3|李四=1"));
        QCOMPARE(w->chartDayAmount->RowLabel(), QStringLiteral("2003-01-01到2003-12-31业务员销售单数比较图"));
    }

    // ---- income against payments ---------------------------------------------------------

    void incomeOpening()
    {
        const auto w = open<finance::frmQryIncomeAndPayment>(kIncome);
        QCOMPARE(w->windowTitle(), QStringLiteral("公司实际收支平衡分析"));
        QCOMPARE(w->dtpStartDate->Value(), d("2024-06-15"));
        QCOMPARE(w->dtpEndDate->Value(), d("2024-06-15"));
        // Unlike the analysis windows, the income window opens with an empty year box.
        QVERIFY(w->txtYear->text().isEmpty());
        QVERIFY(w->dgIncAndPayMonth->isVisible());
        QVERIFY(!w->dgIncAndPayQuarter->isVisible());
        QCOMPARE(captions(w->dgIncAndPay), (QStringList{"日期", "日收入", "日支出", "差额(收－支)"}));
        QCOMPARE(captions(w->dgIncAndPayQuarter), (QStringList{"季度", "季度收入", "季度支出", "差额(收－支)"}));
        for (QLineEdit *box : {w->txtIncomeTotal, w->txtPaymentTotal, w->txtChaE, w->txtIncYear, w->txtPayYear, w->txtChEYear}) {
            QVERIFY(box->text().isEmpty());
            QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
        }
        // No list yet: the chart buttons do nothing.
        for (QPushButton *b : {w->Command3, w->Command4, w->Command5})
            b->click();
    }

    void dayList()
    {
        const auto w = open<finance::frmQryIncomeAndPayment>(kIncome);
        w->dtpStartDate->setValue(d("2003-01-01"));
        w->dtpEndDate->setValue(d("2003-03-01"));
        w->cmdRefsh1->click();
        QCOMPARE(w->dgIncAndPay->dataMember(), QStringLiteral("IncomAndPaymentByDay"));
        // The list has only days with a receipt or a payment. Totals: 59.9999+10 is 69.9999, and
        // 69.9999-600 is -530.0001. This negative difference takes the colour that yearLists
        // expects for a total without '+'.
        QCOMPARE(cells(w->dgIncAndPay, QStringLiteral("data3")), QStringLiteral("2003-01-05|2003-01-20|2003-03-01"));
        QCOMPARE(cells(w->dgIncAndPay, QStringLiteral("dayIncome3")), QStringLiteral("0|59.9999|10"));
        QCOMPARE(cells(w->dgIncAndPay, QStringLiteral("dayPayment3")), QStringLiteral("600|0|0"));
        QCOMPARE(cells(w->dgIncAndPay, QStringLiteral("Cha")), QStringLiteral("-600|59.9999|10"));
        // On screen 59.9999 rounds to ￥60.00, and the negative difference puts its sign before the
        // ￥.
        QCOMPARE(shown(w->dgIncAndPay, 3), QStringLiteral("-￥600.00|￥60.00|￥10.00"));
        QCOMPARE(w->txtIncomeTotal->text(), QStringLiteral("69.9999"));
        QCOMPARE(w->txtPaymentTotal->text(), QStringLiteral("600"));
        QCOMPARE(w->txtChaE->text(), QStringLiteral("-530.0001"));
        QCOMPARE(ui::foreColor(w->txtChaE), ui::vbColor(0x000000FF));

        // A range without income or payment: its message, and the list and totals stay.
        uitest::ScriptedMessages boxes;
        boxes.expect(kNoIncome);
        w->dtpStartDate->setValue(d("2003-08-01"));
        w->dtpEndDate->setValue(d("2003-12-31"));
        w->cmdRefsh1->click();
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
        QCOMPARE(boxes.last().title, QStringLiteral("系统提示"));
        // The failed range leaves the three earlier rows, and the chart below still draws that
        // list and its range.
        QCOMPARE(w->dgIncAndPay->rowCount(), 3);
        QCOMPARE(w->txtIncomeTotal->text(), QStringLiteral("69.9999"));

        // The chart is the list's, titled with the range of the list.
        uitest::ScriptedModals modals;
        modals.expect(QStringLiteral("frmChart"), [](ui::Form &form) {
            auto &big = static_cast<frmChart &>(form);
            QCOMPARE(big.windowTitle(), QStringLiteral("公司实际收支及利润日比较图"));
            QCOMPARE(big.chart1->TitleText(), QStringLiteral("从2003-01-01到2003-03-01公司实际收支及利润日比较图"));
            QCOMPARE(big.chart1->ChartType(), int(ui::Chart::Line2d));
            QCOMPARE(big.chart1->RowCount(), 3);
            QCOMPARE(rowLabel(*big.chart1, 2), QStringLiteral("2003-01-20"));
            QStringList series;
            for (int c = 1; c <= big.chart1->ColumnCount(); ++c) {
                big.chart1->setColumn(c);
                series << big.chart1->ColumnLabel() + QLatin1Char('=') + big.chart1->Data(1, c).toString();
            }
            // Row 1 is 2003-01-05: no income, 600 paid, so the profit is -600.
            QCOMPARE(series, (QStringList{"日收入=0", "日支出=600", "日利润=-600"}));
            uitest::clickChart(*big.chart1, 1, 2);
            QCOMPARE(big.chart1->ToolTipText(), QStringLiteral("<日支出> 2003-01-05:  [600]"));
            big.Unload();
        });
        w->Command3->click();
    }

    // The month and quarter lists, and the year's totals, which are the sums of the rows.
    void yearLists_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("totals");
        // For 2003 the months add up to 109.9999 of income and 680 of payments, so the difference
        // is -570.0001. By quarter, Q1 is 59.9999+10, Q2 is 40 against 50, and Q3 is 0 against 30.
        // A positive year total such as 13.334 is shown with '+', while 0 is not.
        QTest::newRow("2003 by month") << 0 << "2003" << QStringList{"月份", "月收入", "月支出", "差额(收－支)"}
                                       << QStringList{"2003年1月|2003年3月|2003年4月|2003年5月|2003年6月|2003年7月",
                                                      "59.9999|10|15|25|0|0", "600|0|0|0|50|30", "-540.0001|10|15|25|-50|-30"}
                                       << QStringList{"109.9999", "680", "-570.0001"};
        QTest::newRow("2003 by quarter") << 1 << "2003" << QStringList{"季度", "季度收入", "季度支出", "差额(收－支)"}
                                         << QStringList{"2003年第1季度|2003年第2季度|2003年第3季度", "69.9999|40|0", "600|50|30",
                                                        "-530.0001|-10|-30"}
                                         << QStringList{"109.9999", "680", "-570.0001"};
        QTest::newRow("2004 by month") << 0 << "2004" << QStringList{"月份", "月收入", "月支出", "差额(收－支)"}
                                       << QStringList{"2004年1月|2004年12月", "30|50", "0|66.666", "30|-16.666"}
                                       << QStringList{"80", "66.666", "+13.334"};
        QTest::newRow("income and payment cancel out") << 1 << "2006" << QStringList{"季度", "季度收入", "季度支出", "差额(收－支)"}
                                                       << QStringList{"2006年第1季度", "10", "10", "0"}
                                                       << QStringList{"10", "10", "0"};
    }

    void yearLists()
    {
        QFETCH(int, which);
        QFETCH(QString, year);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, values);
        QFETCH(QStringList, totals);
        const auto w = open<finance::frmQryIncomeAndPayment>(kIncome);
        QLineEdit *box = which == 0 ? w->txtYear : w->txtYear2;
        ui::DataGrid *grid = which == 0 ? w->dgIncAndPayMonth : w->dgIncAndPayQuarter;
        ui::DataGrid *other = which == 0 ? w->dgIncAndPayQuarter : w->dgIncAndPayMonth;
        box->setText(year);
        (which == 0 ? w->Command1 : w->Command2)->click();
        QVERIFY(grid->isVisible());
        QVERIFY(!other->isVisible());
        for (int c = 0; c < columns.size(); ++c)
            QCOMPARE(cells(grid, columns[c]), values[c]);
        QCOMPARE(w->txtIncYear->text(), totals[0]);
        QCOMPARE(w->txtPayYear->text(), totals[1]);
        QCOMPARE(w->txtChEYear->text(), totals[2]);
        // The '+' prefix decides which colour the difference box must have, 0x00C00000 or
        // 0x000000FF.
        QCOMPARE(ui::foreColor(w->txtChEYear), ui::vbColor(totals[2].startsWith(QLatin1Char('+')) ? 0x00C00000 : 0x000000FF));
        // The year's totals are the sums of its rows.
        const db::RecordsetPtr rs = grid->recordset();
        Currency income, payment;
        // The grid rows are summed again as Currency, from columns 1 and 2, to check the year
        // boxes against the list itself rather than against the window's own arithmetic.
        for (int r = 0; r < rs->RecordCount(); ++r) {
            income += rs->valueAt(r, 1).value<Currency>();
            payment += rs->valueAt(r, 2).value<Currency>();
        }
        QCOMPARE(income.toString(), totals[0]);
        QCOMPARE(payment.toString(), totals[1]);
    }

    // A year without figures empties its list and the year's totals; a number that is no year
    // is told; no number does nothing.
    void yearWithoutFigures()
    {
        const auto w = open<finance::frmQryIncomeAndPayment>(kIncome);
        w->txtYear->setText(QStringLiteral("2003"));
        w->Command1->click();
        uitest::ScriptedMessages boxes;
        boxes.expect(kNoIncome);
        w->txtYear->setText(QStringLiteral("2005"));
        // Return in the month box runs the month refresh. 2005 has no figures, so the message
        // appears and the list and year totals are cleared.
        QTest::keyClick(w->txtYear, Qt::Key_Return);
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
        QCOMPARE(w->dgIncAndPayMonth->rowCount(), 0);
        for (QLineEdit *total : {w->txtIncYear, w->txtPayYear, w->txtChEYear})
            QVERIFY(total->text().isEmpty());
        w->Command4->click(); // nothing to draw

        boxes.expect(kNoYear);
        // Only "20031" brings up kNoYear, and "abc" shows nothing. Neither one switches to the
        // quarter grid.
        w->txtYear2->setText(QStringLiteral("20031"));
        w->Command2->click();
        w->txtYear2->setText(QStringLiteral("abc"));
        w->Command2->click();
        QVERIFY(w->dgIncAndPayMonth->isVisible());
        QVERIFY(!w->dgIncAndPayQuarter->isVisible());
    }

    // The month chart draws the list that is shown, titled with its year, whatever the box
    // says now.
    void yearChart()
    {
        const auto w = open<finance::frmQryIncomeAndPayment>(kIncome);
        w->txtYear->setText(QStringLiteral("2003"));
        w->Command1->click();
        // The box changes after the query. The chart must still draw the 2003 list and title,
        // which shows that it reads the list shown and not the box.
        w->txtYear->setText(QStringLiteral("2004"));
        uitest::ScriptedModals modals;
        modals.expect(QStringLiteral("frmChart"), [](ui::Form &form) {
            auto &big = static_cast<frmChart &>(form);
            QCOMPARE(big.windowTitle(), QStringLiteral("公司实际收支及利润月比较图"));
            QCOMPARE(big.chart1->TitleText(), QStringLiteral("2003年公司实际收支及利润月比较图"));
            // The six rows are the 2003 months with figures, ending at July. Column 3 of row 1
            // repeats January's difference of -540.0001.
            QCOMPARE(big.chart1->RowCount(), 6);
            QCOMPARE(rowLabel(*big.chart1, 6), QStringLiteral("2003年7月"));
            big.chart1->setColumn(3);
            QCOMPARE(big.chart1->ColumnLabel(), QStringLiteral("月利润"));
            QCOMPARE(big.chart1->Data(1, 3).toString(), QStringLiteral("-540.0001"));
            big.Unload();
        });
        w->Command4->click();
    }
};

QTEST_MAIN(tst_analyses)
#include "tst_analyses.moc"
