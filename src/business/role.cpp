#include "role.h"

#include "errenum.h"

#include <limits>

namespace biz {

void role::GetData(qint32 intID)
{
    // A number the 16-bit ID cannot hold names no role.
    if (intID < std::numeric_limits<qint16>::min() || intID > std::numeric_limits<qint16>::max())
        raise(RoleErr::ekRoleNotFound);
    load(qint16(intID));
}

const TableDef &role::table() const
{
    static const Table t{QStringLiteral("role"), QStringLiteral("roleID"), QStringLiteral("roleID, roleDes"),
                         QString(), RoleErr::ekRoleNotFound, QString()};
    return t;
}

void role::readRow(const db::Recordset &rs)
{
    m_roleDes = rs.textOrEmpty(QStringLiteral("roleDes"));
}

} // namespace biz
