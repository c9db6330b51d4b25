/*
 * Builds the main window in the constructor: tool bar, background labels, status bar and menus,
 * with every menu item and tool-bar button routed by name through runAction. Items tied to a
 * window name are enabled only when that window is registered, and runAction opens them through
 * the registry, modal or modeless. formLoad attaches icons, shows the company name and runs the
 * login dialog, then unloads the window if no operator results. formUnload shuts down and calls
 * the program-end callback. The maintenance jobs run only when mayMaintain passes: the system menu
 * must be enabled and the role, read again, must allow it.
 */
#include "mdimainform.h"

#include "apperror.h"
#include "company.h"
#include "dbtool.h"
#include "dereport.h"
#include "frmchangepsw.h"
#include "frmlogin.h"
#include "frmmsg.h"
#include "frmoper.h"
#include "globals.h"
#include "imagelist.h"
#include "line.h"
#include "modal.h"
#include "msgbox.h"
#include "pointer.h"
#include "programfolder.h"
#include "shutdown.h"
#include "windowregistry.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// A function-local static lets the static setOnProgramEnd set it before any window exists;
// formUnload calls it only when it holds a target.
std::function<void()> &programEnd()
{
    static std::function<void()> callback;
    return callback;
}

// Menu items that open a window of another subsystem, and that window's name.
struct WindowItem {
    const char *item;
    const char *window;
};
// An item listed here is opened as a window by runAction. buildMenus looks each item up in
// m_items, so every name must have been created by item() before that loop runs.
const WindowItem kWindowItems[] = {
    {"mnuBasProInfo", "frmPro"},          {"mnuBasCusInfo", "frmCus"},
    {"mnuBasManInfo", "frmManu"},         {"mnuBasSuppInfo", "frmSup"},
    {"mnuBasEmpInfo", "frmEmp"},          {"mnuProEnterRecord", "frmProEnter"},
    {"mnuProInrQry", "frmQryEnterRecord"}, {"mnuEnterProInfo", "frmQryProEnterInfo"},
    {"mnuOrderRecord", "frmOrdRec"},      {"mnuProOutQry", "frmQryOrder"},
    {"mnuProSalInfo", "frmQryProSaledInfo"}, {"mnuStoExpPro", "frmQryStoPro"},
    {"mnuStoExpProState", "frmQryStoProExpState"}, {"mnuStoProCal", "frmQryStoProPan"},
    {"mnuPayemnt", "frmPayment"},         {"mnuIncome", "frmIncome"},
    {"mnuArrearageSup", "frmQryArrearageSup"}, {"mnuCusArrearage", "frmQryCusArrearage"},
    {"mnuEmpSaleInfo", "frmQryEmpSaleInfo"}, {"mnuInOutAns", "frmQryIncomeAndPayment"},
};

// Tool-bar buttons: key, caption, image key, and the menu item they stand for.
struct ToolButton {
    const char *key;
    const char *caption;
    const char *image;
    const char *item;
};
// The item field sends the button's click through runAction exactly as the menu item does, and
// buildMenus copies that item's enabled state onto the button by matching key. Payment and Income
// share the Pay image.
const ToolButton kToolButtons[] = {
    {"ProEnter", "进货登记入库", "ProEnter", "mnuProEnterRecord"},
    {"OrderRecord", "销售开票", "OrderRecord", "mnuOrderRecord"},
    {"Payment", "付款登记", "Pay", "mnuPayemnt"},
    {"Income", "收款登记", "Pay", "mnuIncome"},
    {"Exit", "退出系统", "Exit", "Exit"},
};

const QString kBusyCaption = QStringLiteral("这可能要花几分钟的时间，请耐心等候.......");

} // namespace

// Order matters: buildMenus finds tool-bar actions by key to enable or disable them, so
// buildToolBar must run first. Client size and placements share the units that formLoad converts
// with ui::toPixels.
MDIMainForm::MDIMainForm(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("MDIMainForm"));
    setWindowTitle(QStringLiteral("Tessaline"));
    setStartPosition(ui::StartPosition::CenterScreen);
    setStartMaximized(true);
    setWindowButtons(true, true, true);
    setClientSize(15240, 10830);
    ui::setBackColor(client(), ui::vbColor(ui::SysColor::ApplicationWorkspace));
    buildToolBar();
    buildBackground();
    buildMenus();
}

