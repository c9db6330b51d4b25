/*
 * Adds an operator, or changes one, for the frmOper list that owns it. The constructor builds the
 * boxes and chains Enter from code to name, password, role and then OK. formLoad sets the caption
 * from FormTile and fills the role box with roles 1 and 2, storing each id as item data.
 * cmdYes_Click builds a new Operator from the boxes, keeps the stored password when an existing
 * operator is changed with the box left empty, requires a role and saves. On success it updates
 * and refreshes the list and clears the boxes for the next entry; the form stays open.
 */
#include "frmoperadd.h"

#include "dbvalues.h"
#include "errenum.h"
#include "frmoper.h"
#include "msgbox.h"
#include "operator.h"
#include "pointer.h"
#include "role.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The list form is both the Qt parent and the target that is updated after each save, so it must
// outlive this form.
frmOperAdd::frmOperAdd(frmOper *list)
    : ui::Form(list), m_list(list)
{
    setObjectName(QStringLiteral("frmOperAdd"));
    setWindowTitle(QStringLiteral("Form1"));
    setStartPosition(ui::StartPosition::CenterOwner);
    setClientSize(4815, 3840);
    ui::Frame *frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("操作员信息"), {240, 120, 4335, 3015});
    label(QStringLiteral("Label1"), QStringLiteral("操作员代码"), {360, 600, 975, 375}, frame1);
    txtID = textBox(QStringLiteral("txtID"), {1440, 480, 1695, 375}, frame1);
    label(QStringLiteral("Label2(0)"), QStringLiteral("姓      名"), {360, 1200, 975, 375}, frame1);
    txtName = textBox(QStringLiteral("txtName"), {1440, 1080, 1695, 375}, frame1);
    label(QStringLiteral("Label2(1)"), QStringLiteral("密      码"), {360, 1800, 975, 375}, frame1);
    txtPsw = textBox(QStringLiteral("txtPsw"), {1440, 1680, 1695, 375}, frame1);
    txtPsw->setEchoMode(QLineEdit::Password);
    label(QStringLiteral("Label3"), QStringLiteral("操作员级别"), {360, 2400, 975, 375}, frame1);
    cbRole = comboBox(QStringLiteral("cbRole"), {1440, 2280, 1695, 330}, frame1, true);
    for (QWidget *w : {static_cast<QWidget *>(txtID), static_cast<QWidget *>(txtName), static_cast<QWidget *>(txtPsw),
                       static_cast<QWidget *>(cbRole)}) {
        ui::setBackColor(w, Qt::white);
        w->setFont(ui::songti(10.5));
    }
    cmdYes = button(QStringLiteral("cmdYes"), QStringLiteral("确认(&Y)"), {1200, 3360, 1575, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {3000, 3360, 1575, 375});
    setCancelButton(cmdExit);

    // The three text boxes select their contents on focus; the role box does not.
    for (QWidget *box : {static_cast<QWidget *>(txtID), static_cast<QWidget *>(txtName), static_cast<QWidget *>(txtPsw)})
        selectAllOnFocus(box);
    const QList<QPair<QWidget *, QWidget *>> enterOrder = {
        {txtID, txtName}, {txtName, txtPsw}, {txtPsw, cbRole}, {cbRole, cmdYes}};
    for (const auto &[from, to] : enterOrder) {
        // Each handler captures its own target, so Enter in one box always moves to the next box
        // in this order.
        QWidget *next = to;
        onKeyPress(from, [next](int &key) {
            if (key == 13) {
                key = 0;
                next->setFocus();
            }
        });
    }
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdExit, [this] { Unload(); });
}

void frmOperAdd::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // FormTile must be set before the form is loaded, because the caption is taken from it here.
    setWindowTitle(FormTile);
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    biz::role r;
    // A single role object is read twice. Each item keeps the description and id that were read at
    // that moment, and cmdYes_Click reads the id back.
    for (int id : {1, 2}) {
        r.GetData(id);
        cbRole->addItem(r.RoleDes(), id);
    }
    // No role starts selected, so the user has to choose one.
    ui::setTextOf(cbRole, QString());
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmOperAdd::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

void frmOperAdd::formUnload()
{
    COper.reset();
}

void frmOperAdd::cmdYes_Click()
{
    // The operator is built from the boxes alone. Any COper loaded by frmOper is replaced.
    auto op = std::make_shared<biz::Operator>();
    COper = op;
    try {
        op->setID(db::trimBlanks(txtID->text()));
        op->setName(db::trimBlanks(txtName->text()));
        // Changing an operator with the password box left empty keeps its password.
        bool keepPassword = false;
        if (!isAdd && txtPsw->text().isEmpty()) {
            biz::Operator existing;
            try {
                // If the lookup succeeds, setPassword is skipped. A code that is not found gets
                // the empty text as its password, and any other lookup error goes on to the
                // handler below.
                existing.GetData(op->ID());
                keepPassword = true;
            } catch (const db::AppError &e) {
                if (e.number() != biz::OperatorErr::ekOperatorNotFound)
                    throw;
            }
        }
        if (!keepPassword)
            op->setPassword(txtPsw->text());
        // The role is checked after the code, name and password have been set, so errors from
        // those come first. Returning here leaves the boxes filled.
        if (ui::ListIndex(cbRole) < 0) {
            ui::MsgInfo(QStringLiteral("请你重新点击并选择一下操作员级别"));
            cbRole->setFocus();
            return;
        }
        auto r = std::make_shared<biz::role>();
        // The role id comes from the item data stored in formLoad, not from the displayed text.
        r->setID(qint16(cbRole->currentData().toInt()));
        op->setRole(r);
        op->Save();
    } catch (const db::AppError &e) {
        // Each entry pairs an operator or save error number with a widget, or with none, and
        // SaveErr is reported as a failure. The boxes keep their text so the user can correct
        // them.
        ui::ReportError(e, {
                               {biz::OperatorErr::ekNameEmpty, txtName},
                               {biz::OperatorErr::ekNameOver},
                               {biz::OperatorErr::ekPasswordEmpty, txtPsw},
                               {biz::OperatorErr::ekPasswordOver, txtPsw},
                               {biz::AppErr::SaveErr, nullptr, ui::kFailure},
                           });
        return;
    }
    // Only a new operator is added to the list's collection; in every case the list is then
    // requeried.
    if (isAdd)
        m_list->COpers->Add(op);
    m_list->cmdRefsh_Click();
    // The boxes are cleared and focus returns to the code box, ready for the next operator.
    txtID->clear();
    txtName->clear();
    txtPsw->clear();
    ui::setTextOf(cbRole, QString());
    txtID->setFocus();
}
