#pragma once

#include "engineonly.h"

#include "folderlock.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

enum class ObjectState { Closed = 0, Open = 1 };

// A prepared statement a connection keeps for its text; busy while a Statement uses it.
// Entries stay where they are while others come and go, so a statement goes back without a
// look-up.
struct CachedStatement {
    sqlite3_stmt *stmt = nullptr;
    bool busy = false;
};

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

    // Raises GenericFailure with the engine's text when the file cannot be opened, and
    // LocalDisk::NetworkFolder for the program's database on a network file system.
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

    // What was read from the file and may be kept while it is unchanged (what a saved query
    // stands for), inside the transactions of this connection: an invalid QVariant outside a
    // transaction, once the connection has closed, or when a commit of this connection or
    // another has changed the file since it was kept.
    QVariant remembered(const QString &key);
    void remember(const QString &key, const QVariant &value);

private:
    friend class Statement;
    friend class Transaction;
    struct TextHash {
        size_t operator()(const QByteArray &text) const { return qHash(text); }
    };
    // The entry of that text, now busy (its statement still to prepare when the text is new);
    // nullptr when it is busy already or the cache is full.
    CachedStatement *takeStatement(const QByteArray &sql);
    // Drops the entry of a statement that failed (its user finalizes the statement).
    void forgetStatement(const QByteArray &sql);
    void dropStatements();

    sqlite3 *m_db = nullptr;
    QString m_path;
    quint64 m_generation = 0;
    std::unordered_map<QByteArray, CachedStatement, TextHash> m_statements;
    unsigned int dataVersion() const;
    QHash<QString, QVariant> m_remembered;
    unsigned int m_rememberedVersion = 0;
    FolderLock m_lock;
    int m_savepoints = 0;
};

// What the engine is handed for a file's path, wherever it opens one (a connection, the target
// of VACUUM INTO): always that file, whatever characters its name holds.
QString engineFileName(const QString &path);

// Quotes a name for SQL ("order" stays a table name).
QString quoteIdent(const QString &name);

} // namespace db
