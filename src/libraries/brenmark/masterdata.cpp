// Customers, manufacturers, suppliers, employees and the product catalogue.

#include "objects.h"

#include "customer.h"
#include "employee.h"
#include "manufacturer.h"
#include "productdes.h"
#include "supplier.h"

namespace brenmark {

namespace {

// The members of a customer, maker or supplier.
template <class I, class B>
class TradingUnitObject : public BizObject<I, B> {
public:
    using BizObject<I, B>::BizObject;
    // The macros call this->biz() because biz comes from a dependent base class. Unqualified,
    // template name lookup would not find it.
    BM_VALUE(qint32, ID, setID)
    BM_TEXT(Suo, setSuo)
    BM_TEXT(Name, setName)
    BM_TEXT(Address, setAddress)
    BM_TEXT(JuridicalPerson, setJuridicalPerson)
    BM_TEXT(Linkman, setLinkman)
    BM_TEXT(Tel, setTel)
    BM_TEXT(PermitCode, setPermitCode)
    BM_TEXT(Remark, setRemark)
    void GetData(qint32 lngID) override { guard([&] { this->biz().GetData(lngID); }); }
    // GetData and Save are shared by customers, makers and suppliers. Each forwards under guard to
    // the business member of the same name.
    void Save() override { guard([&] { this->biz().Save(); }); }
};

// A customer with order and payment totals over a date range.
class CustomerObject : public TradingUnitObject<Brenmark::_Customer, biz::Customer> {
public:
    using TradingUnitObject::TradingUnitObject;
    // The totals act on the customer passed in, not on the one this object holds. need raises
    // ObjectNotSet for null and a type mismatch for a foreign object.
    Currency OrdersSumTotal(Brenmark::_Customer *&pCustomer, QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().OrdersSumTotal(need<biz::Customer>(pCustomer), pStartDate, pEndDate)); });
    }
    Currency ActualPayTotal(Brenmark::_Customer *&pCustomer, QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().ActualPayTotal(need<biz::Customer>(pCustomer), pStartDate, pEndDate)); });
    }
    // The business object computes Arrearage. Here money only converts the db::Currency, keeping
    // all four decimals.
    Currency Arrearage(Brenmark::_Customer *&pCustomer, QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().Arrearage(need<biz::Customer>(pCustomer), pStartDate, pEndDate)); });
    }
};

// Adds the licence code to the shared trading-unit members. The business type is
// biz::manufacturer, spelled in lower case.
class ManufacturerObject : public TradingUnitObject<Brenmark::_Manufacturer, biz::manufacturer> {
public:
    using TradingUnitObject::TradingUnitObject;
    BM_TEXT(ProduceLicenseCode, setProduceLicenseCode)
};

// The same members as a maker, plus goods-in and payment totals for a supplier, each over a date
// range.
class SupplierObject : public TradingUnitObject<Brenmark::_Supplier, biz::Supplier> {
public:
    using TradingUnitObject::TradingUnitObject;
    BM_TEXT(ProduceLicenseCode, setProduceLicenseCode)
    Currency ProductEnterRecordsSumTotal(Brenmark::_Supplier *&pSupplier, QDate &pStartDate, QDate &pEndDate) override
    {
        // As with customers, the totals use the supplier argument, not the held one, and a null
        // argument raises ObjectNotSet.
        return guard([&] { return money(biz().ProductEnterRecordsSumTotal(need<biz::Supplier>(pSupplier), pStartDate, pEndDate)); });
    }
    Currency ActualPayToSupplierTotal(Brenmark::_Supplier *&pSupplier, QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().ActualPayToSupplierTotal(need<biz::Supplier>(pSupplier), pStartDate, pEndDate)); });
    }
    Currency Arrearage(Brenmark::_Supplier *&pSupplier, QDate &pStartDate, QDate &pEndDate) override
    {
        return guard([&] { return money(biz().Arrearage(need<biz::Supplier>(pSupplier), pStartDate, pEndDate)); });
    }
};

