// Every command of the report data environment, as its report runs it, against a hand-written
// statement served by the indexes that gives the same rows, read whole straight from SQLite;
// on the large database of bigdata.sql (100,000 customers, 1,000,000 order lines over 2004 and
// 2005, 200,000 goods-in lines and lots). Ranges are March 2004 and, as "_2years", 2004 and 2005
// whole. The two sides take turns; each prints its best of several runs.
// Usage: bench_commands [FOLDER made by bench_bigdata]
#include "bigdata.h"
#include "businessbench.h"
#include "connection.h"
#include "orders.h"
#include "productenterrecords.h"
#include "recordset.h"
#include "stockproduct.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace biz;

namespace {

// The three query lists as printed after a query: the lots of one product; one customer's
// orders of March 2004; one supplier's goods-in records of March 2004.
const char *const kStockOfProduct =
    "SELECT sp.stockProductID, pd.name, pd.suo, pd.stands, sp.price, sp.stockQuantity, ROUND(sp.price * sp.stockQuantity, 4), "
    "pd.unit, sp.lot, sp.exp, sp.enterDate, s.name, m.name "
    "FROM productDes pd CROSS JOIN stockProduct sp ON sp.productDesID = pd.productDesID "
    "JOIN supplier s ON s.supplierID = sp.supplierID JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID "
    "WHERE pd.name = '一次性医用器械00012' ORDER BY pd.name DESC, sp.stockProductID";
const char *const kOrdersOfCustomer =
    "SELECT o.orderID, c.name, o.orderDate, (SELECT ROUND(SUM(d.price * d.quantity), 4) FROM orderDet d WHERE d.orderID = o.orderID), "
    "o.actualIncome, f.stateDes, e.name, o.stocker, o.qualitier, p.name, o.systemDate, o.remark "
    "FROM customer c CROSS JOIN \"order\" o ON o.customerID = c.customerID JOIN employee e ON e.employeeID = o.employeeID "
    "JOIN fundState f ON f.fundStateID = o.fundStateID JOIN operator p ON p.operatorID = o.operatorID "
    "WHERE c.name = '华东医疗器械000008' AND o.orderDate BETWEEN '2004-03-01' AND '2004-03-31 23:59:59' "
    "ORDER BY c.name DESC, o.orderID";
const char *const kRecordsOfSupplier =
    "SELECT r.productEnterRecordID, s.name, r.enterDate, r.invoiceCode, "
    "(SELECT ROUND(SUM(d.price * d.quantity), 4) FROM productEnterRecordDet d WHERE d.productEnterRecordID = r.productEnterRecordID), "
    "r.actualPayment, f.stateDes, r.checker, r.qualitier, p.name, r.systemDate, r.remark "
    "FROM supplier s CROSS JOIN productEnterRecord r ON r.supplierID = s.supplierID JOIN fundState f ON f.fundStateID = r.fundStateID "
    "JOIN operator p ON p.operatorID = r.operatorID "
    "WHERE s.name = '医药供应站008' AND r.enterDate BETWEEN '2004-03-01' AND '2004-03-31 23:59:59' "
    "ORDER BY s.name DESC, r.productEnterRecordID";

// The vouchers' lines, and the receipts or payments of one document.
const char *const kOrderLines =
    "SELECT ID, proDesName, stands, quantity, price, ROUND(quantity * price, 4), exp, lot, manufacturerName, supplierName, "
    "stockProductID FROM Temp_OrderDet ORDER BY ID";
const char *const kEnterLines =
    "SELECT ID, proDesName, stands, quantity, price, ROUND(quantity * price, 4), exp, lot, manufacturerName, proDesID "
    "FROM Temp_ProductEnter ORDER BY ID";
const char *const kReceipts =
    "SELECT i.orderID, i.incomeDate, i.incomeAmount, i.processer, o.name, i.systemDate FROM IncomeRecord i "
    "JOIN operator o ON o.operatorID = i.operatorID WHERE i.orderID = ?1 ORDER BY i.incomeDate, i.rowid";
const char *const kPayments =
    "SELECT p.productEnterRecordID, p.payDate, p.paymentAmount, p.processer, o.name, p.systemDate FROM PaymentRecord p "
    "JOIN operator o ON o.operatorID = p.operatorID WHERE p.productEnterRecordID = ?1 ORDER BY p.payDate, p.rowid";

const char *const kScratch = R"(
DELETE FROM Temp_OrderDet;
DELETE FROM Temp_ProductEnter;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
INSERT INTO Temp_OrderDet SELECT i, '一次性医用器械' || i, '规格', i, 12.5 + i, '2006-06-30 00:00:00', 'L' || i, '生产厂', '供应站', i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
INSERT INTO Temp_ProductEnter SELECT i, '一次性医用器械' || i, '规格', i, 8.5 + i, '2006-06-30 00:00:00', 'L' || i, '生产厂', i FROM n;
)";

