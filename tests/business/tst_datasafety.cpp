/*
 * Tests that data survives the program's maintenance paths. The build's makedb step creates a
 * database only where none is, and reinstalling keeps the user's files. Backup to data_backup and
 * compaction through data/temp.mdb refuse damaged or blocked files with reasons in their messages
 * and leave the files as they were. A second process on the same folder and a folder on a network
 * share are handled as well. The test binary also serves as its own helper: main checks for
 * --second-copy or --compacting-copy and then runs that loop instead of the tests, so a test can
 * start itself with QProcess as another copy of the program.
 */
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

// SHA-256 of the whole file, or an empty array when it cannot be opened, so a missing file matches
// only another missing file. Equal digests before and after are how the tests show that a refused
// operation wrote nothing.
QByteArray digest(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Replaces the file's contents. QVERIFY inside a void helper returns only from the helper, so a
// failed open is recorded but the caller carries on.
void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Opens its own File-mode connection, apart from the shared one, and joins the names in ID order
// with commas; an empty table gives an empty string.
QString customerNames(const QString &databaseFile)
{
    db::Connection c;
    c.Open(databaseFile, db::OpenMode::File);
    return c.scalar(QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM customer ORDER BY customerID)")).toString();
}

// Garbage over the customer table's first page of a database that no connection holds open.
void spoilCustomerPage(const QString &databaseFile)
{
    // Page numbers start at 1, so the root page begins at (root − 1) × page size: root 3 with
    // 4096-byte pages is overwritten from byte 8192 to 12287.
    const int page = testdb::scalarIn(databaseFile, QStringLiteral("PRAGMA page_size")).toInt();
    const int root =
        testdb::scalarIn(databaseFile, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='customer'")).toInt();
    QFile f(databaseFile);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(qint64(root - 1) * page));
    QCOMPARE(f.write(QByteArray(page, '\x5a')), qint64(page));
}

void addCustomer(db::Connection &conn, int id, const QString &name)
{
    // Bound parameters fill the ID and name; every row gets the same Suo.
    conn.Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES(?, 'S', ?)"), {id, name});
}

void backup(const QString &folder)
{
    // Copies data/data.mdb of the folder to data_backup/data.mdb, the replica the tests inspect.
    SharedDBTool()->Synchronize(folder, QStringLiteral("/data/data.mdb"), QStringLiteral("/data_backup/data.mdb"));
}

void compact(const TestFolder &folder)
{
    // Compacts data/data.mdb by way of data/temp.mdb. Several tests check afterwards whether
    // temp.mdb is left, or left unchanged.
    SharedDBTool()->FixDatabase(folder.file(QStringLiteral("data/data.mdb")), folder.file(QStringLiteral("data/temp.mdb")));
}

// The build's data step, as the build runs it.
int makedb(const QStringList &args)
{
    // Runs the makedb program whose path the macro holds; execute blocks until the program ends
    // and returns its exit code.
    return QProcess::execute(QStringLiteral(TAVRINO_MAKEDB), args);
}

// A second copy of the program on the folder: it opens the database and then answers
// "insert N" with "ok" or "failed" until its input ends.
int runSecondCopy(const QString &folder)
{
    // Points the program folder at the test's folder before any connection opens, so this process
    // uses the same database file as the parent.
    db::ProgramFolder::setForTesting(folder);
    EnsureConnection();
    // The parent waits for "ready", which is printed only once the connection is open. The flush
    // is needed because stdout to a pipe is buffered.
    std::puts("ready");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        bool ok = true;
        try {
            // substr(7) skips "insert ", so "insert 2" inserts customer 2.
            addCustomer(SharedConnection(), std::stoi(line.substr(7)), QStringLiteral("second copy"));
        } catch (const db::AppError &) {
            // A refused insert is answered with "failed" instead of ending the process, so the
            // parent can go on talking to it.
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
    // Gives this process its own DBTool before it starts compacting the shared folder.
    SharedDBTool() = std::make_unique<DBTool>();
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        try {
            SharedDBTool()->FixDatabase(folder + QStringLiteral("/data/data.mdb"), folder + QStringLiteral("/data/temp.mdb"));
        } catch (const db::AppError &) {
            // Refused while the other copy works: tried again.
        }
        // Waits 5 ms between attempts, refused or not.
        QThread::msleep(5);
    }
}

} // namespace

class TstDataSafety : public QObject {
    Q_OBJECT

private slots:
    // --template builds the template folder and --install copies it into the program folder. A
    // reinstall must keep the user's database, workgroup file and settings file byte for byte.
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
        // Digests taken before the reinstall prove that the files below are left as they were.
        const QByteArray mdw = digest(program + QStringLiteral("/data/Secured.mdw"));
        const QByteArray settings = digest(program + QStringLiteral("/tavrino.ini"));

