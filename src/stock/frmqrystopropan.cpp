/*
 * Sets up the stock-taking window entirely through its StockList design. It has one list button
 * that fills the grid from StockProductPanDian and prints drStoProPan, it sets column widths as
 * fractions of the grid, it hides no columns, and it turns on the empty-list note for the detail
 * button.
 */
#include "frmqrystopropan.h"

#include "stockreports.h"

namespace stock {

frmQryStoProPan::frmQryStoProPan(QWidget *owner)
    : StockList({QStringLiteral("frmQryStoProPan"),
                 QStringLiteral("库存盘点"),
                 QStringLiteral("Command2"),
                 {QStringLiteral("库存编号数"), QStringLiteral("库存产品总量"), QStringLiteral("库存产品总价值")},
                 {{QStringLiteral("Command1"), QStringLiteral("盘点(&S)"), 1455, &biz::StockProducts::StockProductPanDian,
                   QStringLiteral("StockProductPan"), {}, []() -> StockReport & { return Instance<drStoProPan>(); }}},
                 // The ninth column, the expiry date, keeps the grid's default width.
                 {0.1360206, 0.2258175, 0.08555621, 0.05470509, 0.1135979, 0.1051695, 0.1037912, 0.1430708},
                 true},
                owner)
{
}

} // namespace stock
