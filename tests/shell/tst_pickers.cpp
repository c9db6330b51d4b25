/*
 * Tests the shell's quick-code pickers: each reads the code typed in a text box, fills a new list
 * held by the window with the matching records, binds that list to a drop-down grid, and shows or
 * hides the grid. Host records every resize or visibility member a picker calls on it, so a test
 * can compare the exact sequence. Picker wraps each of the six picker functions with member
 * pointers into Host, so one data-driven test covers every kind. init gives each test a fresh
 * folder filled by fillMasterData, and cleanup drops it.
 */
#include "datagrid.h"
#include "dbtool.h"
#include "form.h"
#include "pickers.h"
#include "testfolder.h"
#include "uitest.h"

#include <QLineEdit>
#include <QtTest>
#include <functional>

#include "asserts.h"

namespace {

// A window with a quick-code box and its drop-down grid, offering every member a picker
// calls and noting each call.
class Host : public ui::Form {
    Q_OBJECT
public:
    Host()
    {
        setObjectName(QStringLiteral("frmHost"));
        setClientSize(8000, 5000);
        txtSuo = textBox(QStringLiteral("txtSuo"), {120, 120, 1800, 375});
        dgList = dataGrid(QStringLiteral("dgList"), {120, 600, 7000, 3000});
        // The grid starts hidden, so the matching tests prove that the picker itself makes it
        // visible.
        dgList->setVisible(false);
    }

    // Each member appends its name to calls. Bare lacks most of these and makes pickers raise, so
    // the pickers look the members up on the window at run time rather than binding to this type.
    Q_INVOKABLE void ResizeDBGrid() { calls << QStringLiteral("ResizeDBGrid"); }
    Q_INVOKABLE void ResizeSupsDBGrid() { calls << QStringLiteral("ResizeSupsDBGrid"); }
    Q_INVOKABLE void ResizeSelectDBGrid(ui::DataGrid *grid)
    {
        // The grid's object name is recorded too, so a test can check that the picker passed its
        // own grid, as in "ResizeSelectDBGrid(dgList)".
        calls << QStringLiteral("ResizeSelectDBGrid(%1)").arg(grid->objectName());
    }
    Q_INVOKABLE void RePlaceVisYes() { calls << QStringLiteral("RePlaceVisYes"); }
    Q_INVOKABLE void RePlaceVisNo() { calls << QStringLiteral("RePlaceVisNo"); }

    QLineEdit *txtSuo;
    ui::DataGrid *dgList;
    QStringList calls;

    // The lists start null; each picker run assigns a new one.
    std::shared_ptr<biz::Manufacturers> CManus;
    std::shared_ptr<biz::Suppliers> CSups;
    std::shared_ptr<biz::ProductDess> CProDess;
    std::shared_ptr<biz::Customers> CCuss;
    std::shared_ptr<biz::Employees> CEmps;
    std::shared_ptr<biz::StockProducts> CStoPros;
    // The chosen entities exist before any run, so a test can check that running a picker leaves
    // the pointer unchanged.
    std::shared_ptr<biz::manufacturer> CManu = std::make_shared<biz::manufacturer>();
    std::shared_ptr<biz::Supplier> CSup = std::make_shared<biz::Supplier>();
    std::shared_ptr<biz::productDes> CProDes = std::make_shared<biz::productDes>();
    std::shared_ptr<biz::Customer> CCus = std::make_shared<biz::Customer>();
    std::shared_ptr<biz::employee> CEmp = std::make_shared<biz::employee>();
    std::shared_ptr<biz::StockProduct> CStoPro = std::make_shared<biz::StockProduct>();
};

// A window that offers only ResizeDBGrid.
class Bare : public ui::Form {
    Q_OBJECT
public:
    Bare()
    {
        txtSuo = textBox(QStringLiteral("txtSuo"), {120, 120, 1800, 375});
        dgList = dataGrid(QStringLiteral("dgList"), {120, 600, 7000, 3000});
    }
    // Only ResizeDBGrid is offered, so pickers that need ResizeSupsDBGrid or ResizeSelectDBGrid
    // raise.
    Q_INVOKABLE void ResizeDBGrid() {}

