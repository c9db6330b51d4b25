#include "tradingunit.h"

namespace biz {

void TradingUnit::setSuo(const QString &v) { m_suo = checkedText(v, rules().suo); }
void TradingUnit::setName(const QString &v) { m_name = checkedText(v, rules().name); }
void TradingUnit::setAddress(const QString &v) { m_address = checkedText(v, rules().address); }
void TradingUnit::setJuridicalPerson(const QString &v) { m_juridicalPerson = checkedText(v, rules().juridicalPerson); }
void TradingUnit::setLinkman(const QString &v) { m_linkman = checkedText(v, rules().linkman); }
void TradingUnit::setTel(const QString &v) { m_tel = checkedText(v, rules().tel); }
void TradingUnit::setPermitCode(const QString &v) { m_permitCode = checkedText(v, rules().permitCode); }
void TradingUnit::setRemark(const QString &v) { m_remark = checkedText(v, kRemarkRule); }

void TradingUnit::readRow(const db::Recordset &rs)
{
    m_suo = rs.textOrEmpty(QStringLiteral("suo"));
    m_name = rs.textOrEmpty(QStringLiteral("name"));
    m_address = rs.textOrEmpty(QStringLiteral("address"));
    m_juridicalPerson = rs.textOrEmpty(QStringLiteral("juridicalPerson"));
    m_linkman = rs.textOrEmpty(QStringLiteral("linkman"));
    m_tel = rs.textOrEmpty(QStringLiteral("tel"));
    m_permitCode = rs.textOrEmpty(QStringLiteral("permitCode"));
    m_remark = rs.textOrEmpty(QStringLiteral("remark"));
}

void TradingUnit::writeRow(db::Recordset &rs)
{
    rs.setValue(QStringLiteral("suo"), m_suo);
    rs.setValue(QStringLiteral("name"), m_name);
    rs.setValue(QStringLiteral("address"), m_address);
    rs.setValue(QStringLiteral("juridicalPerson"), m_juridicalPerson);
    rs.setValue(QStringLiteral("linkman"), m_linkman);
    rs.setValue(QStringLiteral("tel"), m_tel);
    rs.setValue(QStringLiteral("permitCode"), m_permitCode);
    rs.setValue(QStringLiteral("remark"), m_remark);
}

} // namespace biz
