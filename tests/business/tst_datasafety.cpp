#include "asserts.h"
#include "connection.h"
#include "dbtool.h"
#include "errenum.h"
#include "localdisk.h"
#include "programfolder.h"
#include "testfolder.h"
#include "workgroup.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <iostream>
#include <string>

using namespace biz;

namespace {

QByteArray digest(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString customerNames(const QString &databaseFile)
{
    db::Connection c;
    c.Open(databaseFile, db::OpenMode::File);
    return c.scalar(QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM customer ORDER BY customerID)")).toString();
}

void addCustomer(db::Connection &conn, int id, const QString &name)
{
    conn.Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES(?, 'S', ?)"), {id, name});
}

void backup(const QString &folder)
{
    SharedDBTool()->Synchronize(folder, QStringLiteral("/data/data.mdb"), QStringLiteral("/data_backup/data.mdb"));
}

void compact(const TestFolder &folder)
{
    SharedDBTool()->FixDatabase(folder.file(QStringLiteral("data/data.mdb")), folder.file(QStringLiteral("data/temp.mdb")));
}

// The build's data step, as the build runs it.
int makedb(const QStringList &args)
{
    return QProcess::execute(QStringLiteral(TAVRINO_MAKEDB), args);
}

// A second copy of the program on the folder: it opens the database and then answers
// "insert N" with "ok" or "failed" until its input ends.
int runSecondCopy(const QString &folder)
{
    db::ProgramFolder::setForTesting(folder);
    EnsureConnection();
    std::puts("ready");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        bool ok = true;
        try {
            addCustomer(SharedConnection(), std::stoi(line.substr(7)), QStringLiteral("second copy"));
        } catch (const db::AppError &) {
            ok = false;
        }
        std::puts(ok ? "ok" : "failed");
        std::fflush(stdout);
    }
    return 0;
}

// A second copy that compacts the database every few milliseconds until it is killed.
[[noreturn]] void runCompactingCopy(const QString &folder)
{
    db::ProgramFolder::setForTesting(folder);
    SharedDBTool() = std::make_unique<DBTool>();
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        try {
            SharedDBTool()->FixDatabase(folder + QStringLiteral("/data/data.mdb"), folder + QStringLiteral("/data/temp.mdb"));
        } catch (const db::AppError &) {
            // Refused while the other copy works: tried again.
        }
        QThread::msleep(5);
    }
}

} // namespace

