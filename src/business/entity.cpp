/*
 * Turns each class's table definition into SQL and moves rows between the engine and objects
 * through Column callbacks. Table's constructor builds the statement texts once. Reads convert
 * every column before any property changes. Writes bind the key values first, then one value per
 * column. StoredRow::load and BasicEntity::Save drive these calls, Save inside one SaveScope frame
 * that may take a new ID before the insert. The col helpers convert stored values and raise the
 * engine errors on Null or a mismatched type.
 */
#include "entity.h"

#include "connection.h"
#include "dbtool.h"
#include "dbvalues.h"
#include "errenum.h"
#include "savescope.h"
#include "statement.h"

#include <type_traits>

namespace biz {

// The length tested is that of db::trimBlanks(value), but the value is stored as given. Blanks
// that trimBlanks drops therefore never count toward the 25, yet they are still written.
const TextRule kRemarkRule{25, AppErr::RemarkOver, 0, TextRule::Store::AsIs};

QString checkedText(const QString &value, const TextRule &rule)
{
    const QString trimmed = db::trimBlanks(value);
    if (rule.emptyErr != 0 && trimmed.isEmpty())
        raise(rule.emptyErr);
    // For "  ab " with limit 3, a trimmed length of 2 passes, while countUntrimmed measures 5 and
    // raises overErr.
    const qsizetype length = rule.countUntrimmed ? value.size() : trimmed.size();
    if (length > rule.limit)
        raise(rule.overErr);
    switch (rule.store) {
    case TextRule::Store::Trimmed: return trimmed;
    case TextRule::Store::Upper: return trimmed.toUpper();
    case TextRule::Store::AsIs: return value;
    }
    return value;
}

namespace col {

db::Currency moneyOf(const QVariant &v)
{
    if (!v.isValid())
        db::raiseInvalidUseOfNull();
    // An integer column arrives as LongLong and a real as Double. Anything else is parsed as text
    // by Currency::fromString, unless it already holds a Currency.
    switch (v.typeId()) {
    case QMetaType::LongLong: return db::Currency::fromInt(v.toLongLong());
    case QMetaType::Double: return db::Currency::fromDouble(v.toDouble());
    default:
        if (v.metaType() == QMetaType::fromType<db::Currency>())
            return v.value<db::Currency>();
        return db::Currency::fromString(v.toString());
    }
}

qint64 wholeOf(const QVariant &v)
{
    if (!v.isValid())
        db::raiseInvalidUseOfNull();
    // Reals and Currency values are reduced to a whole number by Currency::toWhole. Any other
    // value must convert to an integer: text "12" gives 12, and "12a" raises a type mismatch.
    if (v.typeId() == QMetaType::Double || v.metaType() == QMetaType::fromType<db::Currency>())
        return moneyOf(v).toWhole();
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (!ok)
        db::raiseTypeMismatch();
    return n;
}

QDateTime dateTimeOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    return db::fromDbText(v.toString());
}

QDate optionalDateOf(const QVariant &stored)
{
    if (stored.isValid())
        return dateTimeOf(stored).date();
    if (isLibraryBuild())
        db::raiseInvalidUseOfNull();
    return QDate();
}

QVariant optionalDateValue(const QDate &date)
{
    if (isLibraryBuild())
        return QVariant(date.isValid() ? date : db::zeroDateStorage());
    // Outside the library build, a null date and the stored zero date are both written as Null, so
    // both read back as a null QDate.
    return date.isValid() && date != db::zeroDateStorage() ? QVariant(date) : QVariant();
}

} // namespace col

Row::~Row()
{
    SaveScope::forget(this);
}

Table::Table(Def def)
    : m_def(std::move(def))
{
    // Example, with quoting left out: name t, key ID and columns A, B give "INSERT INTO t(ID,A,B)
    // VALUES(?,?,?)" and "UPDATE t SET A=?,B=? WHERE ID=?". The select list holds only A and B, in
    // the order readColumns reads them by position.
    QStringList cols, keyConds, marks, sets;
    for (const Column &c : m_def.columns) {
        cols << db::quoteIdent(c.name);
        sets << db::quoteIdent(c.name) + QStringLiteral("=?");
    }
    QStringList insertCols;
    for (const QString &k : m_def.keys) {
        keyConds << db::quoteIdent(k) + QStringLiteral("=?");
        insertCols << db::quoteIdent(k);
    }
    insertCols << cols;
    for (int i = 0; i < insertCols.size(); ++i)
        marks << QStringLiteral("?");
    const QString table = db::quoteIdent(m_def.name);
    const QString list = cols.join(QLatin1Char(','));
    const QString insert = QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(table, insertCols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    m_insert = insert.toUtf8();
    m_selectFirst = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1").arg(list, table);
    // In this case m_where, m_select, m_update, m_delete and m_upsert stay empty, so only insert
    // and readFirst have a statement.
    if (keyConds.isEmpty())
        return; // rows without key are only appended
    m_where = keyConds.join(QStringLiteral(" AND "));
    QStringList excluded;
    for (const Column &c : m_def.columns)
        excluded << db::quoteIdent(c.name) + QStringLiteral("=excluded.") + db::quoteIdent(c.name);
    m_upsert = QStringLiteral("%1 ON CONFLICT(%2) DO UPDATE SET %3")
                   .arg(insert, insertCols.mid(0, m_def.keys.size()).join(QLatin1Char(',')), excluded.join(QLatin1Char(',')))
                   .toUtf8();
    // Lines may repeat a key: the first one written, whichever index serves the key.
    m_select = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid LIMIT 1").arg(list, table, m_where);
    m_update = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QLatin1Char(',')), m_where);
    m_delete = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, m_where);
}

