/*
 * Shared by the sales and goods-in entry windows: styling of their total, name and required-mark
 * controls, grid layouts at fixed width fractions, a running total kept as text in a box, the end
 * of a save once the document is stored, and the voucher's columns and amount in words.
 * AfterCommittedSave has an order to keep: the number dialog and the print run first, reset always
 * runs after them, and only the first failure is shown.
 */
#include "entryhelpers.h"

#include "apperror.h"
#include "currencycha.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "form.h"
#include "frmid.h"
#include "modal.h"
#include "msgbox.h"
#include "report.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace shell {

namespace {
// Width fractions of the choice grid's three columns.
constexpr double kChoiceColumns[] = {0.171315, 0.5233645, 0.2242991};
// Width fractions of the line grid's first ten columns.
constexpr double kLineColumns[] = {0.05177435, 0.2252759, 0.09589761, 0.05936793, 0.109589,
                                   0.1004422,  0.1263294, 0.09434438, 0.112638,   0.112638};
// 批号: a lot number is read whole, however narrow its share of the grid.
constexpr int kLotColumn = 7;
} // namespace

void ResizeLineGrid(ui::DataGrid &grid, int hiddenFrom)
{
    const double width = grid.widthTwips();
    // Columns past the ten fractions keep their widths but still follow hiddenFrom. With
    // hiddenFrom 8, columns 0 to 7 show and the rest are hidden.
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (c < int(std::size(kLineColumns)))
            grid.setColumnWidthTwips(c, width * kLineColumns[c]);
        grid.setColumnVisible(c, c < hiddenFrom);
    }
    // Widened after the fractions are set, so the lot column's fit to its contents overrides its
    // fraction.
    if (kLotColumn < grid.columnCount())
        grid.widenToContents(kLotColumn);
}

db::Currency TotalOf(const QLineEdit &box)
{
    // A blank box counts as zero instead of being parsed.
    return db::trimBlanks(box.text()).isEmpty() ? db::Currency() : ui::CCur(box.text());
}

void AddToTotal(QLineEdit &box, db::Currency amount)
{
    // The box's text is the only store of the total: it is read, added to and written back.
    box.setText((TotalOf(box) + amount).toString());
}

QLineEdit *TotalBox(ui::Form &form, const ui::Place &place, QWidget *container)
{
    QLineEdit *box = form.textBox(QStringLiteral("txtSum"), place, container);
    ui::setLocked(box);
    // ClickFocus keeps Tab from stopping on the box while a click can still select its text.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFont(ui::songti(18, true));
    ui::setForeColor(box, Qt::red);
    ui::setBackColor(box, ui::vbColor(ui::SysColor::ButtonFace));
    return box;
}

