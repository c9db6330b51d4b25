/*
 * Binds FundState to the fundState table, keyed by fundStateID and reading only stateDes, and
 * fills FundStates from one of two saved queries.
 */
#include "fundstate.h"

#include "errenum.h"

namespace biz {

const Table &FundState::table() const
{
    // A function-local static, built once on first use and shared by every FundState.
    static const Table t({QStringLiteral("fundState"), {QStringLiteral("fundStateID")},
                          {col::text(QStringLiteral("stateDes"), &FundState::m_stateDes)}, QString(),
                          FundStateErr::ekItemNotFound, QString()});
    return t;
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