QVariantList Table::readColumns(const QString &sql, const QVariantList &key, bool *found) const
{
    db::Statement stmt(SharedConnection(), sql, key);
    QVariantList converted;
    *found = stmt.step();
    if (!*found)
        return converted;
    converted.reserve(qsizetype(m_def.columns.size()));
    // Every column is converted before assignAll runs, so a raise from any convert leaves the
    // object untouched.
    for (int i = 0; i < int(m_def.columns.size()); ++i)
        converted.push_back(m_def.columns[size_t(i)].convert(stmt.rawValue(i)));
    return converted;
}

void Table::assignAll(Row &row, const QVariantList &converted) const
{
    for (size_t i = 0; i < m_def.columns.size(); ++i)
        m_def.columns[i].assign(row, converted[qsizetype(i)]);
}

bool Table::read(Row &row, const QVariantList &key) const
{
    bool found = false;
    const QVariantList values = readColumns(m_select, key, &found);
    if (found)
        assignAll(row, values);
    return found;
}

bool Table::readFirst(Row &row) const
{
    bool found = false;
    const QVariantList values = readColumns(m_selectFirst, {}, &found);
    if (found)
        assignAll(row, values);
    return found;
}

void Table::insert(Row &row, const QVariantList &key) const
{
    QVariantList values = key;
    for (const Column &c : m_def.columns)
        values << c.value(row);
    db::Statement(SharedConnection(), m_insert, values).execute();
}

void Table::upsert(Row &row, const QVariantList &key) const
{
    QVariantList values = key;
    for (const Column &c : m_def.columns)
        values << c.value(row);
    db::Statement(SharedConnection(), m_upsert, values).execute();
}

bool Table::update(Row &row, const QVariantList &key) const
{
    QVariantList values;
    QStringList sets;
    bool keepSome = false;
    for (const Column &c : m_def.columns) {
        // A kept column leaves the SET list and binds nothing, so the statement is built per call.
        // With columns A, B, C and B kept, "UPDATE t SET A=?,C=? WHERE ID=?" binds A, then C, then
        // the key.
        if (c.keepOnUpdate && c.keepOnUpdate(row)) {
            keepSome = true;
            continue;
        }
        sets << db::quoteIdent(c.name) + QStringLiteral("=?");
        values << c.value(row);
    }
    values << key;
    const QString sql = keepSome ? QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                       .arg(db::quoteIdent(m_def.name), sets.join(QLatin1Char(',')), m_where)
                                 : m_update;
    return db::Statement(SharedConnection(), sql, values).execute() > 0;
}

void Table::remove(const QVariantList &key) const
{
    db::Statement(SharedConnection(), m_delete, key).execute();
}

template <class Key>
void StoredRow<Key>::load(const Key &id)
{
    const Table &t = table();
    // raiseNotFound does not return, so a failed load keeps the previous key and cache flag.
    if (!t.read(*this, {QVariant::fromValue(id)}))
        raiseNotFound();
    m_id = id;
    m_isGetData = true;
}

template <class Key>
void StoredRow<Key>::raiseNotFound() const
{
    raise(this->table().notFoundErr());
}

template <class Key>
void BasicEntity<Key>::Save()
{
    const Table &t = this->table();
    SaveScope::run(t.saveErrText(), [&] {
        Key &id = this->m_id;
        if constexpr (std::is_same_v<Key, qint32>) {
            // ID 0 means the row was never saved: newId fills id from the MAX_ID row named by
            // maxIdKey, and the row is then inserted with that ID.
            if (id == 0) {
                SaveScope::newId(t.maxIdKey(), id, *this);
                beforeWrite();
                t.insert(*this, {id});
                return;
            }
            beforeWrite();
            if (!t.update(*this, {id}))
                db::raiseNoCurrentRecord();
        } else {
            static_assert(std::is_same_v<Key, QString>);
            beforeWrite();
            // A text key is the caller's: the save tries an update first and inserts when no row
            // has that key.
            if (!t.update(*this, {id}))
                t.insert(*this, {id});
        }
    });
}

void AppendedRow::Save()
{
    const Table &t = table();
    SaveScope::run(t.saveErrText(), [&] { t.insert(*this); });
}

// These members are defined only in this file, so each key type used elsewhere is instantiated
// here to back the header's extern declarations. A BasicEntity<qint16> would fail the
// static_assert in Save.
template class StoredRow<qint16>;
template class StoredRow<qint32>;
template class StoredRow<QString>;
template class BasicEntity<qint32>;
template class BasicEntity<QString>;

} // namespace biz
