#include "apperror.h"
#include "copies.h"
#include "dbtool.h"
#include "errenum.h"
#include "frmmsg.h"
#include "programfolder.h"
#include "shutdown.h"
#include "startup.h"
#include "testfolder.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kDatabase = QStringLiteral("data/data.mdb");
const QString kReplica = QStringLiteral("data_backup/data.mdb");
const QString kFirstStartCaption = QStringLiteral("你是第一次启动本程序，系统将进行一些初始化工作，请稍等.......");

// Each copy's program folder of a round of first starts.
QString roundFolder(const QString &base, int round)
{
    return base + QStringLiteral("/round%1").arg(round);
}

// Says the caption of every busy window the child shows.
class PrintedBusyWindows : public QObject {
public:
    PrintedBusyWindows() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<frmMsg *>(watched))
            copies::say("busy: " + static_cast<QWidget *>(watched)->windowTitle().toUtf8());
        return false;
    }
};

// The child: one copy of the program, going at the release of each round. "open" starts
// (connects), "firststart" starts on the round's fresh folder and prepares it, "backup" has
// started and backs up.
int runChild(const QString &job, const QString &base, int rounds, const QString &releaseFile)
{
    copies::PrintedMessages boxes;
    PrintedBusyWindows busy;
    for (int round = 0; round < rounds; ++round) {
        db::ProgramFolder::setForTesting(job == QLatin1String("firststart") ? roundFolder(base, round) : base);
        if (job == QLatin1String("backup"))
            shell::ConnectDatabase();
        copies::say("ready");
        copies::Release::waitFor(releaseFile, round);
        if (job == QLatin1String("backup")) {
            try {
                biz::SharedDBTool()->Synchronize(base, QStringLiteral("/data/data.mdb"), QStringLiteral("/data_backup/data.mdb"));
                copies::say("done");
            } catch (const db::AppError &e) {
                copies::say("refused " + e.display().toUtf8());
            }
        } else if (shell::ConnectDatabase() && job == QLatin1String("firststart")) {
            shell::PrepareFirstRun();
        }
        shell::ShutDown();
        copies::say("end");
    }
    return 0;
}

// What one copy said in one round, between its release and its end.
using Said = QList<QByteArray>;

QStringList boxesIn(const QList<Said> &said)
{
    QStringList boxes;
    for (const Said &lines : said)
        for (const QByteArray &line : lines)
            if (line.startsWith("box: "))
                boxes << QString::fromUtf8(line.mid(5));
    return boxes;
}

// Why a replica is not a whole copy of the database: empty when it is.
QString replicaProblem(const QString &database, const QString &replica)
{
    if (!QFileInfo(replica).isFile())
        return QStringLiteral("no replica");
    const QString verdict = testdb::integrityCheck(replica);
    if (verdict != QLatin1String("ok"))
        return QStringLiteral("replica damaged: ") + verdict;
    const QString rows = QStringLiteral("SELECT (SELECT count(*) FROM sqlite_master) || '/' || (SELECT count(*) FROM customer)");
    const QString want = testdb::scalarIn(database, rows).toString();
    try {
        const QString got = testdb::scalarIn(replica, rows).toString();
        if (got != want)
            return QStringLiteral("replica holds %1 (objects/customers), the database %2").arg(got, want);
    } catch (const db::AppError &e) {
        return QStringLiteral("replica incomplete: ") + e.description();
    }
    return {};
}

} // namespace

