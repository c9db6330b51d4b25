#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace db {
class Connection;
class FolderLock;
}

namespace biz {

// Owns the shared connection and the maintenance jobs on the database file.
// Library build: no workgroup file; the connection string names the database file.
class DBTool {
public:
    // The database file named in the error texts (and, in the library, the one opened).
    const QString &ConnectionString() const { return m_connectionString; }
    void setConnectionString(const QString &path) { m_connectionString = path; }
    db::Connection *DBConnection() const;

    // Opens the shared connection to data/data.mdb of the program folder; does nothing when it
    // is open. Raises 22001 (file missing), 22002 (workgroup account refused), 22003 (other;
    // with its cause for a database on a network file system, which is left untouched).
    // Library build: opens the file the argument names, or else ConnectionString; raises 107
    // when neither names one, 108 when the file is missing.
    void OpenConnection(const QVariant &pConnectionString = {});
    void CloseDBConnection();
    // Backup: copies base + master over the replica base + replica. Raises 108 or 104.
    void Synchronize(const QString &baseFolder, const QString &masterFile, const QString &replicaFile);
    // Library build: copies the ConnectionString file over the replica. Raises 108 or 104.
    void Synchronize(const QString &pBackupfileName);
    // Compact and repair through the target file. Closes both connections of the program
    // first and leaves them closed.
    // Raises 108, 106 or 105.
    void FixDatabase(const QString &oldDatabaseName, const QString &fixedDatabaseName);
    // Marks the database replicable once, in one write transaction (other copies of the
    // program may have the file open); the engine's errors pass unchanged.
    // Library build: marks it every time, behind a copy data_temp.mdb beside it that goes again
    // when it succeeds or was replicable already; raises 108 or 103.
    void MakeDBReplicable(const QString &databasePath, const QString &databaseName);

private:
    void backup(const QString &from, const QString &to) const;
    void makeReplicable(const QString &databaseFile, bool onceOnly) const;

    QString m_connectionString;
};

// The one connection of the run and the one DBTool. Empty until first needed. Library
// build: one of each per client thread (the program has one thread).
std::unique_ptr<db::Connection> &SharedConnectionSlot();
std::unique_ptr<DBTool> &SharedDBTool();
// The open shared connection (after EnsureConnection).
db::Connection &SharedConnection();
// Makes sure SharedDBTool exists and SharedConnection is open.
void EnsureConnection();
// Closes SharedConnection but keeps the object, as the first-start preparation does.
void CloseSharedConnection();

// The first-start marks of the database (rows of db_property): the preparation of the first
// start begins once per database; one that ended before it made the replica is finished by a
// later start. The replica is marked made once it is there and whole.
enum class FirstStart { NotBegun, ReplicaPending, Done };
FirstStart FirstStartState();
void MarkFirstStartDone();
void MarkReplicaMade();

// Held while this copy of the program prepares the database of the program folder on its
// first start: another copy starting meanwhile waits for it, then finds the work done.
// Raises GenericFailure when the wait runs out.
class FirstStartLock {
public:
    FirstStartLock();
    ~FirstStartLock();
    FirstStartLock(const FirstStartLock &) = delete;
    FirstStartLock &operator=(const FirstStartLock &) = delete;

private:
    std::unique_ptr<db::FolderLock> m_lock;
};

// The backup replica: a copy of the database. On the first start its folder must exist (76
// otherwise); a later start makes a folder gone since, as a backup does. A whole replica that
// is there already is kept: it may hold the only copy of earlier data; one that is gone, empty
// or damaged is made (again). The engine's failures pass unchanged, and so does the refusal
// while another copy backs up.
enum class ReplicaFolder { MustExist, Make };
void CopyReplica(const QString &databaseFile, const QString &replicaFile, ReplicaFolder folder = ReplicaFolder::MustExist);

} // namespace biz
