/*
 * Drives the two arrears windows, one for customers and one for suppliers, and the four arrears
 * reports against a fixture database that is rebuilt for every test. Each window test opens the
 * form through the window registry and acts on it as an operator would, with clicks, keys and
 * picker changes. It then checks the total box, the partner tree, and the message boxes and modal
 * windows the form raises, which ScriptedMessages and ScriptedModals answer in the order they were
 * expected. The Side table lets one data-driven test run against both windows by naming each
 * window's controls, keys and texts. Report tests set a report's partner and dates, call Init, and
 * read the laid-out pages control by control.
 */
#include "arrearsreports.h"
#include "company.h"
#include "dereport.h"
#include "documents.h"
#include "errenum.h"
#include "finance.h"
#include "frame.h"
#include "frmincome_prodets.h"
#include "frmpayment_prodets.h"
#include "frmqryarrearagesup.h"
#include "frmqryarrsupprintselect.h"
#include "frmqrycusarrearage.h"
#include "frmqrycusarrprintselect.h"
#include "globals.h"
#include "orders.h"
#include "pagemodel.h"
#include "pointer.h"
#include "printer.h"
#include "printtest.h"
#include "testfolder.h"
#include "treeview.h"
#include "uitest.h"
#include "windowregistry.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

using finance::ArrearsForm;

namespace {

// Start of the default range: the pickers open on the first day of the fixed clock's year.
const QDate kStart(2024, 1, 1);
// Matches the fixed clock, so the end picker's default and every "today" in expected texts is this
// date.
const QDate kToday(2024, 6, 15);
// Lies before kStart, so a record dated here must be left out of every list, total and report.
const QDate kOutside(2023, 3, 1);

using wintest::child;
using wintest::click;

// The documents of the fixture. Customer 1: an order of 1000 with 400 received, a settled
// order of 300 and an unpaid one outside the range; customer 2: an unpaid order of 200;
// customer 3: nothing. Supplier 1: a record of 500 with 200 paid, a settled one of 30 and an
// unpaid one outside the range; supplier 2: an unpaid record of 80; supplier 3: nothing. The
// range is the current year: 2024-01-01 to 2024-06-15, every other document on 2024-05-06.
struct Fixture {
    // Order IDs as returned by Save; tests use them to build tree keys and to target SQL updates.
    qint32 open, settled, outside, other;
    // Goods-in record IDs, kept the same way as the order IDs above.
    qint32 record, recordSettled, recordOutside, otherRecord;
};

// Saves one order holding a single sale line from lot 1 and returns what Save returns, which is
// the new order's ID. With received set, a receipt of that amount goes in with the save; without
// it the order stays wholly unpaid. For example, saveOrder(1, 10, "100", "400") stores an order
// worth 1000 for customer 1 with 400 received, leaving 600 owed.
qint32 saveOrder(qint32 customer, qint32 quantity, const char *price, const char *received = nullptr,
                 const QDate &day = docs::kDay)
{
    auto o = docs::order({docs::saleLine(docs::lotOf(1), quantity, price, customer)}, customer);
    o->setOrderDate(day);
    return o->Save(received ? docs::receipt(received) : nullptr);
}

// Saves one goods-in record with a single line for the given product, optionally paying it in the
// same save, and returns its ID. For example, saveRecord(1, 1, 100, "5", "200") is worth 500 with
// 200 paid, so 300 stays owed to supplier 1.
qint32 saveRecord(qint32 supplier, qint32 product, qint32 quantity, const char *price, const char *paid = nullptr,
                  const QDate &day = docs::kDay)
{
    return docs::goodsInRecord({{product, quantity, price}}, supplier, day)->Save(paid ? docs::payment(paid) : nullptr);
}

// Builds the documents described above on top of the shared master data. The totals the tests
// expect follow from these values: customers owe 600 + 200 = 800 and the company owes suppliers
// 300 + 80 = 380.
Fixture makeFixture()
{
    docs::fillMasterData();
    // A third partner on each side with no documents at all, used to reach the "nothing in this
    // range" text of a partner node.
    testdb::execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES (3, 'C3', '客户丙')"));
    testdb::execute(QStringLiteral("INSERT INTO supplier(supplierID, suo, name) VALUES (3, 'S3', '供应商丙')"));
    // Value-initialised so that every ID is zero until its save returns.
    Fixture f{};
    f.record = saveRecord(1, 1, 100, "5", "200");
    f.recordSettled = saveRecord(1, 2, 10, "3", "30");
    f.recordOutside = saveRecord(1, 3, 10, "4", nullptr, kOutside);
    f.otherRecord = saveRecord(2, 3, 20, "4");
    f.open = saveOrder(1, 10, "100", "400");
    f.settled = saveOrder(1, 2, "150", "300");
    f.outside = saveOrder(1, 1, "50", nullptr, QDate(2023, 1, 10));
    f.other = saveOrder(2, 4, "50");
    return f;
}

// What the tests of both windows read of each.
struct Side {
    // Object names of the window, its tree and its total box, followed by texts the tests compare
    // against: the root label, the document key prefix, partner 1's plain name, the end of a
    // no-documents node, the start of a document node and the empty-range message.
    QString window, tree, box, rootText, documentPrefix, partner1, noDocumentsEnd, documentTextPrefix, emptyRange;
    // True where the detail button starts disabled and becomes usable only once a document is
    // selected; the supplier window keeps it enabled from the start.
    bool detailsFollowDocument;
};

const Side kCustomers{QStringLiteral("frmQryCusArrearage"), QStringLiteral("trevCuss"),
                      QStringLiteral("txtOrdersArrearage"), QStringLiteral("客户列表"), QStringLiteral("Order:"),
                      QStringLiteral("客户甲"), QStringLiteral("没有购货]"), QStringLiteral("销售单编号: "),
                      QStringLiteral("在这段时间没有订单"), true};
const Side kSuppliers{QStringLiteral("frmQryArrearageSup"), QStringLiteral("trevSups"),
                      QStringLiteral("txtProEntRecsArrearage"), QStringLiteral("供应商列表"),
                      QStringLiteral("ProductEnterRecord:"), QStringLiteral("供应商甲"), QStringLiteral("没有进货入库]"),
                      QStringLiteral("进货单编号: "), QStringLiteral("在这段时间没有进货单"), false};

// Maps a data row's customers column to the matching Side, so one test body serves both windows.
const Side &side(bool customers) { return customers ? kCustomers : kSuppliers; }

// The window as the main window makes it, shown and active.
std::unique_ptr<ArrearsForm> open(const Side &s)
{
    // Registers the finance windows before the lookup, because windowEntry resolves names only
    // among registered windows.
    finance::registerWindows();
    // Created without a parent, the same way the main window creates it; the unique_ptr owns it
    // and closes it when the test ends.
    std::unique_ptr<ArrearsForm> w(static_cast<ArrearsForm *>(shell::windowEntry(s.window)->create(nullptr)));
    // A window that fails to show is only logged and still returned, so the test's own checks
    // report the failure.
    if (!uitest::showActive(w.get()))
        qWarning("%s did not open", qPrintable(s.window));
    return w;
}

// A mouse click on the node's label, as the operator gives it.
void clickNode(ArrearsForm &w, const QString &key)
{
    // Goes through the form's trev, the tree the form itself handles clicks on.
    wintest::clickNode(*w.trev, key);
}

// Builds a partner node key; for example, id 1 gives "1ID".
QString partnerKey(qint32 id) { return QString::number(id) + QStringLiteral("ID"); }
// Builds a document node key; for example, customer order 5 gives "Order:5ID".
QString documentKey(const Side &s, qint32 id) { return s.documentPrefix + QString::number(id) + QStringLiteral("ID"); }

// Collects the keys of the node's direct children in tree order, so comparisons also check order
// and that nothing is listed twice.
QStringList childKeys(const ui::TreeNode &node)
{
    QStringList keys;
    for (int i = 0; i < node.Children(); ++i)
        keys << node.Child(i).Key();
    return keys;
}

// Reads a single value from the test database as text.
QString scalarText(const QString &sql) { return testdb::scalar(sql).toString(); }

// The texts of a control over all pages, in page order.
QStringList textsOf(const report::PageModel &m, const QString &control)
{
    QStringList all;
    // Pages are visited in order, so the result lists a control's texts top to bottom across the
    // whole report.
    for (const report::Page &p : m.pages)
        all << p.textsOf(control);
    return all;
}

} // namespace

