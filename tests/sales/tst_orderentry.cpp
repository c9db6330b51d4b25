#include "clock.h"
#include "controls.h"
#include "company.h"
#include "datagrid.h"
#include "dereport.h"
#include "documents.h"
#include "drorder.h"
#include "errenum.h"
#include "format.h"
#include "frmorddetlogin.h"
#include "frmordprisel.h"
#include "frmordrec.h"
#include "globals.h"
#include "pagemodel.h"
#include "pointer.h"
#include "printer.h"
#include "printtest.h"
#include "sales.h"
#include "testfolder.h"
#include "textvalues.h"
#include "uitest.h"
#include "windowregistry.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <optional>
#include <memory>

#include "asserts.h"

using namespace printtest;
using namespace wintest;
using sales::frmOrdRec;

namespace {

int count(const QString &table)
{
    return docs::rowsOf(table);
}

// Lots of product 1 (10 at 2.5, expiring), product 2 (5 at 3, no expiry) and product 3
// (1 at 4), all from supplier 1.
struct Lots {
    qint32 p1, p2, p3;
};

Lots stockUp()
{
    docs::goodsIn({{1, 10, "2.5", QDate(2025, 1, 31), QStringLiteral("L1")},
                   {2, 5, "3", QDate(), QStringLiteral("L2")},
                   {3, 1, "4", QDate(2025, 6, 1), QStringLiteral("L3")}});
    return {docs::lotOf(1), docs::lotOf(2), docs::lotOf(3)};
}

// The order window as the main window makes it, shown and active.
std::unique_ptr<frmOrdRec> openOrderWindow()
{
    sales::registerWindows();
    std::unique_ptr<frmOrdRec> w(static_cast<frmOrdRec *>(shell::windowEntry(QStringLiteral("frmOrdRec"))->create(nullptr)));
    if (!uitest::showActive(w.get()))
        qWarning("frmOrdRec did not become active");
    return w;
}

// Types a quick code and takes the first match with Enter.
void choose(frmOrdRec &w, const QString &codeBox, const QString &code)
{
    QLineEdit *b = box(w, codeBox);
    b->setFocus();
    QTest::keyClicks(b, code);
    QTest::keyClick(b, Qt::Key_Return);
}

void chooseBoth(frmOrdRec &w)
{
    choose(w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
    choose(w, QStringLiteral("txtEmpSuo"), QStringLiteral("e1"));
}

// Works in the line dialog, which the line button opens.
void inLineDialog(frmOrdRec &w, const std::function<void(ui::Form &)> &drive)
{
    inDialog(w, QStringLiteral("cmdProLogin"), QStringLiteral("frmOrdDetLogin"), drive);
}

// In the line dialog: the first lot of the product's code, the quantity and the price, confirmed.
void enterLine(ui::Form &f, const QString &code, const QString &quantity, const QString &price)
{
    QLineEdit *suo = box(f, QStringLiteral("txtStoProSuo"));
    suo->clear();
    QTest::keyClicks(suo, code);
    box(f, QStringLiteral("txtOrdDetInput(0)"))->setText(quantity);
    box(f, QStringLiteral("txtOrdDetInput(1)"))->setText(price);
    click(f, QStringLiteral("cmdYes"));
}

void addLines(frmOrdRec &w, const QList<QStringList> &lines)
{
    inLineDialog(w, [&](ui::Form &f) {
        for (const QStringList &l : lines)
            enterLine(f, l[0], l[1], l[2]);
    });
}

// The scratch table's quantities in row order.
QList<int> scratchQuantities()
{
    QList<int> q;
    auto rows = testdb::query(QStringLiteral("SELECT quantity FROM Temp_OrderDet ORDER BY ID"));
    for (; !rows->isEOF(); rows->MoveNext())
        q << rows->intValue(QStringLiteral("quantity"));
    return q;
}

} // namespace

class TstOrderEntry : public QObject {
    Q_OBJECT
    FixedClock m_clock; // today is 2024-06-15
    uitest::Environment m_env;
    std::unique_ptr<SignedInFolder> m_folder;
    Lots m_lots{};

private slots:
    void init()
    {
        m_folder = std::make_unique<SignedInFolder>();
        m_lots = stockUp();
    }
    void cleanup() { m_folder.reset(); }

    void opening();
    void codeBoxes();
    void choosingFromTheGrids();
    void failedPickKeepsTheChoice();
    void fullLists();
    void lineButton();
    void lineChecks_data();
    void lineChecks();
    void lotDetails();
    void stockLists();
    void sameLotTwice();
    void scratchFailureTakesTheLineBack();
    void savesAWholeOrder();
    void saveChecks_data();
    void saveChecks();
    void failedSaveKeepsTheLines();
    void saveAndPrint();
    void printingFailsAfterTheSave_data();
    void printingFailsAfterTheSave();
    void reprint();
    void voucherFormats();
};

// Opening empties what an earlier window left in the scratch table; without the button
// picture the full-list buttons show "全部"; the drop-down grids start hidden.
void TstOrderEntry::opening()
{
    docs::saleLine(m_lots.p1, 1, "2.5")->SaveTemp();
    QCOMPARE(count(QStringLiteral("Temp_OrderDet")), 1);
    auto w = openOrderWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("销售开票(销售单)"));
    QCOMPARE(count(QStringLiteral("Temp_OrderDet")), 0);
    QCOMPARE(grid(*w, QStringLiteral("dgOrdDets"))->rowCount(), 0);
    QCOMPARE(child<QPushButton>(*w, QStringLiteral("cmdCusAll"))->text(), QStringLiteral("全部"));
    QCOMPARE(child<QPushButton>(*w, QStringLiteral("cmdEmpAll"))->text(), QStringLiteral("全部"));
    QVERIFY(grid(*w, QStringLiteral("dgCusS"))->isHidden());
    QVERIFY(grid(*w, QStringLiteral("dgEmps"))->isHidden());
    // The customer frame's caption in the highlight colour, its labels as any other.
    QCOMPARE(ui::foreColor(child(*w, QStringLiteral("framCus"))), ui::vbColor(ui::SysColor::Highlight));
    QCOMPARE(ui::foreColor(child(*w, QStringLiteral("Label1(1)"))), ui::foreColor(child(*w, QStringLiteral("Label6"))));
    QCOMPARE(focusName(), QStringLiteral("txtCusSuo"));
    QVERIFY(!w->CCus && !w->CEmp && w->COrdDets && w->COrdDets->Count() == 0);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QString());

    // Closing with a pending line leaves it in the scratch table until the next opening.
    chooseBoth(*w);
    addLines(*w, {{"P1", "2", "2.5"}});
    click(*w, QStringLiteral("cmdExit"));
    QVERIFY(!w->isVisible());
    QVERIFY(!w->COrdDets);
    QCOMPARE(count(QStringLiteral("Temp_OrderDet")), 1);
    QVERIFY(openOrderWindow());
    QCOMPARE(count(QStringLiteral("Temp_OrderDet")), 0);
}

