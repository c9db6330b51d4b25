// Every list, sum and query of the stock lots, sales orders and goods-in records against the
// same SQL run straight through SQLite, on one database of 1,000,000 order lines over 2003 to
// 2005 with their receipts, 300,000 goods-in lines with their payments, and the goods-in lines
// of December 2005 in stock. Ranges are March 2004 (what the windows are usually asked for)
// and, as "_year", all of 2004. The two sides take turns; each prints its best of several runs.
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
            ELSE date('now', 'localtime', '+' || (d.rowid % 900 - 60) || ' days') || ' 00:00:00' END,
       r.supplierID, d.lot, date(r.enterDate) || ' 00:00:00'
FROM productEnterRecord r CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID
WHERE r.enterDate >= '2005-12-01';
UPDATE MAX_ID SET maxID = (SELECT MAX(stockProductID) FROM stockProduct) WHERE tableName = 'StockProduct';
COMMIT;
)";

// A query asked as its window asks it (operator and value in variables of its own), run once
// for its statement, then timed against that statement.
template <class C, class... Params, class... Args>
void query(const Raw &raw, const std::string &name,
           void (C::*member)(const QString &, QString &, QVariant &, const QString &, Params...),
           const QString &(C::*statement)() const, const char *field, const char *op, const QVariant &value,
           const char *sort, Args... rest)
{
    const auto run = [&](C &c) {
        QString o = QString::fromLatin1(op);
        QVariant v = value;
        (c.*member)(QString::fromLatin1(field), o, v, QString::fromLatin1(sort), rest...);
    };
    C first;
    run(first);
    sqlite3_stmt *same = raw.prepare((first.*statement)().toUtf8());
    std::printf("%s: rows=%d\n", name.c_str(), first.Recordset()->RecordCount());
    compare(name, [&] { C c; run(c); }, [&] { readAll(raw, same, {}); });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Raw raw(openBusinessDatabase(dir.path(), kStockFill));

    // Stock lots.
    const auto view = [&](const char *name) { return raw.prepare(QByteArray("SELECT * FROM ") + name); };
    const auto lots = [&](const std::string &name, const char *viewName, void (StockProducts::*member)()) {
        sqlite3_stmt *same = view(viewName);
        compare(name, [&] { (StockProducts().*member)(); }, [&] { readAll(raw, same, {}); });
    };
    {
        StockProducts all;
        all.GetAll();
        std::printf("list_stock_all: rows=%d\n", all.Count());
    }
    lots("list_stock_all", "Qry_StoProAll", &StockProducts::GetAll);
    sqlite3_stmt *bySuo = savedQuery(raw, "Qry_StoProBySuo");
    compare("list_stock_by_suo", [] { StockProducts().GetByProductDesSuo(QStringLiteral("p12")); },
            [&] { readAll(raw, bySuo, {"p12"}); });
    sqlite3_stmt *totals = view("Calcu_AllStockProductTotal");
    compare("list_stock_totals", [] {
        StockProducts s;
        s.AllStockProductSumTotal();
        s.AllStockProductAmountTotal();
    }, [&] { readAll(raw, totals, {}), readAll(raw, totals, {}); });
    lots("list_stock_exp_state", "Calcu_StockProductExpState", &StockProducts::GetStockProductsExpState);
    lots("list_stock_expired", "Calcu_StockProductDisableExp", &StockProducts::GetStockProductDisableExp);
    lots("list_stock_warning", "Calcu_StockProductHasEnterExpLimit", &StockProducts::GetStockProductHasEnterExpLimit);
    lots("list_stock_pandian", "Qry_StockProductPan", &StockProducts::StockProductPanDian);

    // A partner's documents, and the sums of a range.
    Customer customer;
    customer.setID(7);
    Supplier supplier;
    supplier.setID(7);
    sqlite3_stmt *byCustomer = savedQuery(raw, "Qry_OrderByCustomerID");
    compare("list_orders_by_customer_year", [&] { Orders().GetByCustomer(customer, kJan1, kDec31); },
            [&] { readAll(raw, byCustomer, kYearStart, kYearEnd, 7); });
    sqlite3_stmt *bySupplier = savedQuery(raw, "Qry_ProEntRecBySupplierID");
    compare("list_goodsin_by_supplier_year", [&] { ProductEnterRecords().GetBySupplier(supplier, kJan1, kDec31); },
            [&] { readAll(raw, bySupplier, kYearStart, kYearEnd, 7); });
    const auto sums = [&](const std::string &name, const char *sumQuery, const char *paidQuery,
                          const std::function<void(QDate, QDate)> &total, const std::function<void(QDate, QDate)> &paid,
                          const std::function<void(QDate, QDate)> &arrearage) {
        sqlite3_stmt *sum = savedQuery(raw, sumQuery), *in = savedQuery(raw, paidQuery);
        for (const bool year : {false, true}) {
            const QDate a = year ? kJan1 : kMarch1, b = year ? kDec31 : kMarch31;
            const char *s = year ? kYearStart : kMarchStart, *e = year ? kYearEnd : kMarchEnd;
            const std::string suffix = year ? "_year" : "";
            compare(name + "_sum" + suffix, [&] { total(a, b); }, [&] { readAll(raw, sum, s, e); });
            compare(name + "_paid" + suffix, [&] { paid(a, b); }, [&] { readAll(raw, in, s, e); });
            compare(name + "_arrearage" + suffix, [&] { arrearage(a, b); },
                    [&] { readAll(raw, in, s, e), readAll(raw, sum, s, e); });
        }
    };
    sums("list_orders", "Calcu_OrdersSumTotal", "Calcu_OrdersActualIncomeSumTotal",
         [](QDate a, QDate b) { Orders().OrdersSumTotal(a, b); }, [](QDate a, QDate b) { Orders().OrdersActualIncomeSumToal(a, b); },
         [](QDate a, QDate b) { Orders().OrdersArrearage(a, b); });
    sums("list_goodsin", "Calcu_ProEntRecsSumTotal", "Calcu_ProEntRecsActualPaymentSumTotal",
         [](QDate a, QDate b) { ProductEnterRecords().ProductEnterRecsSumTotal(a, b); },
         [](QDate a, QDate b) { ProductEnterRecords().ProductEnterRecordsActualIncomeSumToal(a, b); },
         [](QDate a, QDate b) { ProductEnterRecords().ProductEnterRecordsArrearage(a, b); });

    // The three queries, as their windows ask them.
    const auto stock = [&](const char *name, const char *field, const char *op, const QVariant &value, const char *sort,
                           ProType filter) {
        query(raw, name, &StockProducts::StockProductQuery, &StockProducts::StockProductQuerySQL, field, op, value, sort,
              filter);
    };
    const QDate today = QDate::currentDate();
    stock("query_stock_opening", "productDes.name ", "=", QStringLiteral("0"), "", isExp);
    stock("query_stock_product", "productDes.name ", "=", QStringLiteral("产品12"), "DESC", isBoth);
    stock("query_stock_price", "stockProduct.price ", ">", QVariant::fromValue(db::Currency::fromInt(500)), "DESC", isExp);
    stock("query_stock_quantity", "stockProduct.stockQuantity", ">", 100, "DESC", isNoExp);
    stock("query_stock_expiry", "stockProduct.exp", "<", today.addDays(90), "", isExp);

    const auto orders = [&](const char *name, const char *field, const char *op, const QVariant &value, QDate a, QDate b) {
        query(raw, name, &Orders::OrderQuery, &Orders::OrderQuerySQL, field, op, value, "DESC", a, b);
    };
    const QVariant m5000 = QVariant::fromValue(db::Currency::fromInt(5000));
    orders("query_orders_opening", "order.orderID", "=", 0, today, today);
    orders("query_orders_number", "order.orderID", "=", QVariant::fromValue(db::Currency::fromInt(123456)), {}, {});
    orders("query_orders_customer", "customer.name ", "=", QStringLiteral("客户7"), kMarch1, kMarch31);
    orders("query_orders_customer_year", "customer.name ", "=", QStringLiteral("客户7"), kJan1, kDec31);
    orders("query_orders_salesman", "employee.name ", "=", QStringLiteral("业务员7"), kMarch1, kMarch31);
    orders("query_orders_amount", "Sum([price]*[quantity])", ">", m5000, kMarch1, kMarch31);
    orders("query_orders_state", "fundState.stateDes", "=", QStringLiteral("部分收款"), kMarch1, kMarch31);

    const auto records = [&](const char *name, const char *field, const char *op, const QVariant &value, QDate a, QDate b) {
        query(raw, name, &ProductEnterRecords::ProductEnterRecordQuery, &ProductEnterRecords::ProductEnterRecordQuerySQL,
              field, op, value, "DESC", a, b);
    };
    records("query_goodsin_opening", "productEnterRecord.productEnterRecordID ", "=", 0, today, today);
    records("query_goodsin_number", "productEnterRecord.productEnterRecordID ", "=",
            QVariant::fromValue(db::Currency::fromInt(12345)), {}, {});
    records("query_goodsin_supplier", "supplier.name", "=", QStringLiteral("供应商7"), kMarch1, kMarch31);
    records("query_goodsin_supplier_year", "supplier.name", "=", QStringLiteral("供应商7"), kJan1, kDec31);
    records("query_goodsin_amount", "Sum([price]*[quantity])", ">", m5000, kMarch1, kMarch31);

    SharedDBTool()->CloseDBConnection();
    return 0;
}
