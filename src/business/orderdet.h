#pragma once

#include "currency.h"
#include "customerorderedproduct.h"
#include "entity.h"
#include "entityref.h"
#include "linecollection.h"
#include "productdes.h"
#include "stockproduct.h"
#include "supplier.h"

#include <QDate>

namespace biz {

// One line of a sales order, taken from one stock lot. A line row has no key of its own: it is
// found by order, product and supplier, and every save appends one.
class orderDet : public Row {
public:
    // Loaded by the key on first use.
    std::shared_ptr<biz::productDes> productDes() { return m_productDes.get(); }
    db::Currency Price() const { return m_price; }
    // 0 raises 7001; a negative price is kept.
    void setPrice(db::Currency value);
    qint32 Quantity() const { return m_quantity; }
    // 0 or less raises 7002, no lot 7004, more than the lot holds (as loaded) 7003.
    void setQuantity(qint32 value);
    const QDate &Exp() const { return m_exp; }
    void setExp(const QDate &value) { m_exp = db::checkedDate(value); }
    std::shared_ptr<biz::Supplier> Supplier() { return m_supplier.get(); }
    // The customer's last price of the product, written when the order is saved.
    void setCustomerOrderedProduct(const std::shared_ptr<biz::CustomerOrderedProduct> &value)
    {
        m_customerOrderedProduct = value;
    }
    // Raises 7004 when no lot is held.
    std::shared_ptr<biz::StockProduct> StockProduct() const;
    // Takes the lot's product and supplier; price, expiry and lot number stay the caller's.
    void setStockProduct(const std::shared_ptr<biz::StockProduct> &value);
    const QString &Lot() const { return m_lot; }
    // Kept with its blanks; more than 20 characters without them raise 7005.
    void setLot(const QString &value);

    // Loads a saved line; does nothing when that line is loaded already.
    void GetData(qint32 OrderID, qint32 ProductDesID, qint32 SupplierID);
    // Inside the order's save: the customer's last price, the stock-out, then the line row.
    void Save(const QDate &dOrderDate, qint32 lngOrderID);
    // Appends the line to the order scratch table.
    void SaveTemp();
    // Price × quantity.
    db::Currency sum() const { return m_price * m_quantity; }

    qint32 OrderID() const { return m_orderID; }
    void setOrderID(qint32 value) { m_orderID = value; }
    void setProductDes(const std::shared_ptr<biz::productDes> &value) { m_productDes.set(value); }
    void setQuantityNoCheck(qint32 value) { m_quantity = value; }
    void setSupplier(const std::shared_ptr<biz::Supplier> &value) { m_supplier.set(value); }
    bool IsGetData() const { return m_isGetData; }

protected:
    const Table &table() const override;

private:
    qint32 m_orderID = 0;
    EntityRef<biz::productDes> m_productDes;
    db::Currency m_price;
    qint32 m_quantity = 0;
    QDate m_exp;
    EntityRef<biz::Supplier> m_supplier;
    std::shared_ptr<biz::CustomerOrderedProduct> m_customerOrderedProduct;
    std::shared_ptr<biz::StockProduct> m_stockProduct;
    QString m_lot;
    bool m_isGetData = false;
};

// The lines of one sales order, and the order scratch table as data member "Temp_OrderDet".
class OrderDets : public LineCollection<orderDet> {
public:
    OrderDets();

    void GetTempOrderDet() { openScratch(); }
    void DeletTempOrderDet() const { emptyScratch(); }
};

} // namespace biz
