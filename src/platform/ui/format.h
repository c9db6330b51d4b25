#pragma once

#include <QString>
#include <QVariant>

namespace ui {

// A value written with a display format of the forms language, as grids and reports show it:
// number formats with up to three sections (positive;negative;zero), digit placeholders 0 and #,
// thousands separators, decimals and literal text ("\"￥\"#,##0.00", "￥#,##0.00", "0;(0)",
// "0000000000"); date formats (yyyy, yy, mm, m, dd, d, hh, h, nn, ss: "yyyy-MM-dd");
// "General Number". Numbers round half away from zero. Null writes nothing; an empty format
// writes the value as the grid shows it, and so does a format that does not fit the value.
QString Format(const QVariant &value, const QString &format = {});

} // namespace ui
