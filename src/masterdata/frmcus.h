/*
 * Declares the customer list window over biz::Customers; CCuss is another name for the inherited
 * collection, and newDialog supplies frmCusAdd.
 */
#pragma once

#include "customer.h"
#include "masterlist.h"

namespace masterdata {

// The customers.
class frmCus : public MasterListOf<biz::Customers> {
    Q_OBJECT
public:
    explicit frmCus(QWidget *owner = nullptr);

    std::shared_ptr<biz::Customers> &CCuss = collection;

protected:
    std::unique_ptr<MasterEdit> newDialog() override;
};

} // namespace masterdata
