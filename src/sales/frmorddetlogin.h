#pragma once

#include "customerorderedproduct.h"
#include "form.h"
#include "layout.h"
#include "order.h"
#include "stockproduct.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace ui {
class DataGrid;
class Frame;
}

namespace sales {

class frmOrdRec;

// Adds the lines of the order being entered in frmOrdRec, each from one stock lot: the lot is
// found by its product's quick code or in the full stock list and follows the list's current
// row; the lot's details and the customer's last price of the product are shown; the
// quantity and price typed are confirmed into a new line, or raise the line of that lot when
// it is listed already.
class frmOrdDetLogin : public ui::Form {
    Q_OBJECT
public:
    explicit frmOrdDetLogin(frmOrdRec *order);
    ~frmOrdDetLogin() override;

    std::shared_ptr<biz::StockProducts> CStoPros;
    // The chosen lot: the loaded lot of the list's current row.
    std::shared_ptr<biz::StockProduct> CStoPro;
    // The order's customer with the chosen lot's product: the last price, and what the line saves.
    std::shared_ptr<biz::CustomerOrderedProduct> CCusOrdPro;
    std::shared_ptr<biz::orderDet> COrdDet;
    db::RecordsetPtr stoProsRs;

    QLineEdit *txtStoProSuo;
    QPushButton *cmdStoProAll;
    ui::DataGrid *dgStoPros;
    QLineEdit *txtStoInfo[10];
    QLineEdit *txtOrdPrice;
    QLineEdit *txtOrdDate;
    QLineEdit *txtOrdDetInput[2];
    QPushButton *cmdYes;
    QPushButton *cmdExit;

    // Called by the stock-lot picker by name, and on resize.
    Q_INVOKABLE void ResizeDBGrid();
    Q_INVOKABLE void RePlaceVisYes() {}
    Q_INVOKABLE void RePlaceVisNo() {}
    void DisplayStoProInfo(const std::shared_ptr<biz::StockProduct> &PStoPro);
    void DisplayCusOrdProInfo(const std::shared_ptr<biz::CustomerOrderedProduct> &pCusOrdPro);

protected:
    void formLoad() override;
    void formActivate() override;
    void formResize() override;
    void formUnload() override;
    void formClick() override;
    void formKeyDown(int &key, Qt::KeyboardModifiers modifiers) override;

private:
    void lookUp();
    void cmdStoProAll_Click();
    void follow(const db::RecordsetPtr &rows);
    void followRow();
    void pickGridRow();
    void hideGrid();
    void boxKeyPress(int &key);
    void boxKeyDown(int &key);
    void cmdYes_Click();
    void clearEntry();

    frmOrdRec *m_order;
    ui::ControlRatios ControlRatios;
    QMetaObject::Connection m_following;
};

} // namespace sales