class TstArrears : public QObject {
    Q_OBJECT
    FixedClock m_clock; // today is 2024-06-15
    // Lives as long as the test object and gives every test the same UI environment.
    uitest::Environment m_env;
    // Recreated in init, so each test starts from a fresh database folder.
    std::unique_ptr<TestFolder> m_folder;
    Fixture m_f{};

private slots:
    // Runs before every test: it connects a new folder, initialises the report data environment,
    // and only then builds the fixture, because the fixture writes to that database. It sets the
    // current operator and company last; the report tests read the company name from it.
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        biz::deReport().Initialize();
        m_f = makeFixture();
        shell::CurrentOperator() = docs::loaded<biz::Operator>(QStringLiteral("admin"));
        shell::CurrentCompany() = std::make_shared<biz::Company>();
        shell::CurrentCompany()->GetData();
    }
    // Drops the shared operator and company before the folder, then resets the mouse pointer, so
    // no test sees state left over by the previous one.
    void cleanup()
    {
        shell::CurrentOperator().reset();
        shell::CurrentCompany().reset();
        m_folder.reset();
        ui::setMousePointer(ui::MousePointer::Default);
    }

    void opening_data();
    void opening();
    void refresh_data();
    void refresh();
    void tree_data();
    void tree();
    void settledAndOverpaid();
    void receiptThroughReceiptWindow();
    void repeatedAndFailingDocumentQuery();
    void detailButton();
    void printChoice_data();
    void printChoice();
    void reports_data();
    void reports();
    void reportRunsAgainEachTime();
    void pageNumbers();
    void reportFailureShownOnce();
};

