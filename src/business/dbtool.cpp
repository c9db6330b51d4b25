#include "dbtool.h"

#include "connection.h"
#include "dereport.h"
#include "errenum.h"
#include "maintenance.h"
#include "programfolder.h"
#include "transaction.h"
#include "workgroup.h"

#include <QFileInfo>
#include <QUuid>

namespace biz {

namespace {

const QString kWorkgroupFile = QStringLiteral("data/Secured.mdw");
const QString kInvalidAccount = QStringLiteral("不是有效的帐户名称或密码。");

// The workgroup check of the maintenance jobs: raises the engine's account error.
void checkAccount(const QString &workgroupFile, const QString &user, const QString &password)
{
    if (!db::Workgroup::verify(workgroupFile, user, password))
        throw db::AppError(3029, kInvalidAccount);
}

} // namespace

std::unique_ptr<db::Connection> &SharedConnectionSlot()
{
    static std::unique_ptr<db::Connection> conn;
    return conn;
}

std::unique_ptr<DBTool> &SharedDBTool()
{
    static std::unique_ptr<DBTool> tool;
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

void DBTool::OpenConnection(const QVariant &)
{
    auto &conn = SharedConnectionSlot();
    if (!conn)
        conn = std::make_unique<db::Connection>();
    if (conn->isOpen())
        return;
    const QString path = db::ProgramFolder::file(QStringLiteral("data/data.mdb"));
    if (!QFileInfo(path).isFile())
        raise(DBToolErr::ekDBFileNotFound);
    const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
    bool accepted = false;
    try {
        accepted = db::Workgroup::verify(db::ProgramFolder::file(kWorkgroupFile), accounts.user, accounts.password);
    } catch (const db::AppError &) {
        raise(DBToolErr::ekDBConnectFailed);
    }
    if (!accepted)
        raise(DBToolErr::ekDBLoginFailed);
    try {
        conn->Open(path);
    } catch (const db::AppError &) {
        raise(DBToolErr::ekDBConnectFailed);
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
    try {
        const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
        checkAccount(db::ProgramFolder::file(kWorkgroupFile), accounts.user, accounts.password);
        db::Maintenance::backupInto(baseFolder + masterFile, baseFolder + replicaFile);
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
        const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
        checkAccount(db::ProgramFolder::file(kWorkgroupFile), accounts.user, accounts.password);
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
    const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
    checkAccount(databasePath + QLatin1Char('/') + kWorkgroupFile, accounts.ownerUser, accounts.ownerPassword);
    db::Connection conn;
    conn.Open(databasePath + databaseName);
    conn.Execute(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    const QString designMaster =
        conn.scalar(QStringLiteral("SELECT value FROM db_property WHERE name='DesignMasterID'")).toString();
    if (!designMaster.isEmpty())
        return;
    db::Transaction tx(conn);
    if (conn.scalar(QStringLiteral("SELECT count(*) FROM db_property WHERE name='Replicable'")).toInt() > 0)
        throw db::AppError(db::RuntimeErr::ObjectExists, QStringLiteral("不能追加。具有此名称的对象已经在集合中。"));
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

void CopyReplica(const QString &databaseFile, const QString &replicaFile)
{
    if (!QFileInfo(QFileInfo(replicaFile).absolutePath()).isDir())
        throw db::AppError(db::RuntimeErr::PathNotFound, QStringLiteral("路径未找到"));
    if (!QFileInfo(databaseFile).isFile())
        throw db::AppError(db::RuntimeErr::FileNotFound, QStringLiteral("文件未找到"));
    if (!QFileInfo::exists(replicaFile))
        db::Maintenance::backupInto(databaseFile, replicaFile);
}

void CloseSharedConnection()
{
    auto &conn = SharedConnectionSlot();
    if (conn)
        conn->Close();
}

} // namespace biz
