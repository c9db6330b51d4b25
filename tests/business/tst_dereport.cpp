/*
 * Tests the report data environment. It checks the list of its named commands with their
 * parameters and grouping fields, and each command's columns and values on a fixed data set. It
 * also covers date ranges of whole days, query plans that use indexes, replaceable command texts,
 * reruns, shut-down, and a grouped report laid out from one command's result. One TestFolder and
 * data set are made in initTestCase and shared by every test in turn, so tests that add rows or
 * change a command's text undo it before they end. Each command fills a recordset named "rs" plus
 * the command name, which the tests fetch with Recordsets.
 */
#include "asserts.h"
#include "connection.h"
#include "dbtool.h"
#include "dbvalues.h"
#include "dereport.h"
#include "query.h"
#include "recordset.h"
#include "report.h"
#include "rowtext.h"
#include "testfolder.h"

#include <QtTest>
#include <functional>
#include <memory>

using RunCommand = std::function<void(biz::DataEnvironment &)>;
// Lets a callable that runs one command serve as a QTest data column.
Q_DECLARE_METATYPE(RunCommand)

namespace {

// Shortcuts to the shared connection and to the report environment.
db::Connection &conn() { return biz::SharedConnection(); }
biz::DataEnvironment &de() { return biz::deReport(); }

// Renders every value of one column in row order, joined by "|", so a test can compare a whole
// column as one string; no rows give an empty string.
QString values(const db::Recordset &rs, const QString &column)
{
    QStringList out;
    const int c = rs.fieldIndex(column);
    for (int r = 0; r < rs.RecordCount(); ++r)
        out << render(rs.valueAt(r, c));
    return out.join(QLatin1Char('|'));
}

// Both ends of the year 2003, the range most tests query.
const QDate y2003a(2003, 1, 1);
const QDate y2003b(2003, 12, 31);

// Expected column orders shared by several commands.
const QStringList kCusArrears{"customerID", "customerName", "orderID", "orderDate", "employeeName", "sumTotal", "arrearage"};
const QStringList kSupArrears{"supplierID", "supplierName", "productEnterRecordID", "enterDate", "sumTotal", "arrearage"};
const QStringList kExpiry{"库存编号", "产品名称", "库存量", "库存金额", "效期", "距过期天数", "效期预警天数", "距效期预警天数"};
const QStringList kStockQuery{"库存编号", "产品名称", "产品快捷码", "规格", "单价", "库存量", "金额", "单位", "批号", "效期", "入库日期", "供应商", "生产厂家"};
const QStringList kOrders{"销售单编号", "购货单位", "购货时间", "销售单金额", "实收款", "收款情况", "业务员", "库管", "质管员", "操作员", "开票时间", "备注"};
const QStringList kEnters{"进货单编号", "供应商", "进货日期", "发票号", "进货单金额", "实付款", "付款情况", "验收人", "质管员", "操作员", "登记入库", "备注"};

// The payments of one goods-in record: the number in the group header, the sum in its footer.
class PayReport : public report::Report {
public:
    // The data source is the ProEntPayRecord child of the grouped command. The header shows the
    // grouping field once per group, and the footer sums the detail column over the group's rows.
    PayReport() : Report(QStringLiteral("drProEntPayRecord"))
    {
        setReportWidth(8487);
        setMargins(1440);
        setDataSource(&biz::deReport(), QStringLiteral("ProEntPayRecord_Group.ProEntPayRecord"));
        groupHeader(QStringLiteral("ProEntPayRecord_Group_Header"), 900)
            .textBox(QStringLiteral("txt进货单编号"), QStringLiteral("进货单编号"), {1965, 120, 1470, 240});
        detail(QStringLiteral("ProEntPayRecord_Detail"), 240)
            .textBox(QStringLiteral("txt金额"), QStringLiteral("金额"), {2400, 0, 1440, 240}, report::format("\"￥\"#,##0.00"));
        groupFooter(QStringLiteral("ProEntPayRecord_Group_Footer"), 495)
            .sum(QStringLiteral("Function1"), QStringLiteral("金额"), {5985, 120, 1305, 270}, report::format("\"￥\"#,##0.00"));
    }
};

} // namespace

