#include "asserts.h"
#include "documents.h"
#include "employee.h"
#include "errenum.h"
#include "orders.h"
#include "testfolder.h"

#include <QtTest>
#include <functional>
#include <memory>

using namespace biz;
using namespace docs;

namespace {

const QDate kFirst(1601, 1, 1);
const QDate kLast(9999, 12, 31);

// Every date column of the documents and stock, with the text it holds.
QStringList storedDates()
{
    static const char *columns[][2] = {
        {"productEnterRecord", "enterDate"}, {"productEnterRecord", "systemDate"}, {"productEnterRecordDet", "exp"},
        {"PaymentRecord", "payDate"},        {"PaymentRecord", "systemDate"},      {"stockProduct", "exp"},
        {"stockProduct", "enterDate"},       {"\"order\"", "orderDate"},           {"\"order\"", "outDate"},
        {"\"order\"", "systemDate"},         {"orderDet", "exp"},                  {"customerOrderedProduct", "orderedDate"},
        {"IncomeRecord", "incomeDate"},      {"IncomeRecord", "systemDate"},       {"Temp_OrderDet", "exp"},
        {"Temp_ProductEnter", "exp"}};
    QStringList texts;
    for (const auto &c : columns)
        texts << QStringLiteral("%1.%2=%3")
                     .arg(QLatin1String(c[0]), QLatin1String(c[1]),
                          testdb::scalar(QStringLiteral("SELECT group_concat(DISTINCT %2) FROM %1")
                                             .arg(QLatin1String(c[0]), QLatin1String(c[1])))
                              .toString());
    return texts;
}

} // namespace

// Values read back as they were written, or are refused before anything is stored.
class TstValueRanges : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;

private slots:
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
        auto record = goodsInRecord({{1, 4, "2", day}}, 1, day);
        auto pay = payment("1");
        pay->setPayDate(day);
        pay->setSystemDate(day);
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
        CustomerOrderedProduct last;
        QVERIFY(last.GetData(loaded<Customer>(1), loaded<productDes>(1)));
        QCOMPARE(last.OrderedDate(), day);

        const QString text = day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
        for (const QString &column : storedDates())
            QCOMPARE(column.section(QLatin1Char('='), 1), text);
    }

    // A day outside the calendar is refused where it is set (the employee's dates with their own
    // errors, every other with type mismatch), and the property keeps its value.
    void datesOutsideTheCalendar_data()
    {
        QTest::addColumn<QDate>("day");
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
            s.set(kept);
            bool refused = false;
            try {
                s.set(day);
            } catch (const db::AppError &e) {
                refused = e.number() == s.error;
            }
            QVERIFY2(refused, s.name);
            QVERIFY2(s.get() == kept, s.name);
        }
    }

    // A day outside the calendar never reaches a statement: bound ranges and query values alike.
    void datesOutsideTheCalendarInQueries()
    {
        const QDate late(10000, 1, 1);
        Orders orders;
        QVERIFY_RAISES(orders.OrdersSumTotal(kFirst, late), db::RuntimeErr::TypeMismatch);
        QString operat = QStringLiteral("=");
        QVariant value = QDate(-5, 1, 1);
        QString sort;
        QVERIFY_RAISES(orders.OrderQuery(QStringLiteral("order.systemDate"), operat, value, sort), db::RuntimeErr::TypeMismatch);
        QCOMPARE(value, QVariant(QDate(-5, 1, 1)));
        value = 1;
        QVERIFY_RAISES(orders.OrderQuery(QStringLiteral("order.orderID"), operat, value, sort, kFirst, late),
                       db::RuntimeErr::TypeMismatch);
    }
};

QTEST_GUILESS_MAIN(TstValueRanges)
#include "tst_valueranges.moc"
