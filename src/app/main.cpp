// Tavrino: splash, start-up and login, then the main window until the operator leaves.
#include "finance.h"
#include "goodsin.h"
#include "masterdata.h"
#include "mdimainform.h"
#include "sales.h"
#include "startup.h"
#include "stock.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrino"));
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
    QApplication::setQuitOnLastWindowClosed(false);
    MDIMainForm::setOnProgramEnd([] { QCoreApplication::exit(0); });
    // Before the main window makes its menus, which enable the windows registered.
    masterdata::registerWindows();
    sales::registerWindows();
    goodsin::registerWindows();
    finance::registerWindows();
    stock::registerWindows();

    frmStart splash;
    splash.Load();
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
