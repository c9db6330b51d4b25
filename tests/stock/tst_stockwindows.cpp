/*
 * Exercises the stock query window, the expiry-state window, the stock-taking window and the lot
 * detail dialog through Qt Test, checking what each shows and prints against a fixed seven-lot
 * stock. Each test gets a fresh test database from init(), which connects it, loads the current
 * company and inserts the lots, while the class's fixed clock pins today to 2024-06-15. Tests open
 * a window through the window registry, drive it with simulated clicks and keys, and answer its
 * modal previews and message boxes with scripted handlers. They compare grid rows and the three
 * total boxes with totals computed by SQL, and compare the report layout from the last preview or
 * print with those same boxes.
 */
#include "company.h"
#include "controls.h"
#include "datagrid.h"
#include "form.h"
#include "frmqrystoproinfo.h"
#include "globals.h"
#include "pointer.h"
#include "printer.h"
#include "printtest.h"
#include "stock.h"
#include "stockreports.h"
#include "testfolder.h"
#include "uitest.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Looks up a named descendant of the given type; a miss is logged with both object names, so a
// failing test names the missing control before the caller uses the null result.
template <class T = QWidget>
T *child(const QWidget &w, const QString &name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qWarning("no control %s in %s", qPrintable(name), qPrintable(w.objectName()));
    return found;
}

QPushButton *buttonOf(const QWidget &w, const QString &name) { return child<QPushButton>(w, name); }
// Reads the control's shown text through the UI layer, so it works for any widget type the helper
// understands, not just line edits.
QString textOf(const QWidget &w, const QString &name) { return ui::textOf(child(w, name)); }

void click(const QWidget &w, const QString &name)
{
    QTest::mouseClick(buttonOf(w, name), Qt::LeftButton);
}

// ---- the stock ------------------------------------------------------------------------

// Today is 2024-06-15. Lots 1 to 7: expired; in its warning period (16 days left of 30);
// safe; two without expiry; expiring today (warning 0 days); an apostrophe in the product's
// name, from the second supplier.
void fillStock()
{
    // Worked values: prices times quantities give 120, 250, 1950, 600, 300, 5.5 and 14, so all
    // stock is 7 lots, 512 units and 3239.5. Products 4 and 5 have a zero expiry limit, so lot 6,
    // expiring today, is in its warning period only because 0 days left is not more than 0.
    testdb::executeScript(QStringLiteral(
        "INSERT INTO manufacturer(manufacturerID, suo, name) VALUES (1, 'M1', '生产商甲');"
        "INSERT INTO productDes(productDesID, suo, name, manufacturerID, stands, unit, ExpLimit) VALUES "
        "(1, 'P1', '产品一', 1, 'S-1', '个', 30), (2, 'P2', '产品二', 1, 'S-2', '盒', 30), "
        "(3, 'P3', '产品三', 1, 'S-3', '支', 30), (4, 'SB', '纱布', 1, 'S-4', '卷', 0), "
        "(5, 'YY', '医用''纱布', 1, 'S-5', '包', 0);"
        "INSERT INTO supplier(supplierID, suo, name) VALUES (1, 'S1', '供应商甲'), (2, 'S2', '供应商乙');"
        "INSERT INTO stockProduct(stockProductID, productDesID, price, stockQuantity, exp, supplierID, lot, enterDate) VALUES "
        "(1, 1, 12, 10, '2024-06-01 00:00:00', 1, 'A1', '2024-01-05 00:00:00'),"
        "(2, 1, 12.5, 20, '2024-07-01 00:00:00', 1, 'A2', '2024-02-05 00:00:00'),"
        "(3, 2, 13, 150, '2025-06-01 00:00:00', 1, 'B1', '2024-03-05 00:00:00'),"
        "(4, 3, 3, 200, NULL, 1, NULL, '2024-04-05 00:00:00'),"
        "(5, 3, 2.5, 120, NULL, 1, 'C2', '2024-04-06 00:00:00'),"
        "(6, 4, 1.1, 5, '2024-06-15 00:00:00', 1, 'D1', '2024-05-05 00:00:00'),"
        "(7, 5, 2, 7, NULL, 2, 'E1', '2024-05-06 00:00:00');"));
}