class TstDataSafety : public QObject {
    Q_OBJECT

private slots:
    void rebuildKeepsTheData()
    {
        QTemporaryDir build;
        const QString templ = build.filePath(QStringLiteral("template"));
        const QString program = build.filePath(QStringLiteral("program"));
        QCOMPARE(makedb({QStringLiteral("--template"), templ}), 0);
        QCOMPARE(makedb({QStringLiteral("--install"), templ, program}), 0);
        const QString dbFile = program + QStringLiteral("/data/data.mdb");
        QVERIFY(QFileInfo(program + QStringLiteral("/data_backup")).isDir());
        {
            db::Connection user;
            user.Open(dbFile);
            addCustomer(user, 1, QStringLiteral("the user's"));
        }
        const QByteArray mdw = digest(program + QStringLiteral("/data/Secured.mdw"));
        const QByteArray settings = digest(program + QStringLiteral("/tavrino.ini"));

        // A changed SQL file makes the template anew; the program folder keeps what it has.
        QCOMPARE(makedb({QStringLiteral("--template"), templ}), 0);
        {
            db::Connection changed;
            changed.Open(templ + QStringLiteral("/data/data.mdb"), db::OpenMode::File);
            changed.Execute(QStringLiteral("CREATE TABLE added_by_change(x)"));
        }
        QCOMPARE(makedb({QStringLiteral("--install"), templ, program}), 0);
        QCOMPARE(customerNames(dbFile), QStringLiteral("the user's"));
        {
            db::Connection user;
            user.Open(dbFile, db::OpenMode::File);
            QCOMPARE(user.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='added_by_change'")).toInt(), 0);
        }
        QCOMPARE(digest(program + QStringLiteral("/data/Secured.mdw")), mdw);
        QCOMPARE(digest(program + QStringLiteral("/tavrino.ini")), settings);

        // Beside a leftover compaction target the database is not made: that may be the only copy.
        QVERIFY(QFile::rename(dbFile, program + QStringLiteral("/data/temp.mdb")));
        QCOMPARE(makedb({QStringLiteral("--install"), templ, program}), 0);
        QVERIFY(!QFile::exists(dbFile));
        // Only a database that is not there at all is made.
        QVERIFY(QFile::remove(program + QStringLiteral("/data/temp.mdb")));
        QCOMPARE(makedb({QStringLiteral("--install"), templ, program}), 0);
        QCOMPARE(customerNames(dbFile), QString());
        QVERIFY(QDir(program + QStringLiteral("/data")).entryList({QStringLiteral("*.new")}, QDir::Files).isEmpty());
    }

    // Garbage in a page of the database: backup and compaction refuse and change nothing.
    void damagedDatabaseKeepsTheReplica()
    {
        TestFolder folder;
        folder.connect();
        addCustomer(SharedConnection(), 1, QStringLiteral("backed up"));
        backup(folder.path());
        const QString dbFile = folder.file(QStringLiteral("data/data.mdb"));
        const QString replica = folder.file(QStringLiteral("data_backup/data.mdb"));
        const int page = SharedConnection().scalar(QStringLiteral("PRAGMA page_size")).toInt();
        const int root = SharedConnection().scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='customer'")).toInt();
        resetSharedConnection();
        {
            QFile f(dbFile);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(qint64(root - 1) * page));
            f.write(QByteArray(page, '\x5a'));
        }
        const QByteArray replicaBefore = digest(replica);
        const QByteArray dbBefore = digest(dbFile);

        SharedDBTool() = std::make_unique<DBTool>();
        try {
            backup(folder.path());
            QFAIL("a damaged database was backed up");
        } catch (const db::AppError &e) {
            QCOMPARE(e.number(), int(AppErr::SynchronizeErr));
            QVERIFY2(e.description().startsWith(QStringLiteral("数据备份失败！原因:")) && e.description().size() > 11,
                     qPrintable(e.description()));
        }
        QCOMPARE(digest(replica), replicaBefore);
        QCOMPARE(customerNames(replica), QStringLiteral("backed up"));
        QVERIFY(!QFile::exists(replica + QStringLiteral(".tmp")));

        QVERIFY_RAISES(compact(folder), AppErr::FixDatabaseErr);
        QCOMPARE(digest(dbFile), dbBefore);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("data/temp.mdb"))));
    }

    void backupMakesAMissingReplica_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::newRow("replica") << "data_backup/data.mdb";
        QTest::newRow("its folder") << "data_backup";
    }
    void backupMakesAMissingReplica()
    {
        QFETCH(QString, removed);
        TestFolder folder;
        folder.connect();
        QDir().mkpath(folder.file(QStringLiteral("data_backup")));
        backup(folder.path());
        QVERIFY(QFileInfo(folder.file(removed)).isDir() ? QDir(folder.file(removed)).removeRecursively()
                                                         : QFile::remove(folder.file(removed)));
        addCustomer(SharedConnection(), 1, QStringLiteral("after"));
        backup(folder.path());
        QCOMPARE(customerNames(folder.file(QStringLiteral("data_backup/data.mdb"))), QStringLiteral("after"));
    }

    void leftoverCompactionTarget_data()
    {
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<bool>("withTarget");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("stale copy beside the database") << true << true << 0 << QString();
        QTest::newRow("no database, a target") << false << true << int(AppErr::FixDatabaseErr)
                                               << QStringLiteral("数据修复和压缩失败！原因:File '%1' already exists.");
        QTest::newRow("neither") << false << false << int(AppErr::ConnotFindFile)
                                 << QStringLiteral("数据修复和压缩失败！原因:数据文件(start/data.mdb)丢失。");
    }
    void leftoverCompactionTarget()
    {
        QFETCH(bool, withDatabase);
        QFETCH(bool, withTarget);
        QFETCH(int, error);
        QFETCH(QString, text);
        TestFolder folder;
        folder.connect();
        addCustomer(SharedConnection(), 1, QStringLiteral("kept"));
        SharedDBTool()->setConnectionString(QStringLiteral("start/data.mdb"));
        const QString dbFile = folder.file(QStringLiteral("data/data.mdb"));
        const QString target = folder.file(QStringLiteral("data/temp.mdb"));
        CloseSharedConnection();
        if (withTarget)
            writeFile(target, QByteArray(5000, '\x01')); // cut short where it was stopped
        if (!withDatabase)
            QVERIFY(QFile::remove(dbFile));
        const QByteArray targetBefore = digest(target);
        if (!error) {
            compact(folder);
            QVERIFY(!QFile::exists(target));
            QCOMPARE(customerNames(dbFile), QStringLiteral("kept"));
            QCOMPARE(testdb::integrityCheck(dbFile), QStringLiteral("ok"));
            return;
        }
        QVERIFY_RAISES_TEXT(compact(folder), error, text.contains(QLatin1String("%1")) ? text.arg(target) : text);
        QCOMPARE(digest(target), targetBefore);
    }

    // Another copy of the program on the same folder: it may run beside this one, and while it
    // does compaction refuses, changes nothing and leaves it working.
    void secondCopyBlocksCompaction()
    {
        TestFolder folder;
        folder.connect();
        addCustomer(SharedConnection(), 1, QStringLiteral("first"));
        QProcess second;
        second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--second-copy"), folder.path()});
        QVERIFY(second.waitForReadyRead(10000));
        QCOMPARE(second.readLine().trimmed(), QByteArray("ready"));
        const QString dbFile = folder.file(QStringLiteral("data/data.mdb"));
        const QByteArray before = digest(dbFile);

        QVERIFY_RAISES_TEXT(compact(folder), AppErr::DBisOpen, "数据修复和压缩失败！请关闭已打开的数据库,再进行数据修复。");
        QCOMPARE(digest(dbFile), before);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("data/temp.mdb"))));
        second.write("insert 2\n");
        QVERIFY(second.waitForReadyRead(10000));
        QCOMPARE(second.readLine().trimmed(), QByteArray("ok"));
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT group_concat(name) FROM customer")).toString(),
                 QStringLiteral("first,second copy"));

        second.closeWriteChannel();
        QVERIFY(second.waitForFinished(10000));
        compact(folder);
        QCOMPARE(customerNames(dbFile), QStringLiteral("first,second copy"));
    }

    // A program folder on a network share: the database is not opened, not backed up and not
    // compacted, each failure says why, and start-up changes nothing in the folder.
    void networkFolderIsRefused()
    {
        const QString cause = QStringLiteral("数据文件位于网络共享文件夹（cifs），不能在此打开。请把程序文件夹放在本机的本地磁盘上。");
        const auto restore = qScopeGuard([] { db::LocalDisk::setFileSystemTypeForTesting({}); });
        const auto share = [] { db::LocalDisk::setFileSystemTypeForTesting([](const QString &) { return QStringLiteral("cifs"); }); };
        {
            TestFolder folder;
            // Said before the workgroup file in the same folder is read.
            db::Workgroup::setAccount(folder.file(QStringLiteral("data/Secured.mdw")), QStringLiteral("ek"), QStringLiteral("other"));
            const auto before = testdb::folderContents(folder.path());
            share();
            DBTool tool;
            QVERIFY_RAISES_TEXT(tool.OpenConnection(), DBToolErr::ekDBConnectFailed,
                                QStringLiteral("数据环连接失败！系统无法启动！原因：") + cause);
            QVERIFY(!SharedConnectionSlot()->isOpen());
            QCOMPARE(testdb::folderContents(folder.path()), before);
        }
        db::LocalDisk::setFileSystemTypeForTesting({});
        TestFolder folder;
        folder.connect();
        addCustomer(SharedConnection(), 1, QStringLiteral("kept"));
        const auto before = testdb::folderContents(folder.path());
        share();
        const QString dbFile = folder.file(QStringLiteral("data/data.mdb"));
        QVERIFY_RAISES_TEXT(backup(folder.path()), AppErr::SynchronizeErr, QStringLiteral("数据备份失败！原因:") + cause);
        QCOMPARE(testdb::folderContents(folder.path()), before);
        // Compaction closes the connection first, as it always does, and goes no further.
        QVERIFY_RAISES_TEXT(compact(folder), AppErr::FixDatabaseErr, QStringLiteral("数据修复和压缩失败！原因:") + cause);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("data/temp.mdb"))));
        // The next operation does not reopen it either.
        QVERIFY_RAISES(EnsureConnection(), DBToolErr::ekDBConnectFailed);
        db::LocalDisk::setFileSystemTypeForTesting({});
        QCOMPARE(customerNames(dbFile), QStringLiteral("kept"));
    }

    // A copy that opens the database while another compacts it waits for the new file, so
    // every row it saves stays.
    void savesBesideACompactingCopy()
    {
        TestFolder folder;
        QProcess compacting;
        compacting.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--compacting-copy"), folder.path()});
        QVERIFY(compacting.waitForReadyRead(10000));
        constexpr int rows = 150;
        for (int id = 1; id <= rows; ++id) {
            addCustomer(SharedConnection(), id, QStringLiteral("row"));
            CloseSharedConnection();
        }
        compacting.kill();
        QVERIFY(compacting.waitForFinished(10000));
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT count(*) FROM customer")).toInt(), rows);
        QCOMPARE(SharedConnection().scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--second-copy") == 0)
        return runSecondCopy(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--compacting-copy") == 0)
        runCompactingCopy(QString::fromLocal8Bit(argv[2]));
    TstDataSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datasafety.moc"
