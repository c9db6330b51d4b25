#pragma once

// What every class of Brenmark shares: the business object behind each interface, the
// translation of failures and values at the library's edge, and the members that the entity
// and collection classes have in common.

#include "brenmark.h"
#include "server.h"

#include "apperror.h"
#include "collection.h"
#include "currency.h"
#include "recordset.h"

#include <QList>
#include <memory>
#include <type_traits>

namespace db { class Connection; }
namespace biz {
class Customer;
class CustomerOrderedProduct;
class employee;
class FundState;
class IncomeRecord;
class manufacturer;
class Operator;
class Order;
class orderDet;
class OrderDets;
class PaymentReord;
class ProductEnterRecord;
class ProductEnterRecordDet;
class ProductEnterRecordDets;
class productDes;
class role;
class StockProduct;
class Supplier;
}

namespace brenmark {

using component::Currency;

// A failure leaves the library as the client's error type, with its number and text.
template <class F>
auto guard(F &&body) -> decltype(body())
{
    try {
        return body();
    } catch (const db::AppError &e) {
        throw component::Error(e.number(), e.description());
    } catch (const component::Error &) {
        throw;
    } catch (const std::exception &e) {
        throw component::Error(db::RuntimeErr::GenericFailure, QString::fromLocal8Bit(e.what()));
    }
}

inline Currency money(db::Currency value) { return Currency{value.raw()}; }
inline db::Currency money(Currency value) { return db::Currency::fromRaw(value.tenThousandths); }

// Holds the business object behind an interface.
template <class B>
class Holder {
public:
    explicit Holder(std::shared_ptr<B> object) : m_object(std::move(object)) {}
    virtual ~Holder() = default;
    const std::shared_ptr<B> &object() const { return m_object; }

protected:
    B &biz() const { return *m_object; }

private:
    std::shared_ptr<B> m_object;
};

template <class I, class B>
class BizObject : public component::server::Object<I>, public Holder<B> {
public:
    using Biz = B;
    explicit BizObject(std::shared_ptr<B> object) : Holder<B>(std::move(object)) {}
};

// The business object behind an interface pointer: none for null; an object that this
// library did not make is a type mismatch.
template <class B, class I>
std::shared_ptr<B> unwrap(I *object)
{
    if (!object)
        return nullptr;
    auto *holder = dynamic_cast<Holder<B> *>(object);
    if (!holder)
        db::raiseTypeMismatch();
    return holder->object();
}

// The same where an object must be given.
template <class B, class I>
B &need(I *object)
{
    const std::shared_ptr<B> b = unwrap<B>(object);
    if (!b)
        db::raiseObjectNotSet();
    return *b;
}

// A new interface of each business object (null for none); defined beside its class.
Brenmark::_Customer *wrap(const std::shared_ptr<biz::Customer> &);
Brenmark::_CustomerOrderedProduct *wrap(const std::shared_ptr<biz::CustomerOrderedProduct> &);
Brenmark::_Employee *wrap(const std::shared_ptr<biz::employee> &);
Brenmark::_FundState *wrap(const std::shared_ptr<biz::FundState> &);
Brenmark::_IncomeRecord *wrap(const std::shared_ptr<biz::IncomeRecord> &);
Brenmark::_Manufacturer *wrap(const std::shared_ptr<biz::manufacturer> &);
Brenmark::_Operator *wrap(const std::shared_ptr<biz::Operator> &);
Brenmark::_Order *wrap(const std::shared_ptr<biz::Order> &);
Brenmark::_OrderDet *wrap(const std::shared_ptr<biz::orderDet> &);
Brenmark::_OrderDets *wrap(const std::shared_ptr<biz::OrderDets> &);
Brenmark::_PaymentReord *wrap(const std::shared_ptr<biz::PaymentReord> &);
Brenmark::_ProductDes *wrap(const std::shared_ptr<biz::productDes> &);
Brenmark::_ProductEnterRecord *wrap(const std::shared_ptr<biz::ProductEnterRecord> &);
Brenmark::_ProductEnterRecordDet *wrap(const std::shared_ptr<biz::ProductEnterRecordDet> &);
Brenmark::_ProductEnterRecordDets *wrap(const std::shared_ptr<biz::ProductEnterRecordDets> &);
Brenmark::_Recordset *wrap(const db::RecordsetPtr &);
Brenmark::_Role *wrap(const std::shared_ptr<biz::role> &);
Brenmark::_StockProduct *wrap(const std::shared_ptr<biz::StockProduct> &);
Brenmark::_Supplier *wrap(const std::shared_ptr<biz::Supplier> &);
// The thread's shared connection as it is at each call.
Brenmark::_Connection *wrapSharedConnection();
Brenmark::_Enumerator *enumerate(QList<component::Ref<component::Dispatch>> items);

// The create function of a creatable class: a new business object behind its interface.
template <class Impl>
component::Dispatch *create()
{
    return new Impl(std::make_shared<typename Impl::Biz>());
}

// Each part of the class table, beside its classes.
QList<component::server::ClassEntry> masterDataClasses();
QList<component::server::ClassEntry> operatorClasses();
QList<component::server::ClassEntry> stockClasses();
QList<component::server::ClassEntry> orderClasses();
QList<component::server::ClassEntry> goodsInClasses();
QList<component::server::ClassEntry> dataAccessClasses();

// The members that every collection has alike: its items by position or key, the number of
// them, their enumeration, and its result set by data-member name.
template <class I, class B, class ItemI>
class ListObject : public BizObject<I, B> {
public:
    explicit ListObject(std::shared_ptr<B> object) : BizObject<I, B>(std::move(object)) {}

