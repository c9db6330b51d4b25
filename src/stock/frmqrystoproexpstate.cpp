/*
 * Builds the expiry-state window entirely from one StockList description. The description holds
 * the window's name and title, a command name, three total captions, three list buttons, and a
 * closing list of eight fractions.
 */
#include "frmqrystoproexpstate.h"

#include "stockreports.h"

namespace stock {

// Each button entry gives a name, a caption and a number. It then gives the StockProducts loader,
// the member name bound to the grid, a list of indices ({}, {6, 7} or {7}), and a function
// returning the report it prints.
frmQryStoProExpState::frmQryStoProExpState(QWidget *owner)
    : StockList(
          {QStringLiteral("frmQryStoProExpState"),
           QStringLiteral("效期产品效期状况"),
           QStringLiteral("Command1"),
           {QStringLiteral("符合条件记录数"), QStringLiteral("符合条件库存总量"), QStringLiteral("符合条件库存总金额")},
           {
               {QStringLiteral("cmdAll"), QStringLiteral("所有库存效期状况(&E)"), 2175,
                &biz::StockProducts::GetStockProductsExpState, QStringLiteral("StockProductExpState"), {},
                []() -> StockReport & { return Instance<drStockProductExpState>(); }},
               {QStringLiteral("cmdExpDisabled"), QStringLiteral("过期库存产品(&E)"), 1815,
                &biz::StockProducts::GetStockProductDisableExp, QStringLiteral("StockProductDisableExp"), {6, 7},
                []() -> StockReport & { return Instance<drStockProductDisableExp>(); }},
               {QStringLiteral("cmdExpLimit"), QStringLiteral("进入预警状态库存产品(&E)"), 2655,
                &biz::StockProducts::GetStockProductHasEnterExpLimit, QStringLiteral("StockProductHasEnterExpLimit"), {7},
                []() -> StockReport & { return Instance<drStockProductHasEnterExpLimit>(); }},
           },
           {0.08525489, 0.1932868, 0.08285015, 0.1092569, 0.1224603, 0.1164258, 0.1212353, 0.1404732}},
          owner)
{
}

} // namespace stock
