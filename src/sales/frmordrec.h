#pragma once

#include "customer.h"
#include "employee.h"
#include "entryhelpers.h"
#include "form.h"
#include "layout.h"
#include "order.h"
#include "quickcodechoice.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace ui {
class DataGrid;
}

namespace sales {

// The sales order entry window: the customer and the salesman chosen by quick code, the
// lines picked from stock lots in frmOrdDetLogin and listed over the scratch table with their
// running total, the stocker, the quality person and a remark; saved with or without its
// four-copy voucher.
class frmOrdRec : public ui::Form {
    Q_OBJECT
public:
    explicit frmOrdRec(QWidget *owner = nullptr);
    ~frmOrdRec() override;

    // The chosen customer and salesman (unset until chosen) and the pending lines.
    std::shared_ptr<biz::Customer> CCus;
    std::shared_ptr<biz::employee> CEmp;
    std::shared_ptr<biz::OrderDets> COrdDets;

    QLineEdit *txtCusSuo;
    QLineEdit *txtCusName;
    QPushButton *cmdCusAll;
    ui::DataGrid *dgCusS;
    QLineEdit *txtEmpSuo;
    QLineEdit *txtEmpName;
    QPushButton *cmdEmpAll;
    ui::DataGrid *dgEmps;
    // The stocker, the quality person and the remark (multi-line).
    QWidget *txtInput[3];
    ui::DataGrid *dgOrdDets;
    QPushButton *cmdProLogin;
    QLineEdit *txtSum;
    QPushButton *cmdSave;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;
    QPushButton *cmdRefsh;

    // Called by the customer and salesman pickers by name, and on every resize.
    Q_INVOKABLE void ResizeSelectDBGrid(ui::DataGrid *grid);
    void ResizeDetsDBGrid();
    // Load the record by its ID and, once loaded, make it the chosen one and show its name.
    void DisplayCusInfo(const std::shared_ptr<biz::Customer> &PCus);
    void DisplayEmpInfo(const std::shared_ptr<biz::employee> &PEmp);
    // Binds the line grid to the pending lines again and lays it out.
    void cmdRefsh_Click();
    // A line was listed, or a listed one raised: the total grows by the amount, and the grid
    // shows the lines again with the last one current and marked.
    void lineListed(db::Currency amount);

protected:
    void formLoad() override;
    void formActivate() override;
    void formResize() override;
    void formUnload() override;
    void formClick() override;

private:
    void cmdProLogin_Click();
    void save(bool print);
    qint32 SaveOrder();
    void setEntryEnabled(bool enabled);
    void PrepareOrderReport(qint16 type, qint32 orderID);
    void resetAfterSave();
    void hidePickers();

    ui::ControlRatios ControlRatios;
    shell::LineView m_lines;
    std::unique_ptr<shell::QuickCodeChoice<biz::Customers, biz::Customer>> m_customers;
    std::unique_ptr<shell::QuickCodeChoice<biz::Employees, biz::employee>> m_salesmen;
};

} // namespace sales
