/*
 * Tests the window helpers on their own, with no database: proportional layout, Enter as Tab, the
 * number window frmID and the busy window frmMsg. Proportional builds a small form whose formLoad
 * records each control's place as ratios of the client size, and whose formResize reapplies them.
 * placeList and placesOf turn controls into comparable lists of numbers. Each layout test resizes
 * the window and compares those lists with values worked out from the design numbers. cleanup puts
 * the pointer back to the default so a test that sets the hourglass cannot leak it into the next
 * one.
 */
#include "datagrid.h"
#include "form.h"
#include "frmid.h"
#include "frmmsg.h"
#include "layout.h"
#include "line.h"
#include "modal.h"
#include "pointer.h"
#include "uitest.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// A window that keeps its proportions, as the windows of the system do: a label, a frame
// holding a button, a borderless picture box holding a line, and a text box.
class Proportional : public ui::Form {
public:
    // withMenu adds a menu and two items between cmdAdd and Picture2, so the menu entries sit in
    // the middle of the control order; menuEntryEndsApplyLayout relies on that order.
    explicit Proportional(bool withMenu = false)
    {
        setObjectName(QStringLiteral("frmProportional"));
        // Design client size in twips; every ratio is taken against these two numbers, so the
        // controls only stay exactly in place when the window is set back to 15240 by 10830.
        setClientSize(15240, 10830);
        Label1 = label(QStringLiteral("Label1"), QStringLiteral("标题"), {0, 3600, 15135, 495});
        Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("操作"), {240, 4440, 3615, 735});
        cmdAdd = button(QStringLiteral("cmdAdd"), QStringLiteral("添加(&A)"), {240, 240, 1575, 375}, Frame1);
        if (withMenu) {
            QMenu *m = menu(QStringLiteral("mnuSystem(1)"), QStringLiteral("系统维护(&S)       "));
            menuItem(m, QStringLiteral("SysBackup"), QStringLiteral("数据备份"));
            menuItem(m, QStringLiteral("mnuTF1"), QStringLiteral("-"));
        }
        // Picture2 is only 135 twips high. Line1 is made inside it, so the line's ends are
        // measured in Picture2's own coordinates.
        Picture2 = pictureBox(QStringLiteral("Picture2"), {5040, 3960, 5175, 135}, nullptr, false);
        Line1 = line(QStringLiteral("Line1"), 120, 0, 4080, 0, Picture2);
        txtID = textBox(QStringLiteral("txtID"), {1440, 480, 1695, 375});
    }

    // One row per control in Controls() order, with four slots each; it is filled by formLoad and
    // read by every formResize.
    ui::ControlRatios ControlRatios;
    QLabel *Label1;
    QGroupBox *Frame1;
    QPushButton *cmdAdd;
    QFrame *Picture2;
    ui::Line *Line1;
    QLineEdit *txtID;

protected:
    void formLoad() override
    {
        // The table is sized by the control count at load time, so a control added after show has
        // no row. controlMadeAfterRecordLayoutHasNoRow checks that such a control is left where it
        // is.
        ControlRatios.ReDim(ControlCount());
        ui::RecordLayout(*this, ControlRatios);
    }
    void formResize() override { ui::ApplyLayout(*this, ControlRatios); }
};

// A line has no box, so its two end points are returned instead of left, top, width and height;
// both shapes give four numbers, which keeps the list comparisons uniform.
QList<int> placeList(const QWidget *w)
{
    if (auto *l = qobject_cast<const ui::Line *>(w))
        return {l->X1(), l->Y1(), l->X2(), l->Y2()};
    const ui::Place p = ui::placeOf(w);
    return {p.left, p.top, p.width, p.height};
}

QList<QList<int>> placesOf(const QList<QWidget *> &controls)
{
    QList<QList<int>> all;
    for (const QWidget *w : controls)
        all << placeList(w);
    return all;
}

// Counts the Tab keystrokes that reach a control.
class TabCounter : public QObject {
public:
    int tabs = 0;
    // Only counts; returning false lets every event, Tab included, go on to the control, so focus
    // still moves normally.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Tab)
            ++tabs;
        return false;
    }
};

} // namespace

class TstShellWindows : public QObject {
    Q_OBJECT
private:
    uitest::Environment m_env;

private slots:
    void cleanup() { ui::setMousePointer(ui::MousePointer::Default); }

    // ---- layout helpers ----------------------------------------------------------------

