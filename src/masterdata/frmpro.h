/*
 * Declares the product list window over biz::ProductDess; CProDess is another name for the
 * inherited collection, and newDialog supplies frmProAdd.
 */
#pragma once

#include "productdes.h"
#include "masterlist.h"

namespace masterdata {

// The products of the catalogue.
class frmPro : public MasterListOf<biz::ProductDess> {
    Q_OBJECT
public:
    explicit frmPro(QWidget *owner = nullptr);

    std::shared_ptr<biz::ProductDess> &CProDess = collection;

protected:
    std::unique_ptr<MasterEdit> newDialog() override;
};

} // namespace masterdata
