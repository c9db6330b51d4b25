#pragma once

// Hand-written statements for the benches' raw sides, shared by them: each written from the
// tables for the result its case asks, served by the indexes. %1 (and %2) take a condition
// and an order (see withCondition). A range is bound as two days, "YYYY-MM-DD", and takes
// the end day whole; money is summed in whole ten-thousandths, as the program sums it.
#include <QByteArray>
#include <QString>

// The customer list's columns as its view gives them; all customers, or those whose quick
// code starts with ?1 (without regard to case), found through its index.
inline const char *const kCustomers =
    "SELECT customerID, name, suo, linkman, tel, address, juridicalPerson, permitCode, remark FROM customer "
    "ORDER BY customerID";
inline const char *const kCustomersBySuo =
    "SELECT customerID, name, suo, linkman, tel, address, juridicalPerson, permitCode, remark FROM customer "
    "WHERE suo >= ?1 AND suo < ?1 || char(1114111) ORDER BY customerID";

// Stock lots: the thirteen columns of the stock lists.
inline const char *const kStockAll =
    "SELECT sp.stockProductID, pd.name, pd.suo, pd.stands, sp.price, sp.stockQuantity, ROUND(sp.price * sp.stockQuantity, 4), "
    "pd.unit, sp.lot, sp.exp, sp.enterDate, s.name, m.name "
    "FROM stockProduct sp CROSS JOIN productDes pd ON pd.productDesID = sp.productDesID "
    "JOIN supplier s ON s.supplierID = sp.supplierID JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID "
    "ORDER BY sp.stockProductID";
// The lots of the products whose quick code starts with ?1 (without regard to case), and the
// lot's ID once more.
inline const char *const kStockBySuo =
    "SELECT sp.stockProductID, pd.name, pd.suo, pd.stands, sp.price, sp.stockQuantity, ROUND(sp.price * sp.stockQuantity, 4), "
    "pd.unit, sp.lot, sp.exp, sp.enterDate, s.name, m.name, sp.stockProductID "
    "FROM productDes pd CROSS JOIN stockProduct sp ON sp.productDesID = pd.productDesID "
    "JOIN supplier s ON s.supplierID = sp.supplierID JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID "
    "WHERE pd.suo >= ?1 AND pd.suo < ?1 || char(1114111) ORDER BY sp.stockProductID";
// The stock query: %1 the condition, %2 the order.
inline const char *const kStockQuery =
    "SELECT sp.stockProductID, pd.name, pd.suo, pd.stands, sp.price, sp.stockQuantity, ROUND(sp.price * sp.stockQuantity, 4), "
    "pd.unit, sp.lot, sp.exp, sp.enterDate, s.name, m.name "
    "FROM stockProduct sp JOIN productDes pd ON pd.productDesID = sp.productDesID "
    "JOIN supplier s ON s.supplierID = sp.supplierID JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID "
    "WHERE %1 ORDER BY %2";
// The stock window's opening query: lots with an expiry date of the product named "0".
inline const char *const kStockByName =
    "SELECT sp.stockProductID, pd.name, pd.suo, pd.stands, sp.price, sp.stockQuantity, ROUND(sp.price * sp.stockQuantity, 4), "
    "pd.unit, sp.lot, sp.exp, sp.enterDate, s.name, m.name "
    "FROM productDes pd CROSS JOIN stockProduct sp ON sp.productDesID = pd.productDesID "
    "JOIN supplier s ON s.supplierID = sp.supplierID JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID "
    "WHERE pd.name = '0' AND sp.exp IS NOT NULL ORDER BY sp.stockProductID DESC";
// Value, quantity and number of all lots.
inline const char *const kStockTotals =
    "SELECT SUM(CAST(ROUND(price * 10000) AS INTEGER) * stockQuantity) / 10000.0, SUM(stockQuantity) FROM stockProduct";
// The lots with an expiry date and the days left to it; %1 narrows them. Today is read once,
// and a stored date's day is its first ten characters.
inline const char *const kExpiry =
    "SELECT stockProductID, name, stockQuantity, amount, exp, days, warning, days - warning FROM "
    "(SELECT sp.stockProductID, pd.name, sp.stockQuantity, ROUND(sp.price * sp.stockQuantity, 4) AS amount, sp.exp, "
    "CAST(julianday(substr(sp.exp, 1, 10)) - (SELECT julianday(date('now', 'localtime'))) AS INTEGER) AS days, "
    "pd.ExpLimit AS warning "
    "FROM stockProduct sp CROSS JOIN productDes pd ON pd.productDesID = sp.productDesID WHERE sp.exp IS NOT NULL) %1 "
    "ORDER BY stockProductID";
