/*
 * Exercises the ui layer through Qt Test: message boxes answered by scripted doubles, the error
 * guard around handlers and form loading, the registry of loaded forms, modal windows driven by
 * scripts, form controls placed in twips, key, focus and click hooks, combos, date pickers,
 * colours, button pictures, tree views, text conversions and display formats, the error table, the
 * busy pointer, and the data grid bound to result sets. Probe is a small form whose hooks record
 * what they see, and Source serves one result set under the member "All". initTestCase creates
 * table t with three rows that openRows reads back, and cleanup resets the mouse pointer and
 * program folder after each test. Scripted doubles live for one scope and fail the test for every
 * box or window that was not scripted, or that was scripted and never came.
 */
#include "apperror.h"
#include "datagrid.h"
#include "datasource.h"
#include "form.h"
#include "format.h"
#include "guard.h"
#include "imagelist.h"
#include "inkcheck.h"
#include "line.h"
#include "modal.h"
#include "msgbox.h"
#include "picture.h"
#include "pointer.h"
#include "programfolder.h"
#include "recordset.h"
#include "runtimedir.h"
#include "testfolder.h"
#include "textvalues.h"
#include "treeview.h"
#include "uitest.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <stdexcept>
#include <sys/stat.h>

#include "asserts.h"

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

namespace {

// A window made in a test: a text box, a button and a cancel button; its hooks record
// what they see.
class Probe : public ui::Form {
public:
    // The client area is 6000 by 3000 twips; the text boxes carry indexed names, as a control
    // array's members would, and tests find them by those names.
    explicit Probe(const QString &name = QStringLiteral("frmProbe"), QWidget *owner = nullptr)
        : ui::Form(owner)
    {
        setObjectName(name);
        setClientSize(6000, 3000);
        txt = textBox(QStringLiteral("txtInput(0)"), {120, 120, 1800, 375});
        txt2 = textBox(QStringLiteral("txtInput(1)"), {120, 600, 1800, 375});
        cmdOk = button(QStringLiteral("cmdOk"), QStringLiteral("确定"), {120, 1200, 1200, 375});
        cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {1500, 1200, 1200, 375});
        // The counter goes up before okThrows runs, so a click whose handler throws is still
        // counted.
        onClick(cmdOk, [this] { ++okClicks; if (okThrows) okThrows(); });
        // Exit unloads the window, so pressing it ends a modal run or a test window.
        onClick(cmdExit, [this] { Unload(); });
    }

    // When set, called from formLoad after "load" is recorded, to make loading fail.
    std::function<void()> loadThrows;
    // When set, called on each OK click, to make the handler fail.
    std::function<void()> okThrows;
    int okClicks = 0;
    // Hook calls in the order they came: "load", "unload" and "form <key>".
    QStringList seen;
    QLineEdit *txt;
    QLineEdit *txt2;
    QPushButton *cmdOk;
    QPushButton *cmdExit;

protected:
    // The record comes before the throw, so a failed load is still seen.
    void formLoad() override
    {
        seen << QStringLiteral("load");
        if (loadThrows)
            loadThrows();
    }
    void formUnload() override { seen << QStringLiteral("unload"); }
    // The key arrives by reference but is only recorded here, never changed.
    void formKeyDown(int &key, Qt::KeyboardModifiers) override
    {
        seen << QStringLiteral("form %1").arg(key);
    }
};

// A collection as the business classes offer it: one result set under the member "All".
class Source : public db::DataSource {
public:
    // Returned for the member "All"; tests may replace or reset it after binding.
    db::RecordsetPtr rs;
    // Every member asked for, in order, including empty names.
    QStringList asked;
    db::RecordsetPtr GetDataMember(const QString &member) override
    {
        asked << member;
        // An empty member name gives no result set rather than an error.
        if (member.isEmpty())
            return nullptr;
        if (member == QLatin1String("All"))
            return rs;
        // Any other member raises an AppError numbered errNumber(100), which gridBindingByMember
        // expects.
        throw db::AppError(db::errNumber(100), QStringLiteral("请求的数据成员没有找到"));
    }
};

// Answers the real message box that opens while it lives, noting its width and title.
class RealBoxWatch : public QObject {
public:
    RealBoxWatch() { qApp->installEventFilter(this); } // after the environment's: it sees the box first
    ~RealBoxWatch() override { qApp->removeEventFilter(this); }
    int width = 0;
    QString title;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Acts only when a QMessageBox is about to show; every other object and event passes
        // through untouched.
        if (auto *box = qobject_cast<QMessageBox *>(watched); box && event->type() == QEvent::Show) {
            box->setProperty(ui::kModalServiceProperty, true);
            // Deferred to the next event-loop turn, so the box has its final width and title when
            // read; pressing its first button then closes it.
            QTimer::singleShot(0, box, [this, box] {
                width = box->width();
                title = box->windowTitle();
                box->buttons().value(0)->click();
            });
        }
        // Returning false lets the Show event reach the box as usual.
        return false;
    }
};

} // namespace

// Each slot runs with the shared test environment and database folder held by the members below.
class TstUi : public QObject {
    Q_OBJECT
private:
    uitest::Environment m_env;
    TestFolder m_folder;

    db::RecordsetPtr openRows()
    {
        // Ordered by id, so grid rows 0, 1 and 2 are ids 1, 2 and 3.
        return testdb::query(QStringLiteral("SELECT id, name, amount, d FROM t ORDER BY id"));
    }

private slots:
    void initTestCase()
    {
        m_folder.connect();
        // Table t is created once for the whole run; every grid test reads it through openRows.
        testdb::execute(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT, amount MONEY, d DATETIME)"));
        // Row 1 has money 12.5 and a date at midnight; row 2 has whole money 3 and the date
        // 1899-12-30, which the grid shows as an empty zero date; row 3 has the smallest money,
        // 0.0001, and a date with a time.
        testdb::execute(QStringLiteral("INSERT INTO t VALUES(1, '甲', 12.5, '2024-03-05 00:00:00'),"
                                       " (2, '乙', 3, '1899-12-30 00:00:00'), (3, '丙', 0.0001, '2024-03-05 10:20:30')"));
    }
    void cleanup()
    {
        ui::setMousePointer(ui::MousePointer::Default);
        db::ProgramFolder::setForTesting(m_folder.path()); // some tests point it at a folder of pictures
    }

    // ---- message boxes -------------------------------------------------------------