// Only the caption differs per row; every other expected value comes from the window's Side.
void TstArrears::opening_data()
{
    QTest::addColumn<bool>("customers");
    QTest::addColumn<QString>("caption");
    QTest::newRow("customers") << true << QStringLiteral("客户欠款");
    QTest::newRow("suppliers") << false << QStringLiteral("公司欠款(供应商)");
}

void TstArrears::opening()
{
    QFETCH(bool, customers);
    QFETCH(QString, caption);
    const Side &s = side(customers);
    auto w = open(s);
    QCOMPARE(w->windowTitle(), caption);
    auto *tree = child<ui::TreeView>(*w, s.tree);
    QCOMPARE(tree->Count(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), s.rootText);
    QCOMPARE(child<ui::DatePicker>(*w, QStringLiteral("dtpStartDate"))->Value(), kStart);
    QCOMPARE(child<ui::DatePicker>(*w, QStringLiteral("dtpEndDate"))->Value(), kToday);
    QVERIFY(child<QLineEdit>(*w, s.box)->text().isEmpty());
    QVERIFY(child<QProgressBar>(*w, QStringLiteral("prob"))->isHidden());
    // The detail button is disabled at opening only for the customer window, as
    // detailsFollowDocument says.
    QCOMPARE(child<QPushButton>(*w, QStringLiteral("cmdDets"))->isEnabled(), !s.detailsFollowDocument);
    QCOMPARE(child<QPushButton>(*w, QStringLiteral("cmdDets"))->text(), QStringLiteral("产品明细(&D)"));
}

void TstArrears::refresh_data()
{
    QTest::addColumn<bool>("customers");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("settleSql"); // takes 100 more off the open document
    QTest::addColumn<QString>("totalAfter");
    // The customers row runs 1000 - 400 = 600 plus 200 = 800, and after the update 1000 - 500 =
    // 500 plus 200 = 700.
    QTest::newRow("customers") << true << QStringLiteral("￥800")
                               << QStringLiteral("UPDATE \"order\" SET actualIncome = 500 WHERE actualIncome = 400")
                               << QStringLiteral("￥700");
    // The suppliers row runs 500 - 200 = 300 plus 80 = 380, and after the update 500 - 300.5 =
    // 199.5 plus 80 = 279.5, which also shows a fractional amount printed without padding zeros.
    QTest::newRow("suppliers") << false << QStringLiteral("￥380")
                               << QStringLiteral("UPDATE productEnterRecord SET actualPayment = 300.5 WHERE actualPayment = 200")
                               << QStringLiteral("￥279.5");
}

// The pickers open on the current year and the first refresh fills the box; later presses
// change nothing until a picker is touched again.
void TstArrears::refresh()
{
    QFETCH(bool, customers);
    QFETCH(QString, total);
    QFETCH(QString, settleSql);
    QFETCH(QString, totalAfter);
    const Side &s = side(customers);
    auto w = open(s);
    auto *box = child<QLineEdit>(*w, s.box);
    click(*w, QStringLiteral("cmdRefsh"));
    QCOMPARE(box->text(), total);

    // Changes the database behind the window; the next press must still show the old total,
    // proving the refresh runs again only after a picker is touched.
    testdb::execute(settleSql);
    click(*w, QStringLiteral("cmdRefsh"));
    QCOMPARE(box->text(), total);
    // On its text, as the operator clicks it.
    QTest::mouseClick(w->dtpEndDate->findChild<QLineEdit *>(), Qt::LeftButton);
    // Clicking the picker leaves its date as it was and only clears the box, which re-arms the
    // refresh button.
    QCOMPARE(w->dtpEndDate->Value(), kToday);
    QVERIFY(box->text().isEmpty());
    click(*w, QStringLiteral("cmdRefsh"));
    QCOMPARE(box->text(), totalAfter);

    // A range without documents: its message, the box empty, and the button tries again.
    w->dtpStartDate->setValue(QDate(2020, 1, 1));
    w->dtpEndDate->setValue(QDate(2020, 12, 31));
    // Two copies of the message are expected: one for the button press and one for the Enter key
    // below.
    uitest::ScriptedMessages boxes;
    boxes.expect(s.emptyRange).expect(s.emptyRange);
    click(*w, QStringLiteral("cmdRefsh"));
    QVERIFY(box->text().isEmpty());
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
    QCOMPARE(boxes.last().title, QStringLiteral("系统提示"));
    // Enter in a picker refreshes.
    w->dtpStartDate->setFocus();
    QTest::keyClick(w->dtpStartDate, Qt::Key_Return);
    // No scripted box left means Enter in the start picker ran the refresh and showed the second
    // message.
    QCOMPARE(boxes.pending(), 0);
}

