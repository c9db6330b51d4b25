#pragma once

#include "form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The number dialog: shows the number of a document just saved so that the operator can
// note it. The caller sets the caption, lbl and Text1, then shows it modally over itself.
class frmID : public ui::Form {
    Q_OBJECT
public:
    explicit frmID(QWidget *owner = nullptr);

    QLabel *lbl;
    QLineEdit *Text1;
    QPushButton *cmdOk;

protected:
    void formLoad() override;
};
