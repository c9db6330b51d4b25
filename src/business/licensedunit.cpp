/*
 * Extends a trading unit's table definition with the produceLicenseCode column, and checks the
 * licence number against the rule each subclass returns from licenceRule.
 */
#include "licensedunit.h"

namespace biz {

Table::Def LicensedUnit::tableOf(const QString &name, const QString &key, const QString &maxIdKey, int notFoundErr,
                                 const QString &saveErrText)
{
    Table::Def def = TradingUnit::tableOf(name, key, maxIdKey, notFoundErr, saveErrText);
    def.columns.push_back(col::text(QStringLiteral("produceLicenseCode"), &LicensedUnit::m_produceLicenseCode));
    return def;
}

void LicensedUnit::setProduceLicenseCode(const QString &v)
{
    m_produceLicenseCode = checkedText(v, licenceRule());
}

} // namespace biz