void TstArrears::tree_data()
{
    QTest::addColumn<bool>("customers");
    QTest::addColumn<QString>("owed");
    QTest::newRow("customers") << true << QStringLiteral("600");
    QTest::newRow("suppliers") << false << QStringLiteral("300");
}

void TstArrears::tree()
{
    QFETCH(bool, customers);
    QFETCH(QString, owed);
    const Side &s = side(customers);
    // Only the open document of partner 1 is expected under the partner; the settled one and the
    // one dated outside the range are not listed.
    const qint32 openDoc = customers ? m_f.open : m_f.record;
    auto w = open(s);
    const ui::TreeNode root = w->trev->Node(customers ? QStringLiteral("Customers") : QStringLiteral("Suppliers"));

    // The first click on the root lists the partners once.
    clickNode(*w, root.Key());
    // A second click must not add the partners again; childKeys would show six keys if it did.
    clickNode(*w, root.Key());
    QCOMPARE(childKeys(root), (QStringList{partnerKey(1), partnerKey(2), partnerKey(3)}));
    QVERIFY(root.Expanded());
    QVERIFY(w->prob->isHidden());

    // A partner: its open document of the range only, and what it owes.
    const ui::TreeNode partner = w->trev->Node(partnerKey(1));
    clickNode(*w, partner.Key());
    // Partner 1's label is its name followed by the amount still owed: 600 for customers and 300
    // for suppliers.
    const QString owes = s.partner1 + QStringLiteral("     [欠款:￥") + owed + QStringLiteral("]");
    QCOMPARE(partner.Text(), owes);
    QVERIFY(partner.Bold());
    QCOMPARE(childKeys(partner), QStringList{documentKey(s, openDoc)});
    QCOMPARE(partner.Tag(), customers ? QStringLiteral("Customer") : QStringLiteral("Supplier"));

    // A document: its date and what remains of it.
    clickNode(*w, documentKey(s, openDoc));
    const ui::TreeNode doc = w->trev->Node(documentKey(s, openDoc));
    QCOMPARE(doc.Text(), s.documentTextPrefix + QString::number(openDoc) + QStringLiteral("    [2024-05-06]    [欠款:￥")
                             + owed + QStringLiteral("]"));
    QVERIFY(doc.Bold());
    QVERIFY(w->cmdDets->isEnabled());
    // Clicking the same document again must not add a second arrears tag to its text.
    clickNode(*w, documentKey(s, openDoc));
    QCOMPARE(doc.Text().count(QStringLiteral("[欠款")), 1);

    // The same partner again: decorated once, still bold, its documents listed afresh.
    clickNode(*w, partner.Key());
    QCOMPARE(partner.Text(), owes);
    QVERIFY(partner.Bold());
    // Clicking the partner again rebuilds its document nodes, so the document is back to its plain
    // prefix and ID.
    QCOMPARE(w->trev->Node(documentKey(s, openDoc)).Text(), s.documentTextPrefix + QString::number(openDoc));

    // A partner without documents in the range; the dates are the pickers' at the click.
    w->dtpStartDate->setValue(QDate(2024, 2, 1));
    clickNode(*w, partnerKey(3));
    QCOMPARE(w->trev->Node(partnerKey(3)).Text(),
             (customers ? QStringLiteral("客户丙") : QStringLiteral("供应商丙")) + QStringLiteral("   [从2024-02-01 到2024-06-15")
                 + s.noDocumentsEnd);
    // With a partner selected rather than a document, the detail button follows
    // detailsFollowDocument: disabled for customers, still enabled for suppliers.
    QCOMPARE(w->cmdDets->isEnabled(), !customers);
    // Selecting another partner returns the previous one to its plain, non-bold name, while the
    // root label stays unchanged.
    QCOMPARE(partner.Text(), s.partner1);
    QVERIFY(!partner.Bold());
    QCOMPARE(root.Text(), s.rootText);
}

// A customer whose orders of the range are all settled owes nothing and lists none; an
// order paid beyond its total is listed with what it owes back.
void TstArrears::settledAndOverpaid()
{
    // Customer 2's only order is worth 200, so receiving 200 settles it: the partner shows 0 and
    // has no child nodes.
    testdb::execute(QStringLiteral("UPDATE \"order\" SET actualIncome = 200 WHERE orderID = ?"), {m_f.other});
    auto w = open(kCustomers);
    clickNode(*w, QStringLiteral("Customers"));
    clickNode(*w, partnerKey(2));
    const ui::TreeNode partner = w->trev->Node(partnerKey(2));
    QCOMPARE(partner.Text(), QStringLiteral("客户乙     [欠款:￥0]"));
    QCOMPARE(partner.Children(), 0);

    // Receiving 250.25 against 200 leaves -50.25; the order is listed again and the negative
    // amount is shown as it is.
    testdb::execute(QStringLiteral("UPDATE \"order\" SET actualIncome = 250.25 WHERE orderID = ?"), {m_f.other});
    clickNode(*w, partnerKey(2));
    QCOMPARE(partner.Text(), QStringLiteral("客户乙     [欠款:￥-50.25]"));
    QCOMPARE(childKeys(partner), QStringList{documentKey(kCustomers, m_f.other)});
}

