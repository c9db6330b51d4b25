#include "supplier.h"

#include "errenum.h"

namespace biz {

const Entity::Table &Supplier::table() const
{
    static const Table t{QStringLiteral("supplier"), QStringLiteral("supplierID"),
                         columnsWith(QStringLiteral("supplierID")), QStringLiteral("Supplier"),
                         SupplierErr::ekSupplierNotFound, SaveText::Supplier};
    return t;
}

const LicensedUnit::Rules &Supplier::rules() const
{
    using E = SupplierErr;
    static const Rules r{
        {6, E::ekSuoOver, E::ekSuoEmpty, TextRule::Store::Upper},
        {20, E::ekNameOver, E::ekNameEmpty},
        {20, E::ekAddressOver},
        {5, E::ekJuridicalPersonOver},
        {5, E::ekLinkmanOver},
        {20, E::ekTelOver},
        {20, E::ekProduceLicenseCodeOver},
        {20, E::ekPermitCodeOver},
    };
    return r;
}

Suppliers::Suppliers()
    : SuoCollection({QStringLiteral("All"), QStringLiteral("Qry_SupBySuo")}, OnRequest::AsIs,
                    {QStringLiteral("Qry_SupAll"), QStringLiteral("Qry_SupBySuo"), QStringLiteral("supplierID"), 6})
{
}

} // namespace biz
