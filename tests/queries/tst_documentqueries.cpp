/*
 * Drives the sales-order and goods-in query windows through their controls and checks what they
 * list, count, total, print and open against documents built in a test database. Each test row
 * gets a fresh signed-in folder and the fixture documents from init(). It then opens the window
 * through the window registry with the start date set to 2024-05-01 and runs queries through
 * query(). It reads back the grid, the total boxes and the report layouts captured from preview or
 * print. Expected lists come from reference(), which runs its own SQL over kOrders or kGoodsIn
 * instead of the windows' statements. Every slot except failedPrint runs once for each kind of
 * window.
 */
#include "company.h"
#include "controls.h"
#include "datagrid.h"
#include "dereport.h"
#include "documents.h"
#include "drordersby.h"
#include "drproentrecsby.h"
#include "finance.h"
#include "frmqryenterrecord.h"
#include "frmqryorder.h"
#include "globals.h"
#include "goodsin.h"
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

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using shell::DocumentQueryForm;

// ---- the documents --------------------------------------------------------------------

// Today is 2024-06-15; the queries below look from 2024-05-01 to today. Goods-in records
// r1 to r4 and orders o1 to o4; the fourth of each lies before the range.
struct Fixture {
    // Index 0 is unused, so r[n] and o[n] match the names r1 to r4 and o1 to o4 and the day table
    // in makeDocuments().
    qint32 r[5];
    qint32 o[5];
};

// Sets both the document day and systemDate to midnight of day, so date-range queries and
// registration-time queries see the same date. The quoted name "order" picks orderDate and any
// other table picks enterDate. The three-argument arg() fills %1 with the table, %2 with the date
// column and %3 with the key column, and the id is bound as a parameter.
void dated(const QString &table, const QString &key, qint32 id, const char *day)
{
    testdb::execute(QStringLiteral("UPDATE %1 SET %2 = ?, systemDate = ? WHERE %3 = ?")
                        .arg(table, table == QLatin1String("\"order\"") ? QStringLiteral("orderDate") : QStringLiteral("enterDate"), key),
                    {QString::fromLatin1(day) + QStringLiteral(" 00:00:00"), QString::fromLatin1(day) + QStringLiteral(" 00:00:00"), id});
}

Fixture makeDocuments()
{
    // Customer and supplier 3 have names with apostrophes for the quoting tests, and MAX_ID is set
    // to that hand-inserted id. Operator op2 is the second entry the operator value list shows.
    testdb::executeScript(QStringLiteral(
        "INSERT INTO customer(customerID, suo, name) VALUES (3, 'C3', 'O''Neil');"
        "INSERT INTO supplier(supplierID, suo, name) VALUES (3, 'S3', 'D''Arcy');"
        "UPDATE MAX_ID SET maxID = 3 WHERE tableName IN ('Supplier', 'Customer');"
        "INSERT INTO operator VALUES ('op2', '王五', 'x', 1);"));
    Fixture f{};
    // Going by the amounts the tests expect, r1 totals 10×2.5 + 5×3 = 40 with nothing paid, r2
    // totals 7 paid in full, r3 totals 3×1234.5 = 3703.5 with 1000 paid, and r4 totals 20. The
    // last argument is the partner, so r3 belongs to the apostrophe supplier.
    f.r[1] = docs::goodsIn({{1, 10, "2.5"}, {2, 5, "3"}}, 1);
    f.r[2] = docs::goodsInRecord({{1, 1, "7"}}, 2)->Save(docs::payment("7"));
    f.r[3] = docs::goodsInRecord({{3, 3, "1234.5"}}, 3)->Save(docs::payment("1000"));
    f.r[4] = docs::goodsIn({{1, 1, "20"}}, 1);
    const qint32 p1 = docs::lotOf(1), p2 = docs::lotOf(2), p3 = docs::lotOf(3);
    // Orders likewise: o1 = 2×3 + 1×4 = 10 unpaid, o2 = 3 with 3 received, o3 = 2×1500 = 3000 with
    // 500 received, and o4 = 20. The lots tie each sale line to goods taken in above.
    f.o[1] = docs::order({docs::saleLine(p1, 2, "3"), docs::saleLine(p2, 1, "4")})->Save();
    f.o[2] = docs::order({docs::saleLine(p1, 1, "3", 2)}, 2)->Save(docs::receipt("3"));
    f.o[3] = docs::order({docs::saleLine(p3, 2, "1500", 3)}, 3)->Save(docs::receipt("500"));
    f.o[4] = docs::order({docs::saleLine(p1, 1, "20")})->Save();

    // Entry 0 is never read. The fourth day lies before 2024-05-01, so r4 and o4 can only be found
    // by the number field, which ignores the dates.
    const char *days[] = {nullptr, "2024-05-06", "2024-05-20", "2024-06-01", "2024-01-10"};
    for (int i = 1; i <= 4; ++i) {
        dated(QStringLiteral("productEnterRecord"), QStringLiteral("productEnterRecordID"), f.r[i], days[i]);
        dated(QStringLiteral("\"order\""), QStringLiteral("orderID"), f.o[i], days[i]);
    }
    // Only the third documents get operator op2, so a query on operator 王五 finds exactly one
    // document of each kind.
    testdb::execute(QStringLiteral("UPDATE productEnterRecord SET operatorID = 'op2' WHERE productEnterRecordID = ?"), {f.r[3]});
    testdb::execute(QStringLiteral("UPDATE \"order\" SET operatorID = 'op2' WHERE orderID = ?"), {f.o[3]});
    // Only r2 gets an invoice code, and it contains an apostrophe for the invoice-quoting row.
    testdb::execute(QStringLiteral("UPDATE productEnterRecord SET invoiceCode = 'INV''1' WHERE productEnterRecordID = ?"), {f.r[2]});
    return f;
}

