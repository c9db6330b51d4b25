/*
 * Fills only the product-level values and lets productAnalysis build the whole window design from
 * them: the range grid and pies, and the one month grid with its trend.
 */
#include "frmqryprosaledinfo.h"

#include "productdes.h"

namespace sales {

namespace {

shell::AnalysisDesign design()
{
    using biz::ProductDess;
    shell::ProductAnalysisValues v;
    v.name = QStringLiteral("frmQryProSaledInfo");
    v.caption = QStringLiteral("产品销售分析");
    v.rangeCaption = QStringLiteral("按日统计销量与销售额");
    v.amountYearCaption = QStringLiteral("按月统计销售额");
    v.quantityYearCaption = QStringLiteral("按月统计销售量");
    v.runRange = shell::rangeStatistics<ProductDess, &ProductDess::GetProductsSaledCountAndSaledSumTotal>;
    v.rangeDataMember = QStringLiteral("SaledProductSumTotalAndAmountTotal");
    // The amount and quantity refreshes both fill the one month grid. productAnalysis gives each
    // its word as the grid caption, so the caption tells which figures are shown.
    v.amountsByMonth = shell::yearStatistics<ProductDess, &ProductDess::GetProductsSaledByMonth>;
    v.amountsDataMember = QStringLiteral("SaledProductSumTotalByMonth");
    v.quantitiesByMonth = shell::yearStatistics<ProductDess, &ProductDess::GetProductsSaledAmountByMonth>;
    v.quantitiesDataMember = QStringLiteral("SaledProductAmountTotalByMonth");
    v.amountWord = QStringLiteral("销售额");
    v.quantityWord = QStringLiteral("销售量");
    v.quantityTitle = QStringLiteral("销售量");
    v.amountTitle = QStringLiteral("销售额");
    return shell::productAnalysis(v);
}

} // namespace

frmQryProSaledInfo::frmQryProSaledInfo(QWidget *owner)
    : shell::AnalysisForm(design(), owner)
{
}

} // namespace sales
