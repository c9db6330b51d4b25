/*
 * Builds and runs the list window shared by the master-data kinds from a ListDesign. Loading
 * records the control ratios, then has the subclass make and fill its collection and binds the
 * grid to it. Each resize scales the controls and sizes the grid's columns again from the design's
 * fractions. Add and modify each make a new dialog through newDialog, set its caption and mode,
 * show it modally and unload it. The dialog calls cmdRefsh_Click after a save, so refreshing
 * reports its failures to the caller.
 */
#include "masterlist.h"

#include "apperror.h"
#include "datagrid.h"
#include "line.h"
#include "masteredit.h"
#include "modal.h"
#include "msgbox.h"
#include "pointer.h"
#include "textvalues.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace masterdata {

// Builds the design of a list window of licensed units: two sort options, the first by the
// window's own ID column and the second by suo, and ten grid columns, the last of which keeps its
// default width. The nine fractions add up to about 0.977 of the grid's width.
ListDesign licensedUnitDesign(const LicensedUnitNames &names)
{
    ListDesign d;
    d.name = names.window;
    d.caption = names.caption;
    d.grid = names.grid;
    d.options = {{names.optID, QStringLiteral("序号"), {240, 360, 855, 180}, names.idColumn},
                 {names.optSuo, QStringLiteral("快捷码"), {1200, 360, 855, 180}, QStringLiteral("suo")}};
    d.columns = {{QStringLiteral("序号"), 0.07394892},     {QStringLiteral("单位名称"), 0.193861},
                 {QStringLiteral("快捷码"), 0.0659422},    {QStringLiteral("联系人"), 0.06295856},
                 {QStringLiteral("联系电话"), 0.10692},    {QStringLiteral("地址"), 0.2108564},
                 {QStringLiteral("法人代表"), 0.06994556}, {QStringLiteral("生产许可证号"), 0.1089217},
                 {QStringLiteral("工商执照号"), 0.08395734}, {QStringLiteral("备注")}};
    d.addTitle = names.addTitle;
    d.changeTitle = names.changeTitle;
    // Picture1 and cmdRefsh sit apart from the ListDesign defaults: the grid area starts at 1080
    // instead of 1320, and the refresh button at 2400 instead of 2640.
    d.picture1 = {120, 1080, 15015, 8055};
    d.cmdRefsh = {2400, 240, 1575, 375};
    return d;
}

MasterList::MasterList(ListDesign design, QWidget *owner)
    : ui::Form(owner), m_design(std::move(design))
{
    setObjectName(m_design.name);
    setWindowTitle(m_design.caption);
    setClientSize(15240, 11115);
    setStartMaximized(true);

    QLabel *title = label(QStringLiteral("Label1"), m_design.caption, {6360, 120, 3495, 495});
    title->setFont(ui::songti(21.75, true));
    ui::setForeColor(title, Qt::red);
    // The title's width follows its text; the line under it takes the same width.
    const int titleWidth = ui::toTwips(title->sizeHint().width());
    ui::setPlace(title, {6360, 120, titleWidth, 495});
    // Picture2 is a 60-twip strip starting 30 twips below the title's bottom edge (120 + 495 =
    // 615), holding the underline.
    QFrame *picture2 = pictureBox(QStringLiteral("Picture2"), {6360, 645, titleWidth, 60}, nullptr, false);
    line(QStringLiteral("Line1"), 0, 0, titleWidth, 0, picture2);

    QFrame *picture1 = pictureBox(QStringLiteral("Picture1"), m_design.picture1);
    // The grid fills Picture1 less 120 twips on each axis: for the licensed-unit design, 14895 by
    // 7935 twips.
    m_grid = dataGrid(m_design.grid, {0, 0, m_design.picture1.width - 120, m_design.picture1.height - 120}, picture1);

    ui::Frame *sortFrame = frame(QStringLiteral("Frame1"), QStringLiteral("排序方式"), m_design.sortFrame);
    // The buttons are appended in the design's order, so m_options[i] belongs to options[i];
    // cmdRefsh_Click relies on this to find the sort column.
    for (const SortOption &o : std::as_const(m_design.options))
        m_options << optionButton(o.name, o.caption, o.place, sortFrame);
    cmdRefsh = button(QStringLiteral("cmdRefsh"), QStringLiteral("刷新(&F)"), m_design.cmdRefsh, sortFrame);

    ui::Frame *operationFrame = frame(QStringLiteral("Frame2"), QStringLiteral("操作"), m_design.operationFrame);
    cmdAdd = button(QStringLiteral("cmdAdd"), QStringLiteral("添加(&A)"), m_design.cmdAdd, operationFrame);
    cmdModify = button(QStringLiteral("cmdModify"), QStringLiteral("修改(&M)"), m_design.cmdModify, operationFrame);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), m_design.cmdExit);
    setCancelButton(cmdExit);

    onClick(cmdAdd, [this] { cmdAdd_Click(); });
    onClick(cmdModify, [this] { cmdModify_Click(); });
    // A double-click on a row opens it for changing, the same as cmdModify.
    onDblClick(m_grid, [this] { cmdModify_Click(); });
    onClick(cmdRefsh, [this] {
        // Only the button catches and shows errors; the edit dialog calls cmdRefsh_Click directly
        // and reports failures itself.
        try {
            cmdRefsh_Click();
        } catch (const db::AppError &e) {
            ui::ShowError(e, ui::kNoteNumbered);
        }
    });
    onClick(cmdExit, [this] { Unload(); });
}