// A receipt of 100 registered through the receipt window: the box, the tree and the report
// then show 500 for the order of 1000 that had 400 received.
void TstArrears::receiptThroughReceiptWindow()
{
    auto w = open(kCustomers);
    click(*w, QStringLiteral("cmdRefsh"));
    QCOMPARE(w->txtTotal->text(), QStringLiteral("￥800"));
    {
        // Registration is called again before the receipt window is looked up through the same
        // registry.
        finance::registerWindows();
        std::unique_ptr<ui::Form> receipt(shell::windowEntry(QStringLiteral("frmIncome"))->create(nullptr));
        QVERIFY(uitest::showActive(receipt.get()));
        auto *number = child<QLineEdit>(*receipt, QStringLiteral("txtID"));
        number->setFocus();
        number->setText(QString::number(m_f.open));
        // Enter in the number box loads the order, so the part-payment option and the confirmation
        // act on it.
        QTest::keyClick(number, Qt::Key_Return);
        wintest::choose(*receipt, QStringLiteral("optInputGetPart"));
        child<QLineEdit>(*receipt, QStringLiteral("txtInputGetPart"))->setText(QStringLiteral("100"));
        uitest::ScriptedMessages boxes;
        // The receipt window asks for confirmation; answering Yes is what saves the receipt of
        // 100.
        boxes.expect(QStringLiteral("确认此操作吗?"), ui::MsgAnswer::Yes);
        click(*receipt, QStringLiteral("cmdYes"));
        QCOMPARE(boxes.pending(), 0);
        click(*receipt, QStringLiteral("cmdExit"));
    }
    // The arrears window is made active again before its picker is clicked, since it was shown
    // beneath the receipt window.
    QVERIFY(uitest::showActive(w.get()));
    // Touching the end picker re-arms the refresh, without which the box would keep showing 800.
    QTest::mouseClick(w->dtpEndDate->findChild<QLineEdit *>(), Qt::LeftButton);
    click(*w, QStringLiteral("cmdRefsh"));
    // Customer 1 now owes 1000 - 500 = 500 and customer 2 still owes 200, giving 700.
    QCOMPARE(w->txtTotal->text(), QStringLiteral("￥700"));
    clickNode(*w, QStringLiteral("Customers"));
    clickNode(*w, partnerKey(1));
    QCOMPARE(w->trev->Node(partnerKey(1)).Text(), QStringLiteral("客户甲     [欠款:￥500]"));
    clickNode(*w, documentKey(kCustomers, m_f.open));
    QVERIFY(w->trev->Node(documentKey(kCustomers, m_f.open)).Text().endsWith(QStringLiteral("[欠款:￥500]")));

    // The report object is requested again here, not built by the window, and is read after Init
    // from its own layout.
    auto &r = finance::arrearsReport<finance::drCurCusOrdsArrearage>();
    r.Customer = docs::loaded<biz::Customer>(1);
    r.StartDate = kStart;
    r.EndDate = kToday;
    r.Init();
    QCOMPARE(textsOf(r.layout(), QStringLiteral("Text3")), QStringList{QStringLiteral("￥500.00")});
}

// A document the query returns twice is listed once and the loading goes on; a query that
// fails is reported and the partner counts as one without documents.
void TstArrears::repeatedAndFailingDocumentQuery()
{
    // A second unpaid order of 10 for customer 1 dated inside the range, so the partner should owe
    // 600 + 10 = 610.
    const qint32 second = saveOrder(1, 1, "10");
    const QString stored = scalarText(QStringLiteral("SELECT sql FROM saved_query WHERE name = 'Qry_OrderByCustomerID'"));
    // Keeps the part of the saved query before its first ORDER BY, so the query can be joined to
    // itself with UNION ALL and ordered again by orderID, returning every order twice.
    const QString select = stored.section(QStringLiteral("ORDER BY"), 0, 0);
    testdb::execute(QStringLiteral("UPDATE saved_query SET sql = ? WHERE name = 'Qry_OrderByCustomerID'"),
                    {select + QStringLiteral(" UNION ALL ") + select + QStringLiteral(" ORDER BY orderID")});
    auto w = open(kCustomers);
    clickNode(*w, QStringLiteral("Customers"));
    clickNode(*w, partnerKey(1));
    const ui::TreeNode partner = w->trev->Node(partnerKey(1));
    // Each document appears once although the query returns it twice, and the loading carries on
    // past the repeat to the next order.
    QCOMPARE(childKeys(partner), (QStringList{documentKey(kCustomers, m_f.open), documentKey(kCustomers, second)}));
    QVERIFY(partner.Expanded());
    QVERIFY(w->prob->isHidden());
    // Repeated rows are not counted twice: 610, not 1220.
    QCOMPARE(partner.Text(), QStringLiteral("客户甲     [欠款:￥610]"));

    // Replaces the query with one that cannot run, so the next document load for any customer
    // fails.
    testdb::execute(QStringLiteral("UPDATE saved_query SET sql = 'SELECT nothing FROM nowhere' WHERE name = 'Qry_OrderByCustomerID'"));
    QString failure;
    try {
        biz::Customer customer;
        customer.setID(2);
        // The same call the window makes is run directly here to capture the exact error number
        // and description, which the window must show as "[number] description".
        biz::Orders().GetByCustomer(customer, kStart, kToday);
    } catch (const db::AppError &e) {
        failure = QStringLiteral("[%1] %2").arg(e.number()).arg(e.description());
    }
    QVERIFY(!failure.isEmpty());
    uitest::ScriptedMessages boxes;
    boxes.expect(failure);
    clickNode(*w, partnerKey(2));
    QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
    // After the failure, partner 2's node ends like that of a customer without orders in the
    // range.
    QVERIFY(w->trev->Node(partnerKey(2)).Text().endsWith(QStringLiteral("没有购货]")));
    QVERIFY(w->prob->isHidden());
}

