#pragma once

#include "entity.h"

namespace biz {

// An operator's role: one row of the reference table role. It keeps no loaded flag, so every
// GetData reads the table again.
class role : private StoredRow<qint16> {
public:
    using StoredRow::ID;
    using StoredRow::setID;
    const QString &RoleDes() const { return m_roleDes; }
    void setRoleDes(const QString &value) { m_roleDes = value; }

    void GetData(qint32 intID);

private:
    const Table &table() const override;

    QString m_roleDes;
};

} // namespace biz
