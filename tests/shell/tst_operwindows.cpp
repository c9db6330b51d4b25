/*
 * Tests the operator list window frmOper and its modal edit window frmOperAdd. The checks cover
 * control names, captions and twip places, then saving new and changed operators, then refusals
 * with their message boxes and focus, and finally the Enter-key walk and the empty list. Each test
 * gets a fresh connected TestFolder whose operator table holds only "admin". runEdit opens the
 * edit window through one of three openers, and ScriptedModals runs a callback inside it. That
 * callback drives the controls through an EditWindow. Results are checked in the grid, in the
 * window's COpers collection, and in the table through biz::Operator and Login.
 */
#include "controls.h"
#include "datagrid.h"
#include "dbtool.h"
#include "errenum.h"
#include "frame.h"
#include "frmoper.h"
#include "frmoperadd.h"
#include "operator.h"
#include "pointer.h"
#include "testfolder.h"
#include "uitest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Searches all descendants by object name and returns null when none matches; the type defaults to
// QWidget for checks that only need text and geometry.
template <class T = QWidget>
T *child(const QWidget &w, const QString &name)
{
    return w.findChild<T *>(name);
}

// Reads column 0 row by row in display order; the tests expect ascending codes, e.g. "007" before
// "admin" and "admin" before "boss".
QStringList gridCodes(const ui::DataGrid *grid)
{
    QStringList codes;
    for (int r = 0; r < grid->rowCount(); ++r)
        codes << grid->model()->index(r, 0).data().toString();
    return codes;
}

int storedOperators()
{
    // Counts the table's rows independently of the window's own COpers collection.
    biz::Operators all;
    all.GetAll();
    return all.Count();
}

// The edit window's controls, found by name.
struct EditWindow {
    // The controls are looked up once, and the same widgets are reused across several confirms
    // within one open window.
    explicit EditWindow(ui::Form &f)
        : window(f),
          txtID(child<QLineEdit>(f, QStringLiteral("txtID"))),
          txtName(child<QLineEdit>(f, QStringLiteral("txtName"))),
          txtPsw(child<QLineEdit>(f, QStringLiteral("txtPsw"))),
          cbRole(child<QComboBox>(f, QStringLiteral("cbRole"))),
          cmdYes(child<QPushButton>(f, QStringLiteral("cmdYes")))
    {
    }

    void fill(const QString &id, const QString &name, const QString &psw)
    {
        txtID->setText(id);
        txtName->setText(name);
        txtPsw->setText(psw);
    }
    // Picks the role's entry from the list with the arrow keys, as the operator would.
    void chooseRole(int roleId)
    {
        // Each arrow press moves one entry, so reaching role 2 (index 1) from nothing chosen (-1)
        // takes two Down presses.
        const int target = cbRole->findData(roleId);
        while (cbRole->currentIndex() < target)
            QTest::keyClick(cbRole, Qt::Key_Down);
        while (cbRole->currentIndex() > target)
            QTest::keyClick(cbRole, Qt::Key_Up);
    }
    // A real mouse click, so the button's click handling runs as it does for a user.
    void confirm() { QTest::mouseClick(cmdYes, Qt::LeftButton); }
    // Application-wide focus; while the modal window is active this is one of its controls.
    QWidget *focus() const { return QApplication::focusWidget(); }

    ui::Form &window;
    QLineEdit *txtID;
    QLineEdit *txtName;
    QLineEdit *txtPsw;
    QComboBox *cbRole;
    QPushButton *cmdYes;
};

// Tests pass this as an int in their data columns and cast it back with Opener(opener).
enum class Opener { Add, Modify, DoubleClick };

} // namespace

class TstOperWindows : public QObject {
    Q_OBJECT
private:
    uitest::Environment m_env;
    // Created in init and destroyed in cleanup, so no test sees another's operators.
    std::unique_ptr<TestFolder> m_folder;