const QDate kStart2(2004, 1, 1), kEnd2(2005, 12, 31);
const char *const kStart2Text = "2004-01-01", *const kEnd2Text = "2005-12-31";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Raw raw(openBigDatabase(dir.path(), givenFolder()));
    raw.exec(kScratch);
    // The program prints the lines its own copy listed, not the file's.
    SharedConnection().ExecuteScript(QString::fromUtf8(kScratch));
    DataEnvironment &de = deReport();
    const auto rows = [&](const std::string &name, const char *command) {
        std::printf("%s: rows=%d\n", name.c_str(), de.Recordsets(QStringLiteral("rs") + QString::fromLatin1(command))->RecordCount());
    };

    // The four arrears reports.
    sqlite3_stmt *customers = raw.prepare(withCondition(kCustomerArrears, ""));
    sqlite3_stmt *customer = raw.prepare(withCondition(kCustomerArrears, "o.customerID = ?3 AND "));
    sqlite3_stmt *suppliers = raw.prepare(withCondition(kSupplierArrears, ""));
    sqlite3_stmt *supplier = raw.prepare(withCondition(kSupplierArrears, "r.supplierID = ?3 AND "));
    for (const bool twoYears : {false, true}) {
        const QDate a = twoYears ? kStart2 : kMarch1, b = twoYears ? kEnd2 : kMarch31;
        const char *s = twoYears ? kStart2Text : "2004-03-01", *e = twoYears ? kEnd2Text : "2004-03-31";
        const std::string suffix = twoYears ? "_2years" : "";
        de.CustomerArrearage_Group(a, b, 8);
        rows("command_customer_arrears" + suffix, "CustomerArrearage_Group");
        compare("command_customer_arrears" + suffix, [&] { de.CustomerArrearage_Group(a, b, 8); },
                [&] { readAll(raw, customer, s, e, 8); });
        de.CustomersArrearage_Group(a, b);
        rows("command_customers_arrears" + suffix, "CustomersArrearage_Group");
        compare("command_customers_arrears" + suffix, [&] { de.CustomersArrearage_Group(a, b); },
                [&] { readAll(raw, customers, s, e); });
        compare("command_supplier_arrears" + suffix, [&] { de.PayToSupArrearage_Group(8, a, b); },
                [&] { readAll(raw, supplier, s, e, 8); });
        compare("command_suppliers_arrears" + suffix, [&] { de.PayToSupsArrearage_Group(a, b); },
                [&] { readAll(raw, suppliers, s, e); });
    }
    de.CustomersArrearage_Group(kMarch1, kMarch31);

    // The stock reports.
    const auto command = [&](const std::string &name, void (DataEnvironment::*run)(), sqlite3_stmt *same) {
        compare(name, [&] { (de.*run)(); }, [&] { readAll(raw, same, {}); });
    };
    command("command_stock_exp_state", &DataEnvironment::StockProductExpState, raw.prepare(withCondition(kExpiry, "")));
    command("command_stock_expired", &DataEnvironment::StockProductDisableExp,
            raw.prepare(withCondition(kExpiry, "WHERE days < 0")));
    command("command_stock_warning", &DataEnvironment::StockProductHasEnterExpLimit,
            raw.prepare(withCondition(kExpiry, "WHERE days >= 0 AND days <= warning")));
    command("command_stock_pandian", &DataEnvironment::StockProductPanDian, raw.prepare(kPanDian));

    // The query lists, with the statement of the query on screen.
    const auto queryList = [&](const std::string &name, const QString &commandName, const QString &sql,
                               void (DataEnvironment::*run)(), const char *same) {
        de.Commands(commandName).CommandText = sql;
        sqlite3_stmt *s = raw.prepare(same);
        (de.*run)();
        rows(name, qPrintable(commandName));
        compare(name, [&] { (de.*run)(); }, [&] { readAll(raw, s, {}); });
    };
    {
        StockProducts lots;
        QString op = QStringLiteral("=");
        QVariant v = QStringLiteral("一次性医用器械00012");
        lots.StockProductQuery(QStringLiteral("productDes.name "), op, v, QStringLiteral("DESC"), isBoth);
        queryList("command_stock_query", QStringLiteral("StockProductsBy"), lots.StockProductQuerySQL(),
                  &DataEnvironment::StockProductsBy, kStockOfProduct);
    }
    {
        Orders orders;
        QString op = QStringLiteral("=");
        QVariant v = QStringLiteral("华东医疗器械000008");
        orders.OrderQuery(QStringLiteral("customer.name "), op, v, QStringLiteral("DESC"), kMarch1, kMarch31);
        queryList("command_order_query", QStringLiteral("OrdersBy"), orders.OrderQuerySQL(), &DataEnvironment::OrdersBy,
                  kOrdersOfCustomer);
    }
    {
        ProductEnterRecords records;
        QString op = QStringLiteral("=");
        QVariant v = QStringLiteral("医药供应站008");
        records.ProductEnterRecordQuery(QStringLiteral("supplier.name"), op, v, QStringLiteral("DESC"), kMarch1, kMarch31);
        queryList("command_goodsin_query", QStringLiteral("ProEntRecsBy"), records.ProductEnterRecordQuerySQL(),
                  &DataEnvironment::ProEntRecsBy, kRecordsOfSupplier);
    }

    // The vouchers and the histories of one document.
    command("command_order_voucher", &DataEnvironment::Order, raw.prepare(kOrderLines));
    command("command_goodsin_voucher", &DataEnvironment::ProductEnter, raw.prepare(kEnterLines));
    sqlite3_stmt *receipts = raw.prepare(kReceipts), *payments = raw.prepare(kPayments);
    compare("command_order_receipts", [&] { de.OrderImcomeRecord_Group(100001); }, [&] {
        sqlite3_bind_int(receipts, 1, 100001);
        readAll(raw, receipts, {});
    });
    compare("command_goodsin_payments", [&] { de.ProEntPayRecord_Group(20002); }, [&] {
        sqlite3_bind_int(payments, 1, 20002);
        readAll(raw, payments, {});
    });

    de.ShutDown();
    SharedDBTool()->CloseDBConnection();
    return 0;
}
