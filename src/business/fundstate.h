#pragma once

#include "collection.h"
#include "entity.h"

namespace biz {

// A payment state of a goods-in record or a sales order: one row of the reference table
// fundState. Setting ID changes only the number; the description stays until a GetData reads.
class FundState : public StoredRow<qint16> {
public:
    const QString &StateDes() const { return m_stateDes; }

protected:
    const Table &table() const override;

private:
    QString m_stateDes;
};

// The state lists of the query windows. It keeps no items: only the result set of its last
// query, served through its two data members.
class FundStates : public EntityCollection<FundState> {
public:
    FundStates();

    // Takes nothing: the list stays empty.
    void Add(bool /*IsGetData*/, const QString & /*StateDes*/, qint16 /*ID*/, const QString & /*sKey*/ = {}) {}

    void GetFundStatesOrder();
    void GetFundStatesEnterRecord();

private:
    using QueryCollection::Recordset;
};

} // namespace biz
