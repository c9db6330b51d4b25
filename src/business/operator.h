#pragma once

#include "collection.h"
#include "entity.h"
#include "role.h"

#include <memory>

namespace biz {

// A user of the system, keyed by a login code. The password is kept only as a salted hash:
// Password holds what the caller typed since the object was loaded (empty after GetData), and
// Save writes the hash of that text, or leaves the stored hash alone when nothing was typed.
class Operator : public BasicEntity<QString> {
public:
    void setID(const QString &value);
    const QString &Name() const { return m_name; }
    void setName(const QString &value);
    const QString &Password() const { return m_password; }
    void setPassword(const QString &value);
    // Reads the role description from the table on every call; raises when the role number
    // has no row (a new operator's is 0).
    std::shared_ptr<biz::role> role();
    void setRole(const std::shared_ptr<biz::role> &value);

    void GetData(const QString &strID);
    // Adds the row of the code or overwrites it, in one transaction; a failure raises SaveErr.
    void Save();
    // Whether an operator with that code (blanks trimmed) has exactly that password.
    static bool Login(const QString &pID, const QString &pPassword);

protected:
    const Table &table() const override;

private:
    QString m_name;
    QString m_password;     // as typed; never written
    QString m_passwordHash; // as stored
    qint16 m_roleNumber = 0;
    std::shared_ptr<biz::role> m_role;
};

// All operators, in the order of their saved query; items are unkeyed and carry only the code.
class Operators : public EntityCollection<Operator> {
public:
    Operators();
    void GetAll();
};

} // namespace biz