// Each document once, under the same names for both kinds, written apart from the windows'
// statements.
const QString kOrders = QStringLiteral(
    "SELECT o.orderID AS id, c.name AS partner, o.orderDate AS day, ROUND(SUM(d.price * d.quantity), 4) AS amount, "
    "o.actualIncome AS paid, op.name AS operator, o.systemDate AS registered, '' AS invoice "
    "FROM \"order\" o JOIN orderDet d ON d.orderID = o.orderID JOIN customer c ON c.customerID = o.customerID "
    "JOIN operator op ON op.operatorID = o.operatorID GROUP BY o.orderID");
// Uses the same column names as kOrders, so reference() and the results_data conditions work on
// either kind; orders give '' as invoice because only goods-in rows carry one. Amount sums price ×
// quantity over the lines and is rounded to 4 places.
const QString kGoodsIn = QStringLiteral(
    "SELECT r.productEnterRecordID AS id, s.name AS partner, r.enterDate AS day, ROUND(SUM(d.price * d.quantity), 4) AS amount, "
    "r.actualPayment AS paid, op.name AS operator, r.systemDate AS registered, r.invoiceCode AS invoice "
    "FROM productEnterRecord r JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID "
    "JOIN supplier s ON s.supplierID = r.supplierID JOIN operator op ON op.operatorID = r.operatorID "
    "GROUP BY r.productEnterRecordID");
// The window's date range, written as a condition on the reference columns. date() drops the
// 00:00:00 that dated() writes, so documents on the end day 2024-06-15 are included.
const QString kInRange = QStringLiteral("date(day) BETWEEN '2024-05-01' AND '2024-06-15'");

// ids holds the document numbers in reference order; amount and paid are formatted as the window's
// total boxes show them, with the ￥ sign in front.
struct Expected {
    QStringList ids;
    QString amount, paid;
};

// The documents the reference finds, in its order (by id within equal keys, for comparing
// as a set where the window's order leaves ties open).
Expected reference(const QString &documents, const QString &where, const QString &orderBy)
{
    Expected e;
    // The document statement is wrapped as a subquery, so where and orderBy can use the aliases
    // id, amount, paid, registered and so on.
    const auto rows = testdb::query(QStringLiteral("SELECT id FROM (%1) WHERE %2 ORDER BY %3").arg(documents, where, orderBy));
    for (; !rows->isEOF(); rows->MoveNext())
        e.ids << rows->value(0).toString();
    // TOTAL gives 0.0 over no rows where SUM would give NULL, so an empty result still yields ￥0,
    // as emptyThenFound sees in the window.
    const auto sums = testdb::query(
        QStringLiteral("SELECT ROUND(TOTAL(amount), 4), ROUND(TOTAL(paid), 4) FROM (%1) WHERE %2").arg(documents, where));
    // Formatting goes through db::Currency so the text matches the window's boxes; for example
    // 3703.5 gives ￥3703.5 and 3000 gives ￥3000.
    e.amount = QStringLiteral("￥") + db::Currency::fromDouble(sums->value(0).toDouble()).toString();
    e.paid = QStringLiteral("￥") + db::Currency::fromDouble(sums->value(1).toDouble()).toString();
    return e;
}

// ---- the windows ------------------------------------------------------------------------

template <class T = QWidget>
T *child(const QWidget &w, const QString &name)
{
    // When the control is missing, this warns with both object names and returns null.
    T *found = w.findChild<T *>(name);
    if (!found)
        qWarning("no control %s in %s", qPrintable(name), qPrintable(w.objectName()));
    return found;
}

void click(const QWidget &w, const QString &name)
{
    // Presses the named push button with the left mouse button, as a user would, instead of
    // calling its slot.
    QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
}

enum class Kind { Orders, GoodsIn };

