/*
 * Holds the business rules of a sales order on top of Document: checked text setters, a one-time
 * read of a saved order's lines, and the static column map and settling rule that the base class
 * uses for reading, saving and receipts. Save hands off to saveWith, which calls back saveLines to
 * write each held line under the order's number. m_lines is shared by OrderDets, setOrderDets,
 * saveLines and SumTotal, so on a loaded order SumTotal first triggers the line read.
 */
#include "order.h"

#include "dbtool.h"
#include "errenum.h"
#include "query.h"

namespace biz {

namespace {
using S = TextRule::Store;
// Up to 5 characters and stored as typed; 0 in the empty-error place lets a blank stocker through,
// as with qualitier below.
const TextRule kStocker{5, OrderErr::ekStockerOver, 0, S::AsIs};
const TextRule kQualitier{5, OrderErr::ekQualitierOver, 0, S::AsIs};
} // namespace

void Order::setStocker(const QString &value)
{
    m_stocker = checkedText(value, kStocker);
}

void Order::setQualitier(const QString &value)
{
    m_qualitier = checkedText(value, kQualitier);
}

std::shared_ptr<biz::OrderDets> Order::OrderDets()
{
    // An unsaved order, or one whose lines are already held, gets m_lines as it is (null if none
    // was set), so the saved lines are read at most once and setOrderDets later replaces them.
    if (!IsGetData() || m_lines)
        return m_lines;
    // Set before the read, so a failure part-way keeps the lines already appended.
    m_lines = std::make_shared<biz::OrderDets>();
    try {
        // ORDER BY rowid returns the lines in insertion order, which is the order saveLines wrote
        // them.
        const auto rows = db::query(SharedConnection(),
                                    QStringLiteral("SELECT productDesID, price, quantity, exp, supplierID, lot "
                                                   "FROM orderDet WHERE orderID=? ORDER BY rowid"),
                                    {ID()});
        for (; !rows->isEOF(); rows->MoveNext()) {
            auto line = std::make_shared<orderDet>();
            auto supplier = std::make_shared<biz::Supplier>();
            // Supplier and product get only their IDs; SaveTemp then loads their names through the
            // references.
            supplier->setID(rows->intValue(QStringLiteral("supplierID")));
            line->setSupplier(supplier);
            auto product = std::make_shared<biz::productDes>();
            product->setID(rows->intValue(QStringLiteral("productDesID")));
            line->setProductDes(product);
            line->setPrice(rows->currency(QStringLiteral("price")));
            // A saved line has no stock lot, so setQuantity's lot and stock checks would raise.
            line->setQuantityNoCheck(rows->intValue(QStringLiteral("quantity")));
            line->setExp(col::optionalDateOf(rows->value(QStringLiteral("exp"))));
            line->setLot(rows->textOrEmpty(QStringLiteral("lot")));
            line->SaveTemp();
            m_lines->Add(line);
        }
    } catch (const db::AppError &e) {
        throw db::AppError(AppErr::UnkownErr, UnknownText::OrderDetsRead, e);
    }
    // An order with no line rows counts as a failed read; m_lines stays set but empty, so the next
    // call returns it without raising.
    if (m_lines->Count() == 0)
        raise(AppErr::UnkownErr, UnknownText::OrderDetsRead);
    return m_lines;
}

void Order::setOrderDets(const std::shared_ptr<biz::OrderDets> &value)
{
    // A null or empty set raises and leaves the held lines unchanged.
    if (!value || value->Count() == 0)
        raise(OrderErr::ekNoOrderDets);
    m_lines = value;
}

qint32 Order::Save(const std::shared_ptr<IncomeRecord> &pIncomeRecord)
{
    return saveWith(pIncomeRecord);
}

db::Currency Order::SumTotal()
{
    return sumOf(OrderDets());
}

void Order::saveLines()
{
    // Checked again at save time because a new order may never have been given lines.
    if (!m_lines || m_lines->Count() == 0)
        raise(OrderErr::ekNoOrderDets);
    for (const auto &line : *m_lines) {
        // saveWith assigns the number before calling this, so ID() is the order's number even for
        // a new order.
        line->setOrderID(ID());
        line->Save(m_orderDate, ID());
    }
}

const Document::Settling &Order::settling() const
{
    static const Settling s{GetOver, GetPart, IncomeRecordErr::ekIncomeAmountOverArrearage, AmountText::IncomeNotPositive,
                            AmountText::IncomeOver, QStringLiteral("SELECT actualIncome FROM \"order\" WHERE orderID=?")};
    return s;
}

const Table &Order::table() const
{
    // Built once and shared by all orders: orderID is the key, actualIncome maps to m_settled, and
    // a missing row raises ekOrderNotFound.
    static const Table t({QStringLiteral("order"), {QStringLiteral("orderID")},
                          {col::day(QStringLiteral("orderDate"), &Order::m_orderDate),
                           col::day(QStringLiteral("outDate"), &Order::m_outDate),
                           col::ref(QStringLiteral("customerID"), &Order::m_customer),
                           col::ref(QStringLiteral("employeeID"), &Order::m_employee),
                           col::money(QStringLiteral("actualIncome"), &Order::m_settled),
                           col::ref(QStringLiteral("fundStateID"), &Order::m_fundState),
                           col::text(QStringLiteral("stocker"), &Order::m_stocker),
                           col::text(QStringLiteral("qualitier"), &Order::m_qualitier),
                           col::day(QStringLiteral("systemDate"), &Order::m_systemDate),
                           col::ref(QStringLiteral("operatorID"), &Order::m_operator),
                           col::text(QStringLiteral("remark"), &Order::m_remark)},
                          QStringLiteral("Order"), OrderErr::ekOrderNotFound, SaveText::Order});
    return t;
}

} // namespace biz
