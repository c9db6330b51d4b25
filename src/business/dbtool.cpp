#include "dbtool.h"

#include "connection.h"
#include "dereport.h"
#include "errenum.h"
#include "folderlock.h"
#include "librarybuild.h"
#include "localdisk.h"
#include "maintenance.h"
#include "programfolder.h"
#include "scratchtable.h"
#include "transaction.h"
#include "workgroup.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace biz {

namespace {

const QString kWorkgroupFile = QStringLiteral("data/Secured.mdw");

// The connection failure of start-up, saying why (a network share, a damaged file, a full disk).
[[noreturn]] void connectFailed(const db::AppError &e)
{
    raise(DBToolErr::ekDBConnectFailed, errorMessage(DBToolErr::ekDBConnectFailed) + QStringLiteral("原因：") + e.description());
}

// The workgroup check of the maintenance jobs: raises the engine's account error.
void checkAccount(const QString &workgroupFile, const QString &user, const QString &password)
{
    if (!db::Workgroup::verify(workgroupFile, user, password))
        db::raiseInvalidAccount();
}

// The shared connection, with the lines of the scratch tables its own.
void openWithOwnLines(db::Connection &conn, const QString &path)
{
    conn.Open(path);
    keepOwnLines(conn);
}

} // namespace

std::unique_ptr<db::Connection> &SharedConnectionSlot()
{
    // One per thread: the library serves each client thread on its own; the program has one.
    thread_local std::unique_ptr<db::Connection> conn;
    return conn;
}

std::unique_ptr<DBTool> &SharedDBTool()
{
    thread_local std::unique_ptr<DBTool> tool;
    return tool;
}

db::Connection &SharedConnection()
{
    EnsureConnection();
    return *SharedConnectionSlot();
}

void EnsureConnection()
{
    if (!SharedDBTool())
        SharedDBTool() = std::make_unique<DBTool>();
    SharedDBTool()->OpenConnection();
}

db::Connection *DBTool::DBConnection() const
{
    return SharedConnectionSlot().get();
}

void DBTool::OpenConnection(const QVariant &pConnectionString)
{
    auto &conn = SharedConnectionSlot();
    if (!conn)
        conn = std::make_unique<db::Connection>();
    if (conn->isOpen())
        return;
    if (isLibraryBuild()) {
        // Library build: the client names the file; there is no workgroup. The shared DBTool
        // that EnsureConnection makes names none, so only a connection the client opened on
        // this thread serves the classes.
        const QString path = pConnectionString.isValid() ? pConnectionString.toString() : m_connectionString;
        if (path.isEmpty())
            raise(AppErr::ConnectionSQLIsErr);
        if (!QFileInfo(path).isFile())
            raise(AppErr::ConnotFindFile,
                  QStringLiteral("数据文件(") + m_connectionString + QStringLiteral(")丢失，系统无法启动！"));
        openWithOwnLines(*conn, path);
        return;
    }
    const QString path = db::ProgramFolder::file(QStringLiteral("data/data.mdb"));
    if (!QFileInfo(path).isFile())
        raise(DBToolErr::ekDBFileNotFound);
    // First: the workgroup file lies in the same folder.
    try {
        db::LocalDisk::require(path);
    } catch (const db::AppError &e) {
        connectFailed(e);
    }
    const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
    bool accepted = false;
    try {
        accepted = db::Workgroup::verify(db::ProgramFolder::file(kWorkgroupFile), accounts.user, accounts.password);
    } catch (const db::AppError &e) {
        connectFailed(e);
    }
    if (!accepted)
        raise(DBToolErr::ekDBLoginFailed);
    try {
        openWithOwnLines(*conn, path);
    } catch (const db::AppError &e) {
        connectFailed(e);
    }
}

void DBTool::CloseDBConnection()
{
    auto &conn = SharedConnectionSlot();
    if (conn && conn->isOpen())
        conn->Close();
    conn.reset();
}

void DBTool::Synchronize(const QString &baseFolder, const QString &masterFile, const QString &replicaFile)
{
    backup(baseFolder + masterFile, baseFolder + replicaFile);
}

void DBTool::Synchronize(const QString &pBackupfileName)
{
    backup(m_connectionString, pBackupfileName);
}

void DBTool::backup(const QString &from, const QString &to) const
{
    try {
        // Library build: no workgroup to check.
        if (!isLibraryBuild()) {
            const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
            checkAccount(db::ProgramFolder::file(kWorkgroupFile), accounts.user, accounts.password);
        }
        db::Maintenance::backupInto(from, to);
    } catch (const db::AppError &e) {
        if (e.number() == db::RuntimeErr::FileNotFound)
            raise(AppErr::ConnotFindFile, QStringLiteral("数据备份失败！原因:数据文件(") + m_connectionString + QStringLiteral(")丢失"));
        raise(AppErr::SynchronizeErr, QStringLiteral("数据备份失败！原因:") + e.description());
    }
}

