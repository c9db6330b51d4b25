#pragma once

#include "chart.h"
#include "currency.h"

#include <QStringList>
#include <QVariant>
#include <optional>

namespace db {
class Recordset;
}

// The chart helpers of the analysis windows. Values are exact (counts and money alike),
// and so are the totals they return.
namespace shell {

// A figure of a statistics row as a chart draws it: Null counts as 0, anything but a number
// raises UnkownErr "出现错误".
db::Currency ChartFigure(const QVariant &value);

// Draws the value column of every row as one chart row titled `title`, a column (slice) per
// result row labelled with the text of the label column. `data` and `labels` receive the
// values and labels in row order; the result is their total, a Null value counting as 0.
// The result set is left after its last row.
// An empty result set clears the chart and both lists and disables the chart, so that no
// earlier figures stand beside an empty grid; a result set with rows enables it.
// Any failure raises UnkownErr "出现错误" and leaves chart and lists as they were.
db::Currency FillChartFromRecordset(ui::Chart &chart, db::Recordset &results, int valueColumn, int labelColumn,
                                    QStringList &labels, const QString &title, QList<db::Currency> &data);

// Draws the current row's columns after the first as one line: a point per column, labelled
// with the column's name, Null drawn as 0. The chart is titled with the row's first column
// followed by `title`; `data` receives the points. The result is their total.
// Empty results and failures as for FillChartFromRecordset.
db::Currency FillChartFromCurrentRow(ui::Chart &chart, db::Recordset &results, ui::ChartTable &data,
                                     const QString &title);

// part / total × 100 written with the pattern "##.##" (25 → "25.", 50 of 150 → "33.33",
// a half → ".5"); nothing for a total of 0.
std::optional<QString> SharePercent(db::Currency part, db::Currency total);

} // namespace shell
