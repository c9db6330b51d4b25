#pragma once

#include "form.h"

class QLineEdit;
class QPushButton;

// The login dialog: a code, the operator's name, the password. A successful login leaves
// the operator in CurrentOperator; closing it any other way leaves CurrentOperator empty.
class frmLogin : public ui::Form {
    Q_OBJECT
public:
    explicit frmLogin(QWidget *owner = nullptr);

    QLineEdit *txtCode;
    QLineEdit *txtUserName;
    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void loadCandidate();
    void cmdOK_Click();

    bool m_loggedIn = false;
};