// Not a trading unit: its members differ, so it derives from BizObject directly and declares its
// own ID, GetData and Save.
class EmployeeObject : public BizObject<Brenmark::_Employee, biz::employee> {
public:
    using BizObject::BizObject;
    BM_VALUE(qint32, ID, setID)
    BM_TEXT(Suo, setSuo)
    BM_TEXT(Name, setName)
    BM_VALUE(bool, Marriage, setMarriage)
    BM_DATE(Birthday, setBirthday)
    BM_DATE(EmployDate, setEmployDate)
    BM_TEXT(Job, setJob)
    BM_TEXT(Diploma, setDiploma)
    BM_TEXT(Tel, setTel)
    BM_TEXT(Email, setEmail)
    BM_TEXT(Address, setAddress)
    BM_TEXT(Remark, setRemark)
    BM_VALUE(bool, IsGo, setIsGo)
    void GetData(qint32 lngID) override { guard([&] { biz().GetData(lngID); }); }
    void Save() override { guard([&] { biz().Save(); }); }
};

// A catalogue product with its maker, codes, unit and ExpLimit.
class ProductDesObject : public BizObject<Brenmark::_ProductDes, biz::productDes> {
public:
    using BizObject::BizObject;
    // BM_OBJECT uses manufacturer as the name on both sides, so the business member is also lower
    // case. ExpLimit is a qint16, and the interface must declare the same type for the override to
    // compile.
    BM_VALUE(qint32, ID, setID)
    BM_OBJECT(_Manufacturer, biz::manufacturer, manufacturer, setManufacturer)
    BM_TEXT(Name, setName)
    BM_TEXT(Suo, setSuo)
    BM_TEXT(Stands, setStands)
    BM_TEXT(ProduceLicenseCode, setProduceLicenseCode)
    BM_TEXT(RegisterCode, setRegisterCode)
    BM_VALUE(qint16, ExpLimit, setExpLimit)
    BM_TEXT(Remark, setRemark)
    BM_TEXT(Unit, setUnit)
    void GetData(qint32 lngID) override { guard([&] { biz().GetData(lngID); }); }
    void Save() override { guard([&] { biz().Save(); }); }
};

// A master-data list: every row or those of a typed quick code.
template <class I, class B, class ItemI>
class SuoListObject : public ListObject<I, B, ItemI> {
public:
    using ListObject<I, B, ItemI>::ListObject;
    // this-> is needed again because ListObject is a dependent base. All five lists below share
    // these three members.
    void GetAll() override { guard([&] { this->biz().GetAll(); }); }
    void GetBySuo(QString &tmpSuo) override { guard([&] { this->biz().GetBySuo(tmpSuo); }); }
    // Each read wraps the recordset anew, giving null when the business list holds none.
    Brenmark::_Recordset *Recordset() override { return this->recordset(); }
};

// Add is declared in each list because its parameter type differs per interface. add unwraps it to
// the business item type named by B::Ptr.
class CustomersObject : public SuoListObject<Brenmark::_Customers, biz::Customers, Brenmark::_Customer> {
public:
    using SuoListObject::SuoListObject;
    void Add(Brenmark::_Customer *&Customer) override { add(Customer); }
};

class ManufacturersObject : public SuoListObject<Brenmark::_Manufacturers, biz::Manufacturers, Brenmark::_Manufacturer> {
public:
    using SuoListObject::SuoListObject;
    void Add(Brenmark::_Manufacturer *&Manufacturer) override { add(Manufacturer); }
};

class SuppliersObject : public SuoListObject<Brenmark::_Suppliers, biz::Suppliers, Brenmark::_Supplier> {
public:
    using SuoListObject::SuoListObject;
    void Add(Brenmark::_Supplier *&Supplier) override { add(Supplier); }
};

// Employees can also load sales figures by month, by quarter or over a date range into the
// business list.
class EmployeesObject : public SuoListObject<Brenmark::_Employees, biz::Employees, Brenmark::_Employee> {
public:
    using SuoListObject::SuoListObject;
    void Add(Brenmark::_Employee *&Employee) override { add(Employee); }
    // The period arrives as text in pStrDate and is passed on as given.
    void GetEmployeesSaleByMonth(QString &pStrDate) override { guard([&] { biz().GetEmployeesSaleByMonth(pStrDate); }); }
    void GetEmployeesSaleByQuarter(QString &pStrDate) override { guard([&] { biz().GetEmployeesSaleByQuarter(pStrDate); }); }
    void GetEmployeesOrderCountAndSaleSumTotal(QDate &pStartDate, QDate &pEndDate) override
    {
        guard([&] { biz().GetEmployeesOrderCountAndSaleSumTotal(pStartDate, pEndDate); });
    }
};

