// Stock lots and the stock lists.

#include "objects.h"

#include "stockproduct.h"

namespace brenmark {

namespace {

// A stock lot with its product, price, quantity, expiry, supplier, entry date and lot text.
class StockProductObject : public BizObject<Brenmark::_StockProduct, biz::StockProduct> {
public:
    using BizObject::BizObject;
    BM_VALUE(qint32, ID, setID)
    BM_OBJECT(_ProductDes, biz::productDes, productDes, setProductDes)
    BM_MONEY(Price, setPrice)
    BM_VALUE(qint32, StockQuantity, setStockQuantity)
    BM_DATE(Exp, setExp)
    BM_OBJECT(_Supplier, biz::Supplier, Supplier, setSupplier)
    BM_DATE(EnterDate, setEnterDate)
    BM_TEXT(Lot, setLot)
    void GetData(qint32 lngID) override { guard([&] { biz().GetData(lngID); }); }
    // lngOutQuantity is a qint32 reference, so a call by name gets the value biz().Out leaves in
    // it copied back into its argument list.
    void Out(qint32 lngStockProductID, qint32 &lngOutQuantity) override
    {
        guard([&] { biz().Out(lngStockProductID, lngOutQuantity); });
    }
};

// The stock list, with queries that refill it and totals over it.
class StockProductsObject : public ListObject<Brenmark::_StockProducts, biz::StockProducts, Brenmark::_StockProduct> {
public:
    using ListObject::ListObject;
    void Add(Brenmark::_StockProduct *&StockProduct) override { add(StockProduct); }
    void GetAll() override { guard([&] { biz().GetAll(); }); }
    void GetByProductDesSuo(QString &pProductDesSuo) override { guard([&] { biz().GetByProductDesSuo(pProductDesSuo); }); }
    Currency AllStockProductSumTotal() override { return guard([&] { return money(biz().AllStockProductSumTotal()); }); }
    qint32 AllStockProductAmountTotal() override { return guard([&] { return biz().AllStockProductAmountTotal(); }); }
    void GetStockProductsExpState() override { guard([&] { biz().GetStockProductsExpState(); }); }
    void GetStockProductDisableExp() override { guard([&] { biz().GetStockProductDisableExp(); }); }
    void GetStockProductHasEnterExpLimit() override { guard([&] { biz().GetStockProductHasEnterExpLimit(); }); }
    void StockProductPanDian() override { guard([&] { biz().StockProductPanDian(); }); }
    // Object::invoke finds a by-reference type by its name; if Brenmark::ProType is not a
    // registered type, the value travels as a 32-bit integer.
    void StockProductQuery(QString &pField, QString &pOperat, QVariant &pValue, QString &pSort,
                           Brenmark::ProType &pProType) override
    {
        // The interface's ProType is converted by value to biz::ProType.
        guard([&] { biz().StockProductQuery(pField, pOperat, pValue, pSort, biz::ProType(pProType)); });
    }
    // The query SQL and the current-query totals are read directly, without guard.
    QString StockProductQuerySQL() override { return biz().StockProductQuerySQL(); }
    qint32 CurrentQueryProductAmount() override { return biz().CurrentQueryProductAmount(); }
    Currency CurrentQueryProductSumTotal() override { return money(biz().CurrentQueryProductSumTotal()); }
    Brenmark::_Recordset *Recordset() override { return recordset(); }
    void setRecordset(Brenmark::_Recordset *value) override { putRecordset(value); }
};

} // namespace

// Empty gives nullptr; otherwise a new wrapper built from the pointer.
Brenmark::_StockProduct *wrap(const std::shared_ptr<biz::StockProduct> &o) { return o ? new StockProductObject(o) : nullptr; }

// StockProduct has no create function, so registration writes only its Interface entry, its
// description says Creatable false, and CreateObject cannot make one by name; a caller reaches it
// only through objects handed out by wrap.
QList<component::server::ClassEntry> stockClasses()
{
    return {
        {"StockProduct", &Brenmark::_StockProduct::staticMetaObject, nullptr},
        {"StockProducts", &Brenmark::_StockProducts::staticMetaObject, create<StockProductsObject>},
    };
}

} // namespace brenmark
