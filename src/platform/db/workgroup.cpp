/*
 * Checks and sets user passwords in a workgroup file, an SQLite database whose account table holds
 * user names and password hashes. verify looks up the stored hash and hands it to
 * PasswordHash::verify, while setAccount creates the table when it is missing and stores a fresh
 * hash. Each call opens the file through openRawFile and closes it when its RawDb goes out of
 * scope, also when an AppError is thrown.
 */
#include "workgroup.h"

#include "apperror.h"
#include "connection.h"
#include "passwordhash.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace db::Workgroup {

namespace {
struct RawDb {
    sqlite3 *h;
    ~RawDb() { sqlite3_close_v2(h); }
};

QString lookupHash(sqlite3 *h, const QString &user)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT password_hash FROM account WHERE name=?1", -1, &stmt, nullptr) != SQLITE_OK)
        throw AppError(RuntimeErr::GenericFailure, QString::fromUtf8(sqlite3_errmsg(h)));
    const QByteArray u = user.toUtf8();
    sqlite3_bind_text(stmt, 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    QString hash;
    // An unknown user leaves the hash empty, which verify reads as a failed check.
    if (sqlite3_step(stmt) == SQLITE_ROW)
        hash = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return hash;
}
} // namespace

bool verify(const QString &workgroupFile, const QString &user, const QString &password)
{
    if (!QFileInfo(workgroupFile).isFile())
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("Could not find file '%1'.").arg(workgroupFile));
    RawDb db{openRawFile(workgroupFile, false)};
    const QString hash = lookupHash(db.h, user);
    return !hash.isEmpty() && PasswordHash::verify(password, hash);
}

void setAccount(const QString &workgroupFile, const QString &user, const QString &password)
{
    RawDb db{openRawFile(workgroupFile, true)};
    // Names compare without case, so "Admin" and "admin" are one account, and INSERT OR REPLACE
    // overwrites that account's hash.
    const char *schema =
        "CREATE TABLE IF NOT EXISTS account(name TEXT PRIMARY KEY COLLATE NOCASE, password_hash TEXT NOT NULL)";
    if (sqlite3_exec(db.h, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw AppError(RuntimeErr::GenericFailure, QString::fromUtf8(sqlite3_errmsg(db.h)));
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db.h, "INSERT OR REPLACE INTO account(name, password_hash) VALUES(?1, ?2)", -1, &stmt, nullptr) != SQLITE_OK)
        throw AppError(RuntimeErr::GenericFailure, QString::fromUtf8(sqlite3_errmsg(db.h)));
    const QByteArray u = user.toUtf8(), h = PasswordHash::make(password).toUtf8();
    sqlite3_bind_text(stmt, 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, h.constData(), int(h.size()), SQLITE_TRANSIENT);
    // rc is kept so the statement is finalized before any error is raised.
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw AppError(RuntimeErr::GenericFailure, QString::fromUtf8(sqlite3_errmsg(db.h)));
}

} // namespace db::Workgroup