// A code box takes 6 characters at most, upper-cased as typed; Enter while its grid is hidden
// does nothing; while shown it takes the list's first entry, whatever row is marked; editing
// the code after a choice keeps the customer and its name.
void TstOrderEntry::codeBoxes()
{
    testdb::execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES (3, 'C10', '客户丙')"));
    auto w = openOrderWindow();
    QLineEdit *code = box(*w, QStringLiteral("txtCusSuo"));
    ui::DataGrid *list = grid(*w, QStringLiteral("dgCusS"));
    QTest::keyClicks(code, QStringLiteral("c1234567"));
    QCOMPARE(code->text(), QStringLiteral("C12345"));
    QVERIFY(list->isHidden());
    QTest::keyClick(code, Qt::Key_Return);
    QVERIFY(!w->CCus);

    code->clear();
    QTest::keyClicks(code, QStringLiteral("c1"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->rowCount(), 2);
    list->recordset()->MoveLast();
    QTest::keyClick(code, Qt::Key_Return);
    QVERIFY(list->isHidden());
    QCOMPARE(w->CCus->ID(), 1);
    QCOMPARE(box(*w, QStringLiteral("txtCusName"))->text(), QStringLiteral("客户甲"));
    QCOMPARE(focusName(), QStringLiteral("txtEmpSuo"));

    code->setText(QStringLiteral("C2"));
    QCOMPARE(w->CCus->ID(), 1);
    QCOMPARE(box(*w, QStringLiteral("txtCusName"))->text(), QStringLiteral("客户甲"));
    // Esc hides the grid and leaves the window open.
    code->setFocus();
    QVERIFY(list->isVisible());
    QTest::keyClick(code, Qt::Key_Escape);
    QVERIFY(list->isHidden());
    QVERIFY(w->isVisible());

    choose(*w, QStringLiteral("txtEmpSuo"), QStringLiteral("e"));
    QCOMPARE(w->CEmp->ID(), 1);
    QCOMPARE(box(*w, QStringLiteral("txtEmpName"))->text(), QStringLiteral("业务员"));
    QCOMPARE(focusName(), QStringLiteral("txtInput(0)"));
}

// Down in the code box and in the grids; Enter and a double-click in a grid take its row; a
// grid without a current row says "没有数据" and hides.
void TstOrderEntry::choosingFromTheGrids()
{
    testdb::execute(QStringLiteral("INSERT INTO employee(employeeID, suo, name) VALUES (2, 'E2', '业务员乙')"));
    auto w = openOrderWindow();
    QLineEdit *code = box(*w, QStringLiteral("txtCusSuo"));
    ui::DataGrid *customers = grid(*w, QStringLiteral("dgCusS"));
    QTest::keyClicks(code, QStringLiteral("c"));
    QCOMPARE(customers->markedRows(), QList<int>{0});
    // The customer list moves to its second row, the focus into the grid, the mark goes.
    QTest::keyClick(code, Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("dgCusS"));
    QCOMPARE(customers->currentRow(), 1);
    QVERIFY(customers->markedRows().isEmpty());
    QTest::keyClick(customers, Qt::Key_Return);
    QCOMPARE(w->CCus->ID(), 2);
    QVERIFY(customers->isHidden());
    QCOMPARE(focusName(), QStringLiteral("txtEmpSuo"));

    // Past the last row, Down brings the customer list back to its last row ...
    code->clear();
    QTest::keyClicks(code, QStringLiteral("c"));
    customers->recordset()->MoveLast();
    customers->recordset()->MoveNext();
    customers->setFocus();
    QTest::keyClick(customers, Qt::Key_Down);
    QCOMPARE(customers->currentRow(), 1);
    // ... and a row taken with a double-click.
    customers->recordset()->MoveFirst();
    QTest::mouseDClick(customers->viewport(), Qt::LeftButton, {},
                       customers->visualRect(customers->model()->index(0, 1)).center());
    QCOMPARE(w->CCus->ID(), 1);

    // The salesman list stays past its last row; from before its first it goes to the second.
    QLineEdit *empCode = box(*w, QStringLiteral("txtEmpSuo"));
    ui::DataGrid *salesmen = grid(*w, QStringLiteral("dgEmps"));
    empCode->setFocus();
    QTest::keyClicks(empCode, QStringLiteral("e"));
    QTest::keyClick(empCode, Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("dgEmps"));
    QCOMPARE(salesmen->currentRow(), 0);
    salesmen->recordset()->MoveLast();
    salesmen->recordset()->MoveNext();
    QTest::keyClick(salesmen, Qt::Key_Down);
    QCOMPARE(salesmen->currentRow(), -1);
    salesmen->recordset()->MoveFirst();
    salesmen->recordset()->MovePrevious();
    QTest::keyClick(salesmen, Qt::Key_Down);
    QCOMPARE(salesmen->currentRow(), 1);

    // No current row: nothing is taken.
    salesmen->recordset()->MoveLast();
    salesmen->recordset()->MoveNext();
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("没有数据"));
    QTest::keyClick(salesmen, Qt::Key_Return);
    QVERIFY(salesmen->isHidden());
    QVERIFY(!w->CEmp);
}

