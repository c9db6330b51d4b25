/*
 * Declares the Brenmark library's outward interface: error-code enumerations registered with the
 * namespace's meta-object, and abstract interfaces that each derive from component::Dispatch.
 * Every member is a pure virtual Q_INVOKABLE, and most accessors are also a Q_PROPERTY, so a
 * caller can bind early through the vtable or call by name through the meta-object. Most business
 * types come in pairs: a single-record interface with properties and GetData or Save, and a plural
 * collection with Add, Item, Count, Remove and NewEnum. A collection's void loaders return
 * nothing, so what they load is read afterwards through its other members, Recordset or
 * GetDataMember. Orders and goods-in records hold their line collections as properties, and their
 * Save takes a receipt or a payment object.
 */
#pragma once

// Brenmark: the business objects of Tavrino for outside programs. A program creates a class by
// its registered name, "Brenmark." and the class name (componentclient.h), and calls it
// through its default interface below, early-bound or by name.
//
// Arguments written as non-const references are passed by reference, all others by value.
// Objects come back as new references (hold them in component::Ref or component::Object).
// A missing date is a null QDate. Failures throw component::Error with the numbers below.
//
// Every operation that reads or writes the database works on the connection that a DBTool
// opened on the calling thread (OpenConnection); without one it fails with
// AppErr::ConnectionSQLIsErr. Objects are used on the thread that created them.

#include "component.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace Brenmark {
// Q_NAMESPACE gives Brenmark a static meta-object of its own. It must come before the Q_ENUM_NS
// lines, which add each enumeration's names and values to that meta-object, so they can be looked
// up by name at run time rather than only known to the compiler.
Q_NAMESPACE

constexpr qint32 err(qint32 offset) { return -2147221504 + offset; }

// The library-wide failures, with offsets 100 to 109. The underlying type is qint32, so
// static_cast<qint32>(AppErr::SaveErr) gives err(101) = -2147221403, the same kind of number a
// caught component::Error carries. Changing an offset changes the number every caller compares
// against.
enum class AppErr : qint32 {
    UnkownErr = err(100), SaveErr = err(101), RemarkOver = err(102), MakeDBReplicableErr = err(103),
    SynchronizeErr = err(104), FixDatabaseErr = err(105), DBisOpen = err(106), ConnectionSQLIsErr = err(107),
    ConnotFindFile = err(108), FileNot = err(109)
};
// Without this line AppErr would still compile, but its names and values would be missing from the
// namespace meta-object, and so from anything that lists the enumerations by name.
Q_ENUM_NS(AppErr)
enum class InitErr : qint32 { InitDatabaseErr = err(200), InitCompanyErr = err(201) };
Q_ENUM_NS(InitErr)
enum class CompanyErr : qint32 { ekNoIncomeAndPayment = err(19001) };
Q_ENUM_NS(CompanyErr)
enum class CustomerErr : qint32 {
    ekSuoEmpty = err(1001), ekSuoOver = err(1002), ekNameEmpty = err(1003), ekNameOver = err(1004),
    ekAddressOver = err(1005), ekJuridicalPersonOver = err(1006), ekLinkmanOver = err(1007), ekTelOver = err(1008),
    ekPermitCodeOver = err(1009), ekCustomerNotFound = err(1010), ekOrderNotFound = err(1011)
};
Q_ENUM_NS(CustomerErr)
enum class EmployeeErr : qint32 {
    ekSuoEmpty = err(2001), ekSuoOver = err(2002), ekNameEmpty = err(2003), ekNameOver = err(2004),
    ekBirthdayOver = err(2005), ekEmployDateOver = err(2006), ekJobOver = err(2007), ekDiplomaOver = err(2008),
    ekTelOver = err(2009), ekEmailOver = err(2010), ekAddressOver = err(2011), ekEmployeeNoftFound = err(2012)
};
Q_ENUM_NS(EmployeeErr)
enum class FundStateErr : qint32 { ekItemNotFound = err(3001) };
Q_ENUM_NS(FundStateErr)
enum class IncomeRecordErr : qint32 { ekProcesserOver = err(17001), ekIncomeAmountOverArrearage = err(17002) };
Q_ENUM_NS(IncomeRecordErr)
enum class ManufacturerErr : qint32 {
    ekSuoEmpty = err(4001), ekSuoOver = err(4002), ekNameEmpty = err(4003), ekNameOver = err(4004),
    ekAddressOver = err(4005), ekJuridicalPersonOver = err(4006), ekLinkmanOver = err(4007), ekTelOver = err(4008),
    ekProduceLicenseCodeOver = err(4009), ekPermitCodeOver = err(4010), ekManufacturerNotFound = err(4011)
};
Q_ENUM_NS(ManufacturerErr)
enum class OperatorErr : qint32 {
    ekIdRepeat = err(5001), ekNameEmpty = err(5002), ekNameOver = err(5003), ekPasswordEmpty = err(5004),
    ekPasswordOver = err(5005), ekRoleEmpty = err(5006), ekOperatorNotFound = err(5007)
};
Q_ENUM_NS(OperatorErr)
enum class OrderErr : qint32 {
    ekStockerOver = err(6001), ekQualitierOver = err(6002), ekNoOrderDets = err(6003), ekOrderNotFound = err(6004),
    ekIncomeRecordNotFound = err(6005)
};
Q_ENUM_NS(OrderErr)
enum class OrderDetErr : qint32 {
    ekPriceZero = err(7001), ekQuantityZero = err(7002), ekQuntityOverStockQuantuty = err(7003),
    ekStockProductNo = err(7004), ekLotOver = err(7005)
};
Q_ENUM_NS(OrderDetErr)
enum class OrdersErr : qint32 { ekOrdersnotfound = err(15001) };
Q_ENUM_NS(OrdersErr)
enum class PaymentRecordErr : qint32 { ekProcesserOver = err(18001), ekPaymentAmountOverArrearage = err(18002) };
Q_ENUM_NS(PaymentRecordErr)
enum class ProductDesErr : qint32 {
    ekNameEmpty = err(8001), ekNameOver = err(8002), ekSuoEmpty = err(8003), ekSuoOver = err(8004),
    ekStandsOver = err(8005), ekProduceLicenseCodeOver = err(8006), ekRegisterCodeOver = err(8007),
    ekManufacturerNotFound = err(8008), ekProductDesNotFound = err(8009), ekUnitOver = err(8010)
};
Q_ENUM_NS(ProductDesErr)
enum class ProductEnterRecordErr : qint32 {
    ekCheckerOver = err(9001), ekQualitierOver = err(9002), ekInvoiceCodeOver = err(9003),
    ekProductEnterRecordDetNo = err(9004), ekSupplierNo = err(9005), ekProductEnterRecordNotFound = err(9006)
};
Q_ENUM_NS(ProductEnterRecordErr)
enum class ProductEnterRecordDetErr : qint32 { ekQuantityZero = err(10001), ekPriceZero = err(10002), ekLotOver = err(10003) };
Q_ENUM_NS(ProductEnterRecordDetErr)
enum class ProductEnterRecordsErr : qint32 { ekProductEnterReocrdsNotFoud = err(16001) };
Q_ENUM_NS(ProductEnterRecordsErr)
enum class RoleErr : qint32 { ekNotDefine = err(11001), ekRoleNotFound = err(11002) };
Q_ENUM_NS(RoleErr)
enum class StockProductErr : qint32 {
    ekPriceZero = err(12001), ekStockQuantityZero = err(12002), ekStockProductNotFound = err(12003),
    ekOutQuantityOver = err(12004), ekLotOver = err(12005)
};
Q_ENUM_NS(StockProductErr)
enum class SupplierErr : qint32 {
    ekSuoEmpty = err(13001), ekSuoOver = err(13002), ekNameEmpty = err(13003), ekNameOver = err(13004),
    ekAddressOver = err(13005), ekJuridicalPersonOver = err(13006), ekLinkmanOver = err(13007), ekTelOver = err(13008),
    ekProduceLicenseCodeOver = err(13009), ekPermitCodeOver = err(13010), ekSupplierNotFound = err(13011),
    ekProductEnterRecordNoFound = err(13012)
};
Q_ENUM_NS(SupplierErr)
enum class FundStateID : qint32 { PayOver = 1, PayNo = 2, PayPart = 3, GetOver = 4, GetNo = 5, GetPart = 6 };
Q_ENUM_NS(FundStateID)
enum class ProType : qint32 { isExp = 0, isNoExp = 1, isBoth = 2 };
Q_ENUM_NS(ProType)

