#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

enum class ObjectState { Closed = 0, Open = 1 };

// One SQLite database file. Never creates a missing file.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Raises GenericFailure with the engine's text when the file cannot be opened.
    void Open(const QString &path);
    void Close();
    ObjectState State() const { return m_db ? ObjectState::Open : ObjectState::Closed; }
    bool isOpen() const { return m_db != nullptr; }
    const QString &path() const { return m_path; }

    void BeginTrans();
    void CommitTrans();
    // Only when a transaction is open; otherwise nothing happens.
    void RollbackTrans();
    bool inTransaction() const;

    // Runs one statement with bound values; returns the number of rows it changed.
    int Execute(const QString &sql, const QVariantList &values = {});
    // Runs a script of statements without values (schema building).
    void ExecuteScript(const QString &sql);
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    qint64 lastInsertRowId() const;

    sqlite3 *handle() const { return m_db; }
    // Throws the engine's current error as an AppError.
    [[noreturn]] void raiseEngineError(const QString &context = {}) const;

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
};

// Prepares a statement and binds the values by position; the caller finalizes it.
sqlite3_stmt *prepareBound(const Connection &conn, const QString &sql, const QVariantList &values);
// Binds one value: Null, integer, real, Currency (REAL rounded to four decimals), text, date text.
void bindValue(const Connection &conn, sqlite3_stmt *stmt, int index, const QVariant &value);

// Opens a plain SQLite file read-write (used by maintenance and the workgroup file); raises on failure.
sqlite3 *openRawFile(const QString &path, bool create);

} // namespace db
