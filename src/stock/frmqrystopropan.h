#pragma once

#include "stocklist.h"

namespace stock {

// The stock-taking list: every lot with its product, price, quantity, value and expiry, and
// the totals; printed as drStoProPan.
class frmQryStoProPan : public StockList {
    Q_OBJECT
public:
    explicit frmQryStoProPan(QWidget *owner = nullptr);
};

} // namespace stock
