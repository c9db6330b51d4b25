#pragma once

#include "currency.h"
#include "datagrid.h"
#include "recordset.h"

#include <QLineEdit>
#include <QString>
#include <functional>
#include <memory>

class QLabel;

namespace ui {
class Form;
struct Place;
}

namespace report {
class Section;
}

// What the entry windows of sales and goods-in share: their name and total boxes, their line
// grids with the running total, the road of a save button once the document is stored, and
// the columns and the words of their vouchers.
namespace shell {

// The line grid over a scratch table: the first ten columns at the fractions of the grid's
// width both entry windows use, the columns from `hiddenFrom` on hidden. A line without
// expiry shows its expiry cell empty (the grid shows the zero date so).
void ResizeLineGrid(ui::DataGrid &grid, int hiddenFrom);

// The running total of the lines in a total box: empty while no line is listed.
db::Currency TotalOf(const QLineEdit &box);
void AddToTotal(QLineEdit &box, db::Currency amount);

// The box of the lines' total: large, bold and red, read-only (only the lines change it).
QLineEdit *TotalBox(ui::Form &form, const ui::Place &place, QWidget *container);
// The box that shows the name of a chosen record: selectable, not typed in, passed over by Tab.
QLineEdit *NameBox(ui::Form &form, const QString &name, const ui::Place &place, QWidget *container);
// The red "*" beside a box that must be filled.
QLabel *RequiredMark(ui::Form &form, const QString &name, const ui::Place &place, QWidget *container);
// A drop-down grid of partners (ID, name, quick code first): the widths of the three columns,
// and captions for the two that come under their field names.
void ResizeChoiceGrid(ui::DataGrid &grid);

// How an entry window shows its pending lines: the grid over the scratch table under its data
// member, the columns it hides, and the box of their total.
struct LineView {
    ui::DataGrid *grid = nullptr;
    QString dataMember;
    int hiddenFrom = 0;
    QLineEdit *total = nullptr;

    void layout() const { ResizeLineGrid(*grid, hiddenFrom); }

    // The scratch table's rows read again and shown.
    template <class Lines>
    void refresh(Lines &lines) const
    {
        lines.openScratch();
        grid->bind(&lines, dataMember);
        layout();
    }

    // A line was listed, or a listed one raised: the total grows by the amount, and the grid
    // shows the lines again with the last one current and marked.
    template <class Lines>
    void listed(Lines &lines, db::Currency amount) const
    {
        AddToTotal(*total, amount);
        lines.openScratch();
        grid->bind(&lines, dataMember);
        if (lines.Recordset()->RecordCount() > 0)
            lines.Recordset()->MoveLast();
        layout();
        grid->markCurrentRow();
    }

    // New, empty lines over an emptied scratch table, and no total. The lines held before are
    // let go first: whatever fails below, they can never be saved again.
    template <class Lines>
    void startAfresh(std::shared_ptr<Lines> &lines) const
    {
        total->clear();
        grid->setRecordset(nullptr);
        lines = std::make_shared<Lines>();
        lines->emptyScratch();
        refresh(*lines);
    }
};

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

// Money on the vouchers: the full-width yuan sign, thousands separators, two decimals.
inline const QString kVoucherMoney = QStringLiteral("\"￥\"#,##0.00");

// The column headings and the line fields that the sales and goods-in vouchers share: each
// line of the scratch table with its number, product, maker, model, quantity, unit
// price and amount (in yuan), and lot.
void VoucherColumns(report::Section &pageHeader, report::Section &detail);
// The total of a voucher's lines (the column "金额") in capital-amount words: the very lines
// the voucher sums in figures, so that words and figure always agree.
QString AmountInWords(const db::Recordset &lines);

} // namespace shell
