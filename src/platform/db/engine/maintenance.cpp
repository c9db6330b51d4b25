#include "maintenance.h"

#include "apperror.h"
#include "connection.h"
#include "statement.h"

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

[[noreturn]] void missing(const QString &path)
{
    throw AppError(RuntimeErr::GenericFailure, QStringLiteral("Could not find file '%1'.").arg(path));
}

[[noreturn]] void engineError(sqlite3 *h)
{
    throw AppError(RuntimeErr::GenericFailure, QString::fromUtf8(h ? sqlite3_errmsg(h) : "out of memory"));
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
    QFile::remove(temp);
    try {
        Connection src;
        src.Open(source, OpenMode::File);
        Connection dst;
        dst.Open(temp, OpenMode::Create);
        copyPages(src, dst);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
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
        Connection src;
        src.Open(source, OpenMode::File);
        sqlite3_busy_timeout(src.handle(), 0);
        // Leaving the write-ahead log folds it into the file and needs the file to ourselves,
        // so it also tells whether anybody else has it open; an exclusive lock tells the same
        // of a file in the rollback journal.
        auto alone = [&](const char *sql) {
            if (sqlite3_exec(src.handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK)
                return;
            const int code = sqlite3_errcode(src.handle());
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                throw AppError(DatabaseBusy, QString::fromUtf8(sqlite3_errmsg(src.handle())));
            engineError(src.handle());
        };
        alone("PRAGMA journal_mode=DELETE");
        alone("BEGIN EXCLUSIVE");
        src.Execute(QStringLiteral("COMMIT"));
        QString verdict;
        {
            Statement check(src, QByteArray("PRAGMA integrity_check"));
            if (check.step())
                verdict = check.rawValue(0).toString();
        }
        if (verdict != QLatin1String("ok"))
            throw AppError(RuntimeErr::GenericFailure, verdict.isEmpty() ? QStringLiteral("integrity check failed") : verdict);
        wrote = true;
        src.Execute(QStringLiteral("VACUUM INTO ?1"), {target});
    } catch (...) {
        if (wrote)
            QFile::remove(target);
        throw;
    }
    if (!atomicRename(target, source)) {
        QFile::remove(target);
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("Could not replace '%1'.").arg(source));
    }
}

QString Maintenance::readProperty(const QString &databaseFile, const QString &name)
{
    if (!QFileInfo(databaseFile).isFile())
        missing(databaseFile);
    Connection file;
    file.Open(databaseFile, OpenMode::File);
    Statement stmt(file, QStringLiteral("SELECT value FROM db_property WHERE name=?1"), {name});
    if (!stmt.step())
        return QString();
    return stmt.rawValue(0).toString();
}

QString sqlQuote(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    char *q = sqlite3_mprintf("%Q", utf8.constData());
    if (!q)
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("out of memory"));
    const QString out = QString::fromUtf8(q);
    sqlite3_free(q);
    return out;
}

} // namespace db