// Every item, separators included, is stored in m_items under its name so buildMenus can enable or
// disable it later. Only non-separator captions get a click handler, which captures the name so
// runAction decides at click time.
QAction *MDIMainForm::item(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *a = menuItem(menu, name, caption, shortcut);
    m_items.insert(name, a);
    if (caption != QLatin1String("-"))
        onClick(a, [this, name] { runAction(name); });
    return a;
}

// The buttons get no icon here; formLoad attaches one after loading the images. Each action's
// object name is its key, which buildMenus and formLoad pass to findChild to reach it.
void MDIMainForm::buildToolBar()
{
    QFrame *coolBar = pictureBox(QStringLiteral("mdiCoolBar"), {0, 0, 15240, 600}, nullptr, false);
    m_toolBar = new QToolBar(coolBar);
    m_toolBar->setObjectName(QStringLiteral("mdiToolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setIconSize(QSize(20, 20));
    ui::setPlace(m_toolBar, {30, 30, 15120, 540});
    addControl(m_toolBar);
    for (const ToolButton &b : kToolButtons) {
        QAction *a = m_toolBar->addAction(QString::fromUtf8(b.caption));
        a->setObjectName(QString::fromUtf8(b.key));
        const QString itemName = QString::fromUtf8(b.item);
        onClick(a, [this, itemName] { runAction(itemName); });
    }
}

// Picture2 carries Line1 under the title. lblName starts empty and is filled with the company name
// in formLoad.
void MDIMainForm::buildBackground()
{
    QFrame *picture1 = pictureBox(QStringLiteral("Picture1"), {0, 600, 15240, 9615}, nullptr, false);
    QLabel *as = label(QStringLiteral("as"), QStringLiteral("T  e  s  s  a"), {0, 3600, 15135, 495}, picture1);
    as->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    as->setFont(ui::songti(15.75, true));
    QLabel *title = label(QStringLiteral("Label1"), QStringLiteral("line"), {0, 4080, 15135, 1095}, picture1);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(ui::songti(42));
    ui::setForeColor(title, Qt::red);
    QFrame *picture2 = pictureBox(QStringLiteral("Picture2"), {5040, 3960, 5175, 135}, picture1, false);
    line(QStringLiteral("Line1"), 0, 0, 5040, 0, picture2);
    m_lblName = label(QStringLiteral("lblName"), QString(), {6480, 9000, 8535, 255}, picture1);
    m_lblName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_staBu = new QStatusBar(client());
    m_staBu->setObjectName(QStringLiteral("staBu"));
    m_staBu->setSizeGripEnabled(false);
    ui::setPlace(m_staBu, {0, 10335, 15240, 495});
    // Two panels, named Panel1 and Panel2, reached from outside by 1-based index through
    // setPanelText and panelText.
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(m_staBu);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_staBu->addWidget(m_panels[i]);
    }
    addControl(m_staBu);
}

void MDIMainForm::buildMenus()
{
    QMenu *m = menu(QStringLiteral("mnu2"), QStringLiteral("基本信息设置(&B)  "));
    item(m, QStringLiteral("mnuBasProInfo"), QStringLiteral("产品信息        "), QKeySequence(Qt::CTRL | Qt::Key_P));
    item(m, QStringLiteral("mnuBasCusInfo"), QStringLiteral("客户信息"));
    item(m, QStringLiteral("mnuBasManInfo"), QStringLiteral("生产商信息"));
    item(m, QStringLiteral("mnuBasSuppInfo"), QStringLiteral("供应商信息"));
    item(m, QStringLiteral("mnuBasEmpInfo"), QStringLiteral("员工信息"));

    m = menu(QStringLiteral("mnuProEnter"), QStringLiteral("进货信息管理(&I)  "));
    item(m, QStringLiteral("mnuProEnterRecord"), QStringLiteral("进货登记入库"));
    item(m, QStringLiteral("mnuProInrQry"), QStringLiteral("进货信息查询"));
    item(m, QStringLiteral("mnuEnterProInfo"), QStringLiteral("进货产品分析"));

    m = menu(QStringLiteral("mnu4"), QStringLiteral("销售信息管理(&O)  "));
    item(m, QStringLiteral("mnuOrderRecord"), QStringLiteral("销售开票(订单)"));
    item(m, QStringLiteral("mnuProOutQry"), QStringLiteral("销售信息查询"));
    item(m, QStringLiteral("mnuProSalInfo"), QStringLiteral("产品销售分析"));

    m = menu(QStringLiteral("mnu5"), QStringLiteral("库存信息管理(&T)  "));
    item(m, QStringLiteral("mnuStoExpPro"), QStringLiteral("库存产品查询"));
    item(m, QStringLiteral("mnuTF2"), QStringLiteral("-"));
    item(m, QStringLiteral("mnuStoExpProState"), QStringLiteral("效期产品效期状况"));
    item(m, QStringLiteral("mnuTF1"), QStringLiteral("-"));
    item(m, QStringLiteral("mnuStoProCal"), QStringLiteral("库存盘点"));

    m = menu(QStringLiteral("mnuF"), QStringLiteral("  财务(&F)    "));
    item(m, QStringLiteral("mnuPayemnt"), QStringLiteral("付款登记"));
    item(m, QStringLiteral("mnuIncome"), QStringLiteral("收款登记"));
    item(m, QStringLiteral("mnuFs1"), QStringLiteral("-"));
    item(m, QStringLiteral("mnuArrearageSup"), QStringLiteral("公司欠款状况"));
    item(m, QStringLiteral("mnuCusArrearage"), QStringLiteral("客户欠款状况"));
    item(m, QStringLiteral("mnuFs2"), QStringLiteral("-"));
    item(m, QStringLiteral("mnuEmpSaleInfo"), QStringLiteral("业务人员销售统计分析"));
    item(m, QStringLiteral("mnuFs3"), QStringLiteral("-"));
    item(m, QStringLiteral("mnuInOutAns"), QStringLiteral("收支平衡分析"));

    m = menu(QStringLiteral("mnuMana"), QStringLiteral("管理工作"));
    item(m, QStringLiteral("mnuEmpDA"), QStringLiteral("企业员工档案"));
    item(m, QStringLiteral("mnuEmpHMC"), QStringLiteral("企业员工花名册"));
    item(m, QStringLiteral("mnuEmpJK"), QStringLiteral("企业员工健康档案"));

    // Kept in a member because mayMaintain reads its enabled state.
    m_mnuSystem1 = menu(QStringLiteral("mnuSystem(1)"), QStringLiteral("系统维护(&S)       "));
    item(m_mnuSystem1, QStringLiteral("SysChangePsw"), QStringLiteral("修改密码"));
    item(m_mnuSystem1, QStringLiteral("SysAddOperator"), QStringLiteral("添加操作员"));
    item(m_mnuSystem1, QStringLiteral("SysSecurity"), QStringLiteral("权限设置"));
    item(m_mnuSystem1, QStringLiteral("SysBackup"), QStringLiteral("数据备份"));
    item(m_mnuSystem1, QStringLiteral("SysFix"), QStringLiteral("数据压缩与修复"));
    // Enabled by the login of a role-2 operator only.
    m_mnuSystem1->menuAction()->setEnabled(false);

    // "退出系统" is a menu-bar entry of its own that acts when chosen.
    QAction *exitAction = menuBar()->addAction(QStringLiteral("退出系统(&E)   "));
    // The name Exit matches the Exit tool-bar button's item, so both end in runAction and unload
    // the window.
    exitAction->setObjectName(QStringLiteral("Exit"));
    addControl(exitAction);
    m_items.insert(QStringLiteral("Exit"), exitAction);
    onClick(exitAction, [this] { runAction(QStringLiteral("Exit")); });

    // Items of windows not built into this program stay in the menu, disabled.
    for (const WindowItem &w : kWindowItems) {
        // The window name is recorded even when the window is unregistered and the item disabled.
        // A direct runAction call on such an item then reaches openWindow, which finds no entry
        // and returns.
        const QString itemName = QString::fromUtf8(w.item), window = QString::fromUtf8(w.window);
        m_itemWindow.insert(itemName, window);
        const bool available = shell::isWindowRegistered(window);
        m_items.value(itemName)->setEnabled(available);
        // The button standing for the same item follows its state, for example ProEnter follows
        // mnuProEnterRecord.
        for (const ToolButton &b : kToolButtons)
            if (itemName == QString::fromUtf8(b.item))
                if (QAction *button = m_toolBar->findChild<QAction *>(QString::fromUtf8(b.key)))
                    button->setEnabled(available);
    }
}

// Panel numbers outside 1..2 are ignored; panel 2, for example, writes m_panels[1].
void MDIMainForm::setPanelText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= 2)
        m_panels[panel - 1]->setText(text);
}

