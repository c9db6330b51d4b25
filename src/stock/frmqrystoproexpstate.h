#pragma once

#include "stocklist.h"

namespace stock {

// The lots with an expiry date in three lists: all of them with their expiry state, the
// expired ones, and those in their warning period; each printed as its own report.
class frmQryStoProExpState : public StockList {
    Q_OBJECT
public:
    explicit frmQryStoProExpState(QWidget *owner = nullptr);
};

} // namespace stock