// Number of lots, quantity and value of the lots meeting a condition, straight from the table.
QStringList sqlTotals(const QString &where)
{
    // COALESCE and TOTAL keep an empty match at 0 instead of NULL, so a condition such as "0"
    // gives "0", "0", "￥0", the form the window shows for an empty list.
    const auto rs = testdb::query(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(stockQuantity), 0), "
                                                 "ROUND(TOTAL(price * stockQuantity), 4) FROM stockProduct WHERE ")
                                  + where);
    // The value goes through the same currency type as the window, so 3239.5 reads as "￥3239.5",
    // not as a raw double string.
    return {rs->value(0).toString(), rs->value(1).toString(),
            QStringLiteral("￥") + db::Currency::fromDouble(rs->value(2).toDouble()).toString()};
}

// Lot count, quantity and value, in the same order as sqlTotals() and footer(), so the three lists
// compare directly.
QStringList boxes(const QWidget &w)
{
    return {textOf(w, QStringLiteral("txtRecordCount")), textOf(w, QStringLiteral("txtAmount")),
            textOf(w, QStringLiteral("txtSumTotal"))};
}

// The report footer's row count, quantity and value, as printed.
QStringList footer(const report::PageModel &m)
{
    // The totals are printed only on the last page, so multi-page reports are read there.
    const report::Page &last = m.pages.last();
    return last.textsOf(QStringLiteral("Function1")) + last.textsOf(QStringLiteral("sumTotal"))
        + last.textsOf(QStringLiteral("Function2"));
}

// Printed totals in the window's form, to compare with the boxes: "1,234.50" as "1234.5".
QStringList asBoxes(QStringList printed)
{
    // Only the value, at index 2, is reformatted: "￥3,239.50" loses the sign and the commas,
    // becomes "3239.50", and the currency type prints it as "3239.5". Count and quantity already
    // match.
    printed[2] = QStringLiteral("￥") + db::Currency::fromString(printed[2].mid(1).remove(QLatin1Char(','))).toString();
    return printed;
}

QStringList column(const ui::DataGrid *grid, int c)
{
    QStringList values;
    // Reads through the model rather than the view, so hidden columns and rows scrolled out of
    // sight are still read.
    for (int r = 0; r < grid->rowCount(); ++r)
        values << grid->model()->index(r, c).data().toString();
    return values;
}

QStringList printedColumn(const report::PageModel &m, const QString &control)
{
    QStringList values;
    // Pages are read in order, so the list follows the printed row order across page breaks.
    for (const report::Page &p : m.pages)
        values << p.textsOf(control);
    return values;
}

// ---- the windows ----------------------------------------------------------------------

std::unique_ptr<ui::Form> openWindow(const QString &name)
{
    // Registration is repeated before each lookup, so a test can open a window without
    // menuItemsComeAlive() having run.
    stock::registerWindows();
    // Created without a parent; the returned pointer owns the window and destroys it at the end of
    // the test.
    std::unique_ptr<ui::Form> window(shell::windowEntry(name)->create(nullptr));
    if (!uitest::showActive(window.get()))
        qWarning("%s did not become active", qPrintable(name));
    return window;
}

// Presses the window's preview button and closes the preview of the report named.
void preview(const QWidget &w, const QString &reportName)
{
    uitest::ScriptedModals modals;
    // The preview opens as a modal form; the handler unloads it at once so the click returns.
    modals.expect(reportName, [](ui::Form &f) { f.Unload(); });
    click(w, QStringLiteral("cmdPreview"));
    // Zero pending means the expected preview really opened; a disabled button or another report
    // leaves it pending.
    QCOMPARE(modals.pending(), 0);
}

// The default printer replaced by a PDF file while it lives.
struct PdfPrinter {
    QTemporaryDir dir;
    // dir is declared before path, so the directory exists when the file path is built from it.
    QString path = dir.filePath(QStringLiteral("print.pdf"));
    PdfPrinter()
    {
        // The lambda copies the path, so each printer it creates writes to the same temporary
        // file.
        report::setDefaultPrinter([p = path] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(p);
            return printer;
        });
    }
    // An empty factory restores the normal default printer after the test.
    ~PdfPrinter() { report::setDefaultPrinter({}); }
    // A file that was never written has size 0, so this is true only after a print produced
    // output.
    bool printed() const { return QFileInfo(path).size() > 0; }
};

