/*
 * Holds a query's rows fully in memory. load reads every row into a RowStore, typed by declared
 * column type, and fills m_order, the view order that sorting permutes. m_pos is the cursor into
 * m_order, where -1 is before the first row and the size is past the last. Pending edits sit in
 * m_edits keyed by store row, and cell reads them before the store. queryForUpdate adds a row
 * identity, by rowid or key columns, which writeRow uses to update one table. The signals tell
 * views when rows, the position or one row change.
 */
#include "recordset.h"

#include "apperror.h"
#include "command.h"
#include "connection.h"
#include "dbvalues.h"
#include "query.h"
#include "statement.h"

#include <QCollator>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace db {

namespace {

// Orders values as the grids expect: Null first, numbers by value, texts without case.
int compareValues(const QVariant &a, const QVariant &b)
{
    const bool an = Recordset::isNullValue(a), bn = Recordset::isNullValue(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    // If either side is money, both are compared as money; a plain number is converted through
    // double.
    if (a.metaType() == QMetaType::fromType<Currency>() || b.metaType() == QMetaType::fromType<Currency>()) {
        auto cur = [](const QVariant &v) {
            return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>() : Currency::fromDouble(v.toDouble());
        };
        const Currency x = cur(a), y = cur(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        if (x == y) return 0;
        // An invalid date-time sorts before any valid one.
        if (!x.isValid()) return -1;
        if (!y.isValid()) return 1;
        return x < y ? -1 : 1;
    }
    // Numbers are compared by value only when neither side is text. 2 against "10" therefore goes
    // to the collator, and "10" sorts first because numeric mode is off.
    if (a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA), y = b.toDouble(&okB);
        if (okA && okB)
            return x < y ? -1 : (y < x ? 1 : 0);
    }
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator.compare(a.toString(), b.toString());
}

} // namespace

Recordset::~Recordset() = default;

RecordsetPtr query(Connection &conn, const QString &sql, const QVariantList &values, int maxRecords,
                   const QStringList &moneyColumns)
{
    // The recordset is read at once; a failing query throws and no object is returned.
    RecordsetPtr rs(new Recordset);
    rs->m_conn = &conn;
    rs->m_sql = sql;
    rs->m_values = values;
    rs->m_maxRecords = maxRecords;
    rs->m_moneyColumns = moneyColumns;
    rs->load();
    return rs;
}

RecordsetPtr queryForUpdate(Connection &conn, const QString &table, const QString &where, const QVariantList &values,
                            const QStringList &keyColumns, int maxRecords)
{
    RecordsetPtr rs(new Recordset);
    rs->m_conn = &conn;
    rs->m_table = table;
    rs->m_keyColumns = keyColumns;
    // With no key columns, rows are identified by rowid. rowid then becomes a hidden first column
    // that load skips.
    rs->m_rowidIdentity = keyColumns.isEmpty();
    rs->m_isView = conn.scalar(QStringLiteral("SELECT type FROM sqlite_master WHERE name=? COLLATE NOCASE"), {table}).toString()
                   == QLatin1String("view");
    // Views take their money columns from Command::moneyColumns; load treats columns listed there
    // as money when their declared type gives no kind.
    if (rs->m_isView)
        rs->m_moneyColumns = Command::moneyColumns(conn, table);
    // For table item, an empty key list and the where "qty>?", this builds SELECT rowid, * FROM
    // <quoted item> WHERE qty>?.
    rs->m_sql = QStringLiteral("SELECT %1* FROM %2%3")
                    .arg(rs->m_rowidIdentity ? QStringLiteral("rowid, ") : QString(), quoteIdent(table),
                         where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    rs->m_values = values;
    rs->m_maxRecords = maxRecords;
    rs->load();
    return rs;
}

void Recordset::load()
{
    // Everything is built in locals and moved into the members only at the end, so a failing query
    // or step leaves the previous rows in place.
    Statement stmt(*m_conn, m_sql, m_values);
    sqlite3_stmt *h = stmt.handle();
    const int first = m_rowidIdentity ? 1 : 0;
    const int cols = stmt.columnCount() - first;
    QVector<Field> fields;
    QHash<QString, int> index;
    fields.reserve(cols);
    for (int c = 0; c < cols; ++c) {
        Field f;
        f.name = stmt.columnName(c + first);
        switch (columnKind(stmt.declType(c + first))) {
        case ColumnKind::Money: f.kind = Kind::Money; break;
        case ColumnKind::DateTime: f.kind = Kind::DateTime; break;
        case ColumnKind::Boolean: f.kind = Kind::Boolean; break;
        // A column whose declared type gives no kind is money when its name appears in
        // m_moneyColumns, compared without case.
        case ColumnKind::Plain:
            if (m_moneyColumns.contains(f.name, Qt::CaseInsensitive))
                f.kind = Kind::Money;
            break;
        }
        f.money = f.kind == Kind::Money;
        // Names are keyed in lower case, so lookups ignore case. A repeated name maps to its last
        // column.
        index.insert(f.name.toLower(), c);
        fields.push_back(f);
    }

    RowStore store;
    std::vector<qint64> rowids;
    while (stmt.step()) {
        if (m_rowidIdentity)
            rowids.push_back(sqlite3_column_int64(h, 0));
        store.beginRow();
        for (int c = 0; c < cols; ++c) {
            const int sc = c + first;
            const Kind kind = fields[c].kind;
            switch (sqlite3_column_type(h, sc)) {
            case SQLITE_NULL:
                store.putNull();
                break;
            // Values are stored by the storage class the engine reports, then adjusted by the
            // column kind. An integer in a money column becomes Currency::fromInt, and in a
            // boolean column any non-zero value is true.
            case SQLITE_INTEGER: {
                const qint64 v = sqlite3_column_int64(h, sc);
                if (kind == Kind::Money)
                    store.putMoney(Currency::fromInt(v).raw());
                else if (kind == Kind::Boolean)
                    store.putBool(v != 0);
                else
                    store.putInt(v);
                break;
            }
            case SQLITE_FLOAT:
                if (kind == Kind::Money)
                    store.putMoney(Currency::fromDouble(sqlite3_column_double(h, sc)).raw());
                else
                    store.putReal(sqlite3_column_double(h, sc));
                break;
            case SQLITE_BLOB:
                store.putBlob(static_cast<const char *>(sqlite3_column_blob(h, sc)), sqlite3_column_bytes(h, sc));
                break;
            default: {
                const char *text = reinterpret_cast<const char *>(sqlite3_column_text(h, sc));
                const int size = sqlite3_column_bytes(h, sc);
                QDate day;
                int ms = 0;
                // Text in a date-time column is parsed into a Julian day and milliseconds. Text
                // that does not parse is stored as no date rather than raising.
                if (kind != Kind::DateTime)
                    store.putText(text, size);
                else if (parseDbText(text, size, &day, &ms))
                    store.putDate(day.toJulianDay(), ms);
                else
                    store.putNoDate();
                break;
            }
            }
        }
        store.endRow();
        // A limit of zero or less reads every row; a limit of 5 stops right after the fifth row.
        if (m_maxRecords > 0 && store.rows() >= m_maxRecords)
            break;
    }

    m_fields = std::move(fields);
    m_index = std::move(index);
    m_store = std::move(store);
    m_rowids = std::move(rowids);
    // Reloading discards every pending edit.
    m_edits.clear();
    m_order.resize(size_t(m_store.rows()));
    for (size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = qint32(i);
    m_open = true;
    // A sort set earlier is applied again to the new rows.
    if (!m_sort.isEmpty())
        applySort();
    m_pos = m_order.empty() ? -1 : 0;
    emit rowsReset();
    emit positionChanged();
}

// A row with a pending edit is read entirely from the edit, so every column of it shows the edited
// values.
QVariant Recordset::cell(int storeRow, int column) const
{
    if (!m_edits.isEmpty()) {
        const auto it = m_edits.constFind(storeRow);
        if (it != m_edits.constEnd())
            return it->values[column];
    }
    return m_store.value(storeRow, column);
}

// The first edit of a row snapshots its current values as the originals and records its identity
// at that moment. A later change to a key column therefore still finds the row as it was read.
Recordset::Edit &Recordset::editOf(int storeRow)
{
    auto it = m_edits.find(storeRow);
    if (it != m_edits.end())
        return *it;
    Edit e;
    e.values.reserve(m_fields.size());
    for (int c = 0; c < m_fields.size(); ++c)
        e.values.push_back(cell(storeRow, c));
    e.original = e.values;
    e.changed = QVector<bool>(m_fields.size(), false);
    e.identity = identityOf(storeRow);
    return *m_edits.insert(storeRow, e);
}

QVector<QVariant> Recordset::identityOf(int storeRow) const
{
    const auto it = m_edits.constFind(storeRow);
    if (it != m_edits.constEnd())
        return it->identity;
    if (m_rowidIdentity)
        return {QVariant(qlonglong(m_rowids[size_t(storeRow)]))};
    QVector<QVariant> id;
    for (const QString &k : m_keyColumns) {
        const int c = fieldIndex(k);
        // A key column missing from the result contributes an invalid QVariant.
        id.push_back(c >= 0 ? cell(storeRow, c) : QVariant());
    }
    return id;
}

void Recordset::Close()
{
    // Closing twice raises ObjectClosed; the field list is kept.
    requireOpen();
    m_open = false;
    m_store.clear();
    m_order.clear();
    m_rowids.clear();
    m_edits.clear();
    m_pos = -1;
    emit rowsReset();
}

void Recordset::Requery()
{
    // Requery works on a closed recordset as long as its connection is open.
    if (!m_conn || !m_conn->isOpen())
        raiseObjectClosed();
    load();
}

void Recordset::requireOpen() const
{
    if (!m_open)
        raiseObjectClosed();
}

void Recordset::requireCurrent() const
{
    requireOpen();
    if (m_pos < 0 || m_pos >= int(m_order.size()))
        raiseNoCurrentRecord();
}

void Recordset::requireUpdatable() const
{
    if (!isUpdatable())
        raiseUpdateNotSupported();
}

QString Recordset::fieldName(int index) const
{
    if (index < 0 || index >= m_fields.size())
        raiseItemNotFound();
    return m_fields[index].name;
}

int Recordset::fieldIndex(const QString &name) const
{
    return m_index.value(name.toLower(), -1);
}

QVariant Recordset::value(int index) const
{
    requireCurrent();
    if (index < 0 || index >= m_fields.size())
        raiseItemNotFound();
    return cell(m_order[size_t(m_pos)], index);
}

QVariant Recordset::value(const QString &name) const
{
    const int i = fieldIndex(name);
    // An unknown name on a closed recordset raises ObjectClosed rather than ItemNotFound.
    if (i < 0) {
        requireOpen();
        raiseItemNotFound();
    }
    return value(i);
}

qint32 Recordset::intValue(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        raiseInvalidUseOfNull();
    qlonglong n = 0;
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        n = v.value<Currency>().toWhole();
    } else {
        bool ok = false;
        n = v.toLongLong(&ok);
        if (!ok)
            raiseTypeMismatch();
    }
    // Values that fit a qlonglong but not 32 bits raise overflow, for example 3000000000.
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        raiseOverflow();
    return qint32(n);
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        raiseInvalidUseOfNull();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toString();
    return v.toString();
}

// A Null gives an empty string; any other value is converted as text does it, with money through
// Currency::toString.
QString Recordset::textOrEmpty(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        return QString();
    return text(name);
}

Currency Recordset::currency(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        raiseInvalidUseOfNull();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return Currency::fromInt(v.toLongLong());
    if (v.typeId() == QMetaType::Double)
        return Currency::fromDouble(v.toDouble());
    return Currency::fromString(v.toString());
}

bool Recordset::boolValue(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        raiseInvalidUseOfNull();
    return v.toBool();
}

QDateTime Recordset::dateTime(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        raiseInvalidUseOfNull();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // Text values are parsed with fromDbText.
    return fromDbText(v.toString());
}

QDate Recordset::dateOrZero(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        return QDate();
    return dateTime(name).date();
}

bool Recordset::isBOF() const
{
    requireOpen();
    // An empty recordset is both BOF and EOF.
    return m_pos < 0 || m_order.empty();
}

bool Recordset::isEOF() const
{
    requireOpen();
    return m_pos >= int(m_order.size()) || m_order.empty();
}

int Recordset::RecordCount() const
{
    requireOpen();
    return int(m_order.size());
}

void Recordset::setPos(int pos)
{
    if (pos == m_pos)
        return;
    m_pos = pos;
    emit positionChanged();
}

void Recordset::MoveFirst()
{
    requireOpen();
    if (m_order.empty())
        raiseNoCurrentRecord();
    setPos(0);
}

void Recordset::MoveLast()
{
    requireOpen();
    if (m_order.empty())
        raiseNoCurrentRecord();
    setPos(int(m_order.size()) - 1);
}

void Recordset::MoveNext()
{
    requireOpen();
    // From the last row the cursor moves to the size, which is EOF. Another MoveNext then raises.
    if (isEOF())
        raiseNoCurrentRecord();
    setPos(m_pos + 1);
}

void Recordset::MovePrevious()
{
    requireOpen();
    // From the first row the cursor moves to -1, which is BOF.
    if (isBOF())
        raiseNoCurrentRecord();
    setPos(m_pos - 1);
}

void Recordset::setAbsolutePosition(int position)
{
    requireOpen();
    // Positions count from 1: 1 is the first row, 0 is BOF, and size + 1 is EOF.
    if (position < 0 || position > int(m_order.size()) + 1)
        raiseInvalidArgument();
    setPos(position - 1);
}

void Recordset::setSort(const QString &sort)
{
    // The sort is kept even while closed and is applied at the next load.
    m_sort = sort.trimmed();
    if (m_open) {
        applySort();
        m_pos = m_order.empty() ? -1 : 0;
        emit rowsReset();
        emit positionChanged();
    }
}

void Recordset::applySort()
{
    struct Key { int col; bool desc; };
    QVector<Key> keys;
    // "Name DESC, [Unit Price]" gives two keys: Name descending, then Unit Price ascending. A last
    // word is taken as the direction only when it is ASC or DESC, and brackets around a name are
    // removed. An unknown name raises ItemNotFound.
    for (const QString &part : m_sort.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList words = part.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        bool desc = false;
        if (words.size() > 1) {
            const QString dir = words.last().toUpper();
            if (dir == QLatin1String("DESC") || dir == QLatin1String("ASC")) {
                desc = dir == QLatin1String("DESC");
                words.removeLast();
            }
        }
        QString name = words.join(QLatin1Char(' '));
        if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
            name = name.mid(1, name.size() - 2);
        const int col = fieldIndex(name);
        if (col < 0)
            raiseItemNotFound();
        keys.push_back({col, desc});
    }
    // Store rows are in query order, so they break ties.
    std::stable_sort(m_order.begin(), m_order.end(), [&](qint32 a, qint32 b) {
        for (const Key &k : keys) {
            // Comparison goes through cell, so pending edits take part in the order.
            const int c = compareValues(cell(a, k.col), cell(b, k.col));
            if (c != 0)
                return k.desc ? c > 0 : c < 0;
        }
        return a < b;
    });
}

bool Recordset::Find(const QString &field, const QVariant &v)
{
    requireOpen();
    const int col = fieldIndex(field);
    if (col < 0)
        raiseItemNotFound();
    // The search starts at the current row itself, or at the first row when before it. Equality
    // follows compareValues, so text matches without case: "abc" finds "ABC".
    for (int r = std::max(m_pos, 0); r < int(m_order.size()); ++r) {
        const QVariant here = cell(m_order[size_t(r)], col);
        // Null cells never match, even when searching for Null.
        if (!isNullValue(here) && compareValues(here, v) == 0) {
            setPos(r);
            return true;
        }
    }
    // When nothing is found, the cursor ends at EOF.
    setPos(int(m_order.size()));
    return false;
}

QVariant Recordset::valueAt(int row, int column) const
{
    // Out-of-range or closed access returns an invalid QVariant instead of raising; these two
    // methods serve views.
    if (!m_open || row < 0 || row >= int(m_order.size()) || column < 0 || column >= m_fields.size())
        return {};
    return cell(m_order[size_t(row)], column);
}

QVariant Recordset::displayValueAt(int row, int column) const
{
    if (!m_open || row < 0 || row >= int(m_order.size()) || column < 0 || column >= m_fields.size())
        return {};
    const int storeRow = m_order[size_t(row)];
    // Rows with pending edits show the edited values. Other rows are read from the store with
    // Qt::UTC passed.
    if (!m_edits.isEmpty() && m_edits.contains(storeRow))
        return cell(storeRow, column);
    return m_store.value(storeRow, column, Qt::UTC);
}

void Recordset::setValue(const QString &name, const QVariant &v)
{
    const int i = fieldIndex(name);
    if (i < 0) {
        requireOpen();
        raiseItemNotFound();
    }
    setValue(i, v);
}

void Recordset::setValue(int index, const QVariant &v)
{
    requireUpdatable();
    requireCurrent();
    if (index < 0 || index >= m_fields.size())
        raiseItemNotFound();
    // Only the first edit of a row creates its Edit. States other than Unchanged are kept as they
    // are.
    Edit &e = editOf(m_order[size_t(m_pos)]);
    e.values[index] = v;
    e.changed[index] = true;
    if (e.state == RowState::Unchanged)
        e.state = RowState::Modified;
    // The signal carries the view position, not the store row.
    emit rowChanged(m_pos);
}

QString Recordset::whereIdentity(const QVector<QVariant> &identity, QVariantList *values) const
{
    QStringList conds;
    if (m_rowidIdentity) {
        conds << QStringLiteral("rowid=?");
        *values << identity.value(0);
    } else {
        for (int k = 0; k < m_keyColumns.size(); ++k) {
            // IS rather than = lets a Null key match. Keys a and b give "a IS ? AND b IS ?", with
            // the identity values appended in the same order.
            conds << quoteIdent(m_keyColumns[k]) + QStringLiteral(" IS ?");
            *values << identity.value(k);
        }
    }
    return conds.join(QStringLiteral(" AND "));
}

void Recordset::writeRow(int storeRow)
{
    const auto it = m_edits.find(storeRow);
    if (it == m_edits.end() || it->state == RowState::Unchanged)
        return;
    Edit &row = *it;
    // The row is found by its identity and by the old values of the changed columns, so a
    // row changed by somebody else since it was read is not overwritten. Money is compared as
    // money: a value SQL computed unrounded still matches what was read.
    QStringList sets;
    QVariantList vals;
    for (int c = 0; c < m_fields.size(); ++c) {
        if (row.changed[c]) {
            sets << quoteIdent(m_fields[c].name) + QStringLiteral("=?");
            vals << row.values[c];
        }
    }
    // Values are appended in placeholder order: first the new values for SET, then the identity,
    // then the originals of the changed columns.
    QString where = whereIdentity(row.identity, &vals);
    for (int c = 0; c < m_fields.size(); ++c) {
        if (!row.changed[c])
            continue;
        // ROUND to 4 places on the table side matches an unrounded computed sum against the money
        // value read.
        const QString col = quoteIdent(m_fields[c].name);
        where += m_fields[c].money ? QStringLiteral(" AND ROUND(%1, 4) IS ?").arg(col) : QStringLiteral(" AND %1 IS ?").arg(col);
        vals << row.original[c];
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(quoteIdent(m_table), sets.join(QLatin1Char(',')), where);
    // A view's INSTEAD OF trigger reports no changed rows of its own.
    if (m_conn->Execute(sql, vals) == 0 && !m_isView)
        raiseRowNotLocated();
    // The identity moves to the new key values, so a second Update of the same row finds it after
    // its key has changed.
    if (!m_rowidIdentity)
        for (int k = 0; k < m_keyColumns.size(); ++k)
            row.identity[k] = row.values[fieldIndex(m_keyColumns[k])];
    // The edit stays in m_edits as Unchanged, so cell keeps returning the written values until the
    // next load.
    row.original = row.values;
    row.changed.fill(false);
    row.state = RowState::Unchanged;
}

void Recordset::Update()
{
    requireUpdatable();
    requireCurrent();
    // Only the current row is written; edits to other rows stay pending.
    writeRow(m_order[size_t(m_pos)]);
}

} // namespace db
