/*
 * Tests the stock-lot list and the order and goods-in document lists against a database that is
 * filled once for each test class. Each class builds a Fixture in initTestCase with its own fill
 * function, and its cases only read those rows; EmptyStock hides the whole stock for one case
 * inside a transaction that is rolled back. DocumentLists binds one set of lambdas to each
 * document collection, so data-driven cases run identical steps on orders and goods-in records,
 * picked by name through listOf. The cases check the statement text each query builds, the rows
 * and running totals it yields, the inputs it refuses, and, through EXPLAIN QUERY PLAN, that index
 * searches serve it. main runs both classes and merges their exit codes.
 */
#include "asserts.h"
#include "connection.h"
#include "dbtool.h"
#include "dereport.h"
#include "documents.h"
#include "errenum.h"
#include "orders.h"
#include "productenterrecords.h"
#include "rowtext.h"
#include "stockproduct.h"
#include "testfolder.h"

#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using namespace biz;
using namespace docs;

namespace {

// No filled order falls on this date, so documentRunningTotals uses it as a one-day range that
// finds no rows.
const QDate kToday(2024, 6, 15);

// Renders column 0 of every row as text and joins the values with commas. A null recordset gives
// the empty string, because the loop guard fails at once. With sorted set, the values are ordered
// as integers, not as text: rows 10,3,1 give "1,3,10" instead of "1,10,3". Cases that check the
// list order pass false and keep the recordset's own order.
QString ids(const db::RecordsetPtr &rs, bool sorted = false)
{
    QStringList out;
    // Checking the pointer in the loop condition makes a null recordset count as zero rows.
    for (int r = 0; rs && r < rs->RecordCount(); ++r)
        out << render(rs->valueAt(r, 0));
    // Sorting is numeric through toInt so that IDs of different lengths still sort by value.
    if (sorted)
        std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return out.join(QLatin1Char(','));
}

// Lots 1 to 5, in this order: 产品一 10 at 12.5 expiring 2024-07-01 (inside its 30 warning
// days), 产品一 5 at 12 without expiry, 产品二 100 at 13 from 供应商乙 without expiry,
// 产品三 3 at 0.1 expired on 2024-01-01, and O'Neil 2 at 7.25 expiring 2025-01-01.
// Stock: 120 pieces worth 1499.8.
void fillStock()
{
    // The name is bound as a parameter, so the apostrophe is stored as it stands. Lot 5 uses this
    // product, and it is the row the apostrophe cases must find.
    testdb::execute(QStringLiteral("INSERT INTO productDes(productDesID, suo, name, manufacturerID) VALUES (4, 'ON', ?, 1)"),
                    {QStringLiteral("O'Neil")});
    // Only product 1 gets a warning period, so the warning-period list can only hold its lots, and
    // lot 1 is its only lot with an expiry.
    testdb::execute(QStringLiteral("UPDATE productDes SET ExpLimit = 30 WHERE productDesID = 1"));
    // Each line is product, quantity, price, expiry and a text; an empty date leaves the expiry
    // null, which is what the no-expiry filter selects. These two lots are worth 10 × 12.5 = 125
    // and 5 × 12 = 60.
    goodsIn({{1, 10, "12.5", QDate(2024, 7, 1), QStringLiteral("A1")}, {1, 5, "12", {}, QStringLiteral("A2")}});
    // The trailing 2 names the supplier, so lot 3 is the only lot the supplier case finds. It is
    // worth 100 × 13 = 1300, and with 100 pieces it is the largest lot in every quantity sort.
    goodsIn({{2, 100, "13", {}, QStringLiteral("B1")}}, 2);
    // The five lots add up to 125 + 60 + 1300 + 0.3 + 14.5 = 1499.8 and to 10 + 5 + 100 + 3 + 2 =
    // 120 pieces, which are the stock totals that stockTotals expects.
    goodsIn({{3, 3, "0.1", QDate(2024, 1, 1), QStringLiteral("C1")}, {4, 2, "7.25", QDate(2025, 1, 1), QStringLiteral("D1")}});
}

// Both range ends are used inclusively in the cases, so documents dated on either of these days
// fall inside March.
const QDate kMarch1(2004, 3, 1), kMarch31(2004, 3, 31);

// Goods-in: record 1 from 供应商甲 on 1 March 2004, 100 of 产品一 at 2.5 and 50 of 产品二 at
// 1.1 (305), 100 paid with it and 50 later; record 2 from 供应商乙 on 31 March, 10 of 产品三
// at 0.3 (3), invoice O'Neil-7, paid in full; record 3 from 供应商甲 on 1 April, 1 of 产品一
// at 2.5, unpaid. Orders: order 1 of 客户甲 on 1 March, 10 of 产品一 at 20 and 5 of 产品二 at
// 60 (500), 100 received twice; order 2 of O'Neil on 15 April, 1 of 产品一 at 0.1; order 3 of
// 客户乙 on 31 March, 1 of 产品三 at 33.3, received in full.
// March: orders 533.3, received 233.3, owed 300; goods-in 308, paid 153, owed 155.
void fillDocuments()
{
    // Customer 3 is bound as a parameter for the same reason as product 4: its name holds an
    // apostrophe.
    testdb::execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES (3, 'ON', ?)"), {QStringLiteral("O'Neil")});
    // Record 1, supplier 1, on 1 March: 100 × 2.5 + 50 × 1.1 = 250 + 55 = 305.
    auto first = goodsInRecord({{1, 100, "2.5"}, {2, 50, "1.1"}}, 1, kMarch1);
    first->setInvoiceCode(QStringLiteral("INV-1"));
    // Saving with a payment records the first part payment of 100.
    first->Save(payment("100"));
    // Reloading record 1 and saving a second payment raises its paid sum to 150, which the "paid"
    // case matches with =.
    loaded<ProductEnterRecord>(1)->Save(payment("50"));
    auto second = goodsInRecord({{3, 10, "0.3"}}, 2, kMarch31);
    // The invoice keeps its capitals here, while the invoice case searches for "o'neil-7", so that
    // case only matches if the text comparison ignores case.
    second->setInvoiceCode(QStringLiteral("O'Neil-7"));
    // Record 2 is paid in full, 10 × 0.3 = 3, and adds nothing to the amount owed.
    second->Save(payment("3"));
    // Record 3 is dated 1 April, outside March, so the March goods-in sums stay at 305 + 3 = 308
    // paid 150 + 3 = 153, leaving 155 owed.
    goodsIn({{1, 1, "2.5"}}, 1, QDate(2004, 4, 1));

    // Setting the order, out and system dates to the same day lets the range filter and the
    // system-date cases agree on which orders a day holds.
    const auto save = [](const std::shared_ptr<Order> &o, const QDate &day) {
        o->setOrderDate(day);
        o->setOutDate(day);
        o->setSystemDate(day);
        return o->Save();
    };
    // Saved first, so it gets ID 1: 10 × 20 + 5 × 60 = 200 + 300 = 500 on 1 March, for the default
    // customer.
    save(order({saleLine(1, 10, "20"), saleLine(2, 5, "60")}), kMarch1);
    // The second argument of order is the customer, 3 here. This order gets ID 2 because of the
    // save order, even though its date falls after order 3, and its 0.1 is the only amount dated
    // in April.
    save(order({saleLine(1, 1, "0.1", 3)}, 3), QDate(2004, 4, 15));
    // Order 3 for customer 2 on 31 March tests the inclusive end of the March range.
    save(order({saleLine(3, 1, "33.3", 2)}, 2), kMarch31);
    // Two receipts of 100 leave order 1 partly paid: 200 of 500.
    loaded<Order>(1)->Save(receipt("100"));
    loaded<Order>(1)->Save(receipt("100"));
    // March totals: orders 500 + 33.3 = 533.3, received 200 + 33.3 = 233.3, owed 300.
    loaded<Order>(3)->Save(receipt("33.3"));
}

// One of the two document lists, driven alike.
struct DocumentLists {
    // Builds a fresh collection, so each case starts with empty running totals and no statement.
    std::function<std::shared_ptr<QueryCollection>()> make;
    // Takes field, operator, value, sort and the start and end dates. Operator and value are
    // passed by reference because the query may write them back, such as a text comparison forced
    // to "=".
    std::function<void(QueryCollection &, const QString &, QString &, QVariant &, const QString &, const QDate &,
                       const QDate &)>
        query;
    // Returns the statement that the last accepted query stored on the collection.
    std::function<QString(QueryCollection &)> sql;
    // The running totals of the document amounts and of the sums received or paid.
    std::function<db::Currency(QueryCollection &)> amount, paid;
    // select is the fixed selection that every stored statement begins with; reportCommand names
    // the report command, and "rs" followed by it names the report's recordset.
    QString select, reportCommand;
};

// The table is a function-local static, so it is built once on first use. Each lambda can downcast
// because the make lambda of the same entry always creates an Orders.
const DocumentLists &ordersList()
{
    static const DocumentLists l{
        [] { return std::make_shared<Orders>(); },
        [](QueryCollection &c, const QString &f, QString &o, QVariant &v, const QString &s, const QDate &a, const QDate &b) {
            static_cast<Orders &>(c).OrderQuery(f, o, v, s, a, b);
        },
        [](QueryCollection &c) { return static_cast<Orders &>(c).OrderQuerySQL(); },
        [](QueryCollection &c) { return static_cast<Orders &>(c).CurrentQueryOrdersSumTotal(); },
        [](QueryCollection &c) { return static_cast<Orders &>(c).CurrentQueryOrdersActualSumTotal(); },
        Orders::QuerySelect(),
        QStringLiteral("OrdersBy"),
    };
    return l;
}

const DocumentLists &goodsInList()
{
    // Same shape as ordersList, bound to ProductEnterRecords, whose members have their own names.
    static const DocumentLists l{
        [] { return std::make_shared<ProductEnterRecords>(); },
        [](QueryCollection &c, const QString &f, QString &o, QVariant &v, const QString &s, const QDate &a, const QDate &b) {
            static_cast<ProductEnterRecords &>(c).ProductEnterRecordQuery(f, o, v, s, a, b);
        },
        [](QueryCollection &c) { return static_cast<ProductEnterRecords &>(c).ProductEnterRecordQuerySQL(); },
        [](QueryCollection &c) { return static_cast<ProductEnterRecords &>(c).CurrentQueryEnterRecordsSumTotal(); },
        [](QueryCollection &c) { return static_cast<ProductEnterRecords &>(c).CurrentQueryEnterRecordsActualSumTotal(); },
        ProductEnterRecords::QuerySelect(),
        QStringLiteral("ProEntRecsBy"),
    };
    return l;
}

// Any name other than "orders" picks the goods-in list, so data rows must spell "orders" exactly
// to reach the order list.
const DocumentLists &listOf(const QString &name) { return name == QLatin1String("orders") ? ordersList() : goodsInList(); }

} // namespace