// An out-of-range panel yields an empty string.
QString MDIMainForm::panelText(int panel) const
{
    return panel >= 1 && panel <= 2 ? m_panels[panel - 1]->text() : QString();
}

// Replaces the one callback shared by every instance; an empty function turns it off.
void MDIMainForm::setOnProgramEnd(std::function<void()> callback)
{
    programEnd() = std::move(callback);
}

// ControlRatios is sized to the control count and records each control's placement for formResize.
// Then icons, panel widths and the company name are set, and the window is shown before the modal
// login. When the login ends with CurrentOperator still empty, the main window unloads, which runs
// formUnload and its shutdown.
void MDIMainForm::formLoad()
{
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // Missing icon files are passed over: the buttons then show their captions only.
    ui::ImageList mdiImg;
    // Only these four image keys are loaded. The Exit button's image key is Exit, and both payment
    // buttons use Pay.
    for (const char *name : {"ProEnter", "OrderRecord", "Pay", "Exit"})
        mdiImg.Add(QString::fromUtf8(name), QStringLiteral("icon/%1.ico").arg(QString::fromUtf8(name)));
    for (const ToolButton &b : kToolButtons)
        if (QAction *a = m_toolBar->findChild<QAction *>(QString::fromUtf8(b.key)))
            a->setIcon(mdiImg.icon(QString::fromUtf8(b.image)));
    // Widths are given in layout units and converted to pixels.
    m_panels[0]->setFixedWidth(ui::toPixels(5000));
    m_panels[1]->setFixedWidth(ui::toPixels(2000));
    // Without a loaded company record the label stays empty.
    m_lblName->setText(shell::CurrentCompany() ? shell::CurrentCompany()->Name() : QString());
    show();
    ui::setMousePointer(ui::MousePointer::Default);

    frmLogin login(this);
    ui::showModal(login, this);
    login.Unload();
    if (!shell::CurrentOperator())
        Unload();
}

