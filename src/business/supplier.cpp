/*
 * Gives the supplier kind its table, text rules and licence rule, each built once in a
 * function-local static, and answers a supplier's goods-in totals through partnerTotal.
 */
#include "supplier.h"

#include "errenum.h"
#include "statistics.h"

namespace biz {

const Table &Supplier::table() const
{
    // New suppliers take their IDs from the "Supplier" MAX_ID key, and a missing row raises
    // ekSupplierNotFound.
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

db::Currency Supplier::ProductEnterRecordsSumTotal(const Supplier &pSupplier, const QDate &pStartDate,
                                                   const QDate &pEndDate) const
{
    // Both totals read the supplier passed in, through its ID, and refuse a Null sum with
    // ekProductEnterRecordNoFound.
    return partnerTotal(QStringLiteral("Calcu_SupplierProEntRecSumTotal"), QStringLiteral("SupplierProEntRecSumTotal"),
                        QStringLiteral("PSupplierID"), pSupplier.ID(), pStartDate, pEndDate,
                        SupplierErr::ekProductEnterRecordNoFound);
}

db::Currency Supplier::ActualPayToSupplierTotal(const Supplier &pSupplier, const QDate &pStartDate, const QDate &pEndDate) const
{
    return partnerTotal(QStringLiteral("Calcu_ActualPaySupplierTotal"), QStringLiteral("ActualPaySupplierTotal"),
                        QStringLiteral("PSupplierID"), pSupplier.ID(), pStartDate, pEndDate,
                        SupplierErr::ekProductEnterRecordNoFound);
}

db::Currency Supplier::Arrearage(const Supplier &pSupplier, const QDate &pStartDate, const QDate &pEndDate) const
{
    // Runs two queries over the same range and returns the amount less what was paid: 1,000.00
    // entered and 650.00 paid leave 350.00. A raise from either query passes on, and no figure is
    // returned.
    const db::Currency total = ProductEnterRecordsSumTotal(pSupplier, pStartDate, pEndDate);
    return total - ActualPayToSupplierTotal(pSupplier, pStartDate, pEndDate);
}

} // namespace biz
