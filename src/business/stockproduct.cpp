/*
 * Keeps one stock lot's fields under their checks, moves stock in and out of the stockProduct
 * table, and lists lots with running quantity and value totals. Save runs inside SaveScope::run,
 * so its overflow refusals roll back the whole enclosing save. Out turns every application error
 * into one UnkownErr. The StockProducts list methods run named queries into the collection's
 * result set and pass their rows through addRowsToTotals or addToTotals, which check the quantity
 * against 32 bits before storing anything.
 */
#include "stockproduct.h"

#include "command.h"
#include "connection.h"
#include "dbtool.h"
#include "errenum.h"
#include "savescope.h"
#include "statement.h"

namespace biz {

namespace {
// At most 20 characters, with ekLotOver beyond that; the lot is stored as typed, not upper-cased
// like a quick code.
const TextRule kLot{20, StockProductErr::ekLotOver, 0, TextRule::Store::AsIs};
} // namespace

void StockProduct::setPrice(db::Currency value)
{
    if (value.isZero())
        raise(StockProductErr::ekPriceZero);
    m_price = value;
}

void StockProduct::setStockQuantity(qint32 value)
{
    if (value == 0)
        raise(StockProductErr::ekStockQuantityZero);
    m_stockQuantity = value;
}

void StockProduct::setLot(const QString &value)
{
    m_lot = checkedText(value, kLot);
}

void StockProduct::Save()
{
    SaveScope::run(SaveText::StockProduct, [&] {
        db::Command find;
        find.ActiveConnection = &SharedConnection();
        find.type = db::CommandType::StoredProc;
        find.CommandText = QStringLiteral("Class_StoPro_Save");
        // Lo gets size 1 when the lot is empty, so the parameter never has size 0.
        find.append(QStringLiteral("ProDesID"), db::DataType::Integer, 4, m_productDes.key())
            .append(QStringLiteral("Pri"), db::DataType::Currency, 6, QVariant::fromValue(m_price))
            .append(QStringLiteral("Ex"), db::DataType::Date, 7, m_exp)
            .append(QStringLiteral("SupID"), db::DataType::Integer, 4, m_supplier.key())
            .append(QStringLiteral("Lo"), db::DataType::Text, m_lot.isEmpty() ? 1 : int(m_lot.size()), m_lot)
            .append(QStringLiteral("Ent"), db::DataType::Date, 7, m_enterDate);
        // The first equal lot's ID, read straight from one prepared statement: a save looks
        // up a lot for every line.
        const QVariant equal = find.ExecuteScalar();
        // With no equal lot, the new lot's value (price times quantity) must be storable before
        // Entity::Save books it, so an overflowing figure is refused with nothing written.
        // Example: a price of 2.50 and 4 units give 10.00, which is checked.
        if (!equal.isValid()) {
            SaveScope::storable([&] { return m_price * m_stockQuantity; });
            Entity::Save();
            return;
        }
        // The lot's row must stay above zero (a negative quantity is refused by the table), and
        // its quantity and value within their types: beyond them the save is refused and rolled back.
        db::Statement add(SharedConnection(),
                          QStringLiteral("UPDATE stockProduct SET stockQuantity = stockQuantity + ? WHERE stockProductID = ? "
                                         "RETURNING stockQuantity"),
                          {m_stockQuantity, equal});
        // step reads the RETURNING row holding the lot's new quantity; with no such row the body
        // ends without the checks. On this path the object itself is never saved: its fields serve
        // only as the lookup and the quantity added.
        if (!add.step())
            return;
        // The sum is read as 64 bits and compared with its 32-bit truncation. Example:
        // 2,147,483,000 held plus 1,000 added gives 2,147,484,000, which changes when cut to 32
        // bits, so the save is refused and the update rolls back with it.
        const qint64 quantity = add.rawValue(0).toLongLong();
        if (quantity != qint32(quantity))
            SaveScope::refuseOverflow();
        // The lot's whole value after the addition must be storable, not just this line's share.
        SaveScope::storable([&] { return m_price * quantity; });
    });
}

void StockProduct::Out(qint32 lngStockProductID, qint32 lngOutQuantity)
{
    // Every AppError raised below, including the refusals raised here, leaves as UnkownErr with
    // the StockProductOut text and keeps the first error as its cause.
    try {
        // Zero or a negative quantity is refused before the table is touched.
        if (lngOutQuantity <= 0)
            raise(StockProductErr::ekOutQuantityOver);
        db::Connection &conn = SharedConnection();
        // One conditional step: the row is the truth, not the quantity this object was loaded with.
        if (conn.Execute(QStringLiteral("UPDATE stockProduct SET stockQuantity = stockQuantity - ?2 "
                                        "WHERE stockProductID = ?1 AND stockQuantity >= ?2"),
                         {lngStockProductID, lngOutQuantity})
            == 0) {
            // No row changed means the lot is either gone or holds too little, and this lookup
            // tells the two apart. Example: a lot of 5 asked for 7 still exists, so
            // ekOutQuantityOver; a missing ID gives ekStockProductNotFound.
            if (conn.scalar(QStringLiteral("SELECT 1 FROM stockProduct WHERE stockProductID = ?"), {lngStockProductID}).isValid())
                raise(StockProductErr::ekOutQuantityOver);
            raise(StockProductErr::ekStockProductNotFound);
        }
        // Removes the lot only when this step took it to exactly 0: a lot of 5 with 5 taken out is
        // deleted, but with 3 taken out it stays at 2.
        conn.Execute(QStringLiteral("DELETE FROM stockProduct WHERE stockProductID = ? AND stockQuantity = 0"),
                     {lngStockProductID});
    } catch (const db::AppError &e) {
        throw db::AppError(AppErr::UnkownErr, UnknownText::StockProductOut, e);
    }
}

void StockProduct::raiseNotFound() const
{
    raise(AppErr::UnkownErr, UnknownText::StockProductNotFound);
}

const Table &StockProduct::table() const
{
    // Maps each member to its column. New lots take their IDs from the "StockProduct" MAX_ID key,
    // and SaveText::StockProduct is the text of a failed save.
    static const Table t({QStringLiteral("stockProduct"), {QStringLiteral("stockProductID")},
                          {col::ref(QStringLiteral("productDesID"), &StockProduct::m_productDes),
                           col::money(QStringLiteral("price"), &StockProduct::m_price),
                           col::number(QStringLiteral("stockQuantity"), &StockProduct::m_stockQuantity),
                           col::date(QStringLiteral("exp"), &StockProduct::m_exp, /*keepOnNull=*/true),
                           col::ref(QStringLiteral("supplierID"), &StockProduct::m_supplier),
                           col::text(QStringLiteral("lot"), &StockProduct::m_lot),
                           col::day(QStringLiteral("enterDate"), &StockProduct::m_enterDate)},
                          QStringLiteral("StockProduct"), AppErr::UnkownErr, SaveText::StockProduct});
    return t;
}

StockProducts::StockProducts()
    : EntityCollection({QStringLiteral("Qry_StoProBySuo"), QStringLiteral("All"), QStringLiteral("QueryStoByWhere"),
                        QStringLiteral("StockProductExpState"), QStringLiteral("StockProductDisableExp"),
                        QStringLiteral("StockProductHasEnterExpLimit"), QStringLiteral("StockProductPan")},
                       OnRequest::AsIs)
{
}

namespace {
// The lot's ID: the first column of every list of lots.
const QString kLotColumn = QStringLiteral("库存编号");
} // namespace

void StockProducts::GetAll()
{
    // The second argument names the ID column: 库存编号 here, while the quick-code list uses
    // stockProductID.
    runList(QStringLiteral("Qry_StoProAll"), kLotColumn);
}

void StockProducts::GetByProductDesSuo(const QString &pProductDesSuo)
{
    runList(QStringLiteral("Qry_StoProBySuo"), QStringLiteral("stockProductID"), {suoParameter(pProductDesSuo, 6)});
}

const QString &StockProducts::AllStockProductsSQL()
{
    static const QString sql = QStringLiteral("SELECT * FROM Qry_StoProAll");
    return sql;
}

void StockProducts::runExpiryList(const QString &queryName)
{
    runList(queryName, kLotColumn);
    // An empty expiry list drops the result set instead of keeping an empty one, and adds nothing
    // to the totals.
    if (m_recordset->isEOF()) {
        m_recordset.reset();
        return;
    }
    // Columns 2 and 3 of these lists are passed as the quantity and the value.
    addRowsToTotals(2, 3);
}

void StockProducts::GetStockProductsExpState() { runExpiryList(QStringLiteral("Calcu_StockProductExpState")); }
void StockProducts::GetStockProductDisableExp() { runExpiryList(QStringLiteral("Calcu_StockProductDisableExp")); }
void StockProducts::GetStockProductHasEnterExpLimit()
{
    runExpiryList(QStringLiteral("Calcu_StockProductHasEnterExpLimit"));
}

db::Currency StockProducts::AllStockProductSumTotal()
{
    const auto rs = runSavedQuery(QStringLiteral("Calcu_AllStockProductTotal"));
    return rs->isEOF() || rs->isNull(QStringLiteral("SumTotal")) ? db::Currency() : rs->currency(QStringLiteral("SumTotal"));
}

qint32 StockProducts::AllStockProductAmountTotal()
{
    const auto rs = runSavedQuery(QStringLiteral("Calcu_AllStockProductTotal"));
    return rs->isEOF() || rs->isNull(QStringLiteral("amountTotal")) ? 0 : rs->intValue(QStringLiteral("amountTotal"));
}

void StockProducts::addToTotals(qint64 quantity, db::Currency sum)
{
    // Both sums are computed before either member is written, so a refusal leaves m_amount and
    // m_sumTotal as they were. Example: 2,147,483,000 already counted plus 1,000 passes 32 bits
    // and raises overflow.
    const qint64 amount = m_amount + quantity;
    if (amount != qint32(amount))
        db::raiseOverflow();
    const db::Currency total = m_sumTotal + sum;
    m_amount = qint32(amount);
    m_sumTotal = total;
}

void StockProducts::addRowsToTotals(int quantityColumn, int valueColumn)
{
    // The whole result set is summed in 64 bits first, so the 32-bit check runs once on the total
    // rather than once per row.
    qint64 quantity = 0;
    db::Currency sum;
    for (int row = 0; row < m_recordset->RecordCount(); ++row) {
        quantity += m_recordset->valueAt(row, quantityColumn).toLongLong();
        sum += col::moneyOf(m_recordset->valueAt(row, valueColumn));
    }
    addToTotals(quantity, sum);
}

void StockProducts::StockProductPanDian()
{
    const auto rs = runSavedQuery(QStringLiteral("Qry_StockProductPan"));
    if (rs->isEOF()) {
        m_recordset.reset();
        return;
    }
    // In the stock-taking list, columns 6 and 7 are passed as the quantity and the value.
    addRowsToTotals(6, 7);
}

const QString &StockProducts::QuerySelect()
{
    // Thirteen columns, where 金额 is price times quantity rounded to 4 decimals.
    static const QString select = QStringLiteral(
        "SELECT stockProduct.stockProductID AS 库存编号, productDes.name AS 产品名称, "
        "productDes.suo AS 产品快捷码, productDes.stands AS 规格, stockProduct.price AS 单价, "
        "stockProduct.stockQuantity AS 库存量, ROUND(stockProduct.price * stockProduct.stockQuantity, 4) AS 金额, "
        "productDes.unit AS 单位, stockProduct.lot AS 批号, stockProduct.exp AS 效期, "
        "stockProduct.enterDate AS 入库日期, supplier.name AS 供应商, manufacturer.name AS 生产厂家 "
        "FROM stockProduct INNER JOIN productDes ON productDes.productDesID = stockProduct.productDesID "
        "INNER JOIN supplier ON supplier.supplierID = stockProduct.supplierID "
        "INNER JOIN manufacturer ON manufacturer.manufacturerID = productDes.manufacturerID");
    return select;
}

const QList<QueryField> &StockProducts::QueryFields()
{
    static const QList<QueryField> fields{
        {QStringLiteral("产品名称"), QStringLiteral("productDes.name "), FieldKind::Text, QStringLiteral("productDes.name")},
        {QStringLiteral("产品快捷码"), QStringLiteral("producTDes.suo "), FieldKind::Text, QStringLiteral("productDes.suo")},
        {QStringLiteral("单价"), QStringLiteral("stockProduct.price "), FieldKind::Money,
         QStringLiteral("ROUND(stockProduct.price, 4)")},
        {QStringLiteral("有效期"), QStringLiteral("stockProduct.exp"), FieldKind::Date, QStringLiteral("stockProduct.exp")},
        {QStringLiteral("库存量"), QStringLiteral("stockProduct.stockQuantity"), FieldKind::Number,
         QStringLiteral("stockProduct.stockQuantity")},
        {QStringLiteral("入库时间"), QStringLiteral("stockproduct.enterDate"), FieldKind::Date,
         QStringLiteral("stockProduct.enterDate")},
        {QStringLiteral("供应商"), QStringLiteral("supplier.name"), FieldKind::Text, QStringLiteral("supplier.name")},
        {QStringLiteral("生产厂家"), QStringLiteral("manufacturer.name"), FieldKind::Text, QStringLiteral("manufacturer.name")},
    };
    return fields;
}

void StockProducts::StockProductQuery(const QString &pField, QString &pOperat, QVariant &pValue, const QString &pSort,
                                      ProType pProType)
{
    // queryCondition may raise before anything below runs, which leaves the statement, the result
    // set and the totals untouched.
    const QueryCondition c = queryCondition(QueryFields(), pField, pOperat, pValue, pSort);
    QString sql = QuerySelect() + QStringLiteral(" WHERE ");
    // isExp keeps lots that have an expiry and isNoExp lots that have none; any other type adds no
    // filter.
    if (pProType == isExp)
        sql += QStringLiteral(" stockProduct.exp IS NOT NULL AND ");
    else if (pProType == isNoExp)
        sql += QStringLiteral(" stockProduct.exp IS NULL AND ");
    sql += c.compare + QStringLiteral(" ORDER BY ") + c.orderBy;

    m_recordset.reset();
    m_recordset = openBuiltQuery(sql, {QStringLiteral("金额")});
    m_querySql = sql;
    qint64 quantity = 0;
    db::Currency sum;
    for (int row = 0; row < m_recordset->RecordCount(); ++row) {
        // In QuerySelect's order, column 4 is 单价 and column 5 is 库存量. The value is taken per row
        // as price times quantity, not from the rounded 金额 column. Example: 3 units at 1.50 add 3
        // to the quantity and 4.50 to the value.
        const qint64 q = m_recordset->valueAt(row, 5).toLongLong();
        quantity += q;
        sum += col::moneyOf(m_recordset->valueAt(row, 4)) * q;
    }
    addToTotals(quantity, sum);
}

} // namespace biz