    void designSizeLeavesEveryControlInPlace()
    {
        Proportional w;
        const QList<QWidget *> controls{w.Label1, w.Frame1, w.cmdAdd, w.Picture2, w.Line1, w.txtID};
        const auto design = placesOf(controls);
        // Resizing away and back afterwards proves that the ratios survive a round trip through
        // another size without rounding drift.
        w.show(); // the first show runs the resize hook at the design size
        QCOMPARE(placesOf(controls), design);
        w.setClientSize(20000, 9000);
        w.setClientSize(15240, 10830);
        QCOMPARE(placesOf(controls), design);
    }

    // Doubling both sides of the client area must double every number, for example Label1 {0,
    // 3600, 15135, 495} becoming {0, 7200, 30270, 990}.
    void doubledWindowDoublesEveryControl()
    {
        Proportional w;
        const QList<QWidget *> controls{w.Label1, w.Frame1, w.cmdAdd, w.Picture2, w.Line1, w.txtID};
        auto expected = placesOf(controls);
        for (auto &p : expected)
            for (int &v : p)
                v *= 2;
        w.show();
        w.setClientSize(30480, 21660);
        QCOMPARE(placesOf(controls), expected);
        // Inside the frame the button keeps its place relative to the frame, doubled.
        QCOMPARE(placeList(w.cmdAdd), (QList<int>{480, 480, 3150, 750}));
    }

    // Only the width doubles, so Line1's x ends go from 120 and 4080 to 240 and 8160 while its y
    // ends stay 0.
    void widerWindowMovesLineEnds()
    {
        Proportional w;
        w.show();
        w.setClientSize(30480, 10830);
        QCOMPARE(placeList(w.Line1), (QList<int>{240, 0, 8160, 0}));
    }

    void menuEntryEndsApplyLayout()
    {
        Proportional w(true);
        const auto design = placesOf({w.Label1, w.Frame1, w.cmdAdd, w.Picture2, w.Line1, w.txtID});
        w.show();
        // The menu bar does not take its height from the client area.
        QCOMPARE(w.ScaleHeight(), 10830);
        QCOMPARE(placesOf({w.Label1, w.Frame1, w.cmdAdd, w.Picture2, w.Line1, w.txtID}), design);
        // RecordLayout leaves the menu entries' rows at 0 and fills the rows after them.
        const int menuRow = int(w.Controls().indexOf(w.control(QStringLiteral("mnuSystem(1)"))));
        QCOMPARE(menuRow, 3);
        for (int row = menuRow; row < menuRow + 3; ++row)
            for (int slot = 0; slot < 4; ++slot)
                QCOMPARE(w.ControlRatios.at(row, slot), 0.0);
        // Row 6 slot 1 holds Picture2's left as a ratio of the design width, 5040 / 15240.
        QCOMPARE(w.ControlRatios.at(menuRow + 3, 1), 5040.0 / 15240); // Picture2's left
        w.setClientSize(30480, 21660);
        // Before the menu entry every control moved; from it on, none did.
        QCOMPARE(placeList(w.Label1), (QList<int>{0, 7200, 30270, 990}));
        QCOMPARE(placeList(w.cmdAdd), (QList<int>{480, 480, 3150, 750}));
        QCOMPARE(placesOf({w.Picture2, w.Line1, w.txtID}), design.mid(3));
        // The menu bar is not part of the client area.
        QCOMPARE(w.ScaleHeight(), 21660);
        QVERIFY(w.menuBar()->isVisible());
    }

    void controlMadeAfterRecordLayoutHasNoRow()
    {
        Proportional w;
        w.show();
        QLineEdit *late = w.textBox(QStringLiteral("txtLate"), {600, 600, 1500, 375});
        w.setClientSize(30480, 21660);
        // txtID has a row and is doubled from {1440, 480, 1695, 375}. The late box keeps its given
        // place because formResize finds no ratios for it.
        QCOMPARE(placeList(w.txtID), (QList<int>{2880, 960, 3390, 750}));
        QCOMPARE(placeList(late), (QList<int>{600, 600, 1500, 375}));
    }

    // ---- Enter moves on ------------------------------------------------------------------