    ItemI *Item(QVariant &vntIndexKey) override
    {
        return guard([&] { return isKey(vntIndexKey) ? wrap(this->biz().Item(vntIndexKey.toString())) : wrap(this->biz().Item(position(vntIndexKey))); });
    }
    qint32 Count() override { return this->biz().Count(); }
    void Remove(QVariant &vntIndexKey) override
    {
        guard([&] { isKey(vntIndexKey) ? this->biz().Remove(vntIndexKey.toString()) : this->biz().Remove(position(vntIndexKey)); });
    }
    Brenmark::_Enumerator *NewEnum() override
    {
        QList<component::Ref<component::Dispatch>> items;
        for (const auto &item : this->biz())
            items.append(component::Ref<component::Dispatch>(wrap(item)));
        return enumerate(std::move(items));
    }
    Brenmark::_Recordset *GetDataMember(QString &DataMember) override
    {
        return guard([&] { return wrap(this->biz().GetDataMember(DataMember)); });
    }

protected:
    void add(ItemI *item)
    {
        guard([&] { this->biz().Add(unwrap<typename B::Ptr::element_type>(item)); });
    }
    Brenmark::_Recordset *recordset() { return wrap(this->biz().Recordset()); }
    void putRecordset(Brenmark::_Recordset *value);

private:
    // A text names an item by its key; anything else is a position from 1.
    static bool isKey(const QVariant &key) { return key.typeId() == QMetaType::QString; }
    static int position(const QVariant &key)
    {
        bool ok = false;
        const int p = key.toInt(&ok);
        if (!ok)
            db::raiseTypeMismatch();
        return p;
    }
};

db::RecordsetPtr recordsetOf(Brenmark::_Recordset *value);

template <class I, class B, class ItemI>
void ListObject<I, B, ItemI>::putRecordset(Brenmark::_Recordset *value)
{
    guard([&] { this->biz().setRecordset(recordsetOf(value)); });
}

} // namespace brenmark

// Members that forward to the business object's member of the same name, by kind of value.
#define BM_TEXT(Get, Set) \
    QString Get() override { return guard([&] { return QString(this->biz().Get()); }); } \
    void Set(const QString &value) override { guard([&] { this->biz().Set(value); }); }
#define BM_DATE(Get, Set) \
    QDate Get() override { return this->biz().Get(); } \
    void Set(const QDate &value) override { guard([&] { this->biz().Set(value); }); }
#define BM_VALUE(Type, Get, Set) \
    Type Get() override { return this->biz().Get(); } \
    void Set(Type value) override { guard([&] { this->biz().Set(value); }); }
#define BM_MONEY(Get, Set) \
    Currency Get() override { return money(this->biz().Get()); } \
    void Set(Currency value) override { guard([&] { this->biz().Set(money(value)); }); }
// A referenced object: loaded on first use by the business object.
#define BM_OBJECT_GET(Type, Get) \
    Brenmark::Type *Get() override { return guard([&] { return wrap(this->biz().Get()); }); }
#define BM_OBJECT(Type, BizType, Get, Set) \
    BM_OBJECT_GET(Type, Get) \
    void Set(Brenmark::Type *value) override { guard([&] { this->biz().Set(unwrap<BizType>(value)); }); }
