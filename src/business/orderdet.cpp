/*
 * Checks and stores one sales-order line, taken from a stock lot. setStockProduct copies the lot's
 * product and supplier, and setQuantity measures against that lot, so the lot must be set before
 * the quantity. Save runs under the order's save text and, in this order, writes the customer's
 * last price, takes the stock out of the lot and inserts the line row keyed by order, product and
 * supplier. SaveTemp copies a line into the scratch table reached through OrderScratch(), which
 * OrderDets also binds to.
 */
#include "orderdet.h"

#include "errenum.h"
#include "librarybuild.h"
#include "manufacturer.h"
#include "savescope.h"

namespace biz {

namespace {
// Up to 20 characters, stored as typed; a blank lot is allowed.
const TextRule kLot{20, OrderDetErr::ekLotOver, 0, TextRule::Store::AsIs};
} // namespace

void orderDet::setPrice(db::Currency value)
{
    // Only zero is refused; -1.50 passes and is stored.
    if (value.isZero())
        raise(OrderDetErr::ekPriceZero);
    m_price = value;
}

void orderDet::setQuantity(qint32 value)
{
    // Zero and negatives share ekQuantityZero; a negative value adds its own text.
    if (value == 0)
        raise(OrderDetErr::ekQuantityZero);
    // A negative quantity would put stock back through the stock-out.
    if (value < 0)
        raise(OrderDetErr::ekQuantityZero, QuantityText::SaleNotPositive);
    if (!m_stockProduct)
        raise(OrderDetErr::ekStockProductNo, OrderDetText::QuantityWithoutLot);
    // Compares against the stock the lot object holds now: with 10 in the lot, 10 is kept and 11
    // raises.
    if (m_stockProduct->StockQuantity() < value)
        raise(OrderDetErr::ekQuntityOverStockQuantuty);
    m_quantity = value;
}

std::shared_ptr<biz::StockProduct> orderDet::StockProduct() const
{
    if (!m_stockProduct)
        raise(OrderDetErr::ekStockProductNo, OrderDetText::NoLot);
    return m_stockProduct;
}

void orderDet::setStockProduct(const std::shared_ptr<biz::StockProduct> &value)
{
    if (!value)
        raise(OrderDetErr::ekStockProductNo, OrderDetText::NoLot);
    // An unsaved lot is refused before product and supplier are copied, so a failure leaves the
    // line unchanged.
    if (value->ID() == 0)
        raise(OrderDetErr::ekStockProductNo, OrderDetText::LotWithoutID);
    // These overwrite any product or supplier set earlier, keeping the line consistent with its
    // lot.
    m_productDes.set(value->productDes());
    m_supplier.set(value->Supplier());
    m_stockProduct = value;
}

void orderDet::setLot(const QString &value)
{
    m_lot = checkedText(value, kLot);
}

void orderDet::GetData(qint32 OrderID, qint32 ProductDesID, qint32 SupplierID)
{
    // Skips the read only when all three key parts match the line already loaded.
    if (m_isGetData && OrderID == m_orderID && ProductDesID == m_productDes.key() && SupplierID == m_supplier.key())
        return;
    // The keys are stored only after a successful read, so a failed read keeps the previous keys.
    if (!table().read(*this, {OrderID, ProductDesID, SupplierID}))
        raise(AppErr::UnkownErr, UnknownText::LineNotFound);
    m_orderID = OrderID;
    m_productDes.setKey(ProductDesID);
    m_supplier.setKey(SupplierID);
    m_isGetData = true;
}

void orderDet::Save(const QDate &dOrderDate, qint32 lngOrderID)
{
    SaveScope::run(SaveText::Order, [&] {
        SaveScope::storable([&] { return sum(); });
        m_orderID = lngOrderID;
        // A line with no last-price record fails before anything is written for it.
        if (!m_customerOrderedProduct)
            throw db::AppError(AppErr::UnkownErr, QStringLiteral("CustomerOrderedProduct IS NULL"));
        m_customerOrderedProduct->setOrderedDate(dOrderDate);
        m_customerOrderedProduct->setOrderedPrice(m_price);
        m_customerOrderedProduct->Save();
        const auto lot = StockProduct();
        // The stock-out comes before the row insert, using the lot's own ID.
        lot->Out(lot->ID(), m_quantity);
        // Each save appends a new row; saving a line twice writes it twice.
        table().insert(*this, {m_orderID, m_productDes.key(), m_supplier.key()});
    });
}

void orderDet::SaveTemp()
{
    try {
        const auto product = productDes();
        // Lines read back from the database carry no lot, so stockProductID is written as null.
        const auto lot = m_stockProduct ? QVariant(m_stockProduct->ID()) : QVariant();
        // The column list and the value list must stay in the same order.
        OrderScratch().append({QStringLiteral("proDesName"), QStringLiteral("quantity"), QStringLiteral("price"),
                               QStringLiteral("stands"), QStringLiteral("exp"), QStringLiteral("lot"),
                               QStringLiteral("manufacturerName"), QStringLiteral("supplierName"),
                               QStringLiteral("stockProductID")},
                              {product->Name(), m_quantity, QVariant::fromValue(m_price), product->Stands(),
                               QVariant(m_exp), m_lot, product->manufacturer()->Name(), Supplier()->Name(), lot});
    } catch (const db::AppError &e) {
        // Library build: the failure reaches the caller as it is.
        if (isLibraryBuild())
            throw;
        // Other builds wrap the error under the scratch-save text.
        throw db::AppError(AppErr::UnkownErr, UnknownText::OrderDetSaveTemp, e);
    }
}

const Table &orderDet::table() const
{
    // The three-part key matches GetData; an empty name and 0 mean a missing row raises nothing
    // here, and GetData raises instead when read returns false.
    static const Table t({QStringLiteral("orderDet"),
                          {QStringLiteral("orderID"), QStringLiteral("productDesID"), QStringLiteral("supplierID")},
                          {col::money(QStringLiteral("price"), &orderDet::m_price),
                           col::number(QStringLiteral("quantity"), &orderDet::m_quantity),
                           col::date(QStringLiteral("exp"), &orderDet::m_exp),
                           col::text(QStringLiteral("lot"), &orderDet::m_lot)},
                          QString(), 0, SaveText::Order});
    return t;
}

// Binds the collection to the "Temp_OrderDet" data member and the shared scratch table.
OrderDets::OrderDets()
    : LineCollection(QStringLiteral("Temp_OrderDet"), OrderScratch())
{
}

} // namespace biz
