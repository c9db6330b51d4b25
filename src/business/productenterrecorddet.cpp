/*
 * Stores one goods-in line and checks its values when they are set. Save writes the line row and
 * then a StockProduct lot inside one SaveScope, so inside a record's save both join that
 * transaction. SaveTemp adds the line to the goods-in scratch table for display.
 * ProductEnterRecordDets ties the collection to that scratch table, and FindTempRow searches it
 * row by row.
 */
#include "productenterrecorddet.h"

#include "errenum.h"
#include "manufacturer.h"
#include "productenterrecord.h"
#include "savescope.h"
#include "stockproduct.h"

namespace biz {

namespace {
const TextRule kLot{20, ProductEnterRecordDetErr::ekLotOver, 0, TextRule::Store::AsIs};
} // namespace

std::shared_ptr<biz::productDes> ProductEnterRecordDet::productDes()
{
    // Never loads anything: if no product is held, an empty one is created, held and returned.
    if (!m_productDes.held())
        m_productDes.set(std::make_shared<biz::productDes>());
    return m_productDes.held();
}

void ProductEnterRecordDet::setProductDes(const std::shared_ptr<biz::productDes> &value)
{
    if (!value)
        raise(AppErr::UnkownErr, UnknownText::ProductEnterRecordDetNoProduct);
    m_productDes.set(value);
}

void ProductEnterRecordDet::setQuantity(qint32 value)
{
    // Zero and negative quantities both raise 10001; a negative one also gets its own message
    // text.
    if (value == 0)
        raise(ProductEnterRecordDetErr::ekQuantityZero);
    // A negative quantity would take stock away through the stock-in.
    if (value < 0)
        raise(ProductEnterRecordDetErr::ekQuantityZero, QuantityText::EnterNotPositive);
    m_quantity = value;
}

void ProductEnterRecordDet::setPrice(db::Currency value)
{
    // Only zero is refused; the sign is not checked.
    if (value.isZero())
        raise(ProductEnterRecordDetErr::ekPriceZero);
    m_price = value;
}

void ProductEnterRecordDet::setLot(const QString &value)
{
    m_lot = checkedText(value, kLot);
}

void ProductEnterRecordDet::GetData(qint32 ProductEnterRecordID, qint32 ProductDesID)
{
    // Skips the read only when the same record and product are already loaded.
    if (m_isGetData && ProductEnterRecordID == m_productEnterRecordID && ProductDesID == m_productDes.key())
        return;
    // Reads by the two-column key; when no row matches, the call raises.
    if (!table().read(*this, {ProductEnterRecordID, ProductDesID}))
        raise(AppErr::UnkownErr, UnknownText::LineNotFound);
    // Key and flag are set only after a successful read, so a failed read leaves the earlier
    // state.
    m_productEnterRecordID = ProductEnterRecordID;
    m_productDes.setKey(ProductDesID);
    m_isGetData = true;
}

void ProductEnterRecordDet::Save(ProductEnterRecord &record)
{
    SaveScope::run(SaveText::ProductEnterRecordDet, [&] {
        // Checks that price × quantity can be stored; if it cannot, or overflows, a Refusal ends
        // the save without the SaveErr wrapping.
        SaveScope::storable([&] { return sum(); });
        // Keyed by the record's ID, so the record must have its number before its lines are saved.
        table().insert(*this, {record.ID(), m_productDes.key()});
        // The new stock lot takes the line's expiry, lot, quantity and price, and the record's
        // date and supplier.
        StockProduct lot;
        lot.setExp(m_exp);
        lot.setLot(m_lot);
        lot.setEnterDate(record.EnterDate());
        lot.setStockQuantity(m_quantity);
        lot.setPrice(m_price);
        lot.setProductDes(m_productDes.held());
        lot.setSupplier(record.Supplier());
        lot.Save();
    });
}

void ProductEnterRecordDet::SaveTemp()
{
    try {
        // The product's name, stands, manufacturer name and ID all go into the scratch row.
        const auto product = m_productDes.get();
        GoodsInScratch().append({QStringLiteral("proDesName"), QStringLiteral("quantity"), QStringLiteral("price"),
                                 QStringLiteral("stands"), QStringLiteral("exp"), QStringLiteral("manufacturerName"),
                                 QStringLiteral("proDesID"), QStringLiteral("lot")},
                                {product->Name(), m_quantity, QVariant::fromValue(m_price), product->Stands(),
                                 QVariant(m_exp), product->manufacturer()->Name(), product->ID(), m_lot});
    } catch (const db::AppError &e) {
        // Any application error in between is rethrown as UnkownErr with the original error
        // inside.
        throw db::AppError(AppErr::UnkownErr, UnknownText::ProductEnterRecordDetSaveTemp, e);
    }
}

const Table &ProductEnterRecordDet::table() const
{
    static const Table t({QStringLiteral("productEnterRecordDet"),
                          {QStringLiteral("productEnterRecordID"), QStringLiteral("productDesID")},
                          {col::number(QStringLiteral("quantity"), &ProductEnterRecordDet::m_quantity),
                           col::money(QStringLiteral("price"), &ProductEnterRecordDet::m_price),
                           col::date(QStringLiteral("exp"), &ProductEnterRecordDet::m_exp),
                           col::text(QStringLiteral("lot"), &ProductEnterRecordDet::m_lot)},
                          QString(), 0, SaveText::ProductEnterRecordDet});
    return t;
}

ProductEnterRecordDets::ProductEnterRecordDets()
    : LineCollection(QStringLiteral("Temp_ProductEnter"), GoodsInScratch())
{
}

bool ProductEnterRecordDets::FindTempRow(ProductEnterRecordDet &line)
{
    // The scratch recordset is opened on first use.
    if (!m_recordset)
        openScratch();
    db::Recordset &rs = *m_recordset;
    if (rs.RecordCount() == 0)
        return false;
    const qint32 product = line.productDes()->ID();
    // A linear scan that stops on the first matching row, leaving the recordset there.
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        if (rs.intValue(QStringLiteral("proDesID")) == product && rs.currency(QStringLiteral("单价")) == line.Price()
            && rs.dateOrZero(QStringLiteral("效期")) == line.Exp() && rs.textOrEmpty(QStringLiteral("批号")) == line.Lot())
            return true;
    return false;
}

} // namespace biz
