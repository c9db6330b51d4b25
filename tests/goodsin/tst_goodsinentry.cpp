#include "company.h"
#include "currencycha.h"
#include "datagrid.h"
#include "datepicker.h"
#include "dereport.h"
#include "documents.h"
#include "drproductenter.h"
#include "entryhelpers.h"
#include "errenum.h"
#include "format.h"
#include "frmproenter.h"
#include "frmprologin.h"
#include "globals.h"
#include "goodsin.h"
#include "pointer.h"
#include "printtest.h"
#include "testfolder.h"
#include "textvalues.h"
#include "uitest.h"
#include "windowregistry.h"
#include "windowtest.h"

#include <QPlainTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

#include "asserts.h"

using goodsin::frmProEnter;
using namespace wintest;
using printtest::pageText;

namespace {

int count(const QString &table)
{
    return docs::rowsOf(table);
}

// A line in the goods-in scratch table, as the line dialog writes it.
void scratchLine(qint32 product, qint32 quantity, const char *price, const QDate &exp = {}, const QString &lot = {})
{
    auto line = std::make_shared<biz::ProductEnterRecordDet>();
    line->setProductDes(docs::loaded<biz::productDes>(product));
    line->setQuantity(quantity);
    line->setPrice(docs::money(price));
    line->setExp(exp);
    line->setLot(lot);
    line->SaveTemp();
}

// The goods-in window as the main window makes it, shown and active.
std::unique_ptr<frmProEnter> openEntryWindow()
{
    goodsin::registerWindows();
    std::unique_ptr<frmProEnter> w(
        static_cast<frmProEnter *>(shell::windowEntry(QStringLiteral("frmProEnter"))->create(nullptr)));
    if (!uitest::showActive(w.get()))
        qWarning("frmProEnter did not become active");
    return w;
}

void chooseSupplier(frmProEnter &w, const QString &code = QStringLiteral("s1"))
{
    typeAndTake(box(w, QStringLiteral("txtSupSuo")), code);
}

// Works in the line dialog, which the line button opens.
void inLineDialog(frmProEnter &w, const std::function<void(goodsin::frmProLogin &)> &drive)
{
    inDialog(w, QStringLiteral("cmdProLogin"), QStringLiteral("frmProLogin"),
             [&](ui::Form &f) { drive(static_cast<goodsin::frmProLogin &>(f)); });
}

// What a line is typed as: product code, lot, expiry, quantity, unit price.
struct Typed {
    QString code, lot, exp, quantity, price;
};

// In the line dialog: the first product of the code, then the entry boxes, confirmed.
void enterLine(goodsin::frmProLogin &f, const Typed &t)
{
    if (!t.code.isEmpty())
        typeAndTake(box(f, QStringLiteral("txtProSuo")), t.code);
    box(f, QStringLiteral("txtInput(1)"))->setText(t.lot);
    box(f, QStringLiteral("txtInput(2)"))->setText(t.exp);
    box(f, QStringLiteral("txtInput(3)"))->setText(t.quantity);
    box(f, QStringLiteral("txtInput(4)"))->setText(t.price);
    click(f, QStringLiteral("cmdYes"));
}

void addLines(frmProEnter &w, const QList<Typed> &lines)
{
    inLineDialog(w, [&](goodsin::frmProLogin &f) {
        for (const Typed &t : lines)
            enterLine(f, t);
    });
}

// The scratch table's rows in order, as "product quantity price lot".
QStringList scratchRows()
{
    QStringList rows;
    auto rs = testdb::query(QStringLiteral("SELECT proDesID, quantity, price, lot FROM Temp_ProductEnter ORDER BY ID"));
    for (; !rs->isEOF(); rs->MoveNext())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(rs->intValue(QStringLiteral("proDesID")))
                    .arg(rs->intValue(QStringLiteral("quantity")))
                    .arg(rs->currency(QStringLiteral("price")).toString(), rs->textOrEmpty(QStringLiteral("lot")));
    return rows;
}

// The supplier and two lines: 2 of P1 at 2.5 in lot A1 expiring, 3 of P2 at 1.5 without expiry.
void twoLines(frmProEnter &w)
{
    chooseSupplier(w);
    addLines(w, {{"P1", "A1", "2025-01-31", "2", "2.5"}, {"P2", "", "", "3", "1.5"}});
}

int stockOf(qint32 product)
{
    return docs::scalarInt(QStringLiteral("SELECT coalesce(sum(stockQuantity), 0) FROM stockProduct WHERE productDesID = ?"),
                           {product});
}

} // namespace

class TstGoodsInEntry : public QObject {
    Q_OBJECT
    FixedClock m_clock; // today is 2024-06-15
    uitest::Environment m_env;
    std::unique_ptr<SignedInFolder> m_folder;

private slots:
    void init()
    {
        m_folder = std::make_unique<SignedInFolder>();
    }
    void cleanup() { m_folder.reset(); }

    void opening();
    void choosingTheSupplier();
    void supplierLists();
    void lineButton_data();
    void lineButton();
    void choosingTheProduct();
    void lineChecks_data();
    void lineChecks();
    void equalLinesMerge();
    void scratchFailureTakesTheLineBack();
    void savesARecord_data();
    void savesARecord();
    void saveChecks_data();
    void saveChecks();
    void failedSaveKeepsTheLines();
    void saveAndPrint();
    void printingFailsAfterTheSave();
    void voucherPages();
};

