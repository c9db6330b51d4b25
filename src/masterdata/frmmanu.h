/*
 * Declares the maker list window over biz::Manufacturers; CManus is another name for the inherited
 * collection, and newDialog supplies frmManuAdd.
 */
#pragma once

#include "manufacturer.h"
#include "masterlist.h"

namespace masterdata {

// The makers.
class frmManu : public MasterListOf<biz::Manufacturers> {
    Q_OBJECT
public:
    explicit frmManu(QWidget *owner = nullptr);

    std::shared_ptr<biz::Manufacturers> &CManus = collection;

protected:
    std::unique_ptr<MasterEdit> newDialog() override;
};

} // namespace masterdata
