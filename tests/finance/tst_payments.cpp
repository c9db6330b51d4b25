/*
 * Drives the supplier payment window and the customer receipt window through their widgets, the
 * way a user would, and checks both the screen and the rows the database then holds. init gives
 * each test a fresh test folder with master data, the operator op2 as current operator and a
 * loaded company, and cleanup drops them again. Documents come from the docs helpers, windows from
 * the shell's window registry through open, and numbers go in through enterNumber. Message boxes
 * and modal forms are answered by scripted expectations queued before the click that raises them.
 * Results are read back with small SQL helpers over productEnterRecord, [order] and PaymentRecord.
 */
#include "company.h"
#include "datagrid.h"
#include "dereport.h"
#include "documents.h"
#include "drordincrecord.h"
#include "drproentpayrecord.h"
#include "errenum.h"
#include "finance.h"
#include "frmincome.h"
#include "frmordincdets.h"
#include "frmpayment.h"
#include "globals.h"
#include "modal.h"
#include "pagemodel.h"
#include "pointer.h"
#include "printtest.h"
#include "testfolder.h"
#include "uitest.h"
#include "windowregistry.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

#include "asserts.h"

namespace {

using namespace wintest;

QRadioButton *option(const QObject &w, const QString &name)
{
    // Finds the radio button by object name, so the state and mode options are reached by the
    // names the window gives them.
    return child<QRadioButton>(w, name);
}

// A registration window as the main window makes it, shown and active.
template <class W>
std::unique_ptr<W> open(const QString &name)
{
    // The finance windows are registered first so that the lookup by name finds a factory for
    // them.
    finance::registerWindows();
    // The window is created without a parent and owned by the returned pointer; the cast assumes
    // that the entry named creates a W, and nothing checks it.
    std::unique_ptr<W> w(static_cast<W *>(shell::windowEntry(name)->create(nullptr)));
    // A window that fails to become active only warns here, so a later focus check is where such a
    // test fails.
    if (!uitest::showActive(w.get()))
        qWarning("%s did not become active", qPrintable(name));
    return w;
}

// Types the number and presses Enter.
void enterNumber(QWidget &w, const QString &number)
{
    // Focus goes to the box first and the whole text is set at once, so the text reaches the
    // window exactly as given, blanks and decimals included; numbers_data depends on that.
    QLineEdit *id = box(w, QStringLiteral("txtID"));
    id->setFocus();
    id->setText(number);
    // Enter is what makes the window look the number up and load the document.
    QTest::keyClick(id, Qt::Key_Return);
}

void confirm(QWidget &w, uitest::ScriptedMessages &boxes)
{
    // The answer is queued before the click because the question is modal and opens during the
    // click; Yes lets the save go on.
    boxes.expect(QStringLiteral("确认此操作吗?"), ui::MsgAnswer::Yes);
    click(w, QStringLiteral("cmdYes"));
}

// The stored fund state and amount of one document, with the amount as currency text so it
// compares against strings such as "400".
struct Settled {
    int state;
    QString amount;
};

Settled goodsInState(qint32 id)
{
    // Only the first row is read and there is no EOF check, so the id has to name an existing
    // record.
    auto r = testdb::query(QStringLiteral("SELECT fundStateID, actualPayment FROM productEnterRecord WHERE productEnterRecordID=?"), {id});
    return {r->intValue(QStringLiteral("fundStateID")), r->currency(QStringLiteral("actualPayment")).toString()};
}

Settled orderState(qint32 id)
{
    // The table name is bracketed because ORDER is an SQL keyword.
    auto r = testdb::query(QStringLiteral("SELECT fundStateID, actualIncome FROM [order] WHERE orderID=?"), {id});
    return {r->intValue(QStringLiteral("fundStateID")), r->currency(QStringLiteral("actualIncome")).toString()};
}

// The payments of a record in the order written: amount, pay date, processer, operator, entered.
QStringList paymentRows(qint32 id)
{
    QStringList rows;
    // Concatenating with an empty string turns the stored date values into text, so a day picked
    // without a time shows its midnight time; ORDER BY rowid keeps the order of insertion.
    auto r = testdb::query(QStringLiteral("SELECT paymentAmount, payDate || '' AS paid, processer, operatorID, "
                                          "systemDate || '' AS entered FROM PaymentRecord "
                                          "WHERE productEnterRecordID=? ORDER BY rowid"),
                           {id});
    // textOrEmpty turns a missing handler into an empty field, which is why a row without a
    // handler has two blanks in a row.
    for (; !r->isEOF(); r->MoveNext())
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(r->currency(QStringLiteral("paymentAmount")).toString(), r->text(QStringLiteral("paid")),
                         r->textOrEmpty(QStringLiteral("processer")), r->text(QStringLiteral("operatorID")),
                         r->text(QStringLiteral("entered")));
    return rows;
}

} // namespace

// Each slot runs between init and cleanup on its own test folder; the fixed clock makes today
// predictable for the date pickers and the day entered.
class TstPayments : public QObject {
    Q_OBJECT
    FixedClock m_clock; // today is 2024-06-15
    uitest::Environment m_env;
    // Held by pointer so that init can make a new folder for every test and cleanup can drop it
    // before the next one starts.
    std::unique_ptr<TestFolder> m_folder;

