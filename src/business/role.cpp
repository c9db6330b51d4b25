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

const Table &role::table() const
{
    // Written out rather than with col::text: the row base is private here.
    Column des;
    des.name = QStringLiteral("roleDes");
    des.convert = [](const QVariant &v) { return QVariant(v.isValid() ? v.toString() : QString()); };
    des.assign = [](Row &r, const QVariant &v) { static_cast<role &>(r).m_roleDes = v.toString(); };
    static const Table t({QStringLiteral("role"), {QStringLiteral("roleID")}, {des}, QString(), RoleErr::ekRoleNotFound, QString()});
    return t;
}

} // namespace biz
