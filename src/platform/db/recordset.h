#pragma once

#include "currency.h"
#include "rowstore.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

namespace db {

class Connection;

// A client-side snapshot of a query's rows. Every row is fetched at open and the statement
// is finalized at once, so an open result set never blocks a commit.
// Values: Null is an invalid QVariant; integers qlonglong; money Currency (MONEY columns and
// the columns a saved query declares as money); DATETIME columns QDateTime (the stored zero
// date as a null QDateTime); BOOLEAN columns bool.
// Result sets are made by the engine's query functions (query.h), never by windows.
class Recordset : public QObject {
    Q_OBJECT
public:
    ~Recordset() override;

    bool isOpen() const { return m_open; }
    void Close();
    // Runs the same text with the same values again and goes to the first row.
    void Requery();

    // Fields
    int fieldCount() const { return int(m_fields.size()); }
    QString fieldName(int index) const;
    int fieldIndex(const QString &name) const; // -1 when unknown
    QVariant value(int index) const;
    QVariant value(const QString &name) const;
    bool isNull(const QString &name) const { return isNullValue(value(name)); }
    static bool isNullValue(const QVariant &v) { return !v.isValid() || v.isNull(); }
    // Typed reads: Null raises 94. A money value read as a whole number is rounded half to even.
    qint32 intValue(const QString &name) const;
    QString text(const QString &name) const;
    QString textOrEmpty(const QString &name) const; // Null read as ""
    Currency currency(const QString &name) const;
    bool boolValue(const QString &name) const;
    QDateTime dateTime(const QString &name) const;
    QDate dateOrZero(const QString &name) const; // Null and the stored zero date read as the zero date

    // Cursor
    bool isBOF() const;
    bool isEOF() const;
    int RecordCount() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // 1-based position of the current row; 0 before the first, RecordCount()+1 past the last.
    int AbsolutePosition() const { return m_pos + 1; }
    void setAbsolutePosition(int position);

    // Sort text as "field [ASC|DESC], ..."; an empty text restores query order.
    void setSort(const QString &sort);
    // Moves to the next row (from the current one, included) whose field equals value
    // (texts compared without case); EOF when none. Returns whether one was found.
    bool Find(const QString &field, const QVariant &value);

    // Writing, on an updatable result set: the current row's changed values are written
    // back by Update.
    void setValue(const QString &name, const QVariant &value);
    void setValue(int index, const QVariant &value);
    void Update();

    // Row access without moving the cursor (grids).
    QVariant valueAt(int row, int column) const;
    // The same for drawing the value as text: a date-time holds its stored date and time in
    // UTC, which reads the same and costs no look-up of the local time zone per value.
    QVariant displayValueAt(int row, int column) const;

signals:
    void positionChanged();
    void rowsReset();
    void rowChanged(int row);

private:
    friend std::shared_ptr<Recordset> query(Connection &, const QString &, const QVariantList &, int, const QStringList &);
    friend std::shared_ptr<Recordset> queryForUpdate(Connection &, const QString &, const QString &, const QVariantList &,
                                                     const QStringList &, int);

    enum class RowState : quint8 { Unchanged, Modified };
    enum class Kind : quint8 { Plain, Money, DateTime, Boolean };
    struct Field {
        QString name;
        Kind kind = Kind::Plain;
        bool money = false; // compared as money in the row-changed test
    };
    // A row that has been written to or added: its values as QVariants.
    struct Edit {
        QVector<QVariant> values;
        QVector<QVariant> original;
        QVector<QVariant> identity;
        QVector<bool> changed;
        RowState state = RowState::Unchanged;
    };

    Recordset() = default;
    bool isUpdatable() const { return !m_table.isEmpty(); }
    void load();
    void requireOpen() const;
    void requireCurrent() const;
    void requireUpdatable() const;
    void writeRow(int storeRow);
    void applySort();
    void setPos(int pos);
    QVariant cell(int storeRow, int column) const;
    Edit &editOf(int storeRow);
    QVector<QVariant> identityOf(int storeRow) const;
    QString whereIdentity(const QVector<QVariant> &identity, QVariantList *values) const;

    Connection *m_conn = nullptr;
    QString m_sql;
    QVariantList m_values;
    QStringList m_moneyColumns;
    int m_maxRecords = 0;
    QString m_table;
    QStringList m_keyColumns;
    bool m_rowidIdentity = false;
    bool m_isView = false;

    bool m_open = false;
    QVector<Field> m_fields;
    QHash<QString, int> m_index;
    RowStore m_store;
    std::vector<qint32> m_order; // display order: store rows
    std::vector<qint64> m_rowids; // per store row, when rows are found by rowid
    QHash<int, Edit> m_edits;
    int m_pos = -1;
    QString m_sort;
};

using RecordsetPtr = std::shared_ptr<Recordset>;

} // namespace db