class _Company;
class _Connection;
class _Customer;
class _CustomerOrderedProduct;
class _Employee;
class _Enumerator;
class _FundState;
class _IncomeRecord;
class _Manufacturer;
class _Operator;
class _Order;
class _OrderDet;
class _OrderDets;
class _PaymentReord;
class _ProductDes;
class _ProductEnterRecord;
class _ProductEnterRecordDet;
class _ProductEnterRecordDets;
class _Recordset;
class _Role;
class _StockProduct;
class _Supplier;

// ---- Data access: what the classes hand out of their result sets and connection ----

// A result set, read-only: every row was fetched when it was opened. Values are Null (an
// invalid QVariant), whole numbers, component::Currency, QDateTime, bool or text.
class _Recordset : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(bool isBOF READ isBOF)
    Q_PROPERTY(bool isEOF READ isEOF)
    Q_PROPERTY(qint32 RecordCount READ RecordCount)
    Q_PROPERTY(qint32 FieldCount READ FieldCount)
public:
    // Each interface carries its name as "Brenmark." followed by the class name. As a static
    // constexpr array it is an inline variable, so the header alone defines it in every file that
    // includes it.
    static constexpr char InterfaceName[] = "Brenmark._Recordset";
    // isBOF and isEOF are both a Q_PROPERTY and a Q_INVOKABLE, so a late-bound caller can read
    // them as properties or call them as methods and reach the same virtual.
    Q_INVOKABLE virtual bool isBOF() = 0;
    Q_INVOKABLE virtual bool isEOF() = 0;
    // Because every row was fetched at open, this count and the moves in both directions work over
    // rows already held. RecordCount does not change while the set is read.
    Q_INVOKABLE virtual qint32 RecordCount() = 0;
    Q_INVOKABLE virtual void MoveFirst() = 0;
    Q_INVOKABLE virtual void MoveNext() = 0;
    Q_INVOKABLE virtual void MovePrevious() = 0;
    Q_INVOKABLE virtual void MoveLast() = 0;
    // FieldCount bounds the positions that FieldName and Value accept: with three fields, the
    // valid positions are 0, 1 and 2.
    Q_INVOKABLE virtual qint32 FieldCount() = 0;
    Q_INVOKABLE virtual QString FieldName(qint32 index) = 0;
    // The current row's value of a field given by position (from 0) or by name.
    Q_INVOKABLE virtual QVariant Value(const QVariant &field) = 0;
};

// The connection a DBTool opened. State: 0 closed, 1 open.
class _Connection : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint32 State READ State)
    Q_PROPERTY(QString ConnectionString READ ConnectionString)
public:
    // Both members are read-only here, and the Q_PROPERTY lines have no WRITE. The connection
    // string is set through _DBTool::setConnectionString instead.
    static constexpr char InterfaceName[] = "Brenmark._Connection";
    Q_INVOKABLE virtual qint32 State() = 0;
    Q_INVOKABLE virtual QString ConnectionString() = 0;
};

// The items of a collection in list order; Next gives null after the last.
class _Enumerator : public component::Dispatch {
    Q_OBJECT
public:
    // Next is typed as the base component::Dispatch, not as the item's interface. A caller
    // wanting, say, a _Customer asks the returned object for that interface; a null result ends
    // the walk. Reset lets the same enumerator walk the list again from the first item.
    static constexpr char InterfaceName[] = "Brenmark._Enumerator";
    Q_INVOKABLE virtual component::Dispatch *Next() = 0;
    Q_INVOKABLE virtual void Reset() = 0;
};

// ---- Database services and error codes ----

class _DBTool : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(Brenmark::_Connection *DBConnection READ DBConnection)
public:
    // DBConnection's property type is written in full, as Brenmark::_Connection *, because moc
    // records a property's type as spelled. The same holds for every Brenmark:: pointer type in
    // the Q_PROPERTY lines and parameters below.
    static constexpr char InterfaceName[] = "Brenmark._DBTool";
    // The database file's path (let only).
    Q_INVOKABLE virtual void setConnectionString(const QString &value) = 0;
    // Returns the connection as a _Connection, whose State and ConnectionString are read-only.
    Q_INVOKABLE virtual Brenmark::_Connection *DBConnection() = 0;
    // The argument defaults to an invalid QVariant, so an early-bound caller may call
    // OpenConnection() with nothing. It is a const reference, so it goes by value and nothing is
    // written back into the caller's variable.
    Q_INVOKABLE virtual void OpenConnection(const QVariant &pConnectionString = QVariant()) = 0;
    Q_INVOKABLE virtual void CloseDBConnection() = 0;
    // This call and the two after it take only const QString references, so every argument is
    // passed by value and the caller's strings are left as they were.
    Q_INVOKABLE virtual void Synchronize(const QString &pBackupfileName) = 0;
    Q_INVOKABLE virtual void FixDatabase(const QString &pOldDatabaseName, const QString &pFixedDatabaseName) = 0;
    Q_INVOKABLE virtual void MakeDBReplicable(const QString &pDatabasePath, const QString &pDatabaseName) = 0;
};

// Carries the enumerations above; it has no members.
class _ErrEnum : public component::Dispatch {
    Q_OBJECT
public:
    // It has no members of its own, only the InterfaceName every interface carries.
    static constexpr char InterfaceName[] = "Brenmark._ErrEnum";
};

// ---- Master data ----

class _Customer : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE setID)
    Q_PROPERTY(QString Suo READ Suo WRITE setSuo)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QString Address READ Address WRITE setAddress)
    Q_PROPERTY(QString JuridicalPerson READ JuridicalPerson WRITE setJuridicalPerson)
    Q_PROPERTY(QString Linkman READ Linkman WRITE setLinkman)
    Q_PROPERTY(QString Tel READ Tel WRITE setTel)
    Q_PROPERTY(QString PermitCode READ PermitCode WRITE setPermitCode)
    Q_PROPERTY(QString Remark READ Remark WRITE setRemark)
public:
    // A single customer. Its scalar fields are READ/WRITE properties, each backed by a getter and
    // a set-prefixed setter. The setters take const references, so they are passed by value.
    static constexpr char InterfaceName[] = "Brenmark._Customer";
    Q_INVOKABLE virtual qint32 ID() = 0;
    Q_INVOKABLE virtual void setID(qint32 value) = 0;
    Q_INVOKABLE virtual QString Suo() = 0;
    Q_INVOKABLE virtual void setSuo(const QString &value) = 0;
    Q_INVOKABLE virtual QString Name() = 0;
    Q_INVOKABLE virtual void setName(const QString &value) = 0;
    Q_INVOKABLE virtual QString Address() = 0;
    Q_INVOKABLE virtual void setAddress(const QString &value) = 0;
    Q_INVOKABLE virtual QString JuridicalPerson() = 0;
    Q_INVOKABLE virtual void setJuridicalPerson(const QString &value) = 0;
    Q_INVOKABLE virtual QString Linkman() = 0;
    Q_INVOKABLE virtual void setLinkman(const QString &value) = 0;
    Q_INVOKABLE virtual QString Tel() = 0;
    Q_INVOKABLE virtual void setTel(const QString &value) = 0;
    Q_INVOKABLE virtual QString PermitCode() = 0;
    Q_INVOKABLE virtual void setPermitCode(const QString &value) = 0;
    Q_INVOKABLE virtual QString Remark() = 0;
    Q_INVOKABLE virtual void setRemark(const QString &value) = 0;
    // lngID is a plain qint32, so it is passed by value, unlike the non-const reference arguments
    // of the statistics members below.
    Q_INVOKABLE virtual void GetData(qint32 lngID) = 0;
    Q_INVOKABLE virtual void Save() = 0;
    // The customer is an explicit argument, not this object, and it is a reference to a pointer.
    // As with the two dates, the callee may write back into the caller's variables, the pointer
    // included, and late-bound callers see the same write-back. The result is a
    // component::Currency.
    Q_INVOKABLE virtual component::Currency OrdersSumTotal(Brenmark::_Customer *&pCustomer, QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual component::Currency ActualPayTotal(Brenmark::_Customer *&pCustomer, QDate &pStartDate, QDate &pEndDate) = 0;
    // Takes the same three by-reference arguments as OrdersSumTotal and ActualPayTotal.
    Q_INVOKABLE virtual component::Currency Arrearage(Brenmark::_Customer *&pCustomer, QDate &pStartDate, QDate &pEndDate) = 0;
};