// Registers ProType with the meta-type system so it can be a QTest data column and pass through
// QFETCH.
Q_DECLARE_METATYPE(ProType)

// One database for a whole test class: the cases only read it.
class Fixture {
public:
    // The members are built before the body runs, the clock first and then the folder. The body
    // connects, loads the master data, and only then runs fill, because the fill functions refer
    // to products, suppliers and customers from that master data.
    explicit Fixture(void (*fill)())
    {
        m_folder.connect();
        fillMasterData();
        fill();
    }

private:
    // Declared before the folder, so it is built first and destroyed last: it outlives the
    // database folder.
    FixedClock m_clock;
    TestFolder m_folder;
};

// The whole stock gone for as long as it lives (a transaction rolled back).
struct EmptyStock {
    // Opens a transaction on the shared connection and deletes every lot inside it. The destructor
    // rolls the transaction back, so the stock comes back for the next case.
    EmptyStock()
    {
        SharedConnection().BeginTrans();
        SharedConnection().Execute(QStringLiteral("DELETE FROM stockProduct"));
    }
    ~EmptyStock() { SharedConnection().RollbackTrans(); }
};

// The stock lists, totals and stock query.
class TstStockLists : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> m_fixture;

private slots:
    // One fixture serves every case of the class; cleanupTestCase resets it so this database is
    // gone before the next class builds its own.
    void initTestCase() { m_fixture = std::make_unique<Fixture>(fillStock); }
    void cleanupTestCase() { m_fixture.reset(); }

    // The statement is the selection, the expiry filter, the condition and the order; a text
    // value is quoted by the engine and compares for equality, and both are written back.
    void stockQueryText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<ProType>("filter");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("operatAfter");
        QTest::addColumn<QVariant>("valueAfter");
        // A text value forces "<" to "=" and is written back as " 'AB'" with a leading space. The
        // trailing space of the field name is dropped, and isExp adds "exp IS NOT NULL" before the
        // condition; the doubled spaces are part of the expected text.
        QTest::newRow("text, expiry") << "productDes.name " << "<" << QVariant("AB") << "" << isExp
                                      << "  stockProduct.exp IS NOT NULL AND productDes.name =  'AB' ORDER BY productDes.name "
                                      << "=" << QVariant(" 'AB'");
        // The apostrophe is doubled inside the quotes, DESC is kept, and isBoth adds no expiry
        // clause, so the tail starts with the condition.
        QTest::newRow("apostrophe, both") << "supplier.name" << "<>" << QVariant("O'Neil") << "DESC" << isBoth
                                          << " supplier.name =  'O''Neil' ORDER BY supplier.name DESC" << "="
                                          << QVariant(" 'O''Neil'");
        // A date keeps its operator and is written as a quoted midnight timestamp; isNoExp adds
        // "exp IS NULL".
        QTest::newRow("date, none") << "stockProduct.exp" << "<" << QVariant(QDate(2004, 3, 5)) << "" << isNoExp
                                    << "  stockProduct.exp IS NULL AND stockProduct.exp < '2004-03-05 00:00:00' "
                                       "ORDER BY stockProduct.exp "
                                    << "<" << QVariant("'2004-03-05 00:00:00'");
        // The time of day is dropped, so 9:30 becomes midnight, and the lower-case table name is
        // written as stockProduct.
        QTest::newRow("date and time") << "stockproduct.enterDate" << ">" << QVariant(QDateTime(QDate(2004, 3, 5), QTime(9, 30)))
                                       << "" << isBoth
                                       << " stockProduct.enterDate > '2004-03-05 00:00:00' ORDER BY stockProduct.enterDate "
                                       << ">" << QVariant("'2004-03-05 00:00:00'");
        const QVariant twelveAndAHalf = QVariant::fromValue(money("12.5"));
        // A money value wraps the field in ROUND(…, 4) in both the condition and the ORDER BY, and
        // the value itself is left unchanged.
        QTest::newRow("money") << "stockProduct.price " << "=" << twelveAndAHalf << "" << isBoth
                               << " ROUND(stockProduct.price, 4) = 12.5 ORDER BY ROUND(stockProduct.price, 4) " << "="
                               << twelveAndAHalf;
        // A double compared against the price field is treated like money and gets the same
        // rounding.
        QTest::newRow("double on money") << "stockProduct.price " << ">" << QVariant(0.1) << "" << isBoth
                                         << " ROUND(stockProduct.price, 4) > 0.1 ORDER BY ROUND(stockProduct.price, 4) "
                                         << ">" << QVariant(0.1);
        // The lower-case "desc" comes out as DESC, and the whole number is written bare.
        QTest::newRow("whole number") << "stockProduct.stockQuantity" << ">" << QVariant(100) << "desc" << isBoth
                                      << " stockProduct.stockQuantity > 100 ORDER BY stockProduct.stockQuantity DESC"
                                      << ">" << QVariant(100);
        // The field name's case is normalised, but the value keeps its own case, "p1".
        QTest::newRow("quick code in any case") << "producTDes.suo " << "=" << QVariant("p1") << "" << isBoth
                                                << " productDes.suo =  'p1' ORDER BY productDes.suo " << "="
                                                << QVariant(" 'p1'");
    }
    // Checks the complete statement, selection plus " WHERE" plus tail. It then checks that the
    // operator and value came back rewritten, and that a query fills no items: Count stays 0.
    void stockQueryText()
    {
        QFETCH(QString, field);
        QFETCH(QString, operat);
        QFETCH(QVariant, value);
        QFETCH(QString, sort);
        QFETCH(ProType, filter);
        QFETCH(QString, tail);
        QFETCH(QString, operatAfter);
        QFETCH(QVariant, valueAfter);
        StockProducts lots;
        lots.StockProductQuery(field, operat, value, sort, filter);
        QCOMPARE(lots.StockProductQuerySQL(), StockProducts::QuerySelect() + " WHERE" + tail);
        QCOMPARE(operat, operatAfter);
        QCOMPARE(value, valueAfter);
        QCOMPARE(lots.Count(), 0);
    }

    // What the query finds; a text value holding an apostrophe finds its row, and one that
    // tries to leave its quotes finds nothing.
    void stockQueryRows_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<ProType>("filter");
        QTest::addColumn<QString>("lots");
        // Only lot 1 costs 12.5.
        QTest::newRow("price 12.5") << "stockProduct.price " << "=" << QVariant::fromValue(money("12.5")) << isBoth << "1";
        // A double 0.1 finds lot 4, which relies on the rounding shown in the text case.
        QTest::newRow("price 0.1 as double") << "stockProduct.price " << "=" << QVariant(0.1) << isBoth << "4";
        // The "<" is forced to "=", so only the lot of product 2 is found, not names that sort
        // before it.
        QTest::newRow("text forces =") << "productDes.name " << "<" << QVariant("产品二") << isBoth << "3";
        // "p1" matches product 1's code whatever its case, so both of its lots are found.
        QTest::newRow("quick code without case") << "producTDes.suo " << "=" << QVariant("p1") << isBoth << "1,2";
        // With isExp only lot 1 remains, because lot 2 has no expiry; the next row is the reverse.
        QTest::newRow("quick code, expiry only") << "producTDes.suo " << "=" << QVariant("P1") << isExp << "1";
        QTest::newRow("quick code, no expiry") << "producTDes.suo " << "=" << QVariant("P1") << isNoExp << "2";
        QTest::newRow("supplier") << "supplier.name" << "=" << QVariant("供应商乙") << isBoth << "3";
        // The maker filter combined with isExp gives 1,4,5: the lots that have an expiry.
        QTest::newRow("maker") << "manufacturer.name" << "=" << QVariant("生产商甲") << isExp << "1,4,5";
        QTest::newRow("apostrophe") << "productDes.name " << "=" << QVariant("O'Neil") << isBoth << "5";
        // The quote in the value is escaped, so the OR clause never reaches the statement and
        // nothing matches.
        QTest::newRow("injection") << "productDes.name " << "=" << QVariant("x' OR '1'='1") << isBoth << "";
        QTest::newRow("comment") << "productDes.name " << "=" << QVariant("O'Neil' --") << isBoth << "";
        // The NUL stays part of the compared text and does not cut it short, so "O'Neil" followed
        // by more characters matches nothing.
        QTest::newRow("NUL inside") << "productDes.name " << "=" << QVariant(QStringLiteral("O'Neil") + QChar(0) + "xyz")
                                    << isBoth << "";
        QTest::newRow("NUL after") << "productDes.name " << "=" << QVariant(QStringLiteral("O'Neil") + QChar(0)) << isBoth
                                   << "";
        QTest::newRow("expiry date") << "stockProduct.exp" << "=" << QVariant(QDate(2024, 7, 1)) << isBoth << "1";
        // Of the lots with an expiry, only lot 4 (2024-01-01) lies before 2024-07-01.
        QTest::newRow("before expiry date") << "stockProduct.exp" << "<" << QVariant(QDate(2024, 7, 1)) << isExp << "4";
        QTest::newRow("entry day") << "stockproduct.enterDate" << "=" << QVariant(kDay) << isNoExp << "2,3";
        // Among lots without expiry, lot 2 has 5 pieces and lot 3 has 100, so both are over 4.
        QTest::newRow("quantity") << "stockProduct.stockQuantity" << ">" << QVariant(4) << isNoExp << "2,3";
    }
    void stockQueryRows()
    {
        QFETCH(QString, field);
        QFETCH(QString, operat);
        QFETCH(QVariant, value);
        QFETCH(ProType, filter);
        QFETCH(QString, lots);
        StockProducts stock;
        stock.StockProductQuery(field, operat, value, QString(), filter);
        // Sorted because these queries pass no sort, and only the set of rows is checked here.
        QCOMPARE(ids(stock.Recordset(), true), lots);
        // The list report runs the stored statement again and finds the same rows.
        deReport().Commands(QStringLiteral("StockProductsBy")).CommandText = stock.StockProductQuerySQL();
        // Running the report command must find the same rows, which shows that the stored
        // statement stands alone with its values written in.
        deReport().StockProductsBy();
        QCOMPARE(ids(deReport().Recordsets(QStringLiteral("rsStockProductsBy")), true), lots);
    }

    // Thirteen columns in order, sorted on the field either way.
    void stockQueryColumnsAndOrder()
    {
        QString op = QStringLiteral(">");
        QVariant value = 0;
        StockProducts desc;
        // Quantities 100, 10, 5, 3, 2 sort descending to lots 3,1,2,4,5.
        desc.StockProductQuery(QStringLiteral("stockProduct.stockQuantity"), op, value, QStringLiteral("DESC"), isBoth);
        QCOMPARE(columnNames(*desc.Recordset()),
                 (QStringList{"库存编号", "产品名称", "产品快捷码", "规格", "单价", "库存量", "金额", "单位", "批号", "效期",
                              "入库日期", "供应商", "生产厂家"}));
        QCOMPARE(ids(desc.Recordset()), QStringLiteral("3,1,2,4,5"));
        // The recordset is left on its first row.
        QCOMPARE(desc.Recordset()->AbsolutePosition(), 1);
        // The first row is lot 3, worth 100 × 13 = 1300.
        QCOMPARE(desc.Recordset()->currency(QStringLiteral("金额")), money("1300"));
        StockProducts asc;
        asc.StockProductQuery(QStringLiteral("stockProduct.stockQuantity"), op, value, QString(), isBoth);
        // With no sort text the order is ascending: 2, 3, 5, 10, 100 gives 5,4,2,1,3.
        QCOMPARE(ids(asc.Recordset()), QStringLiteral("5,4,2,1,3"));
    }

    // Field, operator and sort come only from the window's lists, and the value must be a
    // text, a date or a number: anything else raises and runs nothing.
    void stockQueryRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<int>("error");
        // Every field, operator and sort outside the lists raises this same code; only bad values
        // use other codes.
        const int unknown = AppErr::UnkownErr;
        QTest::newRow("field outside the list") << "productDes.remark" << "=" << QVariant("x") << "" << unknown;
        QTest::newRow("field with SQL") << "productDes.name = productDes.name OR 1" << "=" << QVariant("x") << "" << unknown;
        QTest::newRow("operator outside the list") << "productDes.name " << "LIKE" << QVariant("x") << "" << unknown;
        QTest::newRow("operator with SQL") << "stockProduct.stockQuantity" << "> 0 OR 1 >" << QVariant(1) << "" << unknown;
        QTest::newRow("sort outside the list") << "productDes.name " << "=" << QVariant("x") << "ASC, 1" << unknown;
        // A Null or yes/no value raises a type mismatch, and a NaN raises an overflow.
        QTest::newRow("Null value") << "productDes.name " << "=" << QVariant() << "" << int(db::RuntimeErr::TypeMismatch);
        QTest::newRow("yes/no value") << "productDes.name " << "=" << QVariant(true) << "" << int(db::RuntimeErr::TypeMismatch);
        QTest::newRow("not a number") << "stockProduct.stockQuantity" << "=" << QVariant(qQNaN()) << ""
                                      << int(db::RuntimeErr::Overflow);
    }
    // A good query for product 2 runs first, so the refused query has a prior state to leave
    // untouched.
    void stockQueryRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, operat);
        QFETCH(QVariant, value);
        QFETCH(QString, sort);
        QFETCH(int, error);
        StockProducts stock;
        QString op = QStringLiteral("=");
        QVariant first = QStringLiteral("产品二");
        stock.StockProductQuery(QStringLiteral("productDes.name "), op, first, QString(), isBoth);
        const db::RecordsetPtr before = stock.Recordset();
        const QString sql = stock.StockProductQuerySQL();
        const QString operatBefore = operat;
        const QVariant valueBefore = value;
        // The refused query must raise before anything changes: the recordset pointer, statement
        // and totals all stay as the first query left them.
        QVERIFY_RAISES(stock.StockProductQuery(field, operat, value, sort, isBoth), error);
        QCOMPARE(stock.Recordset(), before);
        QCOMPARE(stock.StockProductQuerySQL(), sql);
        // Still the first query's lot 3 alone, 100 pieces worth 1300, so the refused call added
        // nothing.
        QCOMPARE(stock.CurrentQueryProductAmount(), 100);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), money("1300"));
        QCOMPARE(operat, operatBefore);
        // Only validity is compared, because a NaN never equals itself and comparing the values
        // would fail even when the value is unchanged.
        QCOMPARE(value.isValid(), valueBefore.isValid());
    }

    // The running totals add every query and stock-taking list run on the object, exactly;
    // a query without rows stores its statement, leaves an open empty result and adds nothing.
    void runningTotals()
    {
        // A new object starts with zero totals and no statement.
        StockProducts stock;
        QCOMPARE(stock.CurrentQueryProductAmount(), 0);
        QVERIFY(stock.StockProductQuerySQL().isEmpty());
        QString op = QStringLiteral("=");
        QVariant value = QStringLiteral("nothing");
        // No row is called "nothing"; the result is still an open recordset with all 13 columns,
        // and the statement is stored.
        stock.StockProductQuery(QStringLiteral("productDes.name "), op, value, QString(), isBoth);
        QVERIFY(stock.Recordset()->isOpen());
        QCOMPARE(stock.Recordset()->RecordCount(), 0);
        QCOMPARE(stock.Recordset()->fieldCount(), 13);
        QVERIFY(stock.StockProductQuerySQL().contains(QStringLiteral("'nothing'")));
        QCOMPARE(stock.CurrentQueryProductAmount(), 0);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), db::Currency());

        // Code P3 is lot 4: 3 pieces worth 0.3, the first amounts added to the totals.
        value = QStringLiteral("P3");
        stock.StockProductQuery(QStringLiteral("producTDes.suo "), op, value, QString(), isBoth);
        QCOMPARE(stock.CurrentQueryProductAmount(), 3);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), money("0.3"));
        op = QStringLiteral(">");
        value = QVariant::fromValue(money("12"));
        // Price above 12 picks lots 1 (12.5) and 3 (13), because lot 2 at exactly 12 is not above
        // it: 10 + 100 = 110 pieces and 125 + 1300 = 1425. Added to the earlier 3 and 0.3, this
        // gives 113 and 1425.3.
        stock.StockProductQuery(QStringLiteral("stockProduct.price "), op, value, QString(), isBoth);
        QCOMPARE(stock.CurrentQueryProductAmount(), 113);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), money("1425.3"));
        // The stock-taking list adds the whole stock: 113 + 120 = 233 and 1425.3 + 1499.8 =
        // 2925.1. Its result set has 9 columns.
        stock.StockProductPanDian();
        QCOMPARE(stock.CurrentQueryProductAmount(), 233);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), money("2925.1"));
        QCOMPARE(stock.Recordset()->fieldCount(), 9);
        QCOMPARE(stock.Count(), 0);
    }

    // The lists of lots: one item per row holding its ID; an empty expiry or stock-taking list
    // leaves no result set, an empty full list an empty one.
    void lists_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("lots");
        QTest::addColumn<bool>("resultSet");
        // Builds one data row; the names are plain Latin-1 text.
        const auto row = [](const char *name, bool filled, const char *member, const char *lots, bool rs) {
            QTest::newRow(name) << filled << QString::fromLatin1(member) << QString::fromLatin1(lots) << rs;
        };
        row("all", true, "All", "1,2,3,4,5", true);
        row("all of nothing", false, "All", "", true);
        // Lots 1, 4 and 5 have an expiry; only lot 4's date lies in the past; only lot 1 is of
        // product 1 with a warning period.
        row("expiry state", true, "StockProductExpState", "1,4,5", true);
        row("expired", true, "StockProductDisableExp", "4", true);
        row("warning period", true, "StockProductHasEnterExpLimit", "1", true);
        row("expiry state of nothing", false, "StockProductExpState", "", false);
        row("expired of nothing", false, "StockProductDisableExp", "", false);
        row("warning period of nothing", false, "StockProductHasEnterExpLimit", "", false);
        row("stock-taking of nothing", false, "StockProductPan", "", false);
    }
    void lists()
    {
        QFETCH(bool, filled);
        QFETCH(QString, member);
        QFETCH(QString, lots);
        QFETCH(bool, resultSet);
        // Rows that are not filled emplace the guard, which rolls back when the optional is
        // destroyed. That happens after stock, which is declared later and so destroyed first.
        std::optional<EmptyStock> empty;
        if (!filled)
            empty.emplace();
        StockProducts stock;
        // Each name calls its own list member, and any other name falls through to stock-taking.
        if (member == QLatin1String("All"))
            stock.GetAll();
        else if (member == QLatin1String("StockProductExpState"))
            stock.GetStockProductsExpState();
        else if (member == QLatin1String("StockProductDisableExp"))
            stock.GetStockProductDisableExp();
        else if (member == QLatin1String("StockProductHasEnterExpLimit"))
            stock.GetStockProductHasEnterExpLimit();
        else
            stock.StockProductPanDian();
        QStringList items;
        for (const auto &lot : stock)
            items << QString::number(lot->ID());
        QCOMPARE(items.join(QLatin1Char(',')), lots);
        // The data member of the same name reports whether a result set was kept: an empty full
        // list keeps an empty one, and the other empty lists keep none.
        QCOMPARE(bool(stock.GetDataMember(member)), resultSet);
        if (resultSet)
            QCOMPARE(ids(stock.Recordset()), lots);
        if (!lots.isEmpty()) {
            // Item is looked up by the first ID as text, and the lookup must leave the recordset
            // on its first row.
            const QString first = lots.section(QLatin1Char(','), 0, 0);
            QCOMPARE(stock.Item(first)->ID(), first.toInt());
            QCOMPARE(stock.Recordset()->AbsolutePosition(), 1);
        }
    }

    // The stock totals: value, quantity and number of lots; 0 for an empty stock, the totals
    // row kept as the result set either way.
    void stockTotals()
    {
        {
            // Scoped in its own block, so the rollback restores the stock before the filled half
            // runs.
            EmptyStock nothing;
            StockProducts empty;
            QCOMPARE(empty.AllStockProductSumTotal(), db::Currency());
            QCOMPARE(empty.AllStockProductAmountTotal(), 0);
            // The totals call replaces the result set with a single totals row, even when there
            // are no lots.
            QCOMPARE(empty.Recordset()->intValue(QStringLiteral("stockProductCount")), 0);
        }
        StockProducts stock;
        stock.GetAll();
        QCOMPARE(stock.AllStockProductSumTotal(), money("1499.8"));
        QCOMPARE(stock.AllStockProductAmountTotal(), 120);
        QCOMPARE(stock.Recordset()->intValue(QStringLiteral("stockProductCount")), 5);
        // The items from GetAll remain after the totals call replaces the result set.
        QCOMPARE(stock.Count(), 5);
    }

    // The seven data members serve the current result set; the empty name nothing; any
    // other name raises.
    void dataMembers()
    {
        StockProducts stock;
        stock.GetAll();
        // All seven names return the one current result set, whatever list produced it.
        for (const char *name : {"Qry_StoProBySuo", "All", "QueryStoByWhere", "StockProductExpState", "StockProductDisableExp",
                                 "StockProductHasEnterExpLimit", "StockProductPan"})
            QCOMPARE(stock.GetDataMember(QString::fromLatin1(name)), stock.Recordset());
        QVERIFY(!stock.GetDataMember(QString()));
        QVERIFY_RAISES_TEXT(stock.GetDataMember(QStringLiteral("Nope")), AppErr::UnkownErr, "请求的数据成员没有找到");
    }
};

