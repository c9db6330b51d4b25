// Tavrino: splash, start-up and login, then the main window until the operator leaves.
#include "allwindows.h"
#include "mdimainform.h"
#include "runtimedir.h"
#include "startup.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    ui::provideRuntimeDir();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrino"));
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
    // Closing the last window does not end the program; it ends only through the program-end
    // callback set next, which leaves the event loop with code 0.
    QApplication::setQuitOnLastWindowClosed(false);
    MDIMainForm::setOnProgramEnd([] { QCoreApplication::exit(0); });
    program::registerAllWindows();

    frmStart splash;
    splash.Load();
    // Working enters the event loop; NoLogin ends with 0; Failed, or any other result, falls
    // through to exit code 1.
    switch (splash.result()) {
    case shell::StartResult::Working:
        return app.exec();
    case shell::StartResult::NoLogin:
        return 0;
    case shell::StartResult::Failed:
        break;
    }
    return 1;
}
