/*
 * Checks the statistics members of the company, salesmen, product, customer and supplier classes
 * against figures worked out by hand for a two-year fixture that is loaded once into a test
 * database. Most tests are data-driven: a _data slot packs a callable and its expected outcome
 * into each row, and the test slot runs it. The slot then compares one column of the result set
 * joined with bars, a currency total, or a raised error code and its message. Other slots check
 * what members keep when they find nothing or get a year text that makes no date, the names under
 * which result sets are handed out, year parsing, exact money sums and the plans of the saved
 * queries. Slots that change data do so inside a transaction that is rolled back before their
 * checks finish, so later slots see the same fixture.
 */
#include "asserts.h"
#include "command.h"
#include "company.h"
#include "connection.h"
#include "customer.h"
#include "dbtool.h"
#include "employee.h"
#include "errenum.h"
#include "productdes.h"
#include "rowtext.h"
#include "statistics.h"
#include "supplier.h"
#include "testfolder.h"
#include "twoyears.h"

#include <QtTest>
#include <functional>
#include <memory>

using Run = std::function<db::RecordsetPtr()>;
using Total = std::function<db::Currency()>;
using CompanyCall = std::function<void(biz::Company &)>;
using YearCall = std::function<db::RecordsetPtr(const QString &)>;
// Each callable alias carries a whole call, with its arguments, as one cell of test data, and
// QFETCH can only pull such a type out of a row once it is declared as a metatype.
Q_DECLARE_METATYPE(Run)
Q_DECLARE_METATYPE(Total)
Q_DECLARE_METATYPE(CompanyCall)
Q_DECLARE_METATYPE(YearCall)

namespace {

// Parses an ISO date such as "2003-01-05". Text in any other form gives an invalid QDate, which
// yearRanges_data uses to mean "no range".
QDate d(const char *ymd) { return QDate::fromString(QString::fromLatin1(ymd), Qt::ISODate); }

QString column(const db::RecordsetPtr &rs, const QString &name)
{
    QStringList values;
    if (!rs || rs->RecordCount() == 0)
        return {};
    const int c = rs->fieldIndex(name);
    for (int r = 0; r < rs->RecordCount(); ++r)
        values << render(rs->valueAt(r, c));
    return values.join(QLatin1Char('|'));
}

// Wraps a member call into a Run that builds a new C each time it is invoked and returns the
// result set the call left behind. Because of this, rows that share one Run never see state left
// by another row.
template <class C, class F>
Run collect(F member)
{
    return [member] {
        auto source = std::make_shared<C>();
        member(*source);
        return source->Recordset();
    };
}

// Replaces a saved query's text for one test; the transaction is rolled back after it.
struct BrokenQuery {
    // Opens a transaction on the shared connection before overwriting the named saved query's SQL
    // with a select from a missing table. Any member that runs that query then fails in the
    // engine.
    explicit BrokenQuery(const QString &name)
    {
        biz::SharedConnection().BeginTrans();
        biz::SharedConnection().Execute(QStringLiteral("UPDATE saved_query SET sql = 'SELECT x FROM nowhere' WHERE name = ?"), {name});
    }
    // The rollback undoes the overwrite, so the real query is back as soon as the object leaves
    // its scope; each block in failingQueries relies on this to start from the real query.
    ~BrokenQuery() { biz::SharedConnection().RollbackTrans(); }
};

// The message text that ekNoIncomeAndPayment carries. companyFindsNothing and failingQueries
// compare the raised text against it.
const QString kNoIncome = QStringLiteral("在这段时间收入支出项");

} // namespace

// The figures of fixture::fillTwoYears, worked out by hand.
class TstStatistics : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;