        // A changed SQL file makes the template anew; the program folder keeps what it has.
        QCOMPARE(makedb({QStringLiteral("--template"), templ}), 0);
        {
            db::Connection changed;
            // The template gains a table; the install below must not carry it into the database
            // that is already installed.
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
        // With only temp.mdb present, install must not create data.mdb.
        QCOMPARE(makedb({QStringLiteral("--install"), templ, program}), 0);
        QVERIFY(!QFile::exists(dbFile));
        // Only a database that is not there at all is made.
        QVERIFY(QFile::remove(program + QStringLiteral("/data/temp.mdb")));
        // With both files gone, install makes a fresh database with no customers and leaves no
        // *.new file in data.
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
        // The shared connection is dropped so that no open handle holds the file while its page is
        // spoiled.
        resetSharedConnection();
        spoilCustomerPage(dbFile);
        const QByteArray replicaBefore = digest(replica);
        const QByteArray dbBefore = digest(dbFile);

        // A fresh DBTool for the operations on the damaged file.
        SharedDBTool() = std::make_unique<DBTool>();
        try {
            backup(folder.path());
            QFAIL("a damaged database was backed up");
        } catch (const db::AppError &e) {
            QCOMPARE(e.number(), int(AppErr::SynchronizeErr));
            // The description must start with the backup-failure prefix and go on past it with a
            // reason.
            QVERIFY2(e.description().startsWith(QStringLiteral("数据备份失败！原因:")) && e.description().size() > 11,
                     qPrintable(e.description()));
        }
        // The replica is unchanged and still readable, and no replica.tmp file is left beside it.
        QCOMPARE(digest(replica), replicaBefore);
        QCOMPARE(customerNames(replica), QStringLiteral("backed up"));
        QVERIFY(!QFile::exists(replica + QStringLiteral(".tmp")));

        // Compaction refuses as well, and leaves neither a changed database nor a temp.mdb.
        QVERIFY_RAISES(compact(folder), AppErr::FixDatabaseErr);
        QCOMPARE(digest(dbFile), dbBefore);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("data/temp.mdb"))));
    }

    // Why a backup or a compaction failed is said in Chinese, the engine's reasons and
    // SQLite's alike; %1 stands for the path that is in the way.
    void failureReasons_data()
    {
        // Each row gives whether to compact or back up, the fault to plant, the folder-relative
        // path to plant it at, and the full message expected.
        QTest::addColumn<bool>("compaction");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("text");
        const QString backupFailed = QStringLiteral("数据备份失败！原因:");
        const QString compactionFailed = QStringLiteral("数据修复和压缩失败！原因:");
        const QString damaged = QStringLiteral("数据文件已损坏。");
        const QString notADatabase = QStringLiteral("该文件不是数据库，或者已经损坏。");
        QTest::newRow("backup, a file where data_backup/ belongs")
            << false << "file" << "data_backup" << backupFailed + QStringLiteral("无法创建文件夹“%1”。");
        QTest::newRow("backup, a folder where the replica belongs")
            << false << "folder" << "data_backup/data.mdb" << backupFailed + QStringLiteral("无法替换文件“%1”。");
        QTest::newRow("backup, damaged") << false << "damaged" << "data/data.mdb" << backupFailed + damaged;
        QTest::newRow("backup, not a database") << false << "garbage" << "data/data.mdb" << backupFailed + notADatabase;
        QTest::newRow("compaction, damaged") << true << "damaged" << "data/data.mdb" << compactionFailed + damaged;
        QTest::newRow("compaction, not a database") << true << "garbage" << "data/data.mdb" << compactionFailed + notADatabase;
    }
    void failureReasons()
    {
        QFETCH(bool, compaction);
        QFETCH(QString, fault);
        QFETCH(QString, at);
        QFETCH(QString, text);
        TestFolder folder;
        const QString path = folder.file(at);
        // "damaged" spoils the customer page, "garbage" writes 8192 bytes of 'x' over the file,
        // "file" puts a plain file where data_backup should be a folder, and the last case puts a
        // folder where the replica file belongs.
        if (fault == QLatin1String("damaged")) {
            spoilCustomerPage(path);
        } else if (fault == QLatin1String("garbage")) {
            writeFile(path, QByteArray(8192, 'x'));
        } else if (fault == QLatin1String("file")) {
            QVERIFY(QDir(path).removeRecursively());
            writeFile(path, "in the way");
        } else {
            // The replica may not exist yet, so only mkpath's result is checked.
            QFile::remove(path);
            QVERIFY(QDir().mkpath(path));
        }
        // A fresh DBTool for each row.
        SharedDBTool() = std::make_unique<DBTool>();
        // %1 in the expected text becomes the full path the fault was planted at.
        text.replace(QLatin1String("%1"), path);
        if (compaction)
            QVERIFY_RAISES_TEXT(compact(folder), AppErr::FixDatabaseErr, text);
        else
            QVERIFY_RAISES_TEXT(backup(folder.path()), AppErr::SynchronizeErr, text);
    }

    // A backup makes the replica again whatever became of it, damage inside its tables too,
    // which a start does not look for.
    void backupMakesTheReplicaAgain_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::newRow("replica") << "data_backup/data.mdb";
        QTest::newRow("its folder") << "data_backup";
        QTest::newRow("a table page spoiled") << QString();
    }
    void backupMakesTheReplicaAgain()
    {
        QFETCH(QString, removed);
        TestFolder folder;
        folder.connect();
        QDir().mkpath(folder.file(QStringLiteral("data_backup")));
        backup(folder.path());
        const QString replica = folder.file(QStringLiteral("data_backup/data.mdb"));
        // An empty value means the replica is spoiled in place. Otherwise the named folder is
        // removed with its contents, or the named file on its own.
        if (removed.isEmpty())
            spoilCustomerPage(replica);
        else
            QVERIFY(QFileInfo(folder.file(removed)).isDir() ? QDir(folder.file(removed)).removeRecursively()
                                                             : QFile::remove(folder.file(removed)));
        addCustomer(SharedConnection(), 1, QStringLiteral("after"));
        // The replica holds the row added after the first backup, so the second backup wrote it
        // again.
        backup(folder.path());
        QCOMPARE(customerNames(replica), QStringLiteral("after"));
    }

    void leftoverCompactionTarget_data()
    {
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<bool>("withTarget");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        // A leftover target beside the database is replaced and compaction succeeds. A target with
        // no database must be refused and left alone. With neither, the missing-file error names
        // the connection string.
        QTest::newRow("stale copy beside the database") << true << true << 0 << QString();
        QTest::newRow("no database, a target") << false << true << int(AppErr::FixDatabaseErr)
                                               << QStringLiteral("数据修复和压缩失败！原因:文件“%1”已经存在。");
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
        // A fixed connection string, so the missing-file message can be matched with fixed text.
        SharedDBTool()->setConnectionString(QStringLiteral("start/data.mdb"));
        const QString dbFile = folder.file(QStringLiteral("data/data.mdb"));
        const QString target = folder.file(QStringLiteral("data/temp.mdb"));
        // The connection is closed before files are planted or removed under it.
        CloseSharedConnection();
        if (withTarget)
            writeFile(target, QByteArray(5000, '\x01')); // cut short where it was stopped
        if (!withDatabase)
            QVERIFY(QFile::remove(dbFile));
        // Used by the failing rows: a refused compaction must leave the target exactly as it was.
        const QByteArray targetBefore = digest(target);
        // Success means the stale target is gone and the database keeps its row and passes the
        // integrity check.
        if (!error) {
            compact(folder);
            QVERIFY(!QFile::exists(target));
            QCOMPARE(customerNames(dbFile), QStringLiteral("kept"));
            QCOMPARE(testdb::integrityCheck(dbFile), QStringLiteral("ok"));
            return;
        }
        // Only texts containing %1 take the target path.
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
        // Starts this same test binary with --second-copy, so its main runs runSecondCopy on this
        // folder.
        second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--second-copy"), folder.path()});
        // Waits up to 10 s for "ready", which the child prints only after its connection is open.
        QVERIFY(second.waitForReadyRead(10000));
        QCOMPARE(second.readLine().trimmed(), QByteArray("ready"));
        const QString dbFile = folder.file(QStringLiteral("data/data.mdb"));
        const QByteArray before = digest(dbFile);

        // While the child holds the database open, compaction raises DBisOpen and writes nothing.
        QVERIFY_RAISES_TEXT(compact(folder), AppErr::DBisOpen, "数据修复和压缩失败！请关闭已打开的数据库,再进行数据修复。");
        QCOMPARE(digest(dbFile), before);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("data/temp.mdb"))));
        // The child can still insert afterwards, and this process sees the row through its own
        // connection.
        second.write("insert 2\n");
        QVERIFY(second.waitForReadyRead(10000));
        QCOMPARE(second.readLine().trimmed(), QByteArray("ok"));
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT group_concat(name) FROM customer")).toString(),
                 QStringLiteral("first,second copy"));

        // Closing stdin ends the child's getline loop so it exits; only then can compaction go
        // through.
        second.closeWriteChannel();
        QVERIFY(second.waitForFinished(10000));
        compact(folder);
        QCOMPARE(customerNames(dbFile), QStringLiteral("first,second copy"));
    }

    // A program folder on a network share: the database is not opened, not backed up and not
    // compacted, each failure says why, and start-up changes nothing in the folder.
    void networkFolderIsRefused()
    {
        // The reason expected whenever the folder reads as a cifs share.
        const QString cause = QStringLiteral("数据文件位于网络共享文件夹（cifs），不能在此打开。请把程序文件夹放在本机的本地磁盘上。");
        // The guard clears the test hook on every exit, failed checks included, so later tests see
        // real file-system types.
        const auto restore = qScopeGuard([] { db::LocalDisk::setFileSystemTypeForTesting({}); });
        // share() makes every path report cifs as its file-system type.
        const auto share = [] { db::LocalDisk::setFileSystemTypeForTesting([](const QString &) { return QStringLiteral("cifs"); }); };
        {
            TestFolder folder;
            // Said before the workgroup file in the same folder is read.
            db::Workgroup::setAccount(folder.file(QStringLiteral("data/Secured.mdw")), QStringLiteral("ek"), QStringLiteral("other"));
            // The listings before and after must match, so the refused open neither made nor
            // changed any file.
            const auto before = testdb::folderContents(folder.path());
            share();
            DBTool tool;
            QVERIFY_RAISES_TEXT(tool.OpenConnection(), DBToolErr::ekDBConnectFailed,
                                QStringLiteral("数据环连接失败！系统无法启动！原因：") + cause);
            // The shared connection stays closed after the refusal.
            QVERIFY(!SharedConnectionSlot()->isOpen());
            QCOMPARE(testdb::folderContents(folder.path()), before);
        }
        // Clears the hook so the second folder can connect normally before it is made to read as a
        // share.
        db::LocalDisk::setFileSystemTypeForTesting({});
        TestFolder folder;
        folder.connect();
        addCustomer(SharedConnection(), 1, QStringLiteral("kept"));
        const auto before = testdb::folderContents(folder.path());
        share();
        const QString dbFile = folder.file(QStringLiteral("data/data.mdb"));
        // The backup is refused, and the folder's listing is unchanged.
        QVERIFY_RAISES_TEXT(backup(folder.path()), AppErr::SynchronizeErr, QStringLiteral("数据备份失败！原因:") + cause);
        QCOMPARE(testdb::folderContents(folder.path()), before);
        // Compaction closes the connection first, as it always does, and goes no further.
        QVERIFY_RAISES_TEXT(compact(folder), AppErr::FixDatabaseErr, QStringLiteral("数据修复和压缩失败！原因:") + cause);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("data/temp.mdb"))));
        // The next operation does not reopen it either.
        QVERIFY_RAISES(EnsureConnection(), DBToolErr::ekDBConnectFailed);
        // With the hook cleared, the data reads back unharmed.
        db::LocalDisk::setFileSystemTypeForTesting({});
        QCOMPARE(customerNames(dbFile), QStringLiteral("kept"));
    }

    // A copy that opens the database while another compacts it waits for the new file, so
    // every row it saves stays.
    void savesBesideACompactingCopy()
    {
        TestFolder folder;
        QProcess compacting;
        // The child compacts the same folder every 5 ms until it is killed.
        compacting.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--compacting-copy"), folder.path()});
        QVERIFY(compacting.waitForReadyRead(10000));
        constexpr int rows = 150;
        // 150 rounds of open, insert and close beside the compacting child.
        for (int id = 1; id <= rows; ++id) {
            addCustomer(SharedConnection(), id, QStringLiteral("row"));
            // Closing after each row makes the next insert open the file again.
            CloseSharedConnection();
        }
        // The child never ends on its own, so it is killed.
        compacting.kill();
        QVERIFY(compacting.waitForFinished(10000));
        // Every one of the 150 rows is there and the file passes the integrity check.
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT count(*) FROM customer")).toInt(), rows);
        QCOMPARE(SharedConnection().scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // With exactly these two arguments the process runs as a helper copy, not as a test run.
    if (argc == 3 && qstrcmp(argv[1], "--second-copy") == 0)
        return runSecondCopy(QString::fromLocal8Bit(argv[2]));
    // runCompactingCopy never returns, so the tests below never run in that process.
    if (argc == 3 && qstrcmp(argv[1], "--compacting-copy") == 0)
        runCompactingCopy(QString::fromLocal8Bit(argv[2]));
    TstDataSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datasafety.moc"
