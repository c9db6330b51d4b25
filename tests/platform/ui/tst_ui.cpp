#include "apperror.h"
#include "connection.h"
#include "datagrid.h"
#include "datasource.h"
#include "form.h"
#include "guard.h"
#include "line.h"
#include "modal.h"
#include "msgbox.h"
#include "pointer.h"
#include "recordset.h"
#include "uitest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>
#include <stdexcept>

#include "asserts.h"

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

namespace {

// A window made in a test: a text box, a button and a cancel button; its hooks record
// what they see.
class Probe : public ui::Form {
public:
    explicit Probe(const QString &name = QStringLiteral("frmProbe"), QWidget *owner = nullptr)
        : ui::Form(owner)
    {
        setObjectName(name);
        setClientSize(6000, 3000);
        txt = textBox(QStringLiteral("txtInput(0)"), {120, 120, 1800, 375});
        txt2 = textBox(QStringLiteral("txtInput(1)"), {120, 600, 1800, 375});
        cmdOk = button(QStringLiteral("cmdOk"), QStringLiteral("确定"), {120, 1200, 1200, 375});
        cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {1500, 1200, 1200, 375});
        onClick(cmdOk, [this] { ++okClicks; if (okThrows) okThrows(); });
        onClick(cmdExit, [this] { Unload(); });
    }

    std::function<void()> loadThrows;
    std::function<void()> okThrows;
    int okClicks = 0;
    QStringList seen;
    QLineEdit *txt;
    QLineEdit *txt2;
    QPushButton *cmdOk;
    QPushButton *cmdExit;

protected:
    void formLoad() override
    {
        seen << QStringLiteral("load");
        if (loadThrows)
            loadThrows();
    }
    void formUnload() override { seen << QStringLiteral("unload"); }
    void formKeyDown(int &key, Qt::KeyboardModifiers) override
    {
        seen << QStringLiteral("form %1").arg(key);
    }
};

// A collection as the business classes offer it: one result set under the member "All".
class Source : public db::DataSource {
public:
    db::RecordsetPtr rs;
    QStringList asked;
    db::RecordsetPtr GetDataMember(const QString &member) override
    {
        asked << member;
        if (member.isEmpty())
            return nullptr;
        if (member == QLatin1String("All"))
            return rs;
        throw db::AppError(db::errNumber(100), QStringLiteral("请求的数据成员没有找到"));
    }
};

} // namespace

class TstUi : public QObject {
    Q_OBJECT
private:
    uitest::Environment m_env;
    QTemporaryDir m_dir;
    db::Connection m_conn;

    db::RecordsetPtr openRows()
    {
        return db::Recordset::open(m_conn, QStringLiteral("SELECT id, name, amount, d FROM t ORDER BY id"));
    }

private slots:
    void initTestCase()
    {
        const QString path = m_dir.filePath(QStringLiteral("t.db"));
        sqlite3 *h = nullptr;
        sqlite3_open(path.toUtf8().constData(), &h);
        sqlite3_close(h);
        m_conn.Open(path);
        m_conn.ExecuteScript(QStringLiteral(
            "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT, amount MONEY, d DATETIME);"
            "INSERT INTO t VALUES(1, '甲', 12.5, '2024-03-05 00:00:00');"
            "INSERT INTO t VALUES(2, '乙', 3, '1899-12-30 00:00:00');"
            "INSERT INTO t VALUES(3, '丙', 0.0001, '2024-03-05 10:20:30');"));
    }
    void cleanup() { ui::setMousePointer(ui::MousePointer::Default); }

    // ---- message boxes -------------------------------------------------------------

