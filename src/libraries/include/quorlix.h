#pragma once

// Quorlix: the amount-in-words converter of Tavrino for outside programs, created as
// "Quorlix.CurrencyCHA" (componentclient.h). Failures throw component::Error.

#include "component.h"

#include <QString>

namespace Quorlix {
Q_NAMESPACE

enum class CurrencyToCHAErr : qint32 { CurrencyConvertCHAErr = -2147221504 + 21001 };
Q_ENUM_NS(CurrencyToCHAErr)

class _CurrencyCHA : public component::Dispatch {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "Quorlix._CurrencyCHA";
    // The amount in Chinese capital-amount words; amounts below 1 raise CurrencyConvertCHAErr,
    // decimals beyond the second are dropped.
    Q_INVOKABLE virtual QString Convert(component::Currency &pCurrency) = 0;
};

} // namespace Quorlix
