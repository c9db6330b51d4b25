#include "licensedunit.h"

namespace biz {

QString LicensedUnit::columnsWith(const QString &keyColumn)
{
    return keyColumn + QStringLiteral(", suo, name, address, juridicalPerson, linkman, tel, produceLicenseCode, permitCode, remark");
}

void LicensedUnit::setProduceLicenseCode(const QString &v)
{
    m_produceLicenseCode = checkedText(v, licenceRule());
}

void LicensedUnit::readRow(const db::Recordset &rs)
{
    TradingUnit::readRow(rs);
    m_produceLicenseCode = rs.textOrEmpty(QStringLiteral("produceLicenseCode"));
}

void LicensedUnit::writeRow(db::Recordset &rs)
{
    TradingUnit::writeRow(rs);
    rs.setValue(QStringLiteral("produceLicenseCode"), m_produceLicenseCode);
}

} // namespace biz