void DBTool::FixDatabase(const QString &oldDatabaseName, const QString &fixedDatabaseName)
{
    // Both connections of the program close first: the file must be ours alone.
    CloseSharedConnection();
    deReport().closeConnection();
    try {
        // Library build: no workgroup to check.
        if (!isLibraryBuild()) {
            const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
            checkAccount(db::ProgramFolder::file(kWorkgroupFile), accounts.user, accounts.password);
        }
        db::Maintenance::compactInPlace(oldDatabaseName, fixedDatabaseName);
    } catch (const db::AppError &e) {
        if (e.number() == db::RuntimeErr::FileNotFound)
            raise(AppErr::ConnotFindFile,
                  QStringLiteral("数据修复和压缩失败！原因:数据文件(") + m_connectionString + QStringLiteral(")丢失。"));
        if (e.number() == db::Maintenance::DatabaseBusy)
            raise(AppErr::DBisOpen);
        raise(AppErr::FixDatabaseErr, QStringLiteral("数据修复和压缩失败！原因:") + e.description());
    }
}

void DBTool::MakeDBReplicable(const QString &databasePath, const QString &databaseName)
{
    if (!isLibraryBuild()) {
        const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
        checkAccount(databasePath + QLatin1Char('/') + kWorkgroupFile, accounts.ownerUser, accounts.ownerPassword);
        makeReplicable(databasePath + databaseName, true);
        return;
    }
    // Library build: the database is copied first and marked every time; the copy stays when
    // marking fails for any other reason than being replicable already.
    const QString copy = databasePath + QStringLiteral("data_temp.mdb");
    const QString failed = QStringLiteral("数据库初始化(创建复制)失败！原因:");
    try {
        db::Maintenance::backupInto(databasePath + databaseName, copy);
        makeReplicable(databasePath + databaseName, false);
        QFile::remove(copy);
    } catch (const db::AppError &e) {
        if (e.number() == db::RuntimeErr::FileNotFound)
            raise(AppErr::ConnotFindFile, failed + QStringLiteral("数据文件(") + m_connectionString + QStringLiteral(")丢失"));
        if (e.number() == db::RuntimeErr::ObjectExists) {
            QFile::remove(copy);
            raise(AppErr::MakeDBReplicableErr, failed + QStringLiteral("该数据库已是可复制的"));
        }
        raise(AppErr::MakeDBReplicableErr, failed + e.description());
    }
}

// Writes the marks of a replicable database. onceOnly: a database that has them already is
// left alone; otherwise a second marking fails as the engine's does (3367).
void DBTool::makeReplicable(const QString &databaseFile, bool onceOnly) const
{
    db::Connection conn;
    conn.Open(databaseFile);
    // The marks are read and written under the write lock: several copies starting at once
    // write them once.
    db::Transaction tx(conn);
    const QString designMaster =
        conn.scalar(QStringLiteral("SELECT value FROM db_property WHERE name='DesignMasterID'")).toString();
    if (onceOnly && !designMaster.isEmpty())
        return;
    if (conn.scalar(QStringLiteral("SELECT count(*) FROM db_property WHERE name='Replicable'")).toInt() > 0)
        db::raiseObjectExists();
    conn.Execute(QStringLiteral("INSERT INTO db_property(name, value) VALUES('Replicable', 'T')"));
    conn.Execute(QStringLiteral("INSERT OR REPLACE INTO db_property(name, value) VALUES('DesignMasterID', ?)"),
                 {QUuid::createUuid().toString(QUuid::WithBraces)});
    tx.commit();
}

namespace {
// Written when the first-start preparation begins, and when it has made the replica.
const QString kFirstStartMark = QStringLiteral("FirstStartDone");
const QString kReplicaMark = QStringLiteral("ReplicaMade");

bool hasMark(const QString &name)
{
    return SharedConnection().scalar(QStringLiteral("SELECT count(*) FROM db_property WHERE name=?"), {name}).toInt() > 0;
}

void setMark(const QString &name)
{
    SharedConnection().Execute(QStringLiteral("INSERT OR IGNORE INTO db_property(name, value) VALUES(?, 'T')"), {name});
}
} // namespace

FirstStart FirstStartState()
{
    if (!hasMark(kFirstStartMark))
        return FirstStart::NotBegun;
    return hasMark(kReplicaMark) ? FirstStart::Done : FirstStart::ReplicaPending;
}

void MarkFirstStartDone()
{
    setMark(kFirstStartMark);
}

void MarkReplicaMade()
{
    setMark(kReplicaMark);
}

FirstStartLock::FirstStartLock()
    : m_lock(std::make_unique<db::FolderLock>())
{
    m_lock->lockSetup(db::ProgramFolder::file(QStringLiteral("data/data.mdb")));
}

FirstStartLock::~FirstStartLock() = default;

void CopyReplica(const QString &databaseFile, const QString &replicaFile, ReplicaFolder folder)
{
    if (folder == ReplicaFolder::MustExist && !QFileInfo(QFileInfo(replicaFile).absolutePath()).isDir())
        db::raisePathNotFound();
    if (!QFileInfo(databaseFile).isFile())
        db::raiseFileNotFound();
    db::Maintenance::backupInto(databaseFile, replicaFile, db::Maintenance::Existing::Keep);
}

void CloseSharedConnection()
{
    auto &conn = SharedConnectionSlot();
    if (conn)
        conn->Close();
}

} // namespace biz