// A record gone since the lookup is not taken: the earlier choice stays, and the window shows
// it as before.
void TstOrderEntry::failedPickKeepsTheChoice()
{
    auto w = openOrderWindow();
    choose(*w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
    QLineEdit *code = box(*w, QStringLiteral("txtCusSuo"));
    code->setFocus();
    code->clear();
    QTest::keyClicks(code, QStringLiteral("c2"));
    testdb::execute(QStringLiteral("DELETE FROM customer WHERE customerID = 2"));
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("[%1] 该客户不存在").arg(biz::CustomerErr::ekCustomerNotFound));
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
    QCOMPARE(w->CCus->ID(), 1);
    QCOMPARE(box(*w, QStringLiteral("txtCusName"))->text(), QStringLiteral("客户甲"));

    inLineDialog(*w, [&](ui::Form &f) {
        auto *dlg = static_cast<sales::frmOrdDetLogin *>(&f);
        QLineEdit *suo = box(f, QStringLiteral("txtStoProSuo"));
        QTest::keyClicks(suo, QStringLiteral("P"));
        QCOMPARE(dlg->CStoPro->ID(), m_lots.p1);
        testdb::execute(QStringLiteral("DELETE FROM stockProduct WHERE stockProductID = ?"), {m_lots.p2});
        boxes.expect(QStringLiteral("[%1] 该ID号的库存产品不存在").arg(biz::AppErr::UnkownErr));
        QTest::keyClick(suo, Qt::Key_Down);
        QCOMPARE(dlg->CStoPro->ID(), m_lots.p1);
        QCOMPARE(box(f, QStringLiteral("txtStoInfo(0)"))->text(), QString::number(m_lots.p1));
    });
}

// The full lists: every record, the first three columns shown; a click while the grid is
// shown changes nothing; Alt+Down in a code box opens its list.
void TstOrderEntry::fullLists()
{
    auto w = openOrderWindow();
    ui::DataGrid *customers = grid(*w, QStringLiteral("dgCusS"));
    click(*w, QStringLiteral("cmdCusAll"));
    QVERIFY(customers->isVisible());
    QCOMPARE(customers->dataMember(), QStringLiteral("All"));
    QCOMPARE(customers->rowCount(), 2);
    QVERIFY(customers->isColumnVisible(2) && !customers->isColumnVisible(3) && !customers->isColumnVisible(8));
    QVERIFY(qAbs(customers->columnWidthTwips(1) - customers->widthTwips() * 0.5233645) <= 15);
    customers->recordset()->MoveLast();
    click(*w, QStringLiteral("cmdCusAll"));
    QCOMPARE(customers->currentRow(), 1);

    QLineEdit *empCode = box(*w, QStringLiteral("txtEmpSuo"));
    empCode->setFocus();
    QTest::keyClick(empCode, Qt::Key_Down, Qt::AltModifier);
    ui::DataGrid *salesmen = grid(*w, QStringLiteral("dgEmps"));
    QVERIFY(salesmen->isVisible());
    QCOMPARE(salesmen->dataMember(), QStringLiteral("All"));
    QVERIFY(!salesmen->isColumnVisible(11));
    QCOMPARE(focusName(), QStringLiteral("dgEmps"));
    // A click on the window's background hides both.
    QTest::mouseClick(w->client(), Qt::LeftButton, {}, QPoint(5, w->client()->height() - 5));
    QVERIFY(customers->isHidden() && salesmen->isHidden());
}

// The line button wants a customer, not a salesman.
void TstOrderEntry::lineButton()
{
    auto w = openOrderWindow();
    {
        uitest::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("请选择订货客户"));
        click(*w, QStringLiteral("cmdProLogin"));
        QCOMPARE(boxes.last().title, QStringLiteral("系统提示"));
        QCOMPARE(focusName(), QStringLiteral("txtCusSuo"));
    }
    choose(*w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
    bool opened = false;
    inLineDialog(*w, [&](ui::Form &f) {
        opened = true;
        QCOMPARE(f.windowTitle(), QStringLiteral("销售单产品录入"));
        QCOMPARE(child<QPushButton>(f, QStringLiteral("cmdStoProAll"))->text(), QStringLiteral("全部"));
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
    });
    QVERIFY(opened);
}

// The checks of a confirmed line, in their order, with the message and the focus; nothing is listed.
void TstOrderEntry::lineChecks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString qty = QStringLiteral("txtOrdDetInput(0)");
    const QString price = QStringLiteral("txtOrdDetInput(1)");
    QTest::newRow("both empty") << "P1" << "" << "" << "请输入数量" << qty;
    QTest::newRow("0, no price") << "P1" << "0" << " " << "请输入购货单价" << price;
    QTest::newRow("letters") << "P1" << "2x" << "5" << "数量输入错误" << qty;
    QTest::newRow("negative") << "P1" << "-1" << "5" << "数量输入错误" << qty;
    QTest::newRow("not whole") << "P1" << "2.5" << "5" << "数量输入错误" << qty;
    QTest::newRow("price letters") << "P1" << "2" << "abc" << "购货单价输入错误" << price;
    QTest::newRow("no lot") << "" << "2" << "5" << "请输入产品" << "txtStoProSuo";
    QTest::newRow("quantity 0") << "P1" << "0" << "5" << "数量不能为零" << qty;
    QTest::newRow("price 0 first") << "P1" << "0" << "0" << "单价不能为零" << price;
    QTest::newRow("over stock") << "P1" << "11" << "5" << "输入数量超过库存量" << qty;
}

