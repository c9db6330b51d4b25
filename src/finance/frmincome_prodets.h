#pragma once

#include "order.h"
#include "prodetsviewer.h"

#include <memory>

namespace finance {

// The lines of one saved sales order, with the reprint of its voucher.
class frmIncome_ProDets : public ProDetsViewer {
    Q_OBJECT
public:
    explicit frmIncome_ProDets(QWidget *owner = nullptr);

    // Set by the opener before the window loads.
    std::shared_ptr<biz::Order> COrder;
    std::shared_ptr<biz::OrderDets> COrderDets;

    QPushButton *cmdPrint;

protected:
    bool hasDocument() const override { return COrder != nullptr; }
    db::DataSource *openLines() override;
};

// Shows the lines of a loaded order in a new viewer, modally over the owner. Reading the
// order's lines copies them into Temp_OrderDet on the first read only, so the table holds each
// line once however often the order is shown; it must hold no other order's lines before.
void ShowOrderDets(QWidget *owner, const std::shared_ptr<biz::Order> &order);
// The same for a saved order by its number: Temp_OrderDet is emptied and the order loaded
// first (6004 when there is no such order).
void ShowOrderDets(QWidget *owner, qint32 orderID);

} // namespace finance
