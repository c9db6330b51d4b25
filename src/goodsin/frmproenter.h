#pragma once

#include "entryhelpers.h"
#include "form.h"
#include "layout.h"
#include "productenterrecorddet.h"
#include "quickcodechoice.h"
#include "supplier.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class DataGrid;
class DatePicker;
}

namespace goodsin {

// The goods-in entry window: the supplier chosen by quick code, the record's header (invoice,
// entry date, acceptance, remark) and its first payment, the lines added in frmProLogin and
// listed over the goods-in scratch table with their total; saved into stock with or without
// its voucher.
class frmProEnter : public ui::Form {
    Q_OBJECT
public:
    explicit frmProEnter(QWidget *owner = nullptr);
    ~frmProEnter() override;

    // The chosen supplier (unset until chosen) and the pending lines.
    std::shared_ptr<biz::Supplier> CSup;
    std::shared_ptr<biz::ProductEnterRecordDets> CProEntRecDets;

    QLineEdit *txtSupSuo;
    QPushButton *cmdSupAll;
    QLineEdit *txtSupName;
    ui::DataGrid *dgSupS;
    // Invoice, entry date, inspector, quality person, amount paid, remark (multi-line).
    QWidget *txtInput[6];
    QRadioButton *optChkTrue;
    QRadioButton *optChkFalse;
    QLineEdit *txtProcesser;
    ui::DatePicker *dtpPayDate;
    ui::DataGrid *dgProEntRecDets;
    QPushButton *cmdProLogin;
    QLineEdit *txtSum;
    QPushButton *cmdSave;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;
    QPushButton *cmdRefsh;

    // Called by the supplier picker by name, and on every resize.
    Q_INVOKABLE void ResizeSupsDBGrid();
    void ResizeDetsDBGrid();
    // Loads the supplier by its ID and, once loaded, makes it the chosen one and shows its name.
    void DisplaySupInfo(const std::shared_ptr<biz::Supplier> &supplier);
    // Binds the line grid to the pending lines again and lays it out.
    void cmdRefsh_Click();
    // Checks, confirms and saves the record with its payment; the new record's number, or 0
    // when nothing was saved (every reason already reported).
    qint32 SaveProductEnter();
    // A line was listed, or a listed one raised by the amount.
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
    void PrepareProEntReport(qint32 id);
    void resetAfterSave();

    ui::ControlRatios ControlRatios;
    shell::LineView m_lines;
    std::unique_ptr<shell::QuickCodeChoice<biz::Suppliers, biz::Supplier>> m_suppliers;
};

} // namespace goodsin