// The window as the main window makes it, shown and active; finance registers the viewers
// that its lines button opens.
std::unique_ptr<DocumentQueryForm> openQuery(Kind kind)
{
    // All three registries are filled before the lookup; finance supplies the line viewers that
    // documentLines expects.
    sales::registerWindows();
    goodsin::registerWindows();
    finance::registerWindows();
    const QString name = kind == Kind::Orders ? QStringLiteral("frmQryOrder") : QStringLiteral("frmQryEnterRecord");
    // The registry's create() returns a base pointer, and the cast treats both registered names as
    // DocumentQueryForm windows. From here on the unique_ptr owns the window.
    std::unique_ptr<DocumentQueryForm> w(static_cast<DocumentQueryForm *>(shell::windowEntry(name)->create(nullptr)));
    // A window that does not become active only produces a warning; the test goes on.
    if (!uitest::showActive(w.get()))
        qWarning("%s did not become active", qPrintable(name));
    // Moves the start of the range to 2024-05-01; the end stays at today, 2024-06-15, as opening
    // checks.
    w->dtpStartDate->setValue(QDate(2024, 5, 1));
    return w;
}

// Picks the field and, unless empty, the operator from their lists, types the value and
// presses 查询.
void query(DocumentQueryForm &w, int field, const QString &operat, const QString &value, bool descending = true)
{
    // The field is chosen first because a field change can reset the operator and the value, as
    // silentGuard and fieldChoice show.
    ui::setListIndex(w.cmbField, field);
    // An empty operat keeps whatever the field preset, such as the = that a value-list field sets.
    if (!operat.isEmpty())
        ui::setListIndex(w.cmbOperat, w.cmbOperat->findText(operat));
    w.txtValue->setText(value);
    // Clicks 6 pixels in from the left at mid height, over the radio button's indicator; optDesc's
    // height is used for both buttons.
    QTest::mouseClick(descending ? w.optDesc : w.optAesc, Qt::LeftButton, {}, QPoint(6, w.optDesc->height() / 2));
    click(w, QStringLiteral("cmdQuery"));
}

QStringList shownIds(const DocumentQueryForm &w)
{
    QStringList ids;
    // Column 0 holds the document number, read as text from each grid row in display order.
    for (int r = 0; r < w.dgStoPros->rowCount(); ++r)
        ids << w.dgStoPros->model()->index(r, 0).data().toString();
    return ids;
}

struct Totals {
    QString count, amount, paid;
    // True only when both preview and print are enabled.
    bool printable;
};
Totals totals(const DocumentQueryForm &w)
{
    return {w.txtRecordCount->text(), w.txtSumTotal->text(), w.txtActualSumtotal->text(),
            w.cmdPreview->isEnabled() && w.cmdPrint->isEnabled()};
}

// The printed list as the preview shows it.
report::PageModel previewed(DocumentQueryForm &w)
{
    report::PageModel shown;
    // The window's object name picks the report: drOrdersBy for orders and drProEntRecsBy for
    // goods-in.
    const bool orders = w.objectName() == QLatin1String("frmQryOrder");
    uitest::ScriptedModals modals;
    // The preview opens modally, so its checks run inside this handler. The condition inputs must
    // be disabled while it is open, the layout is taken from the report object, and Unload closes
    // the preview so the click returns.
    modals.expect(orders ? QStringLiteral("drOrdersBy") : QStringLiteral("drProEntRecsBy"), [&](ui::Form &preview) {
        QVERIFY(!w.cmbField->isEnabled() && !w.cmbOperat->isEnabled() && !w.txtValue->isEnabled());
        shown = orders ? sales::OrdersByReport().layout() : goodsin::ProEntRecsByReport().layout();
        preview.Unload();
    });
    click(w, QStringLiteral("cmdPreview"));
    return shown;
}

QString pageText(const report::PageModel &m, const QString &control)
{
    // Header and footer texts are read from the first page only; a control that is not found there
    // gives an empty string.
    const report::PageText *t = m.pages.value(0).find(control);
    return t ? t->text : QString();
}

QStringList printedColumn(const report::PageModel &m, const QString &control)
{
    QStringList texts;
    // Values are gathered from every page in order, so a list spread over several pages still
    // compares against the whole grid.
    for (const report::Page &p : m.pages)
        texts << p.textsOf(control);
    return texts;
}

} // namespace

// Lets Kind serve as a QTest data column type and as a QFETCH type.
Q_DECLARE_METATYPE(Kind)

class TstDocumentQueries : public QObject {
    Q_OBJECT
    FixedClock m_clock;
    uitest::Environment m_env;
    // Rebuilt in init() and dropped in cleanup(), so each test row gets its own signed-in folder.
    std::unique_ptr<wintest::SignedInFolder> m_folder;
    // Filled by makeDocuments() for each row; id() reads it to turn a fixture index into the
    // number the grid shows in column 0.
    Fixture m_docs{};

    QString id(Kind kind, int n) const { return QString::number(kind == Kind::Orders ? m_docs.o[n] : m_docs.r[n]); }

private slots:
    void init()
    {
        m_folder = std::make_unique<wintest::SignedInFolder>();
        m_docs = makeDocuments();
    }
    void cleanup() { m_folder.reset(); }