    // A goods-in record of 1000 from supplier 1, unpaid.
    qint32 goodsIn1000() { return docs::goodsIn({{1, 100, "10", QDate(2025, 1, 1), QStringLiteral("L1")}}); }
    // An order of 500 to customer 1 out of a lot of product 2, not received.
    qint32 order500()
    {
        // An existing lot of product 2 is reused; otherwise the comma operator first books a
        // goods-in of 50 units at 3 and then reads the new lot, so repeated calls add no further
        // goods-in records.
        const qint32 lot = docs::lotOf(2) ? docs::lotOf(2) : (docs::goodsIn({{2, 50, "3"}}), docs::lotOf(2));
        // 10 units at 50 make the order's 500; Save returns the new order's number.
        return docs::order({docs::saleLine(lot, 10, "50")})->Save();
    }

private slots:
    void init()
    {
        // The folder and its connection come first, because the report, the master data and the
        // operator row below all need the database.
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        biz::deReport().Initialize();
        docs::fillMasterData();
        // The operator is inserted here and made current, so rows written through the windows
        // carry op2, which the history checks compare against.
        testdb::execute(QStringLiteral("INSERT INTO operator(operatorID, name, password, roleID) VALUES ('op2', '出纳乙', 'x', 1)"));
        shell::CurrentOperator() = docs::loaded<biz::Operator>(QStringLiteral("op2"));
        // The company is loaded because the payment report prints its name.
        shell::CurrentCompany() = std::make_shared<biz::Company>();
        shell::CurrentCompany()->GetData();
    }
    void cleanup()
    {
        // The current operator and company are shared state, so they are cleared before the folder
        // goes and no later test sees them; the pointer is reset in case a window left it changed.
        shell::CurrentOperator().reset();
        shell::CurrentCompany().reset();
        m_folder.reset();
        ui::setMousePointer(ui::MousePointer::Default);
    }

    // QtTest runs these slots in the order declared, and each _data slot supplies the rows for the
    // test of the same name.
    void opening();
    void payInTwoParts();
    void receiptInParts();
    void numbers_data();
    void numbers();
    void refusedEntries_data();
    void refusedEntries();
    void overAmount_data();
    void overAmount();
    void failedSaveWritesNothing();
    void sameNumberTwice();
    void paymentHistory();
    void receiptHistory();
};

// Both windows open idle over an empty scratch table from the main window's registry; the
// history and detail buttons wait for a document; closing keeps the scratch table.
void TstPayments::opening()
{
    goodsIn1000();
    // A line saved to the scratch table lets the test see that opening the window empties it.
    docs::goodsInRecord({{1, 1, "1"}})->ProductEnterRecordDets()->Item(1)->SaveTemp();
    QVERIFY(docs::rowsOf(QStringLiteral("Temp_ProductEnter")) > 0);
    auto w = open<finance::frmPayment>(QStringLiteral("frmPayment"));
    QCOMPARE(w->windowTitle(), QStringLiteral("付款登记"));
    // Opening the payment window clears the scratch table.
    QCOMPARE(docs::rowsOf(QStringLiteral("Temp_ProductEnter")), 0);
    QCOMPARE(focusName(), QStringLiteral("txtID"));
    QVERIFY(!child<QPushButton>(*w, QStringLiteral("cmdDet"))->isEnabled());
    QVERIFY(!child<QPushButton>(*w, QStringLiteral("cmdIncRecs"))->isEnabled());
    // The three state options stay disabled until a document is loaded.
    for (const char *name : {"optPayOver", "optPayNo", "optPayPart"})
        QVERIFY(!option(*w, QString::fromLatin1(name))->isEnabled());
    // The pay date starts at the fixed clock's today.
    QCOMPARE(child<ui::DatePicker>(*w, QStringLiteral("dtpPayDate"))->Value(), QDate(2024, 6, 15));

    enterNumber(*w, QStringLiteral("1"));
    // Loading a number fills the scratch table with the record's lines.
    QVERIFY(docs::rowsOf(QStringLiteral("Temp_ProductEnter")) > 0);
    click(*w, QStringLiteral("cmdExit"));
    QVERIFY(!w->isVisible());
    // Exit hides the window and drops the loaded record but leaves the scratch rows in place.
    QVERIFY(!w->CProEntRec);
    QVERIFY(docs::rowsOf(QStringLiteral("Temp_ProductEnter")) > 0);

    auto r = open<finance::frmIncome>(QStringLiteral("frmIncome"));
    QCOMPARE(r->windowTitle(), QStringLiteral("收款登记"));
    // The receipt window is only checked for these controls by name; QVERIFY2 reports which name
    // is missing.
    for (const char *name : {"txtCusName", "optGetOver", "optGetNo", "optGetPart", "txtGetPart", "optInputGetOver",
                             "txtInputGetOver", "optInputGetPart", "txtInputGetPart", "txtProcesser", "dtpPayDate"})
        QVERIFY2(r->findChild<QWidget *>(QString::fromLatin1(name)), name);
}

