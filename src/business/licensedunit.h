#pragma once

#include "tradingunit.h"

namespace biz {

// A maker or a supplier: a trading unit that also holds a production licence number.
class LicensedUnit : public TradingUnit {
public:
    const QString &ProduceLicenseCode() const { return m_produceLicenseCode; }
    void setProduceLicenseCode(const QString &value);

protected:
    // The table of a maker or supplier: a trading unit's with the licence number.
    static Table::Def tableOf(const QString &name, const QString &key, const QString &maxIdKey, int notFoundErr,
                              const QString &saveErrText);
    template <class E>
    static TextRule licenceRuleFor()
    {
        return {20, E::ekProduceLicenseCodeOver};
    }
    virtual const TextRule &licenceRule() const = 0;

private:
    QString m_produceLicenseCode;
};

} // namespace biz