    // Opens the edit window from the list window, lets `drive` work in it, and leaves it
    // through its return button.
    void runEdit(frmOper &list, Opener opener, const std::function<void(EditWindow &)> &drive)
    {
        uitest::ScriptedModals modals;
        // The callback runs while frmOperAdd is open as a modal, so every check in drive happens
        // inside that window's loop.
        modals.expect(QStringLiteral("frmOperAdd"), [&](ui::Form &f) {
            // The modal window must be the active one for focus to move as it would.
            // (Activation comes later than the platform window reports it.)
            f.activateWindow();
            QTRY_VERIFY(f.isActiveWindow());
            EditWindow edit(f);
            drive(edit);
            // Closing through cmdExit ends the modal, which lets the opening click return.
            QTest::mouseClick(child<QPushButton>(f, QStringLiteral("cmdExit")), Qt::LeftButton);
        });
        auto *grid = child<ui::DataGrid>(list, QStringLiteral("dgOpers"));
        switch (opener) {
        case Opener::Add:
            QTest::mouseClick(child<QPushButton>(list, QStringLiteral("cmdAdd")), Qt::LeftButton);
            break;
        case Opener::Modify:
            QTest::mouseClick(child<QPushButton>(list, QStringLiteral("cmdModify")), Qt::LeftButton);
            break;
        case Opener::DoubleClick:
            // Double-clicks the centre of the current cell, so the list must already have a
            // current row.
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->currentIndex()).center());
            break;
        }
        // Zero pending means frmOperAdd did open; an opener that opens nothing fails here.
        QCOMPARE(modals.pending(), 0);
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
    }
    void cleanup()
    {
        m_folder.reset();
        // Restores the pointer so a pointer left by one test does not carry into the next.
        ui::setMousePointer(ui::MousePointer::Default);
    }

    // ---- controls ----------------------------------------------------------------------

    void frmOperHasItsControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // place holds left, top, width and height in twips.
        QTest::addColumn<QList<int>>("place");
        QTest::newRow("Picture1") << "Picture1" << "" << QList<int>{360, 240, 4935, 3975};
        QTest::newRow("dgOpers") << "dgOpers" << "" << QList<int>{0, 0, 4935, 3855};
        QTest::newRow("Frame1") << "Frame1" << "操作" << QList<int>{240, 4440, 3615, 735};
        QTest::newRow("cmdAdd") << "cmdAdd" << "添加(&A)" << QList<int>{240, 240, 1575, 375};
        QTest::newRow("cmdModify") << "cmdModify" << "修改(&M)" << QList<int>{1920, 240, 1575, 375};
        QTest::newRow("cmdExit") << "cmdExit" << "返回(&E)" << QList<int>{3960, 4680, 1575, 375};
        // cmdRefsh keeps the caption "Command1" and is the only control expected to be hidden, as
        // checked below.
        QTest::newRow("cmdRefsh") << "cmdRefsh" << "Command1" << QList<int>{4680, 4320, 975, 255};
    }
    void frmOperHasItsControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QList<int>, place);
        frmOper w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("操作员"));
        QCOMPARE(w.ScaleWidth(), 5685);
        QCOMPARE(w.ScaleHeight(), 5370);
        auto *c = child(w, name);
        QVERIFY(c);
        QCOMPARE(ui::textOf(c), caption);
        const ui::Place p = ui::placeOf(c);
        QCOMPARE((QList<int>{p.left, p.top, p.width, p.height}), place);
        QCOMPARE(c->isVisible(), name != QLatin1String("cmdRefsh"));
        // The grid shows the list with its captions and proportional widths.
        auto *grid = child<ui::DataGrid>(w, QStringLiteral("dgOpers"));
        QCOMPARE(gridCodes(grid), QStringList{QStringLiteral("admin")});
        const QStringList captions{QStringLiteral("代码"), QStringLiteral("姓名"), QStringLiteral("用户级别")};
        // Fractions of the grid width that add up to about 0.921, so the three columns together do
        // not fill the grid.
        const double shares[] = {0.2613503, 0.3252232, 0.3342987};
        for (int col = 0; col < 3; ++col) {
            QCOMPARE(grid->columnCaption(col), captions[col]);
            // The allowed error is one pixel in twips; with the 4935-twip grid, column 0 must be
            // within that of 4935 × 0.2613503 ≈ 1290 twips.
            QVERIFY(qAbs(grid->columnWidthTwips(col) - grid->widthTwips() * shares[col]) <= ui::kTwipsPerPixel);
        }
    }

    void frameCaptionStandsAboveItsButtons()
    {
        frmOper w;
        w.show();
        auto *frame1 = child<ui::Frame>(w, QStringLiteral("Frame1"));
        QVERIFY(frame1);
        // Height of the frame's caption strip; both buttons must start at or below it and lie
        // wholly inside the frame.
        const int band = frame1->captionBand();
        QVERIFY(band > 0);
        for (const char *name : {"cmdAdd", "cmdModify"}) {
            auto *b = child(w, QString::fromLatin1(name));
            QCOMPARE(b->parentWidget(), frame1);
            QVERIFY2(b->geometry().top() >= band, name);                // below the caption
            QVERIFY2(frame1->rect().contains(b->geometry()), name);     // inside the border
        }
    }

    void frmOperAddHasItsControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("place");
        QTest::newRow("Frame1") << "Frame1" << "操作员信息" << QList<int>{240, 120, 4335, 3015};
        QTest::newRow("Label1") << "Label1" << "操作员代码" << QList<int>{360, 600, 975, 375};
        QTest::newRow("txtID") << "txtID" << "" << QList<int>{1440, 480, 1695, 375};
        QTest::newRow("Label2(0)") << "Label2(0)" << "姓      名" << QList<int>{360, 1200, 975, 375};
        QTest::newRow("txtName") << "txtName" << "" << QList<int>{1440, 1080, 1695, 375};
        QTest::newRow("Label2(1)") << "Label2(1)" << "密      码" << QList<int>{360, 1800, 975, 375};
        QTest::newRow("txtPsw") << "txtPsw" << "" << QList<int>{1440, 1680, 1695, 375};
        QTest::newRow("Label3") << "Label3" << "操作员级别" << QList<int>{360, 2400, 975, 375};
        QTest::newRow("cbRole") << "cbRole" << "" << QList<int>{1440, 2280, 1695, 330};
        QTest::newRow("cmdYes") << "cmdYes" << "确认(&Y)" << QList<int>{1200, 3360, 1575, 375};
        QTest::newRow("cmdExit") << "cmdExit" << "返回(&E)" << QList<int>{3000, 3360, 1575, 375};
    }
    void frmOperAddHasItsControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QList<int>, place);
        frmOper list;
        frmOperAdd w(&list);
        // Until Load runs the title is "Form1"; Load takes the title from FormTile, which must
        // therefore be set first.
        QCOMPARE(w.windowTitle(), QStringLiteral("Form1"));
        w.FormTile = QStringLiteral("添加操作员");
        w.Load();
        QCOMPARE(w.windowTitle(), QStringLiteral("添加操作员"));
        QCOMPARE(w.ScaleWidth(), 4815);
        QCOMPARE(w.ScaleHeight(), 3840);
        auto *c = child(w, name);
        QVERIFY(c);
        QCOMPARE(ui::textOf(c), caption);
        const ui::Place p = ui::placeOf(c);
        QCOMPARE((QList<int>{p.left, p.top, p.width, p.height}), place);
        // Only the text boxes and the role list are checked for sitting in Frame1 with 10.5-point
        // Songti.
        if (name.startsWith(QLatin1String("txt")) || name == QLatin1String("cbRole")) {
            QCOMPARE(c->parentWidget(), child(w, QStringLiteral("Frame1")));
            QCOMPARE(c->font().family(), QString::fromLatin1(ui::kSongtiFamily));
            QCOMPARE(c->font().pointSizeF(), 10.5);
        }
        // Checked on every data row, whichever control the row names.
        QCOMPARE(w.txtPsw->echoMode(), QLineEdit::Password);
        // The role list: role 1, then role 2, with their numbers; nothing chosen.
        auto *cb = child<QComboBox>(w, QStringLiteral("cbRole"));
        // An editable list with no entry chosen: index -1 and empty text.
        QVERIFY(cb->isEditable());
        QCOMPARE(cb->count(), 2);
        QCOMPARE(cb->itemText(0), QStringLiteral("普通操作员"));
        QCOMPARE(cb->itemData(0).toInt(), 1);
        QCOMPARE(cb->itemText(1), QStringLiteral("系统管理员"));
        QCOMPARE(cb->itemData(1).toInt(), 2);
        QCOMPARE(cb->currentIndex(), -1);
        QCOMPARE(cb->currentText(), QString());
    }

    // ---- saving ------------------------------------------------------------------------

    void addSavesAndShowsAtOnce_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("gridAfter");
        // In the second row "admin" already exists, so the grid and the table keep one operator.
        QTest::newRow("new code") << "007" << QStringList{QStringLiteral("007"), QStringLiteral("admin")};
        QTest::newRow("existing code replaces") << "admin" << QStringList{QStringLiteral("admin")};
    }
    void addSavesAndShowsAtOnce()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, gridAfter);
        frmOper list;
        QVERIFY(uitest::showActive(&list));
        auto *grid = child<ui::DataGrid>(list, QStringLiteral("dgOpers"));
        runEdit(list, Opener::Add, [&](EditWindow &e) {
            QCOMPARE(e.window.windowTitle(), QStringLiteral("添加操作员"));
            // The code is padded with spaces; reading it back as the bare code shows it is stored
            // trimmed.
            e.fill(QStringLiteral(" ") + code + QStringLiteral(" "), QStringLiteral("王小明"), QStringLiteral("abc"));
            e.chooseRole(1);
            e.confirm();
            // The grid is updated while the edit window is still open.
            QCOMPARE(gridCodes(grid), gridAfter);
            QCOMPARE(grid->columnCaption(0), QStringLiteral("代码"));
            for (QLineEdit *box : {e.txtID, e.txtName, e.txtPsw})
                QCOMPARE(box->text(), QString());
            QCOMPARE(e.cbRole->currentText(), QString());
            // After a save in add mode the boxes clear, the role is unset and focus returns to the
            // code box.
            QCOMPARE(e.focus(), e.txtID);
        });
        biz::Operator stored;
        stored.GetData(code);
        QCOMPARE(stored.Name(), QStringLiteral("王小明"));
        QCOMPARE(stored.role()->ID(), qint16(1));
        QVERIFY(biz::Operator::Login(code, QStringLiteral("abc")));
        // In the "existing code" row this proves the old admin password was replaced.
        QVERIFY(!biz::Operator::Login(code, QStringLiteral("admin")));
        QCOMPARE(storedOperators(), gridAfter.size());
        // COpers has two entries in both rows: an add-mode save appends to the collection even
        // when the code already existed, while the grid and table hold one row.
        QCOMPARE(list.COpers->Count(), 2);
    }

    void addTwoInARow()
    {
        frmOper list;
        QVERIFY(uitest::showActive(&list));
        runEdit(list, Opener::Add, [&](EditWindow &e) {
            e.fill(QStringLiteral("a1"), QStringLiteral("甲"), QStringLiteral("1"));
            e.chooseRole(2);
            e.confirm();
            // The window stays in add mode for the next one; the role must be chosen again.
            e.fill(QStringLiteral("a2"), QStringLiteral("乙"), QStringLiteral("2"));
            e.chooseRole(1);
            e.confirm();
        });
        // Both saves came from one open window, and both appear in ascending order before "admin".
        QCOMPARE(gridCodes(list.dgOpers), (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("admin")}));
        QVERIFY(biz::Operator::Login(QStringLiteral("a2"), QStringLiteral("2")));
    }

    void modifyKeepsOrChangesPassword_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("valid");
        // Double-clicking opens the same modify window as the Modify button; with an empty
        // password box the stored password "admin" stays valid.
        QTest::newRow("empty box keeps") << int(Opener::DoubleClick) << "" << "admin";
        QTest::newRow("typed replaces") << int(Opener::Modify) << "new1" << "new1";
    }
    void modifyKeepsOrChangesPassword()
    {
        QFETCH(int, opener);
        QFETCH(QString, typed);
        QFETCH(QString, valid);
        frmOper list;
        QVERIFY(uitest::showActive(&list));
        runEdit(list, Opener(opener), [&](EditWindow &e) {
            QCOMPARE(e.window.windowTitle(), QStringLiteral("修改操作员"));
            QCOMPARE(e.txtID->text(), QStringLiteral("admin"));
            QCOMPARE(e.txtName->text(), QStringLiteral("管理员"));
            QCOMPARE(e.txtPsw->text(), QString()); // the stored password is never shown
            QCOMPARE(e.cbRole->currentText(), QStringLiteral("系统管理员"));
            e.txtName->setText(QStringLiteral("老王"));
            e.txtPsw->setText(typed);
            e.chooseRole(1);
            e.confirm();
            // A save in modify mode also clears the boxes.
            QCOMPARE(e.txtID->text(), QString());
        });
        biz::Operator stored;
        stored.GetData(QStringLiteral("admin"));
        QCOMPARE(stored.Name(), QStringLiteral("老王"));
        QCOMPARE(stored.role()->ID(), qint16(1));
        QVERIFY(biz::Operator::Login(QStringLiteral("admin"), valid));
        // The old password still works only when nothing was typed.
        QCOMPARE(biz::Operator::Login(QStringLiteral("admin"), QStringLiteral("admin")), valid == QLatin1String("admin"));
        QCOMPARE(storedOperators(), 1);
        QCOMPARE(list.COpers->Count(), 1); // a change is not appended
    }

    // Changing the code in modify mode saves a new operator and leaves "admin" untouched.
    void modifyWithNewCodeAddsOne()
    {
        frmOper list;
        QVERIFY(uitest::showActive(&list));
        runEdit(list, Opener::Modify, [&](EditWindow &e) {
            e.txtID->setText(QStringLiteral("boss"));
            e.txtPsw->setText(QStringLiteral("pw"));
            e.chooseRole(2);
            e.confirm();
        });
        QCOMPARE(gridCodes(list.dgOpers), (QStringList{QStringLiteral("admin"), QStringLiteral("boss")}));
        QVERIFY(biz::Operator::Login(QStringLiteral("admin"), QStringLiteral("admin")));
        QVERIFY(biz::Operator::Login(QStringLiteral("boss"), QStringLiteral("pw")));
    }

    // ---- refusals ------------------------------------------------------------------------

    void refusedSaveChangesNothing_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("psw");
        QTest::addColumn<QString>("tableRule");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("focus");
        // A name of only spaces counts as empty.
        QTest::newRow("empty name") << int(Opener::Add) << "x1" << "   " << "pw" << "" << "姓名不能为空" << false
                                    << "txtName";
        // Six characters exceed the five-character limit; here focus stays on cmdYes instead of
        // moving to the name box.
        QTest::newRow("6-character name") << int(Opener::Add) << "x1" << "张三李四王五" << "pw" << ""
                                          << "姓名不能多余5个字" << false << "cmdYes";
        QTest::newRow("empty password, add") << int(Opener::Add) << "x1" << "张三" << "" << "" << "密码不能为空" << false
                                             << "txtPsw";
        // Seven characters exceed the six-character password limit.
        QTest::newRow("7-character password") << int(Opener::Add) << "x1" << "张三" << "1234567" << ""
                                              << "密码不能多余6个字" << false << "txtPsw";
        // In modify mode a changed code is saved as a new operator, so an empty password is
        // refused as it is in add mode.
        QTest::newRow("empty password, new code") << int(Opener::Modify) << "x1" << "张三" << "" << ""
                                                  << "密码不能为空" << false << "txtPsw";
        // A trigger aborts any insert, so the save itself fails; this is the only row with the
        // critical icon and the "系统警告" title.
        QTest::newRow("table refuses the row")
            << int(Opener::Add) << "x1" << "张三" << "pw"
            << "CREATE TRIGGER refuse BEFORE INSERT ON operator BEGIN SELECT RAISE(ABORT, 'refused'); END"
            << "操作员存盘出错" << true << "cmdYes";
    }
    void refusedSaveChangesNothing()
    {
        QFETCH(int, opener);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, psw);
        QFETCH(QString, tableRule);
        QFETCH(QString, message);
        QFETCH(bool, isError);
        QFETCH(QString, focus);
        // The trigger is installed before the window loads.
        if (!tableRule.isEmpty())
            testdb::execute(tableRule);
        frmOper list;
        QVERIFY(uitest::showActive(&list));
        uitest::ScriptedMessages boxes;
        boxes.expect(message);
        runEdit(list, Opener(opener), [&](EditWindow &e) {
            e.fill(code, name, psw);
            e.chooseRole(2);
            e.confirm();
            // Exactly the expected message appeared, with the icon and title that match its kind.
            QCOMPARE(boxes.pending(), 0);
            QCOMPARE(boxes.last().icon, isError ? ui::MsgIcon::Critical : ui::MsgIcon::Information);
            QCOMPARE(boxes.last().title, isError ? QStringLiteral("系统警告") : QStringLiteral("系统提示"));
            QCOMPARE(e.focus()->objectName(), focus);
            // What was typed stays.
            QCOMPARE(e.txtID->text(), code);
            QCOMPARE(e.txtName->text(), name);
            QCOMPARE(e.txtPsw->text(), psw);
        });
        // Nothing reached the table, and the grid still shows only admin.
        QCOMPARE(storedOperators(), 1);
        QCOMPARE(gridCodes(list.dgOpers), QStringList{QStringLiteral("admin")});
    }

    void roleNotChosen_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<int>("how");
        // how: 0 touches nothing, 1 types "2" into the editable list, 2 chooses role 2 then types
        // "x" at the end, 3 walks from the code box with Enter.
        QTest::newRow("add, none") << int(Opener::Add) << 0;
        QTest::newRow("add, typed") << int(Opener::Add) << 1;
        QTest::newRow("add, chosen then typed over") << int(Opener::Add) << 2;
        // The list shows the stored role "系统管理员" but no choice was made, so the save is still
        // refused.
        QTest::newRow("modify, shown only") << int(Opener::Modify) << 0;
        QTest::newRow("modify, walked through with Enter") << int(Opener::Modify) << 3;
    }
    void roleNotChosen()
    {
        QFETCH(int, opener);
        QFETCH(int, how);
        frmOper list;
        QVERIFY(uitest::showActive(&list));
        uitest::ScriptedMessages boxes;
        boxes.expect(QStringLiteral("请你重新点击并选择一下操作员级别"));
        runEdit(list, Opener(opener), [&](EditWindow &e) {
            // "admin" exists; the refusal comes before any save, so the stored name stays "管理员".
            e.fill(QStringLiteral("admin"), QStringLiteral("老王"), QStringLiteral("pw"));
            switch (how) {
            case 1:
                e.cbRole->setFocus();
                QTest::keyClicks(e.cbRole, QStringLiteral("2"));
                break;
            case 2:
                e.chooseRole(2);
                e.cbRole->setFocus();
                QTest::keyClick(e.cbRole, Qt::Key_End);
                QTest::keyClicks(e.cbRole, QStringLiteral("x"));
                break;
            case 3:
                e.txtID->setFocus();
                for (int i = 0; i < 4; ++i)
                    QTest::keyClick(e.focus(), Qt::Key_Return);
                QCOMPARE(e.focus(), e.cmdYes);
                break;
            default:
                break;
            }
            const QString shown = e.cbRole->currentText();
            if (how == 3)
                QTest::keyClick(e.cmdYes, Qt::Key_Return);
            else
                e.confirm();
            QCOMPARE(boxes.pending(), 0);
            QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
            QCOMPARE(boxes.last().title, QStringLiteral("系统提示"));
            // Focus moves to the role list, and its shown text is left as it was.
            QVERIFY(e.cbRole->hasFocus());
            QCOMPARE(e.cbRole->currentText(), shown);
            QCOMPARE(e.txtName->text(), QStringLiteral("老王"));
        });
        biz::Operator stored;
        stored.GetData(QStringLiteral("admin"));
        QCOMPARE(stored.Name(), QStringLiteral("管理员"));
        QVERIFY(biz::Operator::Login(QStringLiteral("admin"), QStringLiteral("admin")));
    }

    // ---- keys and the empty list ---------------------------------------------------------

    void enterWalksToConfirm()
    {
        frmOper list;
        QVERIFY(uitest::showActive(&list));
        runEdit(list, Opener::Modify, [&](EditWindow &e) {
            e.txtPsw->setText(QStringLiteral("abc"));
            e.txtID->setFocus();
            // Focusing the code box selects its whole text.
            QCOMPARE(e.txtID->selectedText(), QStringLiteral("admin"));
            const QList<QWidget *> walk{e.txtName, e.txtPsw, e.cbRole, e.cmdYes};
            for (QWidget *next : walk) {
                QTest::keyClick(e.focus(), Qt::Key_Return);
                QVERIFY2(next->hasFocus(), qPrintable(next->objectName()));
                // Each text box reached by Enter has its whole text selected.
                if (auto *box = qobject_cast<QLineEdit *>(next))
                    QCOMPARE(box->selectedText(), box->text());
            }
            // Nothing was typed over, nothing was confirmed.
            QCOMPARE(e.txtID->text(), QStringLiteral("admin"));
            QCOMPARE(e.txtPsw->text(), QStringLiteral("abc"));
        });
        // Return was never pressed on cmdYes, so the admin password is unchanged.
        QVERIFY(biz::Operator::Login(QStringLiteral("admin"), QStringLiteral("admin")));
    }

    void emptyListOpensNothing()
    {
        // Deleted before the window loads, so the grid starts empty.
        testdb::execute(QStringLiteral("DELETE FROM operator"));
        frmOper list;
        QVERIFY(uitest::showActive(&list));
        auto *grid = child<ui::DataGrid>(list, QStringLiteral("dgOpers"));
        QCOMPARE(grid->rowCount(), 0);
        uitest::ScriptedModals modals;
        // A fixed point is used because an empty grid has no current cell to aim at.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseClick(child<QPushButton>(list, QStringLiteral("cmdModify")), Qt::LeftButton);
        QVERIFY(modals.seen().isEmpty());
    }

    void modifyOfVanishedOperatorIsReported()
    {
        frmOper list;
        QVERIFY(uitest::showActive(&list));
        // Deleted after the window has loaded, so the grid still shows admin while the table no
        // longer has it.
        testdb::execute(QStringLiteral("DELETE FROM operator"));
        uitest::ScriptedModals modals;
        uitest::ScriptedMessages boxes;
        // The message carries the error number in brackets before its text.
        boxes.expect(QStringLiteral("[%1] 该操作员不存在").arg(biz::OperatorErr::ekOperatorNotFound));
        QTest::mouseClick(child<QPushButton>(list, QStringLiteral("cmdModify")), Qt::LeftButton);
        QCOMPARE(boxes.pending(), 0);
        QVERIFY(modals.seen().isEmpty());
    }
};

// Builds a QApplication and runs every private slot of TstOperWindows.
QTEST_MAIN(TstOperWindows)
#include "tst_operwindows.moc"