private slots:
    // Every expected figure below depends on this fixture, which is loaded once for all slots and
    // never changed outside a rolled-back transaction.
    void initTestCase()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        fixture::fillTwoYears();
    }

    // Destroying the folder after the last slot releases what initTestCase set up.
    void cleanupTestCase() { m_folder.reset(); }

    // Every result-set member on the fixture: one column of its rows.
    void figures_data()
    {
        QTest::addColumn<Run>("run");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("values");
        using biz::Company;
        using biz::Employees;
        using biz::ProductDess;
        // Column names and values are decoded as UTF-8 because most of them hold non-ASCII text.
        const auto row = [](const char *name, Run run, const char *col, const char *values) {
            QTest::newRow(name) << run << QString::fromUtf8(col) << QString::fromUtf8(values);
        };

        // Income against payments
        const auto day = collect<Company>([](Company &c) { c.IncomeAndPaymentByDay(d("2003-01-01"), d("2003-03-01")); });
        row("by day: days", day, "data3", "2003-01-05|2003-01-20|2003-03-01");
        row("by day: income", day, "dayIncome3", "0|59.9999|10");
        row("by day: payment", day, "dayPayment3", "600|0|0");
        // The difference is income minus payment per day: 0 - 600 = -600, 59.9999 - 0 = 59.9999
        // and 10 - 0 = 10.
        row("by day: difference", day, "Cha", "-600|59.9999|10");
        const auto total = collect<Company>([](Company &c) { c.IncomeAndPaymentTotal(d("2003-01-01"), d("2003-03-01")); });
        row("range total: income", total, "incomeTotal", "69.9999");
        row("range total: payment", total, "paymentTotal", "600");
        // The range totals add up the daily rows: income 0 + 59.9999 + 10 = 69.9999, payment 600,
        // and 69.9999 - 600 = -530.0001.
        row("range total: difference", total, "chae", "-530.0001");
        // In a range with entries on one side only, the other side is expected as 0 rather than
        // empty.
        row("range total, one side only", collect<Company>([](Company &c) { c.IncomeAndPaymentTotal(d("2004-01-01"), d("2004-01-31")); }),
            "paymentTotal", "0");
        const auto month = collect<Company>([](Company &c) { c.IncomeAndPaymentTotalByMnoth(QStringLiteral("2003")); });
        // Months with neither receipts nor payments, such as February, get no row, which is why
        // six values are listed.
        row("2003 by month: months", month, "月份", "2003年1月|2003年3月|2003年4月|2003年5月|2003年6月|2003年7月");
        row("2003 by month: income", month, "月收入", "59.9999|10|15|25|0|0");
        row("2003 by month: payment", month, "月支出", "600|0|0|0|50|30");
        // January nets 59.9999 - 600 = -540.0001. The months from May on show only payments.
        row("2003 by month: difference", month, "差额(收－支)", "-540.0001|10|15|25|-50|-30");
        // Per its row name, the second 2004 value takes in entries dated on the year's last day,
        // so the year range must reach 31 December.
        row("2004 by month: last day of the year",
            collect<Company>([](Company &c) { c.IncomeAndPaymentTotalByMnoth(QStringLiteral("2004")); }), "差额(收－支)", "30|-16.666");
        const auto quarter = collect<Company>([](Company &c) { c.IncomeAndPaymentTotalByQuarter(QStringLiteral("2003")); });
        row("2003 by quarter: quarters", quarter, "季度", "2003年第1季度|2003年第2季度|2003年第3季度");
        row("2003 by quarter: income", quarter, "季度收入", "69.9999|40|0");
        // The second quarter nets income 15 + 25 = 40 against the June payment of 50, giving -10.
        // The third quarter holds only the July payment of 30.
        row("2003 by quarter: difference", quarter, "差额(收－支)", "-530.0001|-10|-30");
        const auto year = collect<Company>([](Company &c) { c.IncomeAndPaymentTotalByYear(QStringLiteral("2003")); });
        row("2003 year: income", year, "年总收入", "109.9999");
        row("2003 year: payment", year, "年总支出", "680");
        // The year sums the quarters: income 69.9999 + 40 = 109.9999, payment 600 + 50 + 30 = 680,
        // and the difference is -570.0001.
        row("2003 year: difference", year, "差额(收－支)", "-570.0001");
        row("2004 year: difference", collect<Company>([](Company &c) { c.IncomeAndPaymentTotalByYear(QStringLiteral("2004")); }),
            "差额(收－支)", "13.334");

        // Sales by salesman
        const auto count2003 = collect<Employees>([](Employees &e) { e.GetEmployeesOrderCountAndSaleSumTotal(d("2003-01-01"), d("2003-12-31")); });
        row("salesmen 2003: names", count2003, "业务员姓名", "张三|李四");
        row("salesmen 2003: orders", count2003, "销售单数", "3|1");
        // The first total includes an order stamped at the last second of the end day, so a date
        // end covers that whole day.
        row("salesmen 2003: total, last second of the year", count2003, "销售总额", "260.0006|25");
        // The average is the total divided by the order count, rounded to four places: 260.0006 /
        // 3 = 86.66686… gives 86.6669.
        row("salesmen 2003: average", count2003, "平均每单成交额", "86.6669|25");
        row("salesmen, both years: average",
            collect<Employees>([](Employees &e) { e.GetEmployeesOrderCountAndSaleSumTotal(d("2003-01-01"), d("2004-12-31")); }),
            "平均每单成交额", "89.7502|35.3333");
        const auto sm2003 = collect<Employees>([](Employees &e) { e.GetEmployeesSaleByMonth(QStringLiteral("2003")); });
        // Each month is one column, with one row per salesman in the order of the names row above.
        row("salesmen 2003 by month: January", sm2003, "第1月份", "59.9999|0");
        row("salesmen 2003 by month: February", sm2003, "第2月份", "0|25");
        row("salesmen 2003 by month: April", sm2003, "第4月份", "100.0007|0");
        row("salesmen 2003 by month: December", sm2003, "第12月份", "100|0");
        const auto sm2004 = collect<Employees>([](Employees &e) { e.GetEmployeesSaleByMonth(QStringLiteral("2004")); });
        // The leap day counts as part of February.
        row("salesmen 2004: 29 February", sm2004, "第2月份", "0|51");
        row("salesmen 2004: 31 December", sm2004, "第12月份", "99|0");
        // The two-digit text "04" is read as 2004, in line with what yearRanges expects from
        // yearRange.
        row("salesmen, two-digit year", collect<Employees>([](Employees &e) { e.GetEmployeesSaleByMonth(QStringLiteral("04")); }),
            "第1月份", "0|30");
        const auto sq2003 = collect<Employees>([](Employees &e) { e.GetEmployeesSaleByQuarter(QStringLiteral("2003")); });
        // A quarter sums its months per salesman: 59.9999 + 0 for the first row and 0 + 25 for the
        // second.
        row("salesmen 2003 by quarter: first", sq2003, "第1季度", "59.9999|25");
        row("salesmen 2003 by quarter: second", sq2003, "第2季度", "100.0007|0");
        row("salesmen 2003 by quarter: third", sq2003, "第3季度", "0|0");
        row("salesmen 2003 by quarter: fourth", sq2003, "第4季度", "100|0");

        // Sales and goods-in by product
        const auto sold2003 = collect<ProductDess>([](ProductDess &p) { p.GetProductsSaledCountAndSaledSumTotal(d("2003-01-01"), d("2003-12-31")); });
        row("products sold 2003: names", sold2003, "产品名称", "产品一|产品二");
        row("products sold 2003: quantity", sold2003, "销售量", "7|15");
        row("products sold 2003: unit", sold2003, "单位", "个|盒");
        row("products sold 2003: amount", sold2003, "销售额", "175|110.0006");
        // A range whose start and end fall on the same day still covers that whole day.
        row("products sold in one day",
            collect<ProductDess>([](ProductDess &p) { p.GetProductsSaledCountAndSaledSumTotal(d("2004-02-29"), d("2004-02-29")); }),
            "销售额", "22|29");
        const auto pm = collect<ProductDess>([](ProductDess &p) { p.GetProductsSaledByMonth(QStringLiteral("2003")); });
        row("products 2003 amounts: January", pm, "第1月份", "50|9.9999");
        row("products 2003 amounts: April", pm, "第4月份", "100|0.0007");
        row("products 2003 amounts: December", pm, "第12月份", "0|100");
        const auto pq = collect<ProductDess>([](ProductDess &p) { p.GetProductsSaledAmountByMonth(QStringLiteral("2003")); });
        // This member's rows are checked as quantities, 4 and 3 for January, beside the amounts of
        // the member above.
        row("products 2003 quantities: January", pq, "第1月份", "4|3");
        row("products 2003 quantities: April", pq, "第4月份", "1|7");
        row("products 2003 quantities: December", pq, "第12月份", "0|5");
        const auto pqa = collect<ProductDess>([](ProductDess &p) { p.GetProductsSaledByQuarter(QStringLiteral("2003")); });
        // The first quarter's 75 exceeds January's 50, so 25 more of the first product was sold
        // later in that quarter.
        row("products 2003 by quarter: first", pqa, "第1季度", "75|9.9999");
        row("products 2003 by quarter: fourth", pqa, "第4季度", "0|100");
        const auto in2003 = collect<ProductDess>([](ProductDess &p) { p.GetProductsEnteredAmountAndSaledSumTotal(d("2003-01-01"), d("2003-12-31")); });
        row("products in 2003: quantity", in2003, "进货量", "11|2");
        row("products in 2003: amount", in2003, "进货额", "620|100");
        row("products in 2004: amount",
            collect<ProductDess>([](ProductDess &p) { p.GetProductsEnteredAmountAndSaledSumTotal(d("2004-01-01"), d("2004-12-31")); }),
            "进货额", "66.666|100");
        const auto im = collect<ProductDess>([](ProductDess &p) { p.GetProductsEnteredSumTotalByMonth(QStringLiteral("2003")); });
        row("products in 2003 amounts: January", im, "第1月份", "500|100");
        row("products in 2003 amounts: June", im, "第6月份", "120|0");
        const auto iq = collect<ProductDess>([](ProductDess &p) { p.GetProductsEnteredAmountByMonth(QStringLiteral("2004")); });
        // This member's rows are checked as goods-in quantities, while the one above gives
        // amounts.
        row("products in 2004 quantities: February", iq, "第2月份", "0|40");
        row("products in 2004 quantities: November", iq, "第11月份", "10|0");
    }

    // Inside this slot the fetched QString named column hides the helper, which is why the helper
    // is called as ::column.
    void figures()
    {
        QFETCH(Run, run);
        QFETCH(QString, column);
        QFETCH(QString, values);
        const db::RecordsetPtr rs = run();
        // A null result set fails here, instead of being compared as an empty string.
        QVERIFY(rs);
        QCOMPARE(::column(rs, column), values);
    }

    // What a partner owes is what remains after every part payment, not what it bought.
    void partnerTotals_data()
    {
        QTest::addColumn<Total>("member");
        // Error codes are stored as text so they share this column with currency values;
        // partnerTotals tells them apart by their being negative integers.
        QTest::addColumn<QString>("result"); // a value, or the number of the error raised
        // Builds a Total that calls a const Customer member on a default self, passing a partner
        // whose only set field is the ID. The expected figures therefore depend on the ID alone.
        const auto customer = [](qint32 id, QDate s, QDate e, db::Currency (biz::Customer::*m)(const biz::Customer &, const QDate &, const QDate &) const) {
            return Total([=] {
                biz::Customer self, partner;
                partner.setID(id);
                return (self.*m)(partner, s, e);
            });
        };
        const auto supplier = [](qint32 id, QDate s, QDate e, db::Currency (biz::Supplier::*m)(const biz::Supplier &, const QDate &, const QDate &) const) {
            return Total([=] {
                biz::Supplier self, partner;
                partner.setID(id);
                return (self.*m)(partner, s, e);
            });
        };
        using biz::Customer;
        using biz::Supplier;
        // The codes are turned into text once so that every error row can reuse them.
        const QString noOrder = QString::number(biz::CustomerErr::ekOrderNotFound);
        const QString noGoodsIn = QString::number(biz::SupplierErr::ekProductEnterRecordNoFound);
        const QDate y3s = d("2003-01-01"), y3e = d("2003-12-31"), y4s = d("2004-01-01"), y4e = d("2004-12-31");

        QTest::newRow("customer 2003: bought") << customer(1, y3s, y3e, &Customer::OrdersSumTotal) << "160.0006";
        QTest::newRow("customer 2003: paid") << customer(1, y3s, y3e, &Customer::ActualPayTotal) << "99.9999";
        // The amount owed is what was bought minus what was paid: 160.0006 - 99.9999 = 60.0007.
        QTest::newRow("customer 2003: owes, part payments counted") << customer(1, y3s, y3e, &Customer::Arrearage) << "60.0007";
        QTest::newRow("customer 2004: owes") << customer(1, y4s, y4e, &Customer::Arrearage) << "49";
        QTest::newRow("other customer 2003: owes") << customer(2, y3s, y3e, &Customer::Arrearage) << "115";
        QTest::newRow("customer paid in full in the range") << customer(1, y3s, d("2003-01-31"), &Customer::Arrearage) << "0";
        // A range of one day still takes in an order stamped at that day's last second.
        QTest::newRow("customer: order on the last second of the end day") << customer(2, d("2003-12-31"), y3e, &Customer::OrdersSumTotal) << "100";
        // With no orders in the range, the members raise ekOrderNotFound rather than returning
        // zero, and the paid total does the same.
        QTest::newRow("customer without orders in the range") << customer(2, y3s, d("2003-01-31"), &Customer::Arrearage) << noOrder;
        QTest::newRow("customer without orders: paid total") << customer(3, y3s, y4e, &Customer::ActualPayTotal) << noOrder;
        // A start date after the end date finds no orders and so raises like an empty range.
        QTest::newRow("range the wrong way round") << customer(1, y3e, y3s, &Customer::OrdersSumTotal) << noOrder;
        QTest::newRow("supplier 2003: bought") << supplier(1, y3s, y3e, &Supplier::ProductEnterRecordsSumTotal) << "720";
        QTest::newRow("supplier 2003: paid") << supplier(1, y3s, y3e, &Supplier::ActualPayToSupplierTotal) << "680";
        // 720 bought minus 680 paid leaves 40 owed.
        QTest::newRow("supplier 2003: owed, part payments counted") << supplier(1, y3s, y3e, &Supplier::Arrearage) << "40";
        QTest::newRow("supplier 2004: nothing paid") << supplier(1, y4s, y4e, &Supplier::Arrearage) << "100";
        QTest::newRow("supplier paid in full") << supplier(2, y4s, y4e, &Supplier::Arrearage) << "0";
        // With no goods-in in the range, both the paid total and the amount owed raise
        // ekProductEnterRecordNoFound.
        QTest::newRow("supplier without goods-in: paid total") << supplier(2, y3s, y3e, &Supplier::ActualPayToSupplierTotal) << noGoodsIn;
        QTest::newRow("supplier without goods-in: owed") << supplier(2, y3s, y3e, &Supplier::Arrearage) << noGoodsIn;
    }

    void partnerTotals()
    {
        QFETCH(Total, member);
        QFETCH(QString, result);
        bool isNumber = false;
        // Only a negative integer counts as an error code. "0", "49" and "100" also parse as
        // integers, but being non-negative they fall through to the currency comparison with the
        // decimal values.
        const int err = result.toInt(&isNumber);
        if (isNumber && err < 0)
            QVERIFY_RAISES_TEXT(member(), err, biz::errorMessage(err));
        else
            QCOMPARE(member(), db::Currency::fromString(result));
    }

    // Nothing in the range: every company member raises its error and keeps what it held.
    void companyFindsNothing_data()
    {
        QTest::addColumn<CompanyCall>("member");
        using M = CompanyCall;
        // August to December 2003 and all of 2005 hold no receipts or payments in the fixture.
        QTest::newRow("by day") << M([](biz::Company &c) { c.IncomeAndPaymentByDay(d("2003-08-01"), d("2003-12-31")); });
        QTest::newRow("range total") << M([](biz::Company &c) { c.IncomeAndPaymentTotal(d("2003-08-01"), d("2003-12-31")); });
        QTest::newRow("by month") << M([](biz::Company &c) { c.IncomeAndPaymentTotalByMnoth(QStringLiteral("2005")); });
        QTest::newRow("by quarter") << M([](biz::Company &c) { c.IncomeAndPaymentTotalByQuarter(QStringLiteral("2005")); });
        QTest::newRow("year") << M([](biz::Company &c) { c.IncomeAndPaymentTotalByYear(QStringLiteral("2005")); });
        // Given "2003.5", the year member raises here, while the month and quarter members return
        // quietly for the same text, as yearTextWithoutDate checks.
        QTest::newRow("year, a text that makes no date") << M([](biz::Company &c) { c.IncomeAndPaymentTotalByYear(QStringLiteral("2003.5")); });
    }

    void companyFindsNothing()
    {
        QFETCH(CompanyCall, member);
        // A company that has never produced a result must raise with the exact message and still
        // have no result set afterwards.
        biz::Company fresh;
        QVERIFY_RAISES_TEXT(member(fresh), biz::CompanyErr::ekNoIncomeAndPayment, kNoIncome);
        QVERIFY(!fresh.Recordset());

        // The company is first filled with 2003, and the failing call must leave that very result
        // set in place, compared by pointer.
        biz::Company used;
        used.IncomeAndPaymentTotalByYear(QStringLiteral("2003"));
        const db::RecordsetPtr before = used.Recordset();
        QVERIFY_RAISES(member(used), biz::CompanyErr::ekNoIncomeAndPayment);
        QCOMPARE(used.Recordset(), before);
    }

    // A year text that makes no date: the month and quarter members of the company and every
    // year member of the collections return quietly and keep their result set.
    void yearTextWithoutDate_data()
    {
        QTest::addColumn<YearCall>("member");
        QTest::addColumn<QString>("year");
        using M = YearCall;
        // The three objects are shared by every row through the lambdas' captures, so a row runs
        // on an object earlier rows have used; each test run refills it with "2003" before the bad
        // text.
        const auto company = std::make_shared<biz::Company>();
        const auto employees = std::make_shared<biz::Employees>();
        const auto products = std::make_shared<biz::ProductDess>();
        const M month = [company](const QString &y) { company->IncomeAndPaymentTotalByMnoth(y); return company->Recordset(); };
        const M quarter = [company](const QString &y) { company->IncomeAndPaymentTotalByQuarter(y); return company->Recordset(); };
        const M salesmen = [employees](const QString &y) { employees->GetEmployeesSaleByMonth(y); return employees->Recordset(); };
        const M salesQuarter = [employees](const QString &y) { employees->GetEmployeesSaleByQuarter(y); return employees->Recordset(); };
        const M sold = [products](const QString &y) { products->GetProductsSaledByMonth(y); return products->Recordset(); };
        const M entered = [products](const QString &y) { products->GetProductsEnteredAmountByMonth(y); return products->Recordset(); };
        // Each text is paired with all six members. The test expects none of them to yield a year
        // for these members, including "0099", while yearRanges accepts "100".
        for (const char *year : {"abc", "", "20031", "2003.5", " 2003", "0099"}) {
            QTest::addRow("company by month, \"%s\"", year) << month << QString::fromLatin1(year);
            QTest::addRow("company by quarter, \"%s\"", year) << quarter << QString::fromLatin1(year);
            QTest::addRow("salesmen by month, \"%s\"", year) << salesmen << QString::fromLatin1(year);
            QTest::addRow("salesmen by quarter, \"%s\"", year) << salesQuarter << QString::fromLatin1(year);
            QTest::addRow("products sold, \"%s\"", year) << sold << QString::fromLatin1(year);
            QTest::addRow("products entered, \"%s\"", year) << entered << QString::fromLatin1(year);
        }
    }

    void yearTextWithoutDate()
    {
        QFETCH(YearCall, member);
        QFETCH(QString, year);
        // The first call must produce a set. Comparing pointers after the second call proves the
        // member neither replaced nor cleared it.
        const db::RecordsetPtr before = member(QStringLiteral("2003"));
        QVERIFY(before);
        QCOMPARE(member(year), before);
    }

    // An empty range is kept as an empty result by the collections; a year without sales too.
    void collectionsKeepEmptyResults()
    {
        // The fixture has no 2005 orders, yet the salesmen members leave a non-null set with zero
        // rows, where the company members raise instead.
        biz::Employees employees;
        employees.GetEmployeesOrderCountAndSaleSumTotal(d("2005-01-01"), d("2005-12-31"));
        QVERIFY(employees.Recordset());
        QCOMPARE(employees.Recordset()->RecordCount(), 0);
        employees.GetEmployeesSaleByQuarter(QStringLiteral("2005"));
        QCOMPARE(employees.Recordset()->RecordCount(), 0);

        biz::ProductDess products;
        // August to December 2003 holds no sales or goods-in, and the product member still keeps
        // an empty set.
        products.GetProductsEnteredAmountAndSaledSumTotal(d("2003-08-01"), d("2003-12-31"));
        QVERIFY(products.Recordset());
        QCOMPARE(products.Recordset()->RecordCount(), 0);
    }

    // A failing query: the date-range members pass the engine's error on; the year members of
    // the collections end quietly; the company's year members report that they found nothing.
    void failingQueries()
    {
        {
            // A date-range member passes GenericFailure on and leaves no result set.
            BrokenQuery broken(QStringLiteral("Qry_EmployeeOrderSumTotalAndCount"));
            biz::Employees e;
            QVERIFY_RAISES(e.GetEmployeesOrderCountAndSaleSumTotal(d("2003-01-01"), d("2003-12-31")), db::RuntimeErr::GenericFailure);
            QVERIFY(!e.Recordset());
        }
        {
            // A year member of a collection returns without raising and leaves no result set.
            BrokenQuery broken(QStringLiteral("Calcu_SaledProductSumTotalByMonth"));
            biz::ProductDess p;
            p.GetProductsSaledByMonth(QStringLiteral("2003"));
            QVERIFY(!p.Recordset());
        }
        {
            // The company's quarter member reports the failure as finding nothing, with the usual
            // message.
            BrokenQuery broken(QStringLiteral("Calcu_IncomeAndPaymentByQuarter"));
            biz::Company c;
            QVERIFY_RAISES_TEXT(c.IncomeAndPaymentTotalByQuarter(QStringLiteral("2003")), biz::CompanyErr::ekNoIncomeAndPayment, kNoIncome);
        }
        {
            // The company's day member passes the engine's error on.
            BrokenQuery broken(QStringLiteral("Calcu_IncomeAndPaymentTotalByDay"));
            biz::Company c;
            QVERIFY_RAISES(c.IncomeAndPaymentByDay(d("2003-01-01"), d("2003-12-31")), db::RuntimeErr::GenericFailure);
        }
        {
            // Arrearage fails when the paid-total query fails, so it runs that query rather than
            // taking the figure from elsewhere.
            BrokenQuery broken(QStringLiteral("Calcu_CustomerActualPayTotal"));
            biz::Customer self, partner;
            partner.setID(1);
            QVERIFY_RAISES(self.Arrearage(partner, d("2003-01-01"), d("2003-12-31")), db::RuntimeErr::GenericFailure);
        }
    }

    // Each registered data member hands out the result of the last statistics call.
    void dataMembers()
    {
        biz::Company c;
        // Before any statistics call, a registered name hands out a null result.
        QVERIFY(!c.GetDataMember(QStringLiteral("IncomAndPaymentByDay")));
        // One call is enough: every company name then hands out the same result set, whichever
        // member filled it.
        c.IncomeAndPaymentByDay(d("2003-01-01"), d("2003-12-31"));
        for (const char *name : {"IncomAndPaymentByDay", "IncomeAndPaymentTotal", "IncomeAndPaymentByMonth",
                                 "IncomeAndPaymentByQuarter", "IncomeAndPaymentByYear"})
            QCOMPARE(c.GetDataMember(QString::fromLatin1(name)), c.Recordset());
        // An empty name returns null without raising.
        QVERIFY(!c.GetDataMember(QString()));
        // A name that is not registered, here differing from the first registered one by a single
        // letter, raises UnkownErr with this message.
        QVERIFY_RAISES_TEXT(c.GetDataMember(QStringLiteral("IncomeAndPaymentByDay")), biz::AppErr::UnkownErr,
                            QStringLiteral("请求的数据成员没有找到"));

        biz::Employees e;
        e.GetEmployeesSaleByQuarter(QStringLiteral("2003"));
        for (const char *name : {"SaleInfoByMonth", "SaleInfoByQuarter", "OrderCountAndSaleSumTotal", "All"})
            QCOMPARE(e.GetDataMember(QString::fromLatin1(name)), e.Recordset());
        // The fourth-quarter column sits at field 4, so the quarter columns follow one leading
        // column.
        QCOMPARE(e.Recordset()->fieldName(4), QStringLiteral("第4季度"));

        biz::ProductDess p;
        // The product names include sales members that were never called here, and they still
        // return the goods-in result.
        p.GetProductsEnteredSumTotalByMonth(QStringLiteral("2003"));
        for (const char *name : {"SaledProductSumTotalByMonth", "SaledProductAmountTotalByMonth", "SaledProductSumTotalByQuarter",
                                 "SaledProductSumTotalAndAmountTotal", "EnterProductsSumTotalByMonth",
                                 "EnterProductsAmountTotalByMonth", "EnterProductSumTotalAndAmountTotal"})
            QCOMPARE(p.GetDataMember(QString::fromLatin1(name)), p.Recordset());
    }

    void yearRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        // Four-digit text maps to that calendar year from 1 January to 31 December.
        QTest::newRow("four digits") << "2004" << d("2004-01-01") << d("2004-12-31");
        // Per these rows, "03" and "5" land in the 2000s, "99" in 1999, and "100" in the year 100.
        QTest::newRow("two digits, this century") << "03" << d("2003-01-01") << d("2003-12-31");
        QTest::newRow("two digits, last century") << "99" << d("1999-01-01") << d("1999-12-31");
        QTest::newRow("one digit") << "5" << d("2005-01-01") << d("2005-12-31");
        QTest::newRow("three digits") << "100" << d("0100-01-01") << d("0100-12-31");
        // An invalid expected date means yearRange must return no value: "099", five digits and a
        // sign are rejected.
        QTest::newRow("not a year") << "099" << QDate() << QDate();
        QTest::newRow("five digits") << "20031" << QDate() << QDate();
        QTest::newRow("sign") << "-2003" << QDate() << QDate();
    }

    void yearRanges()
    {
        QFETCH(QString, text);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        const auto range = biz::yearRange(text);
        // The optional must be present exactly when a valid start is expected, and only then are
        // both ends compared.
        QCOMPARE(range.has_value(), start.isValid());
        if (range) {
            QCOMPARE(range->start, start);
            QCOMPARE(range->end, end);
        }
    }

    // Money is summed exactly: 20,000 lines whose total a sum of doubles gets wrong in the
    // fourth place.
    void largeSumsAreExact()
    {
        db::Connection &c = biz::SharedConnection();
        c.BeginTrans();
        // Order 8 goes to customer 3 and employee 3 in June 2005, a year that otherwise has no
        // sales in the fixture, so both totals below can only come from these lines.
        c.Execute(QStringLiteral("INSERT INTO \"order\" (orderID, orderDate, outDate, customerID, employeeID, actualIncome, "
                                 "fundStateID, systemDate, operatorID) VALUES (8, '2005-06-01 10:00:00', '2005-06-01 00:00:00', "
                                 "3, 3, 0, 5, '2005-06-01 10:00:00', 'admin')"));
        db::Currency expected;
        for (int i = 0; i < 20000; ++i) {
            // The price drops by fromRaw(37) for each step of i % 9973 and so starts over every
            // 9973 lines, while the quantity cycles from 200 down to 194. For example, i = 0 gives
            // 99999.9999 at 200 and i = 1 gives 99999.9999 minus raw 37 at 199.
            const db::Currency price = db::Currency::fromString(QStringLiteral("99999.9999")) - db::Currency::fromRaw(37) * (i % 9973);
            const int quantity = 200 - i % 7;
            c.Execute(QStringLiteral("INSERT INTO orderDet (orderID, productDesID, price, quantity, supplierID) VALUES (8, 3, ?, ?, 1)"),
                      {QVariant::fromValue(price), quantity});
            // The expected total is built with Currency arithmetic itself, not with doubles.
            expected += price * quantity;
        }
        biz::Customer self, partner;
        partner.setID(3);
        // Both figures are read before the rollback, which removes the inserted order and its
        // lines.
        const db::Currency bought = self.OrdersSumTotal(partner, d("2005-01-01"), d("2005-12-31"));
        biz::Employees e;
        e.GetEmployeesSaleByMonth(QStringLiteral("2005"));
        const db::Currency june = e.Recordset()->currency(QStringLiteral("第6月份"));
        // Rolling back ahead of the comparisons means a failing QCOMPARE, which returns from the
        // slot, cannot leave the transaction open.
        c.RollbackTrans();
        // Pinning the expected total itself checks the loop's Currency arithmetic as well as the
        // two members.
        QCOMPARE(expected.toString(), QStringLiteral("393927808796.3912"));
        QCOMPARE(bought, expected);
        QCOMPARE(june, expected);
    }

    // The statistics read the base tables through their indexes, never by scanning them, and
    // the salesmen's months take the orders from the month index already grouped.
    void plans_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("indexes");
        // Each row is named after its saved query and lists the covering indexes its plan must
        // use.
        const auto row = [](const char *q, QStringList indexes) { QTest::newRow(q) << QString::fromLatin1(q) << indexes; };
        const QStringList sales{"order_date", "orderDet_order"}, goodsIn{"productEnterRecord_date", "productEnterRecordDet_record"},
            money{"IncomeRecord_date", "PaymentRecord_date"}, months{"order_month", "orderDet_order"};
        for (const char *q : {"Calcu_IncomeAndPaymentTotalByDay", "Calcu_IncomeAndPaymentTotal", "Calcu_IncomeAndPaymentByMonth",
                              "Calcu_IncomeAndPaymentByQuarter", "Calcu_IncomeAndPaymentByYear"})
            row(q, money);
        row("Calcu_CustomerOrderSumTotal", {"order_customer", "orderDet_order"});
        row("Calcu_CustomerActualPayTotal", {"order_customer"});
        row("Calcu_SupplierProEntRecSumTotal", {"productEnterRecord_supplier", "productEnterRecordDet_record"});
        row("Calcu_ActualPaySupplierTotal", {"productEnterRecord_supplier"});
        row("Qry_EmployeeOrderSumTotalAndCount", months);
        row("Calcu_EmployeeSaleByMonth", months);
        row("Calcu_EmployeeSaleByQuarter", months);
        for (const char *q : {"Calcu_SaledProductSumTotalAndAmountTotal", "Calcu_SaledProductSumTotalByMonth",
                              "Calcu_SaledProductAmountTotalByMonth", "Calcu_SaledProductSumTotalByQuarter"})
            row(q, sales);
        for (const char *q : {"Calcu_EnterProductSumTotalAndAmountTotal", "Calcu_EnterProductsSumTotalByMonth",
                              "Calcu_EnterProductsAmountTotalByMonth"})
            row(q, goodsIn);
    }

    void plans()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, indexes);
        // Resolving the saved query gives its SQL text and its parameter list.
        const auto saved = db::Command::resolveSavedQuery(biz::SharedConnection(), query);
        // Every query is bound to the two date-time bounds of 2003, and a query with three
        // parameters also gets 1 as its third.
        QVariantList values{QStringLiteral("2003-01-01 00:00:00"), QStringLiteral("2003-12-31 00:00:00")};
        if (saved.params.size() == 3)
            values << 1;
        // SQLite's EXPLAIN QUERY PLAN returns the plan steps instead of the query's rows, one step
        // per line here.
        const QStringList steps = planSteps(*testdb::query(QStringLiteral("EXPLAIN QUERY PLAN ") + saved.sql, values));
        const QString text = steps.join(QLatin1Char('\n'));
        // The tables of documents, lines, receipts and payments under their names and aliases.
        static const QRegularExpression scan(
            QStringLiteral("^SCAN (o|d|r|order|orderDet|productEnterRecord|productEnterRecordDet|IncomeRecord|PaymentRecord)\\b"));
        // Any full SCAN of a base table, named or aliased, fails the row; SEARCH steps through an
        // index do not match the pattern.
        for (const QString &step : steps)
            QVERIFY2(!scan.match(step).hasMatch(), qPrintable(text));
        // Each listed index must appear as a covering index, so the rows of the table behind it
        // are never read.
        for (const QString &index : indexes)
            QVERIFY2(text.contains(QStringLiteral("USING COVERING INDEX %1 (").arg(index)), qPrintable(text));
        if (query.startsWith(QLatin1String("Calcu_EmployeeSale")))
            QVERIFY2(!text.section(QStringLiteral("SCAN (subquery"), 0, 0).contains(QLatin1String("TEMP B-TREE")), qPrintable(text));
    }
};

// Runs the test object without a GUI application, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TstStatistics)
#include "tst_statistics.moc"
