#pragma once

#include "querylistreport.h"

namespace goodsin {

// The printed list of the goods-in query.
class drProEntRecsBy : public shell::QueryListReport {
public:
    drProEntRecsBy();
};

// The one list object, made on first use.
drProEntRecsBy &ProEntRecsByReport();

} // namespace goodsin