// A record of 1000 paid 400 in part mode, then the rest: states 3 then 1, two rows with the
// amounts typed, the picked date without time, today as the day entered, and the logged-in
// operator; the window is idle after each save and shows the record paid in full at the end.
void TstPayments::payInTwoParts()
{
    const qint32 id = goodsIn1000();
    auto w = open<finance::frmPayment>(QStringLiteral("frmPayment"));
    uitest::ScriptedMessages boxes;
    enterNumber(*w, QString::number(id));
    QCOMPARE(box(*w, QStringLiteral("txtSupName"))->text(), QStringLiteral("供应商甲"));
    // The sum is the record's 100 units at 10.
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("1000"));
    QRadioButton *unpaid = option(*w, QStringLiteral("optPayNo"));
    QVERIFY(unpaid->isChecked() && unpaid->isEnabled());
    QVERIFY(unpaid->font().bold());
    // The current state option is marked by a bold 11-point font, and it is the enabled one.
    QCOMPARE(unpaid->font().pointSizeF(), 11.0);
    QVERIFY(option(*w, QStringLiteral("optInputPayOver"))->isChecked());
    // Rest mode is chosen on load, offering the whole 1000 since nothing has been paid.
    QCOMPARE(box(*w, QStringLiteral("txtInputPayOver"))->text(), QStringLiteral("1000"));
    // The history button stays off while the record has no payments.
    QVERIFY(!child<QPushButton>(*w, QStringLiteral("cmdIncRecs"))->isEnabled());
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdDet"))->isEnabled());
    QCOMPARE(focusName(), QStringLiteral("txtProcesser"));

    // Part mode empties the rest box; the handler's Enter goes on to 确认.
    choose(*w, QStringLiteral("optInputPayPart"));
    QCOMPARE(box(*w, QStringLiteral("txtInputPayOver"))->text(), QString());
    QCOMPARE(focusName(), QStringLiteral("txtInputPayPart"));
    // keyClicks types key by key, so the box's own key handling runs on each character.
    QTest::keyClicks(box(*w, QStringLiteral("txtInputPayPart")), QStringLiteral("400"));
    QLineEdit *handler = box(*w, QStringLiteral("txtProcesser"));
    handler->setFocus();
    // The blanks around the handler's name are trimmed before saving, as the first expected
    // payment row shows.
    handler->setText(QStringLiteral(" 张三 "));
    QTest::keyClick(handler, Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("cmdYes"));
    // The date is picked after typing and is stored as that day at midnight.
    child<ui::DatePicker>(*w, QStringLiteral("dtpPayDate"))->setValue(QDate(2024, 6, 1));
    confirm(*w, boxes);
    // 400 of 1000 leaves the record in state 3 with 400 paid.
    QCOMPARE(goodsInState(id).state, 3);
    QCOMPARE(goodsInState(id).amount, QStringLiteral("400"));
    // After a save the number, supplier and document are cleared and focus returns to the number
    // box, ready for the next record.
    QCOMPARE(box(*w, QStringLiteral("txtID"))->text(), QString());
    QCOMPARE(box(*w, QStringLiteral("txtSupName"))->text(), QString());
    QCOMPARE(focusName(), QStringLiteral("txtID"));
    QVERIFY(!unpaid->isChecked() && !unpaid->isEnabled());
    QVERIFY(!w->CProEntRec);
    QCOMPARE(docs::rowsOf(QStringLiteral("Temp_ProductEnter")), 0);

    // Part paid: the amount so far, the remainder offered; focusing the rest box takes rest mode.
    enterNumber(*w, QString::number(id));
    QVERIFY(option(*w, QStringLiteral("optPayPart"))->isChecked());
    QVERIFY(box(*w, QStringLiteral("txtPayPart"))->isEnabled());
    // The part-paid box shows the 400 paid so far.
    QCOMPARE(box(*w, QStringLiteral("txtPayPart"))->text(), QStringLiteral("400"));
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdIncRecs"))->isEnabled());
    choose(*w, QStringLiteral("optInputPayPart"));
    box(*w, QStringLiteral("txtInputPayPart"))->setText(QStringLiteral("1"));
    // Focusing the rest box switches to rest mode, clears the 1 typed in the part box and offers
    // 1000 − 400 = 600.
    box(*w, QStringLiteral("txtInputPayOver"))->setFocus();
    QVERIFY(option(*w, QStringLiteral("optInputPayOver"))->isChecked());
    QCOMPARE(box(*w, QStringLiteral("txtInputPayPart"))->text(), QString());
    QCOMPARE(box(*w, QStringLiteral("txtInputPayOver"))->text(), QStringLiteral("600"));
    confirm(*w, boxes);
    // Paying the remaining 600 brings the record to state 1 with the full 1000 paid.
    QCOMPARE(goodsInState(id).state, 1);
    QCOMPARE(goodsInState(id).amount, QStringLiteral("1000"));
    // The second row has no handler because the box was cleared after the first save; both rows
    // carry op2 and the clock's day as the day entered.
    QCOMPARE(paymentRows(id), (QStringList{"400 2024-06-01 00:00:00 张三 op2 2024-06-15 00:00:00",
                                           "600 2024-06-01 00:00:00  op2 2024-06-15 00:00:00"}));
    // The picked pay date survives the save and is not reset to today.
    QCOMPARE(child<ui::DatePicker>(*w, QStringLiteral("dtpPayDate"))->Value(), QDate(2024, 6, 1));

    // Paid in full: only the state, the details and the history.
    enterNumber(*w, QString::number(id));
    QRadioButton *paid = option(*w, QStringLiteral("optPayOver"));
    QVERIFY(paid->isChecked() && paid->isEnabled() && paid->font().bold());
    // A fully paid record takes no further entries, so every input and 确认 are disabled.
    for (const char *name : {"optInputPayOver", "txtInputPayOver", "optInputPayPart", "txtInputPayPart", "txtProcesser",
                             "dtpPayDate", "cmdYes"})
        QVERIFY2(!w->findChild<QWidget *>(QString::fromLatin1(name))->isEnabled(), name);
    QCOMPARE(box(*w, QStringLiteral("txtInputPayOver"))->text(), QString());
    QVERIFY(child<QPushButton>(*w, QStringLiteral("cmdIncRecs"))->isEnabled());
    // Editing the number drops it.
    QTest::keyClick(box(*w, QStringLiteral("txtID")), Qt::Key_Backspace);
    QVERIFY(child<QWidget>(*w, QStringLiteral("cmdYes"))->isEnabled());
    QVERIFY(!paid->isChecked() && !paid->isEnabled() && !paid->font().bold());
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QString());
}

