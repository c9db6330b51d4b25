/*
 * Checks that the window registry lists exactly the windows the main window's menus open, and that
 * each menu item and tool-bar button opens its window. The test case registers all windows,
 * prepares a test folder and signs in as admin before any test runs, then shuts the shell down.
 * The listing test derives its expected names from the opener table. The opens test runs once per
 * table row: it triggers the action and looks for the window among visible forms (modeless) or
 * through scripted modals (everything else).
 */
#include "allwindows.h"
#include "form.h"
#include "mdimainform.h"
#include "globals.h"
#include "shutdown.h"
#include "startas.h"
#include "testfolder.h"
#include "uitest.h"
#include "windowregistry.h"

#include <QAction>
#include <QDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Every menu item and tool-bar button that opens a window, with the window it opens. The main
// window opens its own system windows itself; the others it opens by name from the registry.
struct Opener {
    // Object name of the QAction to find and trigger.
    const char *action;
    const char *window;
    // Tool-bar rows repeat windows that a menu row already lists, so only their action lookup
    // differs.
    bool toolBar = false;
    // Set for windows the main window opens itself; these have no registry entry.
    bool shellWindow = false;
};
const Opener kOpeners[] = {
    {"mnuBasProInfo", "frmPro"},
    {"mnuBasCusInfo", "frmCus"},
    {"mnuBasManInfo", "frmManu"},
    {"mnuBasSuppInfo", "frmSup"},
    {"mnuBasEmpInfo", "frmEmp"},
    {"mnuProEnterRecord", "frmProEnter"},
    {"mnuProInrQry", "frmQryEnterRecord"},
    {"mnuEnterProInfo", "frmQryProEnterInfo"},
    {"mnuOrderRecord", "frmOrdRec"},
    {"mnuProOutQry", "frmQryOrder"},
    {"mnuProSalInfo", "frmQryProSaledInfo"},
    {"mnuStoExpPro", "frmQryStoPro"},
    {"mnuStoExpProState", "frmQryStoProExpState"},
    {"mnuStoProCal", "frmQryStoProPan"},
    {"mnuPayemnt", "frmPayment"},
    {"mnuIncome", "frmIncome"},
    {"mnuArrearageSup", "frmQryArrearageSup"},
    {"mnuCusArrearage", "frmQryCusArrearage"},
    {"mnuEmpSaleInfo", "frmQryEmpSaleInfo"},
    {"mnuInOutAns", "frmQryIncomeAndPayment"},
    {"ProEnter", "frmProEnter", true},
    {"OrderRecord", "frmOrdRec", true},
    {"Payment", "frmPayment", true},
    {"Income", "frmIncome", true},
    {"SysChangePsw", "frmChangePsw", false, true},
    {"SysAddOperator", "frmOper", false, true},
};

// The viewers of one document, which the query windows open by name.
const QStringList kViewers = {QStringLiteral("frmIncome_ProDets"), QStringLiteral("frmPayment_ProDets")};

} // namespace

// The program's windows as the program registers them, opened from the main window.
class TstAllWindows : public QObject {
    Q_OBJECT
    uitest::Environment m_env;
    // Held by pointer so the folder is created after registration and destroyed only after
    // shutdown.
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void initTestCase()
    {
        program::registerAllWindows();
        m_folder = std::make_unique<TestFolder>();
        // Creates a data_backup subfolder inside the test folder before signing in.
        QDir().mkpath(m_folder->file(QStringLiteral("data_backup")));
        // Every later test needs a working session, so a failed sign-in stops the run here.
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
    }
    void cleanupTestCase()
    {
        // Shuts down first so the folder still exists while the shell closes.
        shell::ShutDown();
        m_folder.reset();
    }

    // The listing names every window the main window opens, and the viewers, once each.
    void listing()
    {
        // Tool-bar and shell rows are skipped, so each registered window is expected once, e.g.
        // frmProEnter appears only from its menu row.
        QStringList expected = kViewers;
        for (const Opener &o : kOpeners)
            if (!o.toolBar && !o.shellWindow)
                expected << QString::fromUtf8(o.window);
        // The comparison is order-sensitive, so the expected list is sorted before comparing.
        expected.sort();
        QCOMPARE(shell::registeredWindows(), expected);
        for (const QString &viewer : kViewers)
            QVERIFY2(shell::windowEntry(viewer)->showDocument, qPrintable(viewer));
    }

    void opens_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("toolBar");
        QTest::addColumn<bool>("shellWindow");
        for (const Opener &o : kOpeners)
            QTest::newRow(o.action) << QString::fromUtf8(o.action) << QString::fromUtf8(o.window) << o.toolBar
                                    << o.shellWindow;
    }
    void opens()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QFETCH(bool, toolBar);
        QFETCH(bool, shellWindow);
        MDIMainForm *main = shell::mainWindow();
        // Tool-bar actions are searched only under the first QToolBar found; menu actions are
        // searched anywhere under the main window.
        QObject *holder = toolBar ? static_cast<QObject *>(main->findChild<QToolBar *>()) : main;
        QAction *a = holder->findChild<QAction *>(action);
        QVERIFY(a);
        QVERIFY(a->isEnabled());
        const shell::WindowEntry *entry = shell::windowEntry(window);
        // A registry entry must exist exactly when the row is not a shell window.
        QCOMPARE(entry == nullptr, shellWindow);
        // A modeless window stays open after the trigger returns, so it is found afterwards and
        // then unloaded.
        if (entry && entry->mode == shell::OpenMode::Modeless) {
            a->trigger();
            ui::Form *open = nullptr;
            // If several visible forms share the name, the last one found is kept.
            for (ui::Form *f : ui::Forms())
                if (f->objectName() == window && f->isVisible())
                    open = f;
            QVERIFY(open);
            open->Unload();
            return;
        }
        // Any other window is scripted to unload as soon as it appears; no pending expectation
        // means it was shown.
        uitest::ScriptedModals modals;
        modals.expect(window, [](ui::Form &f) { f.Unload(); });
        a->trigger();
        QCOMPARE(modals.pending(), 0);
    }
};

// Runs the test object's slots under a full application object, as the windows need.
QTEST_MAIN(TstAllWindows)
#include "tst_allwindows.moc"