    void messageDoubleAnswersFromScript()
    {
        // Each expect names the text the next box must show and, for a question, the answer to
        // give; an expect without an answer scripts a box that only informs.
        uitest::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("确认此次操作吗?"), MsgAnswer::Yes).expect(QStringLiteral("备份成功！"));
        QCOMPARE(ui::MsgBox(QStringLiteral("确认此次操作吗?"), MsgButtons::YesNo), MsgAnswer::Yes);
        ui::MsgError(QStringLiteral("备份成功！"));
        QCOMPARE(msgs.pending(), 0);
        QCOMPARE(msgs.shown().size(), 2);
        // A plain MsgBox shows the tip title and no icon, while MsgError shows the warning title
        // with the critical icon.
        QCOMPARE(msgs.shown().at(0).title, ui::kTitleTip);
        QCOMPARE(msgs.shown().at(0).icon, MsgIcon::None);
        QCOMPARE(msgs.last().title, ui::kTitleWarn);
        QCOMPARE(msgs.last().icon, MsgIcon::Critical);
    }

    void messageDoubleFailsOnUnexpectedBox()
    {
        uitest::ScriptedMessages msgs;
        // QEXPECT_FAIL with Continue turns the next failing check into an expected failure and
        // lets the test go on.
        QEXPECT_FAIL("", "a box nobody scripted fails the test", Continue);
        QCOMPARE(ui::MsgBox(QStringLiteral("删除吗?"), MsgButtons::YesNo), MsgAnswer::No);
        msgs.expect(QStringLiteral("请输入数量"));
        QEXPECT_FAIL("", "another text than the scripted one fails the test", Continue);
        ui::MsgInfo(QStringLiteral("请输入单价"));
        // Both boxes, the unscripted one and the one with the wrong text, are still recorded as
        // shown.
        QCOMPARE(msgs.shown().size(), 2);
    }

    void scriptedDoublesFailOnBoxesAndWindowsThatNeverCame()
    {
        {
            // The expectation is left pending, so the double fails the test when it goes at the
            // end of this scope; QEXPECT_FAIL must come before that.
            uitest::ScriptedMessages msgs;
            msgs.expect(QStringLiteral("备份成功！"));
            QEXPECT_FAIL("", "a box that was expected and never came fails the test", Continue);
        }
        QVERIFY(true); // an expected failure that did not come would make this an XPASS
        {
            uitest::ScriptedModals modals;
            // A script for a window that is never opened fails the same way when the double goes.
            modals.expect(QStringLiteral("frmNeverOpened"), [](ui::Form &) {});
            QEXPECT_FAIL("", "a window that was expected and never came fails the test", Continue);
        }
        QVERIFY(true);
    }

    // ---- guard ---------------------------------------------------------------------

    // A short message keeps its title whole: the box leaves room for the title in a bold title-bar
    // font half again as large as the text's, beside the bar's icon and three buttons.
    void realBoxKeepsItsTitleWhole()
    {
        // The scripted service is set aside so that MsgBox opens a real QMessageBox, which the
        // watch answers; the service is put back right after.
        ui::MessageService *scripted = &ui::messageService();
        ui::setMessageService(nullptr);
        RealBoxWatch watch;
        ui::MsgBox(QStringLiteral("已存盘"), MsgButtons::OkOnly, ui::MsgIcon::Information, ui::kTitleTip);
        ui::setMessageService(scripted);
        QCOMPARE(watch.title, ui::kTitleTip);
        // The title-bar font assumed here is the application font at one and a half times its
        // size, bold.
        QFont bar = QApplication::font();
        bar.setPointSizeF(bar.pointSizeF() * 1.5);
        bar.setBold(true);
        // 150 pixels are left for the bar's icon and buttons: a title 40 pixels wide needs a box
        // at least 190 wide.
        QVERIFY2(watch.width >= QFontMetrics(bar).horizontalAdvance(ui::kTitleTip) + 150, qPrintable(QString::number(watch.width)));
    }

    void guardShowsErrorAndKeepsWindow_data()
    {
        // kind picks what the handler throws; text is the message the guard must show, the error
        // number in brackets before the message.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // An AppError keeps its own number, errNumber(101) shows as -2147221403, a standard
        // exception shows what() under -2147467259, and a thrown int gets a fixed message under
        // that same number.
        QTest::newRow("run-time error") << 0 << QStringLiteral("[3021] 无当前记录");
        QTest::newRow("system error") << 1 << QStringLiteral("[-2147221403] 订单存盘出错");
        QTest::newRow("other exception") << 2 << QStringLiteral("[-2147467259] boom");
        QTest::newRow("not an exception class") << 3 << QStringLiteral("[-2147467259] 未指定的错误");
    }
    void guardShowsErrorAndKeepsWindow()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        Probe w;
        w.okThrows = [kind] {
            // The pointer is set to the hourglass before the throw, so the guard must put it back.
            ui::setMousePointer(ui::MousePointer::Hourglass);
            switch (kind) {
            case 0: throw db::AppError(3021, QStringLiteral("无当前记录"));
            case 1: throw db::AppError(db::errNumber(101), QStringLiteral("订单存盘出错"));
            case 2: throw std::runtime_error("boom");
            default: throw 42;
            }
        };
        // The window is shown before the messages are scripted, so nothing shown while opening is
        // checked.
        QVERIFY(uitest::showActive(&w));
        uitest::ScriptedMessages msgs;
        // Two boxes with the same text: one for the mouse click and one for the click() call
        // below.
        msgs.expect(text).expect(text);
        QTest::mouseClick(w.cmdOk, Qt::LeftButton);
        // The message for a failing click handler is critical, under the warning title.
        QCOMPARE(msgs.last().icon, MsgIcon::Critical);
        QCOMPARE(msgs.last().title, ui::kTitleWarn);
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
        // Still usable: the same handler runs again.
        QVERIFY(w.isVisible());
        w.cmdOk->click();
        QCOMPARE(w.okClicks, 2);
        QCOMPARE(msgs.pending(), 0);
    }

    void loadFailureIsANoteAndWindowOpens()
    {
        Probe w;
        // An AppError thrown from formLoad is reported as a note; the window still loads and
        // opens.
        w.loadThrows = [] { throw db::AppError(9, QStringLiteral("下标越界")); };
        uitest::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("[9] 下标越界"));
        w.show();
        QCOMPARE(msgs.last().icon, MsgIcon::Information);
        QCOMPARE(msgs.last().title, ui::kTitleTip);
        QVERIFY(w.isLoaded());
        QVERIFY(w.isVisible());
        // A failed load still registers the window in Forms().
        QVERIFY(ui::Forms().contains(&w));
    }

    // ---- pointer, registry, modal windows --------------------------------------------

    void pointerDoesNotStack()
    {
        // Two hourglass calls in a row leave a single override cursor on Qt's stack, so one
        // Default removes it.
        ui::setMousePointer(ui::MousePointer::Hourglass);
        ui::setMousePointer(ui::MousePointer::Hourglass);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui::setMousePointer(ui::MousePointer::Default);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
        // Default with no override cursor left does nothing more.
        ui::setMousePointer(ui::MousePointer::Default);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void formsInLoadOrder()
    {
        // Constructed a, b, c but loaded b, a, c: Forms() follows load order, not construction.
        Probe a(QStringLiteral("frmA")), b(QStringLiteral("frmB")), c(QStringLiteral("frmC"));
        b.Load();
        a.Load();
        // Showing a window loads it as well.
        c.show();
        QCOMPARE(ui::Forms(), (QList<ui::Form *>{&b, &a, &c}));
        a.Unload();
        QCOMPARE(ui::Forms(), (QList<ui::Form *>{&b, &c}));
        // The close box unloads as well.
        c.close();
        QCOMPARE(ui::Forms(), (QList<ui::Form *>{&b}));
        QCOMPARE(c.seen, (QStringList{QStringLiteral("load"), QStringLiteral("unload")}));
        QVERIFY(!c.isVisible());
        // A window loads again after it was unloaded.
        a.Load();
        QCOMPARE(ui::Forms(), (QList<ui::Form *>{&b, &a}));
    }

    void modalWindowDrivenByScript()
    {
        Probe owner(QStringLiteral("frmOwner"));
        owner.show();
        Probe dlg(QStringLiteral("frmDlg"));
        bool wasModal = false;
        QWidget *ownerSeen = nullptr;
        uitest::ScriptedModals modals;
        // The driver runs while the dialog is open and modal: it types into the first box and
        // presses Exit, which unloads the window and ends showModal.
        modals.expect(QStringLiteral("frmDlg"), [&](ui::Form &w) {
            wasModal = w.isModal();
            ownerSeen = w.parentWidget();
            w.findChild<QLineEdit *>(QStringLiteral("txtInput(0)"))->setText(QStringLiteral("123"));
            w.findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
        });
        // The owner becomes the dialog's parent widget for the run, as the captured ownerSeen
        // shows.
        ui::showModal(dlg, &owner);
        QCOMPARE(modals.seen(), QStringList{QStringLiteral("frmDlg")});
        QCOMPARE(modals.pending(), 0);
        QVERIFY(wasModal);
        QCOMPARE(ownerSeen, &owner);
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.isLoaded());
        // The typed text can still be read after unload, since the Probe object and its boxes
        // still exist.
        QCOMPARE(dlg.txt->text(), QStringLiteral("123"));
    }

    void strayModalWindowsFailInsteadOfHanging()
    {
        Probe owner(QStringLiteral("frmOwner"));
        {
            // A window nobody scripted is failed and closed, not left waiting for input.
            Probe dlg(QStringLiteral("frmNobodyExpects"));
            QEXPECT_FAIL("", "an unscripted modal window fails the test", Continue);
            ui::showModal(dlg, &owner);
            QVERIFY(!dlg.isVisible());
        }
        {
            Probe dlg(QStringLiteral("frmLeftOpen"));
            // A driver that returns without closing its window leaves it open; the double fails
            // the test and closes it.
            uitest::ScriptedModals modals;
            modals.expect(QStringLiteral("frmLeftOpen"), [](ui::Form &) {});
            QEXPECT_FAIL("", "a driver that leaves its window open fails the test", Continue);
            ui::showModal(dlg, &owner);
            QVERIFY(!dlg.isVisible());
        }
        {
            // A plain QDialog run with exec, outside ui::showModal, is also caught and closed.
            QDialog raw;
            raw.setObjectName(QStringLiteral("raw"));
            QEXPECT_FAIL("", "a modal window outside the service fails the test", Continue);
            raw.exec();
            QVERIFY(!raw.isVisible());
        }
    }

    // ---- the form base ---------------------------------------------------------------

    void handlersStopBeforeTheWindowGoes()
    {
        int calls = 0;
        auto *w = new Probe;
        // Two kinds of handler: a lost-focus hook on a box and a plain connection made through the
        // form's on.
        w->onLostFocus(w->txt, [&] { ++calls; });
        w->on(qApp, &QApplication::focusChanged, [&] { ++calls; });
        QVERIFY(uitest::showActive(w));
        w->txt->setFocus();
        // Counting starts only after the window is shown and the focus is placed.
        calls = 0;
        delete w; // the focus leaves the box while the controls go
        // Neither handler ran while the window and its controls were deleted.
        QCOMPARE(calls, 0);
    }

    void controlsPlacedInTwipsUnderTheirNames()
    {
        ui::Form w;
        // ScaleWidth and ScaleHeight read the client size back in twips.
        w.setClientSize(15240, 11115);
        QCOMPARE(w.ScaleWidth(), 15240);
        QCOMPARE(w.ScaleHeight(), 11115);
        QGroupBox *fr = w.frame(QStringLiteral("framCus"), QStringLiteral("购货单位"), {360, 1200, 4575, 2055});
        // Controls given a frame as their last argument are placed inside it, in its coordinates.
        QLabel *lb = w.label(QStringLiteral("Label1(1)"), QStringLiteral("客户快捷码"), {240, 480, 1215, 255}, fr);
        // The trailing 6 is the box's maximum length.
        QLineEdit *t = w.textBox(QStringLiteral("txtCusSuo"), {1800, 480, 1215, 375}, fr, 6);
        QComboBox *cb = w.comboBox(QStringLiteral("cbRole"), {1440, 2280, 1695, 330});
        QCheckBox *ck = w.checkBox(QStringLiteral("chkIsGo"), QStringLiteral("离职"), {120, 3000, 975, 255});
        QDateEdit *dt = w.datePicker(QStringLiteral("dtpBegin"), {120, 3600, 1815, 330});
        ui::Line *ln = w.line(QStringLiteral("Line1"), 0, 0, 5040, 0);
        // Controls() lists every control in the order it was created, nested ones included.
        QCOMPARE(w.Controls(), (QList<QObject *>{fr, lb, t, cb, ck, dt, ln}));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtCusSuo")), t);
        QCOMPARE(t->parentWidget(), fr);
        // Fifteen twips make one pixel here: 1800 and 480 twips give 120 and 32 pixels, 1215 gives
        // 81 and 375 gives 25; the position is inside the frame.
        QCOMPARE(t->geometry(), QRect(120, 32, 81, 25));
        const ui::Place p = ui::placeOf(t);
        // placeOf returns the twips the control was created with, not a value converted back from
        // pixels.
        QCOMPARE((QList<int>{p.left, p.top, p.width, p.height}), (QList<int>{1800, 480, 1215, 375}));
        QCOMPARE(t->maxLength(), 6);
        QCOMPARE(w.font().family(), QStringLiteral("Noto Serif CJK SC"));
        QCOMPARE(t->font().family(), QStringLiteral("Noto Serif CJK SC"));
        // A combo is editable unless asked otherwise, and a date picker opens a calendar.
        QVERIFY(cb->isEditable());
        QVERIFY(dt->calendarPopup());
        QCOMPARE((QList<int>{ln->X1(), ln->Y1(), ln->X2(), ln->Y2()}), (QList<int>{0, 0, 5040, 0}));
    }

    void keysReachHooksInOrder()
    {
        Probe w;
        // With key preview on, the form's formKeyDown sees each key before the box's own hooks.
        w.setKeyPreview(true);
        QStringList order;
        w.onKeyDown(w.txt, [&](int &key, Qt::KeyboardModifiers) { order << QStringLiteral("down %1").arg(key); });
        // Letters typed upper case, digits swallowed.
        w.onKeyPress(w.txt, [&](int &ascii) {
            order << QStringLiteral("press %1").arg(ascii);
            if (ascii >= 'a' && ascii <= 'z')
                ascii -= 32;
            else if (ascii >= '0' && ascii <= '9')
                ascii = 0;
        });
        QVERIFY(uitest::showActive(&w));
        w.txt->setFocus();
        w.seen.clear();
        QTest::keyClicks(w.txt, QStringLiteral("a1b"));
        QCOMPARE(w.txt->text(), QStringLiteral("AB"));
        QCOMPARE(order.first(), QStringLiteral("down %1").arg(int(Qt::Key_A)));
        QCOMPARE(order.at(1), QStringLiteral("press 97"));
        // Key preview: the window saw every key before the box.
        QCOMPARE(w.seen.size(), 3);
        QCOMPARE(w.seen.first(), QStringLiteral("form %1").arg(int(Qt::Key_A)));
    }

    void enterAndEscButtons()
    {
        Probe w;
        QVERIFY(uitest::showActive(&w));
        // Buttons are not default on their own: Enter in a box presses none.
        QVERIFY(!w.cmdOk->autoDefault() && !w.cmdOk->isDefault());
        w.txt->setFocus();
        QTest::keyClick(w.txt, Qt::Key_Return);
        QCOMPARE(w.okClicks, 0);
        // Enter on a button that has the focus presses it.
        w.cmdOk->setFocus();
        QTest::keyClick(w.cmdOk, Qt::Key_Return);
        QCOMPARE(w.okClicks, 1);
        // Without a cancel button Esc leaves the window open; with one, Esc presses it.
        w.txt->setFocus();
        QTest::keyClick(w.txt, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.setCancelButton(w.cmdExit);
        QTest::keyClick(w.txt, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.isLoaded());
    }

    void clicksOnBackgroundAndFrame()
    {
        // formClick counts clicks on the window's own background, outside any control.
        struct W : ui::Form {
            int background = 0;
            void formClick() override { ++background; }
        } w;
        w.setClientSize(6000, 4000);
        QGroupBox *fr = w.frame(QStringLiteral("framBase"), QStringLiteral("基本信息"), {120, 120, 3000, 2000});
        QLabel *lb = w.label(QStringLiteral("Label1"), QStringLiteral("名称"), {120, 360, 1000, 255}, fr);
        int frameClicks = 0;
        w.onClick(fr, [&] { ++frameClicks; });
        QVERIFY(uitest::showActive(&w));
        // The click goes to the client area, in pixels, at a point clear of the frame.
        QTest::mouseClick(w.client(), Qt::LeftButton, {}, QPoint(350, 250));
        QCOMPARE(w.background, 1);
        // A click on the frame's own surface raises the frame's Click and not the window's.
        QTest::mouseClick(fr, Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(frameClicks, 1);
        QCOMPARE(w.background, 1);
        // A click on a control inside the frame is not the frame's.
        QTest::mouseClick(lb, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(frameClicks, 1);
        QCOMPARE(w.background, 1);
    }

    void lostFocusOnlyForMovesInsideTheWindow()
    {
        Probe w;
        int lost = 0;
        w.onLostFocus(w.txt, [&] { ++lost; });
        QVERIFY(uitest::showActive(&w));
        // Moving the focus from one box to another in the same window counts as one lost focus.
        w.txt->setFocus();
        w.txt2->setFocus();
        QCOMPARE(lost, 1);
        // Another window coming to the front is no move inside this one.
        w.txt->setFocus();
        Probe other(QStringLiteral("frmOther"));
        QVERIFY(uitest::showActive(&other));
        QVERIFY(uitest::showActive(&w));
        QCOMPARE(lost, 1);
        w.Unload(); // nor is closing the window
        QCOMPARE(lost, 1);
    }

    void selectAllAndGotFocusBothRun()
    {
        Probe w;
        int got = 0;
        // Selecting all on focus and a got-focus hook both run for the same box.
        w.selectAllOnFocus(w.txt2);
        w.onGotFocus(w.txt2, [&] { ++got; });
        w.txt2->setText(QStringLiteral("ABC123"));
        QVERIFY(uitest::showActive(&w));
        w.txt->setFocus();
        w.txt2->setFocus();
        // Entering the box from another box selects its whole text and raises got-focus once.
        QCOMPARE(w.txt2->selectedText(), QStringLiteral("ABC123"));
        QCOMPARE(got, 1);
        // Coming back from another window is no new entry into the box.
        Probe other(QStringLiteral("frmOther"));
        QVERIFY(uitest::showActive(&other));
        QVERIFY(uitest::showActive(&w));
        // Back in the window, the focus returns to the same box without a second got-focus.
        QCOMPARE(QApplication::focusWidget(), w.txt2);
        QCOMPARE(got, 1);
    }

    void tabOrderFromAList()
    {
        ui::Form w;
        w.setClientSize(6000, 3000);
        QLineEdit *a = w.textBox(QStringLiteral("a"), {120, 120, 900, 375});
        QLineEdit *b = w.textBox(QStringLiteral("b"), {120, 600, 900, 375});
        QLineEdit *c = w.textBox(QStringLiteral("c"), {120, 1080, 900, 375});
        QPushButton *d = w.button(QStringLiteral("d"), QStringLiteral("确定"), {120, 1560, 900, 375});
        // b is hidden before the order is set; hidden widgets are skipped when tabbing.
        b->hide();
        w.setTabOrder({c, a, b, d});
        QVERIFY(uitest::showActive(&w));
        QCOMPARE(QApplication::focusWidget(), c); // the first takes the focus
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // Tab goes c, a, then past the hidden b to d, and from d back round to c.
        QCOMPARE(visited, (QStringList{QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("c")}));
    }

    void optionButtonsRunClickWhenSelected()
    {
        ui::Form w;
        w.setClientSize(6000, 3000);
        ui::Frame *fr = w.frame(QStringLiteral("Frame2"), QStringLiteral("排序"), {120, 120, 3000, 800});
        // Option buttons inside the same frame form one group.
        QRadioButton *desc = w.optionButton(QStringLiteral("optDesc"), QStringLiteral("降序"), {240, 240, 900, 255}, fr);
        QRadioButton *asc = w.optionButton(QStringLiteral("optAesc"), QStringLiteral("升序"), {1200, 240, 900, 255}, fr);
        QStringList clicks;
        w.onClick(desc, [&] { clicks << QStringLiteral("desc"); });
        w.onClick(asc, [&] { clicks << QStringLiteral("asc"); });
        QVERIFY(uitest::showActive(&w));
        // Selecting from code raises the option's Click, just as a mouse selection does.
        ui::setOptionValue(desc, true); // from code
        QTest::mouseClick(asc, Qt::LeftButton);
        // Asking for a selection that already holds raises no second Click.
        ui::setOptionValue(asc, true); // already selected: no Click
        QCOMPARE(clicks, (QStringList{QStringLiteral("desc"), QStringLiteral("asc")}));
        QVERIFY(!desc->isChecked());
        // Clearing the selected option leaves the whole group with none selected, and raises no
        // Click.
        ui::setOptionValue(asc, false); // no option of the group selected
        QVERIFY(!asc->isChecked() && !desc->isChecked());
        QCOMPARE(clicks.size(), 2);
    }

    // An option laid out 12 pixels high takes the height its caption needs, evenly up and down,
    // where that leaves it inside its frame and clear of its neighbours; one without that room
    // keeps its place, and its caption is fitted into it as it is drawn.
    void optionsTakeTheHeightTheirCaptionNeeds()
    {
        ui::Form w;
        w.setClientSize(6000, 3000);
        ui::Frame *fr = w.frame(QStringLiteral("Frame1"), QStringLiteral("排序方式"), {120, 120, 4000, 735});
        // 180 twips is 12 pixels; free has clear space around it inside the frame.
        QRadioButton *free = w.optionButton(QStringLiteral("optID"), QStringLiteral("序号"), {240, 360, 855, 180}, fr);
        QRadioButton *boxed = w.optionButton(QStringLiteral("optSuo"), QStringLiteral("快捷码"), {1200, 360, 855, 180}, fr);
        // The label starts at 555 twips, just below boxed, which ends at 360 + 180 = 540, so boxed
        // has no room to grow.
        w.label(QStringLiteral("Label1"), QStringLiteral("注"), {1200, 555, 855, 165}, fr); // right under optSuo
        w.Load();
        const QRect grown = free->geometry();
        // free grew past 12 pixels, and its centre stayed at 360 + 90 = 450 twips, that is 30
        // pixels, within one pixel.
        QVERIFY2(grown.height() > ui::toPixels(180), qPrintable(QString::number(grown.height())));
        QVERIFY(qAbs(grown.center().y() - ui::toPixels(360 + 90)) <= 1);
        QCOMPARE(free->font(), w.font());
        // boxed keeps its height of 180 twips.
        QCOMPARE(ui::placeOf(boxed).height, 180);
        for (QRadioButton *o : {free, boxed})
            QVERIFY2(inkcheck::clippedTexts(inkcheck::drawingOf(o), QRectF(o->rect())).isEmpty(), qPrintable(o->objectName()));
    }

    // A column header too narrow for its caption: half a point or a point smaller where that
    // does; on two lines, at the end word, where it does not, and the header grows for them.
    void gridHeaderFitsCaptions_data()
    {
        // Widths in twips: 1500 is 100 pixels, where the caption fits; 945 is 63, where a smaller
        // font does; 690 is 46, where it breaks over two lines.
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("taller");
        QTest::newRow("fits") << 1500 << QStringList{"进货单编号"} << false << false;
        QTest::newRow("a step smaller") << 945 << QStringList{"进货单编号"} << true << false;
        QTest::newRow("two lines") << 690 << QStringList{"进货单", "编号"} << false << true;
    }

    void gridHeaderFitsCaptions()
    {
        QFETCH(int, width);
        QFETCH(QStringList, drawn);
        QFETCH(bool, smaller);
        QFETCH(bool, taller);
        ui::Form w;
        w.setClientSize(9000, 4000);
        ui::DataGrid *grid = w.dataGrid(QStringLiteral("dgStoPros"), {0, 0, 9000, 3000});
        grid->setRecordset(openRows());
        // The height of a single-line header is taken before the caption is set, for the taller
        // check at the end.
        const int oneLine = grid->horizontalHeader()->sizeHint().height();
        grid->setColumnCaption(0, QStringLiteral("进货单编号"));
        grid->setColumnWidthTwips(0, width);
        w.show();
        QCoreApplication::processEvents();
        QHeaderView *header = grid->horizontalHeader();
        const inkcheck::Drawing d = inkcheck::drawingOf(header->viewport());
        QStringList texts;
        qreal inkWidth = 0;
        // Only texts whose ink starts inside the first section belong to the caption under test.
        for (const inkcheck::DrawnText &t : d.texts) {
            if (t.ink.left() < header->sectionSize(0)) {
                texts << t.text;
                inkWidth = std::max(inkWidth, t.ink.width());
            }
        }
        QCOMPARE(texts, drawn);
        // The caption counts as drawn smaller when its widest ink is more than one pixel narrower
        // than its tight bounding width at the header font.
        if (drawn.size() == 1)
            QCOMPARE(inkWidth < QFontMetricsF(header->font()).tightBoundingRect(drawn[0]).width() - 1, smaller);
        // No drawn text is clipped, on either one or two lines.
        QVERIFY(inkcheck::clippedTexts(d, QRectF()).isEmpty());
        // The header grows beyond one line only when the caption was split.
        QCOMPARE(header->height() > oneLine, taller);
    }

    void comboClickIsAPickFromTheList()
    {
        ui::Form w;
        w.setClientSize(6000, 3000);
        // The trailing false makes this combo a fixed list; op keeps the default, editable.
        QComboBox *field = w.comboBox(QStringLiteral("cmbField"), {120, 120, 1815, 330}, nullptr, false);
        QComboBox *op = w.comboBox(QStringLiteral("cmbOperat"), {2000, 120, 735, 360});
        field->addItems({QStringLiteral("销售单编号"), QStringLiteral("购货单位")});
        op->addItems({QStringLiteral("="), QStringLiteral("<")});
        int picks = 0, changes = 0;
        // A list's Click means an entry was picked; the editable op reports Change instead.
        w.onClick(field, [&] { ++picks; });
        w.onChange(op, [&] { ++changes; });
        QVERIFY(uitest::showActive(&w));
        // Nothing is picked yet: ListIndex is -1.
        QCOMPARE(ui::ListIndex(field), -1);
        // Opening the list is no pick.
        QTest::mouseClick(field, Qt::LeftButton);
        field->hidePopup();
        QCOMPARE(picks, 0);
        field->showPopup();
        QAbstractItemView *list = field->view();
        list->setCurrentIndex(field->model()->index(1, 0));
        // Return on an entry in the open list picks it: one Click, and ListIndex 1.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(picks, 1);
        QCOMPARE(ui::ListIndex(field), 1);
        QCOMPARE(field->itemText(1), QStringLiteral("购货单位"));
        ui::setListIndex(field, 0); // chosen by code: Click as a pick
        QCOMPARE(picks, 2);
        // An editable combo: a typed or code-set text chooses no entry, even the same text.
        ui::setListIndex(op, 1);
        QCOMPARE(ui::ListIndex(op), 1);
        changes = 0;
        op->setFocus();
        op->lineEdit()->selectAll();
        // The selected text is replaced by typing.
        QTest::keyClicks(op, QStringLiteral("<>"));
        QCOMPARE(op->currentText(), QStringLiteral("<>"));
        QCOMPARE(ui::ListIndex(op), -1);
        QCOMPARE(changes, 2); // one per typed character, never an empty text between
        ui::setTextOf(op, QStringLiteral("="));
        QCOMPARE(op->currentText(), QStringLiteral("="));
        // Setting the text of entry 0 from code leaves the combo with no entry picked.
        QCOMPARE(ui::ListIndex(op), -1);
    }

    // Whatever the machine's locale, what Qt draws itself reads in Chinese: the date picker's
    // calendar, a text box's context menu, the standard buttons.
    void qtTextsInChinese()
    {
        // The test environment runs with the zh_CN locale, whatever the machine's.
        QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
        ui::Form w;
        w.setClientSize(6000, 3000);
        ui::DatePicker *dtp = w.datePicker(QStringLiteral("dtpEndDate"), {120, 120, 2175, 375});
        dtp->setValue(QDate(2024, 12, 15));
        QCalendarWidget *calendar = dtp->calendarWidget();
        // The month button and the day view are found by the object names Qt gives these children
        // inside its calendar widget.
        QCOMPARE(calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"))->text(), QStringLiteral("十二月"));
        const auto *days = calendar->findChild<QAbstractItemView *>(QStringLiteral("qt_calendar_calendarview"));
        QStringList header;
        for (int c = 0; c < days->model()->columnCount(); ++c)
            header << days->model()->index(0, c).data().toString();
        QCOMPARE(header, (QStringList{"周日", "周一", "周二", "周三", "周四", "周五", "周六"}));

        QLineEdit box(&w);
        box.setText(QStringLiteral("甲"));
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(texts, (QStringList{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"}));

        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
        QStringList captions;
        for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Yes, QDialogButtonBox::No})
            captions << buttons.button(b)->text();
        QCOMPARE(captions, (QStringList{"确定", "取消", "是(&Y)", "否(&N)"}));
    }

    void datePickerValueRangeAndEvents()
    {
        // The fixed clock makes today 2024-06-15, the value a new picker starts with.
        FixedClock clock;
        ui::Form w;
        w.setClientSize(6000, 3000);
        ui::DatePicker *dtp = w.datePicker(QStringLiteral("dtpEndDate"), {120, 120, 2175, 375});
        // The picker's range runs from 1601-01-01 to 9999-12-31.
        QCOMPARE(dtp->minimumDate(), QDate(1601, 1, 1));
        QCOMPARE(dtp->maximumDate(), QDate(9999, 12, 31));
        QCOMPARE(dtp->Value(), QDate(2024, 6, 15));
        int clicks = 0, changes = 0, enters = 0;
        w.onClick(dtp, [&] { ++clicks; });
        w.onChange(dtp, [&] { ++changes; });
        // Key 13, Enter, is counted and then swallowed by setting it to 0.
        w.onKeyPress(dtp, [&](int &key) {
            if (key == 13) {
                ++enters;
                key = 0;
            }
        });
        QVERIFY(uitest::showActive(&w));
        // A value set from code raises Change only, no Click.
        dtp->setValue(QDate(2003, 10, 31));
        QCOMPARE(changes, 1);
        QCOMPARE(clicks, 0);
        // A click on the picker's edit field raises Click and leaves the date, and the Change
        // count, as they were.
        QTest::mouseClick(dtp->findChild<QLineEdit *>(), Qt::LeftButton); // a click, the date unchanged
        QCOMPARE(clicks, 1);
        QCOMPARE(changes, 1);
        dtp->setFocus();
        QTest::keyClick(dtp, Qt::Key_Return);
        QCOMPARE(enters, 1);
        dtp->setMinDate(QDate(2003, 1, 1));
        // A value below the minimum is clamped to the minimum date.
        dtp->setValue(QDate(2002, 5, 1));
        QCOMPARE(dtp->Value(), QDate(2003, 1, 1));
    }

    void coloursAndLockedBoxes_data()
    {
        // As the rows show, a plain code holds red in its low byte and blue in its third, so
        // 0x00C00000 is blue 0xC0; a code with the top bit set picks a colour of the application
        // palette.
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QColor>("color");
        const QPalette p = QApplication::palette();
        QTest::newRow("red") << quint32(0x000000FF) << QColor(255, 0, 0);
        QTest::newRow("dark blue") << quint32(0x00C00000) << QColor(0, 0, 0xC0);
        QTest::newRow("button face") << quint32(0x8000000F) << p.color(QPalette::Button);
        QTest::newRow("inactive border") << quint32(0x8000000B) << p.color(QPalette::Window);
        QTest::newRow("title-bar text") << quint32(0x80000009) << p.color(QPalette::HighlightedText);
        QTest::newRow("highlight") << quint32(0x8000000D) << p.color(QPalette::Highlight);
    }
    void coloursAndLockedBoxes()
    {
        QFETCH(quint32, code);
        QFETCH(QColor, color);
        // The same colour must come back from the widget, whichever API reads it.
        QCOMPARE(ui::vbColor(code), color);
        ui::Form w;
        QLineEdit *box = w.textBox(QStringLiteral("txtSum"), {0, 0, 900, 375});
        QLabel *caption = w.label(QStringLiteral("Label2"), QStringLiteral("总金额"), {0, 400, 900, 255});
        ui::setBackColor(box, ui::vbColor(code));
        // Text colour and back colour live in different palette roles, so setting one leaves the
        // other alone.
        ui::setForeColor(box, Qt::red);
        ui::setForeColor(caption, ui::vbColor(code));
        QCOMPARE(ui::backColor(box), color);
        QCOMPARE(box->palette().color(QPalette::Base), color);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(ui::foreColor(caption), color);
        // Disabled, a box keeps its back colour and greys its text.
        box->setEnabled(false);
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), color);
        QVERIFY(box->palette().color(QPalette::Disabled, QPalette::Text) != QColor(Qt::red));
        // A locked box becomes read-only.
        ui::setLocked(box);
        QVERIFY(box->isReadOnly());
    }

    void pictureButtonShowsAllWithoutItsPicture()
    {
        QTemporaryDir folder;
        // The program folder points at an empty temporary folder; cleanup points it back after the
        // test.
        db::ProgramFolder::setForTesting(folder.path());
        ui::Form w;
        QPushButton *cmd = w.button(QStringLiteral("cmd"), QString(), {4440, 360, 375, 375});
        QVERIFY(!ui::setButtonPicture(cmd, QStringLiteral("icon/dropdown.png"))); // no folder: 76
        // Without its picture the button shows the caption 全部, so it still reads as something.
        QCOMPARE(cmd->text(), QStringLiteral("全部"));
        QDir(folder.path()).mkpath(QStringLiteral("icon"));
        QVERIFY(!ui::setButtonPicture(cmd, QStringLiteral("icon/dropdown.png"))); // no file: 53
        QPixmap arrow(16, 16);
        arrow.fill(Qt::black);
        QVERIFY(arrow.save(folder.filePath(QStringLiteral("icon/dropdown.png"))));
        // Once the file exists the picture is used and the fallback caption goes.
        QVERIFY(ui::setButtonPicture(cmd, QStringLiteral("icon/dropdown.png")));
        QVERIFY(!cmd->icon().isNull());
        QVERIFY(cmd->text().isEmpty());
        // Only a missing file or folder is passed over.
        QFile junk(folder.filePath(QStringLiteral("icon/junk.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("no picture");
        junk.close();
        // A file that is there but holds no picture raises error 481, which is not passed over.
        QVERIFY_RAISES(ui::setButtonPicture(cmd, QStringLiteral("icon/junk.png")), 481);
        // passOverMissingFile returns false when the call raises error 53 and lets any other error
        // out.
        QVERIFY(!ui::passOverMissingFile([] { throw db::AppError(53, QStringLiteral("文件未找到")); }));
        QVERIFY_RAISES(ui::passOverMissingFile([] { throw db::AppError(5, QStringLiteral("无效的过程调用")); }), 5);
    }

    void treeViewNodes()
    {
        QTemporaryDir folder;
        db::ProgramFolder::setForTesting(folder.path());
        QDir(folder.path()).mkpath(QStringLiteral("icon"));
        QPixmap picture(16, 16);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(folder.filePath(QStringLiteral("icon/Customers.png"))));
        ui::ImageList img;
        // Add returns whether the picture could be read; a missing file is passed over with false.
        QVERIFY(img.Add(QStringLiteral("Customers"), QStringLiteral("icon/Customers.png")));
        QVERIFY(!img.Add(QStringLiteral("NodeSelect"), QStringLiteral("icon/NodeSelect.png"))); // missing: passed over

        ui::Form w;
        w.setClientSize(8775, 8055);
        ui::TreeView *tree = w.treeView(QStringLiteral("trevCuss"), {240, 720, 8295, 5415});
        tree->setImageList(&img);
        tree->setSorted(true);
        // Nodes cannot be edited in place.
        QVERIFY(tree->editTriggers() == QAbstractItemView::NoEditTriggers);
        // The arguments are parent, key, text and picture; an empty parent makes a top-level node.
        ui::TreeNode root = tree->Add({}, QStringLiteral("Customers"), QStringLiteral("客户列表"), QStringLiteral("Customers"));
        root.setTag(QStringLiteral("Customers"));
        ui::TreeNode c17 = tree->Add(root, QStringLiteral("17ID"), QStringLiteral("乙公司"));
        ui::TreeNode c3 = tree->Add(root, QStringLiteral("3ID"), QStringLiteral("甲公司"));
        // A key already in the tree raises error 35602.
        QVERIFY_RAISES(tree->Add(root, QStringLiteral("17ID"), QStringLiteral("again")), 35602);
        QCOMPARE(root.Children(), 2);
        // Sorting applies to top-level nodes only; children keep the order they were added in.
        QCOMPARE(root.Child(0).Key(), QStringLiteral("17ID")); // children keep the order they came in
        QCOMPARE(tree->Node(QStringLiteral("3ID")).Text(), QStringLiteral("甲公司"));
        QCOMPARE(c17.Parent(), root);
        QCOMPARE(root.Tag(), QStringLiteral("Customers"));
        c17.setBold(true);
        c17.setSelectedImage(QStringLiteral("NodeSelect"));
        QVERIFY(c17.Bold() && !c3.Bold());
        QVERIFY(!tree->topLevelItem(0)->icon(0).isNull());
        ui::TreeNode order = tree->Add(c17, QStringLiteral("Order:305ID"), QStringLiteral("销售单编号: 305"));
        root.setExpanded(true);
        c17.setExpanded(true);
        // Clicks, also on the node already selected, and moves by the keyboard.
        QStringList clicked;
        w.on(tree, &ui::TreeView::NodeClick, [&](const ui::TreeNode &n) { clicked << n.Key(); });
        QVERIFY(uitest::showActive(&w));
        // Selects the node first, then clicks the centre of its row, so the click lands on it.
        auto click = [&](const ui::TreeNode &n) {
            tree->setSelectedItem(n);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->currentItem()).center());
        };
        click(c3);
        // Clicking the node that is already selected raises NodeClick again.
        click(c3);
        tree->setFocus();
        // Up from 甲公司 reaches the order node: with both parents expanded the visible order is the
        // root, 乙公司, its order node, then 甲公司.
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(clicked, (QStringList{QStringLiteral("3ID"), QStringLiteral("3ID"), QStringLiteral("Order:305ID")}));
        QCOMPARE(tree->SelectedItem(), order);
        // Removing a node's children takes the nodes under them too.
        tree->RemoveChildren(c17);
        QVERIFY(order.isNull());
        QVERIFY(tree->Node(QStringLiteral("Order:305ID")).isNull());
        // Three nodes remain: the root and its two customers.
        QCOMPARE(tree->Count(), 3);
        // The removed key can be used again, so removal also freed it.
        tree->Add(c17, QStringLiteral("Order:305ID"), QStringLiteral("销售单编号: 305")); // the key is free again
        // Top-level nodes are sorted by their text as Chinese sorts it, by its sound: a, ke, zhong.
        tree->Add({}, QStringLiteral("Z"), QStringLiteral("中国公司"));
        tree->Add({}, QStringLiteral("A"), QStringLiteral("阿"));
        QStringList topLevel;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            topLevel << tree->topLevelItem(i)->text(0);
        QCOMPARE(topLevel, (QStringList{"阿", "客户列表", "中国公司"}));
    }

    void progressBar()
    {
        ui::Form w;
        QProgressBar *prob = w.progressBar(QStringLiteral("prob"), {360, 6840, 8175, 255});
        // A new bar runs from 0 to 100 and shows no text.
        QCOMPARE(prob->minimum(), 0);
        QCOMPARE(prob->maximum(), 100);
        QVERIFY(!prob->isTextVisible());
        prob->setMaximum(3);
        prob->setValue(2);
        QCOMPARE(prob->value(), 2);
    }

    // ---- text checks and formats ---------------------------------------------------------

    void numbersAndDatesTyped_data()
    {
        // Each text is checked as a number and as a date; a text that is neither must make CCur
        // and CDate fail.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<bool>("date");
        QTest::newRow("whole") << "12" << true << false;
        QTest::newRow("blanks around") << "  12.5 " << true << false;
        QTest::newRow("sign and point") << "-.5" << true << false;
        QTest::newRow("thousands") << "1,234.5" << true << false;
        // 12,34 is refused because its group after the comma has only two digits.
        QTest::newRow("bad thousands") << "12,34" << false << false;
        QTest::newRow("exponent") << "1.5e3" << true << false;
        QTest::newRow("yuan sign") << "￥12" << true << false;
        QTest::newRow("letters") << "12a" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("blanks only") << "   " << false << false;
        QTest::newRow("point only") << "." << false << false;
        QTest::newRow("date") << "2003-12-1" << false << true;
        QTest::newRow("date, slashes") << "2003/12/01" << false << true;
        QTest::newRow("date in words") << "2003年12月1日" << false << true;
        QTest::newRow("date and time") << "2003-12-01 10:20:30" << false << true;
        QTest::newRow("thirteenth month") << "2003-13-45" << false << false;
        QTest::newRow("30 February") << "2003-2-30" << false << false;
        // A two-digit year is not accepted as a date.
        QTest::newRow("two-digit year") << "03-12-1" << false << false;
    }
    void numbersAndDatesTyped()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(bool, date);
        QCOMPARE(ui::IsNumeric(text), numeric);
        QCOMPARE(ui::IsDate(text), date);
        if (!numeric)
            QVERIFY_RAISES(ui::CCur(text), 13);
        if (!date)
            QVERIFY_RAISES(ui::CDate(text), 13);
    }

    void conversions()
    {
        // CLng rounds a half to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, while
        // 2.50001 is past the half and gives 3.
        QCOMPARE(ui::CLng(QStringLiteral("2.5")), 2);
        QCOMPARE(ui::CLng(QStringLiteral("3.5")), 4);
        QCOMPARE(ui::CLng(QStringLiteral("-2.5")), -2);
        QCOMPARE(ui::CLng(QStringLiteral("2.50001")), 3);
        QCOMPARE(ui::CInt(QStringLiteral("12.6")), 13);
        // CInt covers -32768 to 32767; 32768 raises overflow, error 6, as does 2147483648 for
        // CLng.
        QCOMPARE(ui::CInt(QStringLiteral("-32768")), -32768);
        QVERIFY_RAISES(ui::CInt(QStringLiteral("32768")), 6);
        QVERIFY_RAISES(ui::CLng(QStringLiteral("2147483648")), 6);
        // Blanks are trimmed and the thousands comma dropped before conversion.
        QCOMPARE(ui::CCur(QStringLiteral(" 1,234.5 ")), db::Currency::fromString(QStringLiteral("1234.5")));
        QCOMPARE(ui::CCur(QStringLiteral("1e3")), db::Currency::fromInt(1000));
        QCOMPARE(ui::CCur(QStringLiteral("0.00005")), db::Currency::fromRaw(0)); // half to even at four places
        QCOMPARE(ui::CDate(QStringLiteral("2003年12月1日")), QDateTime(QDate(2003, 12, 1), QTime(0, 0)));
        QCOMPARE(ui::CDate(QStringLiteral("2003-12-1 8:05")), QDateTime(QDate(2003, 12, 1), QTime(8, 5)));
        QCOMPARE(ui::ShortDate(QDate(2003, 12, 1)), QStringLiteral("2003-12-01"));
        QCOMPARE(ui::LongDate(QDate(2003, 12, 1)), QStringLiteral("2003年12月1日"));
        // GeneralDate leaves out a midnight time and writes any other time in full.
        QCOMPARE(ui::GeneralDate(QDateTime(QDate(2003, 12, 1), QTime(0, 0))), QStringLiteral("2003-12-01"));
        QCOMPARE(ui::GeneralDate(QDateTime(QDate(2003, 12, 1), QTime(8, 5))), QStringLiteral("2003-12-01 08:05:00"));
        QCOMPARE(ui::GeneralDate(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))), QStringLiteral("9999-12-31 23:59:59"));
        QCOMPARE(ui::ShortDate(QDate(1601, 1, 1)), QStringLiteral("1601-01-01"));
        QCOMPARE(ui::ShortDate(QDate()), QString()); // the zero date
        // The display formats the windows use.
        QCOMPARE(ui::Format(25, QStringLiteral("##.##")), QStringLiteral("25."));
        QCOMPARE(ui::Format(0.5, QStringLiteral("##.##")), QStringLiteral(".5"));
        QCOMPARE(ui::Format(123, QStringLiteral("0000000000")), QStringLiteral("0000000123"));
        QCOMPARE(ui::Format(QVariant::fromValue(db::Currency::fromString(QStringLiteral("1234.5"))),
                            QStringLiteral("\"￥\"#,##0.00")),
                 QStringLiteral("￥1,234.50"));
        QCOMPARE(ui::Format(QDateTime(QDate(2003, 12, 1), QTime(0, 0)), QStringLiteral("yyyy-mm-dd")),
                 QStringLiteral("2003-12-01"));
    }

    // Numbers in display formats: rounding that carries, signs, the sections for negative
    // and zero values, exponents, number texts with blanks, and texts that are no number.
    void numberFormats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        // three has a positive, a negative and a zero section, separated by semicolons.
        const QString money = QStringLiteral("\"￥\"#,##0.00");
        const QString three = QStringLiteral("0.00;(0.00);\"无\"");
        // 9.995 rounds up at two places and carries into the units: 10.00.
        QTest::newRow("carry") << QVariant(9.995) << "#,##0.00" << "10.00";
        QTest::newRow("carry into a group") << QVariant(999999.999) << money << "￥1,000,000.00";
        QTest::newRow("negative money") << QVariant::fromValue(db::Currency::fromString(QStringLiteral("-1234.5678"))) << money
                                        << "-￥1,234.57";
        // -0.004 rounds to zero and is written without a minus sign.
        QTest::newRow("negative rounding to zero") << QVariant(-0.004) << "0.00" << "0.00";
        QTest::newRow("negative section") << QVariant(-2.5) << three << "(2.50)";
        QTest::newRow("zero section") << QVariant(qlonglong(0)) << three << "无";
        // 5e-7 rounds up at six places to 0.000001.
        QTest::newRow("small exponent") << QVariant(5e-7) << "0.000000" << "0.000001";
        QTest::newRow("large exponent") << QVariant(QStringLiteral("1E+21")) << "#,##0" << "1,000,000,000,000,000,000,000";
        QTest::newRow("text with blanks") << QVariant(QStringLiteral("\t 12.5 ")) << "0.00" << "12.50";
        QTest::newRow("point alone") << QVariant(QStringLiteral("-.5")) << "0.00" << "-0.50";
        // A text that is not a number is returned unchanged.
        QTest::newRow("exponent without digits") << QVariant(QStringLiteral("1e")) << "0.00" << "1e";
        QTest::newRow("wide digits are no number") << QVariant(QStringLiteral("１２")) << "0.00" << "１２";
        // General Number drops leading and trailing zeros: 0012.5000 gives 12.5.
        QTest::newRow("general number") << QVariant(QStringLiteral("0012.5000")) << "General Number" << "12.5";
    }
    void numberFormats()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(ui::Format(value, format), text);
        QCOMPARE(ui::Format(value, format), text); // the same from the format read before
    }

    // ---- services --------------------------------------------------------------------------

    void errorTableRoutesBoxAndFocus_data()
    {
        // Each row gives an error number and what must come of it: the box text, icon and title,
        // and the box that has the focus afterwards.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const int info = int(MsgIcon::Information), critical = int(MsgIcon::Critical);
        QTest::newRow("note, focus") << db::errNumber(6002) << "质量负责人人不能多余5个字" << info << ui::kTitleTip << "txtInput(1)";
        // A listed number with no focus box leaves the focus where it was, on the first box.
        QTest::newRow("note, focus stays") << db::errNumber(100) << "质量负责人人不能多余5个字" << info << ui::kTitleTip << "txtInput(0)";
        QTest::newRow("failure") << db::errNumber(101) << "质量负责人人不能多余5个字" << critical << ui::kTitleWarn << "txtInput(0)";
        // 6160 is listed with its own text, which is shown in place of the error's message and
        // without a number.
        QTest::newRow("own text") << 6160 << "没有数据" << info << ui::kTitleTip << "txtInput(0)";
        // 13 is not in the table: it is shown as a failure, its number in brackets before the
        // message.
        QTest::newRow("no row") << 13 << "[13] 质量负责人人不能多余5个字" << critical << ui::kTitleWarn << "txtInput(0)";
    }
    void errorTableRoutesBoxAndFocus()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        Probe w;
        QVERIFY(uitest::showActive(&w));
        w.txt->setFocus();
        // The pointer is set to the hourglass beforehand, so ReportError must also put it back.
        ui::setMousePointer(ui::MousePointer::Hourglass);
        uitest::ScriptedMessages msgs;
        msgs.expect(text);
        // A table entry gives the error number, then optionally the box to focus, the style and a
        // text of its own; a listed number with no style is shown as a note.
        ui::ReportError(db::AppError(number, QStringLiteral("质量负责人人不能多余5个字")),
                        {
                            {db::errNumber(6002), w.txt2},
                            {db::errNumber(100)},
                            {db::errNumber(101), nullptr, ui::kFailure},
                            {6160, nullptr, ui::kNote, QStringLiteral("没有数据")},
                        });
        QCOMPARE(int(msgs.last().icon), icon);
        QCOMPARE(msgs.last().title, title);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
    }

    void busyPointerRestoresOnEveryPath()
    {
        {
            // A BusyPointer shows the hourglass for as long as it lives.
            ui::BusyPointer busy;
            QCOMPARE(ui::mousePointer(), ui::MousePointer::Hourglass);
            {
                ui::BusyPointer inner;
            }
            QCOMPARE(ui::mousePointer(), ui::MousePointer::Hourglass); // the outer scope still holds it
        }
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
        try {
            ui::BusyPointer busy;
            // Leaving the scope by an exception still restores the pointer.
            throw db::AppError(3021, QStringLiteral("无当前记录"));
        } catch (const db::AppError &) {
        }
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void loadFailureInTheWindowsStyle()
    {
        Probe w;
        // In this style the failed load is shown with the critical icon, though the title stays
        // the tip title.
        w.setLoadErrorStyle(ui::kLoadFailure);
        w.loadThrows = [] { throw db::AppError(9, QStringLiteral("下标越界")); };
        uitest::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("[9] 下标越界"));
        w.Load();
        QCOMPARE(msgs.last().icon, MsgIcon::Critical);
        QCOMPARE(msgs.last().title, ui::kTitleTip);
    }

    // ---- data grid -------------------------------------------------------------------

    void gridShowsFieldsAsCaptionsAndCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << 0 << 1 << QStringLiteral("甲");
        QTest::newRow("money") << 0 << 2 << QStringLiteral("12.5");
        QTest::newRow("whole money") << 1 << 2 << QStringLiteral("3");
        QTest::newRow("smallest money") << 2 << 2 << QStringLiteral("0.0001");
        QTest::newRow("date") << 0 << 3 << QStringLiteral("2024-03-05");
        QTest::newRow("zero date empty") << 1 << 3 << QString();
        QTest::newRow("date with time") << 2 << 3 << QStringLiteral("2024-03-05 10:20:30");
    }
    void gridShowsFieldsAsCaptionsAndCells()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        Source src;
        src.rs = openRows();
        ui::DataGrid grid;
        // bind asks the source for the member "All" and shows the result set it returns.
        grid.bind(&src, QStringLiteral("All"));
        QCOMPARE(grid.columnCount(), 4);
        QCOMPARE(grid.rowCount(), 3);
        // Captions are the field names.
        QCOMPARE(grid.columnCaption(3), QStringLiteral("d"));
        QCOMPARE(grid.model()->index(row, column).data().toString(), text);
        // AbsolutePosition is 1-based, hence row + 1; text then reads the given column of the
        // record under the cursor, as the cell shows it.
        src.rs->setAbsolutePosition(row + 1);
        QCOMPARE(grid.text(column), text);
    }

    void gridFollowsCursor()
    {
        Source src;
        src.rs = openRows();
        ui::DataGrid grid;
        grid.bind(&src, QStringLiteral("All"));
        auto &rs = *src.rs;
        // Just after binding the grid stands on the cursor's first row.
        QCOMPARE(grid.currentRow(), 0);
        QCOMPARE(grid.currentIndex().row(), 0);
        rs.MoveNext();
        QCOMPARE(grid.currentIndex().row(), 1);
        QCOMPARE(grid.text(1), QStringLiteral("乙"));
        rs.MoveLast();
        // Past the last row the grid has no current row: currentRow is -1, and reading a value
        // raises error 6160.
        rs.MoveNext(); // past the last row
        QVERIFY(!grid.currentIndex().isValid());
        QCOMPARE(grid.currentRow(), -1);
        QVERIFY_RAISES(grid.text(0), 6160);
        rs.MoveFirst();
        QCOMPARE(grid.currentIndex().row(), 0);
        // Before the first row the same holds.
        rs.MovePrevious(); // before the first row
        QVERIFY(!grid.currentIndex().isValid());
        QVERIFY_RAISES(grid.value(0), 6160);
        // A new query run gives the grid its rows and the cursor's row again.
        rs.Requery();
        QCOMPARE(grid.currentIndex().row(), 0);
        QCOMPARE(grid.text(0), QStringLiteral("1"));
    }

    void cursorFollowsGrid()
    {
        ui::Form w;
        w.setClientSize(9000, 4000);
        ui::DataGrid *grid = w.dataGrid(QStringLiteral("dgOpers"), {0, 0, 9000, 3000});
        QLineEdit *box = w.textBox(QStringLiteral("txtCode"), {0, 3300, 1500, 375});
        Source src;
        src.rs = openRows();
        grid->bind(&src, QStringLiteral("All"));
        QVERIFY(uitest::showActive(&w));
        const QModelIndex third = grid->model()->index(2, 1);
        // Clicking the third row moves the cursor to position 3, since positions count from 1.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(third).center());
        QCOMPARE(src.rs->AbsolutePosition(), 3);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(src.rs->AbsolutePosition(), 2);
        QCOMPARE(grid->text(1), QStringLiteral("乙"));
        // Entering the grid while the cursor is past the end does not move the cursor.
        box->setFocus();
        // The cursor is moved past the end while the focus is elsewhere.
        src.rs->MoveLast();
        src.rs->MoveNext();
        grid->setFocus();
        QVERIFY(grid->hasFocus());
        QVERIFY(src.rs->isEOF());
        QVERIFY(!grid->currentIndex().isValid());
    }

    void gridIsReadOnly()
    {
        ui::Form w;
        w.setClientSize(9000, 4000);
        ui::DataGrid *grid = w.dataGrid(QStringLiteral("dgCus"), {0, 0, 9000, 3000});
        Source src;
        src.rs = openRows();
        grid->bind(&src, QStringLiteral("All"));
        QVERIFY(uitest::showActive(&w));
        const QModelIndex cell = grid->model()->index(0, 1);
        // The model marks no cell editable.
        QVERIFY(!(grid->model()->flags(cell) & Qt::ItemIsEditable));
        // A double click, F2, typing and Return open no editor and change nothing.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(grid, QStringLiteral("zz"));
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!grid->findChild<QLineEdit *>()); // no editor was opened
        QCOMPARE(cell.data().toString(), QStringLiteral("甲"));
        QCOMPARE(src.rs->valueAt(0, 1).toString(), QStringLiteral("甲"));
        // A direct setData on the model is refused too.
        QVERIFY(!grid->model()->setData(cell, QStringLiteral("x")));
    }

    void gridSettingsSurviveRebindAndResize()
    {
        ui::Form w;
        w.setClientSize(9000, 4000);
        ui::DataGrid *grid = w.dataGrid(QStringLiteral("dgCus"), {0, 0, 9000, 3000});
        Source src;
        src.rs = openRows();
        grid->bind(&src, QStringLiteral("All"));
        grid->setColumnWidthTwips(1, 1500);
        grid->setColumnVisible(3, false);
        grid->setColumnCaption(1, QStringLiteral("姓名"));
        grid->setColumnFormat(2, QStringLiteral("\"￥\"#,##0.00"));
        // 450 twips is 30 pixels, the height checked below.
        grid->setRowHeightTwips(450);
        // Column 4 does not exist, since the columns are 0 to 3; the grid raises error 9.
        QVERIFY_RAISES(grid->setColumnVisible(4, false), 9);
        auto unchanged = [&](const char *when) {
            QVERIFY2(grid->columnWidthTwips(1) == 1500, when);
            QVERIFY2(!grid->isColumnVisible(3), when);
            QVERIFY2(grid->columnCaption(1) == QStringLiteral("姓名"), when);
            QVERIFY2(grid->model()->index(0, 2).data().toString() == QStringLiteral("￥12.50"), when);
            QVERIFY2(grid->verticalHeader()->defaultSectionSize() == 30, when);
        };
        // The settings hold through a requery, a rebind to the same source, a new result set with
        // the same fields and a resize.
        src.rs->Requery();
        unchanged("run again");
        grid->setDataSource(&src);
        unchanged("bound again");
        src.rs = openRows();
        grid->setDataMember(QStringLiteral("All"));
        unchanged("bound to a new result set of the same fields");
        w.resize(w.width() * 2, w.height());
        grid->resize(grid->width() * 2, grid->height());
        unchanged("resized");
        // Other fields give fresh columns named after them.
        grid->setRecordset(testdb::query(QStringLiteral("SELECT name, id FROM t")));
        QVERIFY(grid->isColumnVisible(1));
        QCOMPARE(grid->columnCaption(0), QStringLiteral("name"));
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("甲"));
    }

    void gridDeclaredColumns()
    {
        ui::DataGrid grid;
        // addColumn takes the caption, the field name, the width in twips and an optional format.
        grid.addColumn(QStringLiteral("日期"), QStringLiteral("d"), 1530, QStringLiteral("yyyy-mm-dd"));
        // The field name AMOUNT still finds the field amount.
        grid.addColumn(QStringLiteral("日收入"), QStringLiteral("AMOUNT"), 1875, QStringLiteral("\"￥\"#,##0.00"));
        grid.addColumn(QStringLiteral("备注"), QStringLiteral("remark"), 900);
        auto captions = [&] {
            QStringList all;
            for (int c = 0; c < grid.columnCount(); ++c)
                all << grid.columnCaption(c);
            return all;
        };
        const QStringList declared{QStringLiteral("日期"), QStringLiteral("日收入"), QStringLiteral("备注")};
        // Unbound: the declared columns, no rows.
        QCOMPARE(captions(), declared);
        QCOMPARE(grid.rowCount(), 0);
        QCOMPARE(grid.columnWidthTwips(1), 1875);
        // Bound: only the declared columns, each showing its field by name.
        grid.setRecordset(openRows());
        QCOMPARE(captions(), declared);
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.model()->index(0, 0).data().toString(), QStringLiteral("2024-03-05"));
        QCOMPARE(grid.model()->index(1, 0).data().toString(), QString()); // the zero date
        QCOMPARE(grid.model()->index(0, 1).data().toString(), QStringLiteral("￥12.50"));
        // A declared field the result set does not have shows as empty.
        QCOMPARE(grid.model()->index(0, 2).data().toString(), QString()); // no such field
        // value reads column 1, the amount, of the first record, where the cursor stands after
        // binding.
        QCOMPARE(grid.value(1).value<db::Currency>(), db::Currency::fromString(QStringLiteral("12.5")));
        QCOMPARE(grid.columnWidthTwips(0), 1530);
        // An empty result keeps them too.
        grid.setRecordset(testdb::query(QStringLiteral("SELECT * FROM t WHERE id < 0")));
        QCOMPARE(captions(), declared);
        QCOMPARE(grid.rowCount(), 0);
    }

    void gridFormats_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("money") << 2 << "\"￥\"#,##0.00" << 0 << "￥12.50";
        // 0.0001 rounds to ￥0.00 at two places.
        QTest::newRow("money, smallest") << 2 << "\"￥\"#,##0.00" << 2 << "￥0.00";
        // Row 2 is id 3, padded to ten digits.
        QTest::newRow("number with zeros") << 0 << "0000000000" << 2 << "0000000003";
        QTest::newRow("date") << 3 << "yyyy-mm-dd" << 2 << "2024-03-05";
        QTest::newRow("zero date") << 3 << "yyyy-mm-dd" << 1 << "";
        // An empty format shows the value as the grid shows it unformatted.
        QTest::newRow("no format: money") << 2 << "" << 0 << "12.5";
        QTest::newRow("no format: date and time") << 3 << "" << 2 << "2024-03-05 10:20:30";
    }
    void gridFormats()
    {
        QFETCH(int, column);
        QFETCH(QString, format);
        QFETCH(int, row);
        QFETCH(QString, text);
        ui::DataGrid grid;
        grid.setRecordset(openRows());
        grid.setColumnFormat(column, format);
        QCOMPARE(grid.model()->index(row, column).data().toString(), text);
    }

    void gridCaptionFontsAndHint()
    {
        ui::Form w;
        w.setClientSize(9000, 4000);
        ui::DataGrid *grid = w.dataGrid(QStringLiteral("dgSaleInfoByMonth"), {0, 0, 9000, 3000});
        grid->setRecordset(openRows());
        w.show();
        // The viewport's top is taken with no caption set.
        const int top = grid->viewport()->y();
        grid->setCaption(QStringLiteral("销售额"));
        QCOMPARE(grid->caption(), QStringLiteral("销售额"));
        // The caption line pushes the viewport down; clearing the caption brings it back up.
        QVERIFY(grid->viewport()->y() > top); // the caption line stands above the headers
        grid->setCaption(QString());
        QCOMPARE(grid->viewport()->y(), top);
        // The header font and the body font are set apart: the header bold, the body not.
        grid->setHeadFont(ui::songti(11.25, true));
        grid->setFont(ui::songti(11.25));
        QVERIFY(grid->horizontalHeader()->font().bold());
        QVERIFY(!grid->font().bold());
        grid->setToolTipText(QStringLiteral("双击鼠标左键将刷新右边的图表"));
        QCOMPARE(grid->toolTip(), QStringLiteral("双击鼠标左键将刷新右边的图表"));
        // The hint is given to the grid and to each cell, by way of ToolTipRole.
        QCOMPARE(grid->model()->index(2, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("双击鼠标左键将刷新右边的图表"));
    }

    // A cell too narrow for its text shows it shortened, and whole when the mouse rests on it,
    // above the grid's hint; a cell that fits shows the hint alone.
    void gridShowsShortenedCellWholeOnHover()
    {
        ui::Form w;
        w.setClientSize(9000, 4000);
        ui::DataGrid *grid = w.dataGrid(QStringLiteral("dgCusS"), {0, 0, 9000, 3000});
        grid->setRecordset(testdb::query(QStringLiteral("SELECT id, '北京市朝阳区第二人民医院' AS name FROM t ORDER BY id")));
        // 900 twips is 60 pixels, too narrow for the hospital name in column 1.
        grid->setColumnWidthTwips(1, 900);
        grid->setToolTipText(QStringLiteral("双击选择"));
        w.show();
        const auto hover = [&](int column) {
            // Any tip still showing is hidden first, so the result comes from this event alone.
            QToolTip::hideText();
            const QPoint at = grid->visualRect(grid->model()->index(0, column)).center();
            // A ToolTip help event is sent to the viewport directly, in place of a real mouse
            // rest.
            QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(grid->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(hover(1), QStringLiteral("北京市朝阳区第二人民医院\n双击选择"));
        QCOMPARE(hover(0), QStringLiteral("双击选择"));
    }

    void gridBindingByMember()
    {
        Source src;
        src.rs = openRows();
        ui::DataGrid grid;
        // A data source without a member gives the grid no columns yet.
        grid.setDataSource(&src);
        QCOMPARE(grid.columnCount(), 0);
        grid.setDataMember(QStringLiteral("All"));
        QCOMPARE(grid.rowCount(), 3);
        // The grid shares the result set: it outlives the collection's hold on it.
        std::weak_ptr<db::Recordset> held = src.rs;
        src.rs.reset();
        QVERIFY(!held.expired());
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.recordset().get(), held.lock().get());
        // The source raises errNumber(100) for an unknown member, and the grid passes it on.
        QVERIFY_RAISES(grid.setDataMember(QStringLiteral("Nothing")), db::errNumber(100));
    }

    void gridMarksAndEvents()
    {
        ui::Form w;
        w.setClientSize(9000, 4000);
        ui::DataGrid *grid = w.dataGrid(QStringLiteral("dgStoPros"), {0, 0, 9000, 3000});
        Source src;
        src.rs = openRows();
        grid->bind(&src, QStringLiteral("All"));
        int dbl = 0;
        QList<int> keys;
        w.onDblClick(grid, [&] { ++dbl; });
        // Setting the key to 0 keeps the grid from moving the cursor on Down.
        w.onKeyDown(grid, [&](int &key, Qt::KeyboardModifiers) {
            keys << key;
            if (key == Qt::Key_Down)
                key = 0; // the window moves the cursor itself
        });
        QVERIFY(uitest::showActive(&w));
        src.rs->MoveNext();
        // The cursor stands on row 1, so row 1 is marked first and row 0 second; markedRows lists
        // them in that order.
        grid->markCurrentRow();
        grid->markRow(0);
        QCOMPARE(grid->markedRows(), (QList<int>{1, 0}));
        // Unmarking the first mark, row 1, leaves only row 0.
        grid->unmarkRow(grid->markedRows().first());
        QCOMPARE(grid->markedRows(), QList<int>{0});
        // Marks are not the cursor.
        QCOMPARE(src.rs->AbsolutePosition(), 2);
        grid->clearMarks();
        QVERIFY(grid->markedRows().isEmpty());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        // The key hook saw Down, and the cursor stayed at position 2.
        QCOMPARE(keys, QList<int>{Qt::Key_Down});
        QCOMPARE(src.rs->AbsolutePosition(), 2);
        // A double-click anywhere on the grid, also below its rows.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, grid->viewport()->height() - 3));
        QCOMPARE(dbl, 1);
    }

    // Without XDG_RUNTIME_DIR the program names Qt's own fallback folder before Qt looks for
    // it, so Qt has nothing to warn about; a folder unfit to be one is left to Qt.
    void runtimeDir_data()
    {
        // Each row sets the environment before the call and tells whether provideRuntimeDir must
        // set XDG_RUNTIME_DIR.
        QTest::addColumn<QString>("given");        // XDG_RUNTIME_DIR before, "" for unset
        QTest::addColumn<int>("existingMode");     // of the fallback folder already there, 0 for none
        QTest::addColumn<bool>("provided");
        QTest::newRow("no folder yet") << QString() << 0 << true;
        QTest::newRow("folder of the user") << QString() << 0700 << true;
        QTest::newRow("folder open to others") << QString() << 0755 << false;
        QTest::newRow("set by the session") << QStringLiteral("/run/user/4711") << 0 << false;
    }
    void runtimeDir()
    {
        QFETCH(QString, given);
        QFETCH(int, existingMode);
        QFETCH(bool, provided);
        // Both variables are put back as they were, set or unset, when the test ends, whichever
        // way it leaves.
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTmp = qgetenv("TMPDIR");
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"), hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        const auto restore = qScopeGuard([&] {
            hadRuntime ? qputenv("XDG_RUNTIME_DIR", oldRuntime) : qunsetenv("XDG_RUNTIME_DIR");
            hadTmp ? qputenv("TMPDIR", oldTmp) : qunsetenv("TMPDIR");
        });
        QTemporaryDir tmp;
        // With TMPDIR in a temporary folder, Qt's fallback runtime folder is made under it, as
        // tmp/runtime-....
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        given.isEmpty() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", given.toLocal8Bit());
        // For rows with an existing folder, Qt is asked for the runtime location once, which makes
        // its fallback folder and warns about it.
        if (existingMode) {
            // Qt makes its fallback folder, and says so.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("XDG_RUNTIME_DIR not set")));
            const QString fallback = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
            QVERIFY(fallback.startsWith(tmp.path() + QStringLiteral("/runtime-")));
            // The folder gets the mode the row asks for, and the variable is unset again, so
            // provideRuntimeDir finds the folder already there.
            QVERIFY(::chmod(QFile::encodeName(fallback).constData(), mode_t(existingMode)) == 0);
            qunsetenv("XDG_RUNTIME_DIR");
        }

        ui::provideRuntimeDir();

        const QString now = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!given.isEmpty()) {
            QCOMPARE(now, given);
        } else if (!provided) {
            // A folder open to others is not named; the variable stays unset and Qt is left to
            // deal with it.
            QVERIFY(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
        } else {
            QVERIFY(now.startsWith(tmp.path() + QStringLiteral("/runtime-")));
            // From here any warning fails the test, so Qt's own lookup on the next line must find
            // the named folder without complaint.
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
            QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), now);
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(now).constData(), &st) == 0);
            // The folder provided is readable, writable and enterable by its owner only, mode
            // 0700.
            QCOMPARE(st.st_mode & 0777, mode_t(0700));
        }
    }
};

QTEST_MAIN(TstUi)
#include "tst_ui.moc"