// Rescales the controls from the ratios recorded in formLoad.
void MDIMainForm::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

// Shutdown runs first, then the program-end callback if one is set.
void MDIMainForm::formUnload()
{
    shell::ShutDown();
    if (programEnd())
        programEnd()();
}

// The menu state alone does not decide. The role is read again on each call, so a change since
// login takes effect before any job runs.
bool MDIMainForm::mayMaintain() const
{
    return m_mnuSystem1->menuAction()->isEnabled() && shell::currentOperatorHasFullRole();
}

// Dispatch order: Exit, then window items from m_itemWindow, then the four maintenance jobs. Any
// other name falls through and does nothing.
void MDIMainForm::runAction(const QString &name)
{
    if (name == QLatin1String("Exit")) {
        Unload();
        return;
    }
    if (m_itemWindow.contains(name)) {
        openWindow(m_itemWindow.value(name));
        return;
    }
    if (name == QLatin1String("SysChangePsw") || name == QLatin1String("SysAddOperator")
        || name == QLatin1String("SysBackup") || name == QLatin1String("SysFix")) {
        // A disabled menu item is not enough: the role is checked again before the job runs.
        if (!mayMaintain())
            return;
        // BackupData and CompactAndRepair check mayMaintain again themselves, so calling them
        // directly without the role is also refused.
        if (name == QLatin1String("SysChangePsw")) {
            frmChangePsw window(this);
            openShellWindow(&window);
        } else if (name == QLatin1String("SysAddOperator")) {
            frmOper window(this);
            openShellWindow(&window);
        } else if (name == QLatin1String("SysBackup")) {
            BackupData();
        } else {
            CompactAndRepair();
        }
    }
    // mnuEmpDA, mnuEmpHMC, mnuEmpJK and SysSecurity do nothing.
}