    void opening_data();
    void opening();
    void silentGuard_data() { opening_data(); }
    void silentGuard();
    void fieldChoice_data() { opening_data(); }
    void fieldChoice();
    void results_data();
    void results();
    void refusedValues_data();
    void refusedValues();
    void emptyThenFound_data() { opening_data(); }
    void emptyThenFound();
    void printedList_data() { opening_data(); }
    void printedList();
    void printedInjection_data() { opening_data(); }
    void printedInjection();
    void failedPrint();
    void documentLines_data() { opening_data(); }
    void documentLines();
};

// The only data column for the slots that vary by window kind alone.
void TstDocumentQueries::opening_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("orders") << Kind::Orders;
    QTest::newRow("goods-in") << Kind::GoodsIn;
}

// An empty list under its twelve captions, nothing counted or printable, today in both
// pickers, no field and no operator; the same after closing and opening again.
void TstDocumentQueries::opening()
{
    QFETCH(Kind, kind);
    const QStringList captions = kind == Kind::Orders
        ? QStringList{"销售单编号", "购货单位", "购货时间", "销售单金额", "实收款", "收款情况", "业务员", "库管", "质管员", "操作员", "开票时间", "备注"}
        : QStringList{"进货单编号", "供应商", "进货日期", "发票号", "进货单金额", "实付款", "付款情况", "验收人", "质管员", "操作员", "登记入库", "备注"};
    // Two rounds: the query run at the end of the first round must leave no trace in the window
    // opened for the second.
    for (int round = 0; round < 2; ++round) {
        auto w = openQuery(kind);
        QCOMPARE(w->windowTitle(), kind == Kind::Orders ? QStringLiteral("销售单") : QStringLiteral("进货单信息查询"));
        QCOMPARE(w->dgStoPros->rowCount(), 0);
        QStringList shown;
        for (int c = 0; c < w->dgStoPros->columnCount(); ++c)
            shown << w->dgStoPros->columnCaption(c);
        QCOMPARE(shown, captions);
        const Totals t = totals(*w);
        QVERIFY(t.count.isEmpty() && t.amount.isEmpty() && t.paid.isEmpty() && !t.printable);
        QCOMPARE(w->dtpEndDate->Value(), QDate(2024, 6, 15));
        // Ten fields to choose from, and none chosen yet.
        QCOMPARE(w->cmbField->count(), 10);
        QCOMPARE(ui::ListIndex(w->cmbField), -1);
        QCOMPARE(w->cmbOperat->currentText(), QString());
        QVERIFY(w->optDesc->isChecked());
        // cmd and dg are the value-list button and grid; they stay hidden until a field with a
        // list is chosen.
        QVERIFY(!w->cmd->isVisible() && !w->dg->isVisible());
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
        // Whatever was chosen before closing.
        query(*w, kind == Kind::Orders ? 2 : 3, QStringLiteral(">"), QStringLiteral("1"));
        w->Unload();
    }
}

// No field, no operator, or a value of blanks: 查询 and Enter do nothing and say nothing.
void TstDocumentQueries::silentGuard()
{
    QFETCH(Kind, kind);
    auto w = openQuery(kind);
    // A real query runs first, so a silent refusal can be told apart from a list that was emptied.
    query(*w, kind == Kind::Orders ? 2 : 3, QStringLiteral(">"), QStringLiteral("5"));
    const QStringList before = shownIds(*w);
    QVERIFY(!before.isEmpty());

    w->txtValue->setText(QStringLiteral("3"));
    ui::setListIndex(w->cmbField, 0); // empties the operator
    // The value is typed again because the field change can clear it. With the number field chosen
    // but no operator, neither 查询 nor Enter may run a query.
    w->txtValue->setText(QStringLiteral("3"));
    click(*w, QStringLiteral("cmdQuery"));
    QTest::keyClick(w->txtValue, Qt::Key_Return);
    // Now an operator is set, but the value is only blanks, which must not query either.
    ui::setListIndex(w->cmbOperat, 0);
    w->txtValue->setText(QStringLiteral("   "));
    click(*w, QStringLiteral("cmdQuery"));
    // An unchanged grid and count show that none of the three attempts ran.
    QCOMPARE(shownIds(*w), before);
    QCOMPARE(totals(*w).count, QString::number(before.size()));

    // Typed text in the field box chooses nothing either.
    auto fresh = openQuery(kind);
    fresh->txtValue->setText(QStringLiteral("1"));
    click(*fresh, QStringLiteral("cmdQuery"));
    // An empty count, rather than 0, means no query ran at all.
    QCOMPARE(totals(*fresh).count, QString());
}

