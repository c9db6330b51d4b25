#pragma once

#include "form.h"
#include "layout.h"
#include "order.h"

#include <memory>

class QPushButton;
class QRadioButton;

namespace sales {

// Prints one copy of the voucher of an order saved earlier, or shows it in the preview.
// The opener sets COrder before showing the window.
class frmOrdPriSel : public ui::Form {
    Q_OBJECT
public:
    explicit frmOrdPriSel(QWidget *owner = nullptr);

    std::shared_ptr<biz::Order> COrder;

    QRadioButton *opt1;
    QRadioButton *opt2;
    QRadioButton *opt3;
    QRadioButton *opt4;
    QPushButton *cmdPreview;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

protected:
    void formLoad() override;
    void formResize() override;

private:
    qint16 chosenCopy() const;
    void PrepareOrderReport(qint16 type);

    ui::ControlRatios ControlRatios;
};

} // namespace sales
