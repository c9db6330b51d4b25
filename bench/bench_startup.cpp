// Start-up: from main() until the login window stands open, against an empty Qt window
// shown from main(). Each side runs as a process of its own, five times; the best run counts.
#include "databasebuilder.h"
#include "form.h"
#include "mdimainform.h"
#include "modal.h"
#include "programfolder.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

QElapsedTimer &sinceMain()
{
    static QElapsedTimer t;
    return t;
}

void report(double ms)
{
    std::printf("%.3f\n", ms);
}

// The program's own start, as main() of Tavrino does it; the login window, once open, ends it.
int runProgram(const QString &folder, bool quiet)
{
    QApplication::setApplicationName(QStringLiteral("Tavrino"));
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
    QApplication::setQuitOnLastWindowClosed(false);
    db::ProgramFolder::setForTesting(folder);
    struct LoginEnds : ui::ModalHook {
        double ms = -1;
        void opened(ui::Form &window) override
        {
            if (ms < 0)
                ms = double(sinceMain().nsecsElapsed()) / 1e6;
            window.Unload();
        }
    } hook;
    ui::setModalHook(&hook);
    frmStart splash;
    splash.Load();
    if (!quiet)
        report(hook.ms);
    return hook.ms < 0 ? 1 : 0;
}

int runEmpty()
{
    QWidget w;
    w.resize(640, 480);
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    report(double(sinceMain().nsecsElapsed()) / 1e6);
    return 0;
}

double bestOf(const QStringList &args, int rounds)
{
    double best = 1e12;
    for (int i = 0; i < rounds; ++i) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), args);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            std::fprintf(stderr, "child %s failed: %s\n", qPrintable(args.join(QLatin1Char(' '))), p.readAllStandardError().constData());
            std::exit(1);
        }
        best = std::min(best, p.readAllStandardOutput().trimmed().toDouble());
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    sinceMain().start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--empty"))
        return runEmpty();
    if (args.value(1) == QLatin1String("--program"))
        return runProgram(args.value(2), args.value(3) == QLatin1String("--quiet"));

    QTemporaryDir dir;
    db::DatabaseBuilder::build(dir.path());
    const QString icons = QCoreApplication::applicationDirPath() + QStringLiteral("/../icon");
    QDir().mkpath(dir.filePath(QStringLiteral("icon")));
    QDir().mkpath(dir.filePath(QStringLiteral("data_backup")));
    for (const QString &f : QDir(icons).entryList(QDir::Files))
        QFile::copy(icons + QLatin1Char('/') + f, dir.filePath(QStringLiteral("icon/") + f));
    // The first start prepares the database once; the runs measured are later starts.
    bestOf({QStringLiteral("--program"), dir.path(), QStringLiteral("--quiet")}, 1);
    const double empty = bestOf({QStringLiteral("--empty")}, 5);
    const double program = bestOf({QStringLiteral("--program"), dir.path()}, 5);
    std::printf("startup: project=%.1f raw=%.1f ratio=%.2f unit=ms\n", program, empty, program / empty);
    return 0;
}