// The receipt twin: an order of 500 received 120.5 in part, then its exact rest in part mode.
void TstPayments::receiptInParts()
{
    const qint32 id = order500();
    auto w = open<finance::frmIncome>(QStringLiteral("frmIncome"));
    uitest::ScriptedMessages boxes;
    enterNumber(*w, QString::number(id));
    QCOMPARE(box(*w, QStringLiteral("txtCusName"))->text(), QStringLiteral("客户甲"));
    QVERIFY(option(*w, QStringLiteral("optGetNo"))->isChecked());
    // The order's 10 units at 50 are offered whole in rest mode.
    QCOMPARE(box(*w, QStringLiteral("txtInputGetOver"))->text(), QStringLiteral("500"));
    choose(*w, QStringLiteral("optInputGetPart"));
    QTest::keyClicks(box(*w, QStringLiteral("txtInputGetPart")), QStringLiteral("120.5"));
    confirm(*w, boxes);
    // A part receipt of 120.5 leaves the order in state 6.
    QCOMPARE(orderState(id).state, 6);
    QCOMPARE(orderState(id).amount, QStringLiteral("120.5"));

    enterNumber(*w, QString::number(id));
    QCOMPARE(box(*w, QStringLiteral("txtGetPart"))->text(), QStringLiteral("120.5"));
    // The remainder offered is 500 − 120.5 = 379.5.
    QCOMPARE(box(*w, QStringLiteral("txtInputGetOver"))->text(), QStringLiteral("379.5"));
    choose(*w, QStringLiteral("optInputGetPart"));
    // Typing exactly the remainder in part mode settles the order in full, state 4 with 500
    // received.
    QTest::keyClicks(box(*w, QStringLiteral("txtInputGetPart")), QStringLiteral("379.5"));
    confirm(*w, boxes);
    QCOMPARE(orderState(id).state, 4);
    QCOMPARE(orderState(id).amount, QStringLiteral("500"));
    QCOMPARE(docs::rowsOf(QStringLiteral("IncomeRecord")), 2);
    // The second receipt row carries the logged-in operator.
    QCOMPARE(testdb::scalar(QStringLiteral("SELECT operatorID FROM IncomeRecord WHERE incomeAmount=379.5")).toString(),
             QStringLiteral("op2"));
}

// A number loads only the document it names as a whole number; any other text names none.
// A document that cannot be shown is reported and not shown.
void TstPayments::numbers_data()
{
    // number is typed as is; message is the box expected, and none means the document loads;
    // emptied tells whether the number box is cleared afterwards.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message"); // none: the document loads
    QTest::addColumn<bool>("emptied");
    const QString notFound = QStringLiteral("该进货记录不存在");
    // Blanks around a whole number are ignored.
    QTest::newRow("whole") << " 2 " << QString() << false;
    QTest::newRow("whole with decimals") << "2.0" << QString() << false;
    // 1.5 and 2.5 are refused even though each would round to 2.
    QTest::newRow("fraction below") << "1.5" << notFound << true;
    QTest::newRow("fraction above") << "2.5" << notFound << true;
    // numbers creates only records 1 to 3, so 4 names nothing.
    QTest::newRow("no such record") << "4" << notFound << true;
    // A value beyond the 32-bit range is refused like any unknown number.
    QTest::newRow("beyond the range") << "99999999999" << notFound << true;
    QTest::newRow("not a number") << "abc" << notFound << true;
    // Record 3 exists but has no lines, so it is reported with an error code and its number stays
    // in the box.
    QTest::newRow("no lines") << "3" << QStringLiteral("[%1] 当前的进货单的产品为零").arg(biz::AppErr::UnkownErr) << false;
}

