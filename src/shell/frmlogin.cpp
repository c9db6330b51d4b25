/*
 * The login dialog. Entering a code loads that operator into the shared CurrentOperator and shows
 * the name; the code is loaded on Enter, or when focus leaves the box with a new code. cmdOK_Click
 * accepts only when the code box still matches the loaded operator, the password passes Login, and
 * the role can be read. On acceptance it updates the main window's status panels and the
 * maintenance menu, marks the login and unloads. formLoad clears CurrentOperator first, and
 * formUnload clears it again unless the login succeeded.
 */
#include "frmlogin.h"

#include "errenum.h"
#include "globals.h"
#include "mdimainform.h"
#include "msgbox.h"
#include "operator.h"
#include "pointer.h"
#include "startup.h"
#include "textvalues.h"

#include "dbvalues.h"
#include "clock.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using shell::CurrentOperator;

frmLogin::frmLogin(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("欢迎登录系统"));
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setWindowButtons(false, false, true);
    setStartPosition(ui::StartPosition::CenterScreen);
    setClientSize(5850, 3480);
    ui::Frame *frame1 = frame(QStringLiteral("Frame1"), QString(), {240, 120, 5415, 2535});
    label(QStringLiteral("Label1"), QStringLiteral("用户代码(&C)："), {360, 480, 1455, 255}, frame1);
    txtCode = textBox(QStringLiteral("txtCode"), {1680, 360, 3135, 375}, frame1);
    txtCode->setFont(ui::songti(10.5));
    ui::setForeColor(txtCode, Qt::red);
    label(QStringLiteral("lblLabels(0)"), QStringLiteral("用户名称(&U):"), {360, 1200, 1320, 270}, frame1);
    txtUserName = textBox(QStringLiteral("txtUserName"), {1680, 1080, 3165, 345}, frame1);
    ui::setLocked(txtUserName);
    txtUserName->setFont(ui::songti(10.5));
    label(QStringLiteral("lblLabels(1)"), QStringLiteral("密    码(&P):"), {360, 1920, 1440, 270}, frame1);
    txtPassword = textBox(QStringLiteral("txtPassword"), {1695, 1800, 3120, 375}, frame1);
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("确定"), {1920, 3000, 1620, 390});
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("取消"), {3960, 3000, 1620, 390});
    setCancelButton(cmdCancel);

    // 13 is the Enter key. Setting key to 0 consumes the press so the box does not also handle it.
    // The hourglass is shown on every key press, not only on Enter.
    onKeyPress(txtCode, [this](int &key) {
        ui::setMousePointer(ui::MousePointer::Hourglass);
        if (key == 13) {
            key = 0;
            loadCandidate();
        }
        ui::setMousePointer(ui::MousePointer::Default);
    });
    // Enter in the password box moves focus to OK; it does not press the button.
    onKeyPress(txtPassword, [this](int &key) {
        if (key == 13) {
            key = 0;
            cmdOK->setFocus();
        }
    });
    onClick(cmdOK, [this] { cmdOK_Click(); });
    onClick(cmdCancel, [this] { Unload(); });
    // Leaving a code box that holds a code loads that operator, as Enter does; the operator
    // already loaded for that code is not loaded again.
    onLostFocus(txtCode, [this] {
        const QString code = db::trimBlanks(txtCode->text());
        const auto candidate = CurrentOperator();
        // The comparison ignores case. After Enter loads "AB01", the focus moves to the password
        // box, and this handler sees "ab01" as the same code, so the operator is not loaded twice.
        if (!code.isEmpty() && !(candidate && candidate->ID().compare(code, Qt::CaseInsensitive) == 0))
            loadCandidate();
    });
}

void frmLogin::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Default);
    // Any operator left from an earlier session is dropped, so OK cannot accept it.
    CurrentOperator().reset();
    m_loggedIn = false;
}

void frmLogin::formUnload()
{
    if (!m_loggedIn)
        CurrentOperator().reset();
}

void frmLogin::loadCandidate()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    auto candidate = std::make_shared<biz::Operator>();
    // The candidate is installed before GetData, so the failure path can clear it and leave no
    // half-loaded operator behind.
    CurrentOperator() = candidate;
    try {
        candidate->GetData(db::trimBlanks(txtCode->text()));
        txtUserName->setText(candidate->Name());
        txtPassword->setFocus();
    } catch (const db::AppError &e) {
        // Every load error clears CurrentOperator. Only "not found" shows a message and empties
        // the boxes; other errors leave the boxes as they were.
        CurrentOperator().reset();
        if (e.number() == biz::OperatorErr::ekOperatorNotFound) {
            ui::ShowError(e, ui::kNote);
            txtUserName->clear();
            txtCode->clear();
            txtCode->setFocus();
        }
    }
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmLogin::cmdOK_Click()
{
    auto candidate = CurrentOperator();
    // No code has been loaded, or the last load failed, so OK does nothing.
    if (!candidate)
        return;
    // Only the operator whose code is in the box can log in, and only with its password.
    bool accepted = db::trimBlanks(txtCode->text()).compare(candidate->ID(), Qt::CaseInsensitive) == 0
                    && biz::Operator::Login(db::trimBlanks(txtCode->text()), txtPassword->text());
    // Stays 0 unless the role is read; 0 keeps the maintenance menu disabled.
    int roleNumber = 0;
    if (accepted) {
        try {
            roleNumber = candidate->role()->ID();
        } catch (const db::AppError &) {
            accepted = false; // a role that cannot be read refuses the login
        }
    }
    if (!accepted) {
        ui::MsgInfo(QStringLiteral("请输入正确的用户代码和密码"));
        txtPassword->clear();
        // The candidate is dropped and loaded again from the code box. A code typed without
        // leaving the box is picked up this way, and a failed load leaves CurrentOperator empty.
        CurrentOperator().reset();
        loadCandidate();
        txtPassword->setFocus();
        return;
    }
    // With no main window, the status panels and menu are skipped, but the login still completes.
    if (MDIMainForm *main = shell::mainWindow()) {
        main->setPanelText(1, QStringLiteral("当前登陆操作员:") + candidate->Name());
        main->setPanelText(2, ui::GeneralDate(db::now()));
        // Only a role-2 operator gets the system-maintenance menu.
        main->mnuSystem(1)->menuAction()->setEnabled(roleNumber == 2);
    }
    // This is set before Unload because formUnload keeps CurrentOperator only when it is true.
    m_loggedIn = true;
    Unload();
}
