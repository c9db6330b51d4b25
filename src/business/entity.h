#pragma once

#include "apperror.h"
#include "currency.h"
#include "dbvalues.h"
#include "entityref.h"
#include "librarybuild.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtGlobal>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

namespace biz {

// How a text property is tested and stored.
struct TextRule {
    enum class Store { Trimmed, Upper, AsIs };
    int limit = 0;
    int overErr = 0;
    int emptyErr = 0;       // 0: the text may be empty
    Store store = Store::Trimmed;
    bool countUntrimmed = false;
};

// The remark of every master-data class and document: kept with its blanks.
extern const TextRule kRemarkRule;

// Tests a value in the rule's order (empty, then too long) and returns what to store;
// raises the first failing test with its fixed message.
QString checkedText(const QString &value, const TextRule &rule);

class Row;

// One column of a class's table: how the stored value becomes the property, and what a save
// writes. Made with the helpers of namespace col below.
struct Column {
    QString name;
    // The stored value (as the engine holds it) in the property's type; raises when the
    // property cannot hold it.
    std::function<QVariant(const QVariant &stored)> convert;
    std::function<void(Row &, const QVariant &converted)> assign;
    // The value a save writes (may load a referenced object for its ID).
    std::function<QVariant(Row &)> value;
    // On an update: whether the stored value stays as it is.
    std::function<bool(const Row &)> keepOnUpdate;
};

// A class's table, declared once: its name (quoted by the layer, so "order" is fine), its key
// columns (none for rows that are only appended), its other columns, and the texts of its
// failures. The select list, the read and the write all come from it.
class Table {
public:
    struct Def {
        QString name;
        QStringList keys;
        std::vector<Column> columns;
        QString maxIdKey;   // MAX_ID row for new numeric keys
        int notFoundErr = 0;
        QString saveErrText;
    };
    explicit Table(Def def);

    const QString &name() const { return m_def.name; }
    const QString &maxIdKey() const { return m_def.maxIdKey; }
    int notFoundErr() const { return m_def.notFoundErr; }
    const QString &saveErrText() const { return m_def.saveErrText; }

    // Reads the row with that key into row: every column is converted before any property
    // changes, so a failed read leaves the object as it was. False when there is no row.
    bool read(Row &row, const QVariantList &key) const;
    // The same for the oldest row of a table without key; false when the table is empty.
    bool readFirst(Row &row) const;
    void insert(Row &row, const QVariantList &key = {}) const;
    // Inserts the row, or overwrites the columns of the row that has that key.
    void upsert(Row &row, const QVariantList &key) const;
    // False when no row has that key.
    bool update(Row &row, const QVariantList &key) const;
    void remove(const QVariantList &key) const;

private:
    void assignAll(Row &row, const QVariantList &converted) const;
    QVariantList readColumns(const QString &sql, const QVariantList &key, bool *found) const;

    Def m_def;
    QString m_select, m_selectFirst, m_update, m_delete, m_where;
    QByteArray m_insert, m_upsert; // UTF-8, as the statements take them: saves write many rows
};

// An object that maps onto one row of its class's table.
class Row {
public:
    virtual ~Row();

protected:
    Row() = default;
    Row(const Row &) = default;
    Row &operator=(const Row &) = default;
    virtual const Table &table() const = 0;
};

// One row of one table, read by its key: a property per column, GetData as a one-row cache.
// Reference tables stop here; classes that write their row go on to BasicEntity.
template <class Key>
class StoredRow : public Row {
public:
    const Key &ID() const { return m_id; }
    void setID(const Key &id) { m_id = id; }
    bool IsGetData() const { return m_isGetData; }

    // Loads the row with that key; does nothing when that row is loaded already.
    void GetData(const Key &id)
    {
        if (m_isGetData && id == m_id)
            return;
        load(id);
    }

protected:
    // Reads the row with that key whatever is loaded; raises the class's not-found error
    // and changes nothing when there is none.
    void load(const Key &id);
    // The class's not-found error: its code with its fixed text, unless the class says otherwise.
    [[noreturn]] virtual void raiseNotFound() const;