// Fields with a value list show it and preset "="; a text field offers "=" alone; any other
// field hides the list and leaves the operator to be chosen from all four. A double-click
// takes the row's name; a click on a frame closes the list without a choice.
void TstDocumentQueries::fieldChoice()
{
    QFETCH(Kind, kind);
    auto w = openQuery(kind);
    // Positions in cmbField. Index 6 is a text field without a value list.
    const int partner = 1, operatorField = 8, number = 0, stocker = 6; // 库管 or 验收人
    const QStringList all{"=", "<", ">", "<>"};
    const auto operators = [&] {
        QStringList l;
        for (int i = 0; i < w->cmbOperat->count(); ++i)
            l << w->cmbOperat->itemText(i);
        return l;
    };

    // A stale value shows that choosing a list field clears the box.
    w->txtValue->setText(QStringLiteral("old"));
    ui::setListIndex(w->cmbField, partner);
    QVERIFY(w->cmd->isVisible() && w->dg->isVisible());
    QCOMPARE(w->txtValue->text(), QString());
    QCOMPARE(w->cmbOperat->currentText(), QStringLiteral("="));
    QCOMPARE(operators(), QStringList{"="});
    // The current row moves to the last of the three partners, row 2, whose name column the
    // double-click then hits.
    w->dg->recordset()->MoveLast(); // the partner with the apostrophe
    QTest::mouseDClick(w->dg->viewport(), Qt::LeftButton, {}, w->dg->visualRect(w->dg->model()->index(2, 1)).center());
    QCOMPARE(w->txtValue->text(), kind == Kind::Orders ? QStringLiteral("O'Neil") : QStringLiteral("D'Arcy"));
    QVERIFY(!w->dg->isVisible());
    // Found with the preset operator, the operator box untouched.
    click(*w, QStringLiteral("cmdQuery"));
    // Partner 3 owns only the third document, so the apostrophe reached the query intact.
    QCOMPARE(shownIds(*w), QStringList{id(kind, 3)});

    click(*w, QStringLiteral("cmd"));
    QVERIFY(w->dg->isVisible());
    // Clicking at (3,3) on Frame2, outside the list, must hide the list without filling in a
    // value.
    QTest::mouseClick(child(*w, QStringLiteral("Frame2")), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!w->dg->isVisible());

    ui::setListIndex(w->cmbField, operatorField);
    // op2 from makeDocuments comes second in the operator list.
    QCOMPARE(w->dg->rowCount(), 2); // 管理员, 王五
    QCOMPARE(w->dg->model()->index(1, 1).data().toString(), QStringLiteral("王五"));

    // The number field drops the value list, clears the operator and offers all four operators.
    ui::setListIndex(w->cmbField, number);
    QVERIFY(!w->cmd->isVisible() && !w->dg->isVisible());
    QCOMPARE(w->cmbOperat->currentText(), QString());
    QCOMPARE(operators(), all);

    // Going from the number field to a text field narrows the operators back to = without
    // presetting it.
    ui::setListIndex(w->cmbField, stocker);
    QCOMPARE(operators(), QStringList{"="});
    QCOMPARE(w->cmbOperat->currentText(), QString());
}

void TstDocumentQueries::results_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("operat"); // empty: preset by the value list
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("where");   // on the reference's columns
    QTest::addColumn<QString>("orderBy"); // ties by id

    // Most rows add the window's date range; the number rows leave it out because that field
    // ignores the dates.
    const QString range = QStringLiteral(" AND ") + kInRange;
    for (const Kind kind : {Kind::Orders, Kind::GoodsIn}) {
        const bool o = kind == Kind::Orders;
        const QString k = o ? QStringLiteral("orders: ") : QStringLiteral("goods-in: ");
        const QByteArray p = k.toUtf8();
        // Goods-in has the invoice as field 2, as its last row shows, so its amount and paid
        // fields sit one place later than the order fields.
        const int amount = o ? 2 : 3, paid = o ? 3 : 4;
        QTest::newRow(p + "partner") << kind << 1 << QString() << (o ? "客户甲" : "供应商甲") << true
                                     << (o ? "partner = '客户甲'" : "partner = '供应商甲'") + range << "id";
        QTest::newRow(p + "apostrophe") << kind << 1 << QString() << (o ? "O'Neil" : "D'Arcy") << true
                                        << (o ? "partner = 'O''Neil'" : "partner = 'D''Arcy'") + range << "id";
        // The injection value must find nothing, so its reference condition is just 0: an empty
        // list with zero totals.
        QTest::newRow(p + "injection") << kind << 1 << QString() << "x' OR '1'='1" << true << "0" << "id";
        QTest::newRow(p + "amount over 5, highest first") << kind << amount << ">" << "5" << true
                                                          << "amount > 5" + range << "amount DESC";
        // The value comes with blanks around it, which the window must accept. The order is
        // ascending, and the reference breaks ties by id.
        QTest::newRow(p + "paid under 600, lowest first") << kind << paid << "<" << " 600 " << false
                                                          << "paid < 600" + range << "paid, id";
        // Document 4 lies outside the date range, so finding it shows that the number field
        // ignores the dates.
        QTest::newRow(p + "number whatever the dates") << kind << 0 << "=" << id(kind, 4) << true
                                                       << "id = " + id(kind, 4) << "id";
        QTest::newRow(p + "number other than") << kind << 0 << "<>" << id(kind, 1) << true
                                               << "id <> " + id(kind, 1) << "id DESC";
        // Field 9 is the registration time, which dated() set to each document's day; after
        // 2024-05-10 this matches documents 2 and 3.
        QTest::newRow(p + "registered after") << kind << 9 << ">" << "2024-05-10" << true
                                              << "date(registered) > '2024-05-10'" + range << "registered DESC";
        // Written with slashes and without leading zeros, the value must still match 2024-05-20,
        // document 2's day.
        QTest::newRow(p + "registered on") << kind << 9 << "=" << "2024/5/20" << true
                                           << "date(registered) = '2024-05-20'" + range << "id";
        // Field 8 is the operator, preset to = by its value list; 王五 finds only the third
        // document.
        QTest::newRow(p + "operator") << kind << 8 << QString() << "王五" << true << "operator = '王五'" + range << "id";
    }
    QTest::newRow("goods-in: invoice with an apostrophe")
        << Kind::GoodsIn << 2 << "=" << "INV'1" << true << "invoice = 'INV''1'" + range << "id";
}

