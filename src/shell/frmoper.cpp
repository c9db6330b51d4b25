/*
 * Lists every operator in a grid bound to the "All" view of an Operators collection. Add and
 * Modify open frmOperAdd modally; that form saves and then calls cmdRefsh_Click, which requeries
 * the collection and binds the grid again. Column widths are fractions of the grid width and are
 * set again on load, on resize and on refresh. formUnload unbinds the grid before it releases the
 * collection.
 */
#include "frmoper.h"

#include "datagrid.h"
#include "frmoperadd.h"
#include "modal.h"
#include "msgbox.h"
#include "operator.h"
#include "pointer.h"
#include "role.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

frmOper::frmOper(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmOper"));
    setWindowTitle(QStringLiteral("操作员"));
    setStartPosition(ui::StartPosition::CenterOwner);
    setClientSize(5685, 5370);
    QFrame *picture1 = pictureBox(QStringLiteral("Picture1"), {360, 240, 4935, 3975});
    dgOpers = dataGrid(QStringLiteral("dgOpers"), {0, 0, 4935, 3855}, picture1);
    ui::Frame *frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("操作"), {240, 4440, 3615, 735});
    ui::setForeColor(frame1, ui::vbColor(ui::SysColor::Highlight));
    cmdAdd = button(QStringLiteral("cmdAdd"), QStringLiteral("添加(&A)"), {240, 240, 1575, 375}, frame1);
    cmdModify = button(QStringLiteral("cmdModify"), QStringLiteral("修改(&M)"), {1920, 240, 1575, 375}, frame1);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {3960, 4680, 1575, 375});
    setCancelButton(cmdExit);
    cmdRefsh = button(QStringLiteral("cmdRefsh"), QStringLiteral("Command1"), {4680, 4320, 975, 255});
    cmdRefsh->setVisible(false);

    onClick(cmdAdd, [this] { cmdAdd_Click(); });
    onClick(cmdModify, [this] { cmdModify_Click(); });
    onDblClick(dgOpers, [this] { cmdModify_Click(); });
    onClick(cmdExit, [this] { Unload(); });
    onClick(cmdRefsh, [this] { cmdRefsh_Click(); });
}

frmOper::~frmOper() = default;

void frmOper::formLoad()
{
    // A failure shows under "系统提示" and ends the loading there (the form's load guard).
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The collection is filled before the grid is bound, so the grid's columns exist when
    // ResizeOpersGrid runs.
    COpers = std::make_shared<biz::Operators>();
    COpers->GetAll();
    dgOpers->bind(COpers.get(), QStringLiteral("All"));
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    ResizeOpersGrid();
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmOper::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    ResizeOpersGrid();
}

void frmOper::formUnload()
{
    // The grid is detached first so that it no longer refers to the collection once the collection
    // is released.
    dgOpers->setDataSource(nullptr);
    COpers.reset();
}

void frmOper::ResizeOpersGrid()
{
    // With fewer than three columns, for example when nothing is bound, the columns are left as
    // they are.
    if (dgOpers->columnCount() < 3)
        return;
    // For a grid 4935 twips wide, the columns get about 1290, 1605 and 1650 twips, which is
    // roughly 92% of the width.
    const double width = dgOpers->widthTwips();
    dgOpers->setColumnCaption(0, QStringLiteral("代码"));
    dgOpers->setColumnWidthTwips(0, width * 0.2613503);
    dgOpers->setColumnCaption(1, QStringLiteral("姓名"));
    dgOpers->setColumnWidthTwips(1, width * 0.3252232);
    dgOpers->setColumnCaption(2, QStringLiteral("用户级别"));
    dgOpers->setColumnWidthTwips(2, width * 0.3342987);
}

void frmOper::cmdRefsh_Click()
{
    try {
        // The query runs again only when a recordset exists and is open; the grid is bound again
        // in either case.
        if (COpers->Recordset() && COpers->Recordset()->isOpen())
            COpers->Recordset()->Requery();
        dgOpers->bind(COpers.get(), QStringLiteral("All"));
        ResizeOpersGrid();
    } catch (const db::AppError &e) {
        ui::ShowError(e, ui::kNote);
    }
}

void frmOper::cmdAdd_Click()
{
    // The edit form lives on the stack with this form as its parent. It is unloaded after
    // showModal returns and is destroyed at the end of the scope.
    frmOperAdd edit(this);
    edit.FormTile = QStringLiteral("添加操作员");
    edit.isAdd = true;
    ui::showModal(edit, this);
    edit.Unload();
}

void frmOper::cmdModify_Click()
{
    // With an empty list there is no current row to edit.
    if (!COpers || COpers->Count() == 0)
        return;
    frmOperAdd edit(this);
    edit.FormTile = QStringLiteral("修改操作员");
    edit.COper = std::make_shared<biz::Operator>();
    // Column 0 of the current row holds the operator's code.
    edit.COper->GetData(dgOpers->text(0));
    // The form is loaded before the boxes are filled. formLoad fills cbRole and clears its text,
    // so loading later would wipe the role that is selected here.
    edit.Load();
    edit.txtID->setText(edit.COper->ID());
    edit.txtName->setText(edit.COper->Name());
    // The stored password is never shown: the box stays empty.
    ui::setTextOf(edit.cbRole, edit.COper->role()->RoleDes());
    ui::showModal(edit, this);
    edit.Unload();
}
