/*
 * Checks the edges of the value ranges that documents and stock accept: dates from the first to
 * the last calendar day are stored and read back in every date column, days outside are refused by
 * their setters, and money amounts, totals, lot values or lot quantities that do not fit are
 * refused at save with overflow. Each test starts from a freshly filled test folder made in init
 * and dropped in cleanup. The helpers read the stored state back as text, either every date column
 * or the three stock and goods-in sums, so the tests can compare it whole before and after an
 * operation.
 */
#include "asserts.h"
#include "documents.h"
#include "employee.h"
#include "errenum.h"
#include "orders.h"
#include "productenterrecords.h"
#include "stockproduct.h"
#include "testfolder.h"

#include <QtTest>
#include <functional>
#include <memory>

using namespace biz;
using namespace docs;

namespace {

// These two days are the accepted edges: the out-of-range cases step one day past them, and they
// also serve as the widest range for the goods-in sum.
const QDate kFirst(1601, 1, 1);
const QDate kLast(9999, 12, 31);

// Every date column of the documents and stock, with the text it holds.
QStringList storedDates()
{
    // Table and column pairs; the order table is quoted because ORDER is a reserved word in SQL.
    static const char *columns[][2] = {
        {"productEnterRecord", "enterDate"}, {"productEnterRecord", "systemDate"}, {"productEnterRecordDet", "exp"},
        {"PaymentRecord", "payDate"},        {"PaymentRecord", "systemDate"},      {"stockProduct", "exp"},
        {"stockProduct", "enterDate"},       {"\"order\"", "orderDate"},           {"\"order\"", "outDate"},
        {"\"order\"", "systemDate"},         {"orderDet", "exp"},                  {"customerOrderedProduct", "orderedDate"},
        {"IncomeRecord", "incomeDate"},      {"IncomeRecord", "systemDate"},       {"Temp_OrderDet", "exp"},
        {"Temp_ProductEnter", "exp"}};
    QStringList texts;
    // group_concat(DISTINCT …) gives one text per column, so a column that holds two different
    // days shows both joined by commas and no longer matches a single expected day.
    for (const auto &c : columns)
        texts << QStringLiteral("%1.%2=%3")
                     .arg(QLatin1String(c[0]), QLatin1String(c[1]),
                          testdb::scalar(QStringLiteral("SELECT group_concat(DISTINCT %2) FROM %1")
                                             .arg(QLatin1String(c[0]), QLatin1String(c[1])))
                              .toString());
    return texts;
}

// "product:quantity:price" lines; prices keeps their texts.
QList<InLine> inLines(const QStringList &texts, QList<QByteArray> &prices)
{
    QList<InLine> lines;
    for (const QString &text : texts) {
        // Each text splits into product, quantity and price, e.g. "1:2000000000:1" gives product
        // 1, quantity 2000000000 and price "1".
        const QStringList part = text.split(QLatin1Char(':'));
        // The price bytes are kept in the caller's list because the line only stores a pointer to
        // them; that list must outlive the returned lines.
        prices << part[2].toLatin1();
        lines.append({part[0].toInt(), part[1].toInt(), prices.last().constData()});
    }
    return lines;
}

// What the sums over stock and goods-in show; one figure beyond money makes them fail.
QString stockAndGoodsInSums()
{
    // A sum that raises is shown as its error text, so a failing sum still gives a string that can
    // be compared before and after.
    const auto shown = [](const std::function<db::Currency()> &sum) {
        try {
            return sum().toString();
        } catch (const db::AppError &e) {
            return e.display();
        }
    };
    StockProducts stock;
    ProductEnterRecords records;
    return QStringList{shown([&] { return stock.AllStockProductSumTotal(); }),
                       shown([&] {
                           // The stock-count query runs first, and the next call totals the query
                           // it leaves current.
                           stock.StockProductPanDian();
                           return stock.CurrentQueryProductSumTotal();
                       }),
                       shown([&] { return records.ProductEnterRecsSumTotal(kFirst, kLast); })}
        .join(QLatin1Char('/'));
}

} // namespace

