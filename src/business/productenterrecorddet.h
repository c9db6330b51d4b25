#pragma once

#include "currency.h"
#include "entity.h"
#include "entityref.h"
#include "linecollection.h"
#include "productdes.h"

#include <QDate>

namespace biz {

class ProductEnterRecord;

// One line of a goods-in record: a product taken in, with its quantity, unit price, expiry (a
// null date: none) and lot number. A line row has no key of its own; every save appends one.
class ProductEnterRecordDet : public Row {
public:
    qint32 ProductEnterRecordID() const { return m_productEnterRecordID; }
    void setProductEnterRecordID(qint32 value) { m_productEnterRecordID = value; }
    // The product set on the line, or an empty one; never loaded here.
    std::shared_ptr<biz::productDes> productDes();
    // None raises UnkownErr "每条入库明细记录必须与一条产品描述相关".
    void setProductDes(const std::shared_ptr<biz::productDes> &value);
    qint32 Quantity() const { return m_quantity; }
    // 0 or less raises 10001: a negative quantity would drain a lot.
    void setQuantity(qint32 value);
    db::Currency Price() const { return m_price; }
    // 0 raises 10002; a negative price is kept.
    void setPrice(db::Currency value);
    const QDate &Exp() const { return m_exp; }
    void setExp(const QDate &value) { m_exp = db::checkedDate(value); }
    const QString &Lot() const { return m_lot; }
    // Kept with its blanks; more than 20 characters without them raise 10003.
    void setLot(const QString &value);
    bool IsGetData() const { return m_isGetData; }

    // Loads a saved line; does nothing when that line is loaded already.
    void GetData(qint32 ProductEnterRecordID, qint32 ProductDesID);
    // Inside the record's save: the line row, then its quantity booked into a stock lot.
    void Save(ProductEnterRecord &record);
    // Appends the line to the goods-in scratch table.
    void SaveTemp();
    // Price × quantity.
    db::Currency sum() const { return m_price * m_quantity; }

protected:
    const Table &table() const override;

private:
    qint32 m_productEnterRecordID = 0;
    EntityRef<biz::productDes> m_productDes;
    qint32 m_quantity = 0;
    db::Currency m_price;
    QDate m_exp;
    QString m_lot;
    bool m_isGetData = false;
};

// The lines of one goods-in record, and the goods-in scratch table as data member
// "Temp_ProductEnter".
class ProductEnterRecordDets : public LineCollection<ProductEnterRecordDet> {
public:
    ProductEnterRecordDets();

    // Nothing calls it; it does nothing.
    void GetByID(qint32 /*lngProEntRecID*/) {}
    void GetTempProductEnterRecorderDet() { openScratch(); }
    void DeletTempProductEnterRecorderDet() const { emptyScratch(); }
    // Moves Recordset to the scratch row of a listed line: the row equal in product, price,
    // expiry and lot (a product may be listed once per lot). False, at the end, when none is.
    bool FindTempRow(ProductEnterRecordDet &line);
};

} // namespace biz
