#include "recordset.h"

#include "apperror.h"
#include "connection.h"
#include "dbvalues.h"

#include <QCollator>
#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {

const QString kRowid = QStringLiteral("@rowid");

[[noreturn]] void noCurrentRecord()
{
    throw AppError(RuntimeErr::NoCurrentRecord,
                   QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前记录已被删除，所请求的操作要求一个当前的记录。"));
}

[[noreturn]] void invalidNull()
{
    throw AppError(RuntimeErr::InvalidUseOfNull, QStringLiteral("无效使用 Null"));
}

QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QVariant columnValue(sqlite3_stmt *stmt, int col, const QString &declType)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER: {
        const qlonglong v = sqlite3_column_int64(stmt, col);
        if (declType == QLatin1String("MONEY"))
            return QVariant::fromValue(Currency::fromInt(v));
        if (declType == QLatin1String("BOOLEAN"))
            return QVariant(v != 0);
        return QVariant(v);
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, col);
        if (declType == QLatin1String("MONEY"))
            return QVariant::fromValue(Currency::fromDouble(v));
        return QVariant(v);
    }
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, col)), sqlite3_column_bytes(stmt, col));
    default: {
        const QString t = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, col)),
                                            sqlite3_column_bytes(stmt, col));
        if (declType == QLatin1String("DATETIME"))
            return QVariant(fromDbText(t));
        return QVariant(t);
    }
    }
}

// Orders values as the grids expect: Null first, numbers by value, texts without case.
int compareValues(const QVariant &a, const QVariant &b)
{
    const bool an = Recordset::isNullValue(a), bn = Recordset::isNullValue(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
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
        if (!x.isValid()) return -1;
        if (!y.isValid()) return 1;
        return x < y ? -1 : 1;
    }
    bool okA = false, okB = false;
    if (a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString) {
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

RecordsetPtr Recordset::open(Connection &conn, const QString &sql, const QVariantList &values, int maxRecords)
{
    RecordsetPtr rs(new Recordset);
    rs->m_conn = &conn;
    rs->m_sql = sql;
    rs->m_values = values;
    rs->m_maxRecords = maxRecords;
    rs->load();
    return rs;
}

RecordsetPtr Recordset::openForUpdate(Connection &conn, const QString &table, const QString &where,
                                      const QVariantList &values, const QStringList &keyColumns, int maxRecords)
{
    RecordsetPtr rs(new Recordset);
    rs->m_conn = &conn;
    rs->m_table = table;
    rs->m_keyColumns = keyColumns;
    rs->m_rowidIdentity = keyColumns.isEmpty();
    rs->m_isView = conn.scalar(QStringLiteral("SELECT type FROM sqlite_master WHERE name=? COLLATE NOCASE"), {table}).toString()
                   == QLatin1String("view");
    rs->m_sql = QStringLiteral("SELECT %1* FROM %2%3")
                    .arg(rs->m_rowidIdentity ? QStringLiteral("rowid AS \"%1\", ").arg(kRowid) : QString(),
                         quoteIdent(table),
                         where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    rs->m_values = values;
    rs->m_maxRecords = maxRecords;
    rs->load();
    return rs;
}

void Recordset::load()
{
    sqlite3_stmt *stmt = prepareBound(*m_conn, m_sql, m_values);
    m_fields.clear();
    m_index.clear();
    m_rows.clear();
    const int cols = sqlite3_column_count(stmt);
    const int first = m_rowidIdentity ? 1 : 0;
    for (int c = first; c < cols; ++c) {
        Field f;
        f.name = QString::fromUtf8(sqlite3_column_name(stmt, c));
        const char *decl = sqlite3_column_decltype(stmt, c);
        f.declType = decl ? QString::fromUtf8(decl).toUpper() : QString();
        m_index.insert(f.name.toLower(), int(m_fields.size()));
        m_fields.push_back(f);
    }
    QVector<int> keyIdx;
    for (const QString &k : m_keyColumns)
        keyIdx.push_back(fieldIndex(k));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        row.values.reserve(m_fields.size());
        for (int c = first; c < cols; ++c)
            row.values.push_back(columnValue(stmt, c, m_fields[c - first].declType));
        row.original = row.values;
        row.changed = QVector<bool>(m_fields.size(), false);
        if (m_rowidIdentity)
            row.identity = {QVariant(qlonglong(sqlite3_column_int64(stmt, 0)))};
        else
            for (int k : keyIdx)
                row.identity.push_back(k >= 0 ? row.values[k] : QVariant());
        row.seq = m_nextSeq++;
        m_rows.push_back(std::move(row));
        if (m_maxRecords > 0 && m_rows.size() >= m_maxRecords)
            break;
    }
    const bool failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
    sqlite3_finalize(stmt);
    if (failed)
        m_conn->raiseEngineError();
    m_open = true;
    if (!m_sort.isEmpty())
        applySort();
    m_pos = m_rows.isEmpty() ? -1 : 0;
    emit rowsReset();
    emit positionChanged();
}

void Recordset::Close()
{
    requireOpen();
    m_open = false;
    m_rows.clear();
    m_pos = -1;
    emit rowsReset();
}

void Recordset::Requery()
{
    if (!m_conn || !m_conn->isOpen())
        throw AppError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    load();
}

void Recordset::requireOpen() const
{
    if (!m_open)
        throw AppError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
}

void Recordset::requireCurrent() const
{
    requireOpen();
    if (m_pos < 0 || m_pos >= m_rows.size())
        noCurrentRecord();
}

void Recordset::requireUpdatable() const
{
    if (!isUpdatable())
        throw AppError(3251, QStringLiteral("当前记录集不支持更新。这可能是提供程序的限制，也可能是选定锁定类型的限制。"));
}

QString Recordset::fieldName(int index) const
{
    if (index < 0 || index >= m_fields.size())
        throw AppError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。"));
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
        throw AppError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。"));
    return m_rows[m_pos].values[index];
}

QVariant Recordset::value(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0) {
        requireOpen();
        throw AppError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。"));
    }
    return value(i);
}

qint32 Recordset::intValue(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        invalidNull();
    bool ok = false;
    const qlonglong n = v.metaType() == QMetaType::fromType<Currency>() ? qlonglong(v.value<Currency>().raw() / Currency::kScale)
                                                                        : v.toLongLong(&ok);
    if (v.metaType() != QMetaType::fromType<Currency>() && !ok)
        throw AppError(RuntimeErr::TypeMismatch, QStringLiteral("类型不匹配"));
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        throw AppError(RuntimeErr::Overflow, QStringLiteral("溢出"));
    return qint32(n);
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        invalidNull();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toString();
    return v.toString();
}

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
        invalidNull();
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
        invalidNull();
    return v.toBool();
}

