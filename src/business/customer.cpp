/*
 * Binds Customer to the customer table and its error codes, sets up the customer collection, and
 * sums a customer's orders over a date range through named saved queries run by partnerTotal.
 */
#include "customer.h"

#include "errenum.h"
#include "librarybuild.h"
#include "statistics.h"

namespace biz {

// Built once, on first call, and shared by every Customer.
const Table &Customer::table() const
{
    static const Table t(tableOf(QStringLiteral("customer"), QStringLiteral("customerID"), QStringLiteral("Customer"),
                                 CustomerErr::ekCustomerNotFound, SaveText::Customer));
    return t;
}

const TradingUnit::Rules &Customer::rules() const
{
    static const Rules r = rulesFor<CustomerErr>();
    return r;
}

Customers::Customers()
    // Library build: the result set is handed over as it is, without running it again.
    : SuoCollection({QStringLiteral("All"), QStringLiteral("Qry_CusBySuo")},
                    isLibraryBuild() ? OnRequest::AsIs : OnRequest::Requery,
                    {QStringLiteral("Qry_CusAll"), QStringLiteral("Qry_CusBySuo"), QStringLiteral("customerID"), 6})
{
}

// Works on pCustomer's ID only; this object's own fields are not read.
db::Currency Customer::OrdersSumTotal(const Customer &pCustomer, const QDate &pStartDate, const QDate &pEndDate) const
{
    return partnerTotal(QStringLiteral("Calcu_CustomerOrderSumTotal"), QStringLiteral("CustomerOrderSumTotal"),
                        QStringLiteral("PCustomerID"), pCustomer.ID(), pStartDate, pEndDate, CustomerErr::ekOrderNotFound);
}

db::Currency Customer::ActualPayTotal(const Customer &pCustomer, const QDate &pStartDate, const QDate &pEndDate) const
{
    return partnerTotal(QStringLiteral("Calcu_CustomerActualPayTotal"), QStringLiteral("CustomerActualPayTotal"),
                        QStringLiteral("PCustomerID"), pCustomer.ID(), pStartDate, pEndDate, CustomerErr::ekOrderNotFound);
}

// Two separate queries over the same range: orders worth 1000 with 600 received give 400. The
// order total is fetched first, so a range with no order raises ekOrderNotFound before the second
// query runs.
db::Currency Customer::Arrearage(const Customer &pCustomer, const QDate &pStartDate, const QDate &pEndDate) const
{
    const db::Currency total = OrdersSumTotal(pCustomer, pStartDate, pEndDate);
    return total - ActualPayTotal(pCustomer, pStartDate, pEndDate);
}

} // namespace biz