// The detail button empties the scratch table whatever is selected, opens nothing for a
// partner, and shows the lines of a document in its viewer; a failure is shown and the
// window stays usable.
void TstArrears::detailButton()
{
    auto w = open(kCustomers);
    clickNode(*w, QStringLiteral("Customers"));
    clickNode(*w, partnerKey(1));
    clickNode(*w, documentKey(kCustomers, m_f.open));
    // Going from the document back to the partner leaves the order's lines in the scratch table;
    // the next press of the detail button must empty it.
    clickNode(*w, partnerKey(1));
    QVERIFY(docs::rowsOf(QStringLiteral("Temp_OrderDet")) > 0);
    click(*w, QStringLiteral("cmdDets"));
    QCOMPARE(docs::rowsOf(QStringLiteral("Temp_OrderDet")), 0);

    clickNode(*w, documentKey(kCustomers, m_f.open));
    uitest::ScriptedModals modals;
    modals.expect(QStringLiteral("frmIncome_ProDets"), [&](ui::Form &viewer) {
        QCOMPARE(static_cast<finance::frmIncome_ProDets &>(viewer).COrder->ID(), m_f.open);
        // The scratch table holds one row, matching the single sale line of the open order.
        QCOMPARE(docs::rowsOf(QStringLiteral("Temp_OrderDet")), 1);
        click(viewer, QStringLiteral("cmdExit"));
    });
    click(*w, QStringLiteral("cmdDets"));
    QCOMPARE(modals.pending(), 0);

    // Removing the order's lines makes reading them fail, which the window must report under the
    // warning title without closing.
    testdb::execute(QStringLiteral("DELETE FROM orderDet WHERE orderID = ?"), {m_f.open});
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("[%1] ").arg(biz::AppErr::UnkownErr) + biz::UnknownText::OrderDetsRead);
    click(*w, QStringLiteral("cmdDets"));
    QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
    QVERIFY(w->isVisible());

    auto s = open(kSuppliers);
    // With nothing selected in the supplier window, the button still empties the goods-in scratch
    // table.
    click(*s, QStringLiteral("cmdDets"));
    QCOMPARE(docs::rowsOf(QStringLiteral("Temp_ProductEnter")), 0);
    clickNode(*s, QStringLiteral("Suppliers"));
    clickNode(*s, partnerKey(2));
    clickNode(*s, documentKey(kSuppliers, m_f.otherRecord));
    // The modals object is reused: a new expectation is queued for the supplier's viewer.
    modals.expect(QStringLiteral("frmPayment_ProDets"), [&](ui::Form &viewer) {
        QCOMPARE(static_cast<finance::frmPayment_ProDets &>(viewer).CProductEnterRecord->ID(), m_f.otherRecord);
        click(viewer, QStringLiteral("cmdExit"));
    });
    click(*s, QStringLiteral("cmdDets"));
    QCOMPARE(modals.pending(), 0);
}

void TstArrears::printChoice_data()
{
    QTest::addColumn<bool>("customers");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("noPartner");
    QTest::newRow("customers") << true << QStringLiteral("frmQryCusArrPrintSelect") << QStringLiteral("optCurCus")
                               << QStringLiteral("请先在客户列表中点击一个客户，或者选择打印所有客户欠款报表");
    QTest::newRow("suppliers") << false << QStringLiteral("frmQryArrSupPrintSelect") << QStringLiteral("optCurSup")
                               << QStringLiteral("请先在供应商列表中点击一个供应商，或者选择打印所有公司欠供应商的款项报表");
}