// Opening empties what an earlier window left in the scratch table; the entry date and the
// payment date are today, "合格" is chosen; the total cannot be typed into.
void TstGoodsInEntry::opening()
{
    scratchLine(1, 1, "2");
    auto w = openEntryWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("进货登记"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(count(QStringLiteral("Temp_ProductEnter")), 0);
    QCOMPARE(grid(*w, QStringLiteral("dgProEntRecDets"))->rowCount(), 0);
    QCOMPARE(button(*w, QStringLiteral("cmdSupAll"))->text(), QStringLiteral("全部"));
    QVERIFY(grid(*w, QStringLiteral("dgSupS"))->isHidden());
    QVERIFY(button(*w, QStringLiteral("cmdRefsh"))->isHidden());
    QCOMPARE(focusName(), QStringLiteral("txtSupSuo"));
    QCOMPARE(box(*w, QStringLiteral("txtInput(1)"))->text(), QStringLiteral("2024-06-15"));
    QCOMPARE(child<ui::DatePicker>(*w, QStringLiteral("dtpPayDate"))->Value(), QDate(2024, 6, 15));
    QVERIFY(child<QRadioButton>(*w, QStringLiteral("optChkTrue"))->isChecked());
    QVERIFY(!w->CSup && w->CProEntRecDets && w->CProEntRecDets->Count() == 0);
    QLineEdit *sum = box(*w, QStringLiteral("txtSum"));
    QCOMPARE(sum->text(), QString());
    sum->setFocus();
    QTest::keyClicks(sum, QStringLiteral("99"));
    QCOMPARE(sum->text(), QString());
    // Enter moves on from the header boxes; from the handler it goes to the amount.
    box(*w, QStringLiteral("txtInput(0)"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(focusName(), QStringLiteral("txtInput(1)"));
    box(*w, QStringLiteral("txtProcesser"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("txtInput(4)"));

    // Closing with a pending line leaves it in the scratch table until the next opening.
    twoLines(*w);
    click(*w, QStringLiteral("cmdExit"));
    QVERIFY(!w->isVisible());
    QVERIFY(!w->CProEntRecDets && !w->CSup);
    QCOMPARE(count(QStringLiteral("Temp_ProductEnter")), 2);
    QVERIFY(openEntryWindow());
    QCOMPARE(count(QStringLiteral("Temp_ProductEnter")), 0);
}

// The code box: 6 characters, upper-cased as typed; no match hides the grid and Enter then
// does nothing; Enter takes the first match whatever row is marked; editing the code keeps the
// supplier chosen but empties its name; Esc hides the grid and leaves the window open.
void TstGoodsInEntry::choosingTheSupplier()
{
    auto w = openEntryWindow();
    QLineEdit *code = box(*w, QStringLiteral("txtSupSuo"));
    ui::DataGrid *list = grid(*w, QStringLiteral("dgSupS"));
    QTest::keyClicks(code, QStringLiteral("s1234567"));
    QCOMPARE(code->text(), QStringLiteral("S12345"));
    QVERIFY(list->isHidden());
    QTest::keyClick(code, Qt::Key_Return);
    QVERIFY(!w->CSup);

    code->clear();
    QTest::keyClicks(code, QStringLiteral("s"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("单位名称"));
    list->recordset()->MoveLast();
    QTest::keyClick(code, Qt::Key_Return);
    QVERIFY(list->isHidden());
    QCOMPARE(w->CSup->ID(), 1);
    QCOMPARE(box(*w, QStringLiteral("txtSupName"))->text(), QStringLiteral("供应商甲"));
    QCOMPARE(focusName(), QStringLiteral("txtInput(0)"));

    QTest::keyClicks(code, QStringLiteral("X"));
    QVERIFY(list->isHidden());
    QCOMPARE(w->CSup->ID(), 1);
    QCOMPARE(box(*w, QStringLiteral("txtSupName"))->text(), QString());

    code->setText(QStringLiteral("S"));
    code->setFocus();
    QVERIFY(list->isVisible());
    QTest::keyClick(code, Qt::Key_Escape);
    QVERIFY(list->isHidden());
    QVERIFY(w->isVisible());

    // Down goes into the grid; Down there moves one row on; Enter takes the grid's row.
    QTest::keyClicks(code, QStringLiteral("S"));
    QTest::keyClick(code, Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("dgSupS"));
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(w->CSup->ID(), 2);
    QCOMPARE(box(*w, QStringLiteral("txtSupName"))->text(), QStringLiteral("供应商乙"));
    QCOMPARE(focusName(), QStringLiteral("txtInput(0)"));

    // A pick without a current row: "没有数据", the supplier chosen before stays.
    code->setText(QStringLiteral("S1"));
    list->recordset()->MoveLast();
    list->recordset()->MoveNext();
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("没有数据"));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(list->isHidden());
    QCOMPARE(w->CSup->ID(), 2);

    // A supplier that cannot be loaded any more is not chosen.
    code->setText(QStringLiteral("S"));
    testdb::execute(QStringLiteral("DELETE FROM supplier WHERE supplierID = 1"));
    boxes.expect(QStringLiteral("[%1] 该供应商不存在").arg(biz::SupplierErr::ekSupplierNotFound));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
    QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
    QCOMPARE(w->CSup->ID(), 2);
}

// The full list: every supplier, the first three columns; a click while it is shown changes
// nothing, a click once hidden reads it again; Alt+Down opens it; a click on the frame hides it.
void TstGoodsInEntry::supplierLists()
{
    auto w = openEntryWindow();
    ui::DataGrid *list = grid(*w, QStringLiteral("dgSupS"));
    click(*w, QStringLiteral("cmdSupAll"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->dataMember(), QStringLiteral("All"));
    QCOMPARE(list->rowCount(), 2);
    QVERIFY(list->isColumnVisible(2) && !list->isColumnVisible(3) && !list->isColumnVisible(9));
    QVERIFY(qAbs(list->columnWidthTwips(1) - list->widthTwips() * 0.5233645) <= 15);
    testdb::execute(QStringLiteral("INSERT INTO supplier(supplierID, suo, name) VALUES (3, 'S3', '供应商丙')"));
    click(*w, QStringLiteral("cmdSupAll"));
    QCOMPARE(list->rowCount(), 2);
    QTest::mouseClick(child(*w, QStringLiteral("Frame2")), Qt::LeftButton, {}, QPoint(5, 40));
    QVERIFY(list->isHidden());
    click(*w, QStringLiteral("cmdSupAll"));
    QCOMPARE(list->rowCount(), 3);

    QTest::mouseClick(w->client(), Qt::LeftButton, {}, QPoint(5, w->client()->height() - 5));
    QVERIFY(list->isHidden());
    QLineEdit *code = box(*w, QStringLiteral("txtSupSuo"));
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(list->isVisible());
    QCOMPARE(focusName(), QStringLiteral("dgSupS"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(w->CSup->ID(), 1);
}

// The line button wants a supplier first, then an entry date that is a date.
void TstGoodsInEntry::lineButton_data()
{
    QTest::addColumn<bool>("supplier");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no supplier") << false << "letters" << "请选择产品供应商" << "txtSupSuo";
    QTest::newRow("empty date") << true << "" << "请输入进货日期" << "txtInput(1)";
    QTest::newRow("blank date") << true << "  " << "请输入进货日期" << "txtInput(1)";
    QTest::newRow("letters") << true << "6月前" << "进货日期输入格式有错" << "txtInput(1)";
    QTest::newRow("opens") << true << "2024/6/1" << "" << "";
}

void TstGoodsInEntry::lineButton()
{
    QFETCH(bool, supplier);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    auto w = openEntryWindow();
    if (supplier)
        chooseSupplier(*w);
    box(*w, QStringLiteral("txtInput(1)"))->setText(date);
    if (message.isEmpty()) {
        bool opened = false;
        inLineDialog(*w, [&](goodsin::frmProLogin &f) {
            opened = true;
            QCOMPARE(f.windowTitle(), QStringLiteral("产品录入"));
            QCOMPARE(button(f, QStringLiteral("cmdProDesAll"))->text(), QStringLiteral("全部"));
            QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
            QVERIFY(grid(f, QStringLiteral("dgProDess"))->isHidden());
        });
        QVERIFY(opened);
        return;
    }
    uitest::ScriptedMessages boxes;
    boxes.expect(message);
    click(*w, QStringLiteral("cmdProLogin"));
    QCOMPARE(boxes.last().title, QStringLiteral("系统提示"));
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
    QCOMPARE(focusName(), focus);
}

// The product's name, maker, model and unit once chosen; editing the code empties the
// first three and keeps the product; Enter takes the first product, the grid's Enter its row;
// the full list shows four columns.
void TstGoodsInEntry::choosingTheProduct()
{
    auto w = openEntryWindow();
    chooseSupplier(*w);
    inLineDialog(*w, [&](goodsin::frmProLogin &f) {
        QLineEdit *code = box(f, QStringLiteral("txtProSuo"));
        ui::DataGrid *list = grid(f, QStringLiteral("dgProDess"));
        QTest::keyClicks(code, QStringLiteral("p"));
        QCOMPARE(code->text(), QStringLiteral("P"));
        QCOMPARE(list->rowCount(), 3);
        list->recordset()->MoveLast();
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(f.CProDes->ID(), 1);
        QStringList shown;
        for (const char *name : {"txtProDesName", "txtManuName", "txtInput(0)", "txtInput(5)"})
            shown << box(f, QString::fromLatin1(name))->text();
        QCOMPARE(shown, (QStringList{"产品一", "生产商甲", "S-1", "个"}));
        QCOMPARE(focusName(), QStringLiteral("txtInput(1)"));

        QTest::keyClicks(code, QStringLiteral("9"));
        QVERIFY(list->isHidden());
        QCOMPARE(f.CProDes->ID(), 1);
        QCOMPARE(box(f, QStringLiteral("txtProDesName"))->text(), QString());
        QCOMPARE(box(f, QStringLiteral("txtInput(0)"))->text(), QString());
        QCOMPARE(box(f, QStringLiteral("txtInput(5)"))->text(), QStringLiteral("个"));

        code->clear();
        click(f, QStringLiteral("cmdProDesAll"));
        QCOMPARE(list->rowCount(), 3);
        code->setText(QStringLiteral("P"));
        list->hide();
        click(f, QStringLiteral("cmdProDesAll"));
        QCOMPARE(list->dataMember(), QStringLiteral("All"));
        QVERIFY(list->isColumnVisible(3) && !list->isColumnVisible(4) && !list->isColumnVisible(9));
        QVERIFY(qAbs(list->columnWidthTwips(1) - list->widthTwips() * 0.4182608) <= 15);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.CProDes->ID(), 2);
        QCOMPARE(box(f, QStringLiteral("txtInput(0)"))->text(), QStringLiteral("S-2"));
        QVERIFY(list->isHidden());
        QCOMPARE(focusName(), QStringLiteral("txtInput(1)"));
    });
}

// The checks of a confirmed line, in their order, with the message, the box and the focus;
// nothing is listed and the boxes keep what was typed.
void TstGoodsInEntry::lineChecks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("exp");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("warning");
    const QString qty = QStringLiteral("txtInput(3)");
    const QString price = QStringLiteral("txtInput(4)");
    QTest::newRow("both empty") << "P1" << "" << "" << "" << "" << "单价录入有错" << price << false;
    QTest::newRow("quantity letters") << "P1" << "" << "" << "x" << "5" << "数量录入有错" << qty << false;
    QTest::newRow("blank expiry") << "P1" << "" << " " << "1" << "5" << "效期录入有错" << "txtInput(2)" << false;
    QTest::newRow("expiry letters") << "P1" << "" << "明年" << "1" << "5" << "效期录入有错" << "txtInput(2)" << false;
    QTest::newRow("no product") << "" << "" << "" << "1" << "5" << "请录入一项产品" << "txtProSuo" << false;
    QTest::newRow("quantity 0") << "P1" << "" << "" << "0" << "5" << "进货数量不能为零" << qty << false;
    QTest::newRow("price 0 first") << "P1" << "" << "" << "0" << "0" << "单价不能为零" << price << false;
    QTest::newRow("negative quantity") << "P1" << "" << "" << "-5" << "5" << "进货数量必须大于零" << qty << false;
    QTest::newRow("0.4 rounds to 0") << "P1" << "" << "" << "0.4" << "5" << "进货数量不能为零" << qty << false;
    QTest::newRow("lot 21") << "P1" << QString(21, QLatin1Char('L')) << "" << "1" << "5"
                            << QStringLiteral("[%1] 批号不能大于20各字符").arg(biz::ProductEnterRecordDetErr::ekLotOver)
                            << "" << true;
    QTest::newRow("beyond whole numbers") << "P1" << "" << "" << "3000000000" << "5"
                                          << QStringLiteral("[6] 溢出") << "" << true;
}

void TstGoodsInEntry::lineChecks()
{
    QFETCH(QString, code);
    QFETCH(QString, lot);
    QFETCH(QString, exp);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(bool, warning);
    auto w = openEntryWindow();
    chooseSupplier(*w);
    inLineDialog(*w, [&](goodsin::frmProLogin &f) {
        uitest::ScriptedMessages boxes;
        boxes.expect(message);
        enterLine(f, {code, lot, exp, quantity, price});
        QCOMPARE(boxes.last().icon, warning ? ui::MsgIcon::Critical : ui::MsgIcon::Information);
        QCOMPARE(boxes.last().title, warning ? QStringLiteral("系统警告") : QStringLiteral("系统提示"));
        if (!focus.isEmpty())
            QCOMPARE(focusName(), focus);
        QCOMPARE(box(f, QStringLiteral("txtInput(3)"))->text(), quantity);
        QCOMPARE(box(f, QStringLiteral("txtInput(1)"))->text(), lot);
        QCOMPARE(bool(f.CProDes), !code.isEmpty());
    });
    QCOMPARE(w->CProEntRecDets->Count(), 0);
    QCOMPARE(count(QStringLiteral("Temp_ProductEnter")), 0);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QString());
}

// A line is merged into a listed one only when product, unit price, expiry and lot (with its
// letter case) all agree; the merged line and its scratch row grow and the total by the new
// amount. Quantities round half to even. After each line the dialog starts again.
void TstGoodsInEntry::equalLinesMerge()
{
    auto w = openEntryWindow();
    chooseSupplier(*w);
    inLineDialog(*w, [&](goodsin::frmProLogin &f) {
        enterLine(f, {"P1", "A1", "2025-01-31", "2", "2.5"});
        QCOMPARE(focusName(), QStringLiteral("txtProSuo"));
        QVERIFY(!f.CProDes);
        for (const char *name : {"txtProDesName", "txtInput(1)", "txtInput(3)", "txtInput(4)", "txtInput(5)"})
            QCOMPARE(box(f, QString::fromLatin1(name))->text(), QString());
        // Nothing chosen after a line: the next confirm asks for a product.
        {
            uitest::ScriptedMessages boxes;
            boxes.expect(QStringLiteral("请录入一项产品"));
            enterLine(f, {"", "A1", "", "1", "1"});
        }
        enterLine(f, {"P1", " A1 ", "2025-1-31", "2.5", "2.5"}); // merged: 2 more
        enterLine(f, {"P1", "B1", "2025-01-31", "1", "2.5"});   // another lot
        enterLine(f, {"P1", "a1", "2025-01-31", "1", "2.5"});   // lot differs in case
        enterLine(f, {"P1", "A1", "2025-02-28", "1", "2.5"});   // another expiry
        enterLine(f, {"P1", "A1", "2025-01-31", "1", "2.6"});   // another price
        enterLine(f, {"P2", "", "", "3.5", "1.5"});             // no expiry, 4
        enterLine(f, {"P1", "B1", "2025-01-31", "5", "2.5"});   // the second lot grows
    });
    QCOMPARE(w->CProEntRecDets->Count(), 6);
    QCOMPARE(scratchRows(), (QStringList{"1 4 2.5 A1", "1 6 2.5 B1", "1 1 2.5 a1", "1 1 2.5 A1", "1 1 2.6 A1",
                                          "2 4 1.5 "}));
    QList<qint32> quantities;
    for (const auto &line : *w->CProEntRecDets)
        quantities << line->Quantity();
    QCOMPARE(quantities, (QList<qint32>{4, 6, 1, 1, 1, 4}));
    // 10 + 15 + 2.5 + 2.5 + 2.6 + 6
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("38.6"));

    ui::DataGrid *lines = grid(*w, QStringLiteral("dgProEntRecDets"));
    QCOMPARE(lines->columnCount(), 10);
    QVERIFY(lines->isColumnVisible(8) && !lines->isColumnVisible(9));
    QVERIFY(qAbs(lines->columnWidthTwips(1) - lines->widthTwips() * 0.2252759) <= 15);
    // The last line stands current and marked; a line without expiry shows none.
    QCOMPARE(lines->currentRow(), 5);
    QVERIFY(lines->markedRows().contains(5));
    QCOMPARE(lines->text(6), QString());
}

// A scratch row that cannot be written takes its line back; a scratch row that cannot be
// raised leaves the listed line as it was. The total moves only with both.
void TstGoodsInEntry::scratchFailureTakesTheLineBack()
{
    auto w = openEntryWindow();
    chooseSupplier(*w);
    addLines(*w, {{"P1", "A1", "", "2", "2.5"}});
    testdb::execute(QStringLiteral("CREATE TRIGGER no_rows BEFORE INSERT ON Temp_ProductEnter "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    testdb::execute(QStringLiteral("CREATE TRIGGER no_raise BEFORE UPDATE ON Temp_ProductEnter "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    inLineDialog(*w, [&](goodsin::frmProLogin &f) {
        uitest::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("进货的产品录入存入临时表出错"));
        enterLine(f, {"P2", "", "", "1", "3"});
        QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
        boxes.expect(QStringLiteral("进货的产品录入存入临时表出错"));
        enterLine(f, {"P1", "A1", "", "5", "2.5"});
        QCOMPARE(box(f, QStringLiteral("txtInput(3)"))->text(), QStringLiteral("5"));
    });
    QCOMPARE(w->CProEntRecDets->Count(), 1);
    QCOMPARE(w->CProEntRecDets->Item(1)->Quantity(), 2);
    QCOMPARE(scratchRows(), QStringList{"1 2 2.5 A1"});
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("5"));
}

// A record of two lines saved with nothing, 0, part or all of its total paid: the state, the
// amount paid and the payment row; the lines and their lots; the number from MAX_ID. The
// window then starts the next record, keeping the entry date, the handler, the payment date
// and the acceptance.
void TstGoodsInEntry::savesARecord_data()
{
    QTest::addColumn<QString>("paid");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("actual");
    QTest::addColumn<int>("payments");
    QTest::newRow("nothing") << "" << 2 << "0" << 0;
    QTest::newRow("0") << " 0 " << 2 << "0" << 0;
    QTest::newRow("part") << "4.5" << 3 << "4.5" << 1;
    QTest::newRow("all") << "9.5" << 1 << "9.5" << 1;
}

void TstGoodsInEntry::savesARecord()
{
    QFETCH(QString, paid);
    QFETCH(int, state);
    QFETCH(QString, actual);
    QFETCH(int, payments);
    // A lot of P1 at 2.5 in A1 from the same supplier on the same day is there already: it grows.
    docs::goodsIn({{1, 7, "2.5", QDate(2025, 1, 31), QStringLiteral("A1")}}, 1, QDate(2024, 6, 1));
    const qint32 lotBefore = docs::lotOf(1);
    const int maxBefore = docs::maxIdOf(QStringLiteral("ProductEnterRecord"));
    const int lotsBefore = count(QStringLiteral("stockProduct"));

    auto w = openEntryWindow();
    twoLines(*w);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("9.5"));
    box(*w, QStringLiteral("txtInput(0)"))->setText(QStringLiteral("INV-001"));
    box(*w, QStringLiteral("txtInput(1)"))->setText(QStringLiteral("2024/6/1"));
    box(*w, QStringLiteral("txtInput(2)"))->setText(QStringLiteral(" 张三 "));
    box(*w, QStringLiteral("txtInput(3)"))->setText(QStringLiteral("李四"));
    box(*w, QStringLiteral("txtInput(4)"))->setText(paid);
    child<QPlainTextEdit>(*w, QStringLiteral("txtInput(5)"))->setPlainText(QStringLiteral("急件"));
    box(*w, QStringLiteral("txtProcesser"))->setText(QStringLiteral("王五"));
    child<ui::DatePicker>(*w, QStringLiteral("dtpPayDate"))->setValue(QDate(2024, 6, 3));
    choose(*w, QStringLiteral("optChkFalse"));

    uitest::ScriptedMessages boxes;
    const Saved saved = pressSave(*w, QStringLiteral("cmdSave"), boxes);
    QCOMPARE(boxes.pending(), 0);
    const int id = maxBefore + 1;
    QCOMPARE(saved.caption, QStringLiteral("进货单编号"));
    QCOMPARE(saved.label, QStringLiteral("请记下进货单编号"));
    QCOMPARE(saved.number, QString::number(id));
    QCOMPARE(docs::maxIdOf(QStringLiteral("ProductEnterRecord")), id);

    auto header = testdb::query(QStringLiteral("SELECT * FROM productEnterRecord WHERE productEnterRecordID = ?"), {id});
    QVERIFY(!header->isEOF());
    QCOMPARE(header->intValue(QStringLiteral("fundStateID")), state);
    QCOMPARE(header->currency(QStringLiteral("actualPayment")), docs::money(actual.toLatin1().constData()));
    QCOMPARE(header->intValue(QStringLiteral("supplierID")), 1);
    QCOMPARE(header->text(QStringLiteral("operatorID")), QStringLiteral("admin"));
    QCOMPARE(header->text(QStringLiteral("invoiceCode")), QStringLiteral("INV-001"));
    QCOMPARE(header->text(QStringLiteral("checker")), QStringLiteral("张三"));
    QCOMPARE(header->text(QStringLiteral("remark")), QStringLiteral("急件"));
    QCOMPARE(header->intValue(QStringLiteral("check")), 0);
    QCOMPARE(header->dateTime(QStringLiteral("enterDate")).date(), QDate(2024, 6, 1));
    QCOMPARE(header->dateTime(QStringLiteral("systemDate")).date(), QDate(2024, 6, 15));
    QCOMPARE(docs::scalarInt(QStringLiteral("SELECT count(*) FROM productEnterRecordDet WHERE productEnterRecordID = ?"),
                             {id}),
             2);
    QCOMPARE(docs::stockOf(lotBefore), 9);
    QCOMPARE(count(QStringLiteral("stockProduct")), lotsBefore + 1);
    QCOMPARE(stockOf(2), 3);
    auto pay = testdb::query(QStringLiteral("SELECT * FROM PaymentRecord WHERE productEnterRecordID = ?"), {id});
    QCOMPARE(pay->RecordCount(), payments);
    if (payments) {
        QCOMPARE(pay->currency(QStringLiteral("paymentAmount")), docs::money(actual.toLatin1().constData()));
        QCOMPARE(pay->text(QStringLiteral("processer")), QStringLiteral("王五"));
        QCOMPARE(pay->dateTime(QStringLiteral("payDate")).date(), QDate(2024, 6, 3));
    }
    QCOMPARE(count(QStringLiteral("Temp_ProductEnter")), 0);

    // Ready for the next record, with the entry date, the handler, the payment date and the acceptance kept.
    QVERIFY(!w->CSup && w->CProEntRecDets->Count() == 0);
    for (const char *name : {"txtSupSuo", "txtSupName", "txtInput(0)", "txtInput(2)", "txtInput(3)", "txtInput(4)", "txtSum"})
        QCOMPARE(box(*w, QString::fromLatin1(name))->text(), QString());
    QCOMPARE(child<QPlainTextEdit>(*w, QStringLiteral("txtInput(5)"))->toPlainText(), QString());
    QCOMPARE(box(*w, QStringLiteral("txtInput(1)"))->text(), QStringLiteral("2024/6/1"));
    QCOMPARE(box(*w, QStringLiteral("txtProcesser"))->text(), QStringLiteral("王五"));
    QCOMPARE(child<ui::DatePicker>(*w, QStringLiteral("dtpPayDate"))->Value(), QDate(2024, 6, 3));
    QVERIFY(child<QRadioButton>(*w, QStringLiteral("optChkFalse"))->isChecked());
    QCOMPARE(grid(*w, QStringLiteral("dgProEntRecDets"))->rowCount(), 0);
    QVERIFY(grid(*w, QStringLiteral("dgSupS"))->isHidden());
    QVERIFY(button(*w, QStringLiteral("cmdSave"))->isEnabled() && button(*w, QStringLiteral("cmdPrint"))->isEnabled());

    // The next save and the line button want a supplier again.
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::Yes);
    boxes.expect(QStringLiteral("请输入供应商"));
    click(*w, QStringLiteral("cmdSave"));
    QCOMPARE(focusName(), QStringLiteral("txtSupSuo"));
    boxes.expect(QStringLiteral("请选择产品供应商"));
    click(*w, QStringLiteral("cmdProLogin"));
    QCOMPARE(count(QStringLiteral("productEnterRecord")), 2);
}

// The checks of a save, in their order, with the message and the focus; nothing is stored
// and both buttons stay enabled. The ones before the confirmation ask nothing.
void TstGoodsInEntry::saveChecks_data()
{
    QTest::addColumn<bool>("supplier");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QStringList>("typed"); // box, text, box, text, ...
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString paid = QStringLiteral("txtInput(4)");
    QTest::newRow("no date") << true << true << QStringList{"txtInput(1)", " "} << false << "请输入进货时间"
                             << "txtInput(1)";
    QTest::newRow("date letters") << true << true << QStringList{"txtInput(1)", "abc"} << false << "进货时间输入格式错误"
                                  << "txtInput(1)";
    QTest::newRow("amount letters") << true << true << QStringList{paid, "12元"} << false << "实付金额输入错误" << paid;
    QTest::newRow("no supplier, no lines") << false << false << QStringList{} << true << "请输入供应商" << "txtSupSuo";
    QTest::newRow("no lines") << true << false << QStringList{} << true << "产品不能为空" << "cmdProLogin";
    QTest::newRow("invoice 21 and checker 6")
        << true << true << QStringList{"txtInput(0)", QString(21, QLatin1Char('9')), "txtInput(2)", "一二三四五六"}
        << true << "发票号不能多余20个字" << "txtInput(0)";
    QTest::newRow("checker 6") << true << true << QStringList{"txtInput(2)", "一二三四五六"} << true
                               << "验收人不能多余5个字" << "txtInput(2)";
    QTest::newRow("quality 6") << true << true << QStringList{"txtInput(3)", "一二三四五六"} << true
                               << "质量负责人不能多余5个字" << "txtInput(3)";
    QTest::newRow("remark 26") << true << true << QStringList{"txtInput(5)", QString(26, QLatin1Char('x'))} << true
                               << "备注不能多于25个字" << "txtInput(5)";
    QTest::newRow("handler 7 with an amount") << true << true << QStringList{"txtProcesser", "一二三四五六七", paid, "1"}
                                              << true << "付款经办人不能大于6个字符" << "txtProcesser";
    QTest::newRow("negative amount") << true << true << QStringList{paid, "-1"} << true << "付款金额必须大于零" << paid;
    QTest::newRow("more than the total") << true << true << QStringList{paid, "9.5001"} << true
                                         << "你当前的已支付金额和计大于进货单的货款" << paid;
    QTest::newRow("handler 7 without an amount is not looked at")
        << true << true << QStringList{"txtProcesser", "一二三四五六七", paid, "0"} << true << "" << "";
}

void TstGoodsInEntry::saveChecks()
{
    QFETCH(bool, supplier);
    QFETCH(bool, lines);
    QFETCH(QStringList, typed);
    QFETCH(bool, confirmed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    auto w = openEntryWindow();
    if (lines)
        twoLines(*w);
    if (!supplier) {
        chooseSupplier(*w, QStringLiteral("x"));
        w->CSup.reset();
    } else if (!lines) {
        chooseSupplier(*w);
    }
    for (int i = 0; i + 1 < typed.size(); i += 2)
        ui::setTextOf(child(*w, typed[i]), typed[i + 1]);
    uitest::ScriptedMessages boxes;
    if (message.isEmpty()) {
        pressSave(*w, QStringLiteral("cmdSave"), boxes);
        QCOMPARE(count(QStringLiteral("productEnterRecord")), 1);
        QCOMPARE(count(QStringLiteral("PaymentRecord")), 0);
        return;
    }
    if (confirmed)
        boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::Yes);
    boxes.expect(message);
    click(*w, QStringLiteral("cmdPrint"));
    QCOMPARE(boxes.pending(), 0);
    QCOMPARE(boxes.last().title, QStringLiteral("系统提示"));
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
    QCOMPARE(focusName(), focus);
    QCOMPARE(count(QStringLiteral("productEnterRecord")), 0);
    QCOMPARE(count(QStringLiteral("PaymentRecord")), 0);
    QVERIFY(button(*w, QStringLiteral("cmdPrint"))->isEnabled());
    QVERIFY(button(*w, QStringLiteral("cmdSave"))->isEnabled());
    QCOMPARE(w->CProEntRecDets->Count(), lines ? 2 : 0);
}

// No to the confirmation changes nothing; a supplier deleted before the save makes it fail
// whole ("入库记录存盘出错"), and the window keeps its lines, scratch table, grid and total for
// another try, which stores the record once the cause is mended.
void TstGoodsInEntry::failedSaveKeepsTheLines()
{
    auto w = openEntryWindow();
    twoLines(*w);
    box(*w, QStringLiteral("txtInput(4)"))->setText(QStringLiteral("5"));
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::No);
    click(*w, QStringLiteral("cmdSave"));
    QCOMPARE(box(*w, QStringLiteral("txtSupName"))->text(), QStringLiteral("供应商甲"));
    QVERIFY(button(*w, QStringLiteral("cmdPrint"))->isEnabled());

    const int maxBefore = docs::maxIdOf(QStringLiteral("ProductEnterRecord"));
    testdb::execute(QStringLiteral("DELETE FROM supplier WHERE supplierID = 1"));
    boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::Yes);
    boxes.expect(QStringLiteral("入库记录存盘出错"));
    click(*w, QStringLiteral("cmdSave"));
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
    for (const char *table : {"productEnterRecord", "productEnterRecordDet", "stockProduct", "PaymentRecord"})
        QCOMPARE(count(QString::fromLatin1(table)), 0);
    QCOMPARE(docs::maxIdOf(QStringLiteral("ProductEnterRecord")), maxBefore);
    QCOMPARE(w->CProEntRecDets->Count(), 2);
    QCOMPARE(scratchRows(), (QStringList{"1 2 2.5 A1", "2 3 1.5 "}));
    QCOMPARE(grid(*w, QStringLiteral("dgProEntRecDets"))->rowCount(), 2);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("9.5"));
    QCOMPARE(box(*w, QStringLiteral("txtInput(4)"))->text(), QStringLiteral("5"));
    QVERIFY(w->CSup);
    QVERIFY(button(*w, QStringLiteral("cmdPrint"))->isEnabled());

    testdb::execute(QStringLiteral("INSERT INTO supplier(supplierID, suo, name) VALUES (1, 'S1', '供应商甲')"));
    pressSave(*w, QStringLiteral("cmdSave"), boxes);
    QCOMPARE(count(QStringLiteral("productEnterRecord")), 1);
    QCOMPARE(count(QStringLiteral("productEnterRecordDet")), 2);
    QCOMPARE(count(QStringLiteral("PaymentRecord")), 1);
}