void TstOrderEntry::lineChecks()
{
    QFETCH(QString, code);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    auto w = openOrderWindow();
    choose(*w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
    inLineDialog(*w, [&](ui::Form &f) {
        uitest::ScriptedMessages boxes;
        boxes.expect(message);
        if (code.isEmpty()) {
            box(f, QStringLiteral("txtOrdDetInput(0)"))->setText(quantity);
            box(f, QStringLiteral("txtOrdDetInput(1)"))->setText(price);
            click(f, QStringLiteral("cmdYes"));
        } else {
            enterLine(f, code, quantity, price);
        }
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
        QCOMPARE(focusName(), focus);
        // Everything typed stays.
        QCOMPARE(box(f, QStringLiteral("txtOrdDetInput(0)"))->text(), quantity);
    });
    QCOMPARE(w->COrdDets->Count(), 0);
    QCOMPARE(count(QStringLiteral("Temp_OrderDet")), 0);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QString());
}

// The lot's details and the customer's last purchase of its product; a lot without expiry
// shows no expiry, in the dialog and in the line grid; a code that matches nothing leaves the
// chosen lot, which is then listed.
void TstOrderEntry::lotDetails()
{
    // Customer 1 bought product 2 before, at 3.2 on 2024-03-01.
    testdb::execute(QStringLiteral("INSERT INTO customerOrderedProduct VALUES (1, 2, 3.2, '2024-03-01 00:00:00')"));
    auto w = openOrderWindow();
    choose(*w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
    inLineDialog(*w, [&](ui::Form &f) {
        QLineEdit *suo = box(f, QStringLiteral("txtStoProSuo"));
        // No longer than the lookup's code.
        QTest::keyClicks(suo, QStringLiteral("p1234567"));
        QCOMPARE(suo->text(), QStringLiteral("P12345"));
        suo->clear();
        QTest::keyClicks(suo, QStringLiteral("p1"));
        QCOMPARE(suo->text(), QStringLiteral("P1"));
        QVERIFY(grid(f, QStringLiteral("dgStoPros"))->isVisible());
        QStringList shown;
        for (int i = 0; i < 10; ++i)
            shown << box(f, QStringLiteral("txtStoInfo(%1)").arg(i))->text();
        QCOMPARE(shown, (QStringList{QString::number(m_lots.p1), "产品一", "生产商甲", "S-1", "2025-01-31", "2.5", "10",
                                     "L1", "2024-05-06", "个"}));
        QCOMPARE(box(f, QStringLiteral("txtOrdPrice"))->text(), QString());
        QCOMPARE(box(f, QStringLiteral("txtOrdDate"))->text(), QString());

        suo->clear();
        QTest::keyClicks(suo, QStringLiteral("P2"));
        QCOMPARE(box(f, QStringLiteral("txtStoInfo(4)"))->text(), QString());
        QCOMPARE(box(f, QStringLiteral("txtOrdPrice"))->text(), QStringLiteral("3.2"));
        QCOMPARE(box(f, QStringLiteral("txtOrdDate"))->text(), QStringLiteral("2024-03-01"));

        // Nothing matches: the grid and the boxes empty, the lot of P2 stays chosen.
        QTest::keyClicks(suo, QStringLiteral("X"));
        QVERIFY(grid(f, QStringLiteral("dgStoPros"))->isHidden());
        QCOMPARE(box(f, QStringLiteral("txtStoInfo(0)"))->text(), QString());
        box(f, QStringLiteral("txtOrdDetInput(0)"))->setText(QStringLiteral("1"));
        box(f, QStringLiteral("txtOrdDetInput(1)"))->setText(QStringLiteral("3.5"));
        click(f, QStringLiteral("cmdYes"));
        QCOMPARE(focusName(), QStringLiteral("txtStoProSuo"));
    });
    QCOMPARE(w->COrdDets->Count(), 1);
    QCOMPARE(w->COrdDets->Item(1)->StockProduct()->ID(), m_lots.p2);
    ui::DataGrid *lines = grid(*w, QStringLiteral("dgOrdDets"));
    QCOMPARE(lines->columnCount(), 11);
    QVERIFY(!lines->isColumnVisible(10));
    QCOMPARE(lines->currentRow(), 0);
    QCOMPARE(lines->text(6), QString());
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("3.5"));
}

