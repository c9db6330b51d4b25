// Every list, sum and query of the stock lots, sales orders and goods-in records against a
// hand-written statement from the tables that gives the same rows (checked first), run
// straight through SQLite on a handle opened as the program opens its database; on one
// database of 1,000,000 order lines over 2003 to 2005 with their receipts, 300,000 goods-in
// lines with their payments, and the goods-in lines of December 2005 in stock. Ranges are
// March 2004 (what the windows are usually asked for) and, as "_year", all of 2004. The two
// sides take turns; each prints its best of several runs.
#include "businessbench.h"
#include "orders.h"
#include "productenterrecords.h"
#include "stockproduct.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace biz;

namespace {

// One lot per goods-in line of December 2005; two in three with an expiry date between two
// months ago and two and a half years ahead; the products warn 30 to 179 days ahead.
const char *const kStockFill = R"(
BEGIN;
UPDATE productDes SET ExpLimit = 30 + productDesID % 150;
INSERT INTO stockProduct (stockProductID, productDesID, price, stockQuantity, exp, supplierID, lot, enterDate)
SELECT d.rowid, d.productDesID, d.price, d.quantity,
       CASE d.rowid % 3 WHEN 0 THEN NULL
            ELSE date('now', 'localtime', (d.rowid % 900 - 60) || ' days') || ' 00:00:00' END,
       r.supplierID, d.lot, date(r.enterDate) || ' 00:00:00'
FROM productEnterRecord r CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID
WHERE r.enterDate >= '2005-12-01';
UPDATE MAX_ID SET maxID = (SELECT MAX(stockProductID) FROM stockProduct) WHERE tableName = 'StockProduct';
COMMIT;
)";

// One figure of a member.
Side figure(const std::function<db::Currency()> &member)
{
    // The Side calls the member on every run, but builds rows only when out is given; with a null
    // out the run does just the member's work. The lambda copies member, so the Side holds its own
    // copy.
    return [=](Rows *out) {
        const db::Currency value = member();
        if (out)
            *out = figures({QVariant::fromValue(value)});
    };
}

} // namespace

