#pragma once

#include "masteredit.h"
#include "productdes.h"

class QPushButton;

namespace ui {
class DataGrid;
}

namespace masterdata {

// Adds and changes products for frmPro. The maker is chosen by its quick code in box 6:
// every change of the code looks it up and shows the matches in the drop-down grid dgManus;
// Enter takes the first match, Down goes into the grid, where Enter or a double-click takes
// the row; Alt+Down or cmdManuAll lists every maker. CManu is the maker chosen, and
// txtManuName shows its name: a change of the code clears both, so they always agree.
class frmProAdd : public MasterEditOf<biz::productDes, biz::ProductDess> {
    Q_OBJECT
public:
    explicit frmProAdd(MasterListOf<biz::ProductDess> *list);

    std::shared_ptr<biz::productDes> &CProDes = entity;
    biz::ManufacturerPtr CManu;
    QLineEdit *txtManuName;
    QPushButton *cmdManuAll;
    ui::DataGrid *dgManus;

    // Called by the quick-code picker by name, and on every resize.
    Q_INVOKABLE void ResizeDBGrid();
    // Loads the maker by its own ID and shows its name.
    void DisplayManuInfo(const biz::ManufacturerPtr &maker);

protected:
    void fillBoxes() override;
    void assignBoxes() override;
    void reportError(const db::AppError &error) override;
    void clearBoxes() override;
    void boxKeyPress(int index, int &keyAscii) override;

    void formLoad() override;
    void formActivate() override;
    void formResize() override;
    void formClick() override;
    void formKeyDown(int &key, Qt::KeyboardModifiers modifiers) override;

private:
    void cmdManuAll_Click();
    void manuCodeChanged();
    void choose(const biz::ManufacturerPtr &maker);
    void chooseGridRow();
    void hidePicker();

    std::shared_ptr<biz::Manufacturers> CPickerManus;
};

} // namespace masterdata