// Save and print: the number dialog first, then one voucher of the record's lines with the
// entry date as typed, the ten-digit number and the total in words; the lines go after.
void TstGoodsInEntry::saveAndPrint()
{
    QTemporaryDir dir;
    QList<report::PageModel> printed;
    printtest::PrinterScope printer(printtest::recordingPrinter(printed, goodsin::Voucher(), dir.path()));
    auto w = openEntryWindow();
    twoLines(*w);
    addLines(*w, {{"P3", "C1", "", "1", "1234.5"}});
    box(*w, QStringLiteral("txtInput(1)"))->setText(QStringLiteral("2024年6月2日"));
    uitest::ScriptedMessages boxes;
    const Saved saved = pressSave(*w, QStringLiteral("cmdPrint"), boxes);
    QCOMPARE(saved.caption, QStringLiteral("进货单编号"));
    QCOMPARE(printed.size(), 1);
    const report::PageModel &voucher = printed[0];
    QCOMPARE(voucher.title, QStringLiteral("进货单 ") + saved.number.rightJustified(10, QLatin1Char('0')));
    QCOMPARE(pageText(voucher, QStringLiteral("rptLblName")), QStringLiteral("医疗器械贸易有限公司"));
    QCOMPARE(pageText(voucher, QStringLiteral("rptLblSupName")), QStringLiteral("供应商甲"));
    QCOMPARE(pageText(voucher, QStringLiteral("rptLblEnterDate")), QStringLiteral("2024年6月2日"));
    QCOMPARE(pageText(voucher, QStringLiteral("rptLblProEnterID")), saved.number.rightJustified(10, QLatin1Char('0')));
    QCOMPARE(pageText(voucher, QStringLiteral("rptLblOperat")), QStringLiteral("管理员"));
    QCOMPARE(voucher.pages[0].textsOf(QStringLiteral("txt产品名称")), (QStringList{"产品一", "产品二", "产品三"}));
    QCOMPARE(pageText(voucher, QStringLiteral("Function1")), QStringLiteral("￥1,244.00"));
    QCOMPARE(pageText(voucher, QStringLiteral("rptLblCurrCHA")), QStringLiteral("壹仟贰佰肆拾肆圆整"));
    QCOMPARE(pageText(voucher, QStringLiteral("Label14")), QStringLiteral("1"));
    QCOMPARE(count(QStringLiteral("Temp_ProductEnter")), 0);
    QVERIFY(!w->CSup);
    QVERIFY(button(*w, QStringLiteral("cmdSave"))->isEnabled());
    QVERIFY(button(*w, QStringLiteral("cmdPrint"))->isEnabled());
}

