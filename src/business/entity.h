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

// One row of one table: a property per column, GetData as a one-row cache, and Save
// inserting (ID 0, new key from MAX_ID) or overwriting the row in one transaction.
class Entity {
public:
    virtual ~Entity() = default;

    qint32 ID() const { return m_id; }
    void setID(qint32 id) { m_id = id; }
    bool IsGetData() const { return m_isGetData; }

    // Loads the row with that key; does nothing when that row is loaded already.
    void GetData(qint32 id);
    void Save();

protected:
    struct Table {
        QString name;       // table
        QString key;        // key column
        QString columns;    // the select list GetData reads
        QString maxIdKey;   // MAX_ID row for new keys
        int notFoundErr = 0;
        QString saveErrText;
    };
    virtual const Table &table() const = 0;
    // Sets the properties from the loaded row (values as stored: no tests).
    virtual void readRow(const db::Recordset &rs) = 0;
    // Writes the properties into the row in the class's column order.
    virtual void writeRow(db::Recordset &rs) = 0;
    // Inside the save transaction, before the row is written (documents write their lines here).
    virtual void beforeWrite() {}

    qint32 m_id = 0;
    bool m_isGetData = false;
};

} // namespace biz