// Down after a lookup makes the second lot the chosen one; the full list shows the lot's ID,
// name and code and the maker; Alt+Down opens it; with no stock at all it says so.
void TstOrderEntry::stockLists()
{
    docs::goodsIn({{1, 4, "2.8", QDate(2025, 3, 31), QStringLiteral("L4")}});
    const qint32 second = docs::scalarInt(QStringLiteral("SELECT max(stockProductID) FROM stockProduct"));
    auto w = openOrderWindow();
    choose(*w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
    inLineDialog(*w, [&](ui::Form &f) {
        auto *dlg = static_cast<sales::frmOrdDetLogin *>(&f);
        QLineEdit *suo = box(f, QStringLiteral("txtStoProSuo"));
        ui::DataGrid *lots = grid(f, QStringLiteral("dgStoPros"));
        QTest::keyClicks(suo, QStringLiteral("P1"));
        QCOMPARE(lots->rowCount(), 2);
        QCOMPARE(dlg->CStoPro->ID(), m_lots.p1);
        QTest::keyClick(suo, Qt::Key_Down);
        QCOMPARE(dlg->CStoPro->ID(), second);
        QCOMPARE(box(f, QStringLiteral("txtStoInfo(7)"))->text(), QStringLiteral("L4"));
        QCOMPARE(focusName(), QStringLiteral("dgStoPros"));
        // From the last row it stays there.
        suo->setFocus();
        QTest::keyClick(suo, Qt::Key_Down);
        QCOMPARE(dlg->CStoPro->ID(), second);
        // Enter in the grid goes on to the quantity, the lot of the row chosen.
        QTest::keyClick(lots, Qt::Key_Up);
        QCOMPARE(dlg->CStoPro->ID(), m_lots.p1);
        QTest::keyClick(lots, Qt::Key_Return);
        QVERIFY(lots->isHidden());
        QCOMPARE(focusName(), QStringLiteral("txtOrdDetInput(0)"));

        suo->clear();
        QVERIFY(lots->isVisible());
        click(f, QStringLiteral("cmdStoProAll"));
        QCOMPARE(lots->dataMember(), QStringLiteral("Qry_StoProBySuo"));
        lots->setVisible(false);
        suo->setFocus();
        QTest::keyClick(suo, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(lots->isVisible());
        QCOMPARE(lots->dataMember(), QStringLiteral("All"));
        QCOMPARE(lots->rowCount(), 4);
        const int last = lots->columnCount() - 1;
        QVERIFY(lots->isColumnVisible(2) && !lots->isColumnVisible(3) && !lots->isColumnVisible(last - 1));
        QVERIFY(lots->isColumnVisible(last));
        QCOMPARE(dlg->CStoPro->ID(), m_lots.p2);

        testdb::execute(QStringLiteral("DELETE FROM stockProduct"));
        lots->setVisible(false);
        uitest::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("现在库存为空"));
        click(f, QStringLiteral("cmdStoProAll"));
        QVERIFY(lots->isHidden());
    });
}

// The same lot twice at one price is one line with the summed quantity; at another price it
// is refused; a sum above the stock too. Line, scratch row and total stay in step throughout,
// also after a row was left in the scratch table.
void TstOrderEntry::sameLotTwice()
{
    auto w = openOrderWindow();
    docs::saleLine(m_lots.p3, 1, "9")->SaveTemp();
    choose(*w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
    inLineDialog(*w, [&](ui::Form &f) {
        enterLine(f, QStringLiteral("P1"), QStringLiteral("2"), QStringLiteral("2.5"));
        enterLine(f, QStringLiteral("P2"), QStringLiteral("1"), QStringLiteral("3"));
        enterLine(f, QStringLiteral("P1"), QStringLiteral("3"), QStringLiteral("2.5"));
        QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("15.5"));

        uitest::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("此批次已按单价2.5录入，同一批次只能按一个单价出库"));
        enterLine(f, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("2.6"));
        QCOMPARE(focusName(), QStringLiteral("txtOrdDetInput(1)"));
        boxes.expect(QStringLiteral("输入数量超过库存量"));
        enterLine(f, QStringLiteral("P1"), QStringLiteral("6"), QStringLiteral("2.5"));
    });
    QCOMPARE(w->COrdDets->Count(), 2);
    QCOMPARE(w->COrdDets->Item(1)->Quantity(), 5);
    QCOMPARE(w->COrdDets->Item(1)->Price(), docs::money("2.5"));
    QCOMPARE(scratchQuantities(), (QList<int>{5, 1}));
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("15.5"));
    ui::DataGrid *lines = grid(*w, QStringLiteral("dgOrdDets"));
    QCOMPARE(lines->rowCount(), 2);
    QCOMPARE(lines->markedRows(), QList<int>{1});
}

// A scratch row that cannot be written takes the line back: lines, scratch table, grid and
// total keep agreeing.
void TstOrderEntry::scratchFailureTakesTheLineBack()
{
    auto w = openOrderWindow();
    choose(*w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
    inLineDialog(*w, [&](ui::Form &f) {
        enterLine(f, QStringLiteral("P1"), QStringLiteral("2"), QStringLiteral("2.5"));
        testdb::execute(QStringLiteral("CREATE TRIGGER no_write BEFORE INSERT ON Temp_OrderDet "
                                       "BEGIN SELECT RAISE(ABORT, 'full'); END"));
        testdb::execute(QStringLiteral("CREATE TRIGGER no_change BEFORE UPDATE ON Temp_OrderDet "
                                       "BEGIN SELECT RAISE(ABORT, 'full'); END"));
        uitest::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("订单的产品录入存入临时表出错"));
        enterLine(f, QStringLiteral("P2"), QStringLiteral("1"), QStringLiteral("3"));
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
        QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
        boxes.expect(QStringLiteral("订单的产品录入存入临时表出错"));
        enterLine(f, QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("2.5"));
    });
    QCOMPARE(w->COrdDets->Count(), 1);
    QCOMPARE(w->COrdDets->Item(1)->Quantity(), 2);
    QCOMPARE(scratchQuantities(), QList<int>{2});
    QCOMPARE(grid(*w, QStringLiteral("dgOrdDets"))->rowCount(), 1);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("5"));
}

