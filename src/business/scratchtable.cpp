/*
 * Writes, reads and clears the two scratch tables that hold the lines of the document being
 * edited, all through the shared connection. Each table's names come from a function-local static
 * built on its first call. keepOwnLines and showOwnLines pass the same two table names to
 * PrivateTables, one for the connection that writes the lines and one for the connection that
 * reports them.
 */
#include "scratchtable.h"

#include "connection.h"
#include "dbtool.h"
#include "errenum.h"
#include "privatetables.h"
#include "query.h"

namespace biz {

void ScratchTable::append(const QStringList &columns, const QVariantList &values) const
{
    // Builds the quoted column list and one ? placeholder per column, so the values must come in
    // the same order as the columns.
    QStringList quoted, marks;
    for (const QString &c : columns) {
        quoted << db::quoteIdent(c);
        marks << QStringLiteral("?");
    }
    const QString table = db::quoteIdent(this->table);
    // The new number is COUNT(*) + 1, which is one past the last number only because rows are
    // never removed one at a time: with rows 1 to 3 present, the new row gets 4.
    SharedConnection().Execute(QStringLiteral("INSERT INTO %1(ID,%2) SELECT COUNT(*) + 1,%3 FROM %1")
                                   .arg(table, quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                               values);
}

db::RecordsetPtr ScratchTable::open() const
{
    return db::queryForUpdate(SharedConnection(), view, {}, {}, {QStringLiteral("序号")});
}

void ScratchTable::setQuantity(int row, qint32 quantity) const
{
    SharedConnection().Execute(QStringLiteral("UPDATE %1 SET quantity = ? WHERE ID = ?").arg(db::quoteIdent(table)),
                               {quantity, row});
}

void ScratchTable::empty() const
{
    db::Connection &conn = SharedConnection();
    const QString table = db::quoteIdent(this->table);
    if (conn.scalar(QStringLiteral("SELECT EXISTS(SELECT 1 FROM %1)").arg(table)).toInt())
        conn.Execute(QStringLiteral("DELETE FROM %1").arg(table));
}

const ScratchTable &OrderScratch()
{
    // Orders print their voucher from the same view the grid shows, while goods-in prints from a
    // separate detail view.
    static const ScratchTable t{QStringLiteral("Temp_OrderDet"), QStringLiteral("Qry_Temp_OrderDetAll"),
                                QStringLiteral("Qry_Temp_OrderDetAll"), UnknownText::OrderDetSaveTemp};
    return t;
}

const ScratchTable &GoodsInScratch()
{
    static const ScratchTable t{QStringLiteral("Temp_ProductEnter"), QStringLiteral("Qry_Temp_ProductEnterAll"),
                                QStringLiteral("Qry_Temp_ProductEnterDetAll"), UnknownText::ProductEnterRecordDetSaveTemp};
    return t;
}

namespace {
QStringList scratchTables()
{
    return {OrderScratch().table, GoodsInScratch().table};
}
} // namespace

void keepOwnLines(db::Connection &conn)
{
    db::PrivateTables::keep(conn, scratchTables());
}

void showOwnLines(db::Connection &conn)
{
    db::PrivateTables::show(conn, scratchTables());
}

} // namespace biz
