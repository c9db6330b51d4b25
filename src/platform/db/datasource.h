#pragma once

#include "recordset.h"

#include <QString>

namespace db {

// What grids and reports bind to: a result set handed out by data-member name.
class DataSource {
public:
    virtual ~DataSource() = default;
    // Nothing (nullptr) for an empty name or before any query.
    virtual RecordsetPtr GetDataMember(const QString &DataMember) = 0;
};

} // namespace db
