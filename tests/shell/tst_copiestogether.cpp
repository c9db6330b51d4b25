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
