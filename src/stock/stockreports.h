#pragma once

#include "stockreport.h"

namespace stock {

// The stock query's printed list: the statement of the list to print (WhereExpression) and its
// condition as the operator reads it (WhereDes), both set before Init.
class drStoProsBy : public StockReport {
public:
    drStoProsBy();

    QString WhereExpression;
    QString WhereDes;

    // Replaces the text of the command by WhereExpression, runs it and heads the pages with WhereDes.
    void Init() override;
};

// The expiry lists: every lot with an expiry date, the expired lots, the lots in their
// warning period.
class drStockProductExpState : public StockReport {
public:
    drStockProductExpState();
};

class drStockProductDisableExp : public StockReport {
public:
    drStockProductDisableExp();
};

class drStockProductHasEnterExpLimit : public StockReport {
public:
    drStockProductHasEnterExpLimit();
};

// The stock-taking list.
class drStoProPan : public StockReport {
public:
    drStoProPan();
};

} // namespace stock
