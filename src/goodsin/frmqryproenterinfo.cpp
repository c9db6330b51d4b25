/*
 * Fits the shared product-analysis window to goods taken in. design() sets the captions, the three
 * ProductDess statistics calls with the data members their results come under, and the pie titles.
 * It builds the design from these through productAnalysis and then moves the end date, the range
 * grid, both pies and the monthly chart.
 */
#include "frmqryproenterinfo.h"

#include "productdes.h"

namespace goodsin {

namespace {

shell::AnalysisDesign design()
{
    shell::ProductAnalysisValues v;
    v.name = QStringLiteral("frmQryProEnterInfo");
    v.caption = QStringLiteral("进货产品分析");
    v.rangeCaption = QStringLiteral("按日统计进货量与进货额");
    v.amountYearCaption = QStringLiteral("按月统计进货额");
    v.quantityYearCaption = QStringLiteral("按月统计进货量");
    using biz::ProductDess;
    // The range grid and the pies come from one call; the two monthly charts each have their own.
    v.runRange = shell::rangeStatistics<ProductDess, &ProductDess::GetProductsEnteredAmountAndSaledSumTotal>;
    v.rangeDataMember = QStringLiteral("EnterProductSumTotalAndAmountTotal");
    v.amountsByMonth = shell::yearStatistics<ProductDess, &ProductDess::GetProductsEnteredSumTotalByMonth>;
    v.amountsDataMember = QStringLiteral("EnterProductsSumTotalByMonth");
    v.quantitiesByMonth = shell::yearStatistics<ProductDess, &ProductDess::GetProductsEnteredAmountByMonth>;
    v.quantitiesDataMember = QStringLiteral("EnterProductsAmountTotalByMonth");
    v.amountWord = QStringLiteral("进货额");
    v.quantityWord = QStringLiteral("进货量");
    // The pies name the range.
    v.quantityTitle = QStringLiteral("从%1到%2进货量");
    v.amountTitle = QStringLiteral("从%1到%2进货额");

    shell::AnalysisDesign d = shell::productAnalysis(v);
    // Set after productAnalysis, so these places replace the ones it gives.
    d.dtpEndDate = {4320, 240, 3135, 375};
    // Every column of the query, under its own name.
    d.rangeGrid = {QStringLiteral("dgSaleInfo"), {0, 0, 8535, 4575}, {}};
    d.pies[0].place = {9120, -240, 5175, 2655};
    d.pies[1].place = {8880, 2160, 5535, 2415};
    d.chartMonthAmount = {8520, 120, 6495, 3855};
    return d;
}

} // namespace

frmQryProEnterInfo::frmQryProEnterInfo(QWidget *owner)
    : shell::AnalysisForm(design(), owner)
{
}

} // namespace goodsin