// Values read back as they were written, or are refused before anything is stored.
class TstValueRanges : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;

private slots:
    // Every test gets its own filled database, so lots, ids and dates from one test never reach
    // the next.
    void init() { m_folder = filledFolder(); }
    void cleanup() { m_folder.reset(); }

    // Each date column keeps the first and the last day of the calendar and reads it back.
    void datesAtTheCalendarsEdges_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::newRow("first") << kFirst;
        QTest::newRow("last") << kLast;
    }
    void datesAtTheCalendarsEdges()
    {
        QFETCH(QDate, day);
        // The line's expiry, the record's enter date and through it the lot's dates all take the
        // tested day.
        auto record = goodsInRecord({{1, 4, "2", day}}, 1, day);
        auto pay = payment("1");
        pay->setPayDate(day);
        pay->setSystemDate(day);
        // The payment is booked with the record's save, so the payment date columns get filled as
        // well.
        const qint32 recordID = record->Save(pay);
        const qint32 lot = lotOf(1);

        auto sale = order({saleLine(lot, 1, "3")});
        sale->setOrderDate(day);
        sale->setOutDate(day);
        sale->setSystemDate(day);
        const qint32 orderID = sale->Save();
        auto money = receipt("1");
        money->setIncomeDate(day);
        money->setSystemDate(day);
        // The receipt is booked on the order as reloaded from the database, the way the
        // registration windows book it.
        loaded<Order>(orderID)->Save(money);

        auto in = loaded<ProductEnterRecord>(recordID);
        QCOMPARE(in->EnterDate(), day);
        QCOMPARE(in->SystemDate(), day);
        QCOMPARE(in->ProductEnterRecordDets()->Item(1)->Exp(), day);
        auto stock = loaded<StockProduct>(lot);
        QCOMPARE(stock->Exp(), day);
        QCOMPARE(stock->EnterDate(), day);
        auto out = loaded<Order>(orderID);
        QCOMPARE(out->OrderDate(), day);
        QCOMPARE(out->outDate(), day);
        QCOMPARE(out->SystemDate(), day);
        QCOMPARE(out->OrderDets()->Item(1)->Exp(), day);
        // Selling product 1 to customer 1 records the day it was last ordered, read back here.
        CustomerOrderedProduct last;
        QVERIFY(last.GetData(loaded<Customer>(1), loaded<productDes>(1)));
        QCOMPARE(last.OrderedDate(), day);

        // Dates are stored as text with a midnight time, e.g. kLast gives "9999-12-31 00:00:00";
        // every listed column must hold exactly that.
        const QString text = day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
        for (const QString &column : storedDates())
            QCOMPARE(column.section(QLatin1Char('='), 1), text);
    }

    // A day outside the calendar is refused where it is set (the employee's dates with their own
    // errors, every other with type mismatch), and the property keeps its value.
    void datesOutsideTheCalendar_data()
    {
        QTest::addColumn<QDate>("day");
        // kFirst.addDays(-1) is 1600-12-31 and kLast.addDays(1) is 10000-01-01.
        QTest::newRow("day before the first") << kFirst.addDays(-1);
        QTest::newRow("year -5") << QDate(-5, 6, 1);
        QTest::newRow("day after the last") << kLast.addDays(1);
    }
    void datesOutsideTheCalendar()
    {
        QFETCH(QDate, day);
        const QDate kept(2020, 2, 29);
        ProductEnterRecord record;
        ProductEnterRecordDet inLine;
        StockProduct stock;
        PaymentReord pay;
        Order sale;
        orderDet outLine;
        CustomerOrderedProduct last;
        IncomeRecord money;
        employee person;
        // Each entry pairs a setter with its getter and the error number the refusal must carry.
        struct Setter {
            const char *name;
            std::function<void(const QDate &)> set;
            std::function<QDate()> get;
            int error;
        };
        const QList<Setter> setters{
            {"EnterDate", [&](const QDate &d) { record.setEnterDate(d); }, [&] { return record.EnterDate(); }, 13},
            {"SystemDate", [&](const QDate &d) { record.setSystemDate(d); }, [&] { return record.SystemDate(); }, 13},
            {"line Exp", [&](const QDate &d) { inLine.setExp(d); }, [&] { return inLine.Exp(); }, 13},
            {"lot Exp", [&](const QDate &d) { stock.setExp(d); }, [&] { return stock.Exp(); }, 13},
            {"lot EnterDate", [&](const QDate &d) { stock.setEnterDate(d); }, [&] { return stock.EnterDate(); }, 13},
            {"PayDate", [&](const QDate &d) { pay.setPayDate(d); }, [&] { return pay.PayDate(); }, 13},
            {"payment SystemDate", [&](const QDate &d) { pay.setSystemDate(d); }, [&] { return pay.SystemDate(); }, 13},
            {"OrderDate", [&](const QDate &d) { sale.setOrderDate(d); }, [&] { return sale.OrderDate(); }, 13},
            {"outDate", [&](const QDate &d) { sale.setOutDate(d); }, [&] { return sale.outDate(); }, 13},
            {"order SystemDate", [&](const QDate &d) { sale.setSystemDate(d); }, [&] { return sale.SystemDate(); }, 13},
            {"order line Exp", [&](const QDate &d) { outLine.setExp(d); }, [&] { return outLine.Exp(); }, 13},
            {"OrderedDate", [&](const QDate &d) { last.setOrderedDate(d); }, [&] { return last.OrderedDate(); }, 13},
            {"IncomeDate", [&](const QDate &d) { money.setIncomeDate(d); }, [&] { return money.IncomeDate(); }, 13},
            {"receipt SystemDate", [&](const QDate &d) { money.setSystemDate(d); }, [&] { return money.SystemDate(); }, 13},
            {"Birthday", [&](const QDate &d) { person.setBirthday(d); }, [&] { return person.Birthday(); },
             EmployeeErr::ekBirthdayOver},
            {"EmployDate", [&](const QDate &d) { person.setEmployDate(d); }, [&] { return person.EmployDate(); },
             EmployeeErr::ekEmployDateOver},
        };
        for (const Setter &s : setters) {
            // A valid leap day is set first, so reading it back after the refused call shows the
            // property kept its value.
            s.set(kept);
            bool refused = false;
            try {
                s.set(day);
            } catch (const db::AppError &e) {
                // Only a refusal with the expected number counts; no exception, or another number,
                // fails with the setter's name.
                refused = e.number() == s.error;
            }
            QVERIFY2(refused, s.name);
            QVERIFY2(s.get() == kept, s.name);
        }
    }

    // A line's amount, a document's total or a lot's value beyond what the database holds
    // exactly is refused at save with overflow (6); nothing is stored and the sums stay usable.
    void amountsBeyondTheMoneyRange_data()
    {
        QTest::addColumn<QStringList>("stocked"); // goods-in lines saved first
        QTest::addColumn<bool>("sale");           // a sale from the lots of the products, else goods-in
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("goods-in line") << QStringList() << false << QStringList{"1:2000000000:99999999.9999"};
        // This is one ten-thousandth above the largest amount that amountAtTheMoneyRangesEdge
        // stores.
        QTest::newRow("goods-in line one past the edge") << QStringList() << false << QStringList{"1:1:549755813888"};
        // Each line fits on its own, but the total of 600000000000 does not.
        QTest::newRow("goods-in total") << QStringList() << false << QStringList{"1:1:300000000000", "2:1:300000000000"};
        // The second goods-in adds to the stocked lot, whose value would become 600000000000.
        QTest::newRow("lot's value") << QStringList{"1:1:300000000000"} << false << QStringList{"1:1:300000000000"};
        // The lot's quantity would reach 2200000000, above 2147483647, the largest 32-bit signed
        // integer.
        QTest::newRow("lot's quantity") << QStringList{"1:2000000000:1"} << false << QStringList{"1:200000000:1"};
        QTest::newRow("order line") << QStringList{"1:2000000000:1"} << true << QStringList{"1:2000000000:99999999.9999"};
        // Two sale lines of 300000000000 each push the order total over the range while each line
        // fits.
        QTest::newRow("order total") << QStringList{"1:1:1", "2:1:1"} << true
                                     << QStringList{"1:1:300000000000", "2:1:300000000000"};
    }
    void amountsBeyondTheMoneyRange()
    {
        QFETCH(QStringList, stocked);
        QFETCH(bool, sale);
        QFETCH(QStringList, lines);
        QList<QByteArray> prices;
        if (!stocked.isEmpty())
            goodsIn(inLines(stocked, prices));
        // The lots with their quantities, the id counters and the line counts together show
        // whether the failed save stored a row or took a number.
        const QString tables = QStringLiteral("SELECT (SELECT group_concat(stockProductID || ':' || stockQuantity) FROM stockProduct)"
                                              " || '/' || (SELECT group_concat(maxID) FROM MAX_ID)"
                                              " || '/' || (SELECT count(*) FROM productEnterRecordDet)"
                                              " || '/' || (SELECT count(*) FROM orderDet)"
                                              " || '/' || (SELECT count(*) FROM customerOrderedProduct)");
        const QVariant before = testdb::scalar(tables);
        // The sums are taken before the save so the test can show that a refused save leaves them
        // usable and unchanged.
        const QString sums = stockAndGoodsInSums();
        if (sale) {
            QList<std::shared_ptr<orderDet>> out;
            // The sale lines reuse the goods-in text format: each line sells from the lot of its
            // product.
            for (const InLine &l : inLines(lines, prices))
                out.append(saleLine(lotOf(l.product), l.quantity, l.price));
            auto o = order(out);
            QVERIFY_RAISES_TEXT(o->Save(), db::RuntimeErr::Overflow, "溢出");
            // An ID still at 0 means the order never got a number.
            QCOMPARE(o->ID(), 0);
        } else {
            auto record = goodsInRecord(inLines(lines, prices));
            QVERIFY_RAISES_TEXT(record->Save(), db::RuntimeErr::Overflow, "溢出");
            QCOMPARE(record->ID(), 0);
        }
        QCOMPARE(testdb::scalar(tables), before);
        QCOMPARE(stockAndGoodsInSums(), sums);
    }

    // The largest amount the database holds exactly is kept to the ten-thousandth.
    void amountAtTheMoneyRangesEdge()
    {
        // With one record holding one lot, the record total, the stock value and both stock sums
        // must all be this one amount, exact to the ten-thousandth.
        const qint32 id = goodsIn({{1, 1, "549755813887.9999"}});
        QCOMPARE(loaded<ProductEnterRecord>(id)->SumTotal(), money("549755813887.9999"));
        QCOMPARE(stockAndGoodsInSums(), QStringLiteral("549755813887.9999/549755813887.9999/549755813887.9999"));
    }

    // A day outside the calendar never reaches a statement: bound ranges and query values alike.
    void datesOutsideTheCalendarInQueries()
    {
        // One day past kLast, used as the upper end of a bound date range.
        const QDate late(10000, 1, 1);
        Orders orders;
        QVERIFY_RAISES(orders.OrdersSumTotal(kFirst, late), db::RuntimeErr::TypeMismatch);
        QString operat = QStringLiteral("=");
        QVariant value = QDate(-5, 1, 1);
        QString sort;
        QVERIFY_RAISES(orders.OrderQuery(QStringLiteral("order.systemDate"), operat, value, sort), db::RuntimeErr::TypeMismatch);
        // The refused query leaves the caller's value as it was passed.
        QCOMPARE(value, QVariant(QDate(-5, 1, 1)));
        // With a valid query value, only the out-of-range end of the date range can cause the
        // refusal.
        value = 1;
        QVERIFY_RAISES(orders.OrderQuery(QStringLiteral("order.orderID"), operat, value, sort, kFirst, late),
                       db::RuntimeErr::TypeMismatch);
    }
};

QTEST_GUILESS_MAIN(TstValueRanges)
#include "tst_valueranges.moc"
