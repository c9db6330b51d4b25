#include "startup.h"

#include "company.h"
#include "dbtool.h"
#include "dereport.h"
#include "errenum.h"
#include "frmmsg.h"
#include "globals.h"
#include "mdimainform.h"
#include "msgbox.h"
#include "picture.h"
#include "pointer.h"
#include "programfolder.h"
#include "shutdown.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <optional>

namespace shell {

namespace {

std::unique_ptr<MDIMainForm> &mainSlot()
{
    static std::unique_ptr<MDIMainForm> window;
    return window;
}

bool isDBToolError(int number)
{
    return number >= biz::DBToolErr::ekDBFileNotFound && number <= biz::DBToolErr::ekDBConnectFailed;
}

const QString kDatabaseFile = QStringLiteral("data/data.mdb");
const QString kReplicaFile = QStringLiteral("data_backup/data.mdb");

// The preparation's work on the file: both connections close, since the database is opened
// alone to make it replicable; then the replica, which the second mark records.
void makeReplicableWithReplica()
{
    biz::CloseSharedConnection();
    biz::deReport().closeConnection();
    biz::SharedDBTool()->MakeDBReplicable(db::ProgramFolder::path(), QLatin1Char('/') + kDatabaseFile);
    biz::CopyReplica(db::ProgramFolder::file(kDatabaseFile), db::ProgramFolder::file(kReplicaFile));
    biz::MarkReplicaMade();
}

} // namespace

MDIMainForm *mainWindow()
{
    return mainSlot().get();
}

void ReleaseMainWindow()
{
    mainSlot().reset();
}

bool ConnectDatabase()
{
    try {
        auto &tool = biz::SharedDBTool();
        tool = std::make_unique<biz::DBTool>();
        tool->setConnectionString(db::ProgramFolder::file(QStringLiteral("data/data.mdb")));
        tool->OpenConnection();
        biz::deReport().Initialize();
        return true;
    } catch (const db::AppError &e) {
        ui::setMousePointer(ui::MousePointer::Default);
        ui::MsgBox(e.description(), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical, ui::kTitleWarn);
        ShutDown();
        return false;
    }
}

void PrepareFirstRun()
{
    frmMsg *busy = nullptr;
    try {
        biz::FirstStart state = biz::FirstStartState();
        // Another copy preparing the folder at this moment is waited for, and what it did is
        // not done again.
        std::optional<biz::FirstStartLock> preparing;
        if (state != biz::FirstStart::Done) {
            preparing.emplace();
            state = biz::FirstStartState();
        }
        if (state == biz::FirstStart::NotBegun) {
            ui::setMousePointer(ui::MousePointer::Hourglass);
            busy = new frmMsg;
            busy->setAttribute(Qt::WA_DeleteOnClose);
            busy->Load();
            busy->setWindowTitle(QStringLiteral("你是第一次启动本程序，系统将进行一些初始化工作，请稍等......."));
            busy->show();
            // Recorded first, so that a preparation failing later is not repeated.
            biz::MarkFirstStartDone();
            makeReplicableWithReplica();
            ui::setMousePointer(ui::MousePointer::Default);
            busy->setWindowTitle(QStringLiteral("初始化成功！ "));
            busy->Unload();
            busy->close();
            busy = nullptr;
        } else {
            // Quietly: a first start that ended before its replica is finished, and a replica
            // gone (with its folder or not), empty or damaged since is made again from the
            // database as it stands. A first start's failure was reported then; what a start
            // still cannot mend, the next backup reports.
            try {
                if (state == biz::FirstStart::ReplicaPending)
                    makeReplicableWithReplica();
                else
                    biz::CopyReplica(db::ProgramFolder::file(kDatabaseFile), db::ProgramFolder::file(kReplicaFile),
                                     biz::ReplicaFolder::Make);
            } catch (const db::AppError &) {
            }
        }
        biz::deReport().openConnection();
    } catch (const db::AppError &e) {
        ui::setMousePointer(ui::MousePointer::Default);
        if (busy) {
            busy->Unload();
            busy->close();
        }
        const bool missing = (e.number() == db::RuntimeErr::GenericFailure || e.number() == db::RuntimeErr::FileNotFound)
                             && !QFileInfo(db::ProgramFolder::file(kDatabaseFile)).isFile();
        if (missing) {
            ui::MsgBox(QStringLiteral("程序使用的数据库初始化(创建复制)失败！原因:数据文件(") + db::ProgramFolder::path()
                           + QStringLiteral("/data/data.mdb)丢失"),
                       ui::MsgButtons::OkOnly, ui::MsgIcon::None, kProgramTitle);
        } else if (e.number() != db::RuntimeErr::ObjectExists) {
            ui::MsgBox(QStringLiteral("程序使用的数据库初始化失败！原因：错误号[%1]，%2").arg(e.number()).arg(e.description()),
                       ui::MsgButtons::OkOnly, ui::MsgIcon::None, kProgramTitle);
        }
    }
}

void LoadCompany()
{
    auto company = std::make_shared<biz::Company>();
    CurrentCompany() = company;
    company->GetData();
}

StartResult StartUp()
{
    ReleaseMainWindow(); // the window of an earlier run, unloaded by its shutdown
    if (!ConnectDatabase())
        return StartResult::Failed;
    try {
        PrepareFirstRun();
        LoadCompany();
        // The main window lives until the program ends (or until nobody logs in), and goes
        // while the application still stands.
        static const bool released = (qAddPostRoutine(ReleaseMainWindow), true);
        Q_UNUSED(released)
        mainSlot() = std::make_unique<MDIMainForm>();
        mainSlot()->Load();
        if (CurrentOperator())
            return StartResult::Working;
        ReleaseMainWindow(); // it has unloaded itself; nothing of it runs any more
        return StartResult::NoLogin;
    } catch (const db::AppError &e) {
        ui::setMousePointer(ui::MousePointer::Default);
        if (isDBToolError(e.number()))
            ui::MsgBox(e.description(), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical, ui::kTitleWarn);
        else
            ui::MsgBox(QStringLiteral("[程序即将退出！%1] 原因：%2").arg(e.number()).arg(e.description()),
                       ui::MsgButtons::OkOnly, ui::MsgIcon::Information, ui::kTitleTip);
        ShutDown();
        ReleaseMainWindow();
        return StartResult::Failed;
    }
}

} // namespace shell

frmStart::frmStart(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setStartPosition(ui::StartPosition::CenterScreen);
    setClientSize(4305, 2775);
    m_picture = label(QStringLiteral("Picture1"), QString(), {0, 0, 4305, 2475});
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setText(QStringLiteral("Tessaline"));
    m_picture->setFont(ui::songti(24, true));
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("正在启动....."), {0, 2475, 4305, 300});
    Label1->setAlignment(Qt::AlignCenter);
}

void frmStart::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ui::passOverMissingFile([this] {
        m_picture->setPixmap(ui::LoadPicture(QStringLiteral("icon/start.jpg"))
                                 .scaled(m_picture->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    });
    show();
    QCoreApplication::processEvents();
    m_result = shell::StartUp();
    Unload();
    ui::setMousePointer(ui::MousePointer::Default);
}
