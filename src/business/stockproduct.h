#pragma once

#include "collection.h"
#include "currency.h"
#include "entity.h"
#include "entityref.h"
#include "errenum.h"
#include "productdes.h"
#include "querybuilder.h"
#include "supplier.h"

#include <QDate>

namespace biz {

// One stock lot: a quantity of one product bought from one supplier at one price, with its
// lot number, expiry (a null date: none) and goods-in date. Stock changes only inside the
// save of a goods-in record (Save) or of a sales order (Out).
class StockProduct : public Entity {
public:
    // Loaded by the key on first use.
    std::shared_ptr<biz::productDes> productDes() { return m_productDes.get(); }
    void setProductDes(const std::shared_ptr<biz::productDes> &value) { m_productDes.set(value); }
    db::Currency Price() const { return m_price; }
    // 0 raises 12001; any other value, a negative one too, is kept.
    void setPrice(db::Currency value);
    qint32 StockQuantity() const { return m_stockQuantity; }
    // 0 raises 12002.
    void setStockQuantity(qint32 value);
    const QDate &Exp() const { return m_exp; }
    void setExp(const QDate &value) { m_exp = db::checkedDate(value); }
    std::shared_ptr<biz::Supplier> Supplier() { return m_supplier.get(); }
    void setSupplier(const std::shared_ptr<biz::Supplier> &value) { m_supplier.set(value); }
    const QDate &EnterDate() const { return m_enterDate; }
    void setEnterDate(const QDate &value) { m_enterDate = db::checkedDate(value); }
    const QString &Lot() const { return m_lot; }
    // Kept with its blanks; more than 20 characters without them raise 12005.
    void setLot(const QString &value);

    // Stock-in of a goods-in line: adds the quantity to the lot equal in product, price,
    // expiry, supplier, lot number and goods-in day, or books a new lot (ID then holds it).
    // Runs inside the goods-in record's save; a failure raises SaveErr "库存产品操作出错".
    void Save();
    // Takes the quantity off the lot's row, provided the row still holds at least that much,
    // and deletes the lot when it reaches 0. Any failure raises UnkownErr "出库操作发生错误".
    void Out(qint32 lngStockProductID, qint32 lngOutQuantity);

protected:
    const Table &table() const override;
    [[noreturn]] void raiseNotFound() const override;

private:
    EntityRef<biz::productDes> m_productDes;
    db::Currency m_price;
    qint32 m_stockQuantity = 0;
    QDate m_exp;
    EntityRef<biz::Supplier> m_supplier;
    QDate m_enterDate;
    QString m_lot;
};

// Lists of stock lots (each item carries only its ID), the stock totals, the stock-taking
// list and the stock query. The running totals add up every stock-taking list and query run
// on the object.
class StockProducts : public EntityCollection<StockProduct> {
public:
    StockProducts();

    // Every lot, with the thirteen columns of the stock query.
    void GetAll();
    // The statement of that list, for its printed list.
    static const QString &AllStockProductsSQL();
    // The lots of the products whose quick code matches the typed code (blanks trimmed).
    void GetByProductDesSuo(const QString &pProductDesSuo);
    // The whole stock: value and quantity. Each runs the totals query anew and keeps it as
    // the result set (with "stockProductCount", the number of lots); 0 for an empty stock.
    db::Currency AllStockProductSumTotal();
    qint32 AllStockProductAmountTotal();
    // The expiry lists, added to the running totals; an empty list leaves no result set.
    void GetStockProductsExpState();
    void GetStockProductDisableExp();
    void GetStockProductHasEnterExpLimit();
    // The stock-taking list, added to the running totals; an empty one leaves no result set.
    void StockProductPanDian();
    // Builds and runs the stock query "<field> <operator> <value> ORDER BY <field> <sort>"
    // under the expiry filter (see queryCondition), and adds its rows to the running totals.
    // A failure leaves the statement and the totals as they were.
    void StockProductQuery(const QString &pField, QString &pOperat, QVariant &pValue, const QString &pSort,
                           ProType pProType);

    const QString &StockProductQuerySQL() const { return m_querySql; }
    qint32 CurrentQueryProductAmount() const { return m_amount; }
    db::Currency CurrentQueryProductSumTotal() const { return m_sumTotal; }
    void setRecordset(db::RecordsetPtr recordset) { m_recordset = std::move(recordset); }

    // The fields of the stock query window, in list order.
    static const QList<QueryField> &QueryFields();
    // The selection of the stock query, without condition.
    static const QString &QuerySelect();

private:
    void runExpiryList(const QString &queryName);
    // Adds the quantity and value columns of every row of the result set to the totals.
    void addRowsToTotals(int quantityColumn, int valueColumn);
    void addToTotals(qint64 quantity, db::Currency sum);

    QString m_querySql;
    qint32 m_amount = 0;
    db::Currency m_sumTotal;
};

} // namespace biz
