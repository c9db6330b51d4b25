#pragma once

#include "order.h"
#include "productenterrecord.h"

#include <QDate>
#include <QList>
#include <memory>

class TestFolder;

// Building sales orders and goods-in records as the entry windows do, for tests of documents
// and stock. Master data: maker 1, products 1 to 3 (quick codes P1 to P3), suppliers 1 and 2,
// customers 1 and 2, salesman 1, operator admin.
namespace docs {

inline const QDate kDay(2024, 5, 6);

void fillMasterData();
// A test folder, connected, with that master data.
std::unique_ptr<TestFolder> filledFolder();
db::Currency money(const char *text);

template <class T, class Key>
std::shared_ptr<T> loaded(const Key &id)
{
    auto object = std::make_shared<T>();
    object->GetData(id);
    return object;
}
std::shared_ptr<biz::FundState> state(qint16 id);

struct InLine {
    qint32 product;
    qint32 quantity;
    const char *price;
    QDate exp = {};
    QString lot = {};
};
// A goods-in record of these lines, not yet saved: unpaid, from the supplier, on the day.
std::shared_ptr<biz::ProductEnterRecord> goodsInRecord(const QList<InLine> &lines, qint32 supplier = 1,
                                                       const QDate &day = kDay);
// Saves such a record; returns its number.
qint32 goodsIn(const QList<InLine> &lines, qint32 supplier = 1, const QDate &day = kDay);
// A payment of the amount, to be saved with a record.
std::shared_ptr<biz::PaymentReord> payment(const char *amount);

// A sales line of quantity from the lot at the price, with the customer's last-price record.
std::shared_ptr<biz::orderDet> saleLine(qint32 lotID, qint32 quantity, const char *price, qint32 customer = 1);
// A new order of these lines as the entry window fills it, not yet saved.
std::shared_ptr<biz::Order> order(const QList<std::shared_ptr<biz::orderDet>> &lines, qint32 customer = 1);
// A receipt of the amount, to be saved with an order.
std::shared_ptr<biz::IncomeRecord> receipt(const char *amount);

int scalarInt(const QString &sql, const QVariantList &values = {});
int rowsOf(const QString &table);
int maxIdOf(const QString &key);
// The first lot of a product (lowest ID), 0 when it has none.
qint32 lotOf(qint32 product);
int stockOf(qint32 lotID); // -1 when the lot is gone

} // namespace docs
