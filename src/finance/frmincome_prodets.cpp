/*
 * Shows the lines of one sales order, read into Temp_OrderDet, with a button that reprints its
 * voucher. The two ShowOrderDets overloads fill the viewer's order and lines before Load and then
 * show it modally.
 */
#include "frmincome_prodets.h"

#include "frmordprisel.h"
#include "modal.h"
#include "pointer.h"

#include <QPushButton>

namespace finance {

frmIncome_ProDets::frmIncome_ProDets(QWidget *owner)
    : ProDetsViewer({QStringLiteral("frmIncome_ProDets"), 4695, QStringLiteral("Temp_OrderDet"), 10,
                     {8760, 5040, 1575, 375}},
                    owner)
{
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("打印(&P)..."), {4560, 5040, 1575, 375});
    onClick(cmdPrint, [this] {
        sales::frmOrdPriSel reprint(this);
        reprint.Load();
        reprint.COrder = COrder;
        ui::showModal(reprint, this);
    });
}

db::DataSource *frmIncome_ProDets::openLines()
{
    // Reads the order's lines into the scratch table and hands the same lines object to the viewer
    // as its data source. The lines stay owned by COrderDets, which must outlive the returned
    // pointer.
    COrderDets->GetTempOrderDet();
    return COrderDets.get();
}

void ShowOrderDets(QWidget *owner, const std::shared_ptr<biz::Order> &order)
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    frmIncome_ProDets viewer(owner);
    viewer.COrderDets = order->OrderDets();
    viewer.COrder = order;
    viewer.Load();
    ui::showModal(viewer, owner);
}

void ShowOrderDets(QWidget *owner, qint32 orderID)
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The table is emptied before the new order is read, so the first read of its lines is all the
    // table holds.
    biz::OrderDets().DeletTempOrderDet();
    auto order = std::make_shared<biz::Order>();
    order->GetData(orderID);
    ShowOrderDets(owner, order);
}

} // namespace finance
