/*
 * Reads and writes the customerOrderedProduct row of a customer and product pair, keyed by both
 * IDs and holding the price and date stored for that pair.
 */
#include "customerorderedproduct.h"

#include "errenum.h"
#include "savescope.h"

namespace biz {

bool CustomerOrderedProduct::GetData(const std::shared_ptr<biz::Customer> &pCustomer,
                                     const std::shared_ptr<biz::productDes> &pProductDes)
{
    m_customer.set(pCustomer);
    m_productDes.set(pProductDes);
    // The key values come from the references just set, in the table's key order: customerID, then
    // productDesID.
    return table().read(*this, {m_customer.key(), m_productDes.key()});
}

void CustomerOrderedProduct::Save()
{
    // The text names the product; it is known once the line has picked its lot.
    const auto &product = m_productDes.held();
    const QString name = product && product->IsGetData() ? product->Name() : QString();
    // The null check runs inside the scope, so a missing customer or product fails as part of this
    // save.
    SaveScope::run(SaveText::CustomerOrderedProduct(name), [&] {
        if (!m_customer.held() || !product)
            throw db::AppError(AppErr::UnkownErr, QStringLiteral("客户或产品 IS NULL"));
        // Upsert: a pair with a row already has its price and date overwritten; a new pair gets a
        // row.
        table().upsert(*this, {m_customer.held()->ID(), product->ID()});
    });
}

const Table &CustomerOrderedProduct::table() const
{
    static const Table t({QStringLiteral("customerOrderedProduct"), {QStringLiteral("customerID"), QStringLiteral("productDesID")},
                          {col::money(QStringLiteral("orderedPrice"), &CustomerOrderedProduct::m_orderedPrice),
                           col::day(QStringLiteral("orderedDate"), &CustomerOrderedProduct::m_orderedDate)},
                          QString(), 0, QString()});
    return t;
}

} // namespace biz