void TstPayments::numbers()
{
    QFETCH(QString, number);
    QFETCH(QString, message);
    QFETCH(bool, emptied);
    goodsIn1000();
    // The two records take numbers 1 and 2 in the fresh folder, and the whole-number rows expect
    // 2.
    goodsIn1000();
    // Record 3 is inserted straight into the table, so it has a supplier and state 2 but no lines.
    testdb::execute(QStringLiteral("INSERT INTO productEnterRecord(productEnterRecordID, enterDate, actualPayment, fundStateID, "
                                   "supplierID, systemDate, operatorID) VALUES (3, ?1, 0, 2, 1, ?1, 'admin')"),
                    {QStringLiteral("2024-05-06 00:00:00")});
    auto w = open<finance::frmPayment>(QStringLiteral("frmPayment"));
    uitest::ScriptedMessages boxes;
    // A box is expected only for refused numbers; loading rows raise none.
    if (!message.isEmpty())
        boxes.expect(message);
    enterNumber(*w, number);
    if (message.isEmpty()) {
        QCOMPARE(w->CProEntRec->ID(), 2);
        QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("1000"));
        return;
    }
    // An unknown number gets an information box; the record without lines gets a critical one.
    QCOMPARE(boxes.last().icon, emptied ? ui::MsgIcon::Information : ui::MsgIcon::Critical);
    QCOMPARE(box(*w, QStringLiteral("txtID"))->text(), emptied ? QString() : number);
    if (emptied)
        QCOMPARE(focusName(), QStringLiteral("txtID"));
    QCOMPARE(box(*w, QStringLiteral("txtSupName"))->text(), QString());
    QVERIFY(!child<QPushButton>(*w, QStringLiteral("cmdDet"))->isEnabled());
    QVERIFY(!w->CProEntRec);
    // Nothing is shown, so 确认 asks nothing.
    click(*w, QStringLiteral("cmdYes"));
    // Setting the number without Enter loads nothing, so the second click also asks nothing.
    box(*w, QStringLiteral("txtID"))->setText(QStringLiteral("1"));
    click(*w, QStringLiteral("cmdYes"));
}

// What 确认 refuses writes nothing and keeps the document on screen.
void TstPayments::refusedEntries_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("handler");
    // asked tells whether the confirmation comes before the refusal: an empty amount is refused
    // before asking, bad values after.
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("icon");

    const int info = int(ui::MsgIcon::Information);
    QTest::newRow("no amount") << "" << "" << false << "请输入付款金额" << "txtInputPayPart" << info;
    // Blanks count as no amount.
    QTest::newRow("blanks") << "  " << "" << false << "请输入付款金额" << "txtInputPayPart" << info;
    QTest::newRow("zero") << "0" << "" << true << "付款金额必须大于零" << "txtInputPayPart" << info;
    QTest::newRow("negative") << "-5" << "" << true << "付款金额必须大于零" << "txtInputPayPart" << info;
    // Text that is not a number gives a type-mismatch error with code 13 and a critical icon.
    QTest::newRow("not a number") << "12元" << "" << true << "[13] 类型不匹配" << "txtInputPayPart"
                                  << int(ui::MsgIcon::Critical);
    // Seven characters remain after the blanks are trimmed, one over the six allowed, so focus
    // goes to the handler box.
    QTest::newRow("handler of 7") << "10" << " 1234567 " << true << "付款经办人不能大于6个字符" << "txtProcesser" << info;
}

void TstPayments::refusedEntries()
{
    QFETCH(QString, amount);
    QFETCH(QString, handler);
    QFETCH(bool, asked);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(int, icon);
    const qint32 id = goodsIn1000();
    auto w = open<finance::frmPayment>(QStringLiteral("frmPayment"));
    enterNumber(*w, QString::number(id));
    choose(*w, QStringLiteral("optInputPayPart"));
    box(*w, QStringLiteral("txtInputPayPart"))->setText(amount);
    box(*w, QStringLiteral("txtProcesser"))->setText(handler);
    {
        // The scripted boxes are scoped so this script ends before the next one is set up.
        uitest::ScriptedMessages boxes;
        if (asked)
            boxes.expect(QStringLiteral("确认此操作吗?"), ui::MsgAnswer::Yes);
        boxes.expect(message);
        click(*w, QStringLiteral("cmdYes"));
        QCOMPARE(int(boxes.last().icon), icon);
    }
    // Focus goes to the box holding the refused value.
    QCOMPARE(focusName(), focus);
    QCOMPARE(docs::rowsOf(QStringLiteral("PaymentRecord")), 0);
    // State 2 is the unpaid state of a new record, so nothing was changed.
    QCOMPARE(goodsInState(id).state, 2);
    QCOMPARE(box(*w, QStringLiteral("txtSupName"))->text(), QStringLiteral("供应商甲"));
    // The refused amount stays as typed, so the user can correct it.
    QCOMPARE(box(*w, QStringLiteral("txtInputPayPart"))->text(), amount);

    // Answering No changes nothing either; a handler of six without its blanks is taken.
    box(*w, QStringLiteral("txtInputPayPart"))->setText(QStringLiteral("10"));
    // " 123456 " is six characters once trimmed, so it is accepted.
    box(*w, QStringLiteral("txtProcesser"))->setText(QStringLiteral(" 123456 "));
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("确认此操作吗?"), ui::MsgAnswer::No);
    // Answering No writes nothing.
    click(*w, QStringLiteral("cmdYes"));
    QCOMPARE(docs::rowsOf(QStringLiteral("PaymentRecord")), 0);
    // The same entries confirmed with Yes book a single payment of 10.
    confirm(*w, boxes);
    QCOMPARE(docs::rowsOf(QStringLiteral("PaymentRecord")), 1);
    QCOMPARE(goodsInState(id).amount, QStringLiteral("10"));
}

