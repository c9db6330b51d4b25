#pragma once

#include "collection.h"
#include "licensedunit.h"

namespace biz {

// A registered maker of the products the company trades.
class manufacturer : public LicensedUnit {
protected:
    const Table &table() const override;
    const Rules &rules() const override;
    const TextRule &licenceRule() const override;
};

class Manufacturers : public SuoCollection<manufacturer> {
public:
    Manufacturers();
};

} // namespace biz
