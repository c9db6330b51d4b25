// Every command of the report data environment, as its report runs it, against a hand-written
// statement served by the indexes that gives the same rows (checked first), read whole
// straight from SQLite on a handle opened as the program opens its database;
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
    Raw raw(openBigDatabase(dir.path(), givenFolder()), Raw::Open::AsProgram);
    raw.exec(kScratch);
    // The program prints the lines its own copy listed, not the file's.
    SharedConnection().ExecuteScript(QString::fromUtf8(kScratch));
    DataEnvironment &de = deReport();
    // The four arrears reports.
    for (const bool twoYears : {false, true}) {
        const QDate a = twoYears ? kStart2 : kMarch1, b = twoYears ? kEnd2 : kMarch31;
        const QString s = QString::fromLatin1(twoYears ? kStart2Text : "2004-03-01");
        const QString e = QString::fromLatin1(twoYears ? kEnd2Text : "2004-03-31");
        const std::string suffix = twoYears ? "_2years" : "";
        compare("command_customer_arrears" + suffix,
                command(QStringLiteral("CustomerArrearage_Group"), [&, a, b] { de.CustomerArrearage_Group(a, b, 8); }),
                rawRows(raw, withCondition(kCustomerArrears, "o.customerID = ?3 AND "), {s, e, 8}));
        compare("command_customers_arrears" + suffix,
                command(QStringLiteral("CustomersArrearage_Group"), [&, a, b] { de.CustomersArrearage_Group(a, b); }),
                rawRows(raw, withCondition(kCustomerArrears, ""), {s, e}));
        compare("command_supplier_arrears" + suffix,
                command(QStringLiteral("PayToSupArrearage_Group"), [&, a, b] { de.PayToSupArrearage_Group(8, a, b); }),
                rawRows(raw, withCondition(kSupplierArrears, "r.supplierID = ?3 AND "), {s, e, 8}));
        compare("command_suppliers_arrears" + suffix,
                command(QStringLiteral("PayToSupsArrearage_Group"), [&, a, b] { de.PayToSupsArrearage_Group(a, b); }),
                rawRows(raw, withCondition(kSupplierArrears, ""), {s, e}));
    }
    de.CustomersArrearage_Group(kMarch1, kMarch31);

    // The stock reports.
    const auto stock = [&](const std::string &name, const QString &commandName, void (DataEnvironment::*run)(),
                           const QByteArray &sql) { compare(name, command(commandName, [&de, run] { (de.*run)(); }), rawRows(raw, sql)); };
    stock("command_stock_exp_state", QStringLiteral("StockProductExpState"), &DataEnvironment::StockProductExpState,
          withCondition(kExpiry, ""));
    stock("command_stock_expired", QStringLiteral("StockProductDisableExp"), &DataEnvironment::StockProductDisableExp,
          withCondition(kExpiry, "WHERE days < 0"));
    stock("command_stock_warning", QStringLiteral("StockProductHasEnterExpLimit"),
          &DataEnvironment::StockProductHasEnterExpLimit, withCondition(kExpiry, "WHERE days >= 0 AND days <= warning"));
    stock("command_stock_pandian", QStringLiteral("StockProductPanDian"), &DataEnvironment::StockProductPanDian, kPanDian);

    // The query lists, with the statement of the query on screen: the lots of one product; one
    // customer's orders of March 2004; one supplier's goods-in records of March 2004. They are
    // sorted by the partner or product alone, so their rows are checked in any order.
    const QString march1 = dayText(kMarch1), march31 = dayText(kMarch31);
    const auto queryList = [&](const std::string &name, const QString &commandName, const QString &sql,
                               void (DataEnvironment::*run)(), const Side &raw) {
        de.Commands(commandName).CommandText = sql;
        compare(name, command(commandName, [&de, run] { (de.*run)(); }), raw, Match::AnyOrder);
    };
    {
        StockProducts lots;
        QString op = QStringLiteral("=");
        QVariant v = QStringLiteral("一次性医用器械00012");
        lots.StockProductQuery(QStringLiteral("productDes.name "), op, v, QStringLiteral("DESC"), isBoth);
        queryList("command_stock_query", QStringLiteral("StockProductsBy"), lots.StockProductQuerySQL(),
                  &DataEnvironment::StockProductsBy,
                  rawRows(raw, withCondition(kStockQuery, "pd.name = ?1", "pd.name DESC"), {QStringLiteral("一次性医用器械00012")}));
    }
    {
        Orders orders;
        QString op = QStringLiteral("=");
        QVariant v = QStringLiteral("华东医疗器械000008");
        orders.OrderQuery(QStringLiteral("customer.name "), op, v, QStringLiteral("DESC"), kMarch1, kMarch31);
        queryList("command_order_query", QStringLiteral("OrdersBy"), orders.OrderQuerySQL(), &DataEnvironment::OrdersBy,
                  rawRows(raw, withCondition(kOrderQuery, "c.name = ?1 AND o.orderDate BETWEEN ?2 AND ?3", "c.name DESC"),
                            {QStringLiteral("华东医疗器械000008"), march1, march31}));
    }
    {
        ProductEnterRecords records;
        QString op = QStringLiteral("=");
        QVariant v = QStringLiteral("医药供应站008");
        records.ProductEnterRecordQuery(QStringLiteral("supplier.name"), op, v, QStringLiteral("DESC"), kMarch1, kMarch31);
        queryList("command_goodsin_query", QStringLiteral("ProEntRecsBy"), records.ProductEnterRecordQuerySQL(),
                  &DataEnvironment::ProEntRecsBy,
                  rawRows(raw, withCondition(kRecordQuery, "s.name = ?1 AND r.enterDate BETWEEN ?2 AND ?3", "s.name DESC"),
                            {QStringLiteral("医药供应站008"), march1, march31}));
    }

    // The vouchers and the histories of one document.
    stock("command_order_voucher", QStringLiteral("Order"), &DataEnvironment::Order, kOrderLines);
    stock("command_goodsin_voucher", QStringLiteral("ProductEnter"), &DataEnvironment::ProductEnter, kEnterLines);
    compare("command_order_receipts", command(QStringLiteral("OrderImcomeRecord_Group"), [&] { de.OrderImcomeRecord_Group(100001); }),
            rawRows(raw, kReceipts, {100001}));
    compare("command_goodsin_payments", command(QStringLiteral("ProEntPayRecord_Group"), [&] { de.ProEntPayRecord_Group(20002); }),
            rawRows(raw, kPayments, {20002}));

    de.ShutDown();
    SharedDBTool()->CloseDBConnection();
    return 0;
}