// More than is owed, typed in either mode of the receipt window: the message, rest mode with
// the remainder when the part box held it, and nothing written.
void TstPayments::overAmount_data()
{
    // mode is the option chosen; amount is typed into that mode's box; restAfter is what the rest
    // box holds after the refusal.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("restAfter");
    // With 200 of 500 received the rest is 300, and 300.0001 exceeds it by a fraction; the window
    // switches to rest mode with 300.
    QTest::newRow("part mode") << "optInputGetPart" << "300.0001" << "300";
    // 301 typed over the offered rest stays as typed.
    QTest::newRow("rest mode overwritten") << "optInputGetOver" << "301" << "301";
}

void TstPayments::overAmount()
{
    QFETCH(QString, mode);
    QFETCH(QString, amount);
    QFETCH(QString, restAfter);
    const qint32 id = order500();
    auto first = docs::loaded<biz::Order>(id);
    // The first receipt is saved through the business object, not through the window.
    first->Save(docs::receipt("200"));
    auto w = open<finance::frmIncome>(QStringLiteral("frmIncome"));
    enterNumber(*w, QString::number(id));
    choose(*w, mode);
    // Each mode has its own amount box.
    const QString boxName = mode == QStringLiteral("optInputGetPart") ? QStringLiteral("txtInputGetPart")
                                                                      : QStringLiteral("txtInputGetOver");
    box(*w, boxName)->setText(amount);
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("确认此操作吗?"), ui::MsgAnswer::Yes);
    // The refusal comes after the confirmation, so the check runs once Yes is given.
    boxes.expect(biz::AmountText::IncomeOver);
    click(*w, QStringLiteral("cmdYes"));
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
    QVERIFY(option(*w, QStringLiteral("optInputGetOver"))->isChecked());
    QCOMPARE(box(*w, QStringLiteral("txtInputGetOver"))->text(), restAfter);
    QCOMPARE(box(*w, QStringLiteral("txtInputGetPart"))->text(), QString());
    QCOMPARE(focusName(), QStringLiteral("txtInputGetOver"));
    // Only the first receipt exists and the order keeps state 6 with 200 received.
    QCOMPARE(docs::rowsOf(QStringLiteral("IncomeRecord")), 1);
    QCOMPARE(orderState(id).state, 6);
    QCOMPARE(orderState(id).amount, QStringLiteral("200"));
    // The part box still shows the 200 received before.
    QCOMPARE(box(*w, QStringLiteral("txtGetPart"))->text(), QStringLiteral("200"));
}

// A save that fails writes nothing and keeps the entries; the remainder offered afterwards is
// still the stored one, and the retry books it.
void TstPayments::failedSaveWritesNothing()
{
    const qint32 id = goodsIn1000();
    // 400 is paid through the business object, so the record loads part paid.
    docs::loaded<biz::ProductEnterRecord>(id)->Save(docs::payment("400"));
    // The trigger aborts every insert into PaymentRecord, which makes the next save fail inside
    // the database.
    testdb::execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PaymentRecord BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto w = open<finance::frmPayment>(QStringLiteral("frmPayment"));
    enterNumber(*w, QString::number(id));
    choose(*w, QStringLiteral("optInputPayPart"));
    box(*w, QStringLiteral("txtInputPayPart"))->setText(QStringLiteral("250"));
    {
        uitest::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("确认此操作吗?"), ui::MsgAnswer::Yes);
        boxes.expect(QStringLiteral("[%1] 入库记录存盘出错").arg(biz::AppErr::SaveErr));
        click(*w, QStringLiteral("cmdYes"));
        // A failed save is shown as a critical system warning with the save error code.
        QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
    }
    // The state, the amount and the single payment row are as before the attempt.
    QCOMPARE(goodsInState(id).state, 3);
    QCOMPARE(goodsInState(id).amount, QStringLiteral("400"));
    QCOMPARE(docs::rowsOf(QStringLiteral("PaymentRecord")), 1);
    QCOMPARE(box(*w, QStringLiteral("txtInputPayPart"))->text(), QStringLiteral("250"));
    // The loaded record's paid amount is still 400, so the failed 250 was not added in memory
    // either.
    QCOMPARE(w->CProEntRec->ActualPayment().toString(), QStringLiteral("400"));

    testdb::execute(QStringLiteral("DROP TRIGGER refuse"));
    choose(*w, QStringLiteral("optInputPayOver"));
    // With the trigger gone, rest mode offers 1000 − 400 = 600, not a figure that counts the
    // failed 250.
    QCOMPARE(box(*w, QStringLiteral("txtInputPayOver"))->text(), QStringLiteral("600"));
    uitest::ScriptedMessages boxes;
    confirm(*w, boxes);
    // The retry books the 600, settling the record with two payment rows.
    QCOMPARE(goodsInState(id).state, 1);
    QCOMPARE(goodsInState(id).amount, QStringLiteral("1000"));
    QCOMPARE(docs::rowsOf(QStringLiteral("PaymentRecord")), 2);
}

