// Start-up as a whole process: from the exec of the program until its login window stands
// open, against a plain Qt Widgets program of its own (bench_startup_empty) that shows one
// empty window, both measured the same way from outside: the clock starts as the process is
// started and stops when the child says its window is shown and exposed (then it ends). The
// child runs main() of Tavrino as it is, on a program folder of its own whose first start has
// been made; each side runs five times and the best run counts.
#include "allwindows.h"
#include "databasebuilder.h"
#include "form.h"
#include "mdimainform.h"
#include "modal.h"
#include "programfolder.h"
#include "runtimedir.h"
#include "shownwindow.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// main() of Tavrino; the login window, once open, says so and ends the run.
int runProgram(int argc, char **argv, const QString &folder)
{
    ui::provideRuntimeDir();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrino"));
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
    QApplication::setQuitOnLastWindowClosed(false);
    MDIMainForm::setOnProgramEnd([] { QCoreApplication::exit(0); });
    program::registerAllWindows();
    db::ProgramFolder::setForTesting(folder);
    struct LoginEnds : ui::ModalHook {
        void opened(ui::Form &window) override
        {
            sayShownWhenExposed(window);
            window.Unload();
        }
    } hook;
    ui::setModalHook(&hook);
    frmStart splash;
    splash.Load();
    return 0;
}

// Milliseconds from starting the process to its word that the window is shown; the best of
// the rounds.
double bestOf(const QString &program, const QStringList &args, int rounds)
{
    double best = 1e12;
    for (int i = 0; i < rounds; ++i) {
        QProcess p;
        QElapsedTimer clock;
        clock.start();
        p.start(program, args);
        while (p.state() != QProcess::NotRunning && !p.canReadLine())
            p.waitForReadyRead(60000);
        const double ms = clock.nsecsElapsed() / 1e6;
        const QByteArray line = p.readLine().trimmed();
        p.waitForFinished(60000);
        if (line != "shown" || p.exitCode() != 0) {
            std::fprintf(stderr, "child %s %s failed: %s\n", qPrintable(program), qPrintable(args.join(QLatin1Char(' '))),
                         p.readAllStandardError().constData());
            std::exit(1);
        }
        best = std::min(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && QByteArray(argv[1]) == "--program")
        return runProgram(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    db::DatabaseBuilder::build(dir.path());
    const QString icons = QCoreApplication::applicationDirPath() + QStringLiteral("/../icon");
    QDir().mkpath(dir.filePath(QStringLiteral("icon")));
    QDir().mkpath(dir.filePath(QStringLiteral("data_backup")));
    for (const QString &f : QDir(icons).entryList(QDir::Files))
        QFile::copy(icons + QLatin1Char('/') + f, dir.filePath(QStringLiteral("icon/") + f));
    // The first start prepares the database once; the runs measured are later starts.
    const QString self = QCoreApplication::applicationFilePath();
    bestOf(self, {QStringLiteral("--program"), dir.path()}, 1);
    const double empty = bestOf(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup_empty"), {}, 5);
    const double program = bestOf(self, {QStringLiteral("--program"), dir.path()}, 5);
    std::printf("startup: project=%.1fms raw=%.1fms ratio=%.2f\n", program, empty, program / empty);
    return 0;
}