// Each query lists exactly the documents an independent statement finds, in the chosen
// order, with their count and totals; a number field ignores the dates.
void TstDocumentQueries::results()
{
    QFETCH(Kind, kind);
    QFETCH(int, field);
    QFETCH(QString, operat);
    QFETCH(QString, value);
    QFETCH(bool, descending);
    QFETCH(QString, where);
    QFETCH(QString, orderBy);

    // The expected result is computed before the window runs its own query.
    const Expected e = reference(kind == Kind::Orders ? kOrders : kGoodsIn, where, orderBy);
    auto w = openQuery(kind);
    query(*w, field, operat, value, descending);
    QStringList shown = shownIds(*w);
    // Equal keys may come in any order.
    if (orderBy == QLatin1String("id"))
        std::sort(shown.begin(), shown.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(shown, e.ids);
    const Totals t = totals(*w);
    QCOMPARE(t.count, QString::number(e.ids.size()));
    QCOMPARE(t.amount, e.amount);
    QCOMPARE(t.paid, e.paid);
    // Preview and print are usable exactly when something was found.
    QCOMPARE(t.printable, !e.ids.isEmpty());
    QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
}

void TstDocumentQueries::refusedValues_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    for (const Kind kind : {Kind::Orders, Kind::GoodsIn}) {
        const QByteArray k = kind == Kind::Orders ? "orders: " : "goods-in: ";
        const int amount = kind == Kind::Orders ? 2 : 3;
        // Field 0 takes a number, the amount field a number, and field 9 a date; each bad value
        // expects its own message.
        QTest::newRow(k + "number with a letter") << kind << 0 << "12a" << "数据格式输入有错";
        QTest::newRow(k + "amount no number") << kind << amount << "十" << "数据格式输入有错";
        QTest::newRow(k + "thirteenth month") << kind << 9 << "2024-13-01" << "日期格式输入有错";
    }
}

// A value the field cannot take is told, the focus goes to the value box, and the last
// result stays with its totals and its printed list.
void TstDocumentQueries::refusedValues()
{
    QFETCH(Kind, kind);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    auto w = openQuery(kind);
    // A successful partner query runs first, so its rows, count and printed condition can be
    // checked to survive the refusal.
    query(*w, 1, QString(), kind == Kind::Orders ? QStringLiteral("客户甲") : QStringLiteral("供应商甲"));
    const QStringList before = shownIds(*w);
    const Totals t = totals(*w);

    // The scripted box answers the one expected message; a pending() of 0 afterwards shows that it
    // appeared.
    uitest::ScriptedMessages box;
    box.expect(message);
    query(*w, field, QStringLiteral(">"), value);
    QCOMPARE(box.pending(), 0);
    QCOMPARE(box.last().title, QStringLiteral("系统提示"));
    QCOMPARE(box.last().icon, ui::MsgIcon::Information);
    QCOMPARE(QApplication::focusWidget(), w->txtValue);
    QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
    QCOMPARE(shownIds(*w), before);
    QCOMPARE(totals(*w).count, t.count);
    QVERIFY(totals(*w).printable);
    // What prints is still the last list found, under its own condition.
    const report::PageModel m = previewed(*w);
    QCOMPARE(printedColumn(m, kind == Kind::Orders ? QStringLiteral("txt销售单编号") : QStringLiteral("txt进货单编号")), before);
    QCOMPARE(pageText(m, QStringLiteral("rptLblWhereDes")),
             kind == Kind::Orders ? QStringLiteral("购货单位=客户甲") : QStringLiteral("供应商=供应商甲"));
}

