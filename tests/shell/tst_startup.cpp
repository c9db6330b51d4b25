/*
 * Drives the program's start through shell::StartUp and the startAs helper against a fresh
 * TestFolder: first-start preparation of the backup replica, failures that end the start, the
 * login dialog, role checks on maintenance actions, backup and compaction, password changes, exit
 * and the main window's menu captions. freshFolder shuts any running program down before replacing
 * the folder. Each test ends with shell::ShutDown in cleanup, so no database connection or window
 * outlives it. Message boxes and modal dialogs are answered by ScriptedMessages and
 * ScriptedModals. Each expects its items in order, and pending() tells whether all of them were
 * seen. BusyWatcher records every caption the busy window shows, which is how a test proves
 * whether the first-start preparation ran.
 */
#include "asserts.h"
#include "dbtool.h"
#include "dereport.h"
#include "frmchangepsw.h"
#include "frmlogin.h"
#include "frmmsg.h"
#include "globals.h"
#include "localdisk.h"
#include "mdimainform.h"
#include "operator.h"
#include "pointer.h"
#include "programfolder.h"
#include "role.h"
#include "shutdown.h"
#include "startas.h"
#include "startup.h"
#include "testfolder.h"
#include "textvalues.h"
#include "uitest.h"
#include "windowregistry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QtTest>
#include <unistd.h>

using uitest::ScriptedMessages;
using uitest::ScriptedModals;

namespace {

// A stand-in for a master-data list window: opened modeless from the main window.
class StubList : public ui::Form {
public:
    // Only a name and a size; it is enough for the main window to open it modeless and for Forms()
    // to count it.
    explicit StubList(const QString &name)
    {
        setObjectName(name);
        setClientSize(3000, 2000);
    }
};

// Saves an operator whose code and name are both the given code, with a role that carries only an
// ID. roleDecidesTheMaintenanceMenu uses role 1 to get a clerk without maintenance rights.
void addOperator(const QString &code, const QString &password, int roleId)
{
    biz::Operator op;
    op.setID(code);
    op.setName(code);
    op.setPassword(password);
    auto r = std::make_shared<biz::role>();
    r->setID(qint16(roleId));
    op.setRole(r);
    op.Save();
}

// Records the captions the busy window shows.
class BusyWatcher : public QObject {
public:
    // The filter is installed on the application, so it sees the Show event of any frmMsg,
    // including ones made inside the start code. The destructor removes it before the watcher is
    // freed.
    BusyWatcher() { qApp->installEventFilter(this); }
    ~BusyWatcher() override { qApp->removeEventFilter(this); }
    QStringList captions;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<frmMsg *>(watched))
            captions << static_cast<QWidget *>(watched)->windowTitle();
        return false;
    }
};

QAction *action(MDIMainForm *main, const QString &name)
{
    return main->findChild<QAction *>(name);
}

} // namespace

class TstStartup : public QObject {
    Q_OBJECT
private:
    uitest::Environment m_env;
    std::unique_ptr<TestFolder> m_folder;

    // ShutDown comes first so nothing still has the old folder's database open when that folder is
    // replaced. withBackupFolder = false leaves out data_backup, which the missing-folder tests
    // need.
    void freshFolder(bool withBackupFolder = true)
    {
        shell::ShutDown();
        m_folder = std::make_unique<TestFolder>();
        if (withBackupFolder)
            QDir().mkpath(m_folder->file(QStringLiteral("data_backup")));
    }

private slots:
    void initTestCase()
    {
        for (const char *name : {"frmCus", "frmPro"}) {
            const QString n = QString::fromUtf8(name);
            // Registers the names frmCus and frmPro as modeless stubs, so opening the customer and
            // product lists from the menus makes a StubList instead of a real window.
            shell::registerWindow(n, {[n](QWidget *) { return new StubList(n); }, shell::OpenMode::Modeless, {}});
        }
    }
    void cleanup()
    {
        shell::ShutDown();
        ui::setMousePointer(ui::MousePointer::Default);
    }

