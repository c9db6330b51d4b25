// Quorlix: the amount-in-words converter, and its four entry points.

#include "quorlix.h"
#include "server.h"

#include "currencycha.h"

namespace quorlix {

namespace {

// Exposes biz::CurrencyCHA through the _CurrencyCHA interface; each object owns its own converter.
class CurrencyCHAObject : public component::server::Object<Quorlix::_CurrencyCHA> {
public:
    QString Convert(component::Currency &pCurrency) override
    {
        try {
            // The raw count of ten-thousandths goes across unchanged, so 12.3456 arrives as 123456
            // and is rebuilt as the same amount.
            return m_converter.Convert(db::Currency::fromRaw(pCurrency.tenThousandths));
        } catch (const db::AppError &e) {
            // Business errors leave as component::Error with the same number and text.
            throw component::Error(e.number(), e.description());
        }
    }

private:
    biz::CurrencyCHA m_converter;
};

// Keeps the published error number equal to the business one that Convert passes through
// unchanged.
static_assert(qint32(Quorlix::CurrencyToCHAErr::CurrencyConvertCHAErr) == biz::CurrencyToCHAErr::CurrencyConvertCHAErr);

const component::server::LibraryEntry &library()
{
    static const component::server::LibraryEntry entry{
        "Quorlix", "1.0", &Quorlix::staticMetaObject,
        {{"CurrencyCHA", &Quorlix::_CurrencyCHA::staticMetaObject, []() -> component::Dispatch * { return new CurrencyCHAObject(); }}}};
    return entry;
}

} // namespace

} // namespace quorlix

COMPONENT_SERVER_ENTRY_POINTS(quorlix::library())
