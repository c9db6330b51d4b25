/*
 * Checks each text of a trading unit against the limits its kind supplies through rules(), and
 * describes the columns that every kind's table shares.
 */
#include "tradingunit.h"

namespace biz {

void TradingUnit::setSuo(const QString &v) { m_suo = checkedText(v, rules().suo); }
void TradingUnit::setName(const QString &v) { m_name = checkedText(v, rules().name); }
void TradingUnit::setAddress(const QString &v) { m_address = checkedText(v, rules().address); }
void TradingUnit::setJuridicalPerson(const QString &v) { m_juridicalPerson = checkedText(v, rules().juridicalPerson); }
void TradingUnit::setLinkman(const QString &v) { m_linkman = checkedText(v, rules().linkman); }
void TradingUnit::setTel(const QString &v) { m_tel = checkedText(v, rules().tel); }
void TradingUnit::setPermitCode(const QString &v) { m_permitCode = checkedText(v, rules().permitCode); }
// The remark is checked against kRemarkRule, the one rule not taken from the kind's Rules, so it
// is the same for every kind.
void TradingUnit::setRemark(const QString &v) { m_remark = checkedText(v, kRemarkRule); }

Table::Def TradingUnit::tableOf(const QString &name, const QString &key, const QString &maxIdKey, int notFoundErr,
                                const QString &saveErrText)
{
    // The key column leads, then the eight texts in this order, each bound to its member. Only the
    // table name, key, MAX_ID key, not-found error and save text differ by kind.
    return {name, {key},
            {col::text(QStringLiteral("suo"), &TradingUnit::m_suo),
             col::text(QStringLiteral("name"), &TradingUnit::m_name),
             col::text(QStringLiteral("address"), &TradingUnit::m_address),
             col::text(QStringLiteral("juridicalPerson"), &TradingUnit::m_juridicalPerson),
             col::text(QStringLiteral("linkman"), &TradingUnit::m_linkman),
             col::text(QStringLiteral("tel"), &TradingUnit::m_tel),
             col::text(QStringLiteral("permitCode"), &TradingUnit::m_permitCode),
             col::text(QStringLiteral("remark"), &TradingUnit::m_remark)},
            maxIdKey, notFoundErr, saveErrText};
}

} // namespace biz
