/*
 * Lays out the printed result of the sales order query. QueryListReport receives the report name,
 * the member name OrdersBy and a pointer to DataEnvironment::OrdersBy; the constructor only builds
 * sections. These are a title and company line, a page header with the query condition and column
 * headings, and one detail row per record with its fields. A page footer carries the page texts,
 * and a report footer carries the record count, the two totals and the print time. OrdersByReport
 * keeps one instance, built on first call.
 */
#include "drordersby.h"

#include "dereport.h"

namespace sales {

drOrdersBy::drOrdersBy()
    : QueryListReport(QStringLiteral("drOrdersBy"), QStringLiteral("OrdersBy"), &biz::DataEnvironment::OrdersBy)
{
    using report::font;
    using report::format;
    // One bold 10.5 style serves the column headings and the footer count, and withFormat derives
    // formatted copies of it for the two sums.
    const report::Style heading = font(10.5, true);
    // The sales amount and the amount received share this format in the detail row.
    const QString amount = QStringLiteral("#,##0.00");
    setCaption(QStringLiteral("销售单信息查询结果打印"));
    setPreviewPlace({60, 345, 11595, 9195});
    setReportWidth(9945);

    reportHeader(1155)
        .label(QStringLiteral("Label4"), QStringLiteral("销售单"), {4410, 630, 2895, 375}, font(14.25, true))
        .label(QStringLiteral("rptLblName"), QString(), {810, 255, 8250, 330}, font(12).centred());
    // rptLblWhereDes is left empty by the constructor; the two lines at 420 and 465 make a double
    // rule under the condition.
    pageHeader(1110)
        .label(QStringLiteral("Label13"), QStringLiteral("查询条件："), {15, 105, 990, 225})
        .label(QStringLiteral("rptLblWhereDes"), QString(), {1170, 75, 4035, 255}, font(9, true))
        .line(QStringLiteral("Line4"), {0, 420, 9945, 0})
        .line(QStringLiteral("Line1"), {0, 465, 9945, 0})
        .label(QStringLiteral("Label1"), QStringLiteral("销售单编号"), {0, 780, 1200, 240}, heading)
        .label(QStringLiteral("Label2"), QStringLiteral("购货单位"), {1140, 780, 1020, 240}, heading)
        .label(QStringLiteral("Label3"), QStringLiteral("购货时间"), {2895, 780, 990, 240}, heading)
        .label(QStringLiteral("Label8"), QStringLiteral("业务员"), {3915, 780, 825, 240}, heading)
        .label(QStringLiteral("Label5"), QStringLiteral("金额"), {4755, 780, 1095, 240}, heading)
        .label(QStringLiteral("Label6"), QStringLiteral("实收款"), {6030, 780, 825, 240}, heading)
        .label(QStringLiteral("Label7"), QStringLiteral("收款"), {7305, 780, 510, 240}, heading)
        .label(QStringLiteral("Label9"), QStringLiteral("操作员"), {8115, 780, 1290, 240}, heading)
        .label(QStringLiteral("Label10"), QStringLiteral("开票时间"), {8925, 780, 975, 240}, heading)
        .line(QStringLiteral("Line6"), {0, 1110, 9930, 0});
    // Each text box binds the field named by its second argument, and most stand at the x of their
    // heading above. The zero-width lines at x 0 and 9930 run the full 435 height of the row and
    // join with the line at 420, so successive rows form a framed table.
    detail(QStringLiteral("OrdersBy_Detail"), 435)
        .textBox(QStringLiteral("txt销售单编号"), QStringLiteral("销售单编号"), {30, 75, 1005, 240}, report::centred())
        .textBox(QStringLiteral("txt购货单位"), QStringLiteral("购货单位"), {1140, 75, 1740, 240})
        .textBox(QStringLiteral("txt购货时间"), QStringLiteral("购货时间"), {2895, 75, 1035, 240}, format(QStringLiteral("yyyy-MM-dd")))
        .textBox(QStringLiteral("txt业务员"), QStringLiteral("业务员"), {3915, 75, 825, 240})
        .textBox(QStringLiteral("txt销售单金额"), QStringLiteral("销售单金额"), {4755, 75, 1260, 240}, format(amount))
        .textBox(QStringLiteral("txt实收款"), QStringLiteral("实收款"), {6030, 75, 1275, 240}, format(amount))
        .textBox(QStringLiteral("txt收款情况"), QStringLiteral("收款情况"), {7305, 75, 780, 240})
        .textBox(QStringLiteral("txt操作员"), QStringLiteral("操作员"), {8115, 75, 780, 240})
        .textBox(QStringLiteral("txt开票时间"), QStringLiteral("开票时间"), {8925, 75, 960, 240})
        .line(QStringLiteral("Line2"), {0, 420, 9930, 0})
        .line(QStringLiteral("Line5"), {0, 0, 0, 435})
        .line(QStringLiteral("Line3"), {9930, 0, 0, 435});
    // The page texts are four separate labels: "页：", %p, "/" and %P, each with its own box.
    pageFooter(495)
        .label(QStringLiteral("Label20"), QStringLiteral("页："), {8310, 255, 435, 210})
        .label(QStringLiteral("Label11"), QStringLiteral("%p"), {8745, 285, 360, 180})
        .label(QStringLiteral("Label16"), QStringLiteral("/"), {8955, 285, 270, 180})
        .label(QStringLiteral("Label12"), QStringLiteral("%P"), {9180, 255, 465, 240});
    // The count is taken over 销售单编号, and the two sums add 销售单金额 in General Number form and 实收款
    // with a "￥" prefix and two decimals.
    reportFooter(1941)
        .label(QStringLiteral("Label19"), QStringLiteral("记录条数："), {567, 567, 1005, 240})
        .count(QStringLiteral("Function1"), QStringLiteral("销售单编号"), {1701, 567, 840, 255}, heading)
        .label(QStringLiteral("Label17"), QStringLiteral("销售总额："), {2835, 567, 960, 210})
        .sum(QStringLiteral("sumTotal"), QStringLiteral("销售单金额"), {3969, 567, 1680, 255},
             heading.withFormat(QStringLiteral("General Number")))
        .label(QStringLiteral("Label18"), QStringLiteral("实收总额："), {6236, 567, 1140, 285})
        .sum(QStringLiteral("Function2"), QStringLiteral("实收款"), {7370, 567, 2145, 240},
             heading.withFormat(QStringLiteral("\"￥\"#,##0.00")))
        .label(QStringLiteral("Label15"), QStringLiteral("打印时间："), {7110, 1680, 870, 210})
        .label(QStringLiteral("Label14"), QStringLiteral("%D"), {8504, 1701, 1440, 240});
    // Called once every section above has been built.
    setCompanyName();
}

drOrdersBy &OrdersByReport()
{
    // A function-local static, built on the first call and returned to every caller afterwards.
    static drOrdersBy report;
    return report;
}

} // namespace sales
