#pragma once

#include "employee.h"
#include "masteredit.h"

class QCheckBox;
class QLineEdit;

namespace masterdata {

// Adds and changes employees for frmEmp. The age box shows what the list window wrote and
// is never computed here.
class frmEmpAdd : public MasterEditOf<biz::employee, biz::Employees> {
    Q_OBJECT
public:
    explicit frmEmpAdd(MasterListOf<biz::Employees> *list);

    std::shared_ptr<biz::employee> &CEmp = entity;
    QLineEdit *txtAge;
    QCheckBox *chkMarriage;
    QCheckBox *chkIsGo;

protected:
    void fillBoxes() override;
    void assignBoxes() override;
    void reportError(const db::AppError &error) override;
    void clearBoxes() override;
    void focusAfterSave() override {}

private:
    // The date in box n; none when the box is empty. Text that is no date raises 13.
    QDate dateIn(int index);

    QWidget *m_dateBeingRead = nullptr;
};

} // namespace masterdata
