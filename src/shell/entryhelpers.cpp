#include "entryhelpers.h"

#include "apperror.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "form.h"
#include "frmid.h"
#include "modal.h"
#include "msgbox.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace shell {

namespace {
constexpr double kLineColumns[] = {0.05177435, 0.2252759, 0.09589761, 0.05936793, 0.109589,
                                   0.1004422,  0.1263294, 0.09434438, 0.112638,   0.112638};

db::AppError asAppError(const std::exception &e)
{
    const QString what = QString::fromUtf8(e.what());
    return db::AppError(db::RuntimeErr::GenericFailure, what.isEmpty() ? QStringLiteral("未指定的错误") : what);
}
} // namespace

void ResizeLineGrid(ui::DataGrid &grid, int hiddenFrom)
{
    const double width = grid.widthTwips();
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (c < int(std::size(kLineColumns)))
            grid.setColumnWidthTwips(c, width * kLineColumns[c]);
        grid.setColumnVisible(c, c < hiddenFrom);
    }
}

db::Currency TotalOf(const QLineEdit &box)
{
    return db::trimBlanks(box.text()).isEmpty() ? db::Currency() : ui::CCur(box.text());
}

void AddToTotal(QLineEdit &box, db::Currency amount)
{
    box.setText((TotalOf(box) + amount).toString());
}

void AfterCommittedSave(ui::Form &window, qint32 number, const NumberDialogTexts &texts,
                        const std::function<void()> &print, const std::function<void()> &reset,
                        const QString &reprintHint)
{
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
        printed = true;
    } catch (const db::AppError &e) {
        failure = e;
    } catch (const std::exception &e) {
        failure = asAppError(e);
    }
    try {
        reset();
    } catch (const db::AppError &e) {
        if (!failure)
            failure = e;
    } catch (const std::exception &e) {
        if (!failure)
            failure = asAppError(e);
    }
    if (!failure)
        return;
    QString text = QStringLiteral("[%1] %2").arg(failure->number()).arg(failure->description());
    if (!printed && !reprintHint.isEmpty())
        text += QLatin1Char('\n') + reprintHint;
    ui::MsgError(text);
}

} // namespace shell
