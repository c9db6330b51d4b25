#pragma once

#include "errenum.h"
#include "currency.h"

#include <QString>

namespace biz {

// Writes a money amount in Chinese capital-amount words, as the vouchers print their total.
class CurrencyCHA {
public:
    CurrencyCHA();

    // Amounts below 1 (zero and negative ones included) raise CurrencyConvertCHAErr.
    // Decimals beyond the second are dropped, not rounded.
    QString Convert(const db::Currency &pCurrency) const;

private:
    void InitNumberTables();

    QString m_digitWords[10];
    QString m_placeWords[4];
};

} // namespace biz
