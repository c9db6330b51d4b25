/*
 * Runs this same executable as a child that repeats one maintenance job on a program folder, kills
 * it after a random delay, then checks that the database and replica are sound and that a normal
 * start, backup and repair still work. There are three jobs: a Synchronize backup, a FixDatabase
 * compaction, and the first-start preparation. main picks the child role from the "--child"
 * arguments. killDuring starts and kills the child, and nextRunSucceeds checks the folder it
 * leaves behind. Each test repeats this on the same folder, so every trial begins from whatever
 * the previous trial left.
 */
#include "apperror.h"
#include "copies.h"
#include "dbtool.h"
#include "mdimainform.h"
#include "msgbox.h"
#include "programfolder.h"
#include "shutdown.h"
#include "startas.h"
#include "startup.h"
#include "testfolder.h"
#include "uitest.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

const QString kDatabase = QStringLiteral("data/data.mdb");
const QString kReplica = QStringLiteral("data_backup/data.mdb");
// Each test repeats kill-then-check this many times, since each kill lands at a different random
// moment.
constexpr int kTrials = 20;

void addCustomer()
{
    // COALESCE makes the first id 1 on an empty table; after the 8000 seeded rows the next id is
    // 8001. Every loop pass therefore writes a fresh row before the job runs.
    testdb::execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) "
                                   "SELECT COALESCE(max(customerID), 0) + 1, 'K', 'saved' FROM customer"));
}

// The child: runs one job over and over on the folder (the first start only once) until
// it is killed.
int runChild(const QString &job, const QString &folder)
{
    // Must come before any file lookup, because ProgramFolder::file(kDatabase) below resolves
    // against this folder.
    db::ProgramFolder::setForTesting(folder);
    // Any message shown through this object appears in the child's output, and the parent treats
    // "box:" there as a job that failed before the kill.
    copies::PrintedMessages boxes;
    if (job == QLatin1String("firststart")) {
        if (!shell::ConnectDatabase())
            return 1;
        // "ready" is printed before PrepareFirstRun, so the parent's random delay starts while the
        // preparation may already be running.
        copies::say("ready");
        shell::PrepareFirstRun();
        copies::say("done");
        return 0;
    }
    // The repeating jobs skip the shell start and point a fresh shared tool straight at the
    // folder's database.
    biz::SharedDBTool() = std::make_unique<biz::DBTool>();
    biz::SharedDBTool()->setConnectionString(db::ProgramFolder::file(kDatabase));
    biz::EnsureConnection();
    copies::say("ready");
    try {
        // The loop has no exit of its own; only the kill or an AppError ends it.
        for (;;) {
            addCustomer();
            // Backup copies data/data.mdb to data_backup/data.mdb; any other job, here "compact",
            // runs FixDatabase with data/temp.mdb as its second path.
            if (job == QLatin1String("backup"))
                biz::SharedDBTool()->Synchronize(folder, QStringLiteral("/data/data.mdb"), QStringLiteral("/data_backup/data.mdb"));
            else
                biz::SharedDBTool()->FixDatabase(db::ProgramFolder::file(kDatabase), db::ProgramFolder::file(QStringLiteral("data/temp.mdb")));
        }
    } catch (const db::AppError &e) {
        // The error is shown as a box so that killDuring sees "box:" and fails the trial.
        boxes.show({e.display(), ui::MsgButtons::OkOnly, ui::MsgIcon::None, QString()});
        return 1;
    }
}

// Starts the child, lets it work for a random moment and kills it.
void killDuring(const QString &job, const QString &folder, int upToMs)
{
    QProcess child;
    // The three arguments after the program name match the argc == 4 branch of main.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), job, folder});
    // Waits up to 10 s for the child's first output, normally "ready"; the random delay is counted
    // from here.
    QVERIFY(child.waitForReadyRead(10000));
    // bounded(upToMs) yields 0 to upToMs - 1; with 150 the kill lands 0–149 ms after the first
    // output.
    QThread::msleep(QRandomGenerator::global()->bounded(upToMs));
    child.kill();
    QVERIFY(child.waitForFinished(10000));
    // The output is read only after the child has ended, so every line it printed is checked.
    QVERIFY2(!child.readAllStandardOutput().contains("box:"), "the job failed before it was killed");
}

