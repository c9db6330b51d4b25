#pragma once

#include "currency.h"
#include "customer.h"
#include "entity.h"
#include "entityref.h"
#include "productdes.h"

#include <QDate>

namespace biz {

// The last price and date at which a customer bought a product: one row per pair.
class CustomerOrderedProduct : public Row {
public:
    // Loaded by the key on first use.
    std::shared_ptr<biz::Customer> Customer() { return m_customer.get(); }
    void setCustomer(const std::shared_ptr<biz::Customer> &value) { m_customer.set(value); }
    std::shared_ptr<biz::productDes> productDes() { return m_productDes.get(); }
    void setProductDes(const std::shared_ptr<biz::productDes> &value) { m_productDes.set(value); }
    db::Currency OrderedPrice() const { return m_orderedPrice; }
    void setOrderedPrice(db::Currency value) { m_orderedPrice = value; }
    const QDate &OrderedDate() const { return m_orderedDate; }
    void setOrderedDate(const QDate &value) { m_orderedDate = db::checkedDate(value); }

    // Keeps the pair (a later Save writes it), then reads its row: whether the customer has
    // bought the product before. Without a row the price and date stay as they were.
    bool GetData(const std::shared_ptr<biz::Customer> &pCustomer, const std::shared_ptr<biz::productDes> &pProductDes);
    // Writes the price and date of the pair held; runs inside the order's save.
    void Save();

protected:
    const Table &table() const override;

private:
    EntityRef<biz::Customer> m_customer;
    EntityRef<biz::productDes> m_productDes;
    db::Currency m_orderedPrice;
    QDate m_orderedDate;
};

} // namespace biz
