#include "connection.h"

#include "apperror.h"
#include "clockvfs.h"
#include "localdisk.h"
#include "reasons.h"
#include "statement.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {
// Enough for every statement the program writes; text built at run time beyond it is not kept.
constexpr int kCacheLimit = 256;
// How long a connection waits for others that hold the file, at its start as in a save.
constexpr int kBusyTimeoutMs = 5000;

// Leaving the rollback journal (a compaction and the build leave the file in it) rewrites the
// file's header under the exclusive lock, after reading it under a shared one. A connection
// holding that shared lock never waits for another that is writing or switching too (each
// would wait for the other), so the engine answers busy at once without the busy handler: the
// switch is tried again until the busy timeout has run out. Returns the engine's last answer.
int useWriteAheadLog(sqlite3 *db)
{
    const QDeadlineTimer deadline(kBusyTimeoutMs);
    for (int pause = 1;; pause = std::min(2 * pause, 50)) {
        const int rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if ((rc & 0xff) != SQLITE_BUSY || deadline.hasExpired())
            return rc;
        sqlite3_sleep(pause);
    }
}
} // namespace

QString engineFileName(const QString &path)
{
    // Debian's engine reads every name that begins with "file:" as a URI, whatever the open's
    // flags; only such a name can, so "./" in front keeps a relative one a plain file name.
    if (path.startsWith(QLatin1String("file:")))
        return QStringLiteral("./") + path;
    return path;
}

QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

Connection::~Connection()
{
    Close();
}

void Connection::Open(const QString &path, OpenMode mode)
{
    if (m_db)
        return;
    if (mode != OpenMode::Create && !QFileInfo(path).isFile())
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("找不到文件“%1”。").arg(path));
    if (mode == OpenMode::Database) {
        // Before the lock file or the log is made: a database on a share is left untouched.
        LocalDisk::require(path);
        // Taken before the file is opened: a compaction running elsewhere replaces it first.
        m_lock.lockShared(path);
    }
    sqlite3 *handle = nullptr;
    // Every connection lives on the one thread that made it: no locking per call.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    // Names as URIs let the database's connection attach rows kept in memory (PrivateTables).
    if (mode == OpenMode::Database)
        flags |= SQLITE_OPEN_URI;
    if (sqlite3_open_v2(engineFileName(path).toUtf8().constData(), &handle, flags, clockVfsName()) != SQLITE_OK) {
        const QString msg = engineReason(handle);
        sqlite3_close(handle);
        m_lock.release();
        throw AppError(RuntimeErr::GenericFailure, msg);
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    m_db = handle;
    m_path = path;
    ++m_generation;
    if (mode != OpenMode::Database)
        return;
    try {
        // A commit is on disk when it returns. The write-ahead log is folded back into the file
        // when the last connection closes, so between runs the file alone is the database.
        ExecuteScript(QStringLiteral("PRAGMA foreign_keys=ON"));
        if (useWriteAheadLog(m_db) != SQLITE_OK)
            raiseEngineError();
        ExecuteScript(QStringLiteral("PRAGMA synchronous=FULL"));
        // Fails here when the file is no database at all.
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (...) {
        Close();
        throw;
    }
}

void Connection::Close()
{
    if (!m_db)
        return;
    dropStatements();
    m_remembered.clear();
    // Closing rolls back whatever is still open.
    sqlite3_close_v2(m_db);
    m_lock.release();
    m_db = nullptr;
    m_savepoints = 0;
    ++m_generation;
}

void Connection::dropStatements()
{
    // Statements in use are finalized by their users, who see the connection has changed.
    for (const auto &[sql, cached] : m_statements)
        if (!cached.busy)
            sqlite3_finalize(cached.stmt);
    m_statements.clear();
}

CachedStatement *Connection::takeStatement(const QByteArray &sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        if (m_statements.size() >= kCacheLimit)
            return nullptr;
        it = m_statements.emplace(sql, CachedStatement{}).first;
    } else if (it->second.busy) {
        return nullptr;
    }
    it->second.busy = true;
    return &it->second;
}

void Connection::forgetStatement(const QByteArray &sql)
{
    m_statements.erase(sql);
}

unsigned int Connection::dataVersion() const
{
    unsigned int version = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK)
        raiseEngineError();
    return version;
}

QVariant Connection::remembered(const QString &key)
{
    // Outside a transaction another connection may have committed unseen: the version moves
    // only when this connection next reads.
    if (!inTransaction() || m_remembered.isEmpty())
        return {};
    if (dataVersion() != m_rememberedVersion) {
        m_remembered.clear();
        return {};
    }
    return m_remembered.value(key);
}

void Connection::remember(const QString &key, const QVariant &value)
{
    if (!inTransaction())
        return;
    const unsigned int version = dataVersion();
    if (version != m_rememberedVersion) {
        m_remembered.clear();
        m_rememberedVersion = version;
    }
    m_remembered.insert(key, value);
}

void Connection::raiseEngineError(const QString &context) const
{
    QString msg = m_db ? engineReason(m_db) : objectClosedError().description();
    if (!context.isEmpty())
        msg = context + QStringLiteral(": ") + msg;
    throw AppError(RuntimeErr::GenericFailure, msg);
}

void Connection::BeginTrans()
{
    Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

void Connection::CommitTrans()
{
    Execute(QStringLiteral("COMMIT"));
}

void Connection::RollbackTrans()
{
    if (!inTransaction())
        return;
    if (sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        raiseEngineError();
    m_savepoints = 0;
}

bool Connection::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

int Connection::Execute(const QString &sql, const QVariantList &values)
{
    Statement stmt(*this, sql, values);
    return stmt.execute();
}

void Connection::ExecuteScript(const QString &sql)
{
    if (!m_db)
        raiseObjectClosed();
    char *err = nullptr;
    if (const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err); rc != SQLITE_OK) {
        const QString msg = engineReason(rc, err ? err : sqlite3_errmsg(m_db));
        sqlite3_free(err);
        throw AppError(RuntimeErr::GenericFailure, msg);
    }
}

QVariant Connection::scalar(const QString &sql, const QVariantList &values)
{
    Statement stmt(*this, sql, values);
    if (!stmt.step())
        return {};
    return stmt.rawValue(0);
}

qint64 Connection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

} // namespace db
