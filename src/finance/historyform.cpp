/*
 * Lays out the shared history window: a six-column grid, named from the design's number and date
 * fields plus four fixed fields, and preview, print and return buttons. On load the subclass's
 * runHistory supplies the rows, which are bound with the first column hidden. Preview and print
 * each ask the subclass for a prepared report. Column widths follow fixed shares of the grid's
 * width on load and on every resize.
 */
#include "historyform.h"

#include "datagrid.h"
#include "moneyrecordreport.h"
#include "pointer.h"

#include <QPushButton>

namespace finance {

namespace {
// One share per column in the order added; together they come to about 1.12, so the columns are
// wider than the grid.
constexpr double kColumnShares[6] = {0.1551723, 0.1872227, 0.3072, 0.1999824, 0.111995, 0.1600101};
}

HistoryForm::HistoryForm(const HistoryDesign &design, QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setClientSize(9600, 5640);

    QFrame *picture = pictureBox(QStringLiteral("Picture1"), {120, 120, 9375, 4695}, nullptr, false);
    grid = dataGrid(design.grid, {0, 0, 9375, 4695}, picture);
    for (const QString &field : {design.numberField, design.dateField, QStringLiteral("金额"), QStringLiteral("经办人"),
                                 QStringLiteral("操作员"), QStringLiteral("登记日期")})
        grid->addColumn(field, field, 1000, field == QStringLiteral("金额") ? kMoneyFormat : QString());
    cmdPreview = button(QStringLiteral("cmdPreview"), QStringLiteral("打印预览(&P)"), {3360, 5040, 1575, 375});
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("打印(&P)"), {5160, 5040, 1575, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {7680, 5040, 1575, 375});
    setCancelButton(cmdExit);

    onClick(cmdPreview, [this] { preparedReport().Show(this); });
    onClick(cmdPrint, [this] { preparedReport().PrintReport(); });
    onClick(cmdExit, [this] { Unload(); });
}

void HistoryForm::formLoad()
{
    ui::BusyPointer busy;
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // Without a document runHistory returns nullptr and the grid stays unbound and empty.
    if (db::DataSource *history = runHistory()) {
        grid->bind(history, QString());
        grid->setColumnVisible(0, false);
    }
    ResizeProDetsDBGrid();
}

void HistoryForm::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    ResizeProDetsDBGrid();
}

void HistoryForm::formUnload()
{
    grid->setRecordset(nullptr);
}

void HistoryForm::ResizeProDetsDBGrid()
{
    const double width = grid->widthTwips();
    // A grid 9375 twips wide gives column 2 a width of 9375 × 0.3072 = 2880.
    for (int c = 0; c < 6; ++c)
        grid->setColumnWidthTwips(c, width * kColumnShares[c]);
}

} // namespace finance