    void enterToTab_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("tabs");
        // Key 13 is Enter: EnterToTab clears it to 0 and posts one Tab. Any other key, such as 65,
        // passes through unchanged and no Tab is sent.
        QTest::newRow("Enter") << 13 << 0 << 1;
        QTest::newRow("letter A") << 65 << 65 << 0;
    }
    void enterToTab()
    {
        QFETCH(int, key);
        QFETCH(int, after);
        QFETCH(int, tabs);
        Proportional w;
        QLineEdit *next = w.textBox(QStringLiteral("txtName"), {1440, 1080, 1695, 375});
        QVERIFY(uitest::showActive(&w));
        w.txtID->setFocus();
        TabCounter counter;
        // The filter is installed after the focus is set, so only keystrokes delivered to txtID
        // from here on are counted.
        w.txtID->installEventFilter(&counter);
        int code = key;
        ui::EnterToTab(code);
        QCOMPARE(code, after);
        // Sent without waiting: the focus moves once the keystroke is processed.
        QVERIFY(w.txtID->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(counter.tabs, tabs);
        // txtName was made after txtID, so it is next in tab order and takes the focus when the
        // Tab arrives.
        QCOMPARE(next->hasFocus(), tabs == 1);
        QCOMPARE(w.txtID->hasFocus(), tabs == 0);
    }

    void enterFromKeyPressHandlers()
    {
        ui::Form w;
        w.setClientSize(6000, 4000);
        QLineEdit *first = w.textBox(QStringLiteral("txtInput(0)"), {120, 120, 1800, 375});
        QPlainTextEdit *remark = w.multiLineTextBox(QStringLiteral("txtInput(2)"), {120, 600, 3000, 1000});
        QPushButton *cmdYes = w.button(QStringLiteral("cmdYes"), QStringLiteral("确认(&Y)"), {120, 2000, 1200, 375});
        int yes = 0;
        w.onClick(cmdYes, [&] { ++yes; });
        // The code itself: Enter is swallowed and moves on.
        w.onKeyPress(first, [](int &k) { ui::EnterToTab(k); });
        // A copy of the code: Enter moves on and still reaches the box.
        w.onKeyPress(remark, [](int &k) { int copy = k; ui::EnterToTab(copy); });
        QVERIFY(uitest::showActive(&w));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(remark->hasFocus());
        QTest::keyClicks(remark, QStringLiteral("ab"));
        QTest::keyClick(remark, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(remark->toPlainText(), QStringLiteral("ab\n"));
        QVERIFY(cmdYes->hasFocus());
        // Reaching cmdYes by Tab must not click it; only the Return pressed on it afterwards, with
        // no Enter handler attached, counts one click.
        QCOMPARE(yes, 0);
        QTest::keyClick(cmdYes, Qt::Key_Return);
        QCOMPARE(yes, 1);
    }

    // ---- number window ---------------------------------------------------------------

    void frmIDHasItsControls()
    {
        frmID w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(w.ScaleWidth(), 5925);
        QCOMPARE(w.ScaleHeight(), 1635);
        // The window has neither a minimize nor a maximize button, but keeps its close box.
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);

        auto *lbl = w.findChild<QLabel *>(QStringLiteral("lbl"));
        auto *Text1 = w.findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *cmdOk = w.findChild<QPushButton *>(QStringLiteral("cmdOk"));
        QVERIFY(lbl && Text1 && cmdOk);
        // Controls() lists exactly three controls, in creation order.
        QCOMPARE(w.Controls(), (QList<QObject *>{lbl, Text1, cmdOk}));

        QCOMPARE(placeList(lbl), (QList<int>{720, 480, 1815, 255}));
        QCOMPARE(lbl->text(), QStringLiteral("Label1"));
        QVERIFY(lbl->alignment() & Qt::AlignRight);
        QCOMPARE(placeList(Text1), (QList<int>{2640, 360, 2775, 495}));
        QVERIFY(Text1->isReadOnly());
        QCOMPARE(Text1->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(Text1->font().family(), QStringLiteral("Noto Serif CJK SC"));
        QCOMPARE(Text1->font().pointSizeF(), 21.75);
        QVERIFY(Text1->font().bold());
        QCOMPARE(placeList(cmdOk), (QList<int>{2040, 1080, 1935, 375}));
        QCOMPARE(cmdOk->text(), QStringLiteral("确定"));
        QVERIFY(cmdOk->isDefault());
    }

    void frmIDShowsNumberOverItsOwner()
    {
        ui::Form owner;
        owner.setClientSize(15240, 11115);
        QVERIFY(uitest::showActive(&owner));
        // The hourglass is set before frmID is made so the test can show that loading frmID puts
        // the default pointer back.
        ui::setMousePointer(ui::MousePointer::Hourglass);
        frmID w;
        w.setWindowTitle(QStringLiteral("销售单编号"));
        w.lbl->setText(QStringLiteral("请记下销售单编号"));
        w.Text1->setText(QString::number(123));
        QPoint centre, ownerCentre;
        bool modal = false;
        uitest::ScriptedModals modals;
        // The scripted handler runs while the dialog is modal. It records the dialog's state and
        // then closes it, which ends showModal.
        modals.expect(QStringLiteral("frmID"), [&](ui::Form &f) {
            modal = f.isModal();
            centre = f.frameGeometry().center();
            ownerCentre = owner.frameGeometry().center();
            f.close();
        });
        ui::showModal(w, &owner);
        QCOMPARE(modals.pending(), 0);
        QVERIFY(modal);
        // Allows 2 pixels of rounding between the dialog's centre and its owner's centre.
        QVERIFY((centre - ownerCentre).manhattanLength() <= 2);
        // Its load leaves the default pointer.
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
    }

    void frmIDCloses_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("确定") << 0;
        QTest::newRow("Enter in the number") << 1;
        QTest::newRow("close box") << 2;
    }
    // Each of the three ways out (the button, Return in the number box, the close box) must hide
    // and unload the form and drop it from Forms().
    void frmIDCloses()
    {
        QFETCH(int, how);
        ui::Form owner;
        owner.show();
        frmID w;
        w.Text1->setText(QStringLiteral("20240001"));
        uitest::ScriptedModals modals;
        modals.expect(QStringLiteral("frmID"), [how](ui::Form &f) {
            auto *t = f.findChild<QLineEdit *>(QStringLiteral("Text1"));
            switch (how) {
            case 0: QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton); break;
            case 1: t->setFocus(); QTest::keyClick(t, Qt::Key_Return); break;
            default: f.close(); break;
            }
        });
        ui::showModal(w, &owner);
        QCOMPARE(modals.pending(), 0);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.isLoaded());
        QVERIFY(!ui::Forms().contains(&w));
    }

    void frmIDNumberCanBeSelectedNotChanged()
    {
        frmID w;
        w.Text1->setText(QStringLiteral("123"));
        QVERIFY(uitest::showActive(&w));
        w.Text1->setFocus();
        // Typing, Backspace and Delete are all ignored because the box is read-only, but selecting
        // still works so the number can be copied.
        QTest::keyClicks(w.Text1, QStringLiteral("9"));
        QTest::keyClick(w.Text1, Qt::Key_Backspace);
        QTest::keyClick(w.Text1, Qt::Key_Delete);
        QCOMPARE(w.Text1->text(), QStringLiteral("123"));
        w.Text1->selectAll();
        QCOMPARE(w.Text1->selectedText(), QStringLiteral("123"));
        w.close();
    }

    // ---- busy window -------------------------------------------------------------------

    void frmMsgIsACaptionBar()
    {
        frmMsg w;
        QCOMPARE(w.windowTitle(), QStringLiteral("正在执行,请稍候...."));
        // frmMsg has no controls in Controls(); its caption label is found by object name below,
        // outside that list.
        QCOMPARE(w.ControlCount(), 0);
        w.Load();
        // 5000 twips as whole pixels.
        QCOMPARE(w.ScaleWidth(), ui::toTwips(ui::toPixels(5000)));
        QCOMPARE(w.ScaleHeight(), 405);
        // No control box, no frame to move it by, not in the task bar.
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // The masked window type is exactly Qt::Tool, which keeps the window out of the task bar.
        QCOMPARE(w.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
        w.setWindowTitle(QStringLiteral("这可能要花几分钟的时间，请耐心等候......."));
        auto *bar = w.findChild<QLabel *>(QStringLiteral("captionBar"));
        QVERIFY(bar);
        // The caption bar follows every later title change; it is checked right after
        // setWindowTitle.
        QCOMPARE(bar->text(), w.windowTitle());
        ui::showModeless(w);
        QVERIFY(w.isVisible());
        QVERIFY(!w.isModal());
        // The label fills the whole client area, which is why the window looks like a bare caption
        // bar.
        QCOMPARE(bar->geometry(), w.client()->rect());
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((w.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
        QVERIFY(ui::Forms().contains(&w));
        w.Unload();
        QVERIFY(!w.isVisible());
        QVERIFY(!ui::Forms().contains(&w));
    }
};

QTEST_MAIN(TstShellWindows)
#include "tst_shellwindows.moc"
