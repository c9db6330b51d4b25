#include "stockproduct.h"

#include "command.h"
#include "connection.h"
#include "dbtool.h"
#include "errenum.h"
#include "savescope.h"
#include "statement.h"

namespace biz {

namespace {
const TextRule kLot{20, StockProductErr::ekLotOver, 0, TextRule::Store::AsIs};
} // namespace

void StockProduct::setPrice(db::Currency value)
{
    if (value.isZero())
        raise(StockProductErr::ekPriceZero);
    m_price = value;
}

void StockProduct::setStockQuantity(qint32 value)
{
    if (value == 0)
        raise(StockProductErr::ekStockQuantityZero);
    m_stockQuantity = value;
}

void StockProduct::setLot(const QString &value)
{
    m_lot = checkedText(value, kLot);
}

void StockProduct::Save()
{
    SaveScope::run(SaveText::StockProduct, [&] {
        db::Command find;
        find.ActiveConnection = &SharedConnection();
        find.type = db::CommandType::StoredProc;
        find.CommandText = QStringLiteral("Class_StoPro_Save");
        find.append(QStringLiteral("ProDesID"), db::DataType::Integer, 4, m_productDes.key())
            .append(QStringLiteral("Pri"), db::DataType::Currency, 6, QVariant::fromValue(m_price))
            .append(QStringLiteral("Ex"), db::DataType::Date, 7, m_exp)
            .append(QStringLiteral("SupID"), db::DataType::Integer, 4, m_supplier.key())
            .append(QStringLiteral("Lo"), db::DataType::Text, m_lot.isEmpty() ? 1 : int(m_lot.size()), m_lot)
            .append(QStringLiteral("Ent"), db::DataType::Date, 7, m_enterDate);
        const db::RecordsetPtr equal = find.Execute(1);
        if (equal->isEOF()) {
            Entity::Save();
            return;
        }
        // The lot's row must stay above zero (a negative quantity is refused by the table).
        db::Statement add(SharedConnection(),
                          QStringLiteral("UPDATE stockProduct SET stockQuantity = stockQuantity + ? WHERE stockProductID = ?"),
                          {m_stockQuantity, equal->intValue(QStringLiteral("stockProductID"))});
        add.execute();
    });
}

void StockProduct::Out(qint32 lngStockProductID, qint32 lngOutQuantity)
{
    try {
        if (lngOutQuantity <= 0)
            raise(StockProductErr::ekOutQuantityOver);
        db::Connection &conn = SharedConnection();
        // One conditional step: the row is the truth, not the quantity this object was loaded with.
        if (conn.Execute(QStringLiteral("UPDATE stockProduct SET stockQuantity = stockQuantity - ?2 "
                                        "WHERE stockProductID = ?1 AND stockQuantity >= ?2"),
                         {lngStockProductID, lngOutQuantity})
            == 0) {
            if (conn.scalar(QStringLiteral("SELECT 1 FROM stockProduct WHERE stockProductID = ?"), {lngStockProductID}).isValid())
                raise(StockProductErr::ekOutQuantityOver);
            raise(StockProductErr::ekStockProductNotFound);
        }
        conn.Execute(QStringLiteral("DELETE FROM stockProduct WHERE stockProductID = ? AND stockQuantity = 0"),
                     {lngStockProductID});
    } catch (const db::AppError &e) {
        throw db::AppError(AppErr::UnkownErr, UnknownText::StockProductOut, e);
    }
}

void StockProduct::raiseNotFound() const
{
    raise(AppErr::UnkownErr, UnknownText::StockProductNotFound);
}

const Table &StockProduct::table() const
{
    static const Table t({QStringLiteral("stockProduct"), {QStringLiteral("stockProductID")},
                          {col::ref(QStringLiteral("productDesID"), &StockProduct::m_productDes),
                           col::money(QStringLiteral("price"), &StockProduct::m_price),
                           col::number(QStringLiteral("stockQuantity"), &StockProduct::m_stockQuantity),
                           col::date(QStringLiteral("exp"), &StockProduct::m_exp),
                           col::ref(QStringLiteral("supplierID"), &StockProduct::m_supplier),
                           col::text(QStringLiteral("lot"), &StockProduct::m_lot),
                           col::day(QStringLiteral("enterDate"), &StockProduct::m_enterDate)},
                          QStringLiteral("StockProduct"), AppErr::UnkownErr, SaveText::StockProduct});
    return t;
}

StockProducts::StockProducts()
    : EntityCollection({QStringLiteral("Qry_StoProBySuo"), QStringLiteral("All"), QStringLiteral("QueryStoByWhere"),
                        QStringLiteral("StockProductExpState"), QStringLiteral("StockProductDisableExp"),
                        QStringLiteral("StockProductHasEnterExpLimit"), QStringLiteral("StockProductPan")},
                       OnRequest::AsIs)
{
}

void StockProducts::GetByProductDesSuo(const QString &pProductDesSuo)
{
    runList(QStringLiteral("Qry_StoProBySuo"), QStringLiteral("stockProductID"), {suoParameter(pProductDesSuo, 6)});
}

} // namespace biz