    QLineEdit *txtSuo;
    ui::DataGrid *dgList;
    std::shared_ptr<biz::Suppliers> CSups;
    std::shared_ptr<biz::Customers> CCuss;
};

// One picker over the host: runs it, and reads what it left in the host's list.
struct Picker {
    std::function<void(Host &)> run;
    std::function<int(Host &)> count;
    // Item numbering starts at 1, while grid rows start at 0.
    std::function<int(Host &)> firstId;
    // list and chosen return bare addresses so tests can compare identity across unrelated entity
    // types.
    std::function<const void *(Host &)> list;
    std::function<const void *(Host &)> chosen;
};

template <class List, class Entity, class Fn>
Picker picker(Fn show, std::shared_ptr<List> Host::*list, std::shared_ptr<Entity> Host::*chosen)
{
    // The lambdas copy the member pointers, not the lists, and dereference h.*list on each call,
    // so they always see the list the latest run put into the host.
    return {[=](Host &h) { show(h, *h.txtSuo, *h.dgList, h.*list, h.*chosen); },
            [=](Host &h) { return (h.*list)->Count(); },
            [=](Host &h) { return int((h.*list)->Item(1)->ID()); },
            [=](Host &h) -> const void * { return (h.*list).get(); },
            [=](Host &h) -> const void * { return (h.*chosen).get(); }};
}

// Any name not matched here falls through to the employee picker.
Picker pickerNamed(const QString &name)
{
    if (name == QLatin1String("ShowManufacturersBySuo"))
        return picker(shell::ShowManufacturersBySuo, &Host::CManus, &Host::CManu);
    if (name == QLatin1String("ShowSuppliersBySuo"))
        return picker(shell::ShowSuppliersBySuo, &Host::CSups, &Host::CSup);
    if (name == QLatin1String("ShowProductDessBySuo"))
        return picker(shell::ShowProductDessBySuo, &Host::CProDess, &Host::CProDes);
    if (name == QLatin1String("ShowCustomersBySuo"))
        return picker(shell::ShowCustomersBySuo, &Host::CCuss, &Host::CCus);
    if (name == QLatin1String("ShowStockProductsBySuo"))
        return picker(shell::ShowStockProductsBySuo, &Host::CStoPros, &Host::CStoPro);
    return picker(shell::ShowEmployeesBySuo, &Host::CEmps, &Host::CEmp);
}

// Three records of every kind: two whose codes begin with ZS, one with LS.
void fillMasterData()
{
    for (const char *table : {"customer", "manufacturer", "supplier", "employee"}) {
        // The four tables share one layout, with the key named after the table; "customer" gives
        // INSERT INTO customer (customerID, suo, name).
        const QString sql = QStringLiteral("INSERT INTO %1 (%1ID, suo, name) VALUES (?, ?, ?)").arg(QLatin1String(table));
        testdb::execute(sql, {11, QStringLiteral("ZS1"), QStringLiteral("张三")});
        testdb::execute(sql, {12, QStringLiteral("LS"), QStringLiteral("李四")});
        testdb::execute(sql, {13, QStringLiteral("ZS2"), QStringLiteral("张四")});
    }
    // All three products belong to manufacturer 11.
    const QString sql = QStringLiteral("INSERT INTO productDes (productDesID, suo, name, manufacturerID) VALUES (?, ?, ?, 11)");
    testdb::execute(sql, {11, QStringLiteral("ZS1"), QStringLiteral("注射器")});
    testdb::execute(sql, {12, QStringLiteral("LS"), QStringLiteral("留置针")});
    testdb::execute(sql, {13, QStringLiteral("ZS2"), QStringLiteral("针头")});
    // Lots 21 and 22 of the syringe, 23 of the needle.
    const QString lot = QStringLiteral("INSERT INTO stockProduct (stockProductID, productDesID, price, stockQuantity, "
                                       "supplierID, enterDate) VALUES (?, ?, 2.5, 10, 11, '2024-01-02 00:00:00')");
    // Every lot comes from supplier 11, and product 12 (code LS) has none, so the code ZS finds
    // all three lots.
    testdb::execute(lot, {21, 11});
    testdb::execute(lot, {22, 11});
    testdb::execute(lot, {23, 13});
}

} // namespace

class tst_pickers : public QObject {
    Q_OBJECT
private:
    uitest::Environment m_env;
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void init()
    {
        // A new folder for each test keeps inserts from one test out of the next.
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        fillMasterData();
    }
    // Resetting the pointer drops the folder before the next test.
    void cleanup() { m_folder.reset(); }

    void matchesShowTheGrid_data();
    void matchesShowTheGrid();
    void noMatchHidesTheGrid_data();
    void noMatchHidesTheGrid();
    void newCodeRebinds();
    void missingMemberRaises_data();
    void missingMemberRaises();
    void lookupFailureKeepsTheNewList();
    void wiredToTheBoxChange();
};