// The work runs in a fixed order on one database: stock lists and totals, the expiry lists, one
// partner's documents, the order and goods-in sums for two ranges, then the stock, order and
// goods-in queries. Each compare names its case.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The database is built in the temporary folder with kStockFill applied. The raw side reads it
    // through a handle opened as the program opens it.
    Raw raw(openBusinessDatabase(dir.path(), kStockFill), Raw::Open::AsProgram);
    // Stock lots.
    compare("list_stock_all", listed(&StockProducts::GetAll), rawRows(raw, kStockAll));
    // The suo "p12" goes to the business class and is also bound as the raw statement's one
    // parameter, so both sides look up the same product.
    compare("list_stock_by_suo", [](Rows *out) {
        StockProducts lots;
        lots.GetByProductDesSuo(QStringLiteral("p12"));
        if (out)
            *out = rowsOf(lots.Recordset());
    }, rawRows(raw, kStockBySuo, {QStringLiteral("p12")}));
    // Both totals come from one StockProducts object and make one row of two figures, value then
    // quantity, matched against the one statement kStockTotals.
    compare("list_stock_totals", [](Rows *out) {
        StockProducts s;
        const db::Currency value = s.AllStockProductSumTotal();
        const qint32 quantity = s.AllStockProductAmountTotal();
        if (out)
            *out = figures({QVariant::fromValue(value), quantity});
    }, rawRows(raw, kStockTotals));
    // The expiry lists are checked on the same raw handle as the other stock lists.
    compareExpiryLists(raw);

    // A partner's documents, and the sums of a range.
    Customer customer;
    // Customer 7 and supplier 7 are used on both sides. The raw statements get 7 as their third
    // value, after the start and end texts.
    customer.setID(7);
    Supplier supplier;
    supplier.setID(7);
    // The business side takes QDate ranges (kJan1 to kDec31), while the raw side binds the range
    // as text. These strings are that text.
    const QString yearStart = QString::fromLatin1(kYearStart), yearEnd = QString::fromLatin1(kYearEnd);
    compare("list_orders_by_customer_year", [&](Rows *out) {
        Orders orders;
        orders.GetByCustomer(customer, kJan1, kDec31);
        if (out)
            *out = rowsOf(orders.Recordset());
    }, rawRows(raw, kCustomerOrders, {yearStart, yearEnd, 7}));
    compare("list_goodsin_by_supplier_year", [&](Rows *out) {
        ProductEnterRecords records;
        records.GetBySupplier(supplier, kJan1, kDec31);
        if (out)
            *out = rowsOf(records.Recordset());
    }, rawRows(raw, kSupplierRecords, {yearStart, yearEnd, 7}));
    // For each range this makes three checks: total, paid and arrearage. The raw statement is used
    // with an empty extra condition and binds the range's start and end text. For example, name
    // "list_orders" gives "list_orders_sum", "list_orders_paid" and "list_orders_arrearage" for
    // March, and the same names with "_year" for 2004.
    const auto sums = [&](const std::string &name, const char *sumSql, const char *paidSql, const char *owedSql,
                          const std::function<db::Currency(QDate, QDate)> &total,
                          const std::function<db::Currency(QDate, QDate)> &paid,
                          const std::function<db::Currency(QDate, QDate)> &arrearage) {
        // The first pass, false, is March 2004 (kMarch1 to kMarch31); the second, true, is the
        // whole year.
        for (const bool year : {false, true}) {
            const QDate a = year ? kJan1 : kMarch1, b = year ? kDec31 : kMarch31;
            const QString s = QString::fromLatin1(year ? kYearStart : kMarchStart), e = QString::fromLatin1(year ? kYearEnd : kMarchEnd);
            const std::string suffix = year ? "_year" : "";
            // The lambda takes a and b by value, so each Side keeps its own range after this pass
            // of the loop ends.
            compare(name + "_sum" + suffix, figure([=] { return total(a, b); }), rawRows(raw, withCondition(sumSql, ""), {s, e}));
            compare(name + "_paid" + suffix, figure([=] { return paid(a, b); }), rawRows(raw, withCondition(paidSql, ""), {s, e}));
            compare(name + "_arrearage" + suffix, figure([=] { return arrearage(a, b); }),
                    rawRows(raw, withCondition(owedSql, ""), {s, e}));
        }
    };
    // Each figure is read from a new temporary Orders, so no state carries over from one call to
    // the next.
    sums("list_orders", kOrdersSum, kOrdersPaid, kOrdersOwed, [](QDate a, QDate b) { return Orders().OrdersSumTotal(a, b); },
         [](QDate a, QDate b) { return Orders().OrdersActualIncomeSumToal(a, b); },
         [](QDate a, QDate b) { return Orders().OrdersArrearage(a, b); });
    sums("list_goodsin", kRecordsSum, kRecordsPaid, kRecordsOwed,
         [](QDate a, QDate b) { return ProductEnterRecords().ProductEnterRecsSumTotal(a, b); },
         [](QDate a, QDate b) { return ProductEnterRecords().ProductEnterRecordsActualIncomeSumToal(a, b); },
         [](QDate a, QDate b) { return ProductEnterRecords().ProductEnterRecordsArrearage(a, b); });

    // The three queries, as their windows ask them. Their rows are checked in any order where
    // they are sorted by a column that many of them share.
    const QDate today = QDate::currentDate();
    // Dates are turned into text with dayText for the raw side's bound values. The business calls
    // get the QDate itself.
    const QString todayText = dayText(today), march1 = dayText(kMarch1), march31 = dayText(kMarch31);
    const QString jan1 = dayText(kJan1), dec31 = dayText(kDec31);
    // The business side gets the field, operator, value, sort and filter the window would pass.
    // The raw side adds condition and order to kStockQuery and binds one value as ?1. The rows are
    // checked in any order.
    const auto stock = [&](const char *name, const char *field, const char *op, const QVariant &value, const char *sort,
                           ProType filter, const char *condition, const char *order, const QVariant &rawValue) {
        compare(name, asked(&StockProducts::StockProductQuery, field, op, value, sort, filter),
                rawRows(raw, withCondition(kStockQuery, condition, order), {rawValue}), Match::AnyOrder);
    };
    // isExp on the business side matches "sp.exp IS NOT NULL" on the raw side.
    stock("query_stock_opening", "productDes.name ", "=", QStringLiteral("0"), "", isExp,
          "pd.name = ?1 AND sp.exp IS NOT NULL", "pd.name", QStringLiteral("0"));
    // isBoth adds no expiry condition on the raw side. isNoExp, below, matches "sp.exp IS NULL".
    stock("query_stock_product", "productDes.name ", "=", QStringLiteral("产品12"), "DESC", isBoth, "pd.name = ?1",
          "pd.name DESC", QStringLiteral("产品12"));
    // The business side gets 500 as a db::Currency, while the raw side binds the plain integer
    // 500.
    stock("query_stock_price", "stockProduct.price ", ">", QVariant::fromValue(db::Currency::fromInt(500)), "DESC", isExp,
          "sp.price > ?1 AND sp.exp IS NOT NULL", "sp.price DESC", 500);
    stock("query_stock_quantity", "stockProduct.stockQuantity", ">", 100, "DESC", isNoExp,
          "sp.stockQuantity > ?1 AND sp.exp IS NULL", "sp.stockQuantity DESC", 100);
    // The limit is today plus 90 days on both sides: a QDate for the business call, and its
    // dayText for the raw bind. The empty sort matches an ascending sort on sp.exp.
    stock("query_stock_expiry", "stockProduct.exp", "<", today.addDays(90), "", isExp, "sp.exp < ?1", "sp.exp",
          dayText(today.addDays(90)));

    // Every order query is asked with "DESC" sorting. The raw statement and its values are passed
    // in whole, so cases without a range can leave the range out.
    const auto orders = [&](const char *name, const char *field, const char *op, const QVariant &value, QDate a, QDate b,
                            const QByteArray &sql, std::initializer_list<QVariant> values) {
        compare(name, asked(&Orders::OrderQuery, field, op, value, "DESC", a, b), rawRows(raw, sql, values), Match::AnyOrder);
    };
    // ?2 and ?3 are the start and end day texts, bound after the condition's ?1.
    const char *const inRange = " AND o.orderDate BETWEEN ?2 AND ?3";
    const auto orderQuery = [&](const char *condition, const char *order) {
        return withCondition(kOrderQuery, (QByteArray(condition) + inRange).constData(), order);
    };
    const QVariant m5000 = QVariant::fromValue(db::Currency::fromInt(5000));
    // The opening query asks for order 0 within today. Today's text is bound as both ends of the
    // range.
    orders("query_orders_opening", "order.orderID", "=", 0, today, today, orderQuery("o.orderID = ?1", "o.orderID DESC"),
           {0, todayText, todayText});
    // A lookup by number passes empty dates. Its raw statement has no range and binds only 123456,
    // which the business side gets as a Currency.
    orders("query_orders_number", "order.orderID", "=", QVariant::fromValue(db::Currency::fromInt(123456)), {}, {},
           withCondition(kOrderQuery, "o.orderID = ?1", "o.orderID DESC"), {123456});
    orders("query_orders_customer", "customer.name ", "=", QStringLiteral("客户7"), kMarch1, kMarch31,
           orderQuery("c.name = ?1", "c.name DESC"), {QStringLiteral("客户7"), march1, march31});
    orders("query_orders_customer_year", "customer.name ", "=", QStringLiteral("客户7"), kJan1, kDec31,
           orderQuery("c.name = ?1", "c.name DESC"), {QStringLiteral("客户7"), jan1, dec31});
    orders("query_orders_salesman", "employee.name ", "=", QStringLiteral("业务员7"), kMarch1, kMarch31,
           orderQuery("e.name = ?1", "e.name DESC"), {QStringLiteral("业务员7"), march1, march31});
    // The amount query uses its own statement, kOrderAmountQuery. The range is bound first and the
    // limit 5000 last.
    orders("query_orders_amount", "Sum([price]*[quantity])", ">", m5000, kMarch1, kMarch31, kOrderAmountQuery,
           {march1, march31, 5000});
    orders("query_orders_state", "fundState.stateDes", "=", QStringLiteral("部分收款"), kMarch1, kMarch31,
           orderQuery("f.stateDes = ?1", "f.stateDes DESC"), {QStringLiteral("部分收款"), march1, march31});

    // Same shape as the orders helper: "DESC" sorting, any row order, and the raw statement and
    // values given whole.
    const auto records = [&](const char *name, const char *field, const char *op, const QVariant &value, QDate a, QDate b,
                             const QByteArray &sql, std::initializer_list<QVariant> values) {
        compare(name, asked(&ProductEnterRecords::ProductEnterRecordQuery, field, op, value, "DESC", a, b),
                rawRows(raw, sql, values), Match::AnyOrder);
    };
    // Like orderQuery, but the range is written inline on r.enterDate.
    const auto recordQuery = [&](const char *condition, const char *order) {
        return withCondition(kRecordQuery, (QByteArray(condition) + " AND r.enterDate BETWEEN ?2 AND ?3").constData(), order);
    };
    // The opening query asks for goods-in record 0 within today, with today's text at both ends of
    // the range.
    records("query_goodsin_opening", "productEnterRecord.productEnterRecordID ", "=", 0, today, today,
            recordQuery("r.productEnterRecordID = ?1", "r.productEnterRecordID DESC"), {0, todayText, todayText});
    // A lookup by number has no range: empty dates on the business side, and only 12345 bound on
    // the raw side.
    records("query_goodsin_number", "productEnterRecord.productEnterRecordID ", "=",
            QVariant::fromValue(db::Currency::fromInt(12345)), {}, {},
            withCondition(kRecordQuery, "r.productEnterRecordID = ?1", "r.productEnterRecordID DESC"), {12345});
    records("query_goodsin_supplier", "supplier.name", "=", QStringLiteral("供应商7"), kMarch1, kMarch31,
            recordQuery("s.name = ?1", "s.name DESC"), {QStringLiteral("供应商7"), march1, march31});
    records("query_goodsin_supplier_year", "supplier.name", "=", QStringLiteral("供应商7"), kJan1, kDec31,
            recordQuery("s.name = ?1", "s.name DESC"), {QStringLiteral("供应商7"), jan1, dec31});
    // As with orders, the amount query has its own statement, with the range bound before the
    // limit 5000.
    records("query_goodsin_amount", "Sum([price]*[quantity])", ">", m5000, kMarch1, kMarch31, kRecordAmountQuery,
            {march1, march31, 5000});

    // The shared connection used by the business classes is closed before the program exits.
    SharedDBTool()->CloseDBConnection();
    return 0;
}
