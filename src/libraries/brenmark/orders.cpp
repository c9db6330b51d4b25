// Sales orders with their lines and receipts, customers' last prices, and the order lists.

#include "objects.h"

#include "customerorderedproduct.h"
#include "incomerecord.h"
#include "order.h"
#include "orderdet.h"
#include "orders.h"

namespace brenmark {

namespace {

// Wraps a biz::CustomerOrderedProduct, a customer's last price for a product, for callers by name;
// the BM_ lines declare getter and setter pairs under the names they give, and each hand-written
// member forwards to biz() inside guard.
class CustomerOrderedProductObject : public BizObject<Brenmark::_CustomerOrderedProduct, biz::CustomerOrderedProduct> {
public:
    using BizObject::BizObject;
    BM_OBJECT(_Customer, biz::Customer, Customer, setCustomer)
    BM_OBJECT(_ProductDes, biz::productDes, productDes, setProductDes)
    BM_MONEY(OrderedPrice, setOrderedPrice)
    BM_DATE(OrderedDate, setOrderedDate)
    bool GetData(Brenmark::_Customer *&pCustomer, Brenmark::_ProductDes *&pProductDes) override
    {
        // Both arguments are pointer references, which Object::invoke passes as interface pointers
        // and never copies back, so only the bool comes back to a caller by name.
        return guard([&] { return biz().GetData(unwrap<biz::Customer>(pCustomer), unwrap<biz::productDes>(pProductDes)); });
    }
    void Save() override { guard([&] { biz().Save(); }); }
};

// An order line: productDes and Supplier are declared with BM_OBJECT_GET and no setter, and the
// customer-ordered product has a setter only.
class OrderDetObject : public BizObject<Brenmark::_OrderDet, biz::orderDet> {
public:
    using BizObject::BizObject;
    BM_OBJECT_GET(_ProductDes, productDes)
    BM_MONEY(Price, setPrice)
    BM_VALUE(qint32, Quantity, setQuantity)
    BM_DATE(Exp, setExp)
    BM_OBJECT_GET(_Supplier, Supplier)
    void setCustomerOrderedProduct(Brenmark::_CustomerOrderedProduct *value) override
    {
        guard([&] { biz().setCustomerOrderedProduct(unwrap<biz::CustomerOrderedProduct>(value)); });
    }
    BM_OBJECT(_StockProduct, biz::StockProduct, StockProduct, setStockProduct)
    BM_TEXT(Lot, setLot)
    void GetData(qint32 OrderID, qint32 ProductDesID, qint32 SupplierID) override
    {
        guard([&] { biz().GetData(OrderID, ProductDesID, SupplierID); });
    }
    // Save needs the order's date and ID from the caller, while SaveTemp takes neither.
    void Save(const QDate &dOrderDate, qint32 lngOrderID) override { guard([&] { biz().Save(dOrderDate, lngOrderID); }); }
    void SaveTemp() override { guard([&] { biz().SaveTemp(); }); }
    // sum is read directly and converted by money, without guard.
    Currency sum() override { return money(biz().sum()); }
};

// The list of an order's lines; Add and Recordset come from ListObject helpers, and the
// temporary-line calls go to biz() inside guard.
class OrderDetsObject : public ListObject<Brenmark::_OrderDets, biz::OrderDets, Brenmark::_OrderDet> {
public:
    using ListObject::ListObject;
    void Add(Brenmark::_OrderDet *&OrderDet) override { add(OrderDet); }
    void GetTempOrderDet() override { guard([&] { biz().GetTempOrderDet(); }); }
    void DeletTempOrderDet() override { guard([&] { biz().DeletTempOrderDet(); }); }
    // This list exposes Recordset without a setter, unlike the order and stock lists.
    Brenmark::_Recordset *Recordset() override { return recordset(); }
};

// A receipt against an order, with its amount, dates, processer and operator.
class IncomeRecordObject : public BizObject<Brenmark::_IncomeRecord, biz::IncomeRecord> {
public:
    using BizObject::BizObject;
    BM_OBJECT(_Order, biz::Order, Order, setOrder)
    BM_MONEY(IncomeAmount, setIncomeAmount)
    BM_DATE(IncomeDate, setIncomeDate)
    BM_TEXT(Processer, setProcesser)
    BM_OBJECT(_Operator, biz::Operator, Operator, setOperator)
    BM_DATE(SystemDate, setSystemDate)
    void Save() override { guard([&] { biz().Save(); }); }
};

// An order with its customer, employee, payment state, lines and totals.
class OrderObject : public BizObject<Brenmark::_Order, biz::Order> {
public:
    using BizObject::BizObject;
    BM_VALUE(qint32, ID, setID)
    BM_DATE(OrderDate, setOrderDate)
    BM_DATE(outDate, setOutDate)
    BM_OBJECT(_Customer, biz::Customer, Customer, setCustomer)
    BM_OBJECT(_Employee, biz::employee, employee, setEmployee)
    BM_MONEY(ActualIncome, setActualIncome)
    BM_OBJECT(_FundState, biz::FundState, FundState, setFundState)
    BM_TEXT(Stocker, setStocker)
    BM_TEXT(Qualitier, setQualitier)
    BM_DATE(SystemDate, setSystemDate)
    BM_OBJECT(_Operator, biz::Operator, Operator, setOperator)
    BM_TEXT(Remark, setRemark)
    BM_OBJECT(_OrderDets, biz::OrderDets, OrderDets, setOrderDets)
    void GetData(qint32 lngID) override { guard([&] { biz().GetData(lngID); }); }
    // The receipt goes in through unwrap and the qint32 from biz().Save comes back.
    qint32 Save(Brenmark::_IncomeRecord *&pIncomeRecord) override
    {
        return guard([&] { return biz().Save(unwrap<biz::IncomeRecord>(pIncomeRecord)); });
    }
    Currency SumTotal() override { return guard([&] { return money(biz().SumTotal()); }); }
    Currency Arrearage() override { return guard([&] { return money(biz().Arrearage()); }); }
};

class OrdersObject : public ListObject<Brenmark::_Orders, biz::Orders, Brenmark::_Order> {
public:
    using ListObject::ListObject;
    // add takes the order, and the result is always an empty QVariant, so a caller by name gets an
    // invalid value.
    QVariant Add(Brenmark::_Order *&Order) override
    {
        add(Order);
        return {};
    }
    // The dates are QDate references, so Object::invoke copies their values back into the caller's
    // argument list after the call; the customer goes through need rather than unwrap.
    void GetByCustomer(Brenmark::_Customer *&pCustomer, QDate &pStartDate, QDate &pEndDate) override
    {
        guard([&] { biz().GetByCustomer(need<biz::Customer>(pCustomer), pStartDate, pEndDate); });
    }
    Currency OrdersSumTotal(QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().OrdersSumTotal(pStartDate, pEndDate)); });
    }
    Currency OrdersActualIncomeSumToal(QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().OrdersActualIncomeSumToal(pStartDate, pEndDate)); });
    }
    Currency OrdersArrearage(QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().OrdersArrearage(pStartDate, pEndDate)); });
    }
    // A caller by name must pass all six values, since invoke matches members by name and argument
    // count.
    void OrderQuery(QString &pField, QString &pOperat, QVariant &pValue, QString &pSort, QDate &pStartDate,
                    QDate &pEndDate) override
    {
        guard([&] { biz().OrderQuery(pField, pOperat, pValue, pSort, pStartDate, pEndDate); });
    }
    // These three are read directly without guard.
    QString OrderQuerySQL() override { return biz().OrderQuerySQL(); }
    Currency CurrentQueryOrdersSumTotal() override { return money(biz().CurrentQueryOrdersSumTotal()); }
    Currency CurrentQueryOrdersActualSumTotal() override { return money(biz().CurrentQueryOrdersActualSumTotal()); }
    Brenmark::_Recordset *Recordset() override { return recordset(); }
    // putRecordset lets a caller by name replace the list's recordset.
    void setRecordset(Brenmark::_Recordset *value) override { putRecordset(value); }
};

} // namespace

