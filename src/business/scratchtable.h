#pragma once

#include "recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db { class Connection; }

namespace biz {

// One of the two tables that hold the lines of the document on screen, with the view the line
// grids show and update. Rows are numbered 1, 2, 3, ... in the order added and only ever
// removed all at once.
struct ScratchTable {
    QString table;
    QString view;
    // The view the document's voucher prints its lines from.
    QString voucherView;
    // What a failed write into the table raises (UnkownErr).
    QString writeFailed;

    // Appends a row numbered one past the rows present; columns and values after the number.
    void append(const QStringList &columns, const QVariantList &values) const;
    // The view's rows as an updatable result set, each row found again by its number.
    db::RecordsetPtr open() const;
    // The quantity of the row numbered `row`.
    void setQuantity(int row, qint32 quantity) const;
    // Removes every row; an empty table runs no delete.
    void empty() const;
};

const ScratchTable &OrderScratch();
const ScratchTable &GoodsInScratch();

// The lines in the two scratch tables are this copy's own (in a library client: its thread's):
// what another copy or program writes in them is never shown or printed here, and the
// tables of the file are never written. The connection that writes the lines keeps them;
// the report connection shows them. A connection whose lines cannot be set up is closed again.
void keepOwnLines(db::Connection &conn);
void showOwnLines(db::Connection &conn);

} // namespace biz