// Printing that fails once the record is stored: the window still empties, the failure is
// reported with the way to the reprint, and pressing save again stores nothing more.
void TstGoodsInEntry::printingFailsAfterTheSave()
{
    printtest::PrinterScope none([] { return std::unique_ptr<QPrinter>(); });
    auto w = openEntryWindow();
    twoLines(*w);
    uitest::ScriptedMessages boxes;
    uitest::ScriptedModals modals;
    const int id = docs::maxIdOf(QStringLiteral("ProductEnterRecord")) + 1;
    boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::Yes);
    boxes.expect(QStringLiteral("[482] 打印机错误：没有可用的打印机\n进货单已存盘，编号为%1；请到“进货信息查询”中打开此单补打进货单。")
                     .arg(id));
    modals.expect(QStringLiteral("frmID"), [](ui::Form &f) { click(f, QStringLiteral("cmdOk")); });
    click(*w, QStringLiteral("cmdPrint"));
    QCOMPARE(boxes.pending(), 0);
    QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
    QCOMPARE(count(QStringLiteral("productEnterRecord")), 1);
    QVERIFY(!w->CSup && w->CProEntRecDets->Count() == 0);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QString());
    QVERIFY(button(*w, QStringLiteral("cmdSave"))->isEnabled());

    boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::Yes);
    boxes.expect(QStringLiteral("请输入供应商"));
    click(*w, QStringLiteral("cmdSave"));
    QCOMPARE(count(QStringLiteral("productEnterRecord")), 1);
    QCOMPARE(stockOf(1), 2);
}

