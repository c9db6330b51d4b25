/*
 * Lays out the printed result list of the goods-in query in the constructor: a title header, a
 * page header with the query condition and the column headings, one bordered detail row per
 * record, a page counter, and a footer with the record count, the two totals and the print time.
 * The base QueryListReport receives the report name, the command name and a pointer to the data
 * environment's ProEntRecsBy member, which it uses as the data source. ProEntRecsByReport returns
 * one function-local static, so the layout is built once and then reused.
 */
#include "drproentrecsby.h"

#include "dereport.h"

namespace goodsin {

drProEntRecsBy::drProEntRecsBy()
    : QueryListReport(QStringLiteral("drProEntRecsBy"), QStringLiteral("ProEntRecsBy"), &biz::DataEnvironment::ProEntRecsBy)
{
    using report::font;
    using report::format;
    const report::Style heading = font(10.5, true);
    // Per-row amounts use grouping and two decimals, e.g. 12345.6 prints as 12,345.60.
    const QString amount = QStringLiteral("#,##0.00");
    // Used for both the entry date and the stock-in column, which shows a date rather than a
    // yes/no flag.
    const QString day = QStringLiteral("yyyy-MM-dd");
    // The footer totals use the same pattern with a ￥ prefix, so 12345.6 prints as ￥12,345.60.
    const QString money = QStringLiteral("\"￥\"#,##0.00");
    setCaption(QStringLiteral("进货单信息查询结果打印"));
    setPreviewPlace({60, 345, 11280, 7530});
    setReportWidth(10275);

    reportHeader(975)
        .label(QStringLiteral("rptLblName"), QString(), {1110, 180, 7365, 330}, font(12).centred())
        .label(QStringLiteral("Label4"), QStringLiteral("进货单"), {4395, 540, 2895, 375}, font(14.25, true));
    // The condition label is created empty here; nothing in the constructor fills it.
    pageHeader(1098)
        .label(QStringLiteral("Label13"), QStringLiteral("查询条件："), {15, 105, 990, 225})
        .label(QStringLiteral("rptLblWhereDes"), QString(), {1170, 75, 4035, 255}, font(9, true))
        .line(QStringLiteral("Line4"), {0, 420, 9945, 0})
        .line(QStringLiteral("Line1"), {0, 465, 9945, 0})
        .label(QStringLiteral("Label1"), QStringLiteral("进货单编号"), {0, 780, 1185, 240}, heading)
        .label(QStringLiteral("Label2"), QStringLiteral("供应商"), {1185, 780, 1290, 240}, heading)
        .label(QStringLiteral("Label3"), QStringLiteral("进货日期"), {2700, 780, 1290, 240}, heading)
        .label(QStringLiteral("Label5"), QStringLiteral("发票号"), {3900, 780, 1290, 240}, heading)
        .label(QStringLiteral("Label6"), QStringLiteral("进货单金额"), {4980, 780, 1290, 240}, heading)
        .label(QStringLiteral("Label7"), QStringLiteral("实付款"), {6210, 780, 855, 240}, heading)
        .label(QStringLiteral("Label8"), QStringLiteral("付款"), {7380, 780, 1290, 240}, heading)
        .label(QStringLiteral("Label9"), QStringLiteral("操作员"), {8145, 780, 780, 240}, heading)
        .label(QStringLiteral("Label10"), QStringLiteral("入库"), {8910, 780, 780, 240}, heading)
        .line(QStringLiteral("Line6"), {0, 1095, 9930, 0});
    // Each record gets a 435-high band with a rule at its foot and vertical rules at x 0 and 9930,
    // so stacked rows form a boxed table. Each text box is bound to the field whose name it
    // carries.
    detail(QStringLiteral("ProEntRecsBy_Detail"), 435)
        .textBox(QStringLiteral("txt进货单编号"), QStringLiteral("进货单编号"), {15, 120, 1080, 240}, report::centred())
        // Up to the date beside it, where a long name stops.
        .textBox(QStringLiteral("txt供应商"), QStringLiteral("供应商"), {1200, 120, 1515, 240})
        .textBox(QStringLiteral("txt进货日期"), QStringLiteral("进货日期"), {2715, 120, 1170, 240}, format(day))
        .textBox(QStringLiteral("txt发票号"), QStringLiteral("发票号"), {3915, 120, 1065, 240})
        .textBox(QStringLiteral("txt进货单金额"), QStringLiteral("进货单金额"), {4995, 120, 1260, 240}, format(amount))
        .textBox(QStringLiteral("txt实付款"), QStringLiteral("实付款"), {6225, 120, 1170, 240}, format(amount))
        .textBox(QStringLiteral("txt付款情况"), QStringLiteral("付款情况"), {7395, 120, 690, 240})
        .textBox(QStringLiteral("txt操作员"), QStringLiteral("操作员"), {8160, 120, 750, 240})
        .textBox(QStringLiteral("txt登记入库"), QStringLiteral("登记入库"), {8910, 120, 945, 240}, format(day))
        .line(QStringLiteral("Line2"), {0, 420, 9930, 0})
        .line(QStringLiteral("Line5"), {0, 0, 0, 435})
        .line(QStringLiteral("Line3"), {9930, 0, 0, 435});
    pageFooter(270)
        .label(QStringLiteral("Label22"), QStringLiteral("页："), {8940, 30, 435, 210})
        .label(QStringLiteral("Label16"), QStringLiteral("%p"), {9375, 60, 360, 180})
        .label(QStringLiteral("Label21"), QStringLiteral("/"), {9585, 60, 270, 180})
        .label(QStringLiteral("Label20"), QStringLiteral("%P"), {9810, 30, 465, 240});
    // The count over the number field gives the number of rows; the two sums total the invoice
    // amount and the amount paid.
    reportFooter(1455)
        .label(QStringLiteral("Label19"), QStringLiteral("记录条数："), {567, 567, 1005, 240})
        .count(QStringLiteral("Function1"), QStringLiteral("进货单编号"), {1701, 567, 840, 255}, heading)
        .label(QStringLiteral("Label17"), QStringLiteral("进货总额："), {2268, 567, 960, 210})
        .sum(QStringLiteral("sumTotal"), QStringLiteral("进货单金额"), {3402, 567, 2205, 255}, heading.withFormat(money))
        .label(QStringLiteral("Label18"), QStringLiteral("实付总额："), {6236, 567, 1035, 285})
        .sum(QStringLiteral("Function2"), QStringLiteral("实付款"), {7370, 567, 2445, 240}, heading.withFormat(money))
        // Ends where the date begins: at its design place it ran into the date.
        .label(QStringLiteral("Label15"), QStringLiteral("打印时间："), {7604, 1134, 900, 210})
        .label(QStringLiteral("Label14"), QStringLiteral("%D"), {8504, 1134, 1440, 240});
    // Called only after every section has been built.
    setCompanyName();
}

drProEntRecsBy &ProEntRecsByReport()
{
    static drProEntRecsBy report;
    return report;
}

} // namespace goodsin
