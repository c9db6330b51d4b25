/*
 * Builds the shared product-line viewer: a grid inside a picture box sized by the design, and a
 * return button that unloads the window. On load the grid is bound to openLines() under the
 * design's data member only when a document was given, with the key column hidden. Each resize
 * lays the columns out by fixed fractions and hides the key column again.
 */
#include "prodetsviewer.h"

#include "datagrid.h"
#include "pointer.h"

#include <QFrame>
#include <QPushButton>

namespace finance {

namespace {
// Together a little wider than the grid: the operator scrolls to the last shown column.
constexpr double kColumns[] = {0.07053957, 0.2246816, 0.09650206, 0.06335498, 0.09361733,
                               0.1224101,  0.2016038, 0.139664,   0.0923408};
} // namespace

ProDetsViewer::ProDetsViewer(const Design &design, QWidget *owner)
    : ui::Form(owner), m_design(design)
{
    setObjectName(design.name);
    setWindowTitle(QStringLiteral("产品明细"));
    setStartPosition(ui::StartPosition::CenterOwner);
    setClientSize(10740, 5580);

    Picture1 = pictureBox(QStringLiteral("Picture1"), {0, 0, 10815, design.gridHeight}, nullptr, false);
    dgProDets = dataGrid(QStringLiteral("dgProDets"), {0, 0, 10815, design.gridHeight}, Picture1);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), design.cmdExit);
    setCancelButton(cmdExit);
    onClick(cmdExit, [this] { Unload(); });
}

void ProDetsViewer::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // Without a document the grid stays unbound, which ResizeProDetsDBGrid allows for.
    if (hasDocument()) {
        dgProDets->bind(openLines(), m_design.dataMember);
        dgProDets->setColumnVisible(m_design.hiddenColumn, false);
    }
    ui::setMousePointer(ui::MousePointer::Default);
}

void ProDetsViewer::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    ResizeProDetsDBGrid();
}

void ProDetsViewer::formUnload()
{
    dgProDets->setRecordset(nullptr);
}

void ProDetsViewer::ResizeProDetsDBGrid()
{
    // An unbound grid (no document given) has no columns to lay out.
    const double width = dgProDets->widthTwips();
    // Stops at the fewer of the nine fractions and the grid's columns. At width 10815, column 1
    // gets 10815 × 0.2246816 ≈ 2430 twips.
    for (int c = 0; c < int(std::size(kColumns)) && c < dgProDets->columnCount(); ++c)
        dgProDets->setColumnWidthTwips(c, width * kColumns[c]);
    // Hidden again after each resize, and only if the grid has that many columns.
    if (m_design.hiddenColumn < dgProDets->columnCount())
        dgProDets->setColumnVisible(m_design.hiddenColumn, false);
}

} // namespace finance
