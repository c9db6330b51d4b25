// Goods-in records with their lines and payments, and the goods-in lists.

#include "objects.h"

#include "paymentrecord.h"
#include "productenterrecord.h"
#include "productenterrecorddet.h"
#include "productenterrecords.h"

namespace brenmark {

namespace {

// One line of a goods-in record: product, quantity, price, Exp and lot. Setters and the load and
// save calls run under guard, so a db::AppError from the business object reaches the client as
// component::Error with the same number and text.
class ProductEnterRecordDetObject : public BizObject<Brenmark::_ProductEnterRecordDet, biz::ProductEnterRecordDet> {
public:
    using BizObject::BizObject;
    // BM_OBJECT uses productDes as the member name on both sides, so the business class must spell
    // it the same way. The getter returns a new interface on each call, or null when there is no
    // product.
    BM_OBJECT(_ProductDes, biz::productDes, productDes, setProductDes)
    BM_VALUE(qint32, Quantity, setQuantity)
    BM_MONEY(Price, setPrice)
    BM_DATE(Exp, setExp)
    BM_TEXT(Lot, setLot)
    void GetData(qint32 ProductEnterRecordID, qint32 ProductDesID) override
    {
        // The line is found by a pair of IDs, a goods-in record and a product, not by one key of
        // its own.
        guard([&] { biz().GetData(ProductEnterRecordID, ProductDesID); });
    }
    void SaveTemp() override { guard([&] { biz().SaveTemp(); }); }
    // money copies the raw count of ten-thousandths, so an amount such as 12.3456 crosses without
    // rounding.
    Currency sum() override { return money(biz().sum()); }
};

// Lookup by position or key, removal and enumeration come from ListObject.
class ProductEnterRecordDetsObject
    : public ListObject<Brenmark::_ProductEnterRecordDets, biz::ProductEnterRecordDets, Brenmark::_ProductEnterRecordDet> {
public:
    using ListObject::ListObject;
    // add unwraps the line. One not made by this library raises a type mismatch, which guard
    // reports, and a null line is passed on as an empty pointer.
    void Add(Brenmark::_ProductEnterRecordDet *&CPoductEnterRecordDet) override { add(CPoductEnterRecordDet); }
    void GetByID(qint32 lngProEntRecID) override { biz().GetByID(lngProEntRecID); }
    void GetTempProductEnterRecorderDet() override { guard([&] { biz().GetTempProductEnterRecorderDet(); }); }
    void DeletTempProductEnterRecorderDet() override { guard([&] { biz().DeletTempProductEnterRecorderDet(); }); }
    // Each read gives a new recordset interface over the business list's recordset, or null when
    // it has none.
    Brenmark::_Recordset *Recordset() override { return recordset(); }
};

// A payment made against a goods-in record, with amount, dates, Processer and operator.
class PaymentReordObject : public BizObject<Brenmark::_PaymentReord, biz::PaymentReord> {
public:
    using BizObject::BizObject;
    BM_OBJECT(_ProductEnterRecord, biz::ProductEnterRecord, ProductEnterRecord, setProductEnterRecord)
    BM_MONEY(PaymentAmount, setPaymentAmount)
    BM_DATE(PayDate, setPayDate)
    BM_TEXT(Processer, setProcesser)
    BM_OBJECT(_Operator, biz::Operator, Operator, setOperator)
    BM_DATE(SystemDate, setSystemDate)
    void Save() override { guard([&] { biz().Save(); }); }
};

class PaymentRecordsObject : public ListObject<Brenmark::_PaymentRecords, biz::PaymentRecords, Brenmark::_PaymentReord> {
public:
    using ListObject::ListObject;
    void Add(Brenmark::_PaymentReord *&pPaymentRecord) override { add(pPaymentRecord); }
    void GetPaymentRecords(Brenmark::_ProductEnterRecord *&pProEntRec) override
    {
        // This uses unwrap rather than need, so a null record reaches the business object as an
        // empty pointer. GetBySupplier below raises ObjectNotSet instead.
        guard([&] { biz().GetPaymentRecords(unwrap<biz::ProductEnterRecord>(pProEntRec)); });
    }
};

// A goods-in record: header fields, supplier, payment state, operator and its lines, with totals
// computed by the business object.
class ProductEnterRecordObject : public BizObject<Brenmark::_ProductEnterRecord, biz::ProductEnterRecord> {
public:
    using BizObject::BizObject;
    BM_VALUE(qint32, ID, setID)
    BM_DATE(EnterDate, setEnterDate)
    BM_VALUE(bool, Check, setCheck)
    BM_TEXT(Checker, setChecker)
    BM_TEXT(Qualitier, setQualitier)
    BM_TEXT(InvoiceCode, setInvoiceCode)
    BM_MONEY(ActualPayment, setActualPayment)
    BM_OBJECT(_FundState, biz::FundState, FundState, setFundState)
    BM_OBJECT(_Supplier, biz::Supplier, Supplier, setSupplier)
    BM_DATE(SystemDate, setSystemDate)
    BM_OBJECT(_Operator, biz::Operator, Operator, setOperator)
    BM_TEXT(Remark, setRemark)
    BM_OBJECT(_ProductEnterRecordDets, biz::ProductEnterRecordDets, ProductEnterRecordDets, setProductEnterRecordDets)
    void GetData(qint32 lngID) override { guard([&] { biz().GetData(lngID); }); }
    // The payment may be null, since unwrap lets it through. The qint32 result is whatever the
    // business Save returns.
    qint32 Save(Brenmark::_PaymentReord *&pPaymentRecord) override
    {
        return guard([&] { return biz().Save(unwrap<biz::PaymentReord>(pPaymentRecord)); });
    }
    Currency SumTotal() override { return guard([&] { return money(biz().SumTotal()); }); }
    Currency Arrearage() override { return guard([&] { return money(biz().Arrearage()); }); }
};

// Goods-in records chosen by supplier and dates or by a field query, with totals over a date
// range.
class ProductEnterRecordsObject
    : public ListObject<Brenmark::_ProductEnterRecords, biz::ProductEnterRecords, Brenmark::_ProductEnterRecord> {
public:
    using ListObject::ListObject;
    void Add(Brenmark::_ProductEnterRecord *&ProductEnterRecord) override { add(ProductEnterRecord); }
    void GetBySupplier(Brenmark::_Supplier *&pSupplier, QDate &pStartDate, QDate &pEndDate) override
    {
        // need turns a null supplier into ObjectNotSet and a foreign one into a type mismatch.
        // Both are raised inside guard, so the client sees component::Error.
        guard([&] { biz().GetBySupplier(need<biz::Supplier>(pSupplier), pStartDate, pEndDate); });
    }
    Currency ProductEnterRecsSumTotal(QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().ProductEnterRecsSumTotal(pStartDate, pEndDate)); });
    }
    Currency ProductEnterRecordsActualIncomeSumToal(QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().ProductEnterRecordsActualIncomeSumToal(pStartDate, pEndDate)); });
    }
    Currency ProductEnterRecordsArrearage(QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().ProductEnterRecordsArrearage(pStartDate, pEndDate)); });
    }
    // Field, operator, value and sort order are handed to the business list untouched, together
    // with the date range.
    void ProductEnterRecordQuery(QString &pField, QString &pOperat, QVariant &pValue, QString &pSort, QDate &pStartDate,
                                 QDate &pEndDate) override
    {
        guard([&] { biz().ProductEnterRecordQuery(pField, pOperat, pValue, pSort, pStartDate, pEndDate); });
    }
    QString ProductEnterRecordQuerySQL() override { return biz().ProductEnterRecordQuerySQL(); }
    Currency CurrentQueryEnterRecordsSumTotal() override { return money(biz().CurrentQueryEnterRecordsSumTotal()); }
    Currency CurrentQueryEnterRecordsActualSumTotal() override { return money(biz().CurrentQueryEnterRecordsActualSumTotal()); }
    Brenmark::_Recordset *Recordset() override { return recordset(); }
    // putRecordset turns the interface back into a db::RecordsetPtr through recordsetOf, under
    // guard.
    void setRecordset(Brenmark::_Recordset *value) override { putRecordset(value); }
};

} // namespace

