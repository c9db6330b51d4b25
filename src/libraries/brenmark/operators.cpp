// Operators and roles, payment states, and the company record with its statistics.

#include "objects.h"

#include "company.h"
#include "fundstate.h"
#include "operator.h"
#include "role.h"

namespace brenmark {

namespace {

// A role with a qint16 ID, loaded by a qint32 argument that the business GetData receives as
// given.
class RoleObject : public BizObject<Brenmark::_Role, biz::role> {
public:
    using BizObject::BizObject;
    BM_VALUE(qint16, ID, setID)
    BM_TEXT(RoleDes, setRoleDes)
    void GetData(qint32 intID) override { guard([&] { biz().GetData(intID); }); }
};

// An operator, identified by a text ID rather than a number, with password and role.
class OperatorObject : public BizObject<Brenmark::_Operator, biz::Operator> {
public:
    using BizObject::BizObject;
    BM_TEXT(ID, setID)
    BM_TEXT(Name, setName)
    BM_TEXT(Password, setPassword)
    BM_OBJECT(_Role, biz::role, role, setRole)
    void GetData(const QString &strID) override { guard([&] { biz().GetData(strID); }); }
    void Save() override { guard([&] { biz().Save(); }); }
    // This calls the static biz::Operator::Login, so the answer rests on the two arguments alone.
    // The held operator is neither read nor changed.
    bool Login(QString &pID, QString &pPassword) override { return guard([&] { return biz::Operator::Login(pID, pPassword); }); }
};

// The operator list loads through GetAll. Item access and removal come from ListObject.
class OperatorsObject : public ListObject<Brenmark::_Operators, biz::Operators, Brenmark::_Operator> {
public:
    using ListObject::ListObject;
    void Add(Brenmark::_Operator *&pOperator) override { add(pOperator); }
    void GetAll() override { guard([&] { biz().GetAll(); }); }
    Brenmark::_Recordset *Recordset() override { return recordset(); }
};

// A payment state whose description can be read but not set through this interface.
class FundStateObject : public BizObject<Brenmark::_FundState, biz::FundState> {
public:
    using BizObject::BizObject;
    BM_VALUE(qint16, ID, setID)
    QString StateDes() override { return biz().StateDes(); }
    void GetData(qint16 intID) override { guard([&] { biz().GetData(intID); }); }
};

class FundStatesObject : public ListObject<Brenmark::_FundStates, biz::FundStates, Brenmark::_FundState> {
public:
    using ListObject::ListObject;
    // Items are added from their parts rather than from an interface, and the references are
    // forwarded as given to the business list.
    void Add(bool &IsGetData, QString &StateDes, qint16 &ID, QString &sKey) override
    {
        biz().Add(IsGetData, StateDes, ID, sKey);
    }
    void GetFundStatesOrder() override { guard([&] { biz().GetFundStatesOrder(); }); }
    void GetFundStatesEnterRecord() override { guard([&] { biz().GetFundStatesEnterRecord(); }); }
};

// The company record: its name, plus income and payment statistics by day, in total, by month, by
// quarter or by year.
class CompanyObject : public BizObject<Brenmark::_Company, biz::Company> {
public:
    using BizObject::BizObject;
    BM_TEXT(Name, setName)
    void GetData() override { guard([&] { biz().GetData(); }); }
    // Company is not a ListObject, so it wraps its result sets itself; null stays null.
    Brenmark::_Recordset *GetDataMember(QString &DataMember) override
    {
        return guard([&] { return wrap(biz().GetDataMember(DataMember)); });
    }
    void IncomeAndPaymentByDay(QDate &pStartDate, QDate &pEndDate) override
    {
        guard([&] { biz().IncomeAndPaymentByDay(pStartDate, pEndDate); });
    }
    void IncomeAndPaymentTotal(QDate &pStartDate, QDate &pEndDate) override
    {
        guard([&] { biz().IncomeAndPaymentTotal(pStartDate, pEndDate); });
    }
    // The period statistics take the period as text and pass it on unchanged.
    void IncomeAndPaymentTotalByMnoth(QString &pStrDate) override { guard([&] { biz().IncomeAndPaymentTotalByMnoth(pStrDate); }); }
    void IncomeAndPaymentTotalByQuarter(QString &pStrDate) override
    {
        guard([&] { biz().IncomeAndPaymentTotalByQuarter(pStrDate); });
    }
    void IncomeAndPaymentTotalByYear(QString &pStrDate) override { guard([&] { biz().IncomeAndPaymentTotalByYear(pStrDate); }); }
    // Each read gives a fresh recordset interface, or null when the business object has none.
    Brenmark::_Recordset *Recordset() override { return wrap(biz().Recordset()); }
};

} // namespace

// Each call gives a new interface over the shared business object. Role, operator and
// payment-state references elsewhere are wrapped through these.
Brenmark::_Role *wrap(const std::shared_ptr<biz::role> &o) { return o ? new RoleObject(o) : nullptr; }
Brenmark::_Operator *wrap(const std::shared_ptr<biz::Operator> &o) { return o ? new OperatorObject(o) : nullptr; }
Brenmark::_FundState *wrap(const std::shared_ptr<biz::FundState> &o) { return o ? new FundStateObject(o) : nullptr; }

// Six creatable classes, each built over a fresh business object made by create.
QList<component::server::ClassEntry> operatorClasses()
{
    return {
        {"Company", &Brenmark::_Company::staticMetaObject, create<CompanyObject>},
        {"FundState", &Brenmark::_FundState::staticMetaObject, create<FundStateObject>},
        {"FundStates", &Brenmark::_FundStates::staticMetaObject, create<FundStatesObject>},
        {"Operator", &Brenmark::_Operator::staticMetaObject, create<OperatorObject>},
        {"Operators", &Brenmark::_Operators::staticMetaObject, create<OperatorsObject>},
        {"Role", &Brenmark::_Role::staticMetaObject, create<RoleObject>},
    };
}

} // namespace brenmark