QDateTime Recordset::dateTime(const QString &name) const
{
    const QVariant v = value(name);
    if (isNullValue(v))
        invalidNull();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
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
    return m_pos < 0 || m_rows.isEmpty();
}

bool Recordset::isEOF() const
{
    requireOpen();
    return m_pos >= m_rows.size() || m_rows.isEmpty();
}

int Recordset::RecordCount() const
{
    requireOpen();
    return int(m_rows.size());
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
    if (m_rows.isEmpty())
        noCurrentRecord();
    setPos(0);
}

void Recordset::MoveLast()
{
    requireOpen();
    if (m_rows.isEmpty())
        noCurrentRecord();
    setPos(int(m_rows.size()) - 1);
}

void Recordset::MoveNext()
{
    requireOpen();
    if (isEOF())
        noCurrentRecord();
    setPos(m_pos + 1);
}

void Recordset::MovePrevious()
{
    requireOpen();
    if (isBOF())
        noCurrentRecord();
    setPos(m_pos - 1);
}

void Recordset::setAbsolutePosition(int position)
{
    requireOpen();
    if (position < 0 || position > m_rows.size() + 1)
        throw AppError(3001, QStringLiteral("参数类型不正确，或不在可以接受的范围之内，或与其他参数冲突。"));
    setPos(position - 1);
}

void Recordset::setSort(const QString &sort)
{
    m_sort = sort.trimmed();
    if (m_open) {
        applySort();
        m_pos = m_rows.isEmpty() ? -1 : 0;
        emit rowsReset();
        emit positionChanged();
    }
}

void Recordset::applySort()
{
    struct Key { int col; bool desc; };
    QVector<Key> keys;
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
            throw AppError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。"));
        keys.push_back({col, desc});
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row &a, const Row &b) {
        for (const Key &k : keys) {
            const int c = compareValues(a.values[k.col], b.values[k.col]);
            if (c != 0)
                return k.desc ? c > 0 : c < 0;
        }
        return a.seq < b.seq;
    });
}

bool Recordset::Find(const QString &field, const QVariant &v)
{
    requireOpen();
    const int col = fieldIndex(field);
    if (col < 0)
        throw AppError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。"));
    for (int r = std::max(m_pos, 0); r < m_rows.size(); ++r) {
        if (compareValues(m_rows[r].values[col], v) == 0 && !isNullValue(m_rows[r].values[col])) {
            setPos(r);
            return true;
        }
    }
    setPos(int(m_rows.size()));
    return false;
}

QVariant Recordset::valueAt(int row, int column) const
{
    if (!m_open || row < 0 || row >= m_rows.size() || column < 0 || column >= m_fields.size())
        return {};
    return m_rows[row].values[column];
}

void Recordset::AddNew()
{
    requireOpen();
    requireUpdatable();
    Row row;
    row.values = QVector<QVariant>(m_fields.size());
    row.original = row.values;
    row.changed = QVector<bool>(m_fields.size(), false);
    row.state = RowState::New;
    row.seq = m_nextSeq++;
    m_rows.push_back(row);
    const int at = int(m_rows.size()) - 1;
    emit rowsInserted(at, at);
    setPos(at);
}

