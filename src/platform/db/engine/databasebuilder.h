#pragma once

#include "engineonly.h"

#include <QString>

namespace db {

// The data of a program folder: data/data.mdb from the shipped SQL, data/Secured.mdw with the
// two workgroup accounts, and the settings file.
namespace DatabaseBuilder {
// Makes all of it anew in a folder that holds no user's data: the build's template, or a
// test's temporary folder.
void build(const QString &folder);
// Lays out a program folder from a template made by build(): each file only where none is
// there, so a database, its accounts and its settings are never replaced. data/data.mdb is
// not made either while data/temp.mdb is there (it may be the only copy of the data). Also
// makes the folder of the backup replica. Returns the files it made, relative to the folder.
QStringList installMissing(const QString &templateFolder, const QString &programFolder);
// The SQL text of one shipped file ("schema.sql", "queries.sql", "rows.sql").
QString shippedSql(const QString &fileName);
}

} // namespace db
