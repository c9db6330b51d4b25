#pragma once

#include "engineonly.h"

#include <QString>

namespace db {

// The advisory lock of a database file, held on a lock file beside it (the database's name
// followed by ".lock"), which is never replaced. Every connection that works on the database
// holds it shared, so any number of copies of the program may run on one folder; compaction,
// which replaces the file, holds it exclusively, as a backup does on its replica. Apart from
// it, the file's setup lock is held by the one process that prepares the file on its first
// start, while the others wait. The kernel lets go of both when their holder ends, killed or
// not.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Waits while a compaction holds the lock. Raises GenericFailure when the lock file
    // cannot be made or the wait runs out.
    void lockShared(const QString &databaseFile);
    // False at once when anybody else holds the lock.
    bool tryLockExclusive(const QString &databaseFile);
    // The setup lock: waits while another holds it; raises as lockShared does.
    void lockSetup(const QString &databaseFile);
    void release();

    static QString lockFileOf(const QString &databaseFile) { return databaseFile + QStringLiteral(".lock"); }

private:
    // Each lock is one byte of the lock file.
    enum Byte : short { UseByte = 0, SetupByte = 1 };
    bool take(const QString &databaseFile, bool exclusive, Byte byte);
    void wait(const QString &databaseFile, bool exclusive, Byte byte);

    int m_fd = -1;
};

} // namespace db
