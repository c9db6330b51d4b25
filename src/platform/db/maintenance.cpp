/*
 * Runs whole-file operations on database files through raw engine handles, which RawDb closes at
 * scope end. backupInto copies a source into a ".tmp" file beside the target and renames it over
 * the target. compactInPlace checks that nobody else holds the source and that it is sound,
 * vacuums it into the target, then renames the target over the source. In both, the destination is
 * replaced only by the final rename, so a failure leaves it as it was. readProperty reads one
 * db_property value, and sqlQuote quotes text as an SQL literal.
 */
#include "maintenance.h"

#include "apperror.h"
#include "connection.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sqlite3.h>

namespace db {

namespace {

// Each try block below declares its RawDb objects inside itself, so every handle is closed before
// the file is renamed or removed after that block.
struct RawDb {
    sqlite3 *h = nullptr;
    ~RawDb() { if (h) sqlite3_close_v2(h); }
};

std::function<bool(const QString &, const QString &)> &renameFn()
{
    static std::function<bool(const QString &, const QString &)> fn;
    return fn;
}

// std::rename replaces an existing destination. The hook lets tests make the replacement fail.
bool atomicRename(const QString &from, const QString &to)
{
    if (renameFn())
        return renameFn()(from, to);
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

[[noreturn]] void missing(const QString &path)
{
    throw AppError(RuntimeErr::GenericFailure, QStringLiteral("Could not find file '%1'.").arg(path));
}

[[noreturn]] void engineError(sqlite3 *h)
{
    throw AppError(RuntimeErr::GenericFailure, QString::fromUtf8(h ? sqlite3_errmsg(h) : "out of memory"));
}

void exec(sqlite3 *h, const char *sql)
{
    if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        engineError(h);
}

} // namespace

void Maintenance::setRenameForTesting(std::function<bool(const QString &, const QString &)> rename)
{
    renameFn() = std::move(rename);
}

void Maintenance::backupInto(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isFile())
        missing(source);
    if (!QFileInfo(target).isFile())
        missing(target);
    const QString temp = target + QStringLiteral(".tmp");
    // A leftover file of that name, for example from a failed earlier run, is removed first so
    // that it is not used as the backup destination.
    QFile::remove(temp);
    try {
        RawDb src{openRawFile(source, false)};
        RawDb dst{openRawFile(temp, true)};
        sqlite3_backup *b = sqlite3_backup_init(dst.h, "main", src.h, "main");
        if (!b)
            engineError(dst.h);
        int rc;
        // Passing -1 copies every remaining page in one step. While another connection holds a
        // lock, the step is retried every 50 ms, with no limit on retries.
        while ((rc = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(50);
        // finish is called before rc is examined, so the backup object is released on both the
        // success and the failure path.
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE)
            engineError(dst.h);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    // Both handles are closed by now; they lived only in the try block.
    if (!atomicRename(temp, target)) {
        QFile::remove(temp);
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("Could not replace '%1'.").arg(target));
    }
}

void Maintenance::compactInPlace(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isFile())
        missing(source);
    if (QFileInfo::exists(target))
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("File '%1' already exists.").arg(target));
    bool wrote = false;
    try {
        RawDb src{openRawFile(source, false)};
        // With a zero timeout, BEGIN EXCLUSIVE fails at once instead of waiting for another user's
        // work to end.
        sqlite3_busy_timeout(src.h, 0);
        // An exclusive lock tells whether anybody else has the file open for work.
        if (sqlite3_exec(src.h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const int code = sqlite3_errcode(src.h);
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                throw AppError(DatabaseBusy, QString::fromUtf8(sqlite3_errmsg(src.h)));
            engineError(src.h);
        }
        // The exclusive lock serves only as a probe and is released right away; the check and the
        // vacuum run without it.
        exec(src.h, "COMMIT");
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(src.h, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
            engineError(src.h);
        QString verdict;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            verdict = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        // A sound file gives the single row "ok". Otherwise the first row's text becomes the
        // message, or the engine's message when no row came back.
        if (verdict != QLatin1String("ok"))
            throw AppError(RuntimeErr::GenericFailure, verdict.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(src.h)) : verdict);
        if (sqlite3_prepare_v2(src.h, "VACUUM INTO ?1", -1, &stmt, nullptr) != SQLITE_OK)
            engineError(src.h);
        const QByteArray t = target.toUtf8();
        // Binding the path keeps any quote in it from breaking the SQL; SQLITE_TRANSIENT makes the
        // engine copy the bytes.
        sqlite3_bind_text(stmt, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        // Set before the step: from here on a partial target may exist and is removed on failure.
        // Earlier failures leave the target path alone, since it did not exist.
        wrote = true;
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            engineError(src.h);
    } catch (...) {
        if (wrote)
            QFile::remove(target);
        throw;
    }
    // The compacted copy takes the source's place, so after success the target path no longer
    // exists.
    if (!atomicRename(target, source)) {
        QFile::remove(target);
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("Could not replace '%1'.").arg(source));
    }
}

QString Maintenance::readProperty(const QString &databaseFile, const QString &name)
{
    if (!QFileInfo(databaseFile).isFile())
        missing(databaseFile);
    RawDb db{openRawFile(databaseFile, false)};
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db.h, "SELECT value FROM db_property WHERE name=?1", -1, &stmt, nullptr) != SQLITE_OK)
        engineError(db.h);
    const QByteArray n = name.toUtf8();
    sqlite3_bind_text(stmt, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    QString value;
    // A missing row or a NULL value gives an empty string. A file without a db_property table
    // fails at prepare and throws instead.
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return value;
}

QString sqlQuote(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // %Q wraps the text in single quotes and doubles each quote inside it, so it's becomes
    // 'it''s'.
    char *q = sqlite3_mprintf("%Q", utf8.constData());
    const QString out = QString::fromUtf8(q);
    sqlite3_free(q);
    return out;
}

} // namespace db