// The stock query: a field picked from the list, an operator (none: the one the field
// brings), a value typed and Enter pressed in the value box.
void query(const QWidget &w, int field, const QString &operat, const QString &value)
{
    ui::setListIndex(child<QComboBox>(w, QStringLiteral("cmbField")), field);
    // An empty operator keeps the one the field selected itself: "=" for the pick-list fields,
    // none for the others.
    if (!operat.isEmpty()) {
        auto *op = child<QComboBox>(w, QStringLiteral("cmbOperat"));
        ui::setListIndex(op, op->findText(operat));
    }
    auto *box = child<QLineEdit>(w, QStringLiteral("txtValue"));
    box->setText(value);
    // Focus is set first because the window acts on Enter pressed in the value box.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
}

const report::Report &expiryReport(const QString &name)
{
    if (name == QLatin1String("drStockProductDisableExp"))
        return stock::Instance<stock::drStockProductDisableExp>();
    if (name == QLatin1String("drStockProductHasEnterExpLimit"))
        return stock::Instance<stock::drStockProductHasEnterExpLimit>();
    // Any name other than the two checked falls back to the expiry-state report used by the "all"
    // list.
    return stock::Instance<stock::drStockProductExpState>();
}

ui::DataGrid *resultGrid(const QWidget &w) { return child<ui::DataGrid>(w, QStringLiteral("dgStoPros")); }

} // namespace

// Each slot opens its own window on the database init() prepared; cleanup() drops the company
// before the database, then resets the mouse pointer so a busy pointer left by a failing test does
// not carry over.
class TstStockWindows : public QObject {
    Q_OBJECT
    FixedClock m_clock; // 2024-06-15
    uitest::Environment m_env;
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void init()
    {
        // A new TestFolder per test gives each test its own database; it must be connected before
        // the company data and stock are read or written.
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        auto company = std::make_shared<biz::Company>();
        company->GetData();
        shell::CurrentCompany() = company;
        fillStock();
    }
    void cleanup()
    {
        shell::CurrentCompany().reset();
        m_folder.reset();
        ui::setMousePointer(ui::MousePointer::Default);
    }

    void menuItemsComeAlive()
    {
        stock::registerWindows();
        // All three windows open modally.
        for (const char *name : {"frmQryStoPro", "frmQryStoProExpState", "frmQryStoProPan"})
            QVERIFY(shell::windowEntry(QString::fromLatin1(name))->mode == shell::OpenMode::Modal);
    }

    // ---- the stock query ---------------------------------------------------------------