// The customer collection. Q_CLASSINFO names Item as the class's default member in its
// meta-object. Count, NewEnum and Recordset are read-only properties; each read of NewEnum or
// Recordset returns an object, and by the file's rule that is a new reference.
class _Customers : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset)
public:
    static constexpr char InterfaceName[] = "Brenmark._Customers";
    // Takes the customer as a reference to a pointer, so the caller's pointer variable may be
    // written back.
    Q_INVOKABLE virtual void Add(Brenmark::_Customer *&Customer) = 0;
    // The key is a QVariant passed by reference, so one member can take whatever key type the
    // collection accepts. Remove takes its key the same way.
    Q_INVOKABLE virtual Brenmark::_Customer *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    // GetAll and GetBySuo return nothing; what they load is read afterwards through Item, Count,
    // NewEnum, Recordset or GetDataMember. GetBySuo's text goes by reference.
    Q_INVOKABLE virtual void GetAll() = 0;
    Q_INVOKABLE virtual void GetBySuo(QString &tmpSuo) = 0;
    // DataMember goes by reference, and the result set comes back as a new reference.
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
};

class _Manufacturer : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE setID)
    Q_PROPERTY(QString Suo READ Suo WRITE setSuo)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QString Address READ Address WRITE setAddress)
    Q_PROPERTY(QString JuridicalPerson READ JuridicalPerson WRITE setJuridicalPerson)
    Q_PROPERTY(QString Linkman READ Linkman WRITE setLinkman)
    Q_PROPERTY(QString Tel READ Tel WRITE setTel)
    Q_PROPERTY(QString ProduceLicenseCode READ ProduceLicenseCode WRITE setProduceLicenseCode)
    Q_PROPERTY(QString PermitCode READ PermitCode WRITE setPermitCode)
    Q_PROPERTY(QString Remark READ Remark WRITE setRemark)
public:
    // Same layout as _Customer, plus ProduceLicenseCode, and without the three Currency
    // statistics.
    static constexpr char InterfaceName[] = "Brenmark._Manufacturer";
    Q_INVOKABLE virtual qint32 ID() = 0;
    Q_INVOKABLE virtual void setID(qint32 value) = 0;
    Q_INVOKABLE virtual QString Suo() = 0;
    Q_INVOKABLE virtual void setSuo(const QString &value) = 0;
    Q_INVOKABLE virtual QString Name() = 0;
    Q_INVOKABLE virtual void setName(const QString &value) = 0;
    Q_INVOKABLE virtual QString Address() = 0;
    Q_INVOKABLE virtual void setAddress(const QString &value) = 0;
    Q_INVOKABLE virtual QString JuridicalPerson() = 0;
    Q_INVOKABLE virtual void setJuridicalPerson(const QString &value) = 0;
    Q_INVOKABLE virtual QString Linkman() = 0;
    Q_INVOKABLE virtual void setLinkman(const QString &value) = 0;
    Q_INVOKABLE virtual QString Tel() = 0;
    Q_INVOKABLE virtual void setTel(const QString &value) = 0;
    Q_INVOKABLE virtual QString ProduceLicenseCode() = 0;
    Q_INVOKABLE virtual void setProduceLicenseCode(const QString &value) = 0;
    Q_INVOKABLE virtual QString PermitCode() = 0;
    Q_INVOKABLE virtual void setPermitCode(const QString &value) = 0;
    Q_INVOKABLE virtual QString Remark() = 0;
    Q_INVOKABLE virtual void setRemark(const QString &value) = 0;
    Q_INVOKABLE virtual void GetData(qint32 lngID) = 0;
    Q_INVOKABLE virtual void Save() = 0;
};

// The same member list as _Customers, with _Manufacturer items.
class _Manufacturers : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset)
public:
    static constexpr char InterfaceName[] = "Brenmark._Manufacturers";
    Q_INVOKABLE virtual void Add(Brenmark::_Manufacturer *&Manufacturer) = 0;
    Q_INVOKABLE virtual Brenmark::_Manufacturer *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual void GetAll() = 0;
    Q_INVOKABLE virtual void GetBySuo(QString &tmpSuo) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
};

class _Supplier : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE setID)
    Q_PROPERTY(QString Suo READ Suo WRITE setSuo)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QString Address READ Address WRITE setAddress)
    Q_PROPERTY(QString JuridicalPerson READ JuridicalPerson WRITE setJuridicalPerson)
    Q_PROPERTY(QString Linkman READ Linkman WRITE setLinkman)
    Q_PROPERTY(QString Tel READ Tel WRITE setTel)
    Q_PROPERTY(QString ProduceLicenseCode READ ProduceLicenseCode WRITE setProduceLicenseCode)
    Q_PROPERTY(QString PermitCode READ PermitCode WRITE setPermitCode)
    Q_PROPERTY(QString Remark READ Remark WRITE setRemark)
public:
    // The _Manufacturer layout plus three Currency statistics shaped like _Customer's, here taking
    // a supplier.
    static constexpr char InterfaceName[] = "Brenmark._Supplier";
    Q_INVOKABLE virtual qint32 ID() = 0;
    Q_INVOKABLE virtual void setID(qint32 value) = 0;
    Q_INVOKABLE virtual QString Suo() = 0;
    Q_INVOKABLE virtual void setSuo(const QString &value) = 0;
    Q_INVOKABLE virtual QString Name() = 0;
    Q_INVOKABLE virtual void setName(const QString &value) = 0;
    Q_INVOKABLE virtual QString Address() = 0;
    Q_INVOKABLE virtual void setAddress(const QString &value) = 0;
    Q_INVOKABLE virtual QString JuridicalPerson() = 0;
    Q_INVOKABLE virtual void setJuridicalPerson(const QString &value) = 0;
    Q_INVOKABLE virtual QString Linkman() = 0;
    Q_INVOKABLE virtual void setLinkman(const QString &value) = 0;
    Q_INVOKABLE virtual QString Tel() = 0;
    Q_INVOKABLE virtual void setTel(const QString &value) = 0;
    Q_INVOKABLE virtual QString ProduceLicenseCode() = 0;
    Q_INVOKABLE virtual void setProduceLicenseCode(const QString &value) = 0;
    Q_INVOKABLE virtual QString PermitCode() = 0;
    Q_INVOKABLE virtual void setPermitCode(const QString &value) = 0;
    Q_INVOKABLE virtual QString Remark() = 0;
    Q_INVOKABLE virtual void setRemark(const QString &value) = 0;
    Q_INVOKABLE virtual void GetData(qint32 lngID) = 0;
    Q_INVOKABLE virtual void Save() = 0;
    // As on _Customer, the supplier and both dates are by-reference arguments that the callee may
    // write back.
    Q_INVOKABLE virtual component::Currency ProductEnterRecordsSumTotal(Brenmark::_Supplier *&pSupplier, QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual component::Currency ActualPayToSupplierTotal(Brenmark::_Supplier *&pSupplier, QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual component::Currency Arrearage(Brenmark::_Supplier *&pSupplier, QDate &pStartDate, QDate &pEndDate) = 0;
};

class _Suppliers : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset)
public:
    // The same member list as _Customers, with _Supplier items.
    static constexpr char InterfaceName[] = "Brenmark._Suppliers";
    Q_INVOKABLE virtual void Add(Brenmark::_Supplier *&Supplier) = 0;
    Q_INVOKABLE virtual Brenmark::_Supplier *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual void GetAll() = 0;
    Q_INVOKABLE virtual void GetBySuo(QString &tmpSuo) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
};

class _Employee : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE setID)
    Q_PROPERTY(QString Suo READ Suo WRITE setSuo)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(bool Marriage READ Marriage WRITE setMarriage)
    Q_PROPERTY(QDate Birthday READ Birthday WRITE setBirthday)
    Q_PROPERTY(QDate EmployDate READ EmployDate WRITE setEmployDate)
    Q_PROPERTY(QString Job READ Job WRITE setJob)
    Q_PROPERTY(QString Diploma READ Diploma WRITE setDiploma)
    Q_PROPERTY(QString Tel READ Tel WRITE setTel)
    Q_PROPERTY(QString Email READ Email WRITE setEmail)
    Q_PROPERTY(QString Address READ Address WRITE setAddress)
    Q_PROPERTY(QString Remark READ Remark WRITE setRemark)
    Q_PROPERTY(bool IsGo READ IsGo WRITE setIsGo)
