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
    // The fields whose values group the rows of a grouped data member (a report prints one
    // group per set of values); none for a plain one.
    virtual QStringList GroupingFields(const QString &DataMember)
    {
        Q_UNUSED(DataMember)
        return {};
    }
};

} // namespace db
