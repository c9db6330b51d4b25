/*
 * Declares the employee list window over biz::Employees; CEmps is another name for the inherited
 * collection, and newDialog supplies frmEmpAdd.
 */
#pragma once

#include "employee.h"
#include "masterlist.h"

namespace masterdata {

// The employees.
class frmEmp : public MasterListOf<biz::Employees> {
    Q_OBJECT
public:
    explicit frmEmp(QWidget *owner = nullptr);

    std::shared_ptr<biz::Employees> &CEmps = collection;

protected:
    std::unique_ptr<MasterEdit> newDialog() override;
};

} // namespace masterdata