public:
    // Besides text fields, it has two bool properties, Marriage and IsGo, and two QDate
    // properties. A QDate setter takes a const reference, so it is passed by value, and a missing
    // date is a null QDate.
    static constexpr char InterfaceName[] = "Brenmark._Employee";
    Q_INVOKABLE virtual qint32 ID() = 0;
    Q_INVOKABLE virtual void setID(qint32 value) = 0;
    Q_INVOKABLE virtual QString Suo() = 0;
    Q_INVOKABLE virtual void setSuo(const QString &value) = 0;
    Q_INVOKABLE virtual QString Name() = 0;
    Q_INVOKABLE virtual void setName(const QString &value) = 0;
    Q_INVOKABLE virtual bool Marriage() = 0;
    Q_INVOKABLE virtual void setMarriage(bool value) = 0;
    Q_INVOKABLE virtual QDate Birthday() = 0;
    Q_INVOKABLE virtual void setBirthday(const QDate &value) = 0;
    Q_INVOKABLE virtual QDate EmployDate() = 0;
    Q_INVOKABLE virtual void setEmployDate(const QDate &value) = 0;
    Q_INVOKABLE virtual QString Job() = 0;
    Q_INVOKABLE virtual void setJob(const QString &value) = 0;
    Q_INVOKABLE virtual QString Diploma() = 0;
    Q_INVOKABLE virtual void setDiploma(const QString &value) = 0;
    Q_INVOKABLE virtual QString Tel() = 0;
    Q_INVOKABLE virtual void setTel(const QString &value) = 0;
    Q_INVOKABLE virtual QString Email() = 0;
    Q_INVOKABLE virtual void setEmail(const QString &value) = 0;
    Q_INVOKABLE virtual QString Address() = 0;
    Q_INVOKABLE virtual void setAddress(const QString &value) = 0;
    Q_INVOKABLE virtual QString Remark() = 0;
    Q_INVOKABLE virtual void setRemark(const QString &value) = 0;
    Q_INVOKABLE virtual bool IsGo() = 0;
    Q_INVOKABLE virtual void setIsGo(bool value) = 0;
    Q_INVOKABLE virtual void GetData(qint32 lngID) = 0;
    Q_INVOKABLE virtual void Save() = 0;
};

class _Employees : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset)
public:
    // The _Customers member list plus three statistics loaders at the end.
    static constexpr char InterfaceName[] = "Brenmark._Employees";
    Q_INVOKABLE virtual void Add(Brenmark::_Employee *&Employee) = 0;
    Q_INVOKABLE virtual Brenmark::_Employee *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual void GetAll() = 0;
    Q_INVOKABLE virtual void GetBySuo(QString &tmpSuo) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
    // The month and quarter loaders take their period as a QString by reference; the text format
    // they accept is not stated in this header. GetEmployeesOrderCountAndSaleSumTotal takes a date
    // range instead. All three return nothing, like GetAll.
    Q_INVOKABLE virtual void GetEmployeesSaleByMonth(QString &pStrDate) = 0;
    Q_INVOKABLE virtual void GetEmployeesSaleByQuarter(QString &pStrDate) = 0;
    Q_INVOKABLE virtual void GetEmployeesOrderCountAndSaleSumTotal(QDate &pStartDate, QDate &pEndDate) = 0;
};

class _ProductDes : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE setID)
    Q_PROPERTY(Brenmark::_Manufacturer *manufacturer READ manufacturer WRITE setManufacturer)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QString Suo READ Suo WRITE setSuo)
    Q_PROPERTY(QString Stands READ Stands WRITE setStands)
    Q_PROPERTY(QString ProduceLicenseCode READ ProduceLicenseCode WRITE setProduceLicenseCode)
    Q_PROPERTY(QString RegisterCode READ RegisterCode WRITE setRegisterCode)
    Q_PROPERTY(qint16 ExpLimit READ ExpLimit WRITE setExpLimit)
    Q_PROPERTY(QString Remark READ Remark WRITE setRemark)
    Q_PROPERTY(QString Unit READ Unit WRITE setUnit)
public:
    // manufacturer is an object property spelled in lower case. Its setter takes the pointer by
    // value, unlike the T *& arguments elsewhere, so the caller's pointer is never written back.
    static constexpr char InterfaceName[] = "Brenmark._ProductDes";
    Q_INVOKABLE virtual qint32 ID() = 0;
    Q_INVOKABLE virtual void setID(qint32 value) = 0;
    Q_INVOKABLE virtual Brenmark::_Manufacturer *manufacturer() = 0;
    Q_INVOKABLE virtual void setManufacturer(Brenmark::_Manufacturer *value) = 0;
    Q_INVOKABLE virtual QString Name() = 0;
    Q_INVOKABLE virtual void setName(const QString &value) = 0;
    Q_INVOKABLE virtual QString Suo() = 0;
    Q_INVOKABLE virtual void setSuo(const QString &value) = 0;
    Q_INVOKABLE virtual QString Stands() = 0;
    Q_INVOKABLE virtual void setStands(const QString &value) = 0;
    Q_INVOKABLE virtual QString ProduceLicenseCode() = 0;
    Q_INVOKABLE virtual void setProduceLicenseCode(const QString &value) = 0;
    Q_INVOKABLE virtual QString RegisterCode() = 0;
    Q_INVOKABLE virtual void setRegisterCode(const QString &value) = 0;
    // ExpLimit is a qint16, so it holds -32768 to 32767; a larger number from a wider integer
    // would be cut down when passed in.
    Q_INVOKABLE virtual qint16 ExpLimit() = 0;
    Q_INVOKABLE virtual void setExpLimit(qint16 value) = 0;
    Q_INVOKABLE virtual QString Remark() = 0;
    Q_INVOKABLE virtual void setRemark(const QString &value) = 0;
    Q_INVOKABLE virtual QString Unit() = 0;
    Q_INVOKABLE virtual void setUnit(const QString &value) = 0;
    Q_INVOKABLE virtual void GetData(qint32 lngID) = 0;
    Q_INVOKABLE virtual void Save() = 0;
};

class _ProductDess : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset)
public:
    // The _Customers member list plus seven statistics loaders.
    static constexpr char InterfaceName[] = "Brenmark._ProductDess";
    Q_INVOKABLE virtual void Add(Brenmark::_ProductDes *&ProductDes) = 0;
    Q_INVOKABLE virtual Brenmark::_ProductDes *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual void GetAll() = 0;
    Q_INVOKABLE virtual void GetBySuo(QString &tmpSuo) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
    // The five month and quarter loaders take a QString period by reference; the other two take a
    // date range. All seven return nothing, so their results are read through the collection's
    // other members.
    Q_INVOKABLE virtual void GetProductsSaledByMonth(QString &pStrDate) = 0;
    Q_INVOKABLE virtual void GetProductsEnteredSumTotalByMonth(QString &pStrDate) = 0;
    Q_INVOKABLE virtual void GetProductsSaledAmountByMonth(QString &pStrDate) = 0;
    Q_INVOKABLE virtual void GetProductsEnteredAmountByMonth(QString &pStrDate) = 0;
    Q_INVOKABLE virtual void GetProductsSaledByQuarter(QString &pStrDate) = 0;
    Q_INVOKABLE virtual void GetProductsSaledCountAndSaledSumTotal(QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual void GetProductsEnteredAmountAndSaledSumTotal(QDate &pStartDate, QDate &pEndDate) = 0;
};

// ---- Operators, roles, payment states, the company record ----

class _Role : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint16 ID READ ID WRITE setID)
    Q_PROPERTY(QString RoleDes READ RoleDes WRITE setRoleDes)
public:
    // ID is a qint16, but GetData takes a qint32 intID, so any role ID fits the lookup while the
    // reverse can lose bits. There is no Save.
    static constexpr char InterfaceName[] = "Brenmark._Role";
    Q_INVOKABLE virtual qint16 ID() = 0;
    Q_INVOKABLE virtual void setID(qint16 value) = 0;
    Q_INVOKABLE virtual QString RoleDes() = 0;
    Q_INVOKABLE virtual void setRoleDes(const QString &value) = 0;
    Q_INVOKABLE virtual void GetData(qint32 intID) = 0;
};

