#pragma once

#include <QString>

namespace db {

// Lays out a program folder's data: data/data.mdb from the shipped SQL, data/Secured.mdw
// with the two workgroup accounts, and the settings file. Used by the build and by tests.
namespace DatabaseBuilder {
void build(const QString &programFolder);
// The SQL text of one shipped file ("schema.sql", "queries.sql", "rows.sql").
QString shippedSql(const QString &fileName);
}

} // namespace db
