/*
 * Sets up the sales order query on the shared document query window. The design supplies captions,
 * pick lists, the line viewer and the layout. runQuery runs each query on a new Orders collection
 * and returns its recordset, SQL text and two totals. listReport supplies the printed list, and
 * unloading releases the orders that were kept.
 */
#include "frmqryorder.h"

#include "customer.h"
#include "drordersby.h"
#include "employee.h"
#include "fundstate.h"
#include "operator.h"

namespace sales {

namespace {
shell::DocumentQueryDesign design()
{
    shell::DocumentQueryDesign d;
    d.name = QStringLiteral("frmQryOrder");
    d.caption = QStringLiteral("销售单");
    d.dateFrameCaption = QStringLiteral("购货时间");
    d.fields = &biz::Orders::QueryFields();
    // Four query fields offer a pick list, each filled from its own collection by the lambda given
    // with it.
    d.pickLists = {
        shell::pickList<biz::Customers>(1, QStringLiteral("All"), [](biz::Customers &l) { l.GetAll(); }),
        shell::pickList<biz::FundStates>(4, QStringLiteral("FundStatesOrder"), [](biz::FundStates &l) { l.GetFundStatesOrder(); }),
        shell::pickList<biz::Employees>(5, QStringLiteral("All"), [](biz::Employees &l) { l.GetAll(); }),
        shell::pickList<biz::Operators>(8, QStringLiteral("All"), [](biz::Operators &l) { l.GetAll(); }),
    };
    d.resultDataMember = QStringLiteral("OrderQuery");
    d.paidLabel = QStringLiteral("符合条件销售单实付总金额");
    d.amountLabel = QStringLiteral("符合条件销售单总金额");
    d.viewer = QStringLiteral("frmIncome_ProDets");
    d.detCaption = QStringLiteral("销售单明细(&I)");
    d.picture1 = {0, 1320, 15135, 9015};
    d.dgStoPros = {0, 0, 15015, 8055};
    d.cmdDet = {4680, 10560, 1575, 375};
    d.cmdPreview = {6480, 10560, 1575, 375};
    d.cmdPrint = {8280, 10560, 1575, 375};
    return d;
}
} // namespace

frmQryOrder::frmQryOrder(QWidget *owner)
    : DocumentQueryForm(design(), owner)
{
}

shell::DocumentQueryResult frmQryOrder::runQuery(const QString &field, QString &operat, QVariant &value,
                                                 const QString &sort, const QDate &start, const QDate &end)
{
    // Every query gets a fresh collection. mOrders is replaced only after OrderQuery returns, so a
    // query that throws leaves the previous orders in place.
    auto orders = std::make_shared<biz::Orders>();
    orders->OrderQuery(field, operat, value, sort, start, end);
    mOrders = orders;
    // The last two values are the order total and the actually paid total, which the window shows
    // under amountLabel and paidLabel.
    return {orders, orders->Recordset(), orders->OrderQuerySQL(), orders->CurrentQueryOrdersSumTotal(),
            orders->CurrentQueryOrdersActualSumTotal()};
}

shell::QueryListReport &frmQryOrder::listReport()
{
    return OrdersByReport();
}

void frmQryOrder::formUnload()
{
    DocumentQueryForm::formUnload();
    // The base unload runs first, then the kept orders are released.
    mOrders.reset();
}

} // namespace sales
