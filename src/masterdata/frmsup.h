/*
 * Declares the supplier list window; CSups is a reference bound to the inherited collection, so
 * both names always read the same pointer.
 */
#pragma once

#include "supplier.h"
#include "masterlist.h"

namespace masterdata {

// The suppliers.
class frmSup : public MasterListOf<biz::Suppliers> {
    Q_OBJECT
public:
    explicit frmSup(QWidget *owner = nullptr);

    std::shared_ptr<biz::Suppliers> &CSups = collection;

protected:
    std::unique_ptr<MasterEdit> newDialog() override;
};

} // namespace masterdata
