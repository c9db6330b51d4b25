// Every list, sum and query of the stock lots, sales orders and goods-in records against the
// same SQL run straight through SQLite, on one database of 1,000,000 order lines over 2003 to
// 2005 with their receipts, 300,000 goods-in lines with their payments, and the goods-in lines
// of December 2005 in stock. Ranges are March 2004 (what the windows are usually asked for)
// and, as "_year", all of 2004. The two sides take turns; each prints its best of several runs.
#include "businessfill.h"
#include "databasebuilder.h"
#include "dbtool.h"
#include "orders.h"
#include "productenterrecords.h"
#include "programfolder.h"
#include "rawsqlite.h"
#include "stockproduct.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

using namespace biz;

namespace {

constexpr int kRuns = 7;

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

const QDate kMarch1(2004, 3, 1), kMarch31(2004, 3, 31), kJan1(2004, 1, 1), kDec31(2004, 12, 31);
const char *const kMarchStart = "2004-03-01 00:00:00";
const char *const kMarchEnd = "2004-03-31 00:00:00";
const char *const kYearStart = "2004-01-01 00:00:00";
const char *const kYearEnd = "2004-12-31 00:00:00";

// The best of kRuns turns of each side, in milliseconds.
void compare(const std::string &name, const std::function<void()> &project, const std::function<void()> &raw)
{
    double best[2] = {1e300, 1e300};
    QElapsedTimer clock;
    for (int n = 0; n < kRuns; ++n) {
        for (int side = 0; side < 2; ++side) {
            clock.start();
            side == 0 ? project() : raw();
            best[side] = std::min(best[side], clock.nsecsElapsed() / 1e6);
        }
    }
    std::printf("%s: project=%.3fms raw=%.3fms ratio=%.2f\n", name.c_str(), best[0], best[1], best[0] / best[1]);
    std::fflush(stdout);
}

// The raw side: a statement prepared once, its parameters bound, every value of every row read.
class RawQuery {
public:
    RawQuery(const Raw &raw, const QByteArray &sql) : m_raw(raw), m_stmt(raw.prepare(sql)) {}
    ~RawQuery() { sqlite3_finalize(m_stmt); }
    static RawQuery saved(const Raw &raw, const char *name)
    {
        sqlite3_stmt *lookup = raw.prepare("SELECT sql FROM saved_query WHERE name = ?");
        sqlite3_bind_text(lookup, 1, name, -1, SQLITE_STATIC);
        if (sqlite3_step(lookup) != SQLITE_ROW)
            raw.fail();
        const QByteArray sql(reinterpret_cast<const char *>(sqlite3_column_text(lookup, 0)));
        sqlite3_finalize(lookup);
        return RawQuery(raw, sql);
    }
    RawQuery(RawQuery &&o) noexcept : m_raw(o.m_raw), m_stmt(std::exchange(o.m_stmt, nullptr)) {}

    // Texts bind as texts, numbers as integers.
    int run(std::initializer_list<const char *> texts = {}, int partner = 0) const
    {
        int i = 0;
        for (const char *t : texts)
            sqlite3_bind_text(m_stmt, ++i, t, -1, SQLITE_STATIC);
        if (partner)
            sqlite3_bind_int(m_stmt, ++i, partner);
        int rows = 0, rc;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(m_stmt); ++c)
                if (sqlite3_column_type(m_stmt, c) == SQLITE_TEXT)
                    sqlite3_column_text(m_stmt, c);
                else
                    sqlite3_column_double(m_stmt, c);
        }
        if (rc != SQLITE_DONE || sqlite3_reset(m_stmt) != SQLITE_OK)
            m_raw.fail();
        return rows;
    }

private:
    const Raw &m_raw;
    sqlite3_stmt *m_stmt;
};