// The catalogue list can also load sale and goods-in figures per product, by month, by quarter or
// over a date range.
class ProductDessObject : public SuoListObject<Brenmark::_ProductDess, biz::ProductDess, Brenmark::_ProductDes> {
public:
    using SuoListObject::SuoListObject;
    void Add(Brenmark::_ProductDes *&ProductDes) override { add(ProductDes); }
    void GetProductsSaledByMonth(QString &pStrDate) override { guard([&] { biz().GetProductsSaledByMonth(pStrDate); }); }
    void GetProductsEnteredSumTotalByMonth(QString &pStrDate) override
    {
        guard([&] { biz().GetProductsEnteredSumTotalByMonth(pStrDate); });
    }
    void GetProductsSaledAmountByMonth(QString &pStrDate) override { guard([&] { biz().GetProductsSaledAmountByMonth(pStrDate); }); }
    void GetProductsEnteredAmountByMonth(QString &pStrDate) override
    {
        guard([&] { biz().GetProductsEnteredAmountByMonth(pStrDate); });
    }
    void GetProductsSaledByQuarter(QString &pStrDate) override { guard([&] { biz().GetProductsSaledByQuarter(pStrDate); }); }
    // The date-range variants take a QDate pair, unlike the text periods above.
    void GetProductsSaledCountAndSaledSumTotal(QDate &pStartDate, QDate &pEndDate) override
    {
        guard([&] { biz().GetProductsSaledCountAndSaledSumTotal(pStartDate, pEndDate); });
    }
    void GetProductsEnteredAmountAndSaledSumTotal(QDate &pStartDate, QDate &pEndDate) override
    {
        guard([&] { biz().GetProductsEnteredAmountAndSaledSumTotal(pStartDate, pEndDate); });
    }
};

} // namespace

// Each call makes a new interface over the shared business object. Null gives null, so an unset
// reference reads as no object.
Brenmark::_Customer *wrap(const std::shared_ptr<biz::Customer> &o) { return o ? new CustomerObject(o) : nullptr; }
Brenmark::_Manufacturer *wrap(const std::shared_ptr<biz::manufacturer> &o) { return o ? new ManufacturerObject(o) : nullptr; }
Brenmark::_Supplier *wrap(const std::shared_ptr<biz::Supplier> &o) { return o ? new SupplierObject(o) : nullptr; }
Brenmark::_Employee *wrap(const std::shared_ptr<biz::employee> &o) { return o ? new EmployeeObject(o) : nullptr; }
Brenmark::_ProductDes *wrap(const std::shared_ptr<biz::productDes> &o) { return o ? new ProductDesObject(o) : nullptr; }

// Registers ten classes, each entity and its list, each built by create over a fresh business
// object.
QList<component::server::ClassEntry> masterDataClasses()
{
    return {
        {"Customer", &Brenmark::_Customer::staticMetaObject, create<CustomerObject>},
        {"Customers", &Brenmark::_Customers::staticMetaObject, create<CustomersObject>},
        {"Employee", &Brenmark::_Employee::staticMetaObject, create<EmployeeObject>},
        {"Employees", &Brenmark::_Employees::staticMetaObject, create<EmployeesObject>},
        {"Manufacturer", &Brenmark::_Manufacturer::staticMetaObject, create<ManufacturerObject>},
        {"Manufacturers", &Brenmark::_Manufacturers::staticMetaObject, create<ManufacturersObject>},
        {"ProductDes", &Brenmark::_ProductDes::staticMetaObject, create<ProductDesObject>},
        {"ProductDess", &Brenmark::_ProductDess::staticMetaObject, create<ProductDessObject>},
        {"Supplier", &Brenmark::_Supplier::staticMetaObject, create<SupplierObject>},
        {"Suppliers", &Brenmark::_Suppliers::staticMetaObject, create<SuppliersObject>},
    };
}

} // namespace brenmark
