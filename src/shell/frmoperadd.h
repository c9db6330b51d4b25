#pragma once

#include "form.h"
#include "layout.h"

#include <memory>

namespace biz {
class Operator;
}
class frmOper;
class QComboBox;
class QLineEdit;
class QPushButton;

// Adds an operator (isAdd) or changes one. The password box starts empty when an operator
// is changed: left empty, the operator keeps its password.
class frmOperAdd : public ui::Form {
    Q_OBJECT
public:
    explicit frmOperAdd(frmOper *list);

    QString FormTile;
    bool isAdd = false;
    std::shared_ptr<biz::Operator> COper;

    QLineEdit *txtID;
    QLineEdit *txtName;
    QLineEdit *txtPsw;
    QComboBox *cbRole;
    QPushButton *cmdYes;
    QPushButton *cmdExit;

protected:
    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    void cmdYes_Click();

    frmOper *m_list;
    ui::ControlRatios ControlRatios;
};
