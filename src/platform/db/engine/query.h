#pragma once

#include "engineonly.h"

#include "recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db {

class Connection;

// A read-only snapshot of a query's rows; maxRecords 0 means all. Columns named in
// moneyColumns read as money like the MONEY columns of tables.
RecordsetPtr query(Connection &conn, const QString &sql, const QVariantList &values = {}, int maxRecords = 0,
                   const QStringList &moneyColumns = {});

// An updatable snapshot of one table or view: SELECT * FROM table [WHERE where]. Rows are
// identified by rowid, or by keyColumns when given (views).
RecordsetPtr queryForUpdate(Connection &conn, const QString &table, const QString &where = {},
                            const QVariantList &values = {}, const QStringList &keyColumns = {}, int maxRecords = 0);

} // namespace db
