// Every list and query a window runs when it opens (and the lists its buttons show), through
// the business classes, against a hand-written statement served by the indexes that gives the
// same rows, read whole straight from SQLite; on the large database of bigdata.sql (100,000
// customers, 1,000,000 order lines over 2004 and 2005, 200,000 lots). Ranges are March 2004
// (what the windows are usually asked for). The two sides take turns; each prints its best of
// several runs. Usage: bench_opening [FOLDER made by bench_bigdata]
#include "bigdata.h"
#include "businessbench.h"
#include "customer.h"
#include "employee.h"
#include "fundstate.h"
#include "manufacturer.h"
#include "operator.h"
#include "orders.h"
#include "productdes.h"
#include "productenterrecords.h"
#include "stockproduct.h"
#include "supplier.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace biz;

namespace {

// The saved lists' columns as their views give them, from the tables.
const char *const kCustomers =
    "SELECT customerID, name, suo, linkman, tel, address, juridicalPerson, permitCode, remark FROM customer "
    "ORDER BY customerID";
const char *const kSuppliers =
    "SELECT supplierID, name, suo, linkman, tel, address, juridicalPerson, produceLicenseCode, permitCode, remark "
    "FROM supplier ORDER BY supplierID";
const char *const kManufacturers =
    "SELECT manufacturerID, name, suo, linkman, tel, address, juridicalPerson, produceLicenseCode, permitCode, remark "
    "FROM manufacturer ORDER BY manufacturerID";
const char *const kEmployees =
    "SELECT employeeID, name, suo, CASE WHEN birthday IS NULL THEN NULL ELSE "
    "CAST(strftime('%Y', 'now', 'localtime') AS INTEGER) - CAST(strftime('%Y', birthday) AS INTEGER) "
    "- (strftime('%m-%d', 'now', 'localtime') < strftime('%m-%d', birthday)) END, "
    "tel, address, email, birthday, marriage, job, employDate, remark FROM employee ORDER BY employeeID";
const char *const kProducts =
    "SELECT p.productDesID, p.name, m.name, p.suo, p.manufacturerID, p.stands, p.unit, p.produceLicenseCode, "
    "p.registerCode, p.ExpLimit, p.remark FROM productDes p LEFT JOIN manufacturer m ON m.manufacturerID = p.manufacturerID "
    "ORDER BY p.productDesID";
const char *const kOperators =
    "SELECT o.operatorID, o.name, r.roleDes FROM operator o LEFT JOIN role r ON r.roleID = o.roleID ORDER BY o.operatorID";
const char *const kFundStates = "SELECT fundStateID, stateDes FROM fundState WHERE fundStateID BETWEEN ?1 AND ?2 ORDER BY fundStateID";

// A window's opening query asks for document number 0 within today.
const char *const kOrderByNumber =
    "SELECT o.orderID, c.name, o.orderDate, (SELECT ROUND(SUM(d.price * d.quantity), 4) FROM orderDet d WHERE d.orderID = o.orderID), "
    "o.actualIncome, f.stateDes, e.name, o.stocker, o.qualitier, p.name, o.systemDate, o.remark "
    "FROM \"order\" o JOIN customer c ON c.customerID = o.customerID JOIN employee e ON e.employeeID = o.employeeID "
    "JOIN fundState f ON f.fundStateID = o.fundStateID JOIN operator p ON p.operatorID = o.operatorID "
    "WHERE o.orderID = 0 AND EXISTS (SELECT 1 FROM orderDet d WHERE d.orderID = o.orderID)";
const char *const kRecordByNumber =
    "SELECT r.productEnterRecordID, s.name, r.enterDate, r.invoiceCode, "
    "(SELECT ROUND(SUM(d.price * d.quantity), 4) FROM productEnterRecordDet d WHERE d.productEnterRecordID = r.productEnterRecordID), "
    "r.actualPayment, f.stateDes, r.checker, r.qualitier, p.name, r.systemDate, r.remark "
    "FROM productEnterRecord r JOIN supplier s ON s.supplierID = r.supplierID JOIN fundState f ON f.fundStateID = r.fundStateID "
    "JOIN operator p ON p.operatorID = r.operatorID "
    "WHERE r.productEnterRecordID = 0 AND EXISTS (SELECT 1 FROM productEnterRecordDet d WHERE d.productEnterRecordID = r.productEnterRecordID)";

// One customer's orders of a range, what is owed on each and in all: what a click on a
// customer in the arrears window reads.
const char *const kCustomerOwed =
    "SELECT o.orderID, (SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) FROM orderDet d WHERE d.orderID = o.orderID) "
    "- CAST(ROUND(o.actualIncome * 10000) AS INTEGER) FROM \"order\" o "
    "WHERE o.customerID = ?3 AND o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59'";
const char *const kSupplierOwed =
    "SELECT r.productEnterRecordID, (SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) FROM productEnterRecordDet d "
    "WHERE d.productEnterRecordID = r.productEnterRecordID) - CAST(ROUND(r.actualPayment * 10000) AS INTEGER) "
    "FROM productEnterRecord r WHERE r.supplierID = ?3 AND r.enterDate BETWEEN ?1 AND ?2 || ' 23:59:59'";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Raw raw(openBigDatabase(dir.path(), givenFolder()));
    const auto same = [&](const char *sql) { return raw.prepare(QByteArray(sql)); };

