// Every statistics member against a hand-written statement from the tables that gives the
// same figures (checked first), run straight through SQLite on a handle opened as the program
// opens its database; on one database of 1,000,000 order lines over 2003 to 2005 with their
// receipts, and 300,000 goods-in lines with their payments. Members over a date range run
// over March 2004 (the range an analysis is usually asked for) and, as "_year", over all of
// 2004; year members over 2004. The two sides take turns; each prints its best of several runs.
#include "businessbench.h"
#include "company.h"
#include "customer.h"
#include "employee.h"
#include "productdes.h"
#include "supplier.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace biz;

namespace {

const QString kYear = QStringLiteral("2004");

// Income, payment and their difference per period: the periods from ?1 on, each one step %1
// long, while they start within ?2, labelled %2. Each period's receipts and payments are
// summed straight off their date indexes, so nothing is sorted; only periods with a receipt
// or a payment get a row.
const char *const kIncomeByPeriod =
    "WITH RECURSIVE period(lo, hi) AS (SELECT ?1, date(?1, '%1') UNION ALL SELECT hi, date(hi, '%1') FROM period WHERE hi <= ?2) "
    "SELECT %2, COALESCE(i, 0) / 10000.0, COALESCE(p, 0) / 10000.0, (COALESCE(i, 0) - COALESCE(p, 0)) / 10000.0 FROM (SELECT lo, "
    "(SELECT SUM(CAST(ROUND(incomeAmount * 10000) AS INTEGER)) FROM IncomeRecord WHERE incomeDate >= lo AND incomeDate < hi) AS i, "
    "(SELECT SUM(CAST(ROUND(paymentAmount * 10000) AS INTEGER)) FROM PaymentRecord WHERE payDate >= lo AND payDate < hi) AS p "
    "FROM period LIMIT -1) WHERE i IS NOT NULL OR p IS NOT NULL";
const QByteArray kIncomeByDay = withCondition(kIncomeByPeriod, "+1 day", "lo");
const QByteArray kIncomeByMonth =
    withCondition(kIncomeByPeriod, "+1 month", "substr(lo, 1, 4) || '年' || CAST(substr(lo, 6, 2) AS INTEGER) || '月'");
const QByteArray kIncomeByQuarter = withCondition(kIncomeByPeriod, "+3 months",
                                                  "substr(lo, 1, 4) || '年第' || ((CAST(substr(lo, 6, 2) AS INTEGER) + 2) / 3) || '季度'");
// The same in total: each side summed on its own, once; no row when the range holds neither.
const char *const kIncomeTotal =
    "SELECT COALESCE(i, 0) / 10000.0, COALESCE(p, 0) / 10000.0, (COALESCE(i, 0) - COALESCE(p, 0)) / 10000.0 FROM (SELECT "
    "(SELECT SUM(CAST(ROUND(incomeAmount * 10000) AS INTEGER)) FROM IncomeRecord WHERE incomeDate BETWEEN ?1 AND ?2 || ' 23:59:59') AS i, "
    "(SELECT SUM(CAST(ROUND(paymentAmount * 10000) AS INTEGER)) FROM PaymentRecord WHERE payDate BETWEEN ?1 AND ?2 || ' 23:59:59') AS p "
    "LIMIT -1) WHERE i IS NOT NULL OR p IS NOT NULL";

// Each salesman's orders with lines of a range: how many, their amount and the amount per
// order. The orders come grouped by month and salesman from their month index, in date order,
// so the lines are read in the order they are stored and summed without a sort.
const char *const kSalesmenOrders =
    "SELECT e.name, SUM(n), SUM(v) / 10000.0, ROUND(SUM(v) * 1.0 / SUM(n)) / 10000.0 FROM "
    "(SELECT o.employeeID AS k, COUNT(DISTINCT o.orderID) AS n, SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v "
    "FROM \"order\" o CROSS JOIN orderDet d ON d.orderID = o.orderID "
    "WHERE substr(o.orderDate, 1, 7) BETWEEN substr(?1, 1, 7) AND substr(?2, 1, 7) AND o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59' "
    "GROUP BY substr(o.orderDate, 1, 7), o.employeeID) t CROSS JOIN employee e ON e.employeeID = t.k GROUP BY t.k ORDER BY t.k";

// The twelve months of the year that starts on ?1.
const QByteArray kMonths = "WITH RECURSIVE month(m, lo, hi) AS (SELECT 1, ?1, date(?1, '+1 month') "
                          "UNION ALL SELECT m + 1, hi, date(hi, '+1 month') FROM month WHERE m < 12) ";

// The columns of twelve months or four quarters, from rows of a key, a month m and a value v.
QByteArray periodColumns(bool quarters, const char *divisor)
{
    QByteArray columns;
    for (int p = 1; p <= (quarters ? 4 : 12); ++p)
        columns += QByteArray(", SUM(CASE WHEN ") + (quarters ? "(m + 2) / 3" : "m") + " = " + QByteArray::number(p)
                   + " THEN v ELSE 0 END)" + divisor;
    return columns;
}

// A salesman's sales per month or quarter of the year, from the same grouping by month and
// salesman.
QByteArray salesmenByPeriod(bool quarters)
{
    return "SELECT e.name" + periodColumns(quarters, " / 10000.0")
           + " FROM (SELECT o.employeeID AS k, CAST(substr(o.orderDate, 6, 2) AS INTEGER) AS m, "
             "SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v "
             "FROM \"order\" o CROSS JOIN orderDet d ON d.orderID = o.orderID "
             "WHERE substr(o.orderDate, 1, 7) BETWEEN substr(?1, 1, 7) AND substr(?2, 1, 7) "
             "AND o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59' GROUP BY substr(o.orderDate, 1, 7), o.employeeID) t "
             "CROSS JOIN employee e ON e.employeeID = t.k GROUP BY t.k ORDER BY t.k";
}

// The lines of the orders or goods-in records of a range.
QByteArray productLines(bool sold)
{
    return sold ? "FROM \"order\" o CROSS JOIN orderDet d ON d.orderID = o.orderID "
                  "WHERE o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59'"
                : "FROM productEnterRecord o CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = o.productEnterRecordID "
                  "WHERE o.enterDate BETWEEN ?1 AND ?2 || ' 23:59:59'";
}

// Each product's quantity and amount sold or taken in over a range.
QByteArray productsTotal(bool sold)
{
    return "SELECT pd.name, t.n, pd.unit, t.v / 10000.0 FROM (SELECT d.productDesID AS k, SUM(d.quantity) AS n, "
           "SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v "
           + productLines(sold) + " GROUP BY d.productDesID) t CROSS JOIN productDes pd ON pd.productDesID = t.k ORDER BY t.k";
}

// Each product's amount (or quantity) per month or quarter of the year that starts on ?1:
// the documents are read a month at a time, through the date index, so that each line comes
// with its month and no date is taken apart.
QByteArray productsByPeriod(bool sold, bool quarters, bool quantity)
{
    const char *documents = sold ? "\"order\" o ON o.orderDate >= month.lo AND o.orderDate < month.hi "
                                   "CROSS JOIN orderDet d ON d.orderID = o.orderID"
                                 : "productEnterRecord o ON o.enterDate >= month.lo AND o.enterDate < month.hi "
                                   "CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = o.productEnterRecordID";
    return kMonths + "SELECT pd.name" + periodColumns(quarters, quantity ? "" : " / 10000.0") + " FROM (SELECT d.productDesID AS k, month.m AS m, "
           + (quantity ? "SUM(d.quantity)" : "SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity)") + " AS v FROM month CROSS JOIN "
           + documents + " GROUP BY d.productDesID, month.m) t CROSS JOIN productDes pd ON pd.productDesID = t.k "
             "GROUP BY t.k ORDER BY t.k";
}

// The program's side of a statistics member: its result set for the check.
template <class C>
Side kept(const std::function<void(C &)> &member)
{
    return [=](Rows *out) {
        C c;
        member(c);
        if (out)
            *out = rowsOf(c.Recordset());
    };
}

template <class C>
Side ofYear(void (C::*member)(const QString &))
{
    return kept<C>([=](C &c) { (c.*member)(kYear); });
}

template <class C>
Side ofRange(void (C::*member)(const QDate &, const QDate &), QDate start, QDate end)
{
    return kept<C>([=](C &c) { (c.*member)(start, end); });
}

// A partner's figure over 2004.
template <class P>
Side partnerFigure(db::Currency (P::*member)(const P &, const QDate &, const QDate &) const, qint32 id)
{
    return [=](Rows *out) {
        P partner;
        partner.setID(id);
        const db::Currency value = (P().*member)(partner, kJan1, kDec31);
        if (out)
            *out = figures({QVariant::fromValue(value)});
    };
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Raw raw(openBusinessDatabase(dir.path()), Raw::Open::AsProgram);
    const QString marchStart = QString::fromLatin1(kMarchStart), marchEnd = QString::fromLatin1(kMarchEnd);
    const QString yearStart = QString::fromLatin1(kYearStart), yearEnd = QString::fromLatin1(kYearEnd);
    const auto overYear = [&](const QByteArray &sql) { return rawRows(raw, sql, {yearStart, yearEnd}); };
    // March and the year.
    const auto range = [&](const std::string &name, const std::function<Side(QDate, QDate)> &project, const QByteArray &sql) {
        compare(name, project(kMarch1, kMarch31), rawRows(raw, sql, {marchStart, marchEnd}));
        compare(name + "_year", project(kJan1, kDec31), overYear(sql));
    };

    range("stats_company_by_day", [](QDate s, QDate e) { return ofRange(&Company::IncomeAndPaymentByDay, s, e); }, kIncomeByDay);
    range("stats_company_total", [](QDate s, QDate e) { return ofRange(&Company::IncomeAndPaymentTotal, s, e); }, kIncomeTotal);
    compare("stats_company_by_month", ofYear(&Company::IncomeAndPaymentTotalByMnoth), overYear(kIncomeByMonth));
    compare("stats_company_by_quarter", ofYear(&Company::IncomeAndPaymentTotalByQuarter), overYear(kIncomeByQuarter));
    compare("stats_company_by_year", ofYear(&Company::IncomeAndPaymentTotalByYear), overYear(kIncomeTotal));

    // A year of one customer's and one supplier's business.
    const auto ofPartner = [&](const char *sql, const char *partner) {
        return rawRows(raw, withCondition(sql, partner), {yearStart, yearEnd, 7});
    };
    const char *const customer = "o.customerID = ?3 AND ", *const supplier = "r.supplierID = ?3 AND ";
    compare("stats_customer_orders_total", partnerFigure(&Customer::OrdersSumTotal, 7), ofPartner(kOrdersSum, customer));
    compare("stats_customer_paid_total", partnerFigure(&Customer::ActualPayTotal, 7), ofPartner(kOrdersPaid, customer));
    compare("stats_customer_arrearage", partnerFigure(&Customer::Arrearage, 7), ofPartner(kOrdersOwed, customer));
    compare("stats_supplier_goodsin_total", partnerFigure(&Supplier::ProductEnterRecordsSumTotal, 7),
            ofPartner(kRecordsSum, supplier));
    compare("stats_supplier_paid_total", partnerFigure(&Supplier::ActualPayToSupplierTotal, 7), ofPartner(kRecordsPaid, supplier));
    compare("stats_supplier_arrearage", partnerFigure(&Supplier::Arrearage, 7), ofPartner(kRecordsOwed, supplier));

    range("stats_salesmen_orders",
          [](QDate s, QDate e) { return ofRange(&Employees::GetEmployeesOrderCountAndSaleSumTotal, s, e); }, kSalesmenOrders);
    compare("stats_salesmen_by_month", ofYear(&Employees::GetEmployeesSaleByMonth), overYear(salesmenByPeriod(false)));
    compare("stats_salesmen_by_quarter", ofYear(&Employees::GetEmployeesSaleByQuarter), overYear(salesmenByPeriod(true)));

    range("stats_products_sold",
          [](QDate s, QDate e) { return ofRange(&ProductDess::GetProductsSaledCountAndSaledSumTotal, s, e); }, productsTotal(true));
    compare("stats_products_sold_by_month", ofYear(&ProductDess::GetProductsSaledByMonth),
            overYear(productsByPeriod(true, false, false)));
    compare("stats_products_sold_quantity_by_month", ofYear(&ProductDess::GetProductsSaledAmountByMonth),
            overYear(productsByPeriod(true, false, true)));
    compare("stats_products_sold_by_quarter", ofYear(&ProductDess::GetProductsSaledByQuarter),
            overYear(productsByPeriod(true, true, false)));
    range("stats_products_entered",
          [](QDate s, QDate e) { return ofRange(&ProductDess::GetProductsEnteredAmountAndSaledSumTotal, s, e); },
          productsTotal(false));
    compare("stats_products_entered_by_month", ofYear(&ProductDess::GetProductsEnteredSumTotalByMonth),
            overYear(productsByPeriod(false, false, false)));
    compare("stats_products_entered_quantity_by_month", ofYear(&ProductDess::GetProductsEnteredAmountByMonth),
            overYear(productsByPeriod(false, false, true)));

    SharedDBTool()->CloseDBConnection();
    return 0;
}