// Passwords are stored as salted hashes: Password gives back only what was set on this object.
class _Operator : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(QString ID READ ID WRITE setID)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QString Password READ Password WRITE setPassword)
    Q_PROPERTY(Brenmark::_Role *role READ role WRITE setRole)
public:
    // Unlike the other records, ID is text: setID and GetData take strings.
    static constexpr char InterfaceName[] = "Brenmark._Operator";
    Q_INVOKABLE virtual QString ID() = 0;
    Q_INVOKABLE virtual void setID(const QString &value) = 0;
    Q_INVOKABLE virtual QString Name() = 0;
    Q_INVOKABLE virtual void setName(const QString &value) = 0;
    Q_INVOKABLE virtual QString Password() = 0;
    Q_INVOKABLE virtual void setPassword(const QString &value) = 0;
    Q_INVOKABLE virtual Brenmark::_Role *role() = 0;
    Q_INVOKABLE virtual void setRole(Brenmark::_Role *value) = 0;
    Q_INVOKABLE virtual void GetData(const QString &strID) = 0;
    Q_INVOKABLE virtual void Save() = 0;
    // Both the ID and the password go by reference, so the callee may write back into either. The
    // bool is the only result; there is no error object for a false answer.
    Q_INVOKABLE virtual bool Login(QString &pID, QString &pPassword) = 0;
};

class _Operators : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset)
public:
    // Like _Customers but without GetAll's companion GetBySuo. Here Recordset is declared before
    // GetDataMember, which only changes the slot order that name-based callers and the type
    // description see.
    static constexpr char InterfaceName[] = "Brenmark._Operators";
    Q_INVOKABLE virtual void Add(Brenmark::_Operator *&pOperator) = 0;
    Q_INVOKABLE virtual Brenmark::_Operator *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual void GetAll() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
};

class _FundState : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint16 ID READ ID WRITE setID)
    Q_PROPERTY(QString StateDes READ StateDes)
public:
    // StateDes is read-only: its Q_PROPERTY has no WRITE and there is no setter. ID is a qint16,
    // which holds every FundStateID value from 1 to 6.
    static constexpr char InterfaceName[] = "Brenmark._FundState";
    Q_INVOKABLE virtual qint16 ID() = 0;
    Q_INVOKABLE virtual void setID(qint16 value) = 0;
    Q_INVOKABLE virtual QString StateDes() = 0;
    Q_INVOKABLE virtual void GetData(qint16 intID) = 0;
};

// Add takes nothing and the list stays empty; the result sets are served only as data members.
class _FundStates : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
public:
    // Unlike the other collections, it has no Recordset property. Add takes four by-reference
    // arguments rather than an object.
    static constexpr char InterfaceName[] = "Brenmark._FundStates";
    Q_INVOKABLE virtual void Add(bool &IsGetData, QString &StateDes, qint16 &ID, QString &sKey) = 0;
    Q_INVOKABLE virtual Brenmark::_FundState *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    // Both loaders take no arguments and return nothing.
    Q_INVOKABLE virtual void GetFundStatesOrder() = 0;
    Q_INVOKABLE virtual void GetFundStatesEnterRecord() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
};

// The library's company record: the name, and the income-and-payment statistics.
class _Company : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset)
public:
    // GetData takes no ID, since there is one company record. The income-and-payment loaders take
    // either a date range by reference or a period as a QString by reference, and return nothing;
    // their output is read through Recordset or GetDataMember.
    static constexpr char InterfaceName[] = "Brenmark._Company";
    Q_INVOKABLE virtual QString Name() = 0;
    Q_INVOKABLE virtual void setName(const QString &value) = 0;
    Q_INVOKABLE virtual void GetData() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
    Q_INVOKABLE virtual void IncomeAndPaymentByDay(QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual void IncomeAndPaymentTotal(QDate &pStartDate, QDate &pEndDate) = 0;
    // Spelled ByMnoth as declared; a late-bound caller must use this exact name, because
    // name-based calls match the spelling.
    Q_INVOKABLE virtual void IncomeAndPaymentTotalByMnoth(QString &pStrDate) = 0;
    Q_INVOKABLE virtual void IncomeAndPaymentTotalByQuarter(QString &pStrDate) = 0;
    Q_INVOKABLE virtual void IncomeAndPaymentTotalByYear(QString &pStrDate) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
};

// ---- Stock lots ----

// Handed out by StockProducts and by order lines; not created directly.
class _StockProduct : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE setID)
    Q_PROPERTY(Brenmark::_ProductDes *productDes READ productDes WRITE setProductDes)
    Q_PROPERTY(component::Currency Price READ Price WRITE setPrice)
    Q_PROPERTY(qint32 StockQuantity READ StockQuantity WRITE setStockQuantity)
    Q_PROPERTY(QDate Exp READ Exp WRITE setExp)
    Q_PROPERTY(Brenmark::_Supplier *Supplier READ Supplier WRITE setSupplier)
    Q_PROPERTY(QDate EnterDate READ EnterDate WRITE setEnterDate)
    Q_PROPERTY(QString Lot READ Lot WRITE setLot)
public:
    // A stock lot. Price is a component::Currency and StockQuantity a qint32. Exp and EnterDate
    // are dates, where a null QDate marks a missing one.
    static constexpr char InterfaceName[] = "Brenmark._StockProduct";
    Q_INVOKABLE virtual qint32 ID() = 0;
    Q_INVOKABLE virtual void setID(qint32 value) = 0;
    Q_INVOKABLE virtual Brenmark::_ProductDes *productDes() = 0;
    Q_INVOKABLE virtual void setProductDes(Brenmark::_ProductDes *value) = 0;
    Q_INVOKABLE virtual component::Currency Price() = 0;
    Q_INVOKABLE virtual void setPrice(component::Currency value) = 0;
    Q_INVOKABLE virtual qint32 StockQuantity() = 0;
    Q_INVOKABLE virtual void setStockQuantity(qint32 value) = 0;
    Q_INVOKABLE virtual QDate Exp() = 0;
    Q_INVOKABLE virtual void setExp(const QDate &value) = 0;
    Q_INVOKABLE virtual Brenmark::_Supplier *Supplier() = 0;
    Q_INVOKABLE virtual void setSupplier(Brenmark::_Supplier *value) = 0;
    Q_INVOKABLE virtual QDate EnterDate() = 0;
    Q_INVOKABLE virtual void setEnterDate(const QDate &value) = 0;
    Q_INVOKABLE virtual QString Lot() = 0;
    Q_INVOKABLE virtual void setLot(const QString &value) = 0;
    Q_INVOKABLE virtual void GetData(qint32 lngID) = 0;
    // The lot's ID goes by value and the quantity by reference, so the callee may write back into
    // the caller's quantity variable.
    Q_INVOKABLE virtual void Out(qint32 lngStockProductID, qint32 &lngOutQuantity) = 0;
};

class _StockProducts : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(QString StockProductQuerySQL READ StockProductQuerySQL)
    Q_PROPERTY(qint32 CurrentQueryProductAmount READ CurrentQueryProductAmount)
    Q_PROPERTY(component::Currency CurrentQueryProductSumTotal READ CurrentQueryProductSumTotal)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset WRITE setRecordset)
public:
    // Besides the usual collection members, it has query-state properties: StockProductQuerySQL,
    // CurrentQueryProductAmount and CurrentQueryProductSumTotal are read-only. Recordset, unlike
    // on most collections, is writable through setRecordset, which takes the pointer by value.
    static constexpr char InterfaceName[] = "Brenmark._StockProducts";
    Q_INVOKABLE virtual void Add(Brenmark::_StockProduct *&StockProduct) = 0;
    Q_INVOKABLE virtual Brenmark::_StockProduct *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual void GetAll() = 0;
    Q_INVOKABLE virtual void GetByProductDesSuo(QString &pProductDesSuo) = 0;
    // Whole-stock totals that take no arguments: AllStockProductSumTotal returns a
    // component::Currency, and AllStockProductAmountTotal returns a qint32 count.
    Q_INVOKABLE virtual component::Currency AllStockProductSumTotal() = 0;
    Q_INVOKABLE virtual qint32 AllStockProductAmountTotal() = 0;
    Q_INVOKABLE virtual void GetStockProductsExpState() = 0;
    Q_INVOKABLE virtual void GetStockProductDisableExp() = 0;
    Q_INVOKABLE virtual void GetStockProductHasEnterExpLimit() = 0;
    Q_INVOKABLE virtual void StockProductPanDian() = 0;
    // All five arguments go by reference, the last as a ProType (0, 1 or 2). The value is a
    // QVariant, so one member accepts a number, text or date for the compared field.
    Q_INVOKABLE virtual void StockProductQuery(QString &pField, QString &pOperat, QVariant &pValue, QString &pSort,
                                               Brenmark::ProType &pProType) = 0;
    Q_INVOKABLE virtual QString StockProductQuerySQL() = 0;
    Q_INVOKABLE virtual qint32 CurrentQueryProductAmount() = 0;
    Q_INVOKABLE virtual component::Currency CurrentQueryProductSumTotal() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
    Q_INVOKABLE virtual void setRecordset(Brenmark::_Recordset *value) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
};