    Key m_id{};
    bool m_isGetData = false;
};

// A row that is also written: Save inserts or overwrites it in one transaction.
// A numeric key is 0 until the first save, which takes a new one from MAX_ID; a text key is
// the caller's, and a save adds the row when that key has none and overwrites it otherwise.
template <class Key>
class BasicEntity : public StoredRow<Key> {
public:
    void Save();

protected:
    // Inside the save transaction, once the key is known and before the row is written
    // (documents write their lines here).
    virtual void beforeWrite() {}
};

using Entity = BasicEntity<qint32>;

// A row without key that is only ever appended (receipts, payments, the company record).
class AppendedRow : public Row {
public:
    // Appends the row inside the save frame; a failure raises SaveErr with the class's text.
    void Save();
};

extern template class StoredRow<qint16>;
extern template class StoredRow<qint32>;
extern template class StoredRow<QString>;
extern template class BasicEntity<qint32>;
extern template class BasicEntity<QString>;

// Column helpers: a name and the member that holds the column's property.
namespace col {

db::Currency moneyOf(const QVariant &stored);
qint64 wholeOf(const QVariant &stored);
QDateTime dateTimeOf(const QVariant &stored);

template <class C, class M>
Column member(const QString &name, M C::*m, std::function<QVariant(const QVariant &)> convert,
              std::function<QVariant(const M &)> write)
{
    Column c;
    c.name = name;
    c.convert = std::move(convert);
    c.assign = [m](Row &r, const QVariant &v) { static_cast<C &>(r).*m = v.value<M>(); };
    c.value = [m, write = std::move(write)](Row &r) { return write(static_cast<const C &>(r).*m); };
    return c;
}

// Text; Null reads as empty text.
template <class C>
Column text(const QString &name, QString C::*m)
{
    return member<C, QString>(
        name, m, [](const QVariant &v) { return QVariant(v.isValid() ? v.toString() : QString()); },
        [](const QString &s) { return QVariant(s); });
}

// Yes/no; Null fails the read.
template <class C>
Column flag(const QString &name, bool C::*m)
{
    return member<C, bool>(
        name, m,
        [](const QVariant &v) {
            if (!v.isValid())
                db::raiseInvalidUseOfNull();
            return QVariant(v.toLongLong() != 0);
        },
        [](const bool &b) { return QVariant(b); });
}

// A whole number of the member's width; Null fails the read, a value it cannot hold overflows.
template <class C, class N>
Column number(const QString &name, N C::*m)
{
    return member<C, N>(
        name, m,
        [](const QVariant &v) {
            const qint64 n = wholeOf(v);
            if (n < std::numeric_limits<N>::min() || n > std::numeric_limits<N>::max())
                db::raiseOverflow();
            return QVariant::fromValue(N(n));
        },
        [](const N &n) { return QVariant(qlonglong(n)); });
}

// Money; Null fails the read.
template <class C>
Column money(const QString &name, db::Currency C::*m)
{
    return member<C, db::Currency>(
        name, m, [](const QVariant &v) { return QVariant::fromValue(moneyOf(v)); },
        [](const db::Currency &c) { return QVariant::fromValue(c); });
}

// A date that may be missing: Null in the table, the zero date (a null QDate) in the object.
// Library build: the zero date is written as the stored zero date, and a Null fails the read
// with invalid use of Null (94).
QDate optionalDateOf(const QVariant &stored);
QVariant optionalDateValue(const QDate &date);

// Library build, keepOnNull: a Null leaves the property as it was instead of failing.
template <class C>
Column date(const QString &name, QDate C::*m, bool keepOnNull = false)
{
    Column c = member<C, QDate>(
        name, m,
        [keepOnNull](const QVariant &v) { return keepOnNull && !v.isValid() && isLibraryBuild() ? QVariant() : QVariant(optionalDateOf(v)); },
        [](const QDate &d) { return optionalDateValue(d); });
    c.assign = [m](Row &r, const QVariant &v) {
        if (v.isValid())
            static_cast<C &>(r).*m = v.toDate();
    };
    return c;
}

// A date with time of day that must be there; Null fails the read.
template <class C>
Column dateTime(const QString &name, QDateTime C::*m)
{
    return member<C, QDateTime>(
        name, m,
        [](const QVariant &v) {
            if (!v.isValid())
                db::raiseInvalidUseOfNull();
            return QVariant(dateTimeOf(v));
        },
        [](const QDateTime &d) { return QVariant(d); });
}

// A calendar date that must be there: Null fails the read; the zero date is written as the
// stored zero date.
template <class C>
Column day(const QString &name, QDate C::*m)
{
    return member<C, QDate>(
        name, m,
        [](const QVariant &v) {
            if (!v.isValid())
                db::raiseInvalidUseOfNull();
            return QVariant(dateTimeOf(v).date());
        },
        [](const QDate &d) { return QVariant(d); });
}

// The key of a referenced object. A save writes the object's ID, loading it by the key first
// when it is not loaded (so a reference to a missing row fails the save).
template <class C, class T, class K>
Column ref(const QString &name, EntityRef<T, K> C::*m)
{
    Column c;
    c.name = name;
    c.convert = [](const QVariant &v) {
        if constexpr (std::is_same_v<K, QString>)
            return QVariant(v.isValid() ? v.toString() : QString());
        else
            return QVariant::fromValue(K(wholeOf(v)));
    };
    c.assign = [m](Row &r, const QVariant &v) { (static_cast<C &>(r).*m).setKey(v.value<K>()); };
    c.value = [m](Row &r) { return QVariant::fromValue((static_cast<C &>(r).*m).get()->ID()); };
    return c;
}

// The key of a referenced object as held: a save writes it without loading the object.
template <class C, class T, class K>
Column refKey(const QString &name, EntityRef<T, K> C::*m)
{
    Column c = ref(name, m);
    c.value = [m](Row &r) { return QVariant::fromValue((static_cast<C &>(r).*m).key()); };
    return c;
}

} // namespace col

} // namespace biz
