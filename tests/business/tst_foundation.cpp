/*
 * Qt Test checks of the data layer under the business objects. Covered here are the contents of
 * the database as shipped, the schema's rules on nulls, ranges and values, and DBTool opening and
 * closing the shared connection, each with its errors. Also covered are workgroup account checks,
 * backup by Synchronize, compaction by FixDatabase, marking the file replicable, and the report
 * connection. Each test builds its own TestFolder, and the tests that need the shared connection
 * call connect on it. The shared connection, the shared DBTool and deReport are process-wide, so
 * each test sets up the state it needs.
 */
#include "asserts.h"
#include "connection.h"
#include "dbtool.h"
#include "dereport.h"
#include "errenum.h"
#include "folderlock.h"
#include "maintenance.h"
#include "passwordhash.h"
#include "programfolder.h"
#include "query.h"
#include "recordset.h"
#include "testfolder.h"
#include "workgroup.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

using namespace biz;

namespace {
// Runs sql on the shared connection and converts the single result with QVariant::toInt, so a null
// or non-numeric result counts as 0.
int count(const QString &sql, const QVariantList &values = {})
{
    return SharedConnection().scalar(sql, values).toInt();
}
} // namespace

// No init or cleanup slot is defined, so each slot creates and drops its own TestFolder within its
// body.
class TstFoundation : public QObject {
    Q_OBJECT
private slots:
    // Checks the state of the database file as shipped, before any test writes to it.
    void shippedDatabase()
    {
        TestFolder folder;
        folder.connect();
        // Eight counter rows in MAX_ID must start at zero, so each first save numbers from 1.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM MAX_ID WHERE maxID=0")), 8);
        auto states = db::query(SharedConnection(), QStringLiteral("SELECT stateDes FROM fundState ORDER BY fundStateID"));
        QStringList captions;
        // Walks the recordset from its first row to EOF. The ORDER BY fundStateID in the query
        // fixes the caption order being compared.
        for (; !states->isEOF(); states->MoveNext())
            captions << states->text(QStringLiteral("stateDes"));
        QCOMPARE(captions, (QStringList{"付清", "未付", "部分支付", "款收清", "未收", "部分收款"}));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM role")), 2);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM companyInfo")), 1);
        // The first operator's password is stored only as a salted hash.
        auto op = db::query(SharedConnection(), QStringLiteral("SELECT * FROM operator"));
        QCOMPARE(op->RecordCount(), 1);
        QCOMPARE(op->intValue(QStringLiteral("roleID")), 2);
        // looksHashed checks the stored form, and verify checks it against the clear password. The
        // failed check on "Admin" shows that the comparison is case-sensitive.
        QVERIFY(db::PasswordHash::looksHashed(op->text(QStringLiteral("password"))));
        QVERIFY(db::PasswordHash::verify(QStringLiteral("admin"), op->text(QStringLiteral("password"))));
        QVERIFY(!db::PasswordHash::verify(QStringLiteral("Admin"), op->text(QStringLiteral("password"))));
    }

    // Checks how the schema and the recordset getters treat empty and NULL values, and that it
    // rejects values out of range.
    void schemaNullRules()
    {
        TestFolder folder;
        folder.connect();
        auto &c = SharedConnection();
        // The customer gets an explicit empty address and no tel; the employee gets a NULL
        // birthday and no employDate. This gives both an empty case and a NULL case for the
        // getters to read.
        c.Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name, address) VALUES(1, 'A', 'n', '')"));
        c.Execute(QStringLiteral("INSERT INTO employee(employeeID, suo, name, birthday) VALUES(1, 'E', 'e', NULL)"));
        auto cus = db::query(c, QStringLiteral("SELECT address, tel FROM customer"));
        // text on a column saved as '' returns an empty QString.
        QCOMPARE(cus->text(QStringLiteral("address")), QString());       // saved empty, reads empty
        // textOrEmpty turns a NULL column into an empty string.
        QCOMPARE(cus->textOrEmpty(QStringLiteral("tel")), QString());    // Null reads as empty
        auto emp = db::query(c, QStringLiteral("SELECT birthday, employDate FROM employee"));
        // dateOrZero returns an invalid QDate both for an explicit NULL and for a column left
        // unset.
        QCOMPARE(emp->dateOrZero(QStringLiteral("birthday")), QDate());
        QCOMPARE(emp->dateOrZero(QStringLiteral("employDate")), QDate());
        // Stock never goes below zero; fund states stay in range.
        QVERIFY_RAISES(c.Execute(QStringLiteral("INSERT INTO stockProduct(stockProductID, productDesID, price, stockQuantity, supplierID, enterDate) "
                                                "VALUES(1, 1, 1, -1, 1, '2026-01-01 00:00:00')")),
                       db::RuntimeErr::GenericFailure);
        // The order insert that is expected to fail runs inside a transaction. RollbackTrans then
        // ends that transaction, so the connection does not stay inside one.
        c.BeginTrans();
        QVERIFY_RAISES(c.Execute(QStringLiteral("INSERT INTO \"order\"(orderID, orderDate, outDate, customerID, employeeID, actualIncome, fundStateID, systemDate, operatorID) "
                                                "VALUES(1, '2026-01-01 00:00:00', '2026-01-01 00:00:00', 1, 1, 0, 2, '2026-01-01 00:00:00', 'admin')")),
                       db::RuntimeErr::GenericFailure);
        c.RollbackTrans();
    }

    // OpenConnection opens the shared connection if there is none. It does nothing if the
    // connection is already open, and CloseDBConnection drops the slot.
    void openConnectionCases()
    {
        TestFolder folder;
        DBTool tool;
        tool.OpenConnection();
        // Keeps the raw pointer, so that after the second OpenConnection the test can check that
        // the same Connection object is still in place.
        db::Connection *first = SharedConnectionSlot().get();
        QVERIFY(first && first->isOpen());
        tool.OpenConnection(); // open already: nothing changes
        QCOMPARE(SharedConnectionSlot().get(), first);
        QVERIFY(first->isOpen());
        tool.CloseDBConnection();
        // After CloseDBConnection the slot is empty, not just holding a closed connection.
        QVERIFY(!SharedConnectionSlot());
        tool.CloseDBConnection(); // closed already: only releases
    }

    // Each case runs in its own block, so its TestFolder and DBTool are destroyed before the next
    // case builds fresh ones.
    void openConnectionErrors()
    {
        {
            TestFolder folder;
            // With the database file removed, OpenConnection must raise ekDBFileNotFound.
            QFile::remove(folder.file(QStringLiteral("data/data.mdb")));
            DBTool tool;
            QVERIFY_RAISES_TEXT(tool.OpenConnection(), DBToolErr::ekDBFileNotFound, "指定数据库不存在！系统无法启动");
            // The failed open must not leave behind a new, empty database file at the missing
            // path.
            QVERIFY(!QFile::exists(folder.file(QStringLiteral("data/data.mdb"))));
        }
        {
            TestFolder folder;
            // Changes the password of the account "ek" in the workgroup file to "other". The
            // credentials that OpenConnection uses then no longer match, and it must report a
            // login failure.
            db::Workgroup::setAccount(folder.file(QStringLiteral("data/Secured.mdw")), QStringLiteral("ek"), QStringLiteral("other"));
            DBTool tool;
            QVERIFY_RAISES_TEXT(tool.OpenConnection(), DBToolErr::ekDBLoginFailed, "指定的数据库用户不存在或口令错误！系统无法启动！");
        }
        {
            TestFolder folder;
            // Overwrites the database with plain bytes. The raised text is the table text for
            // ekDBConnectFailed with a reason appended after it.
            QFile f(folder.file(QStringLiteral("data/data.mdb")));
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write("this is no database, just some bytes of text that are long enough");
            f.close();
            DBTool tool;
            QVERIFY_RAISES_TEXT(tool.OpenConnection(), DBToolErr::ekDBConnectFailed, "数据环连接失败！系统无法启动！原因：该文件不是数据库，或者已经损坏。");
        }
    }

    // The account is checked once per run (the key derivation is slow by design), but a
    // changed workgroup file is checked anew.
    void workgroupAccountCheckedOnce()
    {
        TestFolder folder;
        const QString mdw = folder.file(QStringLiteral("data/Secured.mdw"));
        // Takes the user and password that the program itself uses, so the first verify must
        // succeed on the shipped workgroup file.
        const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
        QVERIFY(db::Workgroup::verify(mdw, accounts.user, accounts.password));
        // The repeated verify must give the same answer as the first, though the account is
        // checked only once per run.
        QVERIFY(db::Workgroup::verify(mdw, accounts.user, accounts.password));
        QVERIFY(!db::Workgroup::verify(mdw, accounts.user, QStringLiteral("wrong")));
        // After setAccount rewrites the file, the old password must fail and the new one must
        // pass. This shows that the check is made anew when the file changes.
        db::Workgroup::setAccount(mdw, accounts.user, QStringLiteral("changed"));
        QVERIFY(!db::Workgroup::verify(mdw, accounts.user, accounts.password));
        QVERIFY(db::Workgroup::verify(mdw, accounts.user, QStringLiteral("changed")));
        // A file that cannot be read is an error, not a wrong password.
        QFile f(mdw);
        // 4096 bytes of 'x' cannot be read as a workgroup file, so verify raises GenericFailure
        // rather than returning false.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
        f.close();
        QVERIFY_RAISES(db::Workgroup::verify(mdw, accounts.user, QStringLiteral("changed")), db::RuntimeErr::GenericFailure);
    }

    // Synchronize copies the live database over an existing backup while the shared connection
    // stays open. It refuses while another program holds the replica, and reports a missing source
    // by the connection string.
    void backup()
    {
        TestFolder folder;
        folder.connect();
        // Puts a copy in data_backup before the insert, so the replica exists but lacks the new
        // row.
        QDir().mkpath(folder.file(QStringLiteral("data_backup")));
        QFile::copy(folder.file(QStringLiteral("data/data.mdb")), folder.file(QStringLiteral("data_backup/data.mdb")));
        SharedConnection().Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES(7, 'B', 'backed up')"));
        // The row is committed to the write-ahead log, not yet to the file: the copy still has it.
        QVERIFY(QFileInfo(folder.file(QStringLiteral("data/data.mdb-wal"))).size() > 0);
        // The folder path and the two paths below it are passed separately, the database first and
        // the replica second.
        SharedDBTool()->Synchronize(folder.path(), QStringLiteral("/data/data.mdb"), QStringLiteral("/data_backup/data.mdb"));
        // The backup must leave the shared connection open for further use.
        QVERIFY(SharedConnectionSlot()->isOpen());
        db::Connection replica;
        replica.Open(folder.file(QStringLiteral("data_backup/data.mdb")));
        // The replica holds the row that was only in the write-ahead log, so Synchronize must copy
        // committed rows that were not yet written into the file.
        QCOMPARE(replica.scalar(QStringLiteral("SELECT name FROM customer WHERE customerID=7")).toString(), QStringLiteral("backed up"));
        replica.Close();

        // While another copy backs up, a backup is refused and says why; the replica and the
        // other's copy in the making stay as they are.
        {
            // other takes the exclusive lock on the replica file, and an empty .tmp beside it
            // stands for the other program's copy in progress.
            const QString replicaFile = folder.file(QStringLiteral("data_backup/data.mdb"));
            db::FolderLock other;
            QVERIFY(other.tryLockExclusive(replicaFile));
            QFile temp(replicaFile + QStringLiteral(".tmp"));
            QVERIFY(temp.open(QIODevice::WriteOnly));
            temp.close();
            // Snapshots data_backup before the refused call, so the test can show that neither the
            // replica nor the .tmp file was touched.
            const auto before = testdb::folderContents(folder.file(QStringLiteral("data_backup")));
            QVERIFY_RAISES_TEXT(SharedDBTool()->Synchronize(folder.path(), QStringLiteral("/data/data.mdb"), QStringLiteral("/data_backup/data.mdb")),
                                AppErr::SynchronizeErr, "数据备份失败！原因:另一个程序正在备份数据，请稍后再试。");
            QCOMPARE(testdb::folderContents(folder.file(QStringLiteral("data_backup"))), before);
        }

        // A missing database is a missing file: its message names the connection string.
        SharedDBTool()->setConnectionString(QStringLiteral("X:/somewhere/data.mdb"));
        QVERIFY_RAISES_TEXT(SharedDBTool()->Synchronize(folder.path(), QStringLiteral("/data/none.mdb"), QStringLiteral("/data_backup/data.mdb")),
                            AppErr::ConnotFindFile, "数据备份失败！原因:数据文件(X:/somewhere/data.mdb)丢失");
    }

    // FixDatabase compacts through a temporary file and closes the shared connection, and
    // EnsureConnection reopens it on the result. The test also covers a failed rename, a file held
    // open elsewhere and a missing file.
    void compactAndReopen()
    {
        TestFolder folder;
        folder.connect();
        SharedConnection().Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES(3, 'C', 'kept')"));
        const QString dbFile = folder.file(QStringLiteral("data/data.mdb"));
        const QString temp = folder.file(QStringLiteral("data/temp.mdb"));
        // Two rounds show that a file produced by compaction can itself be compacted, with the row
        // kept each time.
        for (int round = 0; round < 2; ++round) {
            SharedDBTool()->FixDatabase(dbFile, temp);
            // FixDatabase leaves the shared connection closed; the temporary file is gone once the
            // work is done.
            QVERIFY(!SharedConnectionSlot()->isOpen());
            QVERIFY(!QFile::exists(temp));
            EnsureConnection(); // the next operation reopens on the new file
            QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT name FROM customer WHERE customerID=3")).toString(),
                     QStringLiteral("kept"));
        }

        // Interrupted after the copy: the original is intact and no copy is left behind.
        db::Maintenance::setRenameForTesting([](const QString &, const QString &) { return false; });
        QVERIFY_RAISES(SharedDBTool()->FixDatabase(dbFile, temp), AppErr::FixDatabaseErr);
        db::Maintenance::setRenameForTesting({});
        QVERIFY(!QFile::exists(temp));
        EnsureConnection();
        // The one customer inserted before the rounds is still the only row, so the failed
        // compaction changed nothing.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM customer")), 1);

        // Held open by another program, at work or idle.
        SharedDBTool()->CloseDBConnection();
        DBTool tool;
        // other is opened afresh in each pass and destroyed at its end. With working set, it holds
        // an open transaction; without, it is only open. Both must be refused as DBisOpen.
        for (bool working : {true, false}) {
            db::Connection other;
            other.Open(dbFile);
            if (working)
                other.BeginTrans();
            QVERIFY_RAISES_TEXT(tool.FixDatabase(dbFile, temp), AppErr::DBisOpen,
                                "数据修复和压缩失败！请关闭已打开的数据库,再进行数据修复。");
        }

        // As with Synchronize, the missing-file message names the connection string, here followed
        // by a full stop.
        tool.setConnectionString(QStringLiteral("C:/start/data.mdb"));
        QVERIFY_RAISES_TEXT(tool.FixDatabase(folder.file(QStringLiteral("data/none.mdb")), temp), AppErr::ConnotFindFile,
                            "数据修复和压缩失败！原因:数据文件(C:/start/data.mdb)丢失。");
    }

    // Committed rows reach the file itself once the program's connections are closed: the
    // compaction checkpoints first and leaves no log behind, and a plain copy of the file made
    // after the program has ended is the whole database.
    void fileIsCompleteWithoutItsLog()
    {
        // Uses both the shared connection and the report connection, so that FixDatabase has to
        // close both.
        TestFolder folder;
        folder.connect();
        const QString dbFile = folder.file(QStringLiteral("data/data.mdb"));
        const QString wal = dbFile + QStringLiteral("-wal"), shm = dbFile + QStringLiteral("-shm");
        SharedConnection().Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES(1, 'A', 'compacted')"));
        // The query opens deReport's own connection to the same file before compaction.
        deReport().deCon().scalar(QStringLiteral("SELECT count(*) FROM customer"));
        SharedDBTool()->FixDatabase(dbFile, folder.file(QStringLiteral("data/temp.mdb")));
        // FixDatabase must also close the report connection, and must leave no -wal or -shm file
        // beside the database.
        QVERIFY(!deReport().isOpen());
        QVERIFY(!QFile::exists(wal) && !QFile::exists(shm));

        EnsureConnection();
        SharedConnection().Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES(2, 'B', 'at exit')"));
        // A write on the reopened connection creates the write-ahead log again.
        QVERIFY(QFile::exists(wal));
        // Dropping the shared connection must checkpoint and remove the log, so the plain file
        // copy made next holds both rows.
        resetSharedConnection(); // the program ends
        QVERIFY(!QFile::exists(wal) && !QFile::exists(shm));
        const QString copy = folder.file(QStringLiteral("copy.mdb"));
        QVERIFY(QFile::copy(dbFile, copy));
        db::Connection c;
        c.Open(copy);
        // The inner ORDER BY fixes the order that group_concat joins, giving "compacted,at exit".
        QCOMPARE(c.scalar(QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM customer ORDER BY customerID)")).toString(),
                 QStringLiteral("compacted,at exit"));
    }

    // MakeDBReplicable sets the DesignMasterID and Replicable properties on the first call. A
    // second call keeps the same DesignMasterID, and a missing file raises GenericFailure, not an
    // AppErr code.
    void makeReplicableOnce()
    {
        TestFolder folder;
        DBTool tool;
        tool.MakeDBReplicable(folder.path(), QStringLiteral("/data/data.mdb"));
        const QString first = db::Maintenance::readProperty(folder.file(QStringLiteral("data/data.mdb")), QStringLiteral("DesignMasterID"));
        QVERIFY(!first.isEmpty());
        QCOMPARE(db::Maintenance::readProperty(folder.file(QStringLiteral("data/data.mdb")), QStringLiteral("Replicable")), QStringLiteral("T"));
        tool.MakeDBReplicable(folder.path(), QStringLiteral("/data/data.mdb"));
        QCOMPARE(db::Maintenance::readProperty(folder.file(QStringLiteral("data/data.mdb")), QStringLiteral("DesignMasterID")), first);
        QVERIFY_RAISES(tool.MakeDBReplicable(folder.path(), QStringLiteral("/data/none.mdb")), db::RuntimeErr::GenericFailure);
    }

    // Initialize takes the connection string from the shared connection, so the report reads the
    // same file: two roles, as shipped.
    void reportConnectionFollowsShared()
    {
        TestFolder folder;
        folder.connect();
        deReport().Initialize();
        QCOMPARE(deReport().connectionString(), folder.file(QStringLiteral("data/data.mdb")));
        QCOMPARE(deReport().deCon().scalar(QStringLiteral("SELECT count(*) FROM role")).toInt(), 2);
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstFoundation)
#include "tst_foundation.moc"
