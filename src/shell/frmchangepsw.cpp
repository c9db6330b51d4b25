/*
 * A modal dialog that lets the current operator set a new password. The constructor builds two
 * password boxes and two buttons and wires them. formLoad sets the window icon and skips a missing
 * icon file. cmdSave_Click checks the boxes and the operator, then writes the password through the
 * operator object. The dialog stays open after a successful save.
 */
#include "frmchangepsw.h"

#include "dbvalues.h"
#include "globals.h"
#include "msgbox.h"
#include "operator.h"
#include "picture.h"
#include "pointer.h"

#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

frmChangePsw::frmChangePsw(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmChangePsw"));
    setWindowTitle(QStringLiteral("修改密码"));
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setWindowButtons(false, false, true);
    setMovable(false);
    setStartPosition(ui::StartPosition::CenterOwner);
    setClientSize(4170, 2220);
    label(QStringLiteral("Label1"), QStringLiteral("新  密  码"), {480, 360, 975, 255});
    txtFir = textBox(QStringLiteral("txtFir"), {1440, 240, 1935, 375}, nullptr, 8);
    txtFir->setEchoMode(QLineEdit::Password);
    txtFir->setFont(ui::songti(10.5));
    label(QStringLiteral("Label2"), QStringLiteral("新密码确认"), {480, 1080, 975, 255});
    txtSec = textBox(QStringLiteral("txtSec"), {1440, 960, 1935, 375}, nullptr, 8);
    txtSec->setEchoMode(QLineEdit::Password);
    txtSec->setFont(ui::songti(10.5));
    cmdSave = button(QStringLiteral("cmdSave"), QStringLiteral("确认(&S)"), {480, 1680, 1215, 375});
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("返回(&C)"), {2400, 1680, 1215, 375});
    setCancelButton(cmdClose);
    onClick(cmdSave, [this] { cmdSave_Click(); });
    onClick(cmdClose, [this] { Unload(); });
}

void frmChangePsw::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ui::passOverMissingFile([this] { setWindowIcon(QIcon(ui::LoadPicture(QStringLiteral("icon/psw.ico")))); });
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmChangePsw::cmdSave_Click()
{
    // A box holding only blanks counts as empty, and the click is ignored without a message. The
    // untrimmed text is what gets compared and saved, so "ab " and "ab" do not match.
    if (db::trimBlanks(txtFir->text()).isEmpty() || db::trimBlanks(txtSec->text()).isEmpty())
        return;
    // With no operator logged in, nothing happens; the hourglass has not been set yet, so the
    // pointer needs no reset.
    auto op = shell::CurrentOperator();
    if (!op)
        return;
    ui::setMousePointer(ui::MousePointer::Hourglass);
    if (txtFir->text() != txtSec->text()) {
        // The pointer is reset before the message box so that it does not show an hourglass while
        // the message waits.
        ui::setMousePointer(ui::MousePointer::Default);
        ui::MsgBox(QStringLiteral("新密码与确认密码不一致,请重新输入"), ui::MsgButtons::OkOnly, ui::MsgIcon::Information,
                   ui::kTitleTip);
        txtFir->clear();
        txtSec->clear();
        txtFir->setFocus();
        return;
    }
    try {
        // At this point both boxes hold the same text, so saving txtSec stores what was typed
        // twice.
        op->setPassword(txtSec->text());
        op->Save();
        ui::setMousePointer(ui::MousePointer::Default);
    } catch (const db::AppError &e) {
        ui::ShowError(e, ui::kNoteNumbered);
    }
}
