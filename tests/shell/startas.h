/*
 * Starts the program as a given user: a scripted modal fills the login dialog by setting the code,
 * pressing Return, setting the password and clicking OK, while StartUp runs.
 */
#pragma once

#include "frmlogin.h"
#include "startup.h"
#include "uitest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

inline void typeLogin(frmLogin &login, const QString &code, const QString &password)
{
    login.txtCode->setText(code);
    QTest::keyClick(login.txtCode, Qt::Key_Return);
    login.txtPassword->setText(password);
    login.cmdOK->click();
}

// Starts the program and logs in through the login dialog.
inline shell::StartResult startAs(const QString &code, const QString &password)
{
    // Lives until this function returns, so the expectation is in place while StartUp shows
    // frmLogin.
    uitest::ScriptedModals modals;
    modals.expect(QStringLiteral("frmLogin"), [&](ui::Form &f) { typeLogin(static_cast<frmLogin &>(f), code, password); });
    return shell::StartUp();
}
