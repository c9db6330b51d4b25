#pragma once

#include "form.h"
#include "layout.h"
#include "productdes.h"
#include "productenterrecorddet.h"
#include "quickcodechoice.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace ui {
class DataGrid;
}

namespace goodsin {

class frmProEnter;

// Adds the lines of the goods-in record being entered in frmProEnter: the product found by its
// quick code or in the full catalogue, its lot, expiry, quantity and unit price confirmed into
// a new line, or into the listed line of the same product, price, expiry and lot.
class frmProLogin : public ui::Form {
    Q_OBJECT
public:
    explicit frmProLogin(frmProEnter *entry);
    ~frmProLogin() override;

    // The chosen product (unset until chosen, and after each line) and the line built last.
    std::shared_ptr<biz::productDes> CProDes;
    std::shared_ptr<biz::ProductEnterRecordDet> CProEntRecDet;

    QLineEdit *txtProSuo;
    QPushButton *cmdProDesAll;
    ui::DataGrid *dgProDess;
    QLineEdit *txtProDesName;
    QLineEdit *txtManuName;
    // Model, lot, expiry, quantity, unit price, unit; the first and the last are the product's.
    QLineEdit *txtInput[6];
    QPushButton *cmdYes;
    QPushButton *cmdExit;

    // The products the drop-down grid offers.
    const std::shared_ptr<biz::ProductDess> &CProDess() const { return m_products->list(); }

    // Called by the product picker by name, and on resize.
    Q_INVOKABLE void ResizeDBGrid();
    // Loads the product and its maker and, once loaded, makes it the chosen one and shows it.
    void DisplayProInfo(const std::shared_ptr<biz::productDes> &product);

protected:
    void formLoad() override;
    void formActivate() override;
    void formResize() override;
    void formUnload() override;
    void formClick() override;

private:
    void cmdYes_Click();
    void clearEntry();

    frmProEnter *m_entry;
    ui::ControlRatios ControlRatios;
    std::unique_ptr<shell::QuickCodeChoice<biz::ProductDess, biz::productDes>> m_products;
};

} // namespace goodsin