inline const char *const kPanDian =
    "SELECT sp.stockProductID, pd.name, pd.stands, pd.unit, sp.lot, sp.price, sp.stockQuantity, "
    "ROUND(sp.price * sp.stockQuantity, 4), sp.exp FROM stockProduct sp CROSS JOIN productDes pd ON pd.productDesID = sp.productDesID "
    "ORDER BY sp.stockProductID";

// A partner's documents of a range (?1, ?2, the partner ?3).
inline const char *const kCustomerOrders =
    "SELECT orderID, orderDate, customerID, employeeID, actualIncome, fundStateID FROM \"order\" "
    "WHERE customerID = ?3 AND orderDate BETWEEN ?1 AND ?2 || ' 23:59:59' ORDER BY orderID";
inline const char *const kSupplierRecords =
    "SELECT productEnterRecordID, enterDate, supplierID, invoiceCode, actualPayment, fundStateID FROM productEnterRecord "
    "WHERE supplierID = ?3 AND enterDate BETWEEN ?1 AND ?2 || ' 23:59:59' ORDER BY productEnterRecordID";

// The documents of a range (%1 narrows them to a partner): their amount, what came in or was
// paid on them, and what is still owed, each one figure. What is owed is the two sums in one
// statement: a join of the range's lines sums them faster than a sum per document.
inline const char *const kOrdersSum =
    "SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) / 10000.0 "
    "FROM \"order\" o CROSS JOIN orderDet d ON d.orderID = o.orderID WHERE %1o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59'";
inline const char *const kOrdersPaid =
    "SELECT SUM(CAST(ROUND(actualIncome * 10000) AS INTEGER)) / 10000.0 FROM \"order\" o "
    "WHERE %1o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59'";
inline const char *const kOrdersOwed =
    "SELECT ((SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) FROM \"order\" o "
    "CROSS JOIN orderDet d ON d.orderID = o.orderID WHERE %1o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59') "
    "- (SELECT SUM(CAST(ROUND(actualIncome * 10000) AS INTEGER)) FROM \"order\" o "
    "WHERE %1o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59')) / 10000.0";
inline const char *const kRecordsSum =
    "SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) / 10000.0 "
    "FROM productEnterRecord r CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID "
    "WHERE %1r.enterDate BETWEEN ?1 AND ?2 || ' 23:59:59'";
inline const char *const kRecordsPaid =
    "SELECT SUM(CAST(ROUND(actualPayment * 10000) AS INTEGER)) / 10000.0 FROM productEnterRecord r "
    "WHERE %1r.enterDate BETWEEN ?1 AND ?2 || ' 23:59:59'";
inline const char *const kRecordsOwed =
    "SELECT ((SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) FROM productEnterRecord r "
    "CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID "
    "WHERE %1r.enterDate BETWEEN ?1 AND ?2 || ' 23:59:59') "
    "- (SELECT SUM(CAST(ROUND(actualPayment * 10000) AS INTEGER)) FROM productEnterRecord r "
    "WHERE %1r.enterDate BETWEEN ?1 AND ?2 || ' 23:59:59')) / 10000.0";

// The order query's twelve columns for the orders with lines that %1 selects, in the order %2.
inline const char *const kOrderQuery =
    "SELECT o.orderID, c.name, o.orderDate, (SELECT ROUND(SUM(d.price * d.quantity), 4) FROM orderDet d WHERE d.orderID = o.orderID), "
    "o.actualIncome, f.stateDes, e.name, o.stocker, o.qualitier, p.name, o.systemDate, o.remark "
    "FROM \"order\" o JOIN customer c ON c.customerID = o.customerID JOIN employee e ON e.employeeID = o.employeeID "
    "JOIN fundState f ON f.fundStateID = o.fundStateID JOIN operator p ON p.operatorID = o.operatorID "
    "WHERE %1 AND EXISTS (SELECT 1 FROM orderDet d WHERE d.orderID = o.orderID) ORDER BY %2";
// The same, selected by their amount: the orders of the range ?1 to ?2 (from and to the
// second) whose amount is more than ?3, largest first.
inline const char *const kOrderAmountQuery =
    "WITH t AS MATERIALIZED (SELECT o.orderID, (SELECT ROUND(SUM(d.price * d.quantity), 4) FROM orderDet d "
    "WHERE d.orderID = o.orderID) AS amount FROM \"order\" o WHERE o.orderDate BETWEEN ?1 AND ?2) "
    "SELECT o.orderID, c.name, o.orderDate, t.amount, o.actualIncome, f.stateDes, e.name, o.stocker, o.qualitier, p.name, "
    "o.systemDate, o.remark "
    "FROM t CROSS JOIN \"order\" o ON o.orderID = t.orderID JOIN customer c ON c.customerID = o.customerID "
    "JOIN employee e ON e.employeeID = o.employeeID JOIN fundState f ON f.fundStateID = o.fundStateID "
    "JOIN operator p ON p.operatorID = o.operatorID WHERE t.amount > ?3 ORDER BY t.amount DESC";
