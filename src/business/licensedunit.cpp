#include "licensedunit.h"

namespace biz {

QString LicensedUnit::columnsWith(const QString &keyColumn)
{
    return keyColumn + QStringLiteral(", suo, name, address, juridicalPerson, linkman, tel, produceLicenseCode, permitCode, remark");
}

void LicensedUnit::setSuo(const QString &v) { m_suo = checkedText(v, rules().suo); }
void LicensedUnit::setName(const QString &v) { m_name = checkedText(v, rules().name); }
void LicensedUnit::setAddress(const QString &v) { m_address = checkedText(v, rules().address); }
void LicensedUnit::setJuridicalPerson(const QString &v) { m_juridicalPerson = checkedText(v, rules().juridicalPerson); }
void LicensedUnit::setLinkman(const QString &v) { m_linkman = checkedText(v, rules().linkman); }
void LicensedUnit::setTel(const QString &v) { m_tel = checkedText(v, rules().tel); }
void LicensedUnit::setProduceLicenseCode(const QString &v) { m_produceLicenseCode = checkedText(v, rules().produceLicenseCode); }
void LicensedUnit::setPermitCode(const QString &v) { m_permitCode = checkedText(v, rules().permitCode); }
void LicensedUnit::setRemark(const QString &v) { m_remark = checkedText(v, kRemarkRule); }

void LicensedUnit::readRow(const db::Recordset &rs)
{
    m_suo = rs.textOrEmpty(QStringLiteral("suo"));
    m_name = rs.textOrEmpty(QStringLiteral("name"));
    m_address = rs.textOrEmpty(QStringLiteral("address"));
    m_juridicalPerson = rs.textOrEmpty(QStringLiteral("juridicalPerson"));
    m_linkman = rs.textOrEmpty(QStringLiteral("linkman"));
    m_tel = rs.textOrEmpty(QStringLiteral("tel"));
    m_produceLicenseCode = rs.textOrEmpty(QStringLiteral("produceLicenseCode"));
    m_permitCode = rs.textOrEmpty(QStringLiteral("permitCode"));
    m_remark = rs.textOrEmpty(QStringLiteral("remark"));
}

void LicensedUnit::writeRow(db::Recordset &rs)
{
    rs.setValue(QStringLiteral("suo"), m_suo);
    rs.setValue(QStringLiteral("name"), m_name);
    rs.setValue(QStringLiteral("address"), m_address);
    rs.setValue(QStringLiteral("juridicalPerson"), m_juridicalPerson);
    rs.setValue(QStringLiteral("linkman"), m_linkman);
    rs.setValue(QStringLiteral("tel"), m_tel);
    rs.setValue(QStringLiteral("produceLicenseCode"), m_produceLicenseCode);
    rs.setValue(QStringLiteral("permitCode"), m_permitCode);
    rs.setValue(QStringLiteral("remark"), m_remark);
}

} // namespace biz