    void queryOpens()
    {
        auto w = openWindow(QStringLiteral("frmQryStoPro"));
        ui::DataGrid *grid = resultGrid(*w);
        // 13 columns are set up before any query, from the stock number to the manufacturer.
        QCOMPARE(grid->columnCount(), 13);
        QCOMPARE(grid->columnCaption(0), QStringLiteral("库存编号"));
        QCOMPARE(grid->columnCaption(12), QStringLiteral("生产厂家"));
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(boxes(*w), (QStringList{"", "", ""}));
        QVERIFY(!buttonOf(*w, "cmdPreview")->isEnabled() && !buttonOf(*w, "cmdPrint")->isEnabled());
        // The pick button and pick list belong to the pick-list fields and stay hidden until one
        // is chosen.
        QVERIFY(!child(*w, "cmd")->isVisible() && !child(*w, "dg")->isVisible());
        QVERIFY(child<QRadioButton>(*w, "optDesc")->isChecked() && child<QRadioButton>(*w, "optBoth")->isChecked());
        // Without the picture the pick button shows its caption.
        QCOMPARE(buttonOf(*w, "cmd")->text(), QStringLiteral("全部"));

        // Nothing in force: Enter does nothing and says nothing.
        auto *value = child<QLineEdit>(*w, "txtValue");
        value->setText(QStringLiteral("12"));
        value->setFocus();
        QTest::keyClick(value, Qt::Key_Return);
        QCOMPARE(grid->rowCount(), 0);
        // A field without its operator: the same.
        query(*w, 2, {}, QStringLiteral("12"));
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(boxes(*w), (QStringList{"", "", ""}));

        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // Text fields are compared for equality, so only "=" is offered; the pick-list fields
    // bring it along with the list of names.
    void fieldChoice()
    {
        auto w = openWindow(QStringLiteral("frmQryStoPro"));
        auto *field = child<QComboBox>(*w, "cmbField");
        auto *operat = child<QComboBox>(*w, "cmbOperat");
        auto *value = child<QLineEdit>(*w, "txtValue");
        auto *dg = child<ui::DataGrid>(*w, "dg");
        // Operators offered per field: one ("=") for product name, quick code, supplier and maker,
        // four for price, expiry, quantity and entry date.
        const int offered[] = {1, 1, 4, 4, 4, 4, 1, 1};
        for (int f = 0; f < 8; ++f) {
            // The value is set before each field change to check that choosing a field clears it.
            value->setText(QStringLiteral("x"));
            ui::setListIndex(field, f);
            QCOMPARE(operat->count(), offered[f]);
            QVERIFY(value->text().isEmpty());
            const bool pick = f == 0 || f == 6 || f == 7;
            QCOMPARE(dg->isVisible(), pick);
            QCOMPARE(child(*w, "cmd")->isVisible(), pick);
            QCOMPARE(operat->currentText(), pick ? QStringLiteral("=") : QString());
        }

        ui::setListIndex(field, 0);
        // Product name's pick list holds the five products; row 3 is 纱布.
        QCOMPARE(dg->rowCount(), 5);
        dg->selectRow(3);
        QTest::mouseDClick(dg->viewport(), Qt::LeftButton, {}, dg->visualRect(dg->currentIndex()).center());
        QCOMPARE(value->text(), QStringLiteral("纱布"));
        QVERIFY(!dg->isVisible());
        click(*w, "cmd");
        QVERIFY(dg->isVisible());
        // A click on the surrounding frame, outside the list, hides the pick list again.
        QTest::mouseClick(child(*w, "Frame2"), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!dg->isVisible());
    }

    void queryRows_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("lots");
        QTest::addColumn<QString>("where");
        const auto row = [](const char *name, int field, const char *op, const char *value, const char *filter,
                            const char *sort, const QStringList &lots, const char *where) {
            QTest::newRow(name) << field << QString::fromUtf8(op) << QString::fromUtf8(value) << QString::fromLatin1(filter)
                                << QString::fromLatin1(sort) << lots << QString::fromUtf8(where);
        };
        // Prices 12, 12.5 and 13: 12.5 finds the one lot priced so.
        row("price 12.5", 2, "=", "12.5", "optBoth", "optDesc", {"2"}, "price = 12.5");
        row("price above 12.5", 2, ">", "12.5", "optExp", "optAesc", {"3"}, "price > 12.5 AND exp IS NOT NULL");
        row("more than 100 without expiry, largest first", 4, ">", "100", "optNoExp", "optDesc", {"4", "5"},
            "stockQuantity > 100 AND exp IS NULL");
        row("more than 100 without expiry, smallest first", 4, ">", "100", "optNoExp", "optAesc", {"5", "4"},
            "stockQuantity > 100 AND exp IS NULL");
        row("expiring before July", 3, "<", "2024-7-1", "optBoth", "optDesc", {"6", "1"}, "exp < '2024-07-01'");
        // Only lot 5 was entered on 2024-04-06; lot 4 was entered the day before.
        row("entered on a day", 5, "=", "2024-04-06", "optBoth", "optDesc", {"5"}, "stockProductID = 5");
        // The quick code is typed in lower case and still finds P2, lot 3.
        row("quick code", 1, "=", "p2", "optBoth", "optDesc", {"3"}, "stockProductID = 3");
        row("supplier", 6, "", "供应商乙", "optBoth", "optDesc", {"7"}, "supplierID = 2");
        row("maker, with expiry", 7, "", "生产商甲", "optExp", "optAesc", {"1", "2", "3", "6"}, "exp IS NOT NULL");
        row("apostrophe in the name", 0, "", "医用'纱布", "optBoth", "optDesc", {"7"}, "stockProductID = 7");
        // Both injection rows must find nothing: the where "0" gives zero lots and zero totals, so
        // the quotes are matched as text.
        row("injection", 0, "", "x' OR '1'='1", "optBoth", "optDesc", {}, "0");
        row("injection by quick code", 1, "=", "P1' OR 1=1 --", "optBoth", "optDesc", {}, "0");
        row("nothing found", 2, "=", "99", "optBoth", "optDesc", {}, "0");
    }
    void queryRows()
    {
        QFETCH(int, field);
        QFETCH(QString, operat);
        QFETCH(QString, value);
        QFETCH(QString, filter);
        QFETCH(QString, sort);
        QFETCH(QStringList, lots);
        QFETCH(QString, where);
        auto w = openWindow(QStringLiteral("frmQryStoPro"));
        // The expiry filter and sort order are set before the query runs, since the query reads
        // them.
        ui::setOptionValue(child<QRadioButton>(*w, filter), true);
        ui::setOptionValue(child<QRadioButton>(*w, sort), true);
        query(*w, field, operat, value);
        // Enter ran the query and typed nothing.
        QCOMPARE(textOf(*w, "txtValue"), value);
        const ui::DataGrid *grid = resultGrid(*w);
        QCOMPARE(column(grid, 0), lots);
        QCOMPARE(boxes(*w), sqlTotals(where));
        // Preview and print follow whether the list has rows: the empty rows leave both off.
        QCOMPARE(buttonOf(*w, "cmdPreview")->isEnabled(), !lots.isEmpty());
        QCOMPARE(buttonOf(*w, "cmdPrint")->isEnabled(), !lots.isEmpty());
        // Rows with no operator typed check that the pick-list field put "=" in the operator box.
        QCOMPARE(child<QComboBox>(*w, "cmbOperat")->currentText(), operat.isEmpty() ? QStringLiteral("=") : operat);
    }

