/*
 * Builds the per-salesman sales analysis as a design for the shared analysis window and hands it
 * to that window's constructor, which adds nothing of its own. The date range runs order-count and
 * sales-total statistics into one grid and two pies. The two year refreshes fill separate month
 * and quarter grids, and only the grid last refreshed is shown.
 */
#include "frmqryempsaleinfo.h"

#include "employee.h"

namespace sales {

namespace {

shell::AnalysisDesign design()
{
    using biz::Employees;
    shell::AnalysisDesign d;
    d.name = QStringLiteral("frmQryEmpSaleInfo");
    d.caption = QStringLiteral("业务员销售分析");

    d.rangeCaption = QStringLiteral("按日统计");
    d.runRange = shell::rangeStatistics<Employees, &Employees::GetEmployeesOrderCountAndSaleSumTotal>;
    d.rangeDataMember = QStringLiteral("OrderCountAndSaleSumTotal");
    d.picture1 = {0, 720, 15015, 5175};
    d.rangeGrid = {QStringLiteral("dgSaleInfo"),
                   {0, 0, 8415, 5055},
                   {{QStringLiteral("业务员姓名"), 1590},
                    {QStringLiteral("销售单数"), 1545},
                    {QStringLiteral("销售总额"), 2295, true},
                    {QStringLiteral("平均每单成交额"), 2565, true}}};
    // The pies read result columns 1 and 2 of the range query. Only the second is flagged as
    // money, so only its tooltip puts ￥ before the value.
    d.pies = {shell::AnalysisPie{{9240, -120, 5535, 2415}, 1, QStringLiteral("%1到%2业务员销售单数比较图"),
                                 QStringLiteral("销售单数"), false},
              shell::AnalysisPie{{9600, 2160, 5175, 2655}, 2, QStringLiteral("%1到%2业务员销售总额比较图"),
                                 QStringLiteral("销售总额"), true}};
    d.line1From = {0, 6000};
    d.line1To = {15000, 6000};

    d.yearFrames = {ui::Place{0, 6120, 5175, 615}, ui::Place{5400, 6120, 5175, 615}};
    // Both year entries leave the grid caption empty, so the grid captions are left alone. Each
    // entry fills its own grid: index 0 is the month grid and index 1 is the quarter grid.
    d.years = {shell::AnalysisYear{QStringLiteral("按月统计"), shell::yearStatistics<Employees, &Employees::GetEmployeesSaleByMonth>,
                                   QStringLiteral("SaleInfoByMonth"), 0, {}, QStringLiteral("年月销售额趋势分析")},
               shell::AnalysisYear{QStringLiteral("按季度统计"),
                                   shell::yearStatistics<Employees, &Employees::GetEmployeesSaleByQuarter>,
                                   QStringLiteral("SaleInfoByQuarter"), 1, {}, QStringLiteral("年季度销售额趋势分析")}};
    d.picture2 = {0, 6720, 15015, 3615};
    shell::AnalysisGrid months{QStringLiteral("dgSaleInfoByMonth"), {0, 0, 8295, 3495}, {{QStringLiteral("业务员姓名"), 1275}}};
    // There is one width per month, used in order for columns 第1月份 to 第12月份 after the name column.
    // All twelve are money columns.
    const int monthWidths[12] = {1275, 1395, 1455, 1230, 1275, 1155, 1185, 1245, 1305, 1245, 1575, 1500};
    for (int m = 1; m <= 12; ++m)
        months.columns.append({QStringLiteral("第%1月份").arg(m), monthWidths[m - 1], true});
    shell::AnalysisGrid quarters{QStringLiteral("dgSaleInfoByQuarter"), {0, 0, 8175, 3495}, {{QStringLiteral("业务员姓名"), 1275}}};
    for (int q = 1; q <= 4; ++q)
        quarters.columns.append({QStringLiteral("第%1季度").arg(q), 2775, true});
    d.yearGrids = {months, quarters};
    d.chartMonthAmount = {8640, 0, 6495, 3735};
    // A trend tooltip shows the point label, then this separator, then the value, so each month or
    // quarter reads as a money amount.
    d.trendSeparator = QStringLiteral(":￥");

    d.cmdExit = {13320, 10560, 1575, 375};
    return d;
}

} // namespace

frmQryEmpSaleInfo::frmQryEmpSaleInfo(QWidget *owner)
    : shell::AnalysisForm(design(), owner)
{
}

} // namespace sales