void tst_pickers::matchesShowTheGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("matches");
    QTest::addColumn<QString>("dataMember");
    QTest::addColumn<QStringList>("calls");
    const QStringList select{QStringLiteral("ResizeSelectDBGrid(dgList)")};
    const QStringList resize{QStringLiteral("ResizeDBGrid")};
    // The lowercase "zs" still finds ZS1 and ZS2, so matching here ignores case.
    QTest::newRow("manufacturers") << "ShowManufacturersBySuo" << "zs" << 2 << "Qry_ManuBySuo" << resize;
    QTest::newRow("suppliers") << "ShowSuppliersBySuo" << "ZS" << 2 << "Qry_SupBySuo"
                               << QStringList{QStringLiteral("ResizeSupsDBGrid")};
    QTest::newRow("products") << "ShowProductDessBySuo" << "ZS" << 2 << "Qry_ProDesBySuo" << resize;
    QTest::newRow("customers") << "ShowCustomersBySuo" << "ZS" << 2 << "Qry_CusBySuo" << select;
    QTest::newRow("employees") << "ShowEmployeesBySuo" << "ZS" << 2 << "Qry_EmpBySuo" << select;
    // Surrounding blanks are dropped: "  ZS2 " finds only record 13.
    QTest::newRow("code with blanks") << "ShowCustomersBySuo" << "  ZS2 " << 1 << "Qry_CusBySuo" << select;
    // An empty code matches all three records.
    QTest::newRow("empty code, as the query has it") << "ShowEmployeesBySuo" << "" << 3 << "Qry_EmpBySuo" << select;
    // The lots of both products whose code begins with ZS.
    QTest::newRow("stock lots") << "ShowStockProductsBySuo" << "ZS" << 3 << "Qry_StoProBySuo"
                                << QStringList{QStringLiteral("RePlaceVisYes"), QStringLiteral("ResizeDBGrid")};
}

void tst_pickers::matchesShowTheGrid()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(int, matches);
    QFETCH(QString, dataMember);
    QFETCH(QStringList, calls);
    Host host;
    const Picker p = pickerNamed(name);
    // Taken before the run, to show at the end that the picker keeps the same chosen entity.
    const void *chosen = p.chosen(host);
    host.txtSuo->setText(code);
    p.run(host);

    QCOMPARE(p.count(host), matches);
    QCOMPARE(host.dgList->isHidden(), false);
    QCOMPARE(host.dgList->dataMember(), dataMember);
    // The grid is bound to the very list the host now holds.
    QCOMPARE(host.dgList->dataSource(), p.list(host));
    QCOMPARE(host.dgList->rowCount(), matches);
    // Item 1 is the marked first row.
    QCOMPARE(host.dgList->currentRow(), 0);
    QCOMPARE(host.dgList->markedRows(), QList<int>{0});
    // Grid row 0 holds the ID of list item 1.
    QCOMPARE(host.dgList->value(0).toInt(), p.firstId(host));
    QCOMPARE(host.calls, calls);
    QCOMPARE(p.chosen(host), chosen);
}

void tst_pickers::noMatchHidesTheGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("customers") << "ShowCustomersBySuo" << QStringList();
    QTest::newRow("products") << "ShowProductDessBySuo" << QStringList();
    QTest::newRow("stock lots") << "ShowStockProductsBySuo" << QStringList{QStringLiteral("RePlaceVisNo")};
}

void tst_pickers::noMatchHidesTheGrid()
{
    QFETCH(QString, name);
    QFETCH(QStringList, hidden);
    Host host;
    const Picker p = pickerNamed(name);
    host.txtSuo->setText(QStringLiteral("ZS"));
    p.run(host);
    // Only calls made by the no-match run are compared below.
    host.calls.clear();
    const void *before = p.list(host);

    host.txtSuo->setText(QStringLiteral("QQ"));
    p.run(host);
    QVERIFY(host.dgList->isHidden());
    QCOMPARE(p.count(host), 0);
    // Even with no match, the picker replaces the list with a new, empty one.
    QVERIFY(p.list(host) != before);
    // The grid keeps no pointer to the list the window let go.
    QVERIFY(host.dgList->dataSource() == nullptr);
    // Customers and products call nothing when hiding; stock lots call RePlaceVisNo.
    QCOMPARE(host.calls, hidden);

    // Already hidden: it stays so, and nothing is called.
    p.run(host);
    QVERIFY(host.dgList->isHidden());
    QCOMPARE(host.calls, hidden);
}

