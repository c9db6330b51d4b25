#pragma once

#include "manufacturer.h"
#include "tradingunitedit.h"

namespace masterdata {

// Adds and changes makers for frmManu.
class frmManuAdd : public TradingUnitEdit<biz::manufacturer, biz::Manufacturers, biz::ManufacturerErr> {
    Q_OBJECT
public:
    explicit frmManuAdd(MasterListOf<biz::Manufacturers> *list);

    std::shared_ptr<biz::manufacturer> &CManu = entity;
};

} // namespace masterdata