// An empty shared pointer gives nullptr, and any other gets a new wrapper built from it; the other
// wrap overloads follow the same rule.
Brenmark::_CustomerOrderedProduct *wrap(const std::shared_ptr<biz::CustomerOrderedProduct> &o)
{
    return o ? new CustomerOrderedProductObject(o) : nullptr;
}
Brenmark::_OrderDet *wrap(const std::shared_ptr<biz::orderDet> &o) { return o ? new OrderDetObject(o) : nullptr; }
Brenmark::_OrderDets *wrap(const std::shared_ptr<biz::OrderDets> &o) { return o ? new OrderDetsObject(o) : nullptr; }
Brenmark::_IncomeRecord *wrap(const std::shared_ptr<biz::IncomeRecord> &o) { return o ? new IncomeRecordObject(o) : nullptr; }
Brenmark::_Order *wrap(const std::shared_ptr<biz::Order> &o) { return o ? new OrderObject(o) : nullptr; }

// Each entry gives the class name, the interface's meta-object and a create function. All six here
// have one, so registration gives each a ProgID made of the library's name, a dot and this name.
QList<component::server::ClassEntry> orderClasses()
{
    return {
        {"CustomerOrderedProduct", &Brenmark::_CustomerOrderedProduct::staticMetaObject, create<CustomerOrderedProductObject>},
        {"IncomeRecord", &Brenmark::_IncomeRecord::staticMetaObject, create<IncomeRecordObject>},
        {"Order", &Brenmark::_Order::staticMetaObject, create<OrderObject>},
        {"OrderDet", &Brenmark::_OrderDet::staticMetaObject, create<OrderDetObject>},
        {"OrderDets", &Brenmark::_OrderDets::staticMetaObject, create<OrderDetsObject>},
        {"Orders", &Brenmark::_Orders::staticMetaObject, create<OrdersObject>},
    };
}

} // namespace brenmark
