#pragma once

#include "folderlock.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

enum class ObjectState { Closed = 0, Open = 1 };

// Database: the program's database file, which must exist; the connection holds its folder
// lock shared while it is open. File: any SQLite file of ours that must exist (the workgroup
// file, maintenance copies), as it is. Create: the same, made when missing.
enum class OpenMode { Database, File, Create };

// One SQLite database file. Never creates a missing file. Keeps its prepared statements for
// reuse until it closes.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Raises GenericFailure with the engine's text when the file cannot be opened.
    void Open(const QString &path, OpenMode mode = OpenMode::Database);
    void Close();
    ObjectState State() const { return m_db ? ObjectState::Open : ObjectState::Closed; }
    bool isOpen() const { return m_db != nullptr; }
    const QString &path() const { return m_path; }

    // A transaction begun and ended by hand (Transaction is the scoped form).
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
    // Changes on every open and close, so a statement can tell whether it still belongs here.
    quint64 generation() const { return m_generation; }
    // Throws the engine's current error as an AppError.
    [[noreturn]] void raiseEngineError(const QString &context = {}) const;

private:
    friend class Statement;
    friend class Transaction;
    sqlite3_stmt *takeStatement(const QByteArray &sql);
    void giveBack(const QByteArray &sql, sqlite3_stmt *stmt);
    void dropStatements();

    sqlite3 *m_db = nullptr;
    QString m_path;
    quint64 m_generation = 0;
    QHash<QByteArray, sqlite3_stmt *> m_idle;
    FolderLock m_lock;
    int m_savepoints = 0;
};

// Quotes a name for SQL ("order" stays a table name).
QString quoteIdent(const QString &name);

} // namespace db