// Copies of the program on one folder that start, back up or make the very first start at
// the same moment. Each race runs for many rounds with the same copies, released together
// each round: on their own the faults show only in some rounds.
class TstCopiesTogether : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestFolder> m_folder;
    QTemporaryDir m_scratch;

    // Runs `rounds` rounds of `count` copies doing `job` on `base`: `before` readies the files
    // while no copy has them open, `check` says what went wrong in a round (empty when
    // nothing). Fails with the number of rounds that went wrong and the first fault.
    void race(const QString &job, const QString &base, int count, int rounds, const std::function<void(int)> &before,
              const std::function<QString(int, const QList<Said> &)> &check)
    {
        const QString releaseFile = m_scratch.filePath(QStringLiteral("release-") + job);
        copies::Release release(releaseFile, rounds);
        std::vector<std::unique_ptr<QProcess>> children;
        const auto stop = qScopeGuard([&] {
            for (auto &child : children) {
                child->kill();
                child->waitForFinished(10000);
            }
        });
        for (int i = 0; i < count; ++i) {
            children.push_back(std::make_unique<QProcess>());
            children.back()->start(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("--child"), job, base, QString::number(rounds), releaseFile});
        }
        int failed = 0;
        QString first;
        for (int round = 0; round < rounds; ++round) {
            before(round);
            for (auto &child : children)
                QVERIFY2(!copies::linesUntil(*child, "ready").isEmpty(), "a copy did not get ready");
            release.go(round);
            QList<Said> said;
            for (auto &child : children) {
                said << copies::linesUntil(*child, "end");
                QVERIFY2(!said.last().isEmpty(), "a copy did not end its round");
            }
            const QString problem = check(round, said);
            if (!problem.isEmpty() && failed++ == 0)
                first = QStringLiteral("round %1: %2").arg(round).arg(problem);
        }
        qInfo("%s: %d of %d rounds went wrong", qPrintable(job), failed, rounds);
        QVERIFY2(failed == 0, qPrintable(QStringLiteral("%1 of %2 rounds went wrong; %3").arg(failed).arg(rounds).arg(first)));
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        QDir().mkpath(m_folder->file(QStringLiteral("data_backup")));
    }
    void cleanup()
    {
        shell::ShutDown();
        m_folder.reset();
    }

    // A compaction (or the build's template) leaves the database in the rollback journal,
    // which the next start switches to the write-ahead log: copies starting at that moment
    // wait for each other and all start.
    void startTogetherAfterACompaction()
    {
        const QString database = m_folder->file(kDatabase);
        race(QStringLiteral("open"), m_folder->path(), 8, 200,
             [&](int) { testdb::scalarIn(database, QStringLiteral("PRAGMA journal_mode=DELETE")); },
             [](int, const QList<Said> &said) { return boxesIn(said).join(QStringLiteral(" | ")); });
    }

    // Two backups at once: the replica stays whole, at least one is done, and the other is
    // done too or refused with the backup error, saying that another copy is backing up.
    void backUpTogether()
    {
        // Enough rows that the two backups overlap.
        m_folder->connect();
        testdb::execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) "
                                       "INSERT INTO customer(customerID, suo, name, address) "
                                       "SELECT i, 'C', 'customer ' || i, printf('%.60c', 'x') FROM n"));
        resetSharedConnection();
        const QByteArray refused =
            "refused "
            + db::AppError(biz::AppErr::SynchronizeErr, QStringLiteral("数据备份失败！原因:另一个程序正在备份数据，请稍后再试。"))
                  .display()
                  .toUtf8();
        race(QStringLiteral("backup"), m_folder->path(), 2, 10, [](int) {},
             [&](int, const QList<Said> &said) {
                 int done = 0;
                 QStringList problems;
                 for (const Said &lines : said) {
                     const QByteArray outcome = lines.value(lines.size() - 2);
                     if (outcome == "done")
                         ++done;
                     else if (outcome != refused)
                         problems << QString::fromUtf8(outcome);
                 }
                 if (done == 0)
                     problems << QStringLiteral("no backup was done");
                 problems << replicaProblem(m_folder->file(kDatabase), m_folder->file(kReplica));
                 problems.removeAll(QString());
                 return problems.join(QStringLiteral(" | "));
             });
    }

    // Three copies making the very first start of a fresh folder at once: one prepares it
    // while the others wait, nobody sees a failure, and the replica is whole once it is marked.
    void firstStartTogether()
    {
        const QString base = m_scratch.filePath(QStringLiteral("firststart"));
        const QStringList files{kDatabase, QStringLiteral("data/Secured.mdw"), db::settingsFileName()};
        race(QStringLiteral("firststart"), base, 3, 30,
             [&](int round) {
                 const QString folder = roundFolder(base, round);
                 QDir().mkpath(folder + QStringLiteral("/data"));
                 QDir().mkpath(folder + QStringLiteral("/data_backup"));
                 for (const QString &f : files)
                     QFile::copy(m_folder->file(f), folder + QLatin1Char('/') + f);
             },
             [&](int round, const QList<Said> &said) {
                 const QString folder = roundFolder(base, round);
                 const QString database = folder + QLatin1Char('/') + kDatabase;
                 QStringList problems = boxesIn(said);
                 int prepared = 0;
                 for (const Said &lines : said)
                     prepared += int(lines.count("busy: " + kFirstStartCaption.toUtf8()));
                 if (prepared != 1)
                     problems << QStringLiteral("%1 copies prepared the folder").arg(prepared);
                 const QString marks = testdb::scalarIn(database, QStringLiteral(
                     "SELECT group_concat(name || '=' || (CASE name WHEN 'DesignMasterID' THEN length(value) > 0 ELSE value END)) "
                     "FROM (SELECT * FROM db_property ORDER BY name)")).toString();
                 if (marks != QLatin1String("DesignMasterID=1,FirstStartDone=T,Replicable=T,ReplicaMade=T"))
                     problems << QStringLiteral("marks ") + marks;
                 problems << replicaProblem(database, folder + QLatin1Char('/') + kReplica);
                 problems.removeAll(QString());
                 QDir(folder).removeRecursively();
                 return problems.join(QStringLiteral(" | "));
             });
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 6 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt(),
                        QString::fromLocal8Bit(argv[5]));
    TstCopiesTogether test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_copiestogether.moc"