// Three customers, two suppliers, five orders (one paid in full, one of 2004), three goods-in
// records (one paid in full, one paid in three parts), two receipts recorded out of date
// order, stock lots and scratch lines.
class TstDeReport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void initTestCase()
    {
        // One folder for the whole class, connected before Initialize prepares the environment.
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        de().Initialize();
        // A single transaction for the fixture. Order 1 has lines of 12.5×2 + 1.1×3 = 28.3 with 10
        // received, and order 2 has 5 with 5 received. Goods-in 1 has lines of 10×3 + 5×2 = 40
        // with 20 paid in three parts, and goods-in 3 has 6 with 6 paid.
        conn().ExecuteScript(QStringLiteral(R"(
            BEGIN;
            INSERT INTO manufacturer (manufacturerID, suo, name) VALUES (1, 'MA', '生产商甲');
            INSERT INTO supplier (supplierID, suo, name) VALUES (1, 'SA', 'Alpha'), (2, 'SB', 'Beta');
            INSERT INTO customer (customerID, suo, name) VALUES (1, 'C1', 'Anna'), (2, 'C2', 'Bert'), (3, 'C3', 'Carl');
            INSERT INTO employee (employeeID, suo, name) VALUES (1, 'E1', '张三');
            INSERT INTO productDes (productDesID, suo, name, manufacturerID, stands, ExpLimit, unit) VALUES
                (1, 'P1', '产品一', 1, 'S-1', 30, '个');
            INSERT INTO "order" (orderID, orderDate, outDate, customerID, employeeID, actualIncome,
                                 fundStateID, systemDate, operatorID) VALUES
                (1, '2003-03-05 00:00:00', '2003-03-05 00:00:00', 1, 1, 10, 6, '2003-03-05 09:00:00', 'admin'),
                (2, '2003-07-20 00:00:00', '2003-07-20 00:00:00', 2, 1, 5, 4, '2003-07-20 09:00:00', 'admin'),
                (3, '2004-01-10 00:00:00', '2004-01-10 00:00:00', 1, 1, 0, 5, '2004-01-10 09:00:00', 'admin'),
                (4, '2003-05-01 00:00:00', '2003-05-01 00:00:00', 1, 1, 0, 5, '2003-05-01 09:00:00', 'admin'),
                (5, '2003-06-01 00:00:00', '2003-06-01 00:00:00', 3, 1, 1, 6, '2003-06-01 09:00:00', 'admin');
            INSERT INTO orderDet (orderID, productDesID, price, quantity, supplierID, lot) VALUES
                (1, 1, 12.5, 2, 1, 'L1'), (1, 1, 1.1, 3, 1, 'L2'), (2, 1, 5, 1, 1, 'L1'),
                (3, 1, 2, 2, 1, 'L1'), (4, 1, 10, 1, 1, 'L1'), (5, 1, 3, 1, 1, 'L1');
            INSERT INTO IncomeRecord (orderID, incomeAmount, incomeDate, processer, operatorID, systemDate) VALUES
                (1, 4, '2003-03-09 00:00:00', '王', 'admin', '2003-03-09 10:00:00'),
                (1, 6, '2003-03-06 00:00:00', '赵', 'admin', '2003-03-10 10:00:00');
            INSERT INTO productEnterRecord (productEnterRecordID, enterDate, actualPayment, fundStateID,
                                            supplierID, systemDate, operatorID) VALUES
                (1, '2003-02-01 00:00:00', 20, 3, 1, '2003-02-01 09:00:00', 'admin'),
                (2, '2003-08-15 00:00:00', 0, 2, 1, '2003-08-15 09:00:00', 'admin'),
                (3, '2003-04-01 00:00:00', 6, 1, 2, '2003-04-01 09:00:00', 'admin');
            INSERT INTO productEnterRecordDet (productEnterRecordID, productDesID, quantity, price, lot) VALUES
                (1, 1, 10, 3, 'L1'), (1, 1, 5, 2, 'L2'), (2, 1, 4, 3.5, 'L3'), (3, 1, 2, 3, 'L4');
            INSERT INTO PaymentRecord (productEnterRecordID, paymentAmount, payDate, processer, operatorID, systemDate) VALUES
                (1, 5, '2003-02-10 00:00:00', '钱', 'admin', '2003-02-10 11:00:00'),
                (1, 7.5, '2003-03-10 00:00:00', '钱', 'admin', '2003-03-10 11:00:00'),
                (1, 7.5, '2003-04-10 00:00:00', '孙', 'admin', '2003-04-10 11:00:00'),
                (3, 6, '2003-04-01 00:00:00', '孙', 'admin', '2003-04-01 11:00:00');
            INSERT INTO stockProduct (stockProductID, productDesID, price, stockQuantity, exp, supplierID, lot, enterDate) VALUES
                (1, 1, 3, 8, '2001-01-01 00:00:00', 1, 'L1', '2003-02-01 00:00:00'),
                (2, 1, 2, 5, NULL, 1, 'L2', '2003-02-01 00:00:00');
            INSERT INTO Temp_OrderDet VALUES (1, '产品一', 2, 12.5, 'S-1', '1899-12-30 00:00:00', 'L1', '生产商甲', 'Alpha', 1);
            INSERT INTO Temp_ProductEnter VALUES (1, '产品一', 10, 3, 'S-1', '1899-12-30 00:00:00', 'L1', '生产商甲', 1);
            COMMIT;
        )"));
    }

    void cleanupTestCase() { m_folder.reset(); }

    // The environment holds the commands in this order, with their parameters in the order
    // reports pass them and the grouping of the grouped ones.
    void declarations()
    {
        // commands() yields the commands in their declaration order.
        QStringList names;
        for (const biz::ReportCommand &c : de().commands())
            names << c.Name;
        QCOMPARE(names, (QStringList{"CustomersArrearage_Group", "CustomerArrearage_Group", "PayToSupsArrearage_Group",
                                     "PayToSupArrearage_Group", "StockProductExpState", "StockProductDisableExp",
                                     "StockProductHasEnterExpLimit", "StockProductPanDian", "StockProductsBy", "OrdersBy",
                                     "ProEntRecsBy", "Order", "OrderImcomeRecord_Group", "ProEntPayRecord_Group", "ProductEnter"}));
        // Each parameter as name:type:size, with the type shown as its enum number.
        const auto params = [](const QString &name) {
            QStringList out;
            for (const db::Parameter &p : de().Commands(name).Parameters)
                out << QStringLiteral("%1:%2:%3").arg(p.name).arg(int(p.type)).arg(p.size);
            return out.join(QLatin1Char(','));
        };
        QCOMPARE(params("CustomersArrearage_Group"), QStringLiteral("StartDate:7:8,EndDate:7:8"));
        QCOMPARE(params("CustomerArrearage_Group"), QStringLiteral("StartDate:7:8,EndDate:7:8,pCustomerID:3:4"));
        // The one-supplier command takes its ID first, while the one-customer command takes its ID
        // last.
        QCOMPARE(params("PayToSupArrearage_Group"), QStringLiteral("pSupplierID:3:4,StartDate:7:8,EndDate:7:8"));
        QCOMPARE(params("OrderImcomeRecord_Group"), QStringLiteral("pOrderID:3:4"));
        QCOMPARE(params("ProEntPayRecord_Group"), QStringLiteral("pEntRecordID:3:4"));
        // Order takes no parameters, so the joined list is empty.
        QCOMPARE(params("Order"), QString());
        QCOMPARE(de().Commands("CustomersArrearage_Group").ChildName, QStringLiteral("CustomersArrearage"));
        QCOMPARE(de().Commands("PayToSupArrearage_Group").ChildName, QStringLiteral("PayToSupaArrearage"));
        // GroupingFields accepts a command name or a command.child path.
        QCOMPARE(de().GroupingFields("CustomerArrearage_Group.CustomerArrearage"), QStringList{"customerName"});
        QCOMPARE(de().GroupingFields("PayToSupsArrearage_Group"), (QStringList{"supplierID", "supplierName"}));
        QCOMPARE(de().GroupingFields("OrderImcomeRecord_Group"), QStringList{"销售单编号"});
        QVERIFY(de().GroupingFields("Order").isEmpty());
        // An unknown name raises 3265 from Commands. Recordsets is keyed by names with the "rs"
        // prefix, so "Order" is unknown there too.
        QVERIFY_RAISES(de().Commands("Nope"), 3265);
        QVERIFY_RAISES(de().Recordsets("Order"), 3265);
    }

    void commands_data()
    {
        QTest::addColumn<RunCommand>("run");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("values");
        // Adds one data row whose tag is also the command name. In the first row, order 2 is paid
        // in full and order 3 is of 2004, so 1, 4 and 5 remain; Carl's 5 comes before Anna's 4
        // (May) and 1 (March).
        const auto row = [](const char *name, RunCommand run, const QStringList &cols, const QString &col, const QString &vals) {
            QTest::newRow(name) << run << QString::fromLatin1(name) << cols << col << vals;
        };
        using E = biz::DataEnvironment;
        // Open orders only, customers by name descending, newest first within each.
        row("CustomersArrearage_Group", [](E &e) { e.CustomersArrearage_Group(y2003a, y2003b); }, kCusArrears,
            "orderID", "5|4|1");
        // Customer 1 up to the end of 2004: order 3 owes 4, order 4 owes 10 and order 1 owes 28.3
        // − 10 = 18.3, newest first.
        row("CustomerArrearage_Group", [](E &e) { e.CustomerArrearage_Group(y2003a, QDate(2004, 12, 31), 1); }, kCusArrears,
            "arrearage", "4|10|18.3");
        // Goods-in 3 is paid in full, which leaves Alpha's 2 (August) and 1 (February), newest
        // first.
        row("PayToSupsArrearage_Group", [](E &e) { e.PayToSupsArrearage_Group(y2003a, y2003b); }, kSupArrears,
            "productEnterRecordID", "2|1");
        // Only goods-in 1 falls before July: 40 in lines less 20 paid.
        row("PayToSupArrearage_Group", [](E &e) { e.PayToSupArrearage_Group(1, y2003a, QDate(2003, 6, 30)); }, kSupArrears,
            "arrearage", "20");
        // Only stock lot 1 has an expiry date, and it is long past; lot 2's Null expiry appears in
        // no expiry list.
        row("StockProductExpState", [](E &e) { e.StockProductExpState(); }, kExpiry, "库存编号", "1");
        row("StockProductDisableExp", [](E &e) { e.StockProductDisableExp(); }, kExpiry, "库存编号", "1");
        row("StockProductHasEnterExpLimit", [](E &e) { e.StockProductHasEnterExpLimit(); }, kExpiry, "库存编号", "");
        // Amounts are price times quantity: 3×8 = 24 and 2×5 = 10.
        row("StockProductPanDian", [](E &e) { e.StockProductPanDian(); },
            {"库存编号", "产品名称", "规格", "单位", "批号", "单价", "库存量", "金额", "效期"}, "金额", "24|10");
        row("StockProductsBy", [](E &e) { e.StockProductsBy(); }, kStockQuery, "金额", "24|10");
        // Order totals in ID order, whatever has been received.
        row("OrdersBy", [](E &e) { e.OrdersBy(); }, kOrders, "销售单金额", "28.3|5|4|10|3");
        // Goods-in 1 is 40, goods-in 2 is 4×3.5 = 14 and goods-in 3 is 2×3 = 6.
        row("ProEntRecsBy", [](E &e) { e.ProEntRecsBy(); }, kEnters, "进货单金额", "40|14|6");
        // Reads the scratch lines: 2 × 12.5 = 25.
        row("Order", [](E &e) { e.Order(); }, {"序号", "产品名称", "规格", "数量", "单价", "金额", "效期", "批号", "生产商", "供应商", "stockProductID"},
            "金额", "25");
        // Receipts by date, earliest first, whatever order they were recorded in.
        row("OrderImcomeRecord_Group", [](E &e) { e.OrderImcomeRecord_Group(1); },
            {"销售单编号", "到款日期", "金额", "经办人", "操作员", "登记日期"}, "到款日期", "2003-03-06 00:00:00|2003-03-09 00:00:00");
        // Goods-in 1's three payments, in date order.
        row("ProEntPayRecord_Group", [](E &e) { e.ProEntPayRecord_Group(1); },
            {"进货单编号", "付款日期", "金额", "经办人", "操作员", "登记日期"}, "金额", "5|7.5|7.5");
        // The scratch goods-in line: 10 × 3 = 30.
        row("ProductEnter", [](E &e) { e.ProductEnter(); }, {"序号", "产品名称", "规格", "数量", "单价", "金额", "效期", "批号", "生产商", "proDesID"},
            "金额", "30");
    }

    // Every command runs on the report connection and yields its columns in order.
    void commands()
    {
        QFETCH(RunCommand, run);
        QFETCH(QString, name);
        QFETCH(QStringList, columns);
        QFETCH(QString, column);
        QFETCH(QString, values);
        // Running the command fills the environment's recordset named "rs" plus the command name.
        run(de());
        const db::RecordsetPtr rs = de().Recordsets("rs" + name);
        QVERIFY(rs && rs->isOpen());
        // GetDataMember with the command name hands out that same recordset.
        QCOMPARE(de().GetDataMember(name), rs);
        QCOMPARE(columnNames(*rs), columns);
        QCOMPARE(::values(*rs, column), values);
        // The report connection is open on the same file as the shared connection, so it sees the
        // fixture's rows.
        QVERIFY(de().deCon().isOpen());
        QVERIFY(de().deCon().path() == conn().path());
    }

    // A range in which every document is paid in full gives no rows, so the report no groups.
    void fullyPaidRangeIsEmpty()
    {
        // July 2003 holds only order 2, which is paid in full.
        de().CustomersArrearage_Group(QDate(2003, 7, 1), QDate(2003, 7, 31));
        QCOMPARE(de().Recordsets("rsCustomersArrearage_Group")->RecordCount(), 0);
        // Beta's only goods-in, 3, is paid in full.
        de().PayToSupArrearage_Group(2, y2003a, y2003b);
        QCOMPARE(de().Recordsets("rsPayToSupArrearage_Group")->RecordCount(), 0);
    }

    // A day of the range counts whole, whatever the time of day a document was dated: the
    // first second of the start day and the last of the end day are in, the seconds either
    // side are out. Dates still read as dates.
    void arrearsRangeTakesWholeDays()
    {
        // Orders and goods-in 10 to 13 are dated one second outside each end of March 2005 and
        // exactly on each end, all unpaid, and belong to customer 2 and supplier 2.
        conn().ExecuteScript(QStringLiteral(R"(
            BEGIN;
            INSERT INTO "order" (orderID, orderDate, outDate, customerID, employeeID, actualIncome,
                                 fundStateID, systemDate, operatorID) VALUES
                (10, '2005-02-28 23:59:59', '2005-03-01 00:00:00', 2, 1, 0, 5, '2005-03-01 09:00:00', 'admin'),
                (11, '2005-03-01 00:00:00', '2005-03-01 00:00:00', 2, 1, 0, 5, '2005-03-01 09:00:00', 'admin'),
                (12, '2005-03-31 23:59:59', '2005-03-31 00:00:00', 2, 1, 0, 5, '2005-03-31 09:00:00', 'admin'),
                (13, '2005-04-01 00:00:00', '2005-04-01 00:00:00', 2, 1, 0, 5, '2005-04-01 09:00:00', 'admin');
            INSERT INTO orderDet (orderID, productDesID, price, quantity, supplierID, lot) VALUES
                (10, 1, 1, 1, 1, 'L1'), (11, 1, 2, 1, 1, 'L1'), (12, 1, 3, 1, 1, 'L1'), (13, 1, 4, 1, 1, 'L1');
            INSERT INTO productEnterRecord (productEnterRecordID, enterDate, actualPayment, fundStateID,
                                            supplierID, systemDate, operatorID) VALUES
                (10, '2005-02-28 23:59:59', 0, 2, 2, '2005-03-01 09:00:00', 'admin'),
                (11, '2005-03-01 00:00:00', 0, 2, 2, '2005-03-01 09:00:00', 'admin'),
                (12, '2005-03-31 23:59:59', 0, 2, 2, '2005-03-31 09:00:00', 'admin'),
                (13, '2005-04-01 00:00:00', 0, 2, 2, '2005-04-01 09:00:00', 'admin');
            INSERT INTO productEnterRecordDet (productEnterRecordID, productDesID, quantity, price, lot) VALUES
                (10, 1, 1, 1, 'L1'), (11, 1, 1, 2, 'L1'), (12, 1, 1, 3, 'L1'), (13, 1, 1, 4, 'L1');
            COMMIT;
        )"));
        const QDate start(2005, 3, 1), end(2005, 3, 31);
        de().CustomersArrearage_Group(start, end);
        const db::RecordsetPtr all = de().Recordsets("rsCustomersArrearage_Group");
        // 10 (Feb 28 23:59:59) and 13 (Apr 1 00:00:00) fall out, while 12 and 11 are in, newest
        // first.
        QCOMPARE(values(*all, "orderID"), QStringLiteral("12|11"));
        QCOMPARE(values(*all, "orderDate"), QStringLiteral("2005-03-31 23:59:59|2005-03-01 00:00:00"));
        // The date comes back as a QDateTime, not as text.
        QCOMPARE(all->valueAt(0, all->fieldIndex(QStringLiteral("orderDate"))).typeId(), QMetaType::QDateTime);
        de().CustomerArrearage_Group(start, end, 2);
        // Nothing is paid, so the arrears equal the line totals: 3 for order 12 and 2 for order
        // 11.
        QCOMPARE(values(*de().Recordsets("rsCustomerArrearage_Group"), "arrearage"), QStringLiteral("3|2"));
        de().PayToSupsArrearage_Group(start, end);
        const db::RecordsetPtr suppliers = de().Recordsets("rsPayToSupsArrearage_Group");
        QCOMPARE(values(*suppliers, "enterDate"), QStringLiteral("2005-03-31 23:59:59|2005-03-01 00:00:00"));
        QCOMPARE(suppliers->valueAt(0, suppliers->fieldIndex(QStringLiteral("enterDate"))).typeId(), QMetaType::QDateTime);
        de().PayToSupArrearage_Group(2, start, end);
        QCOMPARE(values(*de().Recordsets("rsPayToSupArrearage_Group"), "sumTotal"), QStringLiteral("3|2"));
        // Removes the added rows, lines before their documents, so later tests see the original
        // fixture.
        conn().ExecuteScript(QStringLiteral(
            "DELETE FROM orderDet WHERE orderID >= 10; DELETE FROM \"order\" WHERE orderID >= 10;"
            "DELETE FROM productEnterRecordDet WHERE productEnterRecordID >= 10;"
            "DELETE FROM productEnterRecord WHERE productEnterRecordID >= 10;"));
    }

    // The arrears commands find the documents of the range (and of the partner) through the
    // date and partner indexes and total the lines of those documents only: nothing scans a
    // table of documents or lines.
    void arrearsPlans_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("steps");
        // Each row gives the bind values in the command's parameter order and the plan fragments
        // that must appear.
        const QVariantList range{y2003a, y2003b};
        QTest::newRow("all customers") << "CustomersArrearage_Group" << range
                                       << QStringList{"INDEX order_date (orderDate>? AND orderDate<?)",
                                                      "SEARCH d USING COVERING INDEX orderDet_order (orderID=?)"};
        QTest::newRow("one customer") << "CustomerArrearage_Group" << (range + QVariantList{1})
                                      << QStringList{"INDEX order_customer (customerID=? AND orderDate>? AND orderDate<?)",
                                                     "SEARCH d USING COVERING INDEX orderDet_order (orderID=?)"};
        QTest::newRow("all suppliers") << "PayToSupsArrearage_Group" << range
                                       << QStringList{"INDEX productEnterRecord_date (enterDate>? AND enterDate<?)",
                                                      "SEARCH d USING COVERING INDEX productEnterRecordDet_record (productEnterRecordID=?)"};
        QTest::newRow("one supplier") << "PayToSupArrearage_Group" << (QVariantList{1} + range)
                                      << QStringList{"INDEX productEnterRecord_supplier (supplierID=? AND enterDate>? AND enterDate<?)",
                                                     "SEARCH d USING COVERING INDEX productEnterRecordDet_record (productEnterRecordID=?)"};
    }

    void arrearsPlans()
    {
        QFETCH(QString, name);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, steps);
        // Prefixes the command's text with EXPLAIN QUERY PLAN and runs it on the report connection
        // with the row's values; planSteps gives one detail line per step.
        const QStringList details =
            planSteps(*db::query(de().deCon(), QStringLiteral("EXPLAIN QUERY PLAN ") + de().Commands(name).CommandText, values));
        const QString text = details.join(QLatin1Char('\n'));
        for (const QString &step : steps)
            QVERIFY2(text.contains(step), qPrintable(text));
        // Any full scan fails the test, except the one named SCAN doc.
        for (const QString &detail : details)
            QVERIFY2(!detail.startsWith(QLatin1String("SCAN ")) || detail == QLatin1String("SCAN doc"), qPrintable(text));
    }

    // Each print of a query list replaces the command's text; two prints of different
    // queries each print their own rows, and shutting down restores the design text.
    void queryListTexts()
    {
        // A reference, so assigning CommandText changes the command the environment runs.
        biz::ReportCommand &cmd = de().Commands("OrdersBy");
        const QString design = cmd.CommandText;
        // %1 takes the condition; HAVING and ORDER BY are added to the design text.
        const QString head = design + QStringLiteral(" HAVING [order].orderID %1 ORDER BY [order].orderID");
        for (const auto &[condition, ids] : {std::pair{QStringLiteral("= 2"), QStringLiteral("2")},
                                             std::pair{QStringLiteral("> 3"), QStringLiteral("4|5")}}) {
            // A recordset still open from an earlier run is closed before the text changes.
            if (auto rs = de().Recordsets("rsOrdersBy"); rs && rs->isOpen())
                rs->Close();
            cmd.CommandText = QString();
            cmd.CommandText = head.arg(condition);
            de().OrdersBy();
            // "= 2" gives order 2 and "> 3" gives orders 4 and 5.
            QCOMPARE(values(*de().Recordsets("rsOrdersBy"), "销售单编号"), ids);
            report::Report list(QStringLiteral("drOrdersBy"));
            list.setDataSource(&de(), QStringLiteral("OrdersBy"));
            list.detail(QStringLiteral("OrdersBy_Detail"), 435)
                .textBox(QStringLiteral("txt销售单编号"), QStringLiteral("销售单编号"), {30, 75, 1005, 240});
            // A report bound to OrdersBy lays out exactly this run's rows.
            QCOMPARE(list.layout().pages[0].textsOf("txt销售单编号").join(QLatin1Char('|')), ids);
        }
        // ShutDown puts back the design text and drops the recordset; Initialize readies the
        // environment for the tests that follow.
        de().ShutDown();
        QCOMPARE(de().Commands("OrdersBy").CommandText, design);
        QVERIFY(!de().Recordsets("rsOrdersBy"));
        de().Initialize();
    }

    // Each run reads the database anew and replaces the result the report binds to.
    void rerunReadsAnew()
    {
        de().Order();
        const db::RecordsetPtr first = de().Recordsets("rsOrder");
        // Adds a second scratch line worth 1 × 3 = 3.
        conn().Execute(QStringLiteral("INSERT INTO Temp_OrderDet VALUES (2, '产品一', 1, 3, 'S-1', '1899-12-30 00:00:00', 'L2', '生产商甲', 'Alpha', 2)"));
        // The old recordset is closed before the rerun.
        first->Close();
        de().Order();
        QCOMPARE(values(*de().Recordsets("rsOrder"), "金额"), QStringLiteral("25|3"));
        // The rerun hands out a new recordset object.
        QVERIFY(de().Recordsets("rsOrder") != first);
        // Removes the added line so the fixture is as before.
        conn().Execute(QStringLiteral("DELETE FROM Temp_OrderDet WHERE ID = 2"));
    }

    // ShutDown closes the report connection; the next command opens it again.
    void shutDown()
    {
        de().Order();
        de().ShutDown();
        // After ShutDown no recordset is held.
        QVERIFY(!de().Recordsets("rsOrder"));
        de().Initialize();
        de().Order();
        // After Initialize, the next run works again and finds the one scratch line.
        QCOMPARE(de().Recordsets("rsOrder")->RecordCount(), 1);
    }

    // A grouped command feeds a grouped report: one group, its number once, three payments
    // and their sum.
    void groupedReport()
    {
        de().ProEntPayRecord_Group(1);
        PayReport r;
        // layout() lays the report out into pages from the current result.
        const report::PageModel m = r.layout();
        QCOMPARE(m.pageCount(), 1);
        QCOMPARE(m.pages[0].textsOf("txt进货单编号"), QStringList{"1"});
        // Goods-in 1's payments of 5, 7.5 and 7.5 sum to 20 in the footer.
        QCOMPARE(m.pages[0].textsOf("txt金额"), (QStringList{"￥5.00", "￥7.50", "￥7.50"}));
        QCOMPARE(m.pages[0].textsOf("Function1"), QStringList{"￥20.00"});

        // Goods-in 2 has no payments, so the rerun yields no rows and the page has no texts.
        de().ProEntPayRecord_Group(2);
        QVERIFY(r.layout().pages[0].texts.isEmpty());
    }
};

QTEST_MAIN(TstDeReport)
#include "tst_dereport.moc"
