#pragma once

#include "form.h"
#include "layout.h"

#include <memory>

namespace biz {
class Operators;
}
namespace ui {
class DataGrid;
}
class QPushButton;

// The operators in a grid; adds and changes them through frmOperAdd.
class frmOper : public ui::Form {
    Q_OBJECT
public:
    explicit frmOper(QWidget *owner = nullptr);
    ~frmOper() override;

    std::shared_ptr<biz::Operators> COpers;
    ui::DataGrid *dgOpers;
    QPushButton *cmdAdd;
    QPushButton *cmdModify;
    QPushButton *cmdExit;
    QPushButton *cmdRefsh;

    // Runs the list's query again and shows the result.
    void cmdRefsh_Click();

protected:
    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    void ResizeOpersGrid();
    void cmdAdd_Click();
    void cmdModify_Click();

    ui::ControlRatios ControlRatios;
};
