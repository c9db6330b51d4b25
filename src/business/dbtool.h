#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace db { class Connection; }

namespace biz {

// Owns the shared connection and the maintenance jobs on the database file.
class DBTool {
public:
    void setConnectionString(const QString &path) { m_connectionString = path; }
    db::Connection *DBConnection() const;

    // Opens the shared connection to data/data.mdb of the program folder; does nothing when it
    // is open. Raises 22001 (file missing), 22002 (workgroup account refused), 22003 (other).
    void OpenConnection(const QVariant &unused = {});
    void CloseDBConnection();
    // Backup: copies base + master over the replica base + replica. Raises 108 or 104.
    void Synchronize(const QString &baseFolder, const QString &masterFile, const QString &replicaFile);
    // Compact and repair through the target file. Closes both connections of the program
    // first and leaves them closed.
    // Raises 108, 106 or 105.
    void FixDatabase(const QString &oldDatabaseName, const QString &fixedDatabaseName);
    // Marks the database replicable once; the engine's errors pass unchanged.
    void MakeDBReplicable(const QString &databasePath, const QString &databaseName);

private:
    QString m_connectionString;
};

// The one connection of the run and the one DBTool. Empty until first needed.
std::unique_ptr<db::Connection> &SharedConnectionSlot();
std::unique_ptr<DBTool> &SharedDBTool();
// The open shared connection (after EnsureConnection).
db::Connection &SharedConnection();
// Makes sure SharedDBTool exists and SharedConnection is open.
void EnsureConnection();
// Closes SharedConnection but keeps the object, as the first-start preparation does.
void CloseSharedConnection();

// The first-start mark of the database (a row of db_property): the preparation of the first
// start runs once per database.
bool IsFirstStart();
void MarkFirstStartDone();

} // namespace biz