// A voucher longer than a page: the headings and the page number on every page, the header
// fields on the first only, the totals after the last line; the words say the figure's amount.
void TstGoodsInEntry::voucherPages()
{
    scratchLine(1, 2, "1234.5", QDate(2025, 1, 31), QStringLiteral("L1"));
    for (int i = 2; i <= 50; ++i)
        scratchLine(1 + i % 3, i, "0.75", {}, QStringLiteral("L%1").arg(i));
    goodsin::drProductEnter &voucher = goodsin::Voucher();
    voucher.CompanName = shell::CurrentCompany()->Name();
    voucher.SupplierName = QStringLiteral("供应商甲");
    voucher.ProductEnterDate = QStringLiteral("2024/6/1");
    voucher.ProductEnterID = ui::Format(17, QStringLiteral("0000000000"));
    voucher.OperatorName = QStringLiteral("管理员");
    voucher.Init();
    const report::PageModel m = voucher.layout();

    QCOMPARE(m.pageCount(), 2);
    QCOMPARE(pageText(m, QStringLiteral("rptLblName")), QStringLiteral("医疗器械贸易有限公司"));
    QCOMPARE(pageText(m, QStringLiteral("Label1")), QStringLiteral("进 货 清 单"));
    QCOMPARE(pageText(m, QStringLiteral("rptLblSupName")), QStringLiteral("供应商甲"));
    QCOMPARE(pageText(m, QStringLiteral("rptLblEnterDate")), QStringLiteral("2024/6/1"));
    QCOMPARE(pageText(m, QStringLiteral("rptLblProEnterID")), QStringLiteral("0000000017"));
    QCOMPARE(pageText(m, QStringLiteral("rptLblName"), 1), QString());
    for (int page = 0; page < 2; ++page) {
        QCOMPARE(pageText(m, QStringLiteral("Label6"), page), QStringLiteral("产品名称"));
        QCOMPARE(pageText(m, QStringLiteral("Label13"), page), QStringLiteral("页号："));
        QCOMPARE(pageText(m, QStringLiteral("Label14"), page), QString::number(page + 1));
        QCOMPARE(pageText(m, QStringLiteral("Label16"), page), QStringLiteral("2"));
    }
    QCOMPARE(m.pages[0].textsOf(QStringLiteral("txt序号")).size() + m.pages[1].textsOf(QStringLiteral("txt序号")).size(),
             50);
    QCOMPARE(m.pages[0].textsOf(QStringLiteral("txt单价")).first(), QStringLiteral("￥1,234.50"));
    QCOMPARE(m.pages[0].textsOf(QStringLiteral("Text1")).first(), QStringLiteral("￥2,469.00"));
    QCOMPARE(m.pages[0].find(QStringLiteral("txt数量"))->align, report::Align::Center);
    QCOMPARE(m.pages[0].textsOf(QStringLiteral("txt批号")).first(), QStringLiteral("L1"));
    QCOMPARE(pageText(m, QStringLiteral("Function1")), QString());
    QCOMPARE(pageText(m, QStringLiteral("rptLblOperat")), QString());

    // 2 × 1234.5 + 0.75 × (2 + 3 + … + 50)
    const db::Currency total = docs::money("2469") + docs::money("0.75") * 1274;
    QCOMPARE(pageText(m, QStringLiteral("Function1"), 1), ui::Format(QVariant::fromValue(total), shell::kVoucherMoney));
    QCOMPARE(pageText(m, QStringLiteral("Function1"), 1), QStringLiteral("￥3,424.50"));
    QCOMPARE(pageText(m, QStringLiteral("rptLblCurrCHA"), 1), biz::CurrencyCHA().Convert(total));
    QCOMPARE(pageText(m, QStringLiteral("rptLblCurrCHA"), 1), QStringLiteral("叁仟肆佰贰拾肆圆伍角零分"));
    QCOMPARE(pageText(m, QStringLiteral("rptLblOperat"), 1), QStringLiteral("管理员"));
    QCOMPARE(pageText(m, QStringLiteral("Label19"), 1), QStringLiteral("进货人："));

    // The preview: modal over its owner, under its caption.
    QWidget owner;
    uitest::ScriptedModals modals;
    QString caption;
    modals.expect(QStringLiteral("drProductEnter"), [&](ui::Form &preview) {
        caption = preview.windowTitle();
        preview.Unload();
    });
    voucher.Show(&owner);
    QCOMPARE(caption, QStringLiteral("进货单打印预览"));
}

QTEST_MAIN(TstGoodsInEntry)
#include "tst_goodsinentry.moc"