// A whole order through the window: the header, its lines, the stock, the last prices, the
// number; then the window is as freshly opened.
void TstOrderEntry::savesAWholeOrder()
{
    auto w = openOrderWindow();
    chooseBoth(*w);
    box(*w, QStringLiteral("txtInput(0)"))->setText(QStringLiteral(" 张三 "));
    box(*w, QStringLiteral("txtInput(1)"))->setText(QStringLiteral("李四"));
    child<QPlainTextEdit>(*w, QStringLiteral("txtInput(2)"))->setPlainText(QStringLiteral("加急"));
    addLines(*w, {{"P1", "4", "3.75"}, {"P3", "1", "6"}, {"P2", "2", "3.1"}});
    const int maxBefore = docs::maxIdOf(QStringLiteral("Order"));

    uitest::ScriptedMessages boxes;
    const Saved saved = pressSave(*w, QStringLiteral("cmdSave"), boxes);
    QCOMPARE(boxes.pending(), 0);
    const int id = maxBefore + 1;
    QCOMPARE(saved.caption, QStringLiteral("销售单编号"));
    QCOMPARE(saved.label, QStringLiteral("请记下销售单编号"));
    QCOMPARE(saved.number, QString::number(id));
    QCOMPARE(docs::maxIdOf(QStringLiteral("Order")), id);

    auto header = testdb::query(QStringLiteral("SELECT * FROM \"order\" WHERE orderID = ?"), {id});
    QVERIFY(!header->isEOF());
    QCOMPARE(header->intValue(QStringLiteral("fundStateID")), 5);
    QCOMPARE(header->currency(QStringLiteral("actualIncome")), db::Currency());
    QCOMPARE(header->text(QStringLiteral("operatorID")), QStringLiteral("admin"));
    QCOMPARE(header->intValue(QStringLiteral("customerID")), 1);
    QCOMPARE(header->intValue(QStringLiteral("employeeID")), 1);
    QCOMPARE(header->text(QStringLiteral("stocker")), QStringLiteral("张三"));
    QCOMPARE(header->text(QStringLiteral("remark")), QStringLiteral("加急"));
    QCOMPARE(header->dateTime(QStringLiteral("orderDate")).date(), QDate(2024, 6, 15));
    QCOMPARE(docs::scalarInt(QStringLiteral("SELECT count(*) FROM orderDet WHERE orderID = ?"), {id}), 3);
    QCOMPARE(docs::stockOf(m_lots.p1), 6);
    QCOMPARE(docs::stockOf(m_lots.p2), 3);
    QCOMPARE(docs::stockOf(m_lots.p3), -1); // sold out: the lot is gone
    auto last = testdb::query(QStringLiteral("SELECT orderedPrice FROM customerOrderedProduct WHERE customerID = 1 "
                                             "AND productDesID = 1"));
    QCOMPARE(last->currency(QStringLiteral("orderedPrice")), docs::money("3.75"));
    QCOMPARE(count(QStringLiteral("Temp_OrderDet")), 0);

    // As freshly opened: no customer, no salesman, no line; the next order asks for them again.
    QVERIFY(!w->CCus && !w->CEmp && w->COrdDets->Count() == 0);
    for (const char *name : {"txtCusSuo", "txtCusName", "txtEmpSuo", "txtEmpName", "txtInput(0)", "txtInput(1)", "txtSum"})
        QCOMPARE(box(*w, QString::fromLatin1(name))->text(), QString());
    QCOMPARE(child<QPlainTextEdit>(*w, QStringLiteral("txtInput(2)"))->toPlainText(), QString());
    QCOMPARE(grid(*w, QStringLiteral("dgOrdDets"))->rowCount(), 0);
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdSave"))->isEnabled());
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdPrint"))->isEnabled());
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdProLogin"))->isEnabled());
    boxes.expect(QStringLiteral("请选择订货客户"));
    click(*w, QStringLiteral("cmdPrint"));
    QCOMPARE(count(QStringLiteral("\"order\"")), 1);
}

// The checks of a save, with the message and the focus; nothing is stored and both buttons
// stay enabled. Limits are tested on the trimmed text.
void TstOrderEntry::saveChecks_data()
{
    QTest::addColumn<bool>("customer");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString six = QStringLiteral("一二三四五六");
    QTest::newRow("no customer") << false << true << true << "" << "" << "请选择订货客户" << "txtCusSuo";
    QTest::newRow("no salesman") << true << false << true << "" << "" << "请选择业务员" << "txtEmpSuo";
    QTest::newRow("no line") << true << true << false << "" << "" << "订单中没有产品" << "cmdProLogin";
    QTest::newRow("stocker 6") << true << true << true << "txtInput(0)" << six << "库管员不能多余5个字" << "txtInput(0)";
    QTest::newRow("quality 6") << true << true << true << "txtInput(1)" << six << "质量负责人人不能多余5个字"
                               << "txtInput(1)";
    QTest::newRow("remark 26") << true << true << true << "txtInput(2)" << QString(26, QLatin1Char('x'))
                               << "备注不能多于25个字" << "txtInput(2)";
    QTest::newRow("stocker 5 with blanks is fine, remark 25 too")
        << true << true << true << "txtInput(0)" << "  一二三四五 " << "" << "";
}

void TstOrderEntry::saveChecks()
{
    QFETCH(bool, customer);
    QFETCH(bool, salesman);
    QFETCH(bool, lines);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    auto w = openOrderWindow();
    if (customer)
        choose(*w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
    if (salesman)
        choose(*w, QStringLiteral("txtEmpSuo"), QStringLiteral("e1"));
    if (lines) {
        if (!customer)
            choose(*w, QStringLiteral("txtCusSuo"), QStringLiteral("c1"));
        addLines(*w, {{"P1", "2", "2.5"}});
        if (!customer)
            w->CCus.reset();
    }
    if (!box.isEmpty())
        ui::setTextOf(child(*w, box), text);
    uitest::ScriptedMessages boxes;
    if (message.isEmpty()) {
        child<QPlainTextEdit>(*w, QStringLiteral("txtInput(2)"))->setPlainText(QString(25, QLatin1Char('x')));
        pressSave(*w, QStringLiteral("cmdSave"), boxes);
        QCOMPARE(count(QStringLiteral("\"order\"")), 1);
        return;
    }
    if (customer && salesman)
        boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::Yes);
    boxes.expect(message);
    click(*w, QStringLiteral("cmdSave"));
    QCOMPARE(boxes.last().title, QStringLiteral("系统提示"));
    QCOMPARE(focusName(), focus);
    QVERIFY(QApplication::focusWidget()->isEnabled());
    QCOMPARE(count(QStringLiteral("\"order\"")), 0);
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdPrint"))->isEnabled());
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdSave"))->isEnabled());
}