void tst_pickers::newCodeRebinds()
{
    Host host;
    host.txtSuo->setText(QStringLiteral("ZS"));
    shell::ShowCustomersBySuo(host, *host.txtSuo, *host.dgList, host.CCuss, host.CCus);
    // A weak pointer reveals whether the first list is released once the picker replaces it.
    std::weak_ptr<biz::Customers> first = host.CCuss;
    // Moving the cursor to row 1 lets the checks below show that rebinding marks row 0 again.
    host.dgList->setCurrentIndex(host.dgList->model()->index(1, 0));

    host.txtSuo->setText(QStringLiteral("ZS2"));
    shell::ShowCustomersBySuo(host, *host.txtSuo, *host.dgList, host.CCuss, host.CCus);
    QVERIFY(first.expired());
    QCOMPARE(host.dgList->dataSource(), host.CCuss.get());
    QCOMPARE(host.dgList->rowCount(), 1);
    QCOMPARE(host.dgList->markedRows(), QList<int>{0});
    QCOMPARE(host.CCuss->Item(1)->ID(), 13);
    // One ResizeSelectDBGrid per run, two runs.
    QCOMPARE(host.calls.size(), 2);
}

void tst_pickers::missingMemberRaises_data()
{
    QTest::addColumn<bool>("suppliers");
    QTest::addColumn<QString>("code");
    // The supplier picker with a match needs ResizeSupsDBGrid; the customer picker raises even
    // with no match, which otherwise needs no member.
    QTest::newRow("ResizeSupsDBGrid, matches") << true << "ZS";
    QTest::newRow("ResizeSelectDBGrid, no match") << false << "QQ";
}

void tst_pickers::missingMemberRaises()
{
    QFETCH(bool, suppliers);
    QFETCH(QString, code);
    Bare bare;
    bare.txtSuo->setText(code);
    if (suppliers)
        QVERIFY_RAISES(shell::ShowSuppliersBySuo(bare, *bare.txtSuo, *bare.dgList, bare.CSups, {}),
                       db::RuntimeErr::ObjectDoesntSupport);
    else
        QVERIFY_RAISES(shell::ShowCustomersBySuo(bare, *bare.txtSuo, *bare.dgList, bare.CCuss, {}),
                       db::RuntimeErr::ObjectDoesntSupport);
    // Raised before anything was looked up or bound.
    QVERIFY(!bare.CSups && !bare.CCuss);
    // The grid was never bound.
    QVERIFY(bare.dgList->dataSource() == nullptr);
}

void tst_pickers::lookupFailureKeepsTheNewList()
{
    Host host;
    host.txtSuo->setText(QStringLiteral("ZS"));
    shell::ShowSuppliersBySuo(host, *host.txtSuo, *host.dgList, host.CSups, host.CSup);
    const void *before = host.CSups.get();
    // Removing the saved query makes the next lookup fail.
    testdb::execute(QStringLiteral("DELETE FROM saved_query WHERE name = 'Qry_SupBySuo'"));

    bool raised = false;
    try {
        shell::ShowSuppliersBySuo(host, *host.txtSuo, *host.dgList, host.CSups, host.CSup);
    } catch (const db::AppError &) {
        raised = true;
    }
    QVERIFY(raised);
    // The old list was already replaced by a new one when the lookup failed, and that new list
    // stays empty.
    QVERIFY(host.CSups && host.CSups.get() != before);
    QCOMPARE(host.CSups->Count(), 0);
    // The grid still shows the earlier rows, no longer tied to the released list.
    QCOMPARE(host.dgList->rowCount(), 2);
    // The grid no longer points at the list that was released.
    QVERIFY(host.dgList->dataSource() == nullptr);
}

// As a window wires it: the box's change runs the picker.
void tst_pickers::wiredToTheBoxChange()
{
    Host host;
    // Each text change in the box runs the employee picker.
    host.onChange(host.txtSuo, [&] { shell::ShowEmployeesBySuo(host, *host.txtSuo, *host.dgList, host.CEmps, host.CEmp); });
    // The text "l" matches only code LS, record 12, so lowercase input also matches for employees.
    QTest::keyClicks(host.txtSuo, QStringLiteral("l"));
    QCOMPARE(host.CEmps->Count(), 1);
    QCOMPARE(host.CEmps->Item(1)->ID(), 12);
    QVERIFY(!host.dgList->isHidden());
    // The text "lx" matches nothing, so the grid hides.
    QTest::keyClicks(host.txtSuo, QStringLiteral("x"));
    QVERIFY(host.dgList->isHidden());
    // Only the first run resized the grid; hiding the employee grid calls nothing.
    QCOMPARE(host.calls, QStringList{QStringLiteral("ResizeSelectDBGrid(dgList)")});
}

// Creates the application and runs every private slot of tst_pickers, with init and cleanup around
// each test.
QTEST_MAIN(tst_pickers)
#include "tst_pickers.moc"
