#pragma once

#include "tradingunit.h"

namespace biz {

// A maker or a supplier: a trading unit that also holds a production licence number.
class LicensedUnit : public TradingUnit {
public:
    const QString &ProduceLicenseCode() const { return m_produceLicenseCode; }
    void setProduceLicenseCode(const QString &value);

protected:
    // The select list of GetData, led by the key column.
    static QString columnsWith(const QString &keyColumn);
    template <class E>
    static TextRule licenceRuleFor()
    {
        return {20, E::ekProduceLicenseCodeOver};
    }
    virtual const TextRule &licenceRule() const = 0;
    void readRow(const db::Recordset &rs) override;
    void writeRow(db::Recordset &rs) override;

private:
    QString m_produceLicenseCode;
};

} // namespace biz