    void firstStartMakesReplicaOnce()
    {
        freshFolder();
        BusyWatcher busy;
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        // The caption is shown once, on the very first start.
        QCOMPARE(busy.captions, QStringList{QStringLiteral("你是第一次启动本程序，系统将进行一些初始化工作，请稍等.......")});
        const QString replica = m_folder->file(QStringLiteral("data_backup/data.mdb"));
        QVERIFY(QFile::exists(replica));
        QCOMPARE(testdb::scalar(QStringLiteral("SELECT value FROM db_property WHERE name='Replicable'")).toString(),
                 QStringLiteral("T"));
        QVERIFY(testdb::reportConnectionOpen());
        shell::ShutDown();

        // The second start does not prepare again.
        const QString designMaster = testdb::scalar(QStringLiteral("SELECT value FROM db_property WHERE name='DesignMasterID'")).toString();
        shell::ShutDown();
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        QCOMPARE(busy.captions.size(), 1);
        QCOMPARE(testdb::scalar(QStringLiteral("SELECT value FROM db_property WHERE name='DesignMasterID'")).toString(), designMaster);
    }

    // A replica marked made that is gone, empty or damaged is made again at the next start,
    // without a word and without touching the database.
    void replicaMarkedMadeIsMadeAgain_data()
    {
        QTest::addColumn<QByteArray>("content"); // of the replica; none: removed
        QTest::addColumn<bool>("halved");         // the replica's own first half instead
        QTest::addColumn<bool>("folderGone");     // data_backup/ deleted with it
        QTest::newRow("missing") << QByteArray() << false << false;
        QTest::newRow("empty") << QByteArray("") << false << false;
        QTest::newRow("no database") << QByteArray("not a database at all, but some text of the same length as a page") << false << false;
        // Built from a C string, so the content stops at the embedded zero byte: a database file
        // header cut short.
        QTest::newRow("cut short") << QByteArray("SQLite format 3\0") << false << false;
        QTest::newRow("cut in half") << QByteArray() << true << false;
        QTest::newRow("folder gone") << QByteArray() << false << true;
    }
    void replicaMarkedMadeIsMadeAgain()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, halved);
        QFETCH(bool, folderGone);
        freshFolder();
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        shell::ShutDown();
        const QString replica = m_folder->file(QStringLiteral("data_backup/data.mdb"));
        if (halved) {
            QFile whole(replica);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            // Half of the real replica made by the first start, read before the file is removed.
            content = whole.read(whole.size() / 2);
        }
        QFile::remove(replica);
        if (folderGone)
            QVERIFY(QDir(m_folder->file(QStringLiteral("data_backup"))).removeRecursively());
        if (!content.isNull()) {
            QFile f(replica);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // A snapshot of the data folder; comparing it after the start proves the remaking did not
        // write to the database side.
        const auto data = testdb::folderContents(m_folder->file(QStringLiteral("data")));

        BusyWatcher busy;
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        shell::ShutDown();
        QVERIFY(busy.captions.isEmpty());
        QVERIFY(QFile::exists(replica));
        // The testdb helpers throw db::AppError on a file they cannot open; the catch turns that
        // into a test failure showing the error text, rather than an uncaught exception.
        try {
            QCOMPARE(testdb::integrityCheck(replica), QStringLiteral("ok"));
            QCOMPARE(testdb::scalarIn(replica, QStringLiteral("SELECT count(*) FROM role")).toInt(), 2);
        } catch (const db::AppError &e) {
            QFAIL(qPrintable(e.description()));
        }
        QCOMPARE(testdb::folderContents(m_folder->file(QStringLiteral("data"))), data);
    }

    // Where even a later start cannot make the replica, it says nothing and changes nothing:
    // the next backup reports why.
    void replicaThatCannotBeMadeLeavesTheStartQuiet_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::newRow("a file for the folder") << "file";
        QTest::newRow("a folder for the replica") << "folder";
        QTest::newRow("folder not writable") << "read-only";
    }
    void replicaThatCannotBeMadeLeavesTheStartQuiet()
    {
        QFETCH(QString, blocker);
        // Permission bits do not stop root, so the read-only case would make a replica and prove
        // nothing.
        if (blocker == "read-only" && ::geteuid() == 0)
            QSKIP("root writes into any folder");
        freshFolder();
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        shell::ShutDown();
        const QString folder = m_folder->file(QStringLiteral("data_backup"));
        const QString replica = m_folder->file(QStringLiteral("data_backup/data.mdb"));
        QVERIFY(QDir(folder).removeRecursively());
        if (blocker == "file") {
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            // In the "folder" case a directory takes the replica's own path; in the other cases
            // data_backup is made again as an empty directory.
            QVERIFY(QDir().mkpath(blocker == "folder" ? replica : folder));
        }
        if (blocker == "read-only")
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Restores write permission whatever the outcome, so TestFolder can still delete the
        // folder afterwards.
        const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        const auto data = testdb::folderContents(m_folder->file(QStringLiteral("data")));

        BusyWatcher busy;
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        shell::ShutDown();
        QVERIFY(busy.captions.isEmpty());
        QCOMPARE(testdb::folderContents(m_folder->file(QStringLiteral("data"))), data);
        if (blocker == "file")
            QVERIFY(QFileInfo(folder).isFile());
        else
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     blocker == "folder" ? QStringList({"data.mdb", "data.mdb.lock"}) : QStringList());
    }

    void missingBackupFolderIsReportedAndLoginFollows()
    {
        freshFolder(false);
        ScriptedMessages boxes;
        // Without data_backup the first start reports the failure in one box, titled with the
        // program title and with no icon, and then carries on to the login.
        boxes.expect(QStringLiteral("程序使用的数据库初始化失败！原因：错误号[76]，路径未找到"));
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        QCOMPARE(boxes.last().title, shell::kProgramTitle);
        QCOMPARE(boxes.last().icon, ui::MsgIcon::None);
        QCOMPARE(boxes.pending(), 0);
        shell::ShutDown();
        // Recorded before it failed, so the next start does not try again.
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
    }

    // A first start that ended after its mark, before the replica: the next start finishes
    // the preparation without a word.
    void nextStartFinishesTheFirstStart()
    {
        freshFolder(false);
        // Sets the first-start mark without making a replica, as if the earlier start had stopped
        // between the two steps.
        biz::MarkFirstStartDone();
        shell::ShutDown();
        BusyWatcher busy;
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        QVERIFY(busy.captions.isEmpty()); // without its folder the replica waits, and no box says so again
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("data_backup/data.mdb"))));
        shell::ShutDown();

        QDir().mkpath(m_folder->file(QStringLiteral("data_backup")));
        // With the folder back, this start makes the replica and sets Replicable, and the state
        // becomes Done, still without the busy caption.
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        QCOMPARE(testdb::integrityCheck(m_folder->file(QStringLiteral("data_backup/data.mdb"))), QStringLiteral("ok"));
        QCOMPARE(testdb::scalar(QStringLiteral("SELECT value FROM db_property WHERE name='Replicable'")).toString(),
                 QStringLiteral("T"));
        QVERIFY(biz::FirstStartState() == biz::FirstStart::Done);
        QVERIFY(busy.captions.isEmpty());
    }

    // A replica already there on a first start may hold the only copy of earlier data.
    void firstStartKeepsAReplicaThatIsThere()
    {
        freshFolder();
        const QString replica = m_folder->file(QStringLiteral("data_backup/data.mdb"));
        // A copy of the real database stands in as earlier data in the replica's place; its bytes
        // are read before the start so any change would show.
        QVERIFY(QFile::copy(m_folder->file(QStringLiteral("data/data.mdb")), replica));
        QFile f(replica);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(biz::FirstStartState() == biz::FirstStart::Done);
    }

    void missingDatabaseEndsTheProgram()
    {
        freshFolder();
        QFile::remove(m_folder->file(QStringLiteral("data/data.mdb")));
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("指定数据库不存在！系统无法启动"));
        // StartUp is called directly because the start fails before any login; no window or shared
        // database tool is left behind.
        QCOMPARE(shell::StartUp(), shell::StartResult::Failed);
        QCOMPARE(boxes.last().title, ui::kTitleWarn);
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
        QVERIFY(!shell::mainWindow());
        QVERIFY(!biz::SharedDBTool());
    }

    // On a network share the first start prepares nothing: every file stays as it was.
    void networkFolderEndsTheProgram()
    {
        freshFolder();
        const auto before = testdb::folderContents(m_folder->path());
        // Every path reports itself as a network file system; the guard puts back the default
        // detection even if a check fails.
        db::LocalDisk::setFileSystemTypeForTesting([](const QString &) { return QStringLiteral("nfs4"); });
        const auto restore = qScopeGuard([] { db::LocalDisk::setFileSystemTypeForTesting({}); });
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("数据环连接失败！系统无法启动！原因：数据文件位于网络共享文件夹（nfs4），不能在此打开。"
                                    "请把程序文件夹放在本机的本地磁盘上。"));
        QCOMPARE(shell::StartUp(), shell::StartResult::Failed);
        QCOMPARE(boxes.last().title, ui::kTitleWarn);
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
        QVERIFY(!shell::mainWindow());
        // The whole program folder, not only data/, is compared, so nothing was created or changed
        // anywhere.
        QCOMPARE(testdb::folderContents(m_folder->path()), before);
    }

    // Any other failure to open the database ends the start with the connection error, which
    // says why.
    void startFailureSaysWhy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged database") << "data/data.mdb" << "该文件不是数据库，或者已经损坏。";
        QTest::newRow("damaged workgroup file") << "data/Secured.mdw" << "该文件不是数据库，或者已经损坏。";
        QTest::newRow("lock file not made") << "data/data.mdb.lock" << "无法锁定“%1”：该路径是文件夹，不是文件。";
    }
    void startFailureSaysWhy()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        freshFolder();
        const QString path = m_folder->file(file);
        if (file.endsWith(QLatin1String(".lock"))) {
            // A directory where the lock file should be, so the lock cannot be made as a file.
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 4096 bytes of 'x' overwrite the file, so it is not a database.
            f.write(QByteArray(4096, 'x'));
        }
        ScriptedMessages boxes;
        boxes.expect(QStringLiteral("数据环连接失败！系统无法启动！原因：") + reason.replace(QLatin1String("%1"), path));
        QCOMPARE(shell::StartUp(), shell::StartResult::Failed);
        QCOMPARE(boxes.last().title, ui::kTitleWarn);
        QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
        QVERIFY(!shell::mainWindow());
    }

    void login_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("loggedIn");
        const QString wrong = QStringLiteral("请输入正确的用户代码和密码");
        QTest::newRow("right") << "admin" << "admin" << QStringList() << true;
        // Blanks around the code are ignored, but a blank in the password is kept, so "admin " is
        // a wrong password.
        QTest::newRow("code with blanks") << "  admin " << "admin" << QStringList() << true;
        QTest::newRow("wrong password") << "admin" << "nimda" << QStringList{wrong} << false;
        QTest::newRow("password with a blank") << "admin" << "admin " << QStringList{wrong} << false;
        // A quoting trick in the password is rejected like any other wrong password.
        QTest::newRow("injection") << "admin" << "' OR ''='" << QStringList{wrong} << false;
        QTest::newRow("unknown code") << "nobody" << "x" << QStringList{QStringLiteral("该操作员不存在")} << false;
    }
    void login()
    {
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(QStringList, boxes);
        QFETCH(bool, loggedIn);
        freshFolder();
        ScriptedMessages shown;
        for (const QString &b : boxes)
            shown.expect(b);
        ScriptedModals modals;
        modals.expect(QStringLiteral("frmLogin"), [&](ui::Form &f) {
            auto &login = static_cast<frmLogin &>(f);
            // The main window is shown first; the login stands over it.
            QVERIFY(shell::mainWindow() && shell::mainWindow()->isVisible());
            QCOMPARE(login.parentWidget(), shell::mainWindow());
            typeLogin(login, code, password);
            // On failure the dialog stays open: a wrong password empties only the password box,
            // and an unknown code empties the code box. Cancel then ends the start with NoLogin.
            if (!loggedIn) {
                QVERIFY(login.isVisible()); // the dialog stays for another try
                if (boxes.first().startsWith(QStringLiteral("请输入")))
                    QVERIFY(login.txtPassword->text().isEmpty()); // only the password is emptied
                else
                    QVERIFY(login.txtCode->text().isEmpty()); // an unknown code empties the code box
                login.cmdCancel->click();
            }
        });
        const shell::StartResult result = shell::StartUp();
        QCOMPARE(shown.pending(), 0);
        QCOMPARE(result, loggedIn ? shell::StartResult::Working : shell::StartResult::NoLogin);
        QCOMPARE(bool(shell::CurrentOperator()), loggedIn);
        if (loggedIn) {
            // Panel 1 names the logged-in operator, shown by user name; panel 2 holds the login
            // time.
            QCOMPARE(shell::mainWindow()->panelText(1), QStringLiteral("当前登陆操作员:管理员"));
            QVERIFY(ui::IsDate(shell::mainWindow()->panelText(2))); // the login time, in the general date form
        }
        else
            QVERIFY(!shell::mainWindow()); // unloaded and deleted
    }

    void loginDialogKeys()
    {
        freshFolder();
        ScriptedMessages shown;
        shown.expect(QStringLiteral("该操作员不存在")); // Enter in an empty code box
        ScriptedModals modals;
        modals.expect(QStringLiteral("frmLogin"), [&](ui::Form &f) {
            auto &login = static_cast<frmLogin &>(f);
            QVERIFY(uitest::showActive(&login));
            // Nothing is loaded yet, so OK does nothing and the dialog stays.
            login.cmdOK->click(); // nothing loaded: nothing happens
            QVERIFY(login.isVisible());
            // Return in the still-empty code box looks up an operator and shows the one scripted
            // box.
            QTest::keyClick(login.txtCode, Qt::Key_Return);
            login.txtCode->setText(QStringLiteral("admin"));
            login.txtCode->setFocus();
            login.txtPassword->setFocus(); // leaving the box loads the operator
            QCOMPARE(login.txtUserName->text(), QStringLiteral("管理员"));
            login.txtPassword->setText(QStringLiteral("admin"));
            QTest::keyClick(login.txtPassword, Qt::Key_Return);
            // Return in the password box moves the focus to OK rather than logging in.
            QCOMPARE(QApplication::focusWidget(), login.cmdOK);
            QTest::keyClick(&login, Qt::Key_Escape); // Esc cancels
        });
        QCOMPARE(shell::StartUp(), shell::StartResult::NoLogin);
        QVERIFY(!shell::CurrentOperator());
    }

    void unknownCodeShowsOneBoxAndAValidOneLoadsOnce()
    {
        freshFolder();
        ScriptedMessages shown;
        // Stealing the focus makes the code box lose it, as a real box would; the count below
        // checks that this does not bring up a second box.
        shown.setTakesFocus(true); // each box takes the focus from the code box, as a real one does
        shown.expect(QStringLiteral("该操作员不存在"));
        ScriptedModals modals;
        modals.expect(QStringLiteral("frmLogin"), [&](ui::Form &f) {
            auto &login = static_cast<frmLogin &>(f);
            QVERIFY(uitest::showActive(&login));
            login.txtCode->setFocus();
            login.txtCode->setText(QStringLiteral("nobody"));
            QTest::keyClick(login.txtCode, Qt::Key_Return);
            QCOMPARE(shown.shown().size(), 1);
            QVERIFY(login.txtCode->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), login.txtCode);
            // Enter loads the operator and moves on; leaving the box does not load it again.
            login.txtCode->setText(QStringLiteral("admin"));
            QTest::keyClick(login.txtCode, Qt::Key_Return);
            const auto loaded = shell::CurrentOperator();
            QVERIFY(loaded);
            QCOMPARE(QApplication::focusWidget(), login.txtPassword);
            // The same operator object is still current after the focus moves on, so it was not
            // loaded a second time.
            QCOMPARE(shell::CurrentOperator(), loaded);
            login.cmdCancel->click();
        });
        QCOMPARE(shell::StartUp(), shell::StartResult::NoLogin);
    }

    void loginLabelsTakeAccessKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Alt+C") << int(Qt::Key_C) << "Label1" << "txtCode";
        QTest::newRow("Alt+U") << int(Qt::Key_U) << "lblLabels(0)" << "txtUserName";
        QTest::newRow("Alt+P") << int(Qt::Key_P) << "lblLabels(1)" << "txtPassword";
    }
    void loginLabelsTakeAccessKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, label);
        QFETCH(QString, focus);
        frmLogin login;
        QVERIFY(uitest::showActive(&login));
        login.cmdOK->setFocus();
        // Alt with the label's access letter sends the focus to the box beside that label,
        // starting from OK.
        QTest::keyClick(&login, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // The caption keeps its mark; the label shows it as an underlined letter.
        QVERIFY(login.findChild<QLabel *>(label)->text().contains(QLatin1Char('&')));
        QCOMPARE(login.findChild<QLabel *>(label)->buddy(), login.findChild<QLabel *>(label));
        login.Unload();
    }

    void fixedBorderAndUnmovableWindow()
    {
        frmLogin login;
        QVERIFY(uitest::showActive(&login));
        const QSize size = login.size();
        QCOMPARE(login.minimumSize(), size);
        QCOMPARE(login.maximumSize(), size);
        // Minimum and maximum are both the shown size, so a resize request leaves the size
        // unchanged.
        login.resize(size + QSize(120, 80));
        QCOMPARE(login.size(), size);
        QVERIFY(!(login.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The login can be moved; the password window goes back to its place.
        const QPoint loginAt = login.pos();
        login.move(loginAt + QPoint(40, 30));
        QTest::qWait(20);
        // The login window stays where it was moved; qWait only gives the window system time to
        // apply the move.
        QCOMPARE(login.pos(), loginAt + QPoint(40, 30));
        login.Unload();

        frmChangePsw psw;
        QVERIFY(uitest::showActive(&psw));
        const QPoint at = psw.pos();
        psw.move(at + QPoint(60, 40));
        // QTRY_COMPARE keeps polling, because the password window moves back to its place only
        // after the move event is handled.
        QTRY_COMPARE(psw.pos(), at);
        QCOMPARE(psw.minimumSize(), psw.maximumSize());
        psw.Unload();
    }

    void roleDecidesTheMaintenanceMenu()
    {
        freshFolder();
        // Opens the connection so addOperator can save; ShutDown then closes it before the clerk's
        // start.
        biz::EnsureConnection();
        addOperator(QStringLiteral("clerk"), QStringLiteral("pw1"), 1);
        shell::ShutDown();

        QCOMPARE(startAs(QStringLiteral("clerk"), QStringLiteral("pw1")), shell::StartResult::Working);
        MDIMainForm *main = shell::mainWindow();
        QVERIFY(!main->mnuSystem(1)->menuAction()->isEnabled());
        // Even called directly, the maintenance actions refuse a role-1 operator.
        const QString replica = m_folder->file(QStringLiteral("data_backup/data.mdb"));
        // The replica is removed first, so one made by a backup would show.
        QFile::remove(replica);
        main->runAction(QStringLiteral("SysBackup")); // no box: nothing ran
        main->runAction(QStringLiteral("SysFix"));
        main->runAction(QStringLiteral("SysAddOperator"));
        QVERIFY(!QFile::exists(replica));
        QVERIFY(testdb::sharedConnectionOpen()); // compaction did not run
        shell::ShutDown();

        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        QVERIFY(shell::mainWindow()->mnuSystem(1)->menuAction()->isEnabled());
    }

    void backupAndCompact()
    {
        freshFolder();
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        MDIMainForm *main = shell::mainWindow();
        {
            ScriptedMessages boxes;
            boxes.expect(QStringLiteral("备份成功！"));
            action(main, QStringLiteral("SysBackup"))->trigger();
            QCOMPARE(boxes.pending(), 0);
        }
        {
            const QString ok = QStringLiteral("数据修复和压缩成功！(建议：为提高程序速度和减少数据冗余,每个月进行一次。)");
            ScriptedMessages boxes;
            // Compaction is run twice to show it can repeat on the same data; afterwards the
            // connection is reopened and the single admin operator is still there.
            boxes.expect(ok).expect(ok);
            main->runAction(QStringLiteral("SysFix"));
            main->runAction(QStringLiteral("SysFix"));
            QCOMPARE(boxes.pending(), 0);
            biz::EnsureConnection();
            QCOMPARE(testdb::scalar(QStringLiteral("SELECT count(*) FROM operator")).toInt(), 1);
        }
        const QString backupFolder = m_folder->file(QStringLiteral("data_backup"));
        {
            // A replica gone with its folder is made again.
            QVERIFY(QDir(backupFolder).removeRecursively());
            ScriptedMessages boxes;
            boxes.expect(QStringLiteral("备份成功！"));
            main->runAction(QStringLiteral("SysBackup"));
            QVERIFY(QFile::exists(m_folder->file(QStringLiteral("data_backup/data.mdb"))));
        }
        {
            // A file where the folder belongs: the backup fails and says why.
            QVERIFY(QDir(backupFolder).removeRecursively());
            QFile blocker(backupFolder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            ScriptedMessages boxes;
            // %1 is replaced with the full data_backup path.
            boxes.expect(QStringLiteral("数据备份失败！原因:无法创建文件夹“%1”。").arg(backupFolder));
            main->runAction(QStringLiteral("SysBackup"));
            QCOMPARE(boxes.last().title, ui::kTitleWarn);
            QCOMPARE(boxes.last().icon, ui::MsgIcon::Critical);
            QVERIFY(main->isLoaded()); // the main window goes on working
        }
    }

    void changePassword_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("validPassword");
        // With one box or both boxes blank, Save shows no box and the password stays admin.
        QTest::newRow("one box blank") << "new1" << "" << "" << "admin";
        QTest::newRow("blanks only") << "   " << "   " << "" << "admin";
        QTest::newRow("differ in one letter") << "abcd" << "abce" << "新密码与确认密码不一致,请重新输入" << "admin";
        // A password of more than 6 characters is refused with a numbered error, and the old
        // password stays valid.
        QTest::newRow("too long") << "1234567" << "1234567" << "[-2147216499] 密码不能多余6个字" << "admin";
        QTest::newRow("changed") << "new1" << "new1" << "" << "new1";
    }
    void changePassword()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, box);
        QFETCH(QString, validPassword);
        freshFolder();
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        ScriptedMessages boxes;
        if (!box.isEmpty())
            boxes.expect(box);
        ScriptedModals modals;
        modals.expect(QStringLiteral("frmChangePsw"), [&](ui::Form &f) {
            auto &w = static_cast<frmChangePsw &>(f);
            w.txtFir->setText(first);
            w.txtSec->setText(second);
            w.cmdSave->click();
            // Only a mismatch empties both boxes for a new try.
            if (box.startsWith(QStringLiteral("新密码")))
                QVERIFY(w.txtFir->text().isEmpty() && w.txtSec->text().isEmpty());
            w.cmdClose->click();
        });
        action(shell::mainWindow(), QStringLiteral("SysChangePsw"))->trigger();
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(modals.pending(), 0);
        // Login is checked again directly, so it shows which password the database now holds.
        QVERIFY(biz::Operator::Login(QStringLiteral("admin"), validPassword));
    }

    void exitClosesOpenWindowsFirst()
    {
        freshFolder();
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        MDIMainForm *main = shell::mainWindow();
        main->runAction(QStringLiteral("mnuBasCusInfo"));
        main->runAction(QStringLiteral("mnuBasProInfo"));
        // Forms() counts the main window and the two stub lists; a second open of the customer
        // list brings the existing window forward.
        main->runAction(QStringLiteral("mnuBasCusInfo")); // already open: brought to the front, not opened twice
        QCOMPARE(ui::Forms().size(), 3);
        QVERIFY(!action(main, QStringLiteral("mnuOrderRecord"))->isEnabled()); // not built: disabled
        QVERIFY(action(main, QStringLiteral("mnuEmpDA"))->isEnabled());         // does nothing, enabled
        bool ended = false;
        // The hook captures a local by reference, so it is cleared right after the trigger; left
        // in place, a later exit would call it after ended is gone.
        MDIMainForm::setOnProgramEnd([&] { ended = true; });
        // The Exit button on the tool bar is triggered, rather than the menu entry of the same
        // name.
        main->findChild<QToolBar *>()->findChild<QAction *>(QStringLiteral("Exit"))->trigger();
        MDIMainForm::setOnProgramEnd({});
        QVERIFY(ended);
        QVERIFY(ui::Forms().isEmpty());
        QVERIFY(!shell::CurrentOperator());
        QVERIFY(!biz::SharedDBTool());
        shell::ShutDown(); // a second run is harmless
    }

    void menus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Captions are compared exactly, trailing and leading spaces included. The last four names
        // are tool bar buttons whose captions repeat menu entries.
        const QList<QPair<const char *, const char *>> items = {
            {"mnu2", "基本信息设置(&B)  "}, {"mnuBasProInfo", "产品信息        "}, {"mnuBasCusInfo", "客户信息"},
            {"mnuBasManInfo", "生产商信息"}, {"mnuBasSuppInfo", "供应商信息"}, {"mnuBasEmpInfo", "员工信息"},
            {"mnuProEnter", "进货信息管理(&I)  "}, {"mnuProEnterRecord", "进货登记入库"}, {"mnuProInrQry", "进货信息查询"},
            {"mnuEnterProInfo", "进货产品分析"}, {"mnu4", "销售信息管理(&O)  "}, {"mnuOrderRecord", "销售开票(订单)"},
            {"mnuProOutQry", "销售信息查询"}, {"mnuProSalInfo", "产品销售分析"}, {"mnu5", "库存信息管理(&T)  "},
            {"mnuStoExpPro", "库存产品查询"}, {"mnuStoExpProState", "效期产品效期状况"}, {"mnuStoProCal", "库存盘点"},
            {"mnuF", "  财务(&F)    "}, {"mnuPayemnt", "付款登记"}, {"mnuIncome", "收款登记"},
            {"mnuArrearageSup", "公司欠款状况"}, {"mnuCusArrearage", "客户欠款状况"}, {"mnuEmpSaleInfo", "业务人员销售统计分析"},
            {"mnuInOutAns", "收支平衡分析"}, {"mnuMana", "管理工作"}, {"mnuEmpDA", "企业员工档案"},
            {"mnuEmpHMC", "企业员工花名册"}, {"mnuEmpJK", "企业员工健康档案"}, {"mnuSystem(1)", "系统维护(&S)       "},
            {"SysChangePsw", "修改密码"}, {"SysAddOperator", "添加操作员"}, {"SysSecurity", "权限设置"},
            {"SysBackup", "数据备份"}, {"SysFix", "数据压缩与修复"}, {"Exit", "退出系统(&E)   "},
            {"ProEnter", "进货登记入库"}, {"OrderRecord", "销售开票"}, {"Payment", "付款登记"}, {"Income", "收款登记"}};
        // The row tag and the name column are the same string, so a failing row names the entry it
        // checks.
        for (const auto &[name, caption] : items)
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption);
    }
    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        MDIMainForm main;
        QString text;
        const QList<QAction *> bar = main.menuBar()->actions();
        // Top-level menus are looked up first through the bar's own actions, then as QMenu titles,
        // then as plain actions, because each kind keeps its caption in a different place.
        auto onBar = std::find_if(bar.begin(), bar.end(), [&](QAction *a) { return a->objectName() == name; });
        if (onBar != bar.end())
            text = (*onBar)->text();
        else if (auto *m = main.findChild<QMenu *>(name))
            text = m->title();
        else if (auto *a = main.findChild<QAction *>(name))
            text = a->text();
        else
            QFAIL("no such menu entry or button");
        QCOMPARE(text, caption);
        QCOMPARE(main.windowTitle(), QStringLiteral("Tessaline"));
    }

    void missingIconLeavesCaption()
    {
        freshFolder();
        // No icon folder in a test program folder: every button keeps its caption, no picture.
        QCOMPARE(startAs(QStringLiteral("admin"), QStringLiteral("admin")), shell::StartResult::Working);
        QAction *income = action(shell::mainWindow(), QStringLiteral("Income"));
        QVERIFY(income->icon().isNull());
        QCOMPARE(income->text(), QStringLiteral("收款登记"));
        // The company label is shown in the main window.
        QCOMPARE(shell::mainWindow()->findChild<QLabel *>(QStringLiteral("lblName"))->text(),
                 QStringLiteral("医疗器械贸易有限公司"));
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