// ---- Sales orders ----

class _CustomerOrderedProduct : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(Brenmark::_Customer *Customer READ Customer WRITE setCustomer)
    Q_PROPERTY(Brenmark::_ProductDes *productDes READ productDes WRITE setProductDes)
    Q_PROPERTY(component::Currency OrderedPrice READ OrderedPrice WRITE setOrderedPrice)
    Q_PROPERTY(QDate OrderedDate READ OrderedDate WRITE setOrderedDate)
public:
    // Customer, productDes, OrderedPrice and OrderedDate are read/write properties. GetData is the
    // only member here that reports through a bool and takes both keys as by-reference pointers.
    static constexpr char InterfaceName[] = "Brenmark._CustomerOrderedProduct";
    Q_INVOKABLE virtual Brenmark::_Customer *Customer() = 0;
    Q_INVOKABLE virtual void setCustomer(Brenmark::_Customer *value) = 0;
    Q_INVOKABLE virtual Brenmark::_ProductDes *productDes() = 0;
    Q_INVOKABLE virtual void setProductDes(Brenmark::_ProductDes *value) = 0;
    Q_INVOKABLE virtual component::Currency OrderedPrice() = 0;
    Q_INVOKABLE virtual void setOrderedPrice(component::Currency value) = 0;
    Q_INVOKABLE virtual QDate OrderedDate() = 0;
    Q_INVOKABLE virtual void setOrderedDate(const QDate &value) = 0;
    Q_INVOKABLE virtual bool GetData(Brenmark::_Customer *&pCustomer, Brenmark::_ProductDes *&pProductDes) = 0;
    Q_INVOKABLE virtual void Save() = 0;
};

class _OrderDet : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(Brenmark::_ProductDes *productDes READ productDes)
    Q_PROPERTY(component::Currency Price READ Price WRITE setPrice)
    Q_PROPERTY(qint32 Quantity READ Quantity WRITE setQuantity)
    Q_PROPERTY(QDate Exp READ Exp WRITE setExp)
    Q_PROPERTY(Brenmark::_Supplier *Supplier READ Supplier)
    Q_PROPERTY(Brenmark::_StockProduct *StockProduct READ StockProduct WRITE setStockProduct)
    Q_PROPERTY(QString Lot READ Lot WRITE setLot)
public:
    // productDes and Supplier are read-only properties. setCustomerOrderedProduct has no getter
    // and no Q_PROPERTY, so it can be reached only as a method.
    static constexpr char InterfaceName[] = "Brenmark._OrderDet";
    Q_INVOKABLE virtual Brenmark::_ProductDes *productDes() = 0;
    Q_INVOKABLE virtual component::Currency Price() = 0;
    Q_INVOKABLE virtual void setPrice(component::Currency value) = 0;
    Q_INVOKABLE virtual qint32 Quantity() = 0;
    Q_INVOKABLE virtual void setQuantity(qint32 value) = 0;
    Q_INVOKABLE virtual QDate Exp() = 0;
    Q_INVOKABLE virtual void setExp(const QDate &value) = 0;
    Q_INVOKABLE virtual Brenmark::_Supplier *Supplier() = 0;
    // Write only: the last-price record the order's save updates.
    Q_INVOKABLE virtual void setCustomerOrderedProduct(Brenmark::_CustomerOrderedProduct *value) = 0;
    Q_INVOKABLE virtual Brenmark::_StockProduct *StockProduct() = 0;
    Q_INVOKABLE virtual void setStockProduct(Brenmark::_StockProduct *value) = 0;
    Q_INVOKABLE virtual QString Lot() = 0;
    Q_INVOKABLE virtual void setLot(const QString &value) = 0;
    // GetData takes three IDs by value. Save takes the order's date and number by value, and
    // SaveTemp takes nothing. sum returns the line's total as a component::Currency.
    Q_INVOKABLE virtual void GetData(qint32 OrderID, qint32 ProductDesID, qint32 SupplierID) = 0;
    Q_INVOKABLE virtual void Save(const QDate &dOrderDate, qint32 lngOrderID) = 0;
    Q_INVOKABLE virtual void SaveTemp() = 0;
    Q_INVOKABLE virtual component::Currency sum() = 0;
};

class _OrderDets : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset)
public:
    // It has no GetAll. Its loaders are GetTempOrderDet and DeletTempOrderDet, both taking nothing
    // and returning nothing.
    static constexpr char InterfaceName[] = "Brenmark._OrderDets";
    Q_INVOKABLE virtual void Add(Brenmark::_OrderDet *&OrderDet) = 0;
    Q_INVOKABLE virtual Brenmark::_OrderDet *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
    Q_INVOKABLE virtual void GetTempOrderDet() = 0;
    Q_INVOKABLE virtual void DeletTempOrderDet() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
};

class _IncomeRecord : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(Brenmark::_Order *Order READ Order WRITE setOrder)
    Q_PROPERTY(component::Currency IncomeAmount READ IncomeAmount WRITE setIncomeAmount)
    Q_PROPERTY(QDate IncomeDate READ IncomeDate WRITE setIncomeDate)
    Q_PROPERTY(QString Processer READ Processer WRITE setProcesser)
    Q_PROPERTY(Brenmark::_Operator *Operator READ Operator WRITE setOperator)
    Q_PROPERTY(QDate SystemDate READ SystemDate WRITE setSystemDate)
public:
    // Order is typed as a _Order, which is defined further down; only the forward declaration lets
    // this compile. Both dates are QDate properties, where a null QDate marks a missing one.
    static constexpr char InterfaceName[] = "Brenmark._IncomeRecord";
    Q_INVOKABLE virtual Brenmark::_Order *Order() = 0;
    Q_INVOKABLE virtual void setOrder(Brenmark::_Order *value) = 0;
    Q_INVOKABLE virtual component::Currency IncomeAmount() = 0;
    Q_INVOKABLE virtual void setIncomeAmount(component::Currency value) = 0;
    Q_INVOKABLE virtual QDate IncomeDate() = 0;
    Q_INVOKABLE virtual void setIncomeDate(const QDate &value) = 0;
    Q_INVOKABLE virtual QString Processer() = 0;
    Q_INVOKABLE virtual void setProcesser(const QString &value) = 0;
    Q_INVOKABLE virtual Brenmark::_Operator *Operator() = 0;
    Q_INVOKABLE virtual void setOperator(Brenmark::_Operator *value) = 0;
    Q_INVOKABLE virtual QDate SystemDate() = 0;
    Q_INVOKABLE virtual void setSystemDate(const QDate &value) = 0;
    Q_INVOKABLE virtual void Save() = 0;
};

class _Order : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE setID)
    Q_PROPERTY(QDate OrderDate READ OrderDate WRITE setOrderDate)
    Q_PROPERTY(QDate outDate READ outDate WRITE setOutDate)
    Q_PROPERTY(Brenmark::_Customer *Customer READ Customer WRITE setCustomer)
    Q_PROPERTY(Brenmark::_Employee *employee READ employee WRITE setEmployee)
    Q_PROPERTY(component::Currency ActualIncome READ ActualIncome WRITE setActualIncome)
    Q_PROPERTY(Brenmark::_FundState *FundState READ FundState WRITE setFundState)
    Q_PROPERTY(QString Stocker READ Stocker WRITE setStocker)
    Q_PROPERTY(QString Qualitier READ Qualitier WRITE setQualitier)
    Q_PROPERTY(QDate SystemDate READ SystemDate WRITE setSystemDate)
    Q_PROPERTY(Brenmark::_Operator *Operator READ Operator WRITE setOperator)
    Q_PROPERTY(QString Remark READ Remark WRITE setRemark)
    Q_PROPERTY(Brenmark::_OrderDets *OrderDets READ OrderDets WRITE setOrderDets)