void Recordset::setValue(const QString &name, const QVariant &v)
{
    const int i = fieldIndex(name);
    if (i < 0) {
        requireOpen();
        throw AppError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。"));
    }
    setValue(i, v);
}

void Recordset::setValue(int index, const QVariant &v)
{
    requireUpdatable();
    requireCurrent();
    if (index < 0 || index >= m_fields.size())
        throw AppError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。"));
    Row &row = m_rows[m_pos];
    row.values[index] = v;
    row.changed[index] = true;
    if (row.state == RowState::Unchanged)
        row.state = RowState::Modified;
    emit rowChanged(m_pos);
}

void Recordset::writeRow(int index)
{
    Row &row = m_rows[index];
    if (row.state == RowState::Unchanged)
        return;
    QStringList cols;
    QVariantList vals;
    for (int c = 0; c < m_fields.size(); ++c) {
        if (row.changed[c]) {
            cols << quoteIdent(m_fields[c].name);
            vals << row.values[c];
        }
    }
    if (row.state == RowState::New) {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        const QString sql = cols.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(m_table))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdent(m_table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        m_conn->Execute(sql, vals);
        if (m_rowidIdentity) {
            row.identity = {QVariant(m_conn->lastInsertRowId())};
        } else {
            row.identity.clear();
            for (const QString &k : m_keyColumns)
                row.identity.push_back(row.values[fieldIndex(k)]);
        }
    } else {
        // The row is found by its identity and by the old values of the changed columns,
        // so a row changed by somebody else since it was read is not overwritten.
        QStringList sets, conds;
        for (const QString &c : cols)
            sets << c + QStringLiteral("=?");
        if (m_rowidIdentity) {
            conds << QStringLiteral("rowid=?");
            vals << row.identity.value(0);
        } else {
            for (int k = 0; k < m_keyColumns.size(); ++k) {
                conds << quoteIdent(m_keyColumns[k]) + QStringLiteral(" IS ?");
                vals << row.identity.value(k);
            }
        }
        for (int c = 0; c < m_fields.size(); ++c) {
            if (row.changed[c]) {
                conds << quoteIdent(m_fields[c].name) + QStringLiteral(" IS ?");
                vals << row.original[c];
            }
        }
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(quoteIdent(m_table), sets.join(QLatin1Char(',')), conds.join(QStringLiteral(" AND ")));
        // A view's INSTEAD OF trigger reports no changed rows of its own.
        if (m_conn->Execute(sql, vals) == 0 && !m_isView)
            throw AppError(-2147217864, QStringLiteral("无法为更新定位行。一些值可能已在最后一次读取后已更改。"));
        if (!m_rowidIdentity)
            for (int k = 0; k < m_keyColumns.size(); ++k)
                row.identity[k] = row.values[fieldIndex(m_keyColumns[k])];
    }
    row.original = row.values;
    row.changed.fill(false);
    row.state = RowState::Unchanged;
}

void Recordset::Update()
{
    requireUpdatable();
    requireCurrent();
    writeRow(m_pos);
}

void Recordset::UpdateBatch()
{
    requireUpdatable();
    requireOpen();
    for (int i = 0; i < m_rows.size(); ++i)
        writeRow(i);
}

void Recordset::CancelUpdate()
{
    requireUpdatable();
    requireCurrent();
    Row &row = m_rows[m_pos];
    if (row.state == RowState::New) {
        const int at = m_pos;
        m_rows.remove(at);
        emit rowsRemoved(at, at);
        m_pos = std::min(at, int(m_rows.size()));
        emit positionChanged();
        return;
    }
    row.values = row.original;
    row.changed.fill(false);
    row.state = RowState::Unchanged;
    emit rowChanged(m_pos);
}

void Recordset::Delete()
{
    requireUpdatable();
    requireCurrent();
    Row &row = m_rows[m_pos];
    if (row.state != RowState::New) {
        QStringList conds;
        QVariantList vals;
        if (m_rowidIdentity) {
            conds << QStringLiteral("rowid=?");
            vals << row.identity.value(0);
        } else {
            for (int k = 0; k < m_keyColumns.size(); ++k) {
                conds << quoteIdent(m_keyColumns[k]) + QStringLiteral(" IS ?");
                vals << row.identity.value(k);
            }
        }
        m_conn->Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoteIdent(m_table), conds.join(QStringLiteral(" AND "))), vals);
    }
    const int at = m_pos;
    m_rows.remove(at);
    emit rowsRemoved(at, at);
    // The cursor stays on the deleted place: the next row moves into it, or EOF.
    m_pos = std::min(at, int(m_rows.size()));
    emit positionChanged();
}

} // namespace db