    void refusedValue_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no date") << 3 << "2003-13-45" << "日期格式输入有错";
        QTest::newRow("no number") << 4 << "12a" << "数据格式输入有错";
    }
    void refusedValue()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        auto w = openWindow(QStringLiteral("frmQryStoPro"));
        // A valid query first, so the test can see that the refused value leaves its results
        // untouched.
        query(*w, 2, "=", QStringLiteral("12.5"));
        const QStringList before = boxes(*w);
        {
            uitest::ScriptedMessages box;
            box.expect(message);
            // The bad value is refused before any query runs; the date "2003-13-45" and the number
            // "12a" get different messages.
            query(*w, field, "=", value);
            QCOMPARE(box.last().title, QStringLiteral("系统提示"));
            QCOMPARE(box.last().icon, ui::MsgIcon::Information);
        }
        // Focus returns to the value box so the user can correct the entry.
        QCOMPARE(QApplication::focusWidget(), child(*w, "txtValue"));
        QCOMPARE(column(resultGrid(*w), 0), QStringList{"2"});
        QCOMPARE(boxes(*w), before);
        QVERIFY(buttonOf(*w, "cmdPrint")->isEnabled());
        // The printout is still that of the query shown.
        preview(*w, QStringLiteral("drStoProsBy"));
        const report::PageModel m = stock::Instance<stock::drStoProsBy>().layout();
        // The condition printed is still the accepted query's, price 12.5, not the refused one.
        QCOMPARE(m.pages[0].textsOf("rptLblWhereDes"), QStringList{"单价=12.5"});
    }

    // The printout is the list on the screen with the condition it was made by, whatever the
    // condition boxes show at the time of printing; after all stock, all stock.
    void printedList()
    {
        auto w = openWindow(QStringLiteral("frmQryStoPro"));
        // Field 0 matches the name exactly, so "纱布" finds lot 6 only and not lot 7, 医用'纱布.
        query(*w, 0, {}, QStringLiteral("纱布"));
        QCOMPARE(column(resultGrid(*w), 0), QStringList{"6"});
        // The field box is changed after the query to show that printing ignores the boxes and
        // uses the condition of the list shown.
        ui::setListIndex(child<QComboBox>(*w, "cmbField"), 4);
        preview(*w, QStringLiteral("drStoProsBy"));
        QVERIFY(child(*w, "cmbField")->isEnabled() && child(*w, "txtValue")->isEnabled());
        stock::drStoProsBy &report = stock::Instance<stock::drStoProsBy>();
        report::PageModel m = report.layout();
        QCOMPARE(m.pages[0].textsOf("rptLblName"), QStringList{"医疗器械贸易有限公司"});
        QCOMPARE(m.pages[0].textsOf("rptLblTitle"), QStringList{"库存产品"});
        QCOMPARE(m.pages[0].textsOf("rptLblWhereDes"), QStringList{"产品名称=纱布"});
        QCOMPARE(printedColumn(m, "txt产品名称"), QStringList{"纱布"});
        // One lot of 5 units worth 1.1 × 5 = 5.50, printed with currency format.
        QCOMPARE(footer(m), (QStringList{"1", "5", "￥5.50"}));
        QCOMPARE(asBoxes(footer(m)), boxes(*w));

        click(*w, "cmdStoProAll");
        QCOMPARE(resultGrid(*w)->rowCount(), 7);
        QCOMPARE(boxes(*w), sqlTotals("1"));
        // The all-stock sums from fillStock: 7 lots, 512 units, 3239.5.
        QCOMPARE(boxes(*w), (QStringList{"7", "512", "￥3239.5"}));
        PdfPrinter printer;
        click(*w, "cmdPrint");
        QVERIFY(printer.printed());
        m = report.layout();
        QCOMPARE(m.pages[0].textsOf("rptLblWhereDes"), QStringList{"所有库存"});
        QCOMPARE(printedColumn(m, "txt产品名称").size(), 7);
        // All stock prints from its statement as text, whose amounts come back as plain numbers:
        // they print as money all the same.
        QCOMPARE(printedColumn(m, "txt金额"),
                 (QStringList{"120.00", "250.00", "1,950.00", "600.00", "300.00", "5.50", "14.00"}));
        QCOMPARE(footer(m), (QStringList{"7", "512", "￥3,239.50"}));
        // Label3 on the last page carries the page count.
        QCOMPARE(m.pages.last().textsOf("Label3"), QStringList{QString::number(m.pageCount())});

        // An empty list leaves nothing to print.
        query(*w, 2, "=", QStringLiteral("99"));
        // A query that finds nothing still writes zero totals rather than leaving the boxes blank.
        QCOMPARE(boxes(*w), (QStringList{"0", "0", "￥0"}));
        QVERIFY(!buttonOf(*w, "cmdPreview")->isEnabled() && !buttonOf(*w, "cmdPrint")->isEnabled());
    }

    // With no stock at all, all stock is nothing to print, and the totals say so.
    void emptyStock()
    {
        testdb::execute(QStringLiteral("DELETE FROM stockProduct"));
        auto w = openWindow(QStringLiteral("frmQryStoPro"));
        // A pick-field query runs before all stock, so the later empty result replaces a list that
        // was set.
        query(*w, 7, {}, QStringLiteral("生产商甲"));
        click(*w, "cmdStoProAll");
        QCOMPARE(resultGrid(*w)->rowCount(), 0);
        QCOMPARE(boxes(*w), (QStringList{"0", "0", "￥0"}));
        QVERIFY(!buttonOf(*w, "cmdPreview")->isEnabled() && !buttonOf(*w, "cmdPrint")->isEnabled());
    }

    // A failed query leaves the window as it was and says why.
    void failedQuery()
    {
        auto w = openWindow(QStringLiteral("frmQryStoPro"));
        query(*w, 2, "=", QStringLiteral("12.5"));
        // Renaming the table makes the next query fail inside the database call.
        testdb::execute(QStringLiteral("ALTER TABLE stockProduct RENAME TO stockProductGone"));
        {
            uitest::ScriptedMessages box;
            box.expect(QStringLiteral("[-2147467259] no such table: stockProduct"));
            query(*w, 2, "=", QStringLiteral("13"));
            // If the expected message did not appear, the one actually shown is logged to help
            // find what changed.
            if (box.pending())
                qWarning("shown: %s", qPrintable(box.shown().value(0).text));
        }
        // The table gets its name back before the checks and before cleanup() drops the database.
        testdb::execute(QStringLiteral("ALTER TABLE stockProductGone RENAME TO stockProduct"));
        QCOMPARE(column(resultGrid(*w), 0), QStringList{"2"});
        // The window still shows the earlier price 12.5 query: lot 2, 20 units, 12.5 × 20 = 250.
        QCOMPARE(boxes(*w), (QStringList{"1", "20", "￥250"}));
    }

    // ---- the expiry lists --------------------------------------------------------------

    void expiryLists_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("lots");
        // Grid columns the list hides: the expired list hides 6 and 7, the warning list only 7.
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("title");
        QTest::newRow("all") << "cmdAll" << QStringList{"1", "2", "3", "6"} << QList<int>{} << "exp IS NOT NULL"
                             << "drStockProductExpState" << "效期产品效期状况";
        QTest::newRow("expired") << "cmdExpDisabled" << QStringList{"1"} << QList<int>{6, 7}
                                 << "date(exp) < '2024-06-15'" << "drStockProductDisableExp" << "过期库存产品";
        // Lot 6 expires today: in its warning period, not expired.
        QTest::newRow("warning") << "cmdExpLimit" << QStringList{"2", "6"} << QList<int>{7}
                                 << "date(exp) >= '2024-06-15' AND julianday(date(exp)) - julianday('2024-06-15') <= "
                                    "(SELECT ExpLimit FROM productDes p WHERE p.productDesID = stockProduct.productDesID)"
                                 << "drStockProductHasEnterExpLimit" << "已进入效期预警状态的库存产品";
    }
    void expiryLists()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, lots);
        QFETCH(QList<int>, hidden);
        QFETCH(QString, where);
        QFETCH(QString, report);
        QFETCH(QString, title);
        auto w = openWindow(QStringLiteral("frmQryStoProExpState"));
        QVERIFY(!buttonOf(*w, "cmdPreview")->isEnabled() && !buttonOf(*w, "cmdPrint")->isEnabled());
        // Another list first, so that the columns it hides come back.
        click(*w, button == QLatin1String("cmdExpDisabled") ? QStringLiteral("cmdExpLimit") : QStringLiteral("cmdExpDisabled"));
        click(*w, button);
        const ui::DataGrid *grid = resultGrid(*w);
        QCOMPARE(column(grid, 0), lots);
        QCOMPARE(grid->columnCount(), 8);
        for (int c = 0; c < 8; ++c)
            QCOMPARE(grid->isColumnVisible(c), !hidden.contains(c));
        QCOMPARE(boxes(*w), sqlTotals(where));

        preview(*w, report);
        // The report is picked by the same name the preview was expected under.
        const report::PageModel m = expiryReport(report).layout();
        QCOMPARE(m.pages[0].textsOf("rptLblTitle"), QStringList{title});
        QCOMPARE(printedColumn(m, "txt库存编号"), lots);
        QCOMPARE(asBoxes(footer(m)), boxes(*w));
    }

    // An empty list says so, clears the totals and leaves nothing to print or open.
    void emptyExpiryList()
    {
        auto w = openWindow(QStringLiteral("frmQryStoProExpState"));
        click(*w, "cmdAll");
        // Lots 1, 2, 3 and 6 have an expiry: 10 + 20 + 150 + 5 = 185 units and 120 + 250 + 1950 +
        // 5.5 = 2325.5.
        QCOMPARE(boxes(*w), (QStringList{"4", "185", "￥2325.5"}));
        // Only lot 1 goes: lot 6's '2024-06-15 00:00:00' sorts after '2024-06-15', so it stays and
        // the expired list becomes empty.
        testdb::execute(QStringLiteral("DELETE FROM stockProduct WHERE exp < '2024-06-15'"));
        {
            uitest::ScriptedMessages box;
            box.expect(QStringLiteral("现在没有库存"));
            click(*w, "cmdExpDisabled");
        }
        QCOMPARE(resultGrid(*w)->rowCount(), 0);
        QCOMPARE(boxes(*w), (QStringList{"0", "0", "￥0"}));
        QVERIFY(!buttonOf(*w, "cmdPreview")->isEnabled() && !buttonOf(*w, "cmdPrint")->isEnabled());
        // No modal is scripted, so the detail button must open nothing on an empty list.
        click(*w, "Command1"); // nothing opens
    }

    // The detail opens the lot of the current row.
    void detailOfCurrentRow()
    {
        auto w = openWindow(QStringLiteral("frmQryStoProExpState"));
        click(*w, "cmdAll");
        ui::DataGrid *grid = resultGrid(*w);
        // Row 2 of the "all" list (lots 1, 2, 3, 6) is lot 3, which the detail's first box must
        // show.
        grid->selectRow(2);
        uitest::ScriptedModals modals;
        QString shown;
        modals.expect(QStringLiteral("frmQryStoProInfo"), [&](ui::Form &f) {
            shown = textOf(f, "txtStoInfo(0)");
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        click(*w, "Command1");
        QCOMPARE(shown, QStringLiteral("3"));
    }

    // ---- the stock-taking list ---------------------------------------------------------

    void stockTaking()
    {
        auto w = openWindow(QStringLiteral("frmQryStoProPan"));
        QVERIFY(!buttonOf(*w, "cmdPrint")->isEnabled());
        click(*w, "Command2"); // no list yet: nothing
        click(*w, "Command1");
        ui::DataGrid *grid = resultGrid(*w);
        QCOMPARE(grid->rowCount(), 7);
        QCOMPARE(grid->columnCount(), 9);
        QCOMPARE(boxes(*w), sqlTotals("1"));
        QCOMPARE(boxes(*w), (QStringList{"7", "512", "￥3239.5"}));
        // Column width is read in twips so the check does not depend on pixel rounding.
        const int expiryWidth = grid->columnWidthTwips(8);
        // Resizing the window must leave the expiry column at the same width.
        w->resize(w->size() + QSize(120, 60));
        QCOMPARE(grid->columnWidthTwips(8), expiryWidth);

        preview(*w, QStringLiteral("drStoProPan"));
        const report::PageModel m = stock::Instance<stock::drStoProPan>().layout();
        QCOMPARE(footer(m), (QStringList{"7", "512", "￥3,239.50"}));
        // Unlike the all-stock query list, the stock-taking report prints amounts with the
        // currency sign; lot 1 gives ￥120.00.
        QCOMPARE(printedColumn(m, "txt金额").first(), QStringLiteral("￥120.00"));
        QCOMPARE(m.pages[0].textsOf("rptLblTitle"), QStringList{"库存产品盘点清单"});
        {
            // A print queue that refuses the job is reported, never passed over.
            printtest::PrintQueue refusing(printtest::PrintQueue::Refuses);
            uitest::ScriptedMessages box;
            // The refused print is reported with the report title and the error code in brackets,
            // as a warning.
            box.expect(QStringLiteral("[482] 打印机错误：“库存产品盘点清单”未能送到打印机queue：不接受打印任务"));
            click(*w, "cmdPrint");
            QCOMPARE(box.pending(), 0);
            QCOMPARE(box.last().title, QStringLiteral("系统警告"));
        }

        testdb::execute(QStringLiteral("DELETE FROM stockProduct"));
        uitest::ScriptedMessages box;
        // The same message is queued twice, for the refill after emptying the table and for the
        // Command2 click that follows.
        box.expect(QStringLiteral("现在没有库存")).expect(QStringLiteral("现在没有库存"));
        click(*w, "Command1");
        QCOMPARE(boxes(*w), (QStringList{"0", "0", "￥0"}));
        QVERIFY(!buttonOf(*w, "cmdPreview")->isEnabled() && !buttonOf(*w, "cmdPrint")->isEnabled());
        click(*w, "Command2");
    }

    // ---- the lot detail ----------------------------------------------------------------

    void lotDetail_data()
    {
        QTest::addColumn<int>("lot");
        // Eleven boxes: lot id, product, maker, stands, expiry, price, quantity, lot, entry date,
        // supplier and unit.
        QTest::addColumn<QStringList>("shown"); // boxes 0 to 10
        QTest::newRow("with expiry") << 2
                                     << QStringList{"2", "产品一", "生产商甲", "S-1", "2024-07-01", "12.5", "20", "A2",
                                                    "2024-02-05", "供应商甲", "个"};
        // Lot 4 has no expiry and no lot, so those two boxes are empty strings.
        QTest::newRow("without expiry") << 4
                                        << QStringList{"4", "产品三", "生产商甲", "S-3", "", "3", "200", "",
                                                       "2024-04-05", "供应商甲", "支"};
    }
    void lotDetail()
    {
        QFETCH(int, lot);
        QFETCH(QStringList, shown);
        QStringList boxesShown;
        uitest::ScriptedModals modals;
        modals.expect(QStringLiteral("frmQryStoProInfo"), [&](ui::Form &f) {
            for (int i = 0; i < 11; ++i)
                boxesShown << textOf(f, QStringLiteral("txtStoInfo(%1)").arg(i));
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        // Called directly with no parent window, as the expiry window's detail button would call
        // it with a lot id.
        stock::showStockProductInfo(lot, nullptr);
        QCOMPARE(boxesShown, shown);
    }

    // A lot sold out since the list was shown.
    void lotGone()
    {
        QStringList boxesShown;
        uitest::ScriptedMessages box;
        // Lot 99 does not exist; the error is shown as information and the dialog still opens.
        box.expect(QStringLiteral("[-2147221404] 该ID号的库存产品不存在"));
        uitest::ScriptedModals modals;
        modals.expect(QStringLiteral("frmQryStoProInfo"), [&](ui::Form &f) {
            for (int i = 0; i < 11; ++i)
                boxesShown << textOf(f, QStringLiteral("txtStoInfo(%1)").arg(i));
            // Unload closes the dialog directly, rather than pressing Escape as the other detail
            // tests do.
            f.Unload();
        });
        stock::showStockProductInfo(99, nullptr);
        // All eleven boxes are empty when the lot is missing.
        QCOMPARE(boxesShown, QStringList(11, QString()));
        QCOMPARE(box.last().icon, ui::MsgIcon::Information);
    }
};

// QTEST_MAIN builds the application object the windows need; the moc include supplies the
// meta-object code for the test class's slots.
QTEST_MAIN(TstStockWindows)
#include "tst_stockwindows.moc"