    // The master lists (their windows, the query windows' pick lists, the arrears trees).
    const auto list = [&](const std::string &name, const std::function<void()> &project, const char *sql) {
        sqlite3_stmt *s = same(sql);
        compare(name, project, [&] { readAll(raw, s, {}); });
    };
    {
        Customers all;
        all.GetAll();
        std::printf("open_customers_all: rows=%d\n", all.Recordset()->RecordCount());
    }
    list("open_customers_all", [] { Customers().GetAll(); }, kCustomers);
    list("open_suppliers_all", [] { Suppliers().GetAll(); }, kSuppliers);
    list("open_manufacturers_all", [] { Manufacturers().GetAll(); }, kManufacturers);
    list("open_employees_all", [] { Employees().GetAll(); }, kEmployees);
    list("open_products_all", [] { ProductDess().GetAll(); }, kProducts);
    list("open_operators_all", [] { Operators().GetAll(); }, kOperators);
    sqlite3_stmt *states = same(kFundStates);
    compare("open_fundstates_order", [] { FundStates().GetFundStatesOrder(); }, [&] {
        sqlite3_bind_int(states, 1, 4), sqlite3_bind_int(states, 2, 6);
        readAll(raw, states, {});
    });
    compare("open_fundstates_goodsin", [] { FundStates().GetFundStatesEnterRecord(); }, [&] {
        sqlite3_bind_int(states, 1, 1), sqlite3_bind_int(states, 2, 3);
        readAll(raw, states, {});
    });

    // The query windows' opening queries.
    const QDate today = QDate::currentDate();
    sqlite3_stmt *orderNumber = same(kOrderByNumber);
    compare("open_query_orders", [&] {
        QString op = QStringLiteral("=");
        QVariant v = 0;
        Orders().OrderQuery(QStringLiteral("order.orderID"), op, v, QStringLiteral("DESC"), today, today);
    }, [&] { readAll(raw, orderNumber, {}); });
    sqlite3_stmt *recordNumber = same(kRecordByNumber);
    compare("open_query_goodsin", [&] {
        QString op = QStringLiteral("=");
        QVariant v = 0;
        ProductEnterRecords().ProductEnterRecordQuery(QStringLiteral("productEnterRecord.productEnterRecordID "), op, v,
                                                      QStringLiteral("DESC"), today, today);
    }, [&] { readAll(raw, recordNumber, {}); });
    sqlite3_stmt *stockName = same(kStockByName);
    compare("open_query_stock", [&] {
        QString op = QStringLiteral("=");
        QVariant v = QStringLiteral("0");
        StockProducts().StockProductQuery(QStringLiteral("productDes.name "), op, v, QString(), isExp);
    }, [&] { readAll(raw, stockName, {}); });

    // A click on a partner in the arrears windows: its documents of the range and what is
    // owed on each. Customer 8 is one of the large ones (28 open orders in March 2004).
    Customer customer;
    customer.setID(8);
    Supplier supplier;
    supplier.setID(8);
    sqlite3_stmt *customerOrders = same(kCustomerOrders), *customerOwed = same(kCustomerOwed);
    compare("arrears_customer_documents", [&] {
        Orders orders;
        orders.GetByCustomer(customer, kMarch1, kMarch31);
        orders.ArrearageByCustomer(customer, kMarch1, kMarch31);
    }, [&] { readAll(raw, customerOrders, kMarchStart, kMarchEnd, 8), readAll(raw, customerOwed, kMarchStart, kMarchEnd, 8); });
    sqlite3_stmt *supplierRecords = same(kSupplierRecords), *supplierOwed = same(kSupplierOwed);
    compare("arrears_supplier_documents", [&] {
        ProductEnterRecords records;
        records.GetBySupplier(supplier, kMarch1, kMarch31);
        records.ArrearageBySupplier(supplier, kMarch1, kMarch31);
    }, [&] { readAll(raw, supplierRecords, kMarchStart, kMarchEnd, 8), readAll(raw, supplierOwed, kMarchStart, kMarchEnd, 8); });

    // The stock lists of the stock windows' buttons.
    {
        StockProducts lots;
        lots.GetStockProductsExpState();
        std::printf("list_stock_exp_state: rows=%d\n", lots.Recordset()->RecordCount());
    }
    list("list_stock_all", [] { StockProducts().GetAll(); }, kStockAll);
    const auto expiryList = [&](const std::string &name, void (StockProducts::*member)(), const char *condition) {
        sqlite3_stmt *s = raw.prepare(withCondition(kExpiry, condition));
        compare(name, [&] { (StockProducts().*member)(); }, [&] { readAll(raw, s, {}); });
    };
    expiryList("list_stock_exp_state", &StockProducts::GetStockProductsExpState, "");
    expiryList("list_stock_expired", &StockProducts::GetStockProductDisableExp, "WHERE days < 0");
    expiryList("list_stock_warning", &StockProducts::GetStockProductHasEnterExpLimit, "WHERE days >= 0 AND days <= warning");
    list("list_stock_pandian", [] { StockProducts().StockProductPanDian(); }, kPanDian);

    SharedDBTool()->CloseDBConnection();
    return 0;
}
