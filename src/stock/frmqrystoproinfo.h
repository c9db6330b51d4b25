#pragma once

#include "form.h"
#include "layout.h"
#include "stockproduct.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace stock {

// Every fact of one stock lot, read-only: the opener puts the lot (only its ID set) into
// CStoPro before the window loads; loading reads the row and the names of its product, maker
// and supplier.
class frmQryStoProInfo : public ui::Form {
    Q_OBJECT
public:
    explicit frmQryStoProInfo(QWidget *owner = nullptr);

    std::shared_ptr<biz::StockProduct> CStoPro;
    QPushButton *cmdExit;

    QLineEdit *txtStoInfo(int index) const { return m_boxes.at(index); }

protected:
    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    QList<QLineEdit *> m_boxes;
    ui::ControlRatios ControlRatios;
};

// Opens the detail of the lot with that ID over the owner and waits until it closes.
void showStockProductInfo(qint32 stockProductID, QWidget *owner);

} // namespace stock
