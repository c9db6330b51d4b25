#include "maintenance.h"

#include "apperror.h"
#include "connection.h"
#include "folderlock.h"
#include "localdisk.h"
#include "reasons.h"
#include "statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sqlite3.h>

namespace db {

namespace {

std::function<bool(const QString &, const QString &)> &renameFn()
{
    static std::function<bool(const QString &, const QString &)> fn;
    return fn;
}

bool atomicRename(const QString &from, const QString &to)
{
    if (renameFn())
        return renameFn()(from, to);
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

[[noreturn]] void engineError(sqlite3 *h)
{
    throw AppError(RuntimeErr::GenericFailure, engineReason(h));
}

// A database file with whatever the engine may have left beside it.
void removeDatabaseFile(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// Raises "damaged" unless the whole file reads back sound; the engine's verdict, in its own
// words, goes along as the cause.
void checkIntegrity(Connection &conn)
{
    QString verdict;
    {
        Statement check(conn, QByteArray("PRAGMA integrity_check"));
        if (check.step())
            verdict = check.rawValue(0).toString();
    }
    if (verdict == QLatin1String("ok"))
        return;
    verdict.remove(QStringLiteral("*** in database main ***\n"));
    const QString damaged = engineReason(SQLITE_CORRUPT, nullptr);
    if (verdict.isEmpty())
        throw AppError(RuntimeErr::GenericFailure, damaged);
    throw AppError(RuntimeErr::GenericFailure, damaged, AppError(RuntimeErr::GenericFailure, verdict));
}

// Copies every page of source into target in one step.
void copyPages(Connection &source, Connection &target)
{
    sqlite3_backup *b = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!b)
        engineError(target.handle());
    int rc;
    while ((rc = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED)
        sqlite3_sleep(50);
    const int finish = sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE || finish != SQLITE_OK)
        engineError(target.handle());
}

// Whether a file is a database with every page its header counts and a schema that reads.
// Asked at every start, so it reads no more than that: a full check would take about a
// second per 200 MB, and each copy's pages were checked when it was made.
bool isWholeDatabase(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    if (size == 0)
        return false;
    try {
        Connection file;
        file.Open(path, OpenMode::File);
        const qint64 pages = file.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        const qint64 pageSize = file.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        return pages * pageSize == size
               && file.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() > 0;
    } catch (const AppError &) {
        return false;
    }
}

} // namespace

void Maintenance::setRenameForTesting(std::function<bool(const QString &, const QString &)> rename)
{
    renameFn() = std::move(rename);
}

void Maintenance::backupInto(const QString &source, const QString &target, Existing existing)
{
    if (!QFileInfo(source).isFile())
        raiseFileNotFound(source);
    LocalDisk::require(source);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        throw AppError(RuntimeErr::PathNotFound, QStringLiteral("无法创建文件夹“%1”。").arg(folder));
    FolderLock lock;
    if (!lock.tryLockExclusive(target))
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("另一个程序正在备份数据，请稍后再试。"));
    if (existing == Existing::Keep && isWholeDatabase(target))
        return;
    // With the lock, a copy left beside the target is one of a backup that was stopped: it
    // never became the replica.
    const QString temp = target + QStringLiteral(".tmp");
    removeDatabaseFile(temp);
    try {
        Connection src;
        src.Open(source, OpenMode::File);
        Connection dst;
        dst.Open(temp, OpenMode::Create);
        copyPages(src, dst);
        // The replica stands alone: no log beside it in its folder.
        dst.ExecuteScript(QStringLiteral("PRAGMA journal_mode=DELETE"));
        // The copy is the source page for page: a damaged source never replaces a sound replica.
        checkIntegrity(dst);
    } catch (...) {
        removeDatabaseFile(temp);
        throw;
    }
    if (!atomicRename(temp, target)) {
        removeDatabaseFile(temp);
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("无法替换文件“%1”。").arg(target));
    }
}

void Maintenance::compactInPlace(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isFile()) {
        // Without the database, a target left behind may be the only copy of it.
        if (QFileInfo::exists(target))
            throw AppError(RuntimeErr::GenericFailure, QStringLiteral("文件“%1”已经存在。").arg(target));
        raiseFileNotFound(source);
    }
    LocalDisk::require(source);
    // Held until the new file has taken the old one's place: no program opens the old one meanwhile.
    FolderLock lock;
    if (!lock.tryLockExclusive(source))
        throw AppError(DatabaseBusy, QStringLiteral("数据库已被另一个程序打开。"));
    bool wrote = false;
    try {
        Connection src;
        src.Open(source, OpenMode::File);
        sqlite3_busy_timeout(src.handle(), 0);
        // First, so that a damaged file is left exactly as it was.
        checkIntegrity(src);
        // Leaving the write-ahead log folds it into the file and needs the file to ourselves,
        // so it also tells whether anybody else has it open; an exclusive lock tells the same
        // of a file in the rollback journal.
        auto alone = [&](const char *sql) {
            if (sqlite3_exec(src.handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK)
                return;
            const int code = sqlite3_errcode(src.handle());
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                throw AppError(DatabaseBusy, engineReason(src.handle()));
            engineError(src.handle());
        };
        alone("PRAGMA journal_mode=DELETE");
        alone("BEGIN EXCLUSIVE");
        src.Execute(QStringLiteral("COMMIT"));
        // The database is whole, so a target left behind is a partial copy of an earlier
        // compaction that was stopped: the database was never deleted for it.
        removeDatabaseFile(target);
        wrote = true;
        src.Execute(QStringLiteral("VACUUM INTO ?1"), {engineFileName(target)});
    } catch (...) {
        if (wrote)
            removeDatabaseFile(target);
        throw;
    }
    if (!atomicRename(target, source)) {
        removeDatabaseFile(target);
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("无法替换文件“%1”。").arg(source));
    }
}

QString Maintenance::readProperty(const QString &databaseFile, const QString &name)
{
    if (!QFileInfo(databaseFile).isFile())
        raiseFileNotFound(databaseFile);
    Connection file;
    file.Open(databaseFile, OpenMode::File);
    Statement stmt(file, QStringLiteral("SELECT value FROM db_property WHERE name=?1"), {name});
    if (!stmt.step())
        return QString();
    return stmt.rawValue(0).toString();
}

QString sqlQuote(const QString &text)
{
    // A NUL cannot stand inside a literal (it would end the statement's text), so each one
    // joins the quoted parts as char(0) and the value stays whole.
    QStringList parts = text.split(QChar(0));
    for (QString &part : parts)
        part = QLatin1Char('\'') + QString(part).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    if (parts.size() == 1)
        return parts.first();
    return QLatin1Char('(') + parts.join(QStringLiteral("||char(0)||")) + QLatin1Char(')');
}

} // namespace db
