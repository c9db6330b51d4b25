#pragma once

#include "recordset.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace biz {

// How a text property is tested and stored.
struct TextRule {
    enum class Store { Trimmed, Upper, AsIs };
    int limit = 0;
    int overErr = 0;
    int emptyErr = 0;       // 0: the text may be empty
    Store store = Store::Trimmed;
    bool countUntrimmed = false;
};

// The remark of every master-data class and document: kept with its blanks.
extern const TextRule kRemarkRule;

// Tests a value in the rule's order (empty, then too long) and returns what to store;
// raises the first failing test with its fixed message.
QString checkedText(const QString &value, const TextRule &rule);

// The table behind a class and the texts of its failures.
struct TableDef {
    QString name;       // table
    QString key;        // key column
    QString columns;    // the select list GetData reads
    QString maxIdKey;   // MAX_ID row for new keys (numeric keys only)
    int notFoundErr = 0;
    QString saveErrText;
};

// One row of one table, read by its key: a property per column, GetData as a one-row cache.
// Reference tables stop here; classes that write their row go on to BasicEntity.
template <class Key>
class StoredRow {
public:
    virtual ~StoredRow() = default;

    const Key &ID() const { return m_id; }
    void setID(const Key &id) { m_id = id; }
    bool IsGetData() const { return m_isGetData; }

    // Loads the row with that key; does nothing when that row is loaded already.
    void GetData(const Key &id)
    {
        if (m_isGetData && id == m_id)
            return;
        load(id);
    }

protected:
    using Table = TableDef;
    virtual const Table &table() const = 0;
    // Sets the properties from the loaded row (values as stored: no tests).
    virtual void readRow(const db::Recordset &rs) = 0;
    // Reads the row with that key whatever is loaded; raises the class's not-found error
    // and changes nothing when there is none.
    void load(const Key &id);

    Key m_id{};
    bool m_isGetData = false;
};

// A row that is also written: Save inserts or overwrites it in one transaction.
// A numeric key is 0 until the first save, which takes a new one from MAX_ID; a text key is
// the caller's, and a save adds the row when that key has none and overwrites it otherwise.
template <class Key>
class BasicEntity : public StoredRow<Key> {
public:
    void Save();

protected:
    // Writes the properties into the row in the class's column order.
    virtual void writeRow(db::Recordset &rs) = 0;
    // Inside the save transaction, before the row is written (documents write their lines here).
    virtual void beforeWrite() {}
};

using Entity = BasicEntity<qint32>;

extern template class StoredRow<qint16>;
extern template class StoredRow<qint32>;
extern template class StoredRow<QString>;
extern template class BasicEntity<qint32>;
extern template class BasicEntity<QString>;

} // namespace biz
