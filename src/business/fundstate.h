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
    void readRow(const db::Recordset &rs) override;

private:
    QString m_stateDes;
};

// The state lists of the query windows. It keeps no items: only the result set of its last
// query, served through its two data members.
class FundStates : public QueryCollection {
public:
    using Ptr = std::shared_ptr<FundState>;

    FundStates();

    void Add(bool /*IsGetData*/, const QString & /*StateDes*/, qint16 /*ID*/, const QString & /*sKey*/ = {}) {}
    Ptr Item(int position) const { return m_items.Item(position); }
    Ptr Item(const QString &key) const { return m_items.Item(key); }
    int Count() const { return m_items.Count(); }
    void Remove(int position) { m_items.Remove(position); }
    void Remove(const QString &key) { m_items.Remove(key); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    void GetFundStatesOrder();
    void GetFundStatesEnterRecord();

private:
    using QueryCollection::Recordset;

    ItemList<FundState> m_items;
};

} // namespace biz
