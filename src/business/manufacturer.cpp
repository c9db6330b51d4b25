#include "manufacturer.h"

#include "errenum.h"

namespace biz {

const Table &manufacturer::table() const
{
    static const Table t(tableOf(QStringLiteral("manufacturer"), QStringLiteral("manufacturerID"), QStringLiteral("Manufacturer"),
                                 ManufacturerErr::ekManufacturerNotFound, SaveText::Manufacturer));
    return t;
}

const LicensedUnit::Rules &manufacturer::rules() const
{
    static const Rules r = rulesFor<ManufacturerErr>();
    return r;
}

const TextRule &manufacturer::licenceRule() const
{
    static const TextRule r = licenceRuleFor<ManufacturerErr>();
    return r;
}

// Its quick-code query declares a wider parameter than the others; the codes are still at most 6.
Manufacturers::Manufacturers()
    : SuoCollection({QStringLiteral("All"), QStringLiteral("Qry_ManuBySuo")}, OnRequest::AsIs,
                    {QStringLiteral("Qry_ManuAll"), QStringLiteral("Qry_ManuBySuo"), QStringLiteral("manufacturerID"), 20})
{
}

} // namespace biz