public:
    // OrderDets is a writable property holding the order's line collection; its setter takes the
    // pointer by value. Customer, employee, FundState and Operator are object properties, and each
    // getter returns a new reference.
    static constexpr char InterfaceName[] = "Brenmark._Order";
    Q_INVOKABLE virtual qint32 ID() = 0;
    Q_INVOKABLE virtual void setID(qint32 value) = 0;
    Q_INVOKABLE virtual QDate OrderDate() = 0;
    Q_INVOKABLE virtual void setOrderDate(const QDate &value) = 0;
    Q_INVOKABLE virtual QDate outDate() = 0;
    Q_INVOKABLE virtual void setOutDate(const QDate &value) = 0;
    Q_INVOKABLE virtual Brenmark::_Customer *Customer() = 0;
    Q_INVOKABLE virtual void setCustomer(Brenmark::_Customer *value) = 0;
    Q_INVOKABLE virtual Brenmark::_Employee *employee() = 0;
    Q_INVOKABLE virtual void setEmployee(Brenmark::_Employee *value) = 0;
    Q_INVOKABLE virtual component::Currency ActualIncome() = 0;
    Q_INVOKABLE virtual void setActualIncome(component::Currency value) = 0;
    Q_INVOKABLE virtual Brenmark::_FundState *FundState() = 0;
    Q_INVOKABLE virtual void setFundState(Brenmark::_FundState *value) = 0;
    Q_INVOKABLE virtual QString Stocker() = 0;
    Q_INVOKABLE virtual void setStocker(const QString &value) = 0;
    Q_INVOKABLE virtual QString Qualitier() = 0;
    Q_INVOKABLE virtual void setQualitier(const QString &value) = 0;
    Q_INVOKABLE virtual QDate SystemDate() = 0;
    Q_INVOKABLE virtual void setSystemDate(const QDate &value) = 0;
    Q_INVOKABLE virtual Brenmark::_Operator *Operator() = 0;
    Q_INVOKABLE virtual void setOperator(Brenmark::_Operator *value) = 0;
    Q_INVOKABLE virtual QString Remark() = 0;
    Q_INVOKABLE virtual void setRemark(const QString &value) = 0;
    Q_INVOKABLE virtual Brenmark::_OrderDets *OrderDets() = 0;
    Q_INVOKABLE virtual void setOrderDets(Brenmark::_OrderDets *value) = 0;
    Q_INVOKABLE virtual void GetData(qint32 lngID) = 0;
    // A new order with its lines, or a receipt (pIncomeRecord) on a saved one; returns its number.
    Q_INVOKABLE virtual qint32 Save(Brenmark::_IncomeRecord *&pIncomeRecord) = 0;
    // Both totals take no arguments and return component::Currency.
    Q_INVOKABLE virtual component::Currency SumTotal() = 0;
    Q_INVOKABLE virtual component::Currency Arrearage() = 0;
};

class _Orders : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(QString OrderQuerySQL READ OrderQuerySQL)
    Q_PROPERTY(component::Currency CurrentQueryOrdersSumTotal READ CurrentQueryOrdersSumTotal)
    Q_PROPERTY(component::Currency CurrentQueryOrdersActualSumTotal READ CurrentQueryOrdersActualSumTotal)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset WRITE setRecordset)
public:
    // Same query-state pattern as _StockProducts: three read-only query properties and a writable
    // Recordset.
    static constexpr char InterfaceName[] = "Brenmark._Orders";
    // Returns an empty value.
    Q_INVOKABLE virtual QVariant Add(Brenmark::_Order *&Order) = 0;
    Q_INVOKABLE virtual Brenmark::_Order *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    // The customer and both dates go by reference.
    Q_INVOKABLE virtual void GetByCustomer(Brenmark::_Customer *&pCustomer, QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual component::Currency OrdersSumTotal(QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual component::Currency OrdersActualIncomeSumToal(QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual component::Currency OrdersArrearage(QDate &pStartDate, QDate &pEndDate) = 0;
    // Like StockProductQuery, but with a date range by reference in place of the ProType.
    Q_INVOKABLE virtual void OrderQuery(QString &pField, QString &pOperat, QVariant &pValue, QString &pSort,
                                        QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual QString OrderQuerySQL() = 0;
    Q_INVOKABLE virtual component::Currency CurrentQueryOrdersSumTotal() = 0;
    Q_INVOKABLE virtual component::Currency CurrentQueryOrdersActualSumTotal() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
    Q_INVOKABLE virtual void setRecordset(Brenmark::_Recordset *value) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
};

// ---- Goods-in records ----

class _ProductEnterRecordDet : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(Brenmark::_ProductDes *productDes READ productDes WRITE setProductDes)
    Q_PROPERTY(qint32 Quantity READ Quantity WRITE setQuantity)
    Q_PROPERTY(component::Currency Price READ Price WRITE setPrice)
    Q_PROPERTY(QDate Exp READ Exp WRITE setExp)
    Q_PROPERTY(QString Lot READ Lot WRITE setLot)
public:
    // A goods-in line. productDes is writable here, unlike on _OrderDet.
    static constexpr char InterfaceName[] = "Brenmark._ProductEnterRecordDet";
    Q_INVOKABLE virtual Brenmark::_ProductDes *productDes() = 0;
    Q_INVOKABLE virtual void setProductDes(Brenmark::_ProductDes *value) = 0;
    Q_INVOKABLE virtual qint32 Quantity() = 0;
    Q_INVOKABLE virtual void setQuantity(qint32 value) = 0;
    Q_INVOKABLE virtual component::Currency Price() = 0;
    Q_INVOKABLE virtual void setPrice(component::Currency value) = 0;
    Q_INVOKABLE virtual QDate Exp() = 0;
    Q_INVOKABLE virtual void setExp(const QDate &value) = 0;
    Q_INVOKABLE virtual QString Lot() = 0;
    Q_INVOKABLE virtual void setLot(const QString &value) = 0;
    // Both IDs go by value. SaveTemp has no Save counterpart on this interface, and sum returns
    // the line total as a component::Currency.
    Q_INVOKABLE virtual void GetData(qint32 ProductEnterRecordID, qint32 ProductDesID) = 0;
    Q_INVOKABLE virtual void SaveTemp() = 0;
    Q_INVOKABLE virtual component::Currency sum() = 0;
};

class _ProductEnterRecordDets : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset)
public:
    // Adds GetByID, which takes the record ID by value. The temp loaders mirror _OrderDets' and
    // are spelled Recorder as declared.
    static constexpr char InterfaceName[] = "Brenmark._ProductEnterRecordDets";
    Q_INVOKABLE virtual void Add(Brenmark::_ProductEnterRecordDet *&CPoductEnterRecordDet) = 0;
    Q_INVOKABLE virtual Brenmark::_ProductEnterRecordDet *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
    Q_INVOKABLE virtual void GetByID(qint32 lngProEntRecID) = 0;
    Q_INVOKABLE virtual void GetTempProductEnterRecorderDet() = 0;
    Q_INVOKABLE virtual void DeletTempProductEnterRecorderDet() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
};

class _PaymentReord : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(Brenmark::_ProductEnterRecord *ProductEnterRecord READ ProductEnterRecord WRITE setProductEnterRecord)
    Q_PROPERTY(component::Currency PaymentAmount READ PaymentAmount WRITE setPaymentAmount)
    Q_PROPERTY(QDate PayDate READ PayDate WRITE setPayDate)
    Q_PROPERTY(QString Processer READ Processer WRITE setProcesser)
    Q_PROPERTY(Brenmark::_Operator *Operator READ Operator WRITE setOperator)
    Q_PROPERTY(QDate SystemDate READ SystemDate WRITE setSystemDate)
