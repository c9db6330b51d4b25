/*
 * Defines the five stock reports as designs given to StockReport. The stock query's list has a
 * condition header and command text that Init replaces. The three expiry lists share five leading
 * columns and add day counts, and the stock-taking list is the fifth. Column lefts are in twips
 * and mostly step by the previous column's width plus 30.
 */
#include "stockreports.h"

namespace stock {

namespace {

using report::format;
using report::right;

const report::Style kAmount = format(kAmountFormat);
const report::Style kDay = format(QStringLiteral("yyyy-MM-dd"));
// Lot IDs print as whole numbers, with a negative ID in parentheses.
const report::Style kLotID = format(QStringLiteral("0;(0)"));
const report::Style kWhole = format(QStringLiteral("0"));

// The first five columns of the three expiry lists.
QList<StockReportColumn> expiryColumns(const QString &expCaption)
{
    // The lefts step by the width plus 30: 45+900+30 is 975, and so on up to 5565+1200+30, which
    // is 6795, where each report's extra columns begin.
    return {
        {QStringLiteral("库存编号"), QStringLiteral("库存编号"), 45, 900, kLotID},
        {QStringLiteral("产品名称"), QStringLiteral("产品名称"), 975, 2100},
        {QStringLiteral("库存量"), QStringLiteral("库存量"), 3105, 900, kWhole},
        {QStringLiteral("库存金额"), QStringLiteral("库存金额"), 4035, 1500, kAmount},
        {expCaption, QStringLiteral("效期"), 5565, 1200, kDay},
    };
}

StockReportDesign expiryDesign(const QString &name, const QString &caption, const QString &title,
                               const QString &command, void (biz::DataEnvironment::*run)(),
                               QList<StockReportColumn> columns)
{
    // The fields are filled by position up to amountField. titlePlace and condition keep their
    // defaults, so these reports have the title at 1185,585 and no condition header.
    return {name, caption, title, command, run, std::move(columns), QStringLiteral("库存金额")};
}

} // namespace

// The stock query report is the only one with condition set. Its title is moved right to 3855 to
// leave room for the condition text, and the 金额 and 单位 captions are lowered to 810.
drStoProsBy::drStoProsBy()
    : StockReport({QStringLiteral("drStoProsBy"),
                   QStringLiteral("库存产品查询结果打印"),
                   QStringLiteral("库存产品"),
                   QStringLiteral("StockProductsBy"),
                   &biz::DataEnvironment::StockProductsBy,
                   {
                       {QStringLiteral("产品名称"), QStringLiteral("产品名称"), 45, 1440},
                       {QStringLiteral("规格"), QStringLiteral("规格"), 1470, 585},
                       {QStringLiteral("单价"), QStringLiteral("单价"), 2115, 990, format(QStringLiteral("#,##0.00"))},
                       {QStringLiteral("库存量"), QStringLiteral("库存量"), 3165, 855},
                       {QStringLiteral("金额"), QStringLiteral("金额"), 3855, 1140, format(QStringLiteral("#,##0.00")), 810},
                       {QStringLiteral("单位"), QStringLiteral("单位"), 4935, 405, right(), 810},
                       {QStringLiteral("批号"), QStringLiteral("批号"), 5355, 870},
                       {QStringLiteral("效期"), QStringLiteral("效期"), 6225, 945},
                       {QStringLiteral("入库日期"), QStringLiteral("入库日期"), 7185, 945},
                       {QStringLiteral("供应商"), QStringLiteral("供应商"), 8160, 900},
                       {QStringLiteral("生产厂"), QStringLiteral("生产厂家"), 9120, 765},
                   },
                   QStringLiteral("金额"),
                   {3855, 585, 2895, 375},
                   true})
{
}

void drStoProsBy::Init()
{
    // The command text has to be in place before StockReport::Init closes and runs the command
    // again, or the run would use the earlier text.
    biz::ReportCommand &command = biz::deReport().Commands(QStringLiteral("StockProductsBy"));
    command.CommandText = QString();
    command.CommandText = WhereExpression;
    StockReport::Init();
    // The condition caption is set after the run, on the rptLblWhereDes label that the constructor
    // made because condition is true.
    Sections(QStringLiteral("PageHeader")).Controls(QStringLiteral("rptLblWhereDes")).caption = WhereDes;
}

// Three right-aligned day columns follow the shared five at 6795, 7825 and 8855. The last one ends
// at 9855, inside the 9930 row rule.
drStockProductExpState::drStockProductExpState()
    : StockReport(expiryDesign(QStringLiteral("drStockProductExpState"), QStringLiteral("效期产品效期状况"),
                               QStringLiteral("效期产品效期状况"), QStringLiteral("StockProductExpState"),
                               &biz::DataEnvironment::StockProductExpState,
                               expiryColumns(QStringLiteral("效   期"))
                                   << StockReportColumn{QStringLiteral("预警(天)"), QStringLiteral("效期预警天数"), 6795, 1000, right()}
                                   << StockReportColumn{QStringLiteral("距过期(天)"), QStringLiteral("距过期天数"), 7825, 1000, right()}
                                   << StockReportColumn{QStringLiteral("距预警(天)"), QStringLiteral("距效期预警天数"), 8855, 1000, right()}))
{
}

// Only the days since expiry follow the shared columns here, at 6795.
drStockProductDisableExp::drStockProductDisableExp()
    : StockReport(expiryDesign(QStringLiteral("drStockProductDisableExp"), QStringLiteral("已过期的库存产品"),
                               QStringLiteral("过期库存产品"), QStringLiteral("StockProductDisableExp"),
                               &biz::DataEnvironment::StockProductDisableExp,
                               expiryColumns(QStringLiteral("效   期"))
                                   << StockReportColumn{QStringLiteral("距过期(天)"), QStringLiteral("距过期天数"), 6795, 1000, right()}))
{
}

// The days-to-expiry column keeps the default style and the warning days are right-aligned. This
// is the reverse order of drStockProductExpState's columns.
drStockProductHasEnterExpLimit::drStockProductHasEnterExpLimit()
    : StockReport(expiryDesign(QStringLiteral("drStockProductHasEnterExpLimit"), QStringLiteral("已进入效期预警状态的库存产品"),
                               QStringLiteral("已进入效期预警状态的库存产品"), QStringLiteral("StockProductHasEnterExpLimit"),
                               &biz::DataEnvironment::StockProductHasEnterExpLimit,
                               expiryColumns(QStringLiteral("效    期"))
                                   << StockReportColumn{QStringLiteral("距过期(天)"), QStringLiteral("距过期天数"), 6795, 1000}
                                   << StockReportColumn{QStringLiteral("预警(天)"), QStringLiteral("效期预警天数"), 7825, 1000, right()}))
{
}

// The lefts step as in the expiry lists: 975, 2905, 3835, 4365, 5395, 6425, 7255 and 8585. The
// last column ends at 9685. Unlike the expiry lists, the lot ID has no number format here.
drStoProPan::drStoProPan()
    : StockReport({QStringLiteral("drStoProPan"),
                   QStringLiteral("库存产品盘点清单"),
                   QStringLiteral("库存产品盘点清单"),
                   QStringLiteral("StockProductPanDian"),
                   &biz::DataEnvironment::StockProductPanDian,
                   {
                       {QStringLiteral("库存编号"), QStringLiteral("库存编号"), 45, 900},
                       {QStringLiteral("产品名称"), QStringLiteral("产品名称"), 975, 1900},
                       {QStringLiteral("规格"), QStringLiteral("规格"), 2905, 900},
                       {QStringLiteral("单位"), QStringLiteral("单位"), 3835, 500},
                       {QStringLiteral("批号"), QStringLiteral("批号"), 4365, 1000},
                       {QStringLiteral("单价"), QStringLiteral("单价"), 5395, 1000, kAmount},
                       {QStringLiteral("库存量"), QStringLiteral("库存量"), 6425, 800},
                       {QStringLiteral("金额"), QStringLiteral("金额"), 7255, 1300, kAmount},
                       {QStringLiteral("效期"), QStringLiteral("效期"), 8585, 1100, kDay},
                   },
                   QStringLiteral("金额")})
{
}

} // namespace stock
