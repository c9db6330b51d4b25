#pragma once

#include "currency.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace db {

class Connection;

// A client-side snapshot of a query's rows. Every row is fetched at open and the statement
// is finalized at once, so an open result set never blocks a commit.
// Values: Null is an invalid QVariant; integers qlonglong; MONEY columns Currency; DATETIME
// columns QDateTime (the stored zero date as a null QDateTime); BOOLEAN columns bool.
class Recordset : public QObject {
    Q_OBJECT
public:
    ~Recordset() override;

    // Read-only snapshot; maxRecords 0 means all rows.
    static std::shared_ptr<Recordset> open(Connection &conn, const QString &sql,
                                           const QVariantList &values = {}, int maxRecords = 0);
    // Updatable snapshot of one table or view: SELECT * FROM table [WHERE where].
    // Rows are identified by rowid, or by keyColumns when given (views).
    static std::shared_ptr<Recordset> openForUpdate(Connection &conn, const QString &table,
                                                    const QString &where = {},
                                                    const QVariantList &values = {},
                                                    const QStringList &keyColumns = {},
                                                    int maxRecords = 0);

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
    // Typed reads: Null raises 94.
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
    QString sort() const { return m_sort; }
    // Moves to the next row (from the current one, included) whose field equals value
    // (texts compared without case); EOF when none. Returns whether one was found.
    bool Find(const QString &field, const QVariant &value);

    // Writing (only on an updatable result set).
    bool isUpdatable() const { return !m_table.isEmpty(); }
    void AddNew();
    void setValue(const QString &name, const QVariant &value);
    void setValue(int index, const QVariant &value);
    void Update();      // writes the current row
    void UpdateBatch(); // writes every changed row
    void CancelUpdate();
    void Delete();      // deletes the current row at once

    // Row access without moving the cursor (grids).
    QVariant valueAt(int row, int column) const;

signals:
    void positionChanged();
    void rowsReset();
    void rowChanged(int row);
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);

private:
    enum class RowState { Unchanged, New, Modified };
    struct Field {
        QString name;
        QString declType;
    };
    struct Row {
        QVector<QVariant> values;
        QVector<QVariant> original;
        QVector<QVariant> identity;
        QVector<bool> changed;
        RowState state = RowState::Unchanged;
        int seq = 0; // place in query order
    };

    Recordset() = default;
    void load();
    void requireOpen() const;
    void requireCurrent() const;
    void requireUpdatable() const;
    void writeRow(int index);
    void applySort();
    void setPos(int pos);

    Connection *m_conn = nullptr;
    QString m_sql;
    QVariantList m_values;
    int m_maxRecords = 0;
    QString m_table;
    QStringList m_keyColumns;
    bool m_rowidIdentity = false;
    bool m_isView = false;

    bool m_open = false;
    QVector<Field> m_fields;
    QHash<QString, int> m_index;
    QVector<Row> m_rows;
    int m_nextSeq = 0;
    int m_pos = -1;
    QString m_sort;
};

using RecordsetPtr = std::shared_ptr<Recordset>;

} // namespace db