// Nothing found: 0, ￥0, ￥0 and nothing to print or open; the next find makes them usable
// again. Enter in the value box runs the query and stays there.
void TstDocumentQueries::emptyThenFound()
{
    QFETCH(Kind, kind);
    auto w = openQuery(kind);
    // No document has number 999, so the query runs but finds nothing.
    query(*w, 0, QStringLiteral("="), QStringLiteral("999"));
    const Totals none = totals(*w);
    QCOMPARE(none.count, QStringLiteral("0"));
    QCOMPARE(none.amount, QStringLiteral("￥0"));
    QCOMPARE(none.paid, QStringLiteral("￥0"));
    QVERIFY(!none.printable);
    click(*w, QStringLiteral("cmdDet")); // opens nothing (a viewer would fail the test)

    // The value box has focus before Enter, which must run the query without clearing the box or
    // leaving it.
    w->txtValue->setFocus();
    w->txtValue->setText(id(kind, 3));
    QTest::keyClick(w->txtValue, Qt::Key_Return);
    QCOMPARE(shownIds(*w), QStringList{id(kind, 3)});
    QCOMPARE(w->txtValue->text(), id(kind, 3));
    QVERIFY(totals(*w).printable);
    // The third documents' amounts: 2×1500 = 3000 for the order and 3×1234.5 = 3703.5 for
    // goods-in.
    QCOMPARE(totals(*w).amount, kind == Kind::Orders ? QStringLiteral("￥3000") : QStringLiteral("￥3703.5"));
}

// The printed list: the grid's rows in the grid's order, the condition of the query that
// found them (not what the boxes show later), the company, the count, the totals and the
// day of printing; preview and print alike.
void TstDocumentQueries::printedList()
{
    QFETCH(Kind, kind);
    const bool o = kind == Kind::Orders;
    auto w = openQuery(kind);
    // An amount over 5 within the range finds o3 and o1 (3000 and 10), or r3, r1 and r2 (3703.5,
    // 40 and 7), highest first.
    query(*w, o ? 2 : 3, QStringLiteral(">"), QStringLiteral("5"));
    const QStringList ids = shownIds(*w);
    QCOMPARE(ids.size(), o ? 2 : 3);
    // The boxes changed after the query, not queried.
    ui::setListIndex(w->cmbField, 1);
    w->txtValue->setText(QStringLiteral("something else"));

    const report::PageModel m = previewed(*w);
    // After the preview closes, the inputs are enabled again.
    QVERIFY(w->cmbField->isEnabled() && w->cmbOperat->isEnabled() && w->txtValue->isEnabled());
    QCOMPARE(printedColumn(m, o ? QStringLiteral("txt销售单编号") : QStringLiteral("txt进货单编号")), ids);
    QCOMPARE(pageText(m, QStringLiteral("rptLblWhereDes")), o ? QStringLiteral("销售单金额>5") : QStringLiteral("进货单金额>5"));
    QCOMPARE(pageText(m, QStringLiteral("rptLblName")), shell::CurrentCompany()->Name());
    QCOMPARE(pageText(m, QStringLiteral("Function1")), QString::number(ids.size()));
    QCOMPARE(pageText(m, QStringLiteral("Label14")), ui::LongDate(QDate(2024, 6, 15)));
    if (o) {
        // Order days print as dates only, highest amount first: o3 on 2024-06-01, then o1 on
        // 2024-05-06.
        QCOMPARE(printedColumn(m, QStringLiteral("txt购货时间")), (QStringList{"2024-06-01", "2024-05-06"}));
        QCOMPARE(printedColumn(m, QStringLiteral("txt销售单金额")), (QStringList{"3,000.00", "10.00"}));
        // For orders sumTotal is plain 3000 + 10 = 3010, and Function2 totals the paid column,
        // where only o3 received 500.
        QCOMPARE(pageText(m, QStringLiteral("sumTotal")), QStringLiteral("3010"));
        QCOMPARE(pageText(m, QStringLiteral("Function2")), QStringLiteral("￥500.00"));
    } else {
        QCOMPARE(printedColumn(m, QStringLiteral("txt进货单金额")), (QStringList{"3,703.50", "40.00", "7.00"}));
        // Goods-in prints currency text: 3703.5 + 40 + 7 = 3750.5 for the amounts and 1000 + 7 for
        // the paid column.
        QCOMPARE(pageText(m, QStringLiteral("sumTotal")), QStringLiteral("￥3,750.50"));
        QCOMPARE(pageText(m, QStringLiteral("Function2")), QStringLiteral("￥1,007.00"));
    }

    // Printed at once: the same list, and the inputs usable afterwards.
    QTemporaryDir dir;
    QList<report::PageModel> printed;
    // The factory runs when the window asks for a printer. It records the layout at that moment
    // and returns a PDF printer that writes into the temporary directory.
    printtest::PrinterScope printer([&] {
        printed << (o ? sales::OrdersByReport().layout() : goodsin::ProEntRecsByReport().layout());
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(dir.filePath(QStringLiteral("list.pdf")));
        return p;
    });
    click(*w, QStringLiteral("cmdPrint"));
    // Exactly one printer request for one click on print.
    QCOMPARE(printed.size(), 1);
    QCOMPARE(printedColumn(printed[0], o ? QStringLiteral("txt销售单编号") : QStringLiteral("txt进货单编号")), ids);
    QVERIFY(w->cmbField->isEnabled() && w->txtValue->isEnabled());
}