    void messageDoubleAnswersFromScript()
    {
        uitest::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("确认此次操作吗?"), MsgAnswer::Yes).expect(QStringLiteral("备份成功！"));
        QCOMPARE(ui::MsgBox(QStringLiteral("确认此次操作吗?"), MsgButtons::YesNo), MsgAnswer::Yes);
        ui::MsgError(QStringLiteral("备份成功！"));
        QCOMPARE(msgs.pending(), 0);
        QCOMPARE(msgs.shown().size(), 2);
        QCOMPARE(msgs.shown().at(0).title, ui::kTitleTip);
        QCOMPARE(msgs.shown().at(0).icon, MsgIcon::None);
        QCOMPARE(msgs.last().title, ui::kTitleWarn);
        QCOMPARE(msgs.last().icon, MsgIcon::Critical);
    }

    void messageDoubleFailsOnUnexpectedBox()
    {
        uitest::ScriptedMessages msgs;
        QEXPECT_FAIL("", "a box nobody scripted fails the test", Continue);
        QCOMPARE(ui::MsgBox(QStringLiteral("删除吗?"), MsgButtons::YesNo), MsgAnswer::No);
        msgs.expect(QStringLiteral("请输入数量"));
        QEXPECT_FAIL("", "another text than the scripted one fails the test", Continue);
        ui::MsgInfo(QStringLiteral("请输入单价"));
        QCOMPARE(msgs.shown().size(), 2);
    }

    void scriptedDoublesFailOnBoxesAndWindowsThatNeverCame()
    {
        {
            uitest::ScriptedMessages msgs;
            msgs.expect(QStringLiteral("备份成功！"));
            QEXPECT_FAIL("", "a box that was expected and never came fails the test", Continue);
        }
        QVERIFY(true); // an expected failure that did not come would make this an XPASS
        {
            uitest::ScriptedModals modals;
            modals.expect(QStringLiteral("frmNeverOpened"), [](ui::Form &) {});
            QEXPECT_FAIL("", "a window that was expected and never came fails the test", Continue);
        }
        QVERIFY(true);
    }

    // ---- guard ---------------------------------------------------------------------

    void guardShowsErrorAndKeepsWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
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
            ui::setMousePointer(ui::MousePointer::Hourglass);
            switch (kind) {
            case 0: throw db::AppError(3021, QStringLiteral("无当前记录"));
            case 1: throw db::AppError(db::errNumber(101), QStringLiteral("订单存盘出错"));
            case 2: throw std::runtime_error("boom");
            default: throw 42;
            }
        };
        QVERIFY(uitest::showActive(&w));
        uitest::ScriptedMessages msgs;
        msgs.expect(text).expect(text);
        QTest::mouseClick(w.cmdOk, Qt::LeftButton);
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
        w.loadThrows = [] { throw db::AppError(9, QStringLiteral("下标越界")); };
        uitest::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("[9] 下标越界"));
        w.show();
        QCOMPARE(msgs.last().icon, MsgIcon::Information);
        QCOMPARE(msgs.last().title, ui::kTitleTip);
        QVERIFY(w.isLoaded());
        QVERIFY(w.isVisible());
        QVERIFY(ui::Forms().contains(&w));
    }

    // ---- pointer, registry, modal windows --------------------------------------------

    void pointerDoesNotStack()
    {
        ui::setMousePointer(ui::MousePointer::Hourglass);
        ui::setMousePointer(ui::MousePointer::Hourglass);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui::setMousePointer(ui::MousePointer::Default);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
        ui::setMousePointer(ui::MousePointer::Default);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void formsInLoadOrder()
    {
        Probe a(QStringLiteral("frmA")), b(QStringLiteral("frmB")), c(QStringLiteral("frmC"));
        b.Load();
        a.Load();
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
        modals.expect(QStringLiteral("frmDlg"), [&](ui::Form &w) {
            wasModal = w.isModal();
            ownerSeen = w.parentWidget();
            w.findChild<QLineEdit *>(QStringLiteral("txtInput(0)"))->setText(QStringLiteral("123"));
            w.findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
        });
        ui::showModal(dlg, &owner);
        QCOMPARE(modals.seen(), QStringList{QStringLiteral("frmDlg")});
        QCOMPARE(modals.pending(), 0);
        QVERIFY(wasModal);
        QCOMPARE(ownerSeen, &owner);
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.isLoaded());
        QCOMPARE(dlg.txt->text(), QStringLiteral("123"));
    }

    void strayModalWindowsFailInsteadOfHanging()
    {
        Probe owner(QStringLiteral("frmOwner"));
        {
            Probe dlg(QStringLiteral("frmNobodyExpects"));
            QEXPECT_FAIL("", "an unscripted modal window fails the test", Continue);
            ui::showModal(dlg, &owner);
            QVERIFY(!dlg.isVisible());
        }
        {
            Probe dlg(QStringLiteral("frmLeftOpen"));
            uitest::ScriptedModals modals;
            modals.expect(QStringLiteral("frmLeftOpen"), [](ui::Form &) {});
            QEXPECT_FAIL("", "a driver that leaves its window open fails the test", Continue);
            ui::showModal(dlg, &owner);
            QVERIFY(!dlg.isVisible());
        }
        {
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
        w->onLostFocus(w->txt, [&] { ++calls; });
        w->on(qApp, &QApplication::focusChanged, [&] { ++calls; });
        QVERIFY(uitest::showActive(w));
        w->txt->setFocus();
        calls = 0;
        delete w; // the focus leaves the box while the controls go
        QCOMPARE(calls, 0);
    }

    void controlsPlacedInTwipsUnderTheirNames()
    {
        ui::Form w;
        w.setClientSize(15240, 11115);
        QCOMPARE(w.ScaleWidth(), 15240);
        QCOMPARE(w.ScaleHeight(), 11115);
        QGroupBox *fr = w.frame(QStringLiteral("framCus"), QStringLiteral("购货单位"), {360, 1200, 4575, 2055});
        QLabel *lb = w.label(QStringLiteral("Label1(1)"), QStringLiteral("客户快捷码"), {240, 480, 1215, 255}, fr);
        QLineEdit *t = w.textBox(QStringLiteral("txtCusSuo"), {1800, 480, 1215, 375}, fr, 6);
        QComboBox *cb = w.comboBox(QStringLiteral("cbRole"), {1440, 2280, 1695, 330});
        QCheckBox *ck = w.checkBox(QStringLiteral("chkIsGo"), QStringLiteral("离职"), {120, 3000, 975, 255});
        QDateEdit *dt = w.datePicker(QStringLiteral("dtpBegin"), {120, 3600, 1815, 330});
        ui::Line *ln = w.line(QStringLiteral("Line1"), 0, 0, 5040, 0);
        QCOMPARE(w.Controls(), (QList<QObject *>{fr, lb, t, cb, ck, dt, ln}));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtCusSuo")), t);
        QCOMPARE(t->parentWidget(), fr);
        QCOMPARE(t->geometry(), QRect(120, 32, 81, 25));
        const ui::Place p = ui::placeOf(t);
        QCOMPARE((QList<int>{p.left, p.top, p.width, p.height}), (QList<int>{1800, 480, 1215, 375}));
        QCOMPARE(t->maxLength(), 6);
        QCOMPARE(w.font().family(), QStringLiteral("Noto Serif CJK SC"));
        QCOMPARE(t->font().family(), QStringLiteral("Noto Serif CJK SC"));
        QVERIFY(cb->isEditable());
        QVERIFY(dt->calendarPopup());
        QCOMPARE((QList<int>{ln->X1(), ln->Y1(), ln->X2(), ln->Y2()}), (QList<int>{0, 0, 5040, 0}));
    }

    void keysReachHooksInOrder()
    {
        Probe w;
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
        QTest::mouseClick(w.client(), Qt::LeftButton, {}, QPoint(350, 250));
        QCOMPARE(w.background, 1);
        QTest::mouseClick(fr, Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(frameClicks, 1);
        QCOMPARE(w.background, 1);
        // A click on a control inside the frame is not the frame's.
        QTest::mouseClick(lb, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(frameClicks, 1);
        QCOMPARE(w.background, 1);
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
        grid.bind(&src, QStringLiteral("All"));
        QCOMPARE(grid.columnCount(), 4);
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.columnCaption(3), QStringLiteral("d"));
        QCOMPARE(grid.model()->index(row, column).data().toString(), text);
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
        QCOMPARE(grid.currentRow(), 0);
        QCOMPARE(grid.currentIndex().row(), 0);
        rs.MoveNext();
        QCOMPARE(grid.currentIndex().row(), 1);
        QCOMPARE(grid.text(1), QStringLiteral("乙"));
        rs.MoveLast();
        rs.MoveNext(); // past the last row
        QVERIFY(!grid.currentIndex().isValid());
        QCOMPARE(grid.currentRow(), -1);
        QVERIFY_RAISES(grid.text(0), 6160);
        rs.MoveFirst();
        QCOMPARE(grid.currentIndex().row(), 0);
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
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(third).center());
        QCOMPARE(src.rs->AbsolutePosition(), 3);
        QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(src.rs->AbsolutePosition(), 2);
        QCOMPARE(grid->text(1), QStringLiteral("乙"));
        // Entering the grid while the cursor is past the end does not move the cursor.
        box->setFocus();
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
        QVERIFY(!(grid->model()->flags(cell) & Qt::ItemIsEditable));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(grid, QStringLiteral("zz"));
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!grid->findChild<QLineEdit *>()); // no editor was opened
        QCOMPARE(cell.data().toString(), QStringLiteral("甲"));
        QCOMPARE(src.rs->valueAt(0, 1).toString(), QStringLiteral("甲"));
        QVERIFY(!grid->model()->setData(cell, QStringLiteral("x")));
    }

    void gridColumnsLastUntilRebound()
    {
        Source src;
        src.rs = openRows();
        ui::DataGrid grid;
        grid.bind(&src, QStringLiteral("All"));
        grid.setColumnWidthTwips(1, 1500);
        grid.setColumnVisible(3, false);
        grid.setColumnCaption(1, QStringLiteral("姓名"));
        QVERIFY_RAISES(grid.setColumnVisible(4, false), 9);
        // The same result set run again keeps the columns as code set them.
        src.rs->Requery();
        QCOMPARE(grid.columnWidthTwips(1), 1500);
        QVERIFY(!grid.isColumnVisible(3));
        QCOMPARE(grid.columnCaption(1), QStringLiteral("姓名"));
        // Binding anew gives fresh columns named after the fields.
        grid.setDataSource(&src);
        QVERIFY(grid.isColumnVisible(3));
        QCOMPARE(grid.columnCaption(1), QStringLiteral("name"));
        QCOMPARE(src.asked, (QStringList{QStringLiteral("All"), QStringLiteral("All")}));
        grid.setColumnDateFormat(3, QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(grid.model()->index(0, 3).data().toString(), QStringLiteral("2024/03/05"));
        QCOMPARE(grid.model()->index(1, 3).data().toString(), QString());
    }

    void gridBindingByMember()
    {
        Source src;
        src.rs = openRows();
        ui::DataGrid grid;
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
        w.onKeyDown(grid, [&](int &key, Qt::KeyboardModifiers) {
            keys << key;
            if (key == Qt::Key_Down)
                key = 0; // the window moves the cursor itself
        });
        QVERIFY(uitest::showActive(&w));
        src.rs->MoveNext();
        grid->markCurrentRow();
        grid->markRow(0);
        QCOMPARE(grid->markedRows(), (QList<int>{1, 0}));
        grid->unmarkRow(grid->markedRows().first());
        QCOMPARE(grid->markedRows(), QList<int>{0});
        // Marks are not the cursor.
        QCOMPARE(src.rs->AbsolutePosition(), 2);
        grid->clearMarks();
        QVERIFY(grid->markedRows().isEmpty());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(keys, QList<int>{Qt::Key_Down});
        QCOMPARE(src.rs->AbsolutePosition(), 2);
        // A double-click anywhere on the grid, also below its rows.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, grid->viewport()->height() - 3));
        QCOMPARE(dbl, 1);
    }
};

QTEST_MAIN(TstUi)
#include "tst_ui.moc"
