#pragma once

#include "supplier.h"
#include "tradingunitedit.h"

namespace masterdata {

// Adds and changes suppliers for frmSup.
class frmSupAdd : public TradingUnitEdit<biz::Supplier, biz::Suppliers, biz::SupplierErr> {
    Q_OBJECT
public:
    explicit frmSupAdd(MasterListOf<biz::Suppliers> *list);

    std::shared_ptr<biz::Supplier> &CSup = entity;
};

} // namespace masterdata