// No to the confirmation changes nothing; a lot deleted before the save makes the save fail
// whole ("订单存盘出错"), and the window keeps its lines, scratch table and total for another
// try, which stores the order once the cause is mended.
void TstOrderEntry::failedSaveKeepsTheLines()
{
    auto w = openOrderWindow();
    chooseBoth(*w);
    addLines(*w, {{"P1", "2", "2.5"}, {"P2", "1", "3"}});
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::No);
    click(*w, QStringLiteral("cmdPrint"));
    QCOMPARE(box(*w, QStringLiteral("txtCusName"))->text(), QStringLiteral("客户甲"));

    const int maxBefore = docs::maxIdOf(QStringLiteral("Order"));
    testdb::execute(QStringLiteral("DELETE FROM stockProduct WHERE stockProductID = ?"), {m_lots.p2});
    boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::Yes);
    boxes.expect(QStringLiteral("订单存盘出错"));
    click(*w, QStringLiteral("cmdSave"));
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
    QCOMPARE(count(QStringLiteral("\"order\"")), 0);
    QCOMPARE(count(QStringLiteral("orderDet")), 0);
    QCOMPARE(count(QStringLiteral("customerOrderedProduct")), 0);
    QCOMPARE(docs::stockOf(m_lots.p1), 10);
    QCOMPARE(docs::maxIdOf(QStringLiteral("Order")), maxBefore);
    QCOMPARE(w->COrdDets->Count(), 2);
    QCOMPARE(scratchQuantities(), (QList<int>{2, 1}));
    QCOMPARE(grid(*w, QStringLiteral("dgOrdDets"))->rowCount(), 2);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("8"));
    QVERIFY(w->CCus && w->CEmp);
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdPrint"))->isEnabled());

    docs::goodsIn({{2, 5, "3", QDate(), QStringLiteral("L2")}});
    testdb::execute(QStringLiteral("UPDATE stockProduct SET stockProductID = ? WHERE stockProductID = ?"),
                    {m_lots.p2, docs::lotOf(2)});
    pressSave(*w, QStringLiteral("cmdSave"), boxes);
    QCOMPARE(count(QStringLiteral("\"order\"")), 1);
    QCOMPARE(count(QStringLiteral("orderDet")), 2);
}

// Save and print: the number dialog as "出货单编号", then four copies 1 to 4 without a dialog,
// each with the order's lines, today's date and the operator; then the window empties.
void TstOrderEntry::saveAndPrint()
{
    QTemporaryDir dir;
    QList<report::PageModel> printed;
    PrinterScope printer(recordingPrinter(printed, sales::Voucher(), dir.path()));
    auto w = openOrderWindow();
    chooseBoth(*w);
    addLines(*w, {{"P1", "2", "2.5"}, {"P2", "1", "1234.5"}});
    uitest::ScriptedMessages boxes;
    const Saved saved = pressSave(*w, QStringLiteral("cmdPrint"), boxes);
    QCOMPARE(saved.caption, QStringLiteral("出货单编号"));
    QCOMPARE(saved.label, QStringLiteral("请记下出货单编号"));
    QCOMPARE(printed.size(), 4);
    const QStringList captions{"第一联：开单存档", "第二联：财务", "第三联：随货同行", "第四联：库房"};
    for (int i = 0; i < 4; ++i) {
        const report::PageModel &copy = printed[i];
        QCOMPARE(pageText(copy, QStringLiteral("rptLblReportType")), captions[i]);
        QCOMPARE(copy.title, QStringLiteral("销售单 %1 %2").arg(saved.number, 10, QLatin1Char('0')).arg(captions[i].left(3)));
        QCOMPARE(pageText(copy, QStringLiteral("rptLblName")), QStringLiteral("医疗器械贸易有限公司"));
        QCOMPARE(pageText(copy, QStringLiteral("rptLblCusName")), QStringLiteral("客户甲"));
        QCOMPARE(pageText(copy, QStringLiteral("rptLblOrdDate")), QStringLiteral("2024-06-15"));
        QCOMPARE(pageText(copy, QStringLiteral("rptLblOrdID")), QStringLiteral("%1").arg(saved.number, 10, QLatin1Char('0')));
        QCOMPARE(pageText(copy, QStringLiteral("rptLblOperat")), QStringLiteral("管理员"));
        QCOMPARE(copy.pages[0].textsOf(QStringLiteral("txt产品名称")), (QStringList{"产品一", "产品二"}));
        QCOMPARE(pageText(copy, QStringLiteral("Function1")), QStringLiteral("￥1,239.50"));
        QCOMPARE(pageText(copy, QStringLiteral("rptLblCurrCHA")), QStringLiteral("壹仟贰佰叁拾玖圆伍角零分"));
    }
    QCOMPARE(count(QStringLiteral("Temp_OrderDet")), 0);
    QVERIFY(!w->CCus);
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdSave"))->isEnabled());
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdPrint"))->isEnabled());
}

void TstOrderEntry::printingFailsAfterTheSave_data()
{
    QTest::addColumn<bool>("refusingQueue");
    QTest::addColumn<QString>("failure");
    QTest::newRow("no printer") << false << QStringLiteral("[482] 打印机错误：没有可用的打印机");
    QTest::newRow("queue refuses the job") << true << QStringLiteral("[482] 打印机错误：“销售单 %1 第一联”未能送到打印机queue：不接受打印任务");
}