// Enter on the number shown lists the document's lines once in the scratch table.
void TstPayments::sameNumberTwice()
{
    // Two lines, 1 at 10 and 2 at 20, make a sum of 50.
    const qint32 id = docs::goodsIn({{1, 1, "10"}, {2, 2, "20"}});
    auto w = open<finance::frmPayment>(QStringLiteral("frmPayment"));
    enterNumber(*w, QString::number(id));
    enterNumber(*w, QString::number(id));
    // Loading the same number twice leaves each line in the scratch table once.
    QCOMPARE(docs::rowsOf(QStringLiteral("Temp_ProductEnter")), 2);
    QCOMPARE(box(*w, QStringLiteral("txtSum"))->text(), QStringLiteral("50"));

    // So do the details, opened twice.
    for (int opening = 0; opening < 2; ++opening) {
        // Each opening gets its own scripted modal, so each must show the form exactly once.
        uitest::ScriptedModals modals;
        modals.expect(QStringLiteral("frmPayment_ProDets"), [](ui::Form &f) {
            QCOMPARE(child<ui::DataGrid>(f, QStringLiteral("dgProDets"))->rowCount(), 2);
            f.Unload();
        });
        click(*w, QStringLiteral("cmdDet"));
    }
    QCOMPARE(docs::rowsOf(QStringLiteral("Temp_ProductEnter")), 2);
}

// A record paid in three instalments, entered out of date order: the grid lists them by date
// without the number column; the report prints the number once, the supplier and the sum.
void TstPayments::paymentHistory()
{
    // 200 units at 10 make 2000, so the three payments totalling 1535 leave the record part paid
    // and the history button enabled.
    const qint32 id = docs::goodsIn({{1, 200, "10"}});
    auto record = docs::loaded<biz::ProductEnterRecord>(id);
    const struct {
        const char *amount;
        QDate day;
    } payments[] = {{"200.5", QDate(2024, 5, 20)}, {"100", QDate(2024, 5, 10)}, {"1234.5", QDate(2024, 6, 1)}};
    for (const auto &p : payments) {
        auto payment = docs::payment(p.amount);
        payment->setPayDate(p.day);
        payment->setProcesser(QStringLiteral("钱"));
        record->Save(payment);
    }
    auto w = open<finance::frmPayment>(QStringLiteral("frmPayment"));
    enterNumber(*w, QString::number(id));

    QList<report::PageModel> printed;
    QTemporaryDir dir;
    // The recording printer keeps each printed page model and writes its PDF into the temporary
    // folder; the scope ends the replacement when the test ends.
    printtest::PrinterScope printer(printtest::recordingPrinter(printed, finance::drProEntPayRecord::instance(), dir.path()));
    report::PageModel shown;
    QString caption;
    uitest::ScriptedModals modals;
    // The history form opens first; inside it the preview opens the report form, answered by the
    // second expectation.
    modals.expect(QStringLiteral("frmProEntRecPayDets"), [&](ui::Form &f) {
        QCOMPARE(f.windowTitle(), QStringLiteral("进货单款明细"));
        auto *g = child<ui::DataGrid>(f, QStringLiteral("dgPayRecs"));
        QCOMPARE(g->rowCount(), 3);
        // Column 0 is hidden, so the record's number is not repeated on every row.
        QVERIFY(!g->isColumnVisible(0));
        QCOMPARE(g->columnCaption(2), QStringLiteral("金额"));
        g->recordset()->MoveFirst();
        // The first row is the earliest payment, the 100, though it was saved second.
        QCOMPARE(g->text(1), QStringLiteral("2024-05-10"));
        QCOMPARE(g->text(2), QStringLiteral("￥100.00"));
        g->recordset()->MoveLast();
        QCOMPARE(g->text(2), QStringLiteral("￥1,234.50"));
        QCOMPARE(g->text(4), QStringLiteral("管理员"));
        // Preview opens the report modally; Print goes to the recording printer; Esc then closes
        // the history form.
        click(f, QStringLiteral("cmdPreview"));
        click(f, QStringLiteral("cmdPrint"));
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    });
    modals.expect(QStringLiteral("drProEntPayRecord"), [&](ui::Form &preview) {
        caption = preview.windowTitle();
        shown = finance::drProEntPayRecord::instance().layout();
        preview.Unload();
    });
    click(*w, QStringLiteral("cmdIncRecs"));
    // Both scripted forms have been shown.
    QCOMPARE(modals.pending(), 0);

    QCOMPARE(caption, QStringLiteral("进货单付款记录"));
    QCOMPARE(printed.size(), 1);
    // The preview and the printout are checked alike: one page, the number and supplier once, and
    // the amounts in date order.
    for (const report::PageModel &m : {shown, printed[0]}) {
        QCOMPARE(m.pageCount(), 1);
        const report::Page &page = m.pages[0];
        QCOMPARE(page.textsOf(QStringLiteral("rptLblName")), QStringList{QStringLiteral("医疗器械贸易有限公司")});
        QCOMPARE(page.textsOf(QStringLiteral("txt进货单编号")), QStringList{QString::number(id)});
        QCOMPARE(page.textsOf(QStringLiteral("rptLblSupName")), QStringList{QStringLiteral("供应商甲")});
        QCOMPARE(page.textsOf(QStringLiteral("txt金额")), (QStringList{"￥100.00", "￥200.50", "￥1,234.50"}));
        QCOMPARE(page.textsOf(QStringLiteral("txt付款日期")), (QStringList{"2024-05-10", "2024-05-20", "2024-06-01"}));
        // The total is 100 + 200.5 + 1234.5 = 1535.
        QCOMPARE(page.textsOf(QStringLiteral("Function1")), QStringList{QStringLiteral("￥1,535.00")});
        QCOMPARE(page.textsOf(QStringLiteral("Label6")), QStringList{QStringLiteral("1")});
        QCOMPARE(page.textsOf(QStringLiteral("Label8")), QStringList{QStringLiteral("1")});
    }
    // The recording printer wrote its first copy as a non-empty PDF.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("copy1.pdf"))).size() > 0);
}