// Each call makes a new interface that shares the same business object, so two wraps of one record
// are distinct objects over one state. A null pointer gives a null interface.
Brenmark::_ProductEnterRecordDet *wrap(const std::shared_ptr<biz::ProductEnterRecordDet> &o)
{
    return o ? new ProductEnterRecordDetObject(o) : nullptr;
}
Brenmark::_ProductEnterRecordDets *wrap(const std::shared_ptr<biz::ProductEnterRecordDets> &o)
{
    return o ? new ProductEnterRecordDetsObject(o) : nullptr;
}
Brenmark::_PaymentReord *wrap(const std::shared_ptr<biz::PaymentReord> &o) { return o ? new PaymentReordObject(o) : nullptr; }
Brenmark::_ProductEnterRecord *wrap(const std::shared_ptr<biz::ProductEnterRecord> &o)
{
    return o ? new ProductEnterRecordObject(o) : nullptr;
}

// Each entry gives a class name, its interface meta-object, and a create function that builds the
// class over a fresh business object from make_shared.
QList<component::server::ClassEntry> goodsInClasses()
{
    return {
        {"PaymentRecords", &Brenmark::_PaymentRecords::staticMetaObject, create<PaymentRecordsObject>},
        {"PaymentReord", &Brenmark::_PaymentReord::staticMetaObject, create<PaymentReordObject>},
        {"ProductEnterRecord", &Brenmark::_ProductEnterRecord::staticMetaObject, create<ProductEnterRecordObject>},
        {"ProductEnterRecordDet", &Brenmark::_ProductEnterRecordDet::staticMetaObject, create<ProductEnterRecordDetObject>},
        {"ProductEnterRecordDets", &Brenmark::_ProductEnterRecordDets::staticMetaObject, create<ProductEnterRecordDetsObject>},
        {"ProductEnterRecords", &Brenmark::_ProductEnterRecords::staticMetaObject, create<ProductEnterRecordsObject>},
    };
}

} // namespace brenmark