// A query member run once for its statement, then timed against that statement.
template <class C>
void query(const Raw &raw, const std::string &name, const std::function<QString(C &)> &run)
{
    C first;
    const RawQuery same(raw, run(first).toUtf8());
    std::printf("%s: rows=%d\n", name.c_str(), first.Recordset()->RecordCount());
    compare(name, [&] { C c; run(c); }, [&] { same.run(); });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    db::DatabaseBuilder::build(dir.path());
    db::ProgramFolder::setForTesting(dir.path());
    const QString path = db::ProgramFolder::file(QStringLiteral("data/data.mdb"));
    Raw raw(path);
    QElapsedTimer fill;
    fill.start();
    raw.exec(kBusinessFill);
    raw.exec(kStockFill);
    std::printf("fill: seconds=%.1f\n", fill.elapsed() / 1000.0);
    SharedDBTool() = std::make_unique<DBTool>();
    SharedDBTool()->setConnectionString(path);
    SharedDBTool()->OpenConnection();

    // Stock lots.
    const auto view = [&](const char *name) { return RawQuery(raw, QByteArray("SELECT * FROM ") + name); };
    const auto lots = [&](const std::string &name, const char *viewName, void (StockProducts::*member)()) {
        const RawQuery same = view(viewName);
        compare(name, [&] { (StockProducts().*member)(); }, [&] { same.run(); });
    };
    {
        StockProducts all;
        all.GetAll();
        std::printf("list_stock_all: rows=%d\n", all.Count());
    }
    lots("list_stock_all", "Qry_StoProAll", &StockProducts::GetAll);
    const RawQuery bySuo = RawQuery::saved(raw, "Qry_StoProBySuo");
    compare("list_stock_by_suo", [] { StockProducts().GetByProductDesSuo(QStringLiteral("p12")); },
            [&] { bySuo.run({"p12"}); });
    const RawQuery totals = view("Calcu_AllStockProductTotal");
    compare("list_stock_totals", [] {
        StockProducts s;
        s.AllStockProductSumTotal();
        s.AllStockProductAmountTotal();
    }, [&] { totals.run(), totals.run(); });
    lots("list_stock_exp_state", "Calcu_StockProductExpState", &StockProducts::GetStockProductsExpState);
    lots("list_stock_expired", "Calcu_StockProductDisableExp", &StockProducts::GetStockProductDisableExp);
    lots("list_stock_warning", "Calcu_StockProductHasEnterExpLimit", &StockProducts::GetStockProductHasEnterExpLimit);
    lots("list_stock_pandian", "Qry_StockProductPan", &StockProducts::StockProductPanDian);

    // A partner's documents, and the sums of a range.
    Customer customer;
    customer.setID(7);
    Supplier supplier;
    supplier.setID(7);
    const RawQuery byCustomer = RawQuery::saved(raw, "Qry_OrderByCustomerID");
    compare("list_orders_by_customer_year", [&] { Orders().GetByCustomer(customer, kJan1, kDec31); },
            [&] { byCustomer.run({kYearStart, kYearEnd}, 7); });
    const RawQuery bySupplier = RawQuery::saved(raw, "Qry_ProEntRecBySupplierID");
    compare("list_goodsin_by_supplier_year", [&] { ProductEnterRecords().GetBySupplier(supplier, kJan1, kDec31); },
            [&] { bySupplier.run({kYearStart, kYearEnd}, 7); });
    const auto sums = [&](const std::string &name, const char *sumQuery, const char *paidQuery,
                          const std::function<void(QDate, QDate)> &total, const std::function<void(QDate, QDate)> &paid,
                          const std::function<void(QDate, QDate)> &arrearage) {
        const RawQuery sum = RawQuery::saved(raw, sumQuery), in = RawQuery::saved(raw, paidQuery);
        for (const bool year : {false, true}) {
            const QDate a = year ? kJan1 : kMarch1, b = year ? kDec31 : kMarch31;
            const char *s = year ? kYearStart : kMarchStart, *e = year ? kYearEnd : kMarchEnd;
            const std::string suffix = year ? "_year" : "";
            compare(name + "_sum" + suffix, [&] { total(a, b); }, [&] { sum.run({s, e}); });
            compare(name + "_paid" + suffix, [&] { paid(a, b); }, [&] { in.run({s, e}); });
            compare(name + "_arrearage" + suffix, [&] { arrearage(a, b); }, [&] { in.run({s, e}), sum.run({s, e}); });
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
    using Stock = std::function<QString(StockProducts &)>;
    const auto stock = [](const char *field, const char *op, QVariant value, const char *sort, ProType filter) -> Stock {
        return [=](StockProducts &s) {
            QString o = QString::fromLatin1(op);
            QVariant v = value;
            s.StockProductQuery(QString::fromLatin1(field), o, v, QString::fromLatin1(sort), filter);
            return s.StockProductQuerySQL();
        };
    };
    query<StockProducts>(raw, "query_stock_opening", stock("productDes.name ", "=", QStringLiteral("0"), "", isExp));
    query<StockProducts>(raw, "query_stock_product", stock("productDes.name ", "=", QStringLiteral("产品12"), "DESC", isBoth));
    query<StockProducts>(raw, "query_stock_price", stock("stockProduct.price ", ">", QVariant::fromValue(db::Currency::fromInt(500)),
                                                         "DESC", isExp));
    query<StockProducts>(raw, "query_stock_quantity", stock("stockProduct.stockQuantity", ">", 100, "DESC", isNoExp));
    query<StockProducts>(raw, "query_stock_expiry", stock("stockProduct.exp", "<", QDate::currentDate().addDays(90), "", isExp));

    using Docs = std::function<QString(Orders &)>;
    const auto orders = [](const char *field, const char *op, QVariant value, const char *sort, QDate a, QDate b) -> Docs {
        return [=](Orders &o) {
            QString op2 = QString::fromLatin1(op);
            QVariant v = value;
            o.OrderQuery(QString::fromLatin1(field), op2, v, QString::fromLatin1(sort), a, b);
            return o.OrderQuerySQL();
        };
    };
    const QVariant m5000 = QVariant::fromValue(db::Currency::fromInt(5000));
    query<Orders>(raw, "query_orders_opening", orders("order.orderID", "=", 0, "", QDate::currentDate(), QDate::currentDate()));
    query<Orders>(raw, "query_orders_number", orders("order.orderID", "=", QVariant::fromValue(db::Currency::fromInt(123456)),
                                                     "DESC", {}, {}));
    query<Orders>(raw, "query_orders_customer", orders("customer.name ", "=", QStringLiteral("客户7"), "DESC", kMarch1, kMarch31));
    query<Orders>(raw, "query_orders_customer_year",
                  orders("customer.name ", "=", QStringLiteral("客户7"), "DESC", kJan1, kDec31));
    query<Orders>(raw, "query_orders_amount", orders("Sum([price]*[quantity])", ">", m5000, "DESC", kMarch1, kMarch31));
    query<Orders>(raw, "query_orders_state", orders("fundState.stateDes", "=", QStringLiteral("部分收款"), "DESC", kMarch1, kMarch31));

    using Records = std::function<QString(ProductEnterRecords &)>;
    const auto records = [](const char *field, const char *op, QVariant value, const char *sort, QDate a, QDate b) -> Records {
        return [=](ProductEnterRecords &r) {
            QString op2 = QString::fromLatin1(op);
            QVariant v = value;
            r.ProductEnterRecordQuery(QString::fromLatin1(field), op2, v, QString::fromLatin1(sort), a, b);
            return r.ProductEnterRecordQuerySQL();
        };
    };
    query<ProductEnterRecords>(raw, "query_goodsin_opening", records("productEnterRecord.productEnterRecordID ", "=", 0, "",
                                                                    QDate::currentDate(), QDate::currentDate()));
    query<ProductEnterRecords>(raw, "query_goodsin_number", records("productEnterRecord.productEnterRecordID ", "=",
                                                                   QVariant::fromValue(db::Currency::fromInt(12345)), "DESC", {}, {}));
    query<ProductEnterRecords>(raw, "query_goodsin_supplier",
                               records("supplier.name", "=", QStringLiteral("供应商7"), "DESC", kMarch1, kMarch31));
    query<ProductEnterRecords>(raw, "query_goodsin_supplier_year",
                               records("supplier.name", "=", QStringLiteral("供应商7"), "DESC", kJan1, kDec31));
    query<ProductEnterRecords>(raw, "query_goodsin_amount", records("Sum([price]*[quantity])", ">", m5000, "DESC", kMarch1, kMarch31));

    SharedDBTool()->CloseDBConnection();
    return 0;
}
