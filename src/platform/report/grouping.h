#pragma once

#include "recordset.h"

#include <QStringList>
#include <QVector>

namespace report {

// The rows of a grouped result: one group per distinct set of values of the grouping fields,
// in order of first appearance, each holding its rows (positions in the result) in the
// result's order. Without grouping fields every row falls into one group.
QVector<QVector<int>> groupRows(const db::Recordset &rows, const QStringList &fields);

} // namespace report