// The order and goods-in lists, sums and queries.
class TstDocumentLists : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> m_fixture;

private slots:
    // The document classes read the orders and goods-in records filled by fillDocuments.
    void initTestCase() { m_fixture = std::make_unique<Fixture>(fillDocuments); }
    void cleanupTestCase() { m_fixture.reset(); }

    // The statement is the selection, the date range (none when both dates are the zero
    // date) and the condition; a text value compares for equality.
    void documentQueryText_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("operatAfter");
        // The date range goes into HAVING as a BETWEEN of midnight timestamps, followed by AND and
        // the condition.
        const QString march = QStringLiteral(" HAVING [order].orderDate BETWEEN '2004-03-01 00:00:00' AND '2004-03-31 00:00:00' AND ");
        QTest::newRow("customer, March") << "orders" << "customer.name " << "<" << QVariant("ACME") << "DESC" << kMarch1
                                         << QDate(2004, 3, 31)
                                         << march + "customer.name =  'ACME' ORDER BY customer.name DESC" << "=";
        // Two null dates mean no range: HAVING is followed straight by the condition, with a
        // doubled space. The field is bracketed as [order] in both the condition and the ORDER BY.
        QTest::newRow("number, no range") << "orders" << "order.orderID" << "=" << QVariant(12) << "" << QDate() << QDate()
                                          << " HAVING  [order].orderID = 12 ORDER BY [order].orderID " << "=";
        // The amount expression is rewritten to a rounded sum of the detail lines; a money value
        // keeps ">".
        QTest::newRow("money 1200") << "orders" << "Sum([price]*[quantity])" << ">" << QVariant::fromValue(money("1200"))
                                    << "DESC" << kMarch1 << QDate(2004, 3, 31)
                                    << march + "ROUND(SUM(orderDet.price * orderDet.quantity), 4) > 1200 "
                                               "ORDER BY ROUND(SUM(orderDet.price * orderDet.quantity), 4) DESC"
                                    << ">";
        QTest::newRow("date") << "orders" << "order.systemDate" << "<>" << QVariant(QDate(2004, 3, 5)) << "" << kMarch1
                              << QDate(2004, 3, 31)
                              << march + "[order].systemDate <> '2004-03-05 00:00:00' ORDER BY [order].systemDate " << "<>";
        // Goods-in ranges on enterDate; the text value forces ">" to "=" and doubles the
        // apostrophe.
        QTest::newRow("goods-in, supplier") << "goods-in" << "supplier.name" << ">" << QVariant("O'Neil") << "DESC"
                                            << kMarch1 << QDate(2004, 3, 31)
                                            << " HAVING productEnterRecord.enterDate BETWEEN '2004-03-01 00:00:00' AND "
                                               "'2004-03-31 00:00:00' AND supplier.name =  'O''Neil' ORDER BY supplier.name DESC"
                                            << "=";
        // Zero-date storage on both ends means no range as well, and money 7 is written as 7.
        QTest::newRow("goods-in, number") << "goods-in" << "productEnterRecord.productEnterRecordID " << "="
                                          << QVariant::fromValue(money("7")) << "" << db::zeroDateStorage()
                                          << db::zeroDateStorage()
                                          << " HAVING  productEnterRecord.productEnterRecordID = 7 "
                                             "ORDER BY productEnterRecord.productEnterRecordID "
                                          << "=";
    }
    void documentQueryText()
    {
        QFETCH(QString, list);
        QFETCH(QString, field);
        QFETCH(QString, operat);
        QFETCH(QVariant, value);
        QFETCH(QString, sort);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, tail);
        QFETCH(QString, operatAfter);
        const DocumentLists &l = listOf(list);
        const auto docs = l.make();
        l.query(*docs, field, operat, value, sort, start, end);
        QCOMPARE(l.sql(*docs), l.select + tail);
        QCOMPARE(operat, operatAfter);
        // Every query result of either list has 12 columns.
        QCOMPARE(docs->Recordset()->fieldCount(), 12);
    }

    // What the queries find, their running totals, and the list report running the stored
    // statement again; a name holding an apostrophe finds its row, an injection nothing.
    void documentQueryRows_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("paid");
        // none is a null date, so those rows run without a range.
        const QDate none, april30(2004, 4, 30);
        const auto m = [](const char *v) { return QVariant::fromValue(money(v)); };
        // With no range, the number finds order 2 from April: amount 0.1, nothing received.
        QTest::newRow("order number whatever the range") << "orders" << "order.orderID" << "=" << m("2") << none << none
                                                         << "2" << "0.1" << "0";
        QTest::newRow("customer with <") << "orders" << "customer.name " << "<" << QVariant("客户甲") << kMarch1 << kMarch31
                                         << "1" << "500" << "200";
        // Both March orders are found, on 1 and 31 March, which shows both ends of BETWEEN are
        // included: 500 + 33.3 and 200 + 33.3.
        QTest::newRow("both days of the range") << "orders" << "Sum([price]*[quantity])" << ">" << m("0") << kMarch1
                                                << kMarch31 << "1,3" << "533.3" << "233.3";
        QTest::newRow("amount as money") << "orders" << "Sum([price]*[quantity])" << "=" << m("33.3") << kMarch1 << kMarch31
                                         << "3" << "33.3" << "33.3";
        QTest::newRow("amount as double") << "orders" << "Sum([price]*[quantity])" << "=" << QVariant(33.3) << kMarch1
                                          << kMarch31 << "3" << "33.3" << "33.3";
        // Order 1 has received exactly 200, which is not below 200, so only orders 2 and 3 remain:
        // 0.1 + 33.3 = 33.4 ordered and 0 + 33.3 received.
        QTest::newRow("received") << "orders" << "order.actualIncome " << "<" << m("200") << kMarch1 << april30 << "2,3"
                                  << "33.4" << "33.3";
        QTest::newRow("state") << "orders" << "fundState.stateDes" << "=" << QVariant("部分收款") << kMarch1 << april30 << "1"
                               << "500" << "200";
        QTest::newRow("invoicing day") << "orders" << "order.systemDate" << "=" << QVariant(kMarch31) << kMarch1 << kMarch31
                                       << "3" << "33.3" << "33.3";
        // O'Neil's only order is dated 15 April, so the March range finds nothing; the next row
        // widens the range to 30 April and finds it.
        QTest::newRow("outside the range") << "orders" << "customer.name " << "=" << QVariant("O'Neil") << kMarch1 << kMarch31
                                           << "" << "0" << "0";
        QTest::newRow("apostrophe") << "orders" << "customer.name " << "=" << QVariant("O'Neil") << kMarch1 << april30 << "2"
                                    << "0.1" << "0";
        QTest::newRow("injection") << "orders" << "customer.name " << "=" << QVariant("x' OR '1'='1") << kMarch1 << april30
                                   << "" << "0" << "0";
        QTest::newRow("NUL inside") << "orders" << "customer.name " << "=" << QVariant(QStringLiteral("O'Neil") + QChar(0) + "xyz")
                                    << kMarch1 << april30 << "" << "0" << "0";
        QTest::newRow("record number whatever the range") << "goods-in" << "productEnterRecord.productEnterRecordID " << "="
                                                          << m("3") << none << none << "3" << "2.5" << "0";
        // "<>" is forced to "=", and supplier 1's April record lies outside March, so only record
        // 1 (305, paid 150) is found.
        QTest::newRow("supplier with <>") << "goods-in" << "supplier.name" << "<>" << QVariant("供应商甲") << kMarch1
                                          << kMarch31 << "1" << "305" << "150";
        // Record 2 at exactly 3 is not above 3, and record 3 is 2.5, so only record 1 is found.
        QTest::newRow("goods-in amount") << "goods-in" << "Sum([price]*[quantity])" << ">" << m("3") << kMarch1 << april30
                                         << "1" << "305" << "150";
        QTest::newRow("paid") << "goods-in" << "productEnterRecord.actualPayment " << "=" << m("150") << kMarch1 << kMarch31
                              << "1" << "305" << "150";
        // Records 2 and 3 were registered after 1 March: 3 + 2.5 = 5.5 in amount, of which only
        // record 2's 3 is paid.
        QTest::newRow("registered after") << "goods-in" << "productEnterRecord.systemDate" << ">" << QVariant(kMarch1)
                                          << kMarch1 << april30 << "2,3" << "5.5" << "3";
        // The lower-case search finds the stored "O'Neil-7".
        QTest::newRow("invoice with apostrophe") << "goods-in" << "productEnterRecord.invoiceCode" << "="
                                                 << QVariant("o'neil-7") << kMarch1 << kMarch31 << "2" << "3" << "3";
        QTest::newRow("invoice injection") << "goods-in" << "productEnterRecord.invoiceCode" << "="
                                           << QVariant("x' OR ''='") << kMarch1 << april30 << "" << "0" << "0";
        QTest::newRow("invoice with a NUL after it") << "goods-in" << "productEnterRecord.invoiceCode" << "="
                                                     << QVariant(QStringLiteral("o'neil-7") + QChar(0)) << kMarch1 << april30
                                                     << "" << "0" << "0";
    }
    // A fresh collection for each row makes the running totals equal to this query's own sums.
    void documentQueryRows()
    {
        QFETCH(QString, list);
        QFETCH(QString, field);
        QFETCH(QString, operat);
        QFETCH(QVariant, value);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, found);
        QFETCH(QString, amount);
        QFETCH(QString, paid);
        const DocumentLists &l = listOf(list);
        const auto docs = l.make();
        l.query(*docs, field, operat, value, QString(), start, end);
        QCOMPARE(ids(docs->Recordset(), true), found);
        QCOMPARE(l.amount(*docs).toString(), amount);
        QCOMPARE(l.paid(*docs).toString(), paid);
        deReport().Commands(l.reportCommand).CommandText = l.sql(*docs);
        // Picks the report member that matches the command whose text was just replaced.
        l.reportCommand == QLatin1String("OrdersBy") ? deReport().OrdersBy() : deReport().ProEntRecsBy();
        QCOMPARE(ids(deReport().Recordsets(QStringLiteral("rs") + l.reportCommand), true), found);
    }

    // The running totals add up every query on the object; one without rows adds nothing.
    void documentRunningTotals()
    {
        Orders orders;
        QString op = QStringLiteral("=");
        QVariant value = 0;
        // A one-day range with no orders adds nothing to the totals.
        orders.OrderQuery(QStringLiteral("order.orderID"), op, value, QString(), kToday, kToday);
        QCOMPARE(orders.Recordset()->RecordCount(), 0);
        QCOMPARE(orders.CurrentQueryOrdersSumTotal(), db::Currency());
        value = QStringLiteral("客户甲");
        // The totals add across calls: customer 1's 500 and 200 plus customer 2's 33.3 and 33.3
        // give 533.3 and 233.3, while the recordset holds only the last query's order.
        orders.OrderQuery(QStringLiteral("customer.name "), op, value, QString(), kMarch1, kMarch31);
        value = QStringLiteral("客户乙");
        orders.OrderQuery(QStringLiteral("customer.name "), op, value, QString(), kMarch1, kMarch31);
        QCOMPARE(orders.CurrentQueryOrdersSumTotal(), money("533.3"));
        QCOMPARE(orders.CurrentQueryOrdersActualSumTotal(), money("233.3"));
        QCOMPARE(orders.Recordset()->currency(QStringLiteral("销售单金额")), money("33.3"));
        QCOMPARE(orders.Count(), 0);
    }

    // Field, operator and sort come only from the window's lists: anything else raises and
    // runs nothing.
    void documentQueryRefused_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QString>("sort");
        QTest::newRow("order field outside the list") << "orders" << "order.remark" << "=" << "";
        QTest::newRow("goods-in field of orders") << "goods-in" << "order.orderID" << "=" << "";
        QTest::newRow("field with SQL") << "orders" << "customer.name = customer.name OR customer.name" << "=" << "";
        QTest::newRow("operator") << "orders" << "customer.name " << "IN" << "";
        QTest::newRow("sort") << "goods-in" << "supplier.name" << "=" << "DESC; DELETE FROM supplier";
    }
    // On a fresh collection, a refused query leaves no recordset and no statement, and the value
    // is not rewritten.
    void documentQueryRefused()
    {
        QFETCH(QString, list);
        QFETCH(QString, field);
        QFETCH(QString, operat);
        QFETCH(QString, sort);
        const DocumentLists &l = listOf(list);
        const auto docs = l.make();
        QVariant value = QStringLiteral("x");
        QVERIFY_RAISES(l.query(*docs, field, operat, value, sort, kMarch1, kMarch31), AppErr::UnkownErr);
        QVERIFY(!docs->Recordset());
        QVERIFY(l.sql(*docs).isEmpty());
        QCOMPARE(value, QVariant(QStringLiteral("x")));
    }

    // The sums of a range: arrears are what remains after every part payment; a range
    // without documents raises from the document sum, while the paid sum gives 0.
    void sums()
    {
        Orders orders;
        QCOMPARE(orders.OrdersSumTotal(kMarch1, kMarch31), money("533.3"));
        // Received in March: 200 + 33.3 = 233.3, leaving 533.3 − 233.3 = 300.
        QCOMPARE(orders.OrdersActualIncomeSumToal(kMarch1, kMarch31), money("233.3"));
        QCOMPARE(orders.OrdersArrearage(kMarch1, kMarch31), money("300"));
        // Extending to 30 April adds order 2's unpaid 0.1: 300.1.
        QCOMPARE(orders.OrdersArrearage(kMarch1, QDate(2004, 4, 30)), money("300.1"));
        const QDate may1(2004, 5, 1), may31(2004, 5, 31);
        // A range without documents gives 0 for the sum received, while the document sum and the
        // arrears raise.
        QCOMPARE(orders.OrdersActualIncomeSumToal(may1, may31), db::Currency());
        QVERIFY_RAISES_TEXT(orders.OrdersSumTotal(may1, may31), OrdersErr::ekOrdersnotfound, "在这段时间没有订单");
        QVERIFY_RAISES_TEXT(orders.OrdersArrearage(may1, may31), OrdersErr::ekOrdersnotfound, "在这段时间没有订单");
        // The sum calls leave the collection without a recordset.
        QVERIFY(!orders.Recordset());

        ProductEnterRecords records;
        // March goods-in as filled: 305 + 3 = 308, paid 150 + 3 = 153, owed 155.
        QCOMPARE(records.ProductEnterRecsSumTotal(kMarch1, kMarch31), money("308"));
        QCOMPARE(records.ProductEnterRecordsActualIncomeSumToal(kMarch1, kMarch31), money("153"));
        QCOMPARE(records.ProductEnterRecordsArrearage(kMarch1, kMarch31), money("155"));
        QCOMPARE(records.ProductEnterRecordsActualIncomeSumToal(may1, may31), db::Currency());
        QVERIFY_RAISES_TEXT(records.ProductEnterRecordsArrearage(may1, may31),
                            ProductEnterRecordsErr::ekProductEnterReocrdsNotFoud, "在这段时间没有进货单");
    }

    // A partner's documents of a range: one unkeyed item per document, in number order.
    void partnerLists()
    {
        Orders orders;
        Customer customer;
        customer.setID(1);
        // Customer 1 has only order 1 in this range.
        orders.GetByCustomer(customer, kMarch1, QDate(2004, 12, 31));
        QCOMPARE(orders.Count(), 1);
        // Items are found by position: the integer lookup works and the text lookup below raises.
        QCOMPARE(orders.Item(1)->ID(), 1);
        QCOMPARE(orders.GetDataMember(QStringLiteral("Qry_OrderByCustomerID")), orders.Recordset());
        QCOMPARE(orders.GetDataMember(QStringLiteral("OrderQuery")), orders.Recordset());
        QVERIFY_RAISES(orders.Item(QStringLiteral("1")), db::RuntimeErr::InvalidProcedureCall);
        // The order list has no "All" member, so that name raises.
        QVERIFY_RAISES_TEXT(orders.GetDataMember(QStringLiteral("All")), AppErr::UnkownErr, "请求的数据成员没有找到");
        customer.setID(2);
        // Customer 2's only order is dated 31 March, before this range, so the result is an open
        // empty recordset.
        orders.GetByCustomer(customer, QDate(2004, 4, 1), QDate(2004, 12, 31));
        QCOMPARE(orders.Count(), 0);
        QVERIFY(orders.Recordset()->isOpen());
        QCOMPARE(orders.Recordset()->RecordCount(), 0);

        ProductEnterRecords records;
        Supplier supplier;
        supplier.setID(1);
        // Supplier 1's records on 1 March and 1 April are both in range, inclusive at both ends,
        // so the items are 1 and 3.
        records.GetBySupplier(supplier, kMarch1, QDate(2004, 4, 1));
        QStringList items;
        for (const auto &r : records)
            items << QString::number(r->ID());
        QCOMPARE(items.join(QLatin1Char(',')), QStringLiteral("1,3"));
        // Position 2 holds record 3, so an item number is not a record ID.
        QCOMPARE(records.Item(2)->ID(), 3);
        QCOMPARE(records.GetDataMember(QStringLiteral("ProductEnterRecordQuery")), records.Recordset());
        QVERIFY(!records.GetDataMember(QString()));
    }
    // Every list, sum and query of a range or a partner is served by an index; none scans
    // the documents or their lines.
    void plans_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("steps");
        // The range is bound as timestamp text, the form the statements compare against.
        const QVariantList range{QStringLiteral("2004-01-01 00:00:00"), QStringLiteral("2004-12-31 00:00:00")};
        // Reads a stored statement by name from saved_query and binds the range, plus partner ID 1
        // for the per-partner queries.
        const auto saved = [&](const char *name, const QStringList &steps, bool partner = false) {
            const QString sql = testdb::scalar(QStringLiteral("SELECT sql FROM saved_query WHERE name = ?"),
                                               {QString::fromLatin1(name)}).toString();
            QTest::newRow(name) << sql << (partner ? range + QVariantList{1} : range) << steps;
        };
        saved("Qry_OrderByCustomerID", {"SEARCH order USING INDEX order_customer"}, true);
        saved("Qry_ProEntRecBySupplierID", {"SEARCH productEnterRecord USING INDEX productEnterRecord_supplier"}, true);
        saved("Calcu_OrdersSumTotal", {"SEARCH o USING COVERING INDEX order_date", "SEARCH d USING COVERING INDEX orderDet_order"});
        saved("Calcu_OrdersActualIncomeSumTotal", {"SEARCH order USING COVERING INDEX order_date"});
        saved("Calcu_ProEntRecsSumTotal", {"SEARCH r USING COVERING INDEX productEnterRecord_date",
                                           "SEARCH d USING COVERING INDEX productEnterRecordDet_record"});
        saved("Calcu_ProEntRecsActualPaymentSumTotal", {"SEARCH productEnterRecord USING COVERING INDEX productEnterRecord_date"});

        // Builds the statement through OrderQuery; its values are written into the text, so no
        // bound values go with it.
        const auto orders = [](const char *name, const char *field, QVariant value, QDate start, QDate end,
                               const QStringList &steps) {
            Orders o;
            QString op = QStringLiteral("=");
            o.OrderQuery(QString::fromUtf8(field), op, value, QString(), start, end);
            QTest::newRow(name) << o.OrderQuerySQL() << QVariantList() << steps;
        };
        const QDate jan1(2004, 1, 1), dec31(2004, 12, 31);
        orders("order query, customer", "customer.name ", QStringLiteral("客户甲"), jan1, dec31,
               {"SEARCH customer USING COVERING INDEX customer_name", "SEARCH order USING INDEX order_customer"});
        orders("order query, salesman", "employee.name ", QStringLiteral("业务员"), jan1, dec31,
               {"SEARCH employee USING COVERING INDEX employee_name", "SEARCH order USING INDEX order_employee"});
        orders("order query, amount", "Sum([price]*[quantity])", QVariant::fromValue(money("100")), jan1, dec31,
               {"SEARCH order USING INDEX order_date", "SEARCH orderDet USING COVERING INDEX orderDet_order"});
        // With no range, a number search must go straight through the integer primary key.
        orders("order query, number", "order.orderID", 1, QDate(), QDate(), {"SEARCH order USING INTEGER PRIMARY KEY"});
        const auto records = [](const char *name, const char *field, QVariant value, const QStringList &steps) {
            ProductEnterRecords r;
            QString op = QStringLiteral("=");
            r.ProductEnterRecordQuery(QString::fromUtf8(field), op, value, QString(), QDate(2004, 1, 1), QDate(2004, 12, 31));
            QTest::newRow(name) << r.ProductEnterRecordQuerySQL() << QVariantList() << steps;
        };
        records("goods-in query, supplier", "supplier.name", QStringLiteral("供应商甲"),
                {"SEARCH supplier USING COVERING INDEX supplier_name",
                 "SEARCH productEnterRecord USING INDEX productEnterRecord_supplier"});
        records("goods-in query, amount", "Sum([price]*[quantity])", QVariant::fromValue(money("100")),
                {"SEARCH productEnterRecord USING INDEX productEnterRecord_date"});
    }
    void plans()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, steps);
        // The plan details come from SQLite's EXPLAIN QUERY PLAN, run with the row's bound values.
        const QStringList details = planSteps(*testdb::query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, values));
        const QString text = details.join(QLatin1Char('\n'));
        // Each expected step must appear somewhere in the plan text, which is printed in full on
        // failure.
        for (const QString &step : steps)
            QVERIFY2(text.contains(step), qPrintable(text));
        // A detail that starts with SCAN of a document table, its line table, or one of their
        // aliases fails the case; scans of other tables are allowed. The \b keeps the short alias
        // "o" from matching the start of a longer name.
        static const QRegularExpression scan(
            QStringLiteral("^SCAN (o|d|r|order|orderDet|productEnterRecord|productEnterRecordDet)\\b"));
        for (const QString &detail : details)
            QVERIFY2(!scan.match(detail).hasMatch(), qPrintable(text));
    }
};

// QTest::qExec needs an application object. The bitwise | runs both classes even if the first one
// fails and returns nonzero if either fails.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TstStockLists stock;
    TstDocumentLists documents;
    return QTest::qExec(&stock, argc, argv) | QTest::qExec(&documents, argc, argv);
}
#include "tst_lists.moc"
