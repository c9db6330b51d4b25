/*
 * Declares the password dialog: two password boxes, the two buttons and a private save handler.
 */
#pragma once

#include "form.h"

class QLineEdit;
class QPushButton;

// Changes the password of the logged-in operator.
class frmChangePsw : public ui::Form {
    Q_OBJECT
public:
    explicit frmChangePsw(QWidget *owner = nullptr);

    QLineEdit *txtFir;
    QLineEdit *txtSec;
    QPushButton *cmdSave;
    QPushButton *cmdClose;

protected:
    void formLoad() override;

private:
    void cmdSave_Click();
};
