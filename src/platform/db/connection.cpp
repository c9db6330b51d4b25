/*
 * Wraps one SQLite handle. Open checks that the file exists, opens it read-write without creating
 * it, turns on foreign keys and delete-journal mode, and probes sqlite_master so that a file that
 * is no database fails at once. Statements go through prepareBound, which checks the placeholder
 * count and binds QVariants by position; Execute and scalar step them, and a scoped Statement
 * holder finalizes them. Engine failures become GenericFailure AppErrors carrying the engine's
 * text, and use of a closed connection raises 3704.
 */
#include "connection.h"

#include "apperror.h"
#include "currency.h"
#include "dbvalues.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace db {

namespace {

// Finalizes the prepared statement when the holder leaves scope, including when raiseEngineError
// throws during stepping.
class Statement {
public:
    explicit Statement(sqlite3_stmt *s) : m_s(s) {}
    ~Statement() { sqlite3_finalize(m_s); }
    sqlite3_stmt *get() const { return m_s; }
private:
    sqlite3_stmt *m_s;
};

} // namespace

// A failed open can still leave an allocated handle, which is closed before raising; a null handle
// means the engine ran out of memory.
sqlite3 *openRawFile(const QString &path, bool create)
{
    sqlite3 *handle = nullptr;
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("out of memory");
        sqlite3_close(handle);
        throw AppError(RuntimeErr::GenericFailure, msg);
    }
    // A locked database is retried for up to five seconds before a statement fails as busy.
    sqlite3_busy_timeout(handle, 5000);
    return handle;
}

Connection::~Connection()
{
    Close();
}

// A second Open on an open connection does nothing, even when given another path. The file check
// gives a readable error before the engine is asked.
void Connection::Open(const QString &path)
{
    if (m_db)
        return;
    if (!QFileInfo(path).isFile())
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("Could not find file '%1'.").arg(path));
    m_db = openRawFile(path, false);
    m_path = path;
    // Any failure of the setup or the probe closes the handle again, so a failed Open leaves the
    // connection closed.
    try {
        ExecuteScript(QStringLiteral("PRAGMA foreign_keys=ON; PRAGMA journal_mode=DELETE;"));
        // Fails here when the file is no database at all.
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (...) {
        Close();
        throw;
    }
}

// An open transaction is rolled back first. close_v2 lets the engine finish closing once
// outstanding statements are finalized.
void Connection::Close()
{
    if (!m_db)
        return;
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// The engine's last message, with the context in front when given, for example "insert: " followed
// by the engine's text.
void Connection::raiseEngineError(const QString &context) const
{
    QString msg = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("Operation is not allowed when the object is closed.");
    if (!context.isEmpty())
        msg = context + QStringLiteral(": ") + msg;
    throw AppError(RuntimeErr::GenericFailure, msg);
}

static void requireOpen(const Connection &c)
{
    if (!c.isOpen())
        throw AppError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
}

// IMMEDIATE takes the write lock at once, so a competing writer makes this call fail, after the
// busy timeout, rather than the first write.
void Connection::BeginTrans()
{
    requireOpen(*this);
    Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

void Connection::CommitTrans()
{
    requireOpen(*this);
    Execute(QStringLiteral("COMMIT"));
}

// Unlike CommitTrans, this raises nothing on a closed connection and ignores the rollback's own
// result.
void Connection::RollbackTrans()
{
    if (inTransaction())
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Connection::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

// Currency is bound as REAL raw/10000, for example raw 123450 becomes 12.345. Bool becomes 0 or 1,
// dates become database text, and any other type becomes its string. Text and blobs are bound as
// transient because their buffers die at the end of each case.
void bindValue(const Connection &conn, sqlite3_stmt *stmt, int index, const QVariant &v)
{
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else if (v.metaType() == QMetaType::fromType<Currency>()) {
        const Currency c = v.value<Currency>();
        rc = sqlite3_bind_double(stmt, index, double(c.raw()) / double(Currency::kScale));
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
        case QMetaType::UShort: case QMetaType::Long: case QMetaType::Char: case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt, index, v.toLongLong());
            break;
        case QMetaType::Double: case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, v.toDouble());
            break;
        case QMetaType::QDate: {
            const QByteArray t = toDbText(v.toDate()).toUtf8();
            rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            const QByteArray t = toDbText(v.toDateTime()).toUtf8();
            rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        conn.raiseEngineError();
}

// The statement belongs to the caller only on success. It is finalized here before either the
// count error or a binding error is rethrown.
sqlite3_stmt *prepareBound(const Connection &conn, const QString &sql, const QVariantList &values)
{
    requireOpen(conn);
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(conn.handle(), text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        conn.raiseEngineError();
    if (sqlite3_bind_parameter_count(stmt) != values.size()) {
        sqlite3_finalize(stmt);
        throw AppError(RuntimeErr::GenericFailure,
                       QStringLiteral("Expected %1 parameters, got %2.").arg(sqlite3_bind_parameter_count(stmt)).arg(values.size()));
    }
    try {
        for (int i = 0; i < values.size(); ++i)
            bindValue(conn, stmt, i + 1, values.at(i));
    } catch (...) {
        sqlite3_finalize(stmt);
        throw;
    }
    return stmt;
}

// Result rows are stepped through and dropped. Any step result other than done raises the engine's
// error.
int Connection::Execute(const QString &sql, const QVariantList &values)
{
    Statement stmt(prepareBound(*this, sql, values));
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        raiseEngineError();
    return sqlite3_changes(m_db);
}

// The engine runs the statements in order and stops at the first failure; its message is allocated
// by the engine, so it is freed after being copied.
void Connection::ExecuteScript(const QString &sql)
{
    requireOpen(*this);
    char *err = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "error");
        sqlite3_free(err);
        throw AppError(RuntimeErr::GenericFailure, msg);
    }
}

// Only the first row is read, and column 0 is mapped by its storage type: integer as qlonglong,
// real as double, blob as bytes, text as QString. A null column and no row both give an invalid
// QVariant.
QVariant Connection::scalar(const QString &sql, const QVariantList &values)
{
    Statement stmt(prepareBound(*this, sql, values));
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_DONE)
        return {};
    if (rc != SQLITE_ROW)
        raiseEngineError();
    switch (sqlite3_column_type(stmt.get(), 0)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt.get(), 0)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt.get(), 0));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt.get(), 0)), sqlite3_column_bytes(stmt.get(), 0));
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 0)), sqlite3_column_bytes(stmt.get(), 0));
    }
}

// Returns 0 when the connection is closed.
qint64 Connection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

} // namespace db
