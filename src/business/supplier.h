#pragma once

#include "collection.h"
#include "currency.h"
#include "licensedunit.h"

#include <QDate>

namespace biz {

// A unit the company buys from.
class Supplier : public LicensedUnit {
public:
    // Totals of the supplier passed (not of this object) over the goods-in records entered in
    // a range: their amount, what was paid on them, and what is still owed. No record in the
    // range raises ekProductEnterRecordNoFound; engine errors pass on.
    db::Currency ProductEnterRecordsSumTotal(const Supplier &pSupplier, const QDate &pStartDate, const QDate &pEndDate) const;
    db::Currency ActualPayToSupplierTotal(const Supplier &pSupplier, const QDate &pStartDate, const QDate &pEndDate) const;
    db::Currency Arrearage(const Supplier &pSupplier, const QDate &pStartDate, const QDate &pEndDate) const;

protected:
    const Table &table() const override;
    const Rules &rules() const override;
    const TextRule &licenceRule() const override;
};

class Suppliers : public SuoCollection<Supplier> {
public:
    Suppliers();
};

} // namespace biz
