#pragma once

#include "customer.h"
#include "tradingunitedit.h"

namespace masterdata {

// Adds and changes customers for frmCus.
class frmCusAdd : public TradingUnitEdit<biz::Customer, biz::Customers, biz::CustomerErr> {
    Q_OBJECT
public:
    explicit frmCusAdd(MasterListOf<biz::Customers> *list);

    std::shared_ptr<biz::Customer> &CCus = entity;
};

} // namespace masterdata
