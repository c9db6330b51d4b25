#include "fundstate.h"

#include "errenum.h"

namespace biz {

const TableDef &FundState::table() const
{
    static const Table t{QStringLiteral("fundState"), QStringLiteral("fundStateID"),
                         QStringLiteral("fundStateID, stateDes"), QString(), FundStateErr::ekItemNotFound, QString()};
    return t;
}

void FundState::readRow(const db::Recordset &rs)
{
    m_stateDes = rs.textOrEmpty(QStringLiteral("stateDes"));
}

FundStates::FundStates()
    : EntityCollection({QStringLiteral("FundStatesOrder"), QStringLiteral("FundStateEnterOrder")}, OnRequest::AsIs)
{
}

void FundStates::GetFundStatesOrder()
{
    runSavedQuery(QStringLiteral("Qry_FundStateOrder"));
}

void FundStates::GetFundStatesEnterRecord()
{
    runSavedQuery(QStringLiteral("Qry_FundStateEnterRecord"));
}

} // namespace biz