// Printing that fails once the order is stored (no printer, or a queue that refuses the job):
// the window still empties, the failure is reported with the way to the reprint, and pressing
// save again stores nothing more.
void TstOrderEntry::printingFailsAfterTheSave()
{
    QFETCH(bool, refusingQueue);
    QFETCH(QString, failure);
    std::optional<PrinterScope> none;
    std::optional<PrintQueue> refusing;
    if (refusingQueue)
        refusing.emplace(PrintQueue::Refuses);
    else
        none.emplace([] { return std::unique_ptr<QPrinter>(); });
    auto w = openOrderWindow();
    chooseBoth(*w);
    addLines(*w, {{"P1", "2", "2.5"}});
    uitest::ScriptedMessages boxes;
    uitest::ScriptedModals modals;
    const int id = docs::maxIdOf(QStringLiteral("Order")) + 1;
    boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::Yes);
    boxes.expect(failure.replace(QStringLiteral("%1"), QStringLiteral("%1").arg(id, 10, 10, QLatin1Char('0')))
                 + QStringLiteral("\n销售单已存盘，编号为%1；请到“销售信息查询”中打开此单补打销售单。").arg(id));
    modals.expect(QStringLiteral("frmID"), [](ui::Form &f) { click(f, QStringLiteral("cmdOk")); });
    click(*w, QStringLiteral("cmdPrint"));
    QCOMPARE(boxes.pending(), 0);
    QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
    QCOMPARE(count(QStringLiteral("\"order\"")), 1);
    QVERIFY(!w->CCus && w->COrdDets->Count() == 0);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QString());
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdSave"))->isEnabled());

    boxes.expect(QStringLiteral("请选择订货客户"));
    click(*w, QStringLiteral("cmdPrint"));
    boxes.expect(QStringLiteral("请选择订货客户"));
    click(*w, QStringLiteral("cmdSave"));
    QCOMPARE(count(QStringLiteral("\"order\"")), 1);
    QCOMPARE(docs::stockOf(m_lots.p1), 8);
}

// The reprint of an order saved earlier by another operator: the copy chosen, the order's own
// date and operator, its lines read afresh whatever the scratch table held.
void TstOrderEntry::reprint()
{
    testdb::execute(QStringLiteral("INSERT INTO operator VALUES ('op2', '王五', 'x', 1)"));
    const qint32 id = docs::order({docs::saleLine(m_lots.p1, 3, "2.5"), docs::saleLine(m_lots.p2, 1, "3")})->Save();
    shell::CurrentOperator() = docs::loaded<biz::Operator>(QStringLiteral("op2"));
    docs::saleLine(m_lots.p3, 1, "9")->SaveTemp();

    sales::frmOrdPriSel w;
    w.COrder = docs::loaded<biz::Order>(id);
    QVERIFY(uitest::showActive(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("打印销售单"));
    QVERIFY(child<QRadioButton>(w, QStringLiteral("opt1"))->isChecked());

    choose(w, QStringLiteral("opt2"));
    report::PageModel shown;
    QString caption;
    {
        uitest::ScriptedModals modals;
        modals.expect(QStringLiteral("drOrder"), [&](ui::Form &preview) {
            caption = preview.windowTitle();
            shown = sales::Voucher().layout();
            preview.Unload();
        });
        click(w, QStringLiteral("cmdPreview"));
    }
    QCOMPARE(caption, QStringLiteral("销售单打印预览"));
    QCOMPARE(pageText(shown, QStringLiteral("rptLblReportType")), QStringLiteral("第二联：财务"));
    QCOMPARE(pageText(shown, QStringLiteral("rptLblOrdDate")), QStringLiteral("2024-05-06"));
    QCOMPARE(pageText(shown, QStringLiteral("rptLblOperat")), QStringLiteral("管理员"));
    QCOMPARE(pageText(shown, QStringLiteral("rptLblCusName")), QStringLiteral("客户甲"));
    QCOMPARE(shown.pages[0].textsOf(QStringLiteral("txt产品名称")), (QStringList{"产品一", "产品二"}));
    QCOMPARE(pageText(shown, QStringLiteral("rptLblCurrCHA")), QStringLiteral("壹拾圆伍角零分"));

    // The fourth copy only, on the printer; the window stays open.
    QTemporaryDir dir;
    QList<report::PageModel> printed;
    PrinterScope printer(recordingPrinter(printed, sales::Voucher(), dir.path()));
    choose(w, QStringLiteral("opt4"));
    click(w, QStringLiteral("cmdPrint"));
    QCOMPARE(printed.size(), 1);
    QCOMPARE(pageText(printed[0], QStringLiteral("rptLblReportType")), QStringLiteral("第四联：库房"));
    QVERIFY(w.isVisible());

    // An order gone meanwhile: reported, nothing printed.
    testdb::execute(QStringLiteral("DELETE FROM orderDet"));
    testdb::execute(QStringLiteral("DELETE FROM \"order\""));
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("[%1] 该订单不存在").arg(biz::OrderErr::ekOrderNotFound));
    click(w, QStringLiteral("cmdPrint"));
    QCOMPARE(printed.size(), 1);
}

// The voucher's formats: the number in ten digits, prices with the yuan sign and separators,
// an empty page footer; the total in words that of the lines printed.
void TstOrderEntry::voucherFormats()
{
    docs::saleLine(m_lots.p1, 1, "12.5")->SaveTemp();
    docs::saleLine(m_lots.p2, 2, "611")->SaveTemp();
    sales::drOrder &voucher = sales::Voucher();
    voucher.OrderID = ui::Format(123, QStringLiteral("0000000000"));
    voucher.SetOrderReportType(3);
    voucher.Init();
    const report::PageModel m = voucher.layout();
    QCOMPARE(pageText(m, QStringLiteral("rptLblOrdID")), QStringLiteral("0000000123"));
    QCOMPARE(pageText(m, QStringLiteral("rptLblReportType")), QStringLiteral("第三联：随货同行"));
    QCOMPARE(m.pages[0].textsOf(QStringLiteral("txt单价")), (QStringList{"￥12.50", "￥611.00"}));
    QCOMPARE(pageText(m, QStringLiteral("Function1")), QStringLiteral("￥1,234.50"));
    QCOMPARE(pageText(m, QStringLiteral("rptLblCurrCHA")), QStringLiteral("壹仟贰佰叁拾肆圆伍角零分"));
    for (const report::Page &p : m.pages)
        for (const report::PageText &t : p.texts)
            QVERIFY(t.section != QLatin1String("PageFooter"));
    QVERIFY_RAISES(voucher.SetOrderReportType(5), db::RuntimeErr::SubscriptOutOfRange);
}

QTEST_MAIN(TstOrderEntry)
#include "tst_orderentry.moc"
