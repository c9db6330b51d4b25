#include "customer.h"

#include "errenum.h"

namespace biz {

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
    : SuoCollection({QStringLiteral("All"), QStringLiteral("Qry_CusBySuo")}, OnRequest::Requery,
                    {QStringLiteral("Qry_CusAll"), QStringLiteral("Qry_CusBySuo"), QStringLiteral("customerID"), 6})
{
}

} // namespace biz
