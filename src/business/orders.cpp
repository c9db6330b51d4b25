/*
 * Sets up the sales-order list over DocumentCollection. A static DocumentListKind supplies the
 * saved query and parameter names, the total queries, the not-found error, the query window's
 * selection and fields, and an arrearage statement; Orders itself only forwards to the base
 * methods. QuerySelect joins each order to its lines, customer, salesman, fund state and operator
 * and groups them per order. QueryFields describes the columns the query window can filter and
 * sort on.
 */
#include "orders.h"

#include "errenum.h"

namespace biz {

namespace {

const DocumentListKind &kind()
{
    // The arrearage SQL scales prices and the amount received to integer ten-thousandths before
    // summing, so the difference is exact. For example, price 1.2345 × quantity 3 gives 12345×3 =
    // 37035; subtracting actualIncome 3.0 (30000) leaves 7035, which is 0.7035 owed. The LEFT JOIN
    // and COALESCE give an order with no lines the value minus its income. Appending ' 23:59:59'
    // to the end date keeps orders made later on the last day. Parameter ?3 is the customer, and
    // ?1 and ?2 are the dates.
    static const DocumentListKind k{
        QStringLiteral("Qry_OrderByCustomerID"),
        QStringLiteral("PCustomerID"),
        QStringLiteral("OrderID"),
        QStringLiteral("Calcu_OrdersSumTotal"),
        QStringLiteral("OrdersSumTotal"),
        QStringLiteral("Calcu_OrdersActualIncomeSumTotal"),
        QStringLiteral("OrdersActualIncomeSumToal"),
        OrdersErr::ekOrdersnotfound,
        Orders::QuerySelect(),
        QStringLiteral("[order].orderDate"),
        Orders::QueryFields(),
        {QStringLiteral("销售单金额")},
        3,
        4,
        QStringLiteral(
            "SELECT o.orderID, COALESCE(SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity), 0) "
            "- CAST(ROUND(o.actualIncome * 10000) AS INTEGER) "
            "FROM \"order\" o LEFT JOIN orderDet d ON d.orderID = o.orderID "
            "WHERE o.customerID = ?3 AND o.orderDate BETWEEN date(?1) AND date(?2) || ' 23:59:59' "
            "GROUP BY o.orderID"),
    };
    return k;
}

} // namespace

// The list names the data members the collection fills: the customer list and the order query.
Orders::Orders() : DocumentCollection(kind(), {QStringLiteral("Qry_OrderByCustomerID"), QStringLiteral("OrderQuery")}) {}

// One group per order. The text columns group without collation: SQLite moves a condition
// on a grouped column ahead of the grouping (where an index can serve it) only when that
// column groups as binary, and the order's ID makes the groups the same either way.
const QString &Orders::QuerySelect()
{
    // The inner join to orderDet drops orders with no lines, and each order's amount is rounded to
    // 4 decimals.
    static const QString select = QStringLiteral(
        "SELECT [order].orderID AS 销售单编号, customer.name AS 购货单位, [order].orderDate AS 购货时间, "
        "ROUND(SUM(orderDet.price * orderDet.quantity), 4) AS 销售单金额, [order].actualIncome AS 实收款, "
        "fundState.stateDes AS 收款情况, employee.name AS 业务员, [order].stocker AS 库管, "
        "[order].qualitier AS 质管员, operator.name AS 操作员, [order].systemDate AS 开票时间, "
        "[order].remark AS 备注 "
        "FROM [order] INNER JOIN orderDet ON orderDet.orderID = [order].orderID "
        "INNER JOIN customer ON customer.customerID = [order].customerID "
        "INNER JOIN employee ON employee.employeeID = [order].employeeID "
        "INNER JOIN fundState ON fundState.fundStateID = [order].fundStateID "
        "INNER JOIN operator ON operator.operatorID = [order].operatorID "
        "GROUP BY [order].orderID, customer.name COLLATE BINARY, [order].orderDate, [order].actualIncome, "
        "fundState.stateDes COLLATE BINARY, employee.name COLLATE BINARY, [order].stocker COLLATE BINARY, "
        "[order].qualitier COLLATE BINARY, operator.name COLLATE BINARY, [order].systemDate, "
        "[order].remark COLLATE BINARY");
    return select;
}

const QList<QueryField> &Orders::QueryFields()
{
    // Each entry gives the column's display name, a second expression, its kind and the SQL
    // expression used in conditions. The order date and remark columns of the selection have no
    // entry, and the amount received is rounded to 4 decimals here, though the selection shows it
    // unrounded.
    static const QList<QueryField> fields{
        {QStringLiteral("销售单编号"), QStringLiteral("order.orderID"), FieldKind::Number, QStringLiteral("[order].orderID")},
        {QStringLiteral("购货单位"), QStringLiteral("customer.name "), FieldKind::Text, QStringLiteral("customer.name")},
        {QStringLiteral("销售单金额"), QStringLiteral("Sum([price]*[quantity])"), FieldKind::Money,
         QStringLiteral("ROUND(SUM(orderDet.price * orderDet.quantity), 4)")},
        {QStringLiteral("实收款"), QStringLiteral("order.actualIncome "), FieldKind::Money,
         QStringLiteral("ROUND([order].actualIncome, 4)")},
        {QStringLiteral("收款情况"), QStringLiteral("fundState.stateDes"), FieldKind::Text, QStringLiteral("fundState.stateDes")},
        {QStringLiteral("业务员"), QStringLiteral("employee.name "), FieldKind::Text, QStringLiteral("employee.name")},
        {QStringLiteral("库管"), QStringLiteral("order.stocker"), FieldKind::Text, QStringLiteral("[order].stocker")},
        {QStringLiteral("质管员"), QStringLiteral("order.qualitier"), FieldKind::Text, QStringLiteral("[order].qualitier")},
        {QStringLiteral("操作员"), QStringLiteral("operator.name"), FieldKind::Text, QStringLiteral("operator.name")},
        {QStringLiteral("开票时间"), QStringLiteral("order.systemDate"), FieldKind::Date, QStringLiteral("[order].systemDate")},
    };
    return fields;
}

} // namespace biz