void MasterList::formLoad()
{
    ui::BusyPointer busy;
    // Recorded first, so that a list that fails to load still leaves a window that resizes.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // ResizeListDBGrid is called after binding, because it only touches the columns the grid has
    // at the time.
    m_grid->bind(openList(), QStringLiteral("All"));
    ResizeListDBGrid();
}

void MasterList::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    ResizeListDBGrid();
}

void MasterList::formUnload()
{
    // The grid is unbound before the collection is released, because openList handed it a raw
    // pointer into that collection.
    m_grid->setDataSource(nullptr);
    closeList();
}

void MasterList::ResizeListDBGrid()
{
    const int columns = m_grid->columnCount();
    // The range checks let a design name a column the bound data lacks; -1 means none.
    if (m_design.hiddenColumn >= 0 && m_design.hiddenColumn < columns)
        m_grid->setColumnVisible(m_design.hiddenColumn, false);
    const double width = m_grid->widthTwips();
    // Only columns present in both the design and the grid are touched; a fraction of 0 keeps the
    // grid's width, and an empty caption keeps the data's own.
    for (int c = 0; c < m_design.columns.size() && c < columns; ++c) {
        const ListColumn &column = m_design.columns[c];
        if (column.fraction > 0)
            m_grid->setColumnWidthTwips(c, float(width * column.fraction));
        if (!column.caption.isEmpty())
            m_grid->setColumnCaption(c, column.caption);
    }
    // Row height follows the grid's width: a grid 14895 twips wide gets rows of about 362 twips.
    m_grid->setRowHeightTwips(width * 0.02431312);
    if (m_design.dateColumn >= 0 && m_design.dateColumn < columns)
        m_grid->setColumnFormat(m_design.dateColumn, QStringLiteral("yyyy-mm-dd"));
}

void MasterList::cmdRefsh_Click()
{
    ui::BusyPointer busy;
    db::RecordsetPtr rs = listRecordset();
    // Before formLoad or after formUnload there is no recordset, and refreshing does nothing.
    if (!rs)
        return;
    rs->Requery();
    m_grid->rebind();
    // The checked option's column becomes the sort; if none is checked, the recordset's sort is
    // left as it was.
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            rs->setSort(m_design.options[i].column);
    // Sizing runs again so the rebound grid gets the design's widths, captions, hidden column and
    // date format.
    ResizeListDBGrid();
}

void MasterList::cmdAdd_Click()
{
    std::unique_ptr<MasterEdit> dialog = newDialog();
    dialog->FormTile = m_design.addTitle;
    // The caption and isAdd are set before showing, since the dialog's load takes the caption and
    // confirming checks isAdd.
    dialog->isAdd = true;
    showDialog(*dialog);
}

void MasterList::cmdModify_Click()
{
    // With no records there is no current row to read an ID from.
    if (listCount() == 0)
        return;
    // The ID is the text of the current row's first column, converted by CLng.
    const qint32 id = ui::CLng(m_grid->text(0));
    std::unique_ptr<MasterEdit> dialog = newDialog();
    dialog->FormTile = m_design.changeTitle;
    {
        // Only a record that loaded is shown: saving boxes left blank would overwrite it.
        ui::BusyPointer busy;
        dialog->openRecord(id);
    }
    showDialog(*dialog);
}

void MasterList::showDialog(MasterEdit &dialog)
{
    // Unloading after the modal show runs the dialog's formUnload, which releases its entity; the
    // dialog object itself is freed when the caller's pointer goes out of scope.
    ui::showModal(dialog, this);
    dialog.Unload();
}

} // namespace masterdata