// The print button hands over the range in the frame caption and the partner clicked last;
// "current" without a partner says what to choose.
void TstArrears::printChoice()
{
    QFETCH(bool, customers);
    QFETCH(QString, choice);
    QFETCH(QString, current);
    QFETCH(QString, noPartner);
    const Side &s = side(customers);
    auto w = open(s);
    // The frame caption of the choice window must show this start date and today's date.
    w->dtpStartDate->setValue(QDate(2024, 3, 1));

    uitest::ScriptedModals modals;
    uitest::ScriptedMessages boxes;
    // The message for a report of the current partner when no partner has been clicked; it is
    // raised by Preview inside the choice window below.
    boxes.expect(noPartner);
    modals.expect(choice, [&](ui::Form &f) {
        QCOMPARE(child<ui::Frame>(f, QStringLiteral("framPrint"))->title(), QStringLiteral("从2024-03-01至2024-06-15"));
        QVERIFY(child<QRadioButton>(f, current)->isChecked());
        // Preview with "current" chosen and no partner raises the queued message instead of a
        // report.
        click(f, QStringLiteral("cmdPreview"));
        // Esc presses 返回.
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    });
    click(*w, QStringLiteral("cmdYes"));
    QCOMPARE(modals.pending(), 0);

    clickNode(*w, customers ? QStringLiteral("Customers") : QStringLiteral("Suppliers"));
    // Clicking partner 2 is what makes it the partner passed to the choice window.
    clickNode(*w, partnerKey(2));
    modals.expect(choice, [&](ui::Form &f) {
        if (customers)
            QCOMPARE(static_cast<finance::frmQryCusArrPrintSelect &>(f).CCustomer->ID(), 2);
        else
            QCOMPARE(static_cast<finance::frmQryArrSupPrintSelect &>(f).CSupplier->ID(), 2);
        click(f, QStringLiteral("cmdExit"));
    });
    click(*w, QStringLiteral("cmdYes"));
    QCOMPARE(modals.pending(), 0);
}

void TstArrears::reports_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("names");   // group headers, top to bottom
    QTest::addColumn<QString>("amounts"); // detail amounts, top to bottom
    QTest::addColumn<QString>("owed");    // group sums of the arrears
    QTest::addColumn<QString>("grand");   // the two sums of the report footer
    // The report shows the document amount, 1000 for customer 1, and its arrears of 600; the
    // settled order and the one outside the range are not printed.
    QTest::newRow("one customer") << "drCurCusOrdsArrearage" << "客户甲" << "￥1,000.00" << "￥600.00"
                                  << "￥1,000.00|￥600.00";
    // The grand sums are 1000 + 200 = 1200 and 600 + 200 = 800.
    QTest::newRow("all customers") << "drCussOrdsArrearage" << "客户甲|客户乙" << "￥1,000.00|￥200.00"
                                   << "￥600.00|￥200.00" << "￥1,200.00|￥800.00";
    QTest::newRow("one supplier") << "drPayToSupArrearage" << "供应商甲" << "￥500.00" << "￥300.00"
                                  << "￥500.00|￥300.00";
    // The grand sums are 500 + 80 = 580 and 300 + 80 = 380.
    QTest::newRow("all suppliers") << "drPayToSupsArrearage" << "供应商甲|供应商乙" << "￥500.00|￥80.00"
                                   << "￥300.00|￥80.00" << "￥580.00|￥380.00";
}

// Each report prints the open documents of the range, one group per partner, and its grand
// sums are those of the open documents.
void TstArrears::reports()
{
    QFETCH(QString, report);
    QFETCH(QString, names);
    QFETCH(QString, amounts);
    QFETCH(QString, owed);
    QFETCH(QString, grand);
    finance::ArrearsReport *r = nullptr;
    // The two single-partner reports also need their partner set before Init; the all-partner
    // reports only take the range.
    if (report == QLatin1String("drCurCusOrdsArrearage")) {
        auto &one = finance::arrearsReport<finance::drCurCusOrdsArrearage>();
        one.Customer = docs::loaded<biz::Customer>(1);
        r = &one;
    } else if (report == QLatin1String("drPayToSupArrearage")) {
        auto &one = finance::arrearsReport<finance::drPayToSupArrearage>();
        one.Supplier = docs::loaded<biz::Supplier>(1);
        r = &one;
    } else if (report == QLatin1String("drCussOrdsArrearage")) {
        r = &finance::arrearsReport<finance::drCussOrdsArrearage>();
    } else {
        r = &finance::arrearsReport<finance::drPayToSupsArrearage>();
    }
    r->StartDate = kStart;
    r->EndDate = kToday;
    r->Init();
    const report::PageModel m = r->layout();
    QCOMPARE(textsOf(m, QStringLiteral("txtname")).join(QLatin1Char('|')), names);
    QCOMPARE(textsOf(m, QStringLiteral("Text2")).join(QLatin1Char('|')), amounts);
    QCOMPARE(textsOf(m, QStringLiteral("Function2")).join(QLatin1Char('|')), owed);
    // Function3 holds the grand sum of the document amounts and Function4 the grand sum of
    // arrears, so joining them gives a "amounts|arrears" pair.
    QCOMPARE((textsOf(m, QStringLiteral("Function3")) + textsOf(m, QStringLiteral("Function4"))).join(QLatin1Char('|')),
             grand);
    QCOMPARE(textsOf(m, QStringLiteral("rptLblDate")), QStringList{QStringLiteral("2024-01-01到2024-06-15")});
    // The header carries the current company's name, loaded in init.
    QCOMPARE(textsOf(m, QStringLiteral("rptLblName")), QStringList{shell::CurrentCompany()->Name()});
}