public:
    // ProductEnterRecord is typed as a _ProductEnterRecord, which is defined after this interface;
    // the forward declaration makes that possible. Its Save takes no arguments.
    static constexpr char InterfaceName[] = "Brenmark._PaymentReord";
    Q_INVOKABLE virtual Brenmark::_ProductEnterRecord *ProductEnterRecord() = 0;
    Q_INVOKABLE virtual void setProductEnterRecord(Brenmark::_ProductEnterRecord *value) = 0;
    Q_INVOKABLE virtual component::Currency PaymentAmount() = 0;
    Q_INVOKABLE virtual void setPaymentAmount(component::Currency value) = 0;
    Q_INVOKABLE virtual QDate PayDate() = 0;
    Q_INVOKABLE virtual void setPayDate(const QDate &value) = 0;
    Q_INVOKABLE virtual QString Processer() = 0;
    Q_INVOKABLE virtual void setProcesser(const QString &value) = 0;
    Q_INVOKABLE virtual Brenmark::_Operator *Operator() = 0;
    Q_INVOKABLE virtual void setOperator(Brenmark::_Operator *value) = 0;
    Q_INVOKABLE virtual QDate SystemDate() = 0;
    Q_INVOKABLE virtual void setSystemDate(const QDate &value) = 0;
    Q_INVOKABLE virtual void Save() = 0;
};

class _PaymentRecords : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
public:
    // It has no Recordset property and no GetAll. GetPaymentRecords takes the goods-in record as a
    // reference to a pointer, so the caller's pointer may be written back.
    static constexpr char InterfaceName[] = "Brenmark._PaymentRecords";
    Q_INVOKABLE virtual void Add(Brenmark::_PaymentReord *&pPaymentRecord) = 0;
    Q_INVOKABLE virtual Brenmark::_PaymentReord *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
    Q_INVOKABLE virtual void GetPaymentRecords(Brenmark::_ProductEnterRecord *&pProEntRec) = 0;
};

class _ProductEnterRecord : public component::Dispatch {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE setID)
    Q_PROPERTY(QDate EnterDate READ EnterDate WRITE setEnterDate)
    Q_PROPERTY(bool Check READ Check WRITE setCheck)
    Q_PROPERTY(QString Checker READ Checker WRITE setChecker)
    Q_PROPERTY(QString Qualitier READ Qualitier WRITE setQualitier)
    Q_PROPERTY(QString InvoiceCode READ InvoiceCode WRITE setInvoiceCode)
    Q_PROPERTY(component::Currency ActualPayment READ ActualPayment WRITE setActualPayment)
    Q_PROPERTY(Brenmark::_FundState *FundState READ FundState WRITE setFundState)
    Q_PROPERTY(Brenmark::_Supplier *Supplier READ Supplier WRITE setSupplier)
    Q_PROPERTY(QDate SystemDate READ SystemDate WRITE setSystemDate)
    Q_PROPERTY(Brenmark::_Operator *Operator READ Operator WRITE setOperator)
    Q_PROPERTY(QString Remark READ Remark WRITE setRemark)
    Q_PROPERTY(Brenmark::_ProductEnterRecordDets *ProductEnterRecordDets READ ProductEnterRecordDets WRITE setProductEnterRecordDets)
public:
    // Mirrors _Order for goods in: Check is a bool, ActualPayment a component::Currency, and
    // ProductEnterRecordDets a writable line collection whose setter takes the pointer by value.
    static constexpr char InterfaceName[] = "Brenmark._ProductEnterRecord";
    Q_INVOKABLE virtual qint32 ID() = 0;
    Q_INVOKABLE virtual void setID(qint32 value) = 0;
    Q_INVOKABLE virtual QDate EnterDate() = 0;
    Q_INVOKABLE virtual void setEnterDate(const QDate &value) = 0;
    Q_INVOKABLE virtual bool Check() = 0;
    Q_INVOKABLE virtual void setCheck(bool value) = 0;
    Q_INVOKABLE virtual QString Checker() = 0;
    Q_INVOKABLE virtual void setChecker(const QString &value) = 0;
    Q_INVOKABLE virtual QString Qualitier() = 0;
    Q_INVOKABLE virtual void setQualitier(const QString &value) = 0;
    Q_INVOKABLE virtual QString InvoiceCode() = 0;
    Q_INVOKABLE virtual void setInvoiceCode(const QString &value) = 0;
    Q_INVOKABLE virtual component::Currency ActualPayment() = 0;
    Q_INVOKABLE virtual void setActualPayment(component::Currency value) = 0;
    Q_INVOKABLE virtual Brenmark::_FundState *FundState() = 0;
    Q_INVOKABLE virtual void setFundState(Brenmark::_FundState *value) = 0;
    Q_INVOKABLE virtual Brenmark::_Supplier *Supplier() = 0;
    Q_INVOKABLE virtual void setSupplier(Brenmark::_Supplier *value) = 0;
    Q_INVOKABLE virtual QDate SystemDate() = 0;
    Q_INVOKABLE virtual void setSystemDate(const QDate &value) = 0;
    Q_INVOKABLE virtual Brenmark::_Operator *Operator() = 0;
    Q_INVOKABLE virtual void setOperator(Brenmark::_Operator *value) = 0;
    Q_INVOKABLE virtual QString Remark() = 0;
    Q_INVOKABLE virtual void setRemark(const QString &value) = 0;
    Q_INVOKABLE virtual Brenmark::_ProductEnterRecordDets *ProductEnterRecordDets() = 0;
    Q_INVOKABLE virtual void setProductEnterRecordDets(Brenmark::_ProductEnterRecordDets *value) = 0;
    Q_INVOKABLE virtual void GetData(qint32 lngID) = 0;
    // A new record with its lines and first payment, or a payment on a saved one; returns its number.
    Q_INVOKABLE virtual qint32 Save(Brenmark::_PaymentReord *&pPaymentRecord) = 0;
    Q_INVOKABLE virtual component::Currency SumTotal() = 0;
    Q_INVOKABLE virtual component::Currency Arrearage() = 0;
};

class _ProductEnterRecords : public component::Dispatch {
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(qint32 Count READ Count)
    Q_PROPERTY(Brenmark::_Enumerator *NewEnum READ NewEnum)
    Q_PROPERTY(QString ProductEnterRecordQuerySQL READ ProductEnterRecordQuerySQL)
    Q_PROPERTY(component::Currency CurrentQueryEnterRecordsSumTotal READ CurrentQueryEnterRecordsSumTotal)
    Q_PROPERTY(component::Currency CurrentQueryEnterRecordsActualSumTotal READ CurrentQueryEnterRecordsActualSumTotal)
    Q_PROPERTY(Brenmark::_Recordset *Recordset READ Recordset WRITE setRecordset)
public:
    // Parallel to _Orders: the query SQL and the two current-query totals are read-only, and
    // Recordset is writable.
    static constexpr char InterfaceName[] = "Brenmark._ProductEnterRecords";
    Q_INVOKABLE virtual void Add(Brenmark::_ProductEnterRecord *&ProductEnterRecord) = 0;
    Q_INVOKABLE virtual Brenmark::_ProductEnterRecord *Item(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual qint32 Count() = 0;
    Q_INVOKABLE virtual void Remove(QVariant &vntIndexKey) = 0;
    Q_INVOKABLE virtual Brenmark::_Enumerator *NewEnum() = 0;
    Q_INVOKABLE virtual void GetBySupplier(Brenmark::_Supplier *&pSupplier, QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual component::Currency ProductEnterRecsSumTotal(QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual component::Currency ProductEnterRecordsActualIncomeSumToal(QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual component::Currency ProductEnterRecordsArrearage(QDate &pStartDate, QDate &pEndDate) = 0;
    // Takes the same six by-reference arguments as _Orders::OrderQuery, in the same order.
    Q_INVOKABLE virtual void ProductEnterRecordQuery(QString &pField, QString &pOperat, QVariant &pValue, QString &pSort,
                                                     QDate &pStartDate, QDate &pEndDate) = 0;
    Q_INVOKABLE virtual QString ProductEnterRecordQuerySQL() = 0;
    Q_INVOKABLE virtual component::Currency CurrentQueryEnterRecordsSumTotal() = 0;
    Q_INVOKABLE virtual component::Currency CurrentQueryEnterRecordsActualSumTotal() = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *Recordset() = 0;
    Q_INVOKABLE virtual void setRecordset(Brenmark::_Recordset *value) = 0;
    Q_INVOKABLE virtual Brenmark::_Recordset *GetDataMember(QString &DataMember) = 0;
};

} // namespace Brenmark
