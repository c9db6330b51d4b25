#pragma once

#include "collection.h"
#include "licensedunit.h"

namespace biz {

// A unit the company buys from.
class Supplier : public LicensedUnit {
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
