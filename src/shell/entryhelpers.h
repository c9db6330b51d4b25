#pragma once

#include "currency.h"

#include <QString>
#include <functional>

class QLineEdit;

namespace ui {
class DataGrid;
class Form;
}

// What the entry windows of sales and goods-in share: the layout of their line grids, their
// running totals, and the road of a save button once the document is stored.
namespace shell {

// The line grid over a scratch table: the first ten columns at the fractions of the grid's
// width both entry windows use, the columns from `hiddenFrom` on hidden. A line without
// expiry shows its expiry cell empty (the grid shows the zero date so).
void ResizeLineGrid(ui::DataGrid &grid, int hiddenFrom);

// The running total of the lines in a total box: empty while no line is listed.
db::Currency TotalOf(const QLineEdit &box);
void AddToTotal(QLineEdit &box, db::Currency amount);

struct NumberDialogTexts {
    QString caption;
    QString label;
};

// The rest of a save once the document is stored under `number`: the number dialog over the
// window, then `print` when there is one; then `reset` whatever happened before, so that the
// stored document can never be stored a second time. A failure on the way is reported last,
// as "[" number "] " description, followed by `reprintHint` when the document was stored but
// its voucher not printed.
void AfterCommittedSave(ui::Form &window, qint32 number, const NumberDialogTexts &texts,
                        const std::function<void()> &print, const std::function<void()> &reset,
                        const QString &reprintHint);

} // namespace shell
