#pragma once

#include "querylistreport.h"

namespace sales {

// The printed list of the sales order query.
class drOrdersBy : public shell::QueryListReport {
public:
    drOrdersBy();
};

// The one list object, made on first use.
drOrdersBy &OrdersByReport();

} // namespace sales