QLineEdit *NameBox(ui::Form &form, const QString &name, const ui::Place &place, QWidget *container)
{
    QLineEdit *box = form.textBox(name, place, container);
    box->setFont(ui::songti(10.5));
    ui::setLocked(box);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QLabel *RequiredMark(ui::Form &form, const QString &name, const ui::Place &place, QWidget *container)
{
    QLabel *mark = form.label(name, QStringLiteral("*"), place, container);
    ui::setForeColor(mark, Qt::red);
    return mark;
}

void ResizeChoiceGrid(ui::DataGrid &grid)
{
    const double width = grid.widthTwips();
    // At most three columns get widths, however many the grid has.
    for (int c = 0; c < 3 && c < grid.columnCount(); ++c)
        grid.setColumnWidthTwips(c, width * kChoiceColumns[c]);
    // Captions are set only when all three columns exist; column 1 keeps its field name.
    if (grid.columnCount() >= 3) {
        grid.setColumnCaption(0, QStringLiteral("序号"));
        grid.setColumnCaption(2, QStringLiteral("快捷码"));
    }
}

void AfterCommittedSave(ui::Form &window, qint32 number, const NumberDialogTexts &texts,
                        const std::function<void()> &print, const std::function<void()> &reset,
                        const QString &reprintHint)
{
    // failure keeps the first error; printed records that the dialog and the print both finished.
    std::optional<db::AppError> failure;
    bool printed = false;
    try {
        frmID dialog(&window);
        dialog.setWindowTitle(texts.caption);
        dialog.lbl->setText(texts.label);
        dialog.Text1->setText(QString::number(number));
        ui::showModal(dialog, &window);
        if (print)
            print();
        // Also true when there is no print callback, so no reprint hint follows then.
        printed = true;
    } catch (const db::AppError &e) {
        failure = e;
    } catch (const std::exception &e) {
        // Other exceptions are converted, so both paths end in one AppError and its display().
        failure = db::unspecifiedError(e);
    }
    // Reset runs in its own try, whatever the first block did.
    try {
        reset();
    } catch (const db::AppError &e) {
        // A reset failure is reported only when nothing failed before it.
        if (!failure)
            failure = e;
    } catch (const std::exception &e) {
        if (!failure)
            failure = db::unspecifiedError(e);
    }
    if (!failure)
        return;
    QString text = failure->display();
    // The hint follows only when printing did not finish; a failure in reset alone gets none.
    if (!printed && !reprintHint.isEmpty())
        text += QLatin1Char('\n') + reprintHint;
    ui::MsgError(text);
}

// Each heading label sits roughly over the detail box of the same column.
void VoucherColumns(report::Section &pageHeader, report::Section &detail)
{
    pageHeader.line(QStringLiteral("Line1"), {0, 0, 7937, 0})
        .line(QStringLiteral("Line2"), {0, 300, 7935, 0})
        .label(QStringLiteral("Label5"), QStringLiteral("序号"), {15, 45, 435, 240})
        .label(QStringLiteral("Label6"), QStringLiteral("产品名称"), {450, 45, 1980, 225})
        .label(QStringLiteral("Label7"), QStringLiteral("生产厂家"), {2445, 45, 1140, 225})
        .label(QStringLiteral("Label8"), QStringLiteral("规格"), {3615, 45, 570, 225})
        .label(QStringLiteral("Label9"), QStringLiteral("数量"), {4230, 45, 555, 225})
        .label(QStringLiteral("Label10"), QStringLiteral("单价"), {4845, 45, 1020, 225})
        .label(QStringLiteral("Label11"), QStringLiteral("金额"), {5925, 45, 1185, 225})
        .label(QStringLiteral("Label12"), QStringLiteral("批号"), {6990, 45, 945, 225}, report::right());
    detail.textBox(QStringLiteral("txt序号"), QStringLiteral("序号"), {0, 0, 435, 240}, report::centred())
        .textBox(QStringLiteral("txt产品名称"), QStringLiteral("产品名称"), {435, 0, 1980, 240})
        .textBox(QStringLiteral("txt生产商"), QStringLiteral("生产商"), {2430, 0, 1140, 240})
        .textBox(QStringLiteral("txt规格"), QStringLiteral("规格"), {3600, 0, 570, 240})
        .textBox(QStringLiteral("txt数量"), QStringLiteral("数量"), {4170, 15, 555, 240}, report::centred())
        .textBox(QStringLiteral("txt单价"), QStringLiteral("单价"), {4800, 0, 1095, 240}, report::format(kVoucherMoney))
        .textBox(QStringLiteral("Text1"), QStringLiteral("金额"), {5910, 0, 1275, 240}, report::format(kVoucherMoney))
        .textBox(QStringLiteral("txt批号"), QStringLiteral("批号"), {6975, 0, 960, 240}, report::right());
}

QString AmountInWords(const db::Recordset &lines)
{
    // The amount column is looked up by name once, then read by index for every row.
    const int amount = lines.fieldIndex(QStringLiteral("金额"));
    db::Currency total;
    // Rows are read by index through valueAt rather than by moving the current row.
    for (int row = 0; row < lines.RecordCount(); ++row)
        total += lines.valueAt(row, amount).value<db::Currency>();
    // CurrencyCHA turns the figure total into its words.
    return biz::CurrencyCHA().Convert(total);
}

} // namespace shell
