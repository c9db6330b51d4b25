/*
 * Sets up the goods-in record collection for the DocumentCollection base. kind() gives the base
 * its query and parameter names, its sum names, its not-found error, the select and field list
 * below, the money column and the statement that computes arrearages. QuerySelect gives one
 * summary row per record, and QueryFields lists what the query window may filter and sort on;
 * querybuilder checks input against this field list.
 */
#include "productenterrecords.h"

#include "errenum.h"

namespace biz {

namespace {

const DocumentListKind &kind()
{
    static const DocumentListKind k{
        QStringLiteral("Qry_ProEntRecBySupplierID"),
        QStringLiteral("PSupplierID"),
        QStringLiteral("ProductEnterRecordID"),
        QStringLiteral("Calcu_ProEntRecsSumTotal"),
        QStringLiteral("ProEntRecsSumTotal"),
        QStringLiteral("Calcu_ProEntRecsActualPaymentSumTotal"),
        QStringLiteral("proEntRecsActualPaymentSumTotal"),
        ProductEnterRecordsErr::ekProductEnterReocrdsNotFoud,
        ProductEnterRecords::QuerySelect(),
        QStringLiteral("productEnterRecord.enterDate"),
        ProductEnterRecords::QueryFields(),
        {QStringLiteral("进货单金额")},
        4,
        5,
        QStringLiteral(
            "SELECT r.productEnterRecordID, COALESCE(SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity), 0) "
            "- CAST(ROUND(r.actualPayment * 10000) AS INTEGER) "
            "FROM productEnterRecord r "
            "LEFT JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID "
            "WHERE r.supplierID = ?3 AND r.enterDate BETWEEN date(?1) AND date(?2) || ' 23:59:59' "
            "GROUP BY r.productEnterRecordID"),
    };
    return k;
}

} // namespace

// The base gets the kind and a list of two query names.
ProductEnterRecords::ProductEnterRecords()
    : DocumentCollection(kind(), {QStringLiteral("Qry_ProEntRecBySupplierID"), QStringLiteral("ProductEnterRecordQuery")})
{
}

// Only lines whose product and maker exist count in the amount. The text columns group
// without collation, as the orders' do (see Orders::QuerySelect).
const QString &ProductEnterRecords::QuerySelect()
{
    // With the INNER JOINs, a record appears only if it has at least one line and its supplier,
    // fund state and operator exist. The amount is rounded to 4 places. Every column outside the
    // SUM is grouped on, so each record gives one row.
    static const QString select = QStringLiteral(
        "SELECT productEnterRecord.productEnterRecordID AS 进货单编号, supplier.name AS 供应商, "
        "productEnterRecord.enterDate AS 进货日期, productEnterRecord.invoiceCode AS 发票号, "
        "ROUND(SUM(productEnterRecordDet.price * productEnterRecordDet.quantity), 4) AS 进货单金额, "
        "productEnterRecord.actualPayment AS 实付款, fundState.stateDes AS 付款情况, "
        "productEnterRecord.checker AS 验收人, productEnterRecord.qualitier AS 质管员, "
        "operator.name AS 操作员, productEnterRecord.systemDate AS 登记入库, productEnterRecord.remark AS 备注 "
        "FROM productEnterRecord "
        "INNER JOIN productEnterRecordDet "
        "ON productEnterRecordDet.productEnterRecordID = productEnterRecord.productEnterRecordID "
        "INNER JOIN productDes ON productDes.productDesID = productEnterRecordDet.productDesID "
        "INNER JOIN manufacturer ON manufacturer.manufacturerID = productDes.manufacturerID "
        "INNER JOIN supplier ON supplier.supplierID = productEnterRecord.supplierID "
        "INNER JOIN fundState ON fundState.fundStateID = productEnterRecord.fundStateID "
        "INNER JOIN operator ON operator.operatorID = productEnterRecord.operatorID "
        "GROUP BY productEnterRecord.productEnterRecordID, supplier.name COLLATE BINARY, productEnterRecord.enterDate, "
        "productEnterRecord.invoiceCode COLLATE BINARY, productEnterRecord.actualPayment, "
        "fundState.stateDes COLLATE BINARY, productEnterRecord.checker COLLATE BINARY, "
        "productEnterRecord.qualitier COLLATE BINARY, operator.name COLLATE BINARY, productEnterRecord.systemDate, "
        "productEnterRecord.remark COLLATE BINARY");
    return select;
}

const QList<QueryField> &ProductEnterRecords::QueryFields()
{
    // Each entry is a caption, the expression the window passes, a value kind and the SQL used.
    // Trailing blanks in expressions do not matter, since fieldOf trims before comparing. Both
    // money fields compare on values rounded to 4 places, as the select shows them.
    static const QList<QueryField> fields{
        {QStringLiteral("进货单编号"), QStringLiteral("productEnterRecord.productEnterRecordID "), FieldKind::Number,
         QStringLiteral("productEnterRecord.productEnterRecordID")},
        {QStringLiteral("供应商"), QStringLiteral("supplier.name"), FieldKind::Text, QStringLiteral("supplier.name")},
        {QStringLiteral("发票号"), QStringLiteral("productEnterRecord.invoiceCode"), FieldKind::Text,
         QStringLiteral("productEnterRecord.invoiceCode")},
        {QStringLiteral("进货单金额"), QStringLiteral("Sum([price]*[quantity])"), FieldKind::Money,
         QStringLiteral("ROUND(SUM(productEnterRecordDet.price * productEnterRecordDet.quantity), 4)")},
        {QStringLiteral("实付款"), QStringLiteral("productEnterRecord.actualPayment "), FieldKind::Money,
         QStringLiteral("ROUND(productEnterRecord.actualPayment, 4)")},
        {QStringLiteral("付款情况"), QStringLiteral("fundState.stateDes"), FieldKind::Text, QStringLiteral("fundState.stateDes")},
        {QStringLiteral("验收人"), QStringLiteral("productEnterRecord.checker "), FieldKind::Text,
         QStringLiteral("productEnterRecord.checker")},
        {QStringLiteral("质管员"), QStringLiteral("productEnterRecord.qualitier"), FieldKind::Text,
         QStringLiteral("productEnterRecord.qualitier")},
        {QStringLiteral("操作员"), QStringLiteral("operator.name"), FieldKind::Text, QStringLiteral("operator.name")},
        {QStringLiteral("登记入库时间"), QStringLiteral("productEnterRecord.systemDate"), FieldKind::Date,
         QStringLiteral("productEnterRecord.systemDate")},
    };
    return fields;
}

} // namespace biz
