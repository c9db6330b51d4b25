#include "supplier.h"

#include "errenum.h"

namespace biz {

const Table &Supplier::table() const
{
    static const Table t(tableOf(QStringLiteral("supplier"), QStringLiteral("supplierID"), QStringLiteral("Supplier"),
                                 SupplierErr::ekSupplierNotFound, SaveText::Supplier));
    return t;
}

const LicensedUnit::Rules &Supplier::rules() const
{
    static const Rules r = rulesFor<SupplierErr>();
    return r;
}

const TextRule &Supplier::licenceRule() const
{
    static const TextRule r = licenceRuleFor<SupplierErr>();
    return r;
}

Suppliers::Suppliers()
    : SuoCollection({QStringLiteral("All"), QStringLiteral("Qry_SupBySuo")}, OnRequest::AsIs,
                    {QStringLiteral("Qry_SupAll"), QStringLiteral("Qry_SupBySuo"), QStringLiteral("supplierID"), 6})
{
}

} // namespace biz