// Shows the window modally against this form and unloads it when the dialog closes; the window
// object lives on the caller's stack.
void MDIMainForm::openShellWindow(ui::Form *window)
{
    ui::showModal(*window, this);
    window->Unload();
}

// An unregistered name returns without effect. Modeless windows are created with no owner and kept
// in m_modeless by name. A repeat request reuses the loaded instance and shows it again, while one
// that has since unloaded is replaced by a new object and the old one deleted. Modal windows get
// this form as owner, run under the hourglass pointer, and are unloaded and destroyed when the
// call ends.
void MDIMainForm::openWindow(const QString &windowName)
{
    const shell::WindowEntry *entry = shell::windowEntry(windowName);
    if (!entry)
        return;
    if (entry->mode == shell::OpenMode::Modeless) {
        std::unique_ptr<ui::Form> &open = m_modeless[windowName];
        if (!open || !open->isLoaded())
            open.reset(entry->create(nullptr));
        ui::showModeless(*open);
        return;
    }
    ui::setMousePointer(ui::MousePointer::Hourglass);
    std::unique_ptr<ui::Form> window(entry->create(this));
    ui::showModal(*window, this);
    window->Unload();
    ui::setMousePointer(ui::MousePointer::Default);
}

// While the busy window shows the wait caption, Synchronize gets the program folder plus source
// and target paths, copying data/data.mdb into data_backup. Only db::AppError is caught: it
// unloads the busy window and shows the error.
void MDIMainForm::BackupData()
{
    if (!mayMaintain())
        return;
    frmMsg busy;
    try {
        ui::setMousePointer(ui::MousePointer::Hourglass);
        busy.Load();
        busy.setWindowTitle(kBusyCaption);
        busy.show();
        biz::EnsureConnection();
        biz::SharedDBTool()->Synchronize(db::ProgramFolder::path(), QStringLiteral("/data/data.mdb"),
                                         QStringLiteral("/data_backup/data.mdb"));
        ui::setMousePointer(ui::MousePointer::Default);
        busy.Unload();
        ui::MsgBox(QStringLiteral("备份成功！"), ui::MsgButtons::OkOnly, ui::MsgIcon::None, ui::kTitleTip);
    } catch (const db::AppError &e) {
        busy.Unload();
        ui::ShowError(e, ui::kFailure);
    }
}

void MDIMainForm::CompactAndRepair()
{
    if (!mayMaintain())
        return;
    frmMsg busy;
    try {
        ui::setMousePointer(ui::MousePointer::Hourglass);
        busy.Load();
        busy.setWindowTitle(kBusyCaption);
        busy.show();
        biz::deReport().closeConnection();
        // Unlike BackupData, this path creates the shared tool itself when none exists yet.
        if (!biz::SharedDBTool())
            biz::SharedDBTool() = std::make_unique<biz::DBTool>();
        biz::SharedDBTool()->FixDatabase(db::ProgramFolder::file(QStringLiteral("data/data.mdb")),
                                         db::ProgramFolder::file(QStringLiteral("data/temp.mdb")));
        ui::setMousePointer(ui::MousePointer::Default);
        busy.Unload();
        ui::MsgBox(QStringLiteral("数据修复和压缩成功！(建议：为提高程序速度和减少数据冗余,每个月进行一次。)"),
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Information, ui::kTitleTip);
    } catch (const db::AppError &e) {
        busy.Unload();
        ui::ShowError(e, ui::kFailure);
    }
}