// The receipts of an order as of the moment the report runs, by receipt date; an order
// without receipts shows an empty grid, a window without an order an empty report.
void TstPayments::receiptHistory()
{
    // Without an order: the designed columns, empty, and an empty report.
    {
        // A history form with no order still loads its six designed columns, with no rows.
        finance::frmOrdIncDets none;
        none.Load();
        QCOMPARE(grid(none, QStringLiteral("dgIncRecs"))->columnCount(), 6);
        QCOMPARE(grid(none, QStringLiteral("dgIncRecs"))->rowCount(), 0);
        uitest::ScriptedModals modals;
        modals.expect(QStringLiteral("drOrdIncRecord"), [](ui::Form &preview) {
            // The report previewed without an order has no amount texts on its first page.
            QVERIFY(finance::drOrdIncRecord::instance().layout().pages.value(0).textsOf(QStringLiteral("txt金额")).isEmpty());
            preview.Unload();
        });
        click(none, QStringLiteral("cmdPreview"));
    }

    const qint32 id = order500();
    auto w = open<finance::frmIncome>(QStringLiteral("frmIncome"));
    enterNumber(*w, QString::number(id));
    uitest::ScriptedModals modals;
    modals.expect(QStringLiteral("frmOrdIncDets"), [&](ui::Form &f) {
        QCOMPARE(child<ui::DataGrid>(f, QStringLiteral("dgIncRecs"))->rowCount(), 0);
        f.Unload();
    });
    // Unpaid: the button stays disabled, so open the history as the button would.
    finance::frmOrdIncDets history(w.get());
    history.COrder = w->COrder;
    history.Load();
    ui::showModal(history, w.get());

    auto order = docs::loaded<biz::Order>(id);
    // The receipts are saved out of date order so the report is seen to sort them.
    for (const auto &[amount, day] : {std::pair{"50", QDate(2024, 6, 3)}, std::pair{"25", QDate(2024, 6, 1)}}) {
        auto receipt = docs::receipt(amount);
        receipt->setIncomeDate(day);
        order->Save(receipt);
    }
    // The report is initialised again with the order, so it reads the receipts as they stand now.
    finance::drOrdIncRecord::instance().Init(order);
    const report::Page page = finance::drOrdIncRecord::instance().layout().pages.value(0);
    QCOMPARE(page.textsOf(QStringLiteral("txt到款日期")), (QStringList{"2024-06-01", "2024-06-03"}));
    QCOMPARE(page.textsOf(QStringLiteral("rptLblCusName")), QStringList{QStringLiteral("客户甲")});
    // The total is 50 + 25 = 75.
    QCOMPARE(page.textsOf(QStringLiteral("Function1")), QStringList{QStringLiteral("￥75.00")});
    QCOMPARE(page.textsOf(QStringLiteral("Label4")), QStringList{QStringLiteral("收款合计：")});
}

// QTEST_MAIN supplies main with an application object, and the moc include is needed because the
// class with Q_OBJECT sits in this source file.
QTEST_MAIN(TstPayments)
#include "tst_payments.moc"