// Each preparation closes the command's last result and reads the database again; the one
// supplier's report passes the supplier before the dates.
void TstArrears::reportRunsAgainEachTime()
{
    auto &r = finance::arrearsReport<finance::drPayToSupArrearage>();
    r.Supplier = docs::loaded<biz::Supplier>(2);
    r.StartDate = kStart;
    r.EndDate = kToday;
    r.Init();
    // The recordset is held across the second Init to check that Init closes it rather than
    // reusing it.
    const db::RecordsetPtr first = biz::deReport().Recordsets(QStringLiteral("rsPayToSupArrearage_Group"));
    QCOMPARE(first->RecordCount(), 1);
    QCOMPARE(first->value(QStringLiteral("productEnterRecordID")).toInt(), m_f.otherRecord);
    // Paying the full 80 settles the only open record of supplier 2, so the second run must find
    // no rows.
    testdb::execute(QStringLiteral("UPDATE productEnterRecord SET actualPayment = 80 WHERE productEnterRecordID = ?"),
                    {m_f.otherRecord});
    r.Init();
    QVERIFY(!first->isOpen());
    QCOMPARE(biz::deReport().Recordsets(QStringLiteral("rsPayToSupArrearage_Group"))->RecordCount(), 0);
}

// Every page ends with 页：n/m.
void TstArrears::pageNumbers()
{
    // Sixty extra orders of 1 for customer 2 make the report longer than one page; customer 2 then
    // owes 200 + 60 = 260.
    for (int i = 0; i < 60; ++i)
        saveOrder(2, 1, "1");
    auto &r = finance::arrearsReport<finance::drCussOrdsArrearage>();
    r.StartDate = kStart;
    r.EndDate = kToday;
    r.Init();
    const report::PageModel m = r.layout();
    QVERIFY(m.pageCount() > 1);
    for (int p = 0; p < m.pageCount(); ++p) {
        const report::Page &page = m.pages[p];
        // Each page's four footer labels, read in this order, spell "页：", the page number, "/" and
        // the page count.
        QCOMPARE(page.textsOf(QStringLiteral("Label13")) + page.textsOf(QStringLiteral("Label10"))
                     + page.textsOf(QStringLiteral("Label12")) + page.textsOf(QStringLiteral("Label11")),
                 (QStringList{QStringLiteral("页："), QString::number(p + 1), QStringLiteral("/"),
                              QString::number(m.pageCount())}));
    }
    // The grand arrears is 600 for customer 1 plus 260 for customer 2, which is 860, printed once
    // at the end of the report.
    QCOMPARE(textsOf(m, QStringLiteral("Function4")), QStringList{QStringLiteral("￥860.00")});
}

// From the arrears window: the preview of the chosen customer's report, and a print without a
// printer reported once under "系统警告".
void TstArrears::reportFailureShownOnce()
{
    auto w = open(kCustomers);
    clickNode(*w, QStringLiteral("Customers"));
    clickNode(*w, partnerKey(1));
    // Makes every request for a printer return none, so printing has to fail and report the error.
    printtest::PrinterScope noPrinter([] { return std::unique_ptr<QPrinter>(); });
    uitest::ScriptedModals modals;
    uitest::ScriptedMessages boxes;
    // Only one copy is queued; a second box for the same failure would be left without a scripted
    // answer.
    boxes.expect(QStringLiteral("[482] 打印机错误：没有可用的打印机"));
    modals.expect(QStringLiteral("frmQryCusArrPrintSelect"), [&](ui::Form &f) {
        click(f, QStringLiteral("cmdPreview"));
        click(f, QStringLiteral("cmdPrint"));
        // The choice window stays open after the failed print, so it can still be closed with its
        // exit button.
        QVERIFY(f.isVisible());
        click(f, QStringLiteral("cmdExit"));
    });
    // The preview opens as its own modal window, after the choice window's Preview button is
    // clicked.
    modals.expect(QStringLiteral("drCurCusOrdsArrearage"), [&](ui::Form &preview) {
        QCOMPARE(preview.windowTitle(), QStringLiteral("客户欠款报表"));
        preview.close();
    });
    click(*w, QStringLiteral("cmdYes"));
    QCOMPARE(modals.pending(), 0);
    // Exactly one message box in total: the failed print, reported once.
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("系统警告"));
    QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
}

QTEST_MAIN(TstArrears)
#include "tst_arrears.moc"