// After a kill: both files sound, and the next start, backup and compaction succeed.
void nextRunSucceeds(const QString &folder)
{
    QCOMPARE(testdb::integrityCheck(folder + QLatin1Char('/') + kDatabase), QStringLiteral("ok"));
    // The replica is checked only if it exists, because a kill can land before any backup has
    // written it.
    if (QFile::exists(folder + QLatin1Char('/') + kReplica))
        QCOMPARE(testdb::integrityCheck(folder + QLatin1Char('/') + kReplica), QStringLiteral("ok"));
    db::ProgramFolder::setForTesting(folder);
    // Starting as admin/admin in this process must reach the working state on the folder the child
    // left.
    QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
    // Both boxes are expected in this order; pending() == 0 afterwards proves the backup and the
    // repair each reported success.
    uitest::ScriptedMessages boxes;
    boxes.expect(QStringLiteral("备份成功！"))
        .expect(QStringLiteral("数据修复和压缩成功！(建议：为提高程序速度和减少数据冗余,每个月进行一次。)"));
    shell::mainWindow()->runAction(QStringLiteral("SysBackup"));
    shell::mainWindow()->runAction(QStringLiteral("SysFix"));
    QCOMPARE(boxes.pending(), 0);
    // After SysBackup the replica must exist, so it is checked unconditionally here.
    QCOMPARE(testdb::integrityCheck(folder + QLatin1Char('/') + kReplica), QStringLiteral("ok"));
    // Closes this process's connection so the next trial's child works on the files alone.
    shell::ShutDown();
}

} // namespace

// Maintenance jobs killed at random moments never spoil the database or its replica, and
// never leave a later start, backup or compaction failing.
class TstKilledMaintenance : public QObject {
    Q_OBJECT
private:
    uitest::Environment m_env;
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void init()
    {
        // Enough rows that each job takes a while to be killed in.
        m_folder = std::make_unique<TestFolder>();
        // 8000 rows with a 60-character address each.
        testdb::execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) "
                                       "INSERT INTO customer(customerID, suo, name, address) "
                                       "SELECT i, 'C', 'customer ' || i, printf('%.60c', 'x') FROM n"));
        QDir().mkpath(m_folder->file(QStringLiteral("data_backup")));
        resetSharedConnection();
    }
    void cleanup()
    {
        shell::ShutDown();
        m_folder.reset();
    }

    void killedWhileBackingUp()
    {
        for (int trial = 0; trial < kTrials; ++trial) {
            killDuring(QStringLiteral("backup"), m_folder->path(), 150);
            nextRunSucceeds(m_folder->path());
        }
    }

    void killedWhileCompacting()
    {
        for (int trial = 0; trial < kTrials; ++trial) {
            killDuring(QStringLiteral("compact"), m_folder->path(), 150);
            nextRunSucceeds(m_folder->path());
        }
    }

    void killedOnTheFirstStart()
    {
        const QStringList files{kDatabase, QStringLiteral("data/Secured.mdw"), db::settingsFileName()};
        for (int trial = 0; trial < kTrials; ++trial) {
            QTemporaryDir program;
            QDir().mkpath(program.filePath(QStringLiteral("data_backup")));
            QDir().mkpath(program.filePath(QStringLiteral("data")));
            for (const QString &f : files)
                QVERIFY(QFile::copy(m_folder->file(f), program.filePath(f)));
            killDuring(QStringLiteral("firststart"), program.path(), 250);
            nextRunSucceeds(program.path());
            // Whether or not the killed child finished the preparation, the following start must
            // leave the first start marked Done.
            QVERIFY(biz::FirstStartState() == biz::FirstStart::Done);
            shell::ShutDown();
        }
        // Points the program back at the shared test folder after the temporary folders are gone.
        db::ProgramFolder::setForTesting(m_folder->path());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Child mode needs exactly "--child", the job and the folder.
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TstKilledMaintenance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedmaintenance.moc"