// The goods-in query's twelve columns: the amount counts the lines whose product and maker
// exist, and only records with such lines are listed.
inline const char *const kRecordQuery =
    "SELECT r.productEnterRecordID, s.name, r.enterDate, r.invoiceCode, "
    "(SELECT ROUND(SUM(d.price * d.quantity), 4) FROM productEnterRecordDet d "
    "JOIN productDes pd ON pd.productDesID = d.productDesID JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID "
    "WHERE d.productEnterRecordID = r.productEnterRecordID), "
    "r.actualPayment, f.stateDes, r.checker, r.qualitier, p.name, r.systemDate, r.remark "
    "FROM productEnterRecord r JOIN supplier s ON s.supplierID = r.supplierID JOIN fundState f ON f.fundStateID = r.fundStateID "
    "JOIN operator p ON p.operatorID = r.operatorID WHERE %1 AND EXISTS (SELECT 1 FROM productEnterRecordDet d "
    "JOIN productDes pd ON pd.productDesID = d.productDesID JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID "
    "WHERE d.productEnterRecordID = r.productEnterRecordID) ORDER BY %2";

inline const char *const kRecordAmountQuery =
    "WITH t AS MATERIALIZED (SELECT r.productEnterRecordID, (SELECT ROUND(SUM(d.price * d.quantity), 4) "
    "FROM productEnterRecordDet d JOIN productDes pd ON pd.productDesID = d.productDesID "
    "JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID WHERE d.productEnterRecordID = r.productEnterRecordID) AS amount "
    "FROM productEnterRecord r WHERE r.enterDate BETWEEN ?1 AND ?2) "
    "SELECT r.productEnterRecordID, s.name, r.enterDate, r.invoiceCode, t.amount, r.actualPayment, f.stateDes, r.checker, "
    "r.qualitier, p.name, r.systemDate, r.remark "
    "FROM t CROSS JOIN productEnterRecord r ON r.productEnterRecordID = t.productEnterRecordID "
    "JOIN supplier s ON s.supplierID = r.supplierID JOIN fundState f ON f.fundStateID = r.fundStateID "
    "JOIN operator p ON p.operatorID = r.operatorID WHERE t.amount > ?3 ORDER BY t.amount DESC";

// What each order or goods-in record of a range (and partner) still owes, newest first within
// each partner, partners by name descending. The range's documents come through the date (or
// partner) index with each one's lines summed by itself, in a subquery that is run through
// once rather than stored. (Over every document, one pass over all lines grouped by document
// costs as much or more.)
inline const char *const kCustomerArrears =
    "SELECT t.customerID, c.name, t.orderID, t.orderDate, e.name, t.s, ROUND(t.s - t.paid, 4) "
    "FROM (SELECT o.orderID, o.orderDate, o.customerID, o.employeeID, o.actualIncome AS paid, "
    "(SELECT ROUND(TOTAL(d.price * d.quantity), 4) FROM orderDet d WHERE d.orderID = o.orderID) AS s "
    "FROM \"order\" o WHERE %1o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59' LIMIT -1) t "
    "CROSS JOIN customer c ON c.customerID = t.customerID CROSS JOIN employee e ON e.employeeID = t.employeeID "
    "WHERE ROUND(t.s - t.paid, 4) <> 0 ORDER BY c.name DESC, t.orderDate DESC, t.orderID DESC";
inline const char *const kSupplierArrears =
    "SELECT s.supplierID, s.name, t.productEnterRecordID, t.enterDate, t.s, ROUND(t.s - t.paid, 4) "
    "FROM (SELECT r.productEnterRecordID, r.enterDate, r.supplierID, r.actualPayment AS paid, "
    "(SELECT ROUND(TOTAL(d.price * d.quantity), 4) FROM productEnterRecordDet d "
    "WHERE d.productEnterRecordID = r.productEnterRecordID) AS s "
    "FROM productEnterRecord r WHERE %1r.enterDate BETWEEN ?1 AND ?2 || ' 23:59:59' LIMIT -1) t "
    "CROSS JOIN supplier s ON s.supplierID = t.supplierID "
    "WHERE ROUND(t.s - t.paid, 4) <> 0 ORDER BY s.name DESC, t.enterDate DESC, t.productEnterRecordID DESC";
// The statement with its condition (and order) in place.
inline QByteArray withCondition(const char *sql, const char *condition, const char *order = nullptr)
{
    QString text = QString::fromUtf8(sql).arg(QString::fromUtf8(condition));
    if (order)
        text = text.arg(QString::fromUtf8(order));
    return text.toUtf8();
}
