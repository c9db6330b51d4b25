// Every list and query a window runs when it opens (and the lists its buttons show), through
// the business classes, against a hand-written statement from the tables, served by the
// indexes, that gives the same rows (checked first), read whole straight from SQLite on a
// handle opened as the program opens its database; on the large database of bigdata.sql
// (100,000 customers, 1,000,000 order lines over 2004 and 2005, 200,000 lots). Ranges are
// March 2004 (what the windows are usually asked for). The two sides take turns; each prints
// its best of several runs. Usage: bench_opening [FOLDER made by bench_bigdata]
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

// The other saved lists' columns as their views give them, from the tables (the customers'
// are in rawstatements.h).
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

// One customer's orders of a range, what is owed on each in ten-thousandths: what a click on
// a customer in the arrears window reads.
const char *const kCustomerOwed =
    "SELECT o.orderID, (SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) FROM orderDet d WHERE d.orderID = o.orderID) "
    "- CAST(ROUND(o.actualIncome * 10000) AS INTEGER) FROM \"order\" o "
    "WHERE o.customerID = ?3 AND o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59'";
const char *const kSupplierOwed =
    "SELECT r.productEnterRecordID, (SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) FROM productEnterRecordDet d "
    "WHERE d.productEnterRecordID = r.productEnterRecordID) - CAST(ROUND(r.actualPayment * 10000) AS INTEGER) "
    "FROM productEnterRecord r WHERE r.supplierID = ?3 AND r.enterDate BETWEEN ?1 AND ?2 || ' 23:59:59'";

// What is owed on each document, which the program hands over by document in no order: a
// row of the document and its ten-thousandths each, sorted as the raw side's are for the
// check.
Rows owedRows(const QHash<qint32, db::Currency> &owed)
{
    Rows rows;
    for (auto it = owed.begin(); it != owed.end(); ++it)
        rows += figures({it.key(), qlonglong(it.value().raw())});
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Raw raw(openBigDatabase(dir.path(), givenFolder()), Raw::Open::AsProgram);
    // The master lists (their windows, the query windows' pick lists, the arrears trees).
    compare("open_customers_all", listed<Customers>(&Customers::GetAll), rawRows(raw, kCustomers));
    compare("open_suppliers_all", listed<Suppliers>(&Suppliers::GetAll), rawRows(raw, kSuppliers));
    compare("open_manufacturers_all", listed<Manufacturers>(&Manufacturers::GetAll), rawRows(raw, kManufacturers));
    compare("open_employees_all", listed<Employees>(&Employees::GetAll), rawRows(raw, kEmployees));
    compare("open_products_all", listed<ProductDess>(&ProductDess::GetAll), rawRows(raw, kProducts));
    compare("open_operators_all", listed(&Operators::GetAll), rawRows(raw, kOperators));
    // The states reach their pick lists only as data members.
    const auto states = [](void (FundStates::*member)(), const char *dataMember) {
        return Side([=](Rows *out) {
            FundStates s;
            (s.*member)();
            if (out)
                *out = rowsOf(s.GetDataMember(QString::fromLatin1(dataMember)));
        });
    };
    compare("open_fundstates_order", states(&FundStates::GetFundStatesOrder, "FundStatesOrder"), rawRows(raw, kFundStates, {4, 6}));
    compare("open_fundstates_goodsin", states(&FundStates::GetFundStatesEnterRecord, "FundStateEnterOrder"),
            rawRows(raw, kFundStates, {1, 3}));

    // The query windows' opening queries: document number 0 within today, and the lots with
    // an expiry date of the product named "0", sorted by the name they all share.
    const QDate today = QDate::currentDate();
    const QString todayText = dayText(today);
    compare("open_query_orders", asked(&Orders::OrderQuery, "order.orderID", "=", 0, "DESC", today, today),
            rawRows(raw, withCondition(kOrderQuery, "o.orderID = ?1 AND o.orderDate BETWEEN ?2 AND ?3", "o.orderID DESC"),
                      {0, todayText, todayText}));
    compare("open_query_goodsin",
            asked(&ProductEnterRecords::ProductEnterRecordQuery, "productEnterRecord.productEnterRecordID ", "=", 0, "DESC",
                  today, today),
            rawRows(raw, withCondition(kRecordQuery, "r.productEnterRecordID = ?1 AND r.enterDate BETWEEN ?2 AND ?3",
                                    "r.productEnterRecordID DESC"),
                      {0, todayText, todayText}));
    compare("open_query_stock", asked(&StockProducts::StockProductQuery, "productDes.name ", "=", QStringLiteral("0"), "", isExp),
            rawRows(raw, kStockByName), Match::AnyOrder);

    // A click on a partner in the arrears windows: its documents of the range and what is
    // owed on each. Customer 8 is one of the large ones (28 open orders in March 2004).
    Customer customer;
    customer.setID(8);
    Supplier supplier;
    supplier.setID(8);
    const QString marchStart = QString::fromLatin1(kMarchStart), marchEnd = QString::fromLatin1(kMarchEnd);
    // The documents in their order, then what each owes, sorted only for the check.
    const auto documents = [&](const char *listSql, const char *owedSql) {
        return Side([&raw, list = prepared(raw, listSql, {marchStart, marchEnd, 8}),
                     owed = prepared(raw, owedSql, {marchStart, marchEnd, 8})](Rows *out) {
            readRows(raw, list.get(), out);
            Rows each;
            readRows(raw, owed.get(), out ? &each : nullptr);
            if (out) {
                std::sort(each.begin(), each.end());
                *out += each;
            }
        });
    };
    compare("arrears_customer_documents", [&](Rows *out) {
        Orders orders;
        orders.GetByCustomer(customer, kMarch1, kMarch31);
        const QHash<qint32, db::Currency> owed = orders.ArrearageByCustomer(customer, kMarch1, kMarch31);
        if (out)
            *out = rowsOf(orders.Recordset()) + owedRows(owed);
    }, documents(kCustomerOrders, kCustomerOwed));
    compare("arrears_supplier_documents", [&](Rows *out) {
        ProductEnterRecords records;
        records.GetBySupplier(supplier, kMarch1, kMarch31);
        const QHash<qint32, db::Currency> owed = records.ArrearageBySupplier(supplier, kMarch1, kMarch31);
        if (out)
            *out = rowsOf(records.Recordset()) + owedRows(owed);
    }, documents(kSupplierRecords, kSupplierOwed));

    // The stock lists of the stock windows' buttons.
    compare("list_stock_all", listed(&StockProducts::GetAll), rawRows(raw, kStockAll));
    compareExpiryLists(raw);

    SharedDBTool()->CloseDBConnection();
    return 0;
}