// A name with an apostrophe prints as found; a value written to break out of its quotes
// finds nothing, on screen and in the list its statement prints.
void TstDocumentQueries::printedInjection()
{
    QFETCH(Kind, kind);
    const bool o = kind == Kind::Orders;
    auto w = openQuery(kind);
    // The value list presets =; the apostrophe name finds document 3 and appears unchanged in the
    // printed condition.
    query(*w, 1, QString(), o ? QStringLiteral("O'Neil") : QStringLiteral("D'Arcy"));
    const report::PageModel m = previewed(*w);
    QCOMPARE(printedColumn(m, o ? QStringLiteral("txt销售单编号") : QStringLiteral("txt进货单编号")), QStringList{id(kind, 3)});
    QCOMPARE(pageText(m, QStringLiteral("rptLblWhereDes")), o ? QStringLiteral("购货单位=O'Neil") : QStringLiteral("供应商=D'Arcy"));

    query(*w, 1, QString(), QStringLiteral("x' OR '1'='1"));
    QCOMPARE(totals(*w).count, QStringLiteral("0"));
    // The report is fed the window's current statement directly, without the preview, so the check
    // covers what that statement itself would print.
    shell::QueryListReport &list = o ? static_cast<shell::QueryListReport &>(sales::OrdersByReport())
                                     : static_cast<shell::QueryListReport &>(goodsin::ProEntRecsByReport());
    list.WhereExpression = o ? static_cast<sales::frmQryOrder &>(*w).mOrders->OrderQuerySQL()
                             : static_cast<goodsin::frmQryEnterRecord &>(*w).mProductEnterRecords->ProductEnterRecordQuerySQL();
    list.Init();
    QCOMPARE(printedColumn(list.layout(), o ? QStringLiteral("txt销售单编号") : QStringLiteral("txt进货单编号")), QStringList());
}

// No printer: the failure is told as a note, and the condition boxes are usable again.
void TstDocumentQueries::failedPrint()
{
    auto w = openQuery(Kind::Orders);
    query(*w, 2, QStringLiteral(">"), QStringLiteral("5"));
    // A factory that returns no printer stands for a machine without one.
    printtest::PrinterScope none([] { return std::unique_ptr<QPrinter>(); });
    uitest::ScriptedMessages box;
    // The expected note is compared verbatim, bracketed code included.
    box.expect(QStringLiteral("[482] 打印机错误：没有可用的打印机"));
    click(*w, QStringLiteral("cmdPrint"));
    QCOMPARE(box.pending(), 0);
    QCOMPARE(box.last().title, QStringLiteral("系统提示"));
    QVERIFY(w->cmbField->isEnabled() && w->cmbOperat->isEnabled() && w->txtValue->isEnabled());
}

// The lines button and a double-click open the viewer on the document of the current row.
void TstDocumentQueries::documentLines()
{
    QFETCH(Kind, kind);
    const bool o = kind == Kind::Orders;
    // The viewer form name differs by kind; openQuery() registered both through finance.
    const QString viewer = o ? QStringLiteral("frmIncome_ProDets") : QStringLiteral("frmPayment_ProDets");
    auto w = openQuery(kind);
    query(*w, o ? 2 : 3, QStringLiteral(">"), QStringLiteral("5")); // 3, 1 (and 2 for goods-in)
    // Stays -1 until a viewer reports its row count.
    int lines = -1;
    // Each opening expects exactly one modal viewer. The handler counts the rows of its line grid
    // and unloads it so the triggering call returns.
    const auto open = [&](const std::function<void()> &how) {
        uitest::ScriptedModals modals;
        modals.expect(viewer, [&](ui::Form &f) {
            lines = f.findChild<ui::DataGrid *>(QStringLiteral("dgProDets"))->rowCount();
            f.Unload();
        });
        how();
        QCOMPARE(modals.pending(), 0);
    };
    // cmdDet opens the current first row, document 3, which has one line.
    open([&] { click(*w, QStringLiteral("cmdDet")); });
    QCOMPARE(lines, 1);
    // Moving the recordset makes row 1 current, the first document (o1 or r1) with two lines; the
    // double-click then lands on that same row.
    w->dgStoPros->recordset()->MoveNext();
    open([&] {
        QTest::mouseDClick(w->dgStoPros->viewport(), Qt::LeftButton, {},
                           w->dgStoPros->visualRect(w->dgStoPros->model()->index(1, 0)).center());
    });
    QCOMPARE(lines, 2);
    QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
    // The temporary line table ends with 2 rows, matching the second viewer's lines.
    QCOMPARE(docs::rowsOf(o ? QStringLiteral("Temp_OrderDet") : QStringLiteral("Temp_ProductEnter")), 2);
}

// QTEST_MAIN supplies main() and creates the application object the widgets need.
QTEST_MAIN(TstDocumentQueries)
#include "tst_documentqueries.moc"
