/*
 * Exercises the master-data list windows for customers, manufacturers, suppliers, employees and
 * products, together with their add/change dialogs and the main window's menu. Each case seeds
 * rows through the biz objects (saveUnit, saveEmployee, saveProduct) and opens a list with
 * openList, as the main window would. It then drives a dialog through runDialog, which scripts the
 * modal and leaves it through cmdExit. Results are checked twice: in the stored tables, through
 * raw SQL helpers, and in the grid's text. The per-case TestFolder opened in init and dropped in
 * cleanup is the state shared by the helpers and testdb, so every case starts from its own store.
 */
#include "clock.h"
#include "datagrid.h"
#include "dbtool.h"
#include "errenum.h"
#include "frmcus.h"
#include "frmcusadd.h"
#include "frmempadd.h"
#include "frmproadd.h"
#include "supplier.h"
#include "masterdata.h"
#include "mdimainform.h"
#include "pointer.h"
#include "recordset.h"
#include "testfolder.h"
#include "textvalues.h"
#include "uitest.h"
#include "windowregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

using masterdata::frmCusAdd;
using masterdata::frmEmpAdd;
using masterdata::frmProAdd;

namespace {

// Looks a control up by object name. On a miss it warns with both names and returns null, so the
// failure shows at the call that dereferences it. T defaults to QWidget for callers that only need
// a widget.
template <class T = QWidget>
T *child(const QWidget &w, const QString &name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qWarning("no control %s in %s", qPrintable(name), qPrintable(w.objectName()));
    return found;
}

// Returns an empty string when no widget has focus, so a focus check fails as a comparison instead
// of dereferencing null.
QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// ---- the database -----------------------------------------------------------------------

qint64 scalar(const QString &sql, const QVariantList &values = {})
{
    // Returns the first column of the record the result is on, as a 64-bit integer; COUNT and
    // MAX_ID lookups give one row and one column.
    auto rs = testdb::query(sql, values);
    return rs->value(0).toLongLong();
}

// The table name is pasted into the SQL text, not bound, so it must be one of the fixed names used
// in this file.
qint64 rowCount(const QString &table)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
}

// Reads the numbering counter MAX_ID keeps per kind. A change that leaves it equal to the row
// count took no new number.
qint64 maxId(const QString &kind)
{
    return scalar(QStringLiteral("SELECT maxID FROM MAX_ID WHERE tableName = ?"), {kind});
}

// Builds the key column from the table name: ("customer", "suo", 1) gives "SELECT suo FROM
// customer WHERE customerID = ?" with 1 bound.
QString textColumn(const QString &table, const QString &column, qint32 id)
{
    auto rs = testdb::query(QStringLiteral("SELECT %2 FROM %1 WHERE %1ID = ?").arg(table, column), {id});
    return rs->value(0).toString();
}

// A customer, maker, supplier or employee with a quick code and a name.
template <class E>
qint32 saveUnit(const QString &suo, const QString &name)
{
    // E must offer setSuo, setName, Save and ID. The returned ID is read after Save, so it is the
    // number the save assigned.
    E e;
    e.setSuo(suo);
    e.setName(name);
    e.Save();
    return e.ID();
}

// A default QDate passed as {} is null and leaves that date unset, which the date-box cases rely
// on.
qint32 saveEmployee(const QString &suo, const QString &name, const QDate &birthday, const QDate &employed, bool married)
{
    biz::employee e;
    e.setSuo(suo);
    e.setName(name);
    e.setBirthday(birthday);
    e.setEmployDate(employed);
    e.setMarriage(married);
    e.Save();
    return e.ID();
}

// The maker is loaded by its id into a shared object before it is attached, so the product is
// saved against a maker record that exists. expLimit defaults to 0.
qint32 saveProduct(const QString &suo, const QString &name, qint32 makerId, qint16 expLimit = 0)
{
    auto maker = std::make_shared<biz::manufacturer>();
    maker->GetData(makerId);
    biz::productDes p;
    p.setSuo(suo);
    p.setName(name);
    p.setManufacturer(maker);
    p.setExpLimit(expLimit);
    p.Save();
    return p.ID();
}

// ---- windows ----------------------------------------------------------------------------

// A list window made as the main window makes it, shown and active.
std::unique_ptr<ui::Form> openList(const QString &name)
{
    // Registration comes first so that windowEntry can find the name. create(nullptr) gives a
    // top-level window whose lifetime the returned unique_ptr holds.
    masterdata::registerWindows();
    std::unique_ptr<ui::Form> window(shell::windowEntry(name)->create(nullptr));
    // A window that fails to become active only warns, so the case's own checks report what went
    // wrong.
    if (!uitest::showActive(window.get()))
        qWarning("%s did not become active", qPrintable(name));
    return window;
}

// The list's grid: frmCus holds dgCus, frmPro dgPro.
ui::DataGrid *gridOf(const ui::Form &list)
{
    // mid(3) drops the first three characters of the form's name: "frmCus" gives "dgCus", and
    // "frmManu" gives "dgManu".
    return child<ui::DataGrid>(list, QStringLiteral("dg") + list.objectName().mid(3));
}

// Collects the display text of column c row by row, so a sort order can be compared as one list.
QStringList column(const ui::DataGrid *grid, int c)
{
    QStringList values;
    for (int r = 0; r < grid->rowCount(); ++r)
        values << grid->model()->index(r, c).data().toString();
    return values;
}

// Which control opens the dialog: the Add button, the Modify button, or a double-click on the
// grid's current cell.
enum class Opener { Add, Modify, DoubleClick };

// Opens the list window's dialog, lets `drive` work in it as the active window, and leaves it
// through its return button unless it closed by itself.
void runDialog(ui::Form &list, Opener opener, const QString &dialogName, const std::function<void(ui::Form &)> &drive)
{
    // The expectation is registered before the opener is pressed, so it is in place when the
    // dialog is shown.
    uitest::ScriptedModals modals;
    // Key clicks and focus checks need the dialog to be the active window, hence the wait. After
    // drive, a dialog that is still visible is left through cmdExit, so the modal returns to the
    // click below.
    modals.expect(dialogName, [&](ui::Form &f) {
        f.activateWindow();
        QTRY_VERIFY(f.isActiveWindow());
        drive(f);
        if (f.isVisible())
            QTest::mouseClick(child<QPushButton>(f, QStringLiteral("cmdExit")), Qt::LeftButton);
    });
    // The grid is fetched before opening, because the double-click needs the current cell's
    // rectangle.
    ui::DataGrid *grid = gridOf(list);
    switch (opener) {
    case Opener::Add:
        QTest::mouseClick(child<QPushButton>(list, QStringLiteral("cmdAdd")), Qt::LeftButton);
        break;
    case Opener::Modify:
        QTest::mouseClick(child<QPushButton>(list, QStringLiteral("cmdModify")), Qt::LeftButton);
        break;
    case Opener::DoubleClick:
        // Double-clicks the centre of the current cell, which is how a user opens the selected
        // record.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->currentIndex()).center());
        break;
    }
    // Zero pending means the expected dialog was shown and handled by the time the opener
    // returned. Cases where nothing should open press the controls directly instead.
    QCOMPARE(modals.pending(), 0);
}

QWidget *boxOf(const ui::Form &dialog, const QString &array, int index)
{
    // Boxes are named as array elements: ("txtCus1", 2) gives "txtCus1(2)".
    return child(dialog, QStringLiteral("%1(%2)").arg(array).arg(index));
}

void setBox(const ui::Form &dialog, const QString &array, int index, const QString &text)
{
    // Sets the text directly rather than by typing, so key handlers that act per key are not
    // involved.
    ui::setTextOf(boxOf(dialog, array, index), text);
}

void confirm(const ui::Form &dialog)
{
    // cmdYes is the dialog's save button; the rejection cases expect their message box to be
    // raised during this click.
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdYes")), Qt::LeftButton);
}

} // namespace

class TstMasterWindows : public QObject {
    Q_OBJECT
    FixedClock m_clock; // "today" is one fixed day for every case
private:
    uitest::Environment m_env;
    // Recreated for each case in init and released in cleanup. Cases such as
    // firstCustomerAddedFromAnEmptyList count on starting with empty tables.
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        // Connects the folder's store before the case runs, so the testdb helpers and the biz
        // objects use this case's data.
        m_folder->connect();
    }
    void cleanup()
    {
        // The folder goes first, then the mouse pointer is set back, so a pointer shape set during
        // one case does not carry into the next.
        m_folder.reset();
        ui::setMousePointer(ui::MousePointer::Default);
    }

    // ---- list windows ------------------------------------------------------------------

    void listWindowShowsItsKind_data()
    {
        // Per window: its name, its caption, every column caption, the index of a column that must
        // be hidden (-1 for none) and the index of a column expected at the header's default width
        // (-1 for none).
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("defaultWidth");
        // The first seven captions are shared by customers, makers and suppliers; each window
        // appends its own tail.
        const QStringList units = {"序号", "单位名称", "快捷码", "联系人", "联系电话", "地址", "法人代表"};
        QTest::newRow("frmCus") << "frmCus" << "客户信息设置" << (units + QStringList{"工商执照号", "备注"}) << -1 << -1;
        QTest::newRow("frmManu") << "frmManu" << "生产商信息设置"
                                 << (units + QStringList{"生产许可证号", "工商执照号", "备注"}) << -1 << 9;
        QTest::newRow("frmSup") << "frmSup" << "供应商信息设置"
                                << (units + QStringList{"生产许可证号", "工商执照号", "备注"}) << -1 << 9;
        QTest::newRow("frmEmp") << "frmEmp" << "员工信息设置"
                                << QStringList{"序号", "姓名", "快捷码", "年龄", "电话", "住址", "E_mail", "出生年月",
                                               "婚否", "职位", "雇佣日期", "备注"}
                                << -1 << -1;
        // Column 4 of the product list has an empty caption and must be hidden, so its caption is
        // not compared.
        QTest::newRow("frmPro") << "frmPro" << "产品信息设置"
                                << QStringList{"序号", "产品名称", "生产商", "快捷码", "", "规格型号", "单位",
                                               "生产许可证号", "注册证号", "效期预警时间", "备注"}
                                << 4 << -1;
    }
    void listWindowShowsItsKind()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QStringList, captions);
        QFETCH(int, hidden);
        QFETCH(int, defaultWidth);
        // Two records of every kind are seeded, so whichever window is opened lists exactly two
        // rows. Both products use the first maker.
        const qint32 maker = saveUnit<biz::manufacturer>(QStringLiteral("ZS"), QStringLiteral("张三厂"));
        saveUnit<biz::manufacturer>(QStringLiteral("LS"), QStringLiteral("李四厂"));
        saveUnit<biz::Customer>(QStringLiteral("ZS"), QStringLiteral("张三"));
        saveUnit<biz::Customer>(QStringLiteral("LS"), QStringLiteral("李四"));
        saveUnit<biz::Supplier>(QStringLiteral("ZS"), QStringLiteral("张三"));
        saveUnit<biz::Supplier>(QStringLiteral("LS"), QStringLiteral("李四"));
        saveEmployee(QStringLiteral("ZS"), QStringLiteral("张三"), QDate(1980, 5, 6), {}, true);
        saveEmployee(QStringLiteral("LS"), QStringLiteral("李四"), {}, {}, false);
        saveProduct(QStringLiteral("ZSQ"), QStringLiteral("注射器"), maker);
        saveProduct(QStringLiteral("LZZ"), QStringLiteral("留置针"), maker);

        auto list = openList(window);
        QCOMPARE(list->windowTitle(), caption);
        QCOMPARE(child<QLabel>(*list, QStringLiteral("Label1"))->text(), caption);
        // The list opens maximized; the width checks below are repeated after it is shrunk.
        QVERIFY(list->isMaximized());
        ui::DataGrid *grid = gridOf(*list);
        QCOMPARE(grid->objectName(), QStringLiteral("dg") + window.mid(3));
        QCOMPARE(grid->rowCount(), 2);
        // The grid is read-only; changes go only through the dialogs.
        QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);

        // check runs three times: maximized, after a resize to 900×600, and after a refresh
        // rebuilds the grid, so the column layout has to be reapplied each time.
        auto check = [&] {
            QCOMPARE(grid->columnCount(), captions.size());
            for (int c = 0; c < captions.size(); ++c)
                if (c != hidden)
                    QCOMPARE(grid->columnCaption(c), captions[c]);
            if (hidden >= 0)
                QVERIFY(!grid->isColumnVisible(hidden));
            if (defaultWidth >= 0)
                QCOMPARE(grid->columnWidth(defaultWidth), grid->horizontalHeader()->defaultSectionSize());
            // The first column takes its fraction of the grid's width, whatever that is now.
            const double fraction = window == QLatin1String("frmEmp")   ? 0.04297951
                                    : window == QLatin1String("frmPro") ? 0.05396987
                                                                        : 0.07394892;
            // The width is allowed one pixel of rounding. With the grid 900 wide, a customer
            // list's first column must be about 900 × 0.07394892 ≈ 66.6.
            QVERIFY(qAbs(grid->columnWidth(0) - grid->width() * fraction) <= 1.0);
        };
        check();
        list->showNormal();
        list->resize(900, 600);
        // The resize takes effect through the layout a moment later, so the check waits until the
        // grid is narrower than the window.
        QTRY_VERIFY(grid->width() < 900);
        check();
        QTest::mouseClick(child<QPushButton>(*list, QStringLiteral("cmdRefsh")), Qt::LeftButton);
        check();
        if (window == QLatin1String("frmEmp")) {
            // The birthday column shows the ISO date. The age column is the difference in years,
            // less one while today is still before 6 May.
            QCOMPARE(grid->model()->index(0, 7).data().toString(), QStringLiteral("1980-05-06"));
            QCOMPARE(grid->model()->index(0, 3).data().toString(),
                     QString::number(db::today().year() - 1980
                                     - (db::today() < QDate(db::today().year(), 5, 6) ? 1 : 0)));
        }
        // Column 2 of the product list shows the maker's name rather than its id.
        if (window == QLatin1String("frmPro"))
            QCOMPARE(column(grid, 2), (QStringList{"张三厂", "张三厂"}));
    }

    // Sorting takes effect at the next refresh, also the one a dialog runs after a save.
    void sortOptionsApplyAtRefresh()
    {
        // Saved in the order ZZ, AA, MM, so the id order differs from the quick-code order.
        saveUnit<biz::Customer>(QStringLiteral("ZZ"), QStringLiteral("甲"));
        saveUnit<biz::Customer>(QStringLiteral("AA"), QStringLiteral("乙"));
        saveUnit<biz::Customer>(QStringLiteral("MM"), QStringLiteral("丙"));
        auto list = openList(QStringLiteral("frmCus"));
        ui::DataGrid *grid = gridOf(*list);
        auto *byId = child<QRadioButton>(*list, QStringLiteral("optCusID"));
        auto *bySuo = child<QRadioButton>(*list, QStringLiteral("optCusSuo"));
        // With neither option checked, the list keeps id order.
        QVERIFY(!byId->isChecked() && !bySuo->isChecked());
        QCOMPARE(column(grid, 2), (QStringList{"ZZ", "AA", "MM"}));

        QTest::mouseClick(child<QPushButton>(*list, QStringLiteral("cmdRefsh")), Qt::LeftButton);
        QCOMPARE(column(grid, 2), (QStringList{"ZZ", "AA", "MM"}));
        // Choosing an option alone does not re-sort; the order changes only when the list is
        // refreshed.
        QTest::mouseClick(bySuo, Qt::LeftButton);
        QCOMPARE(column(grid, 2), (QStringList{"ZZ", "AA", "MM"}));
        // The access key presses the button a moment later, as a click does.
        QTest::keyClick(list.get(), Qt::Key_F, Qt::AltModifier);
        // QTRY_COMPARE waits because the key's effect arrives after keyClick returns.
        QTRY_COMPARE(column(grid, 2), (QStringList{"AA", "MM", "ZZ"}));

        // The dialog's save refreshes the list with the chosen order, so the new code BB lands
        // between AA and MM.
        runDialog(*list, Opener::Add, QStringLiteral("frmCusAdd"), [](ui::Form &d) {
            setBox(d, QStringLiteral("txtCus1"), 0, QStringLiteral("丁"));
            setBox(d, QStringLiteral("txtCus1"), 1, QStringLiteral("BB"));
            confirm(d);
        });
        QCOMPARE(column(grid, 2), (QStringList{"AA", "BB", "MM", "ZZ"}));
        QTest::mouseClick(byId, Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*list, QStringLiteral("cmdRefsh")), Qt::LeftButton);
        // Back in id order after a refresh, BB is last, since it was saved fourth.
        QCOMPARE(column(grid, 2), (QStringList{"ZZ", "AA", "MM", "BB"}));

        // Escape unloads the list window rather than just hiding it.
        QTest::keyClick(list.get(), Qt::Key_Escape);
        QVERIFY(!list->isLoaded());
    }

    void productsSortByMakerId()
    {
        // The maker saved first has the lower id until it is renumbered to 9. P1 is saved first
        // but belongs to the maker with the higher id, so sorting by maker puts P2 ahead of it.
        const qint32 late = saveUnit<biz::manufacturer>(QStringLiteral("A"), QStringLiteral("甲厂"));
        const qint32 early = saveUnit<biz::manufacturer>(QStringLiteral("B"), QStringLiteral("乙厂"));
        testdb::execute(QStringLiteral("UPDATE manufacturer SET manufacturerID = 9 WHERE manufacturerID = ?"), {late});
        saveProduct(QStringLiteral("P1"), QStringLiteral("一"), 9);
        saveProduct(QStringLiteral("P2"), QStringLiteral("二"), early);
        auto list = openList(QStringLiteral("frmPro"));
        QTest::mouseClick(child<QRadioButton>(*list, QStringLiteral("optMan")), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*list, QStringLiteral("cmdRefsh")), Qt::LeftButton);
        // Column 3 is the product's quick code; column 4 must stay hidden after the refresh.
        QCOMPARE(column(gridOf(*list), 3), (QStringList{"P2", "P1"}));
        QVERIFY(!gridOf(*list)->isColumnVisible(4));
    }

    // An empty list opens no dialog for changing; the first record added through the dialog is
    // stored as typed (trimmed, upper case), under the next number, and listed.
    void firstCustomerAddedFromAnEmptyList()
    {
        // The list starts empty.
        auto list = openList(QStringLiteral("frmCus"));
        ui::DataGrid *grid = gridOf(*list);
        QCOMPARE(grid->rowCount(), 0);
        // With no ScriptedModals registered, neither Modify nor a double-click may open a dialog
        // on an empty list.
        QTest::mouseClick(child<QPushButton>(*list, QStringLiteral("cmdModify")), Qt::LeftButton);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton);

        runDialog(*list, Opener::Add, QStringLiteral("frmCusAdd"), [](ui::Form &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("新建客户信息"));
            auto *suo = static_cast<QLineEdit *>(boxOf(d, QStringLiteral("txtCus1"), 1));
            // Typed letters are shown in upper case at once, spaces included; the trimming happens
            // only on save, as the stored "AB1" shows.
            QTest::keyClicks(suo, QStringLiteral(" ab1 "));
            QCOMPARE(suo->text(), QStringLiteral(" AB1 "));
            setBox(d, QStringLiteral("txtCus1"), 0, QStringLiteral("甲公司"));
            // After an add, every box 0..7 is emptied, focus returns to the name box and the
            // dialog stays open for the next record; runDialog closes it through cmdExit.
            confirm(d);
            for (int i = 0; i <= 7; ++i)
                QCOMPARE(ui::textOf(boxOf(d, QStringLiteral("txtCus1"), i)), QString());
            QCOMPARE(focusName(), QStringLiteral("txtCus1(0)"));
            QVERIFY(d.isVisible());
        });
        QCOMPARE(rowCount(QStringLiteral("customer")), 1);
        QCOMPARE(textColumn(QStringLiteral("customer"), QStringLiteral("suo"), 1), QStringLiteral("AB1"));
        // The first save takes number 1, and the counter follows it.
        QCOMPARE(maxId(QStringLiteral("Customer")), 1);
        QCOMPARE(column(grid, 0), QStringList{"1"});
        QCOMPARE(column(grid, 2), QStringList{"AB1"});

        // Modify on the only row opens the same dialog in change mode, loaded from the record.
        runDialog(*list, Opener::Modify, QStringLiteral("frmCusAdd"), [](ui::Form &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("客户信息修改"));
            QCOMPARE(ui::textOf(boxOf(d, QStringLiteral("txtCus1"), 0)), QStringLiteral("甲公司"));
        });
    }

    void pastedQuickCodeIsUpperCased()
    {
        auto list = openList(QStringLiteral("frmCus"));
        runDialog(*list, Opener::Add, QStringLiteral("frmCusAdd"), [](ui::Form &d) {
            auto *suo = static_cast<QLineEdit *>(boxOf(d, QStringLiteral("txtCus1"), 1));
            // setText, as a paste would, is upper-cased too, not only keys typed one by one.
            suo->setText(QStringLiteral("xy"));
            QCOMPARE(suo->text(), QStringLiteral("XY"));
        });
    }

    // The address is assigned before the name, so it is reported first; nothing is written.
    void customerRejectsTheFirstBadBox()
    {
        auto list = openList(QStringLiteral("frmCus"));
        runDialog(*list, Opener::Add, QStringLiteral("frmCusAdd"), [](ui::Form &d) {
            setBox(d, QStringLiteral("txtCus1"), 1, QStringLiteral("AB"));
            // 21 characters is one over the address limit. The quick code is filled and the name
            // left empty, so the address being reported shows it is checked first.
            setBox(d, QStringLiteral("txtCus1"), 2, QString(21, QLatin1Char('x')));
            uitest::ScriptedMessages boxes;
            boxes.expect(QStringLiteral("地址不能多余20个字"));
            confirm(d);
            // A length error is reported as a tip with the information icon, and it keeps the
            // typed text and puts focus on the offending box.
            QCOMPARE(boxes.last().icon, ui::MsgIcon::Information);
            QCOMPARE(boxes.last().title, ui::kTitleTip);
            QCOMPARE(focusName(), QStringLiteral("txtCus1(2)"));
            QCOMPARE(ui::textOf(boxOf(d, QStringLiteral("txtCus1"), 2)), QString(21, QLatin1Char('x')));
        });
        QCOMPARE(rowCount(QStringLiteral("customer")), 0);
        // The counter is unchanged, so a rejected save takes no number.
        QCOMPARE(maxId(QStringLiteral("Customer")), 0);
    }

    void makerRejectsItsLicence()
    {
        auto list = openList(QStringLiteral("frmSup"));
        runDialog(*list, Opener::Add, QStringLiteral("frmSupAdd"), [](ui::Form &d) {
            setBox(d, QStringLiteral("txtSup"), 0, QStringLiteral("供应商"));
            setBox(d, QStringLiteral("txtSup"), 1, QStringLiteral("GY"));
            // Box 7 gets 21 characters, one over its limit; fixing it then exposes the remark in
            // box 8 at 26 characters, one over its 25.
            setBox(d, QStringLiteral("txtSup"), 7, QString(21, QLatin1Char('1')));
            uitest::ScriptedMessages boxes;
            boxes.expect(QStringLiteral("生产许可证号不能多余20个字"));
            confirm(d);
            // Each rejection moves focus to its own box, in the order the boxes are checked.
            QCOMPARE(focusName(), QStringLiteral("txtSup(7)"));
            setBox(d, QStringLiteral("txtSup"), 7, QStringLiteral("XK-1"));
            setBox(d, QStringLiteral("txtSup"), 8, QString(26, QLatin1Char('r')));
            boxes.expect(QStringLiteral("备注不能多于25个字"));
            confirm(d);
            QCOMPARE(focusName(), QStringLiteral("txtSup(8)"));
        });
        QCOMPARE(rowCount(QStringLiteral("supplier")), 0);
    }

    // A change is written over its own row (no new number) and the dialog closes, so that its
    // emptied boxes can never be saved over that record.
    void doubleClickChangesInPlace()
    {
        saveUnit<biz::manufacturer>(QStringLiteral("A"), QStringLiteral("甲厂"));
        const qint32 id = saveUnit<biz::manufacturer>(QStringLiteral("B"), QStringLiteral("乙厂"));
        auto list = openList(QStringLiteral("frmManu"));
        ui::DataGrid *grid = gridOf(*list);
        // The second row is made current, so the double-click opens that record.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        runDialog(*list, Opener::DoubleClick, QStringLiteral("frmManuAdd"), [](ui::Form &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("生产商信息修改"));
            QCOMPARE(ui::textOf(boxOf(d, QStringLiteral("txtManu"), 0)), QStringLiteral("乙厂"));
            QCOMPARE(ui::textOf(boxOf(d, QStringLiteral("txtManu"), 1)), QStringLiteral("B"));
            setBox(d, QStringLiteral("txtManu"), 0, QStringLiteral("乙厂新"));
            setBox(d, QStringLiteral("txtManu"), 3, QStringLiteral("王五"));
            confirm(d);
            // A saved change closes the dialog instead of emptying it.
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(rowCount(QStringLiteral("manufacturer")), 2);
        // Two rows and a counter still at 2 mean the change was written over the existing row.
        QCOMPARE(maxId(QStringLiteral("Manufacturer")), 2);
        QCOMPARE(textColumn(QStringLiteral("manufacturer"), QStringLiteral("name"), id), QStringLiteral("乙厂新"));
        // Box 3 maps to the linkman column.
        QCOMPARE(textColumn(QStringLiteral("manufacturer"), QStringLiteral("linkman"), id), QStringLiteral("王五"));
        QCOMPARE(column(grid, 1), (QStringList{"甲厂", "乙厂新"}));
    }

    // A record that cannot be loaded any more is reported, and no dialog opens on blank boxes.
    void vanishedRecordOpensNothing()
    {
        const qint32 id = saveUnit<biz::Customer>(QStringLiteral("A"), QStringLiteral("甲"));
        auto list = openList(QStringLiteral("frmCus"));
        // The row is deleted behind the list's back, so the grid still shows it when Modify is
        // pressed.
        testdb::execute(QStringLiteral("DELETE FROM customer WHERE customerID = ?"), {id});
        uitest::ScriptedMessages boxes;
        // The error text carries the error code in brackets; no dialog is expected to open.
        boxes.expect(QStringLiteral("[%1] 该客户不存在").arg(biz::CustomerErr::ekCustomerNotFound));
        QTest::mouseClick(child<QPushButton>(*list, QStringLiteral("cmdModify")), Qt::LeftButton);
    }

    // A save whose list refresh fails says so and leaves empty boxes: a retry adds nothing.
    void savedButNotListed()
    {
        auto list = openList(QStringLiteral("frmCus"));
        // Dropping the view the customer list reads makes every refresh fail. The same query is
        // run here to capture the exact error text that the dialog's message must contain.
        testdb::execute(QStringLiteral("DROP VIEW Qry_CusAll"));
        QString failure;
        try {
            testdb::query(QStringLiteral("SELECT * FROM Qry_CusAll"));
        } catch (const db::AppError &e) {
            failure = e.display();
        }
        runDialog(*list, Opener::Add, QStringLiteral("frmCusAdd"), [&](ui::Form &d) {
            setBox(d, QStringLiteral("txtCus1"), 0, QStringLiteral("甲"));
            setBox(d, QStringLiteral("txtCus1"), 1, QStringLiteral("A"));
            uitest::ScriptedMessages boxes;
            // The save itself succeeds; only the refresh fails, and this is reported with the
            // warning title.
            boxes.expect(QStringLiteral("存盘成功，但列表未能刷新：%1").arg(failure));
            confirm(d);
            QCOMPARE(boxes.last().title, ui::kTitleWarn);
            // The boxes were emptied after that save, so pressing save again stops at the empty
            // name and adds no second row.
            boxes.expect(QStringLiteral("单位名称不能为空"));
            confirm(d);
        });
        QCOMPARE(rowCount(QStringLiteral("customer")), 1);
    }

    // ---- employees ---------------------------------------------------------------------

    void employeeRejects_data()
    {
        // Per case: the box index, the text put in it, the expected message, its icon as an int
        // (so it fits a test column) and the box's title.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        const int critical = int(ui::MsgIcon::Critical), info = int(ui::MsgIcon::Information);
        // Tomorrow is taken from the fixed "today" and formatted as the dialog shows dates, so the
        // date is in the future on every run.
        const QString tomorrow = ui::ShortDate(db::today().addDays(1));
        QTest::newRow("birthday tomorrow") << 2 << tomorrow << "出生日期错误" << critical << ui::kTitleTip;
        QTest::newRow("employed tomorrow") << 5 << tomorrow << "雇佣日期错误" << critical << ui::kTitleTip;
        QTest::newRow("diploma over") << 4 << "123456" << "文凭不能多余5个字" << critical << ui::kTitleTip;
        QTest::newRow("address over") << 8 << QString(21, QLatin1Char('x')) << "住址不能多余20个字" << info << ui::kTitleTip;
        // Letters in a date box and a box of only spaces both fail conversion with error 13 and
        // the warning title, unlike the tip shown for rule checks.
        QTest::newRow("no date") << 5 << "abc" << "[13] 类型不匹配" << critical << ui::kTitleWarn;
        QTest::newRow("blank date") << 2 << "  " << "[13] 类型不匹配" << critical << ui::kTitleWarn;
    }
    // The name stays empty: each of these boxes is assigned before it and reported first.
    void employeeRejects()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, title);
        auto list = openList(QStringLiteral("frmEmp"));
        runDialog(*list, Opener::Add, QStringLiteral("frmEmpAdd"), [&](ui::Form &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("新建员工信息"));
            setBox(d, QStringLiteral("txtEmp"), 1, QStringLiteral("ZS"));
            // Only the quick code and the box under test are filled; the name stays empty, so the
            // expected message shows this box is checked before the name.
            setBox(d, QStringLiteral("txtEmp"), box, text);
            uitest::ScriptedMessages boxes;
            boxes.expect(message);
            confirm(d);
            QCOMPARE(int(boxes.last().icon), icon);
            QCOMPARE(boxes.last().title, title);
            QCOMPARE(focusName(), QStringLiteral("txtEmp(%1)").arg(box));
        });
        QCOMPARE(rowCount(QStringLiteral("employee")), 0);
    }

    void employeeChangeShowsAndClearsDates()
    {
        saveEmployee(QStringLiteral("ZS"), QStringLiteral("张三"), QDate(1980, 5, 6), {}, true);
        const qint32 without = saveEmployee(QStringLiteral("LS"), QStringLiteral("李四"), {}, QDate(2001, 2, 3), false);
        auto list = openList(QStringLiteral("frmEmp"));
        runDialog(*list, Opener::Modify, QStringLiteral("frmEmpAdd"), [](ui::Form &d) {
            auto &e = *qobject_cast<frmEmpAdd *>(&d);
            QCOMPARE(d.windowTitle(), QStringLiteral("员工信息修改"));
            // Dates load as ISO text, and an unset employment date loads as an empty box.
            QCOMPARE(e.boxText(2), QStringLiteral("1980-05-06"));
            QCOMPARE(e.boxText(5), QString());
            // The dialog's age is the plain difference in years, unlike the list's column, which
            // subtracts one before the birthday.
            QCOMPARE(e.txtAge->text(), QString::number(db::today().year() - 1980));
            QVERIFY(e.chkMarriage->isChecked());
            QVERIFY(!e.chkIsGo->isChecked());
        });
        ui::DataGrid *grid = gridOf(*list);
        // The second employee, who has an employment date but no birthday, becomes the row Modify
        // opens.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        runDialog(*list, Opener::Modify, QStringLiteral("frmEmpAdd"), [](ui::Form &d) {
            auto &e = *qobject_cast<frmEmpAdd *>(&d);
            QCOMPARE(e.boxText(2), QString());
            QCOMPARE(e.txtAge->text(), QString());
            QCOMPARE(e.boxText(5), QStringLiteral("2001-02-03"));
            // An emptied date box clears the stored date.
            e.setBoxText(5, QString());
            e.chkIsGo->setChecked(true);
            confirm(d);
        });
        biz::employee stored;
        stored.GetData(without);
        // Emptying the box stored a null date rather than keeping the old one.
        QVERIFY(stored.EmployDate().isNull());
        QVERIFY(stored.IsGo());
    }

    void employeeAddEmptiesEverything()
    {
        auto list = openList(QStringLiteral("frmEmp"));
        runDialog(*list, Opener::Add, QStringLiteral("frmEmpAdd"), [](ui::Form &d) {
            auto &e = *qobject_cast<frmEmpAdd *>(&d);
            e.setBoxText(0, QStringLiteral("王五"));
            e.setBoxText(1, QStringLiteral("ww"));
            // A date typed with slashes and no leading zeros is accepted and stored as 8 July
            // 1990.
            e.setBoxText(2, QStringLiteral("1990/7/8"));
            e.chkMarriage->setChecked(true);
            e.chkIsGo->setChecked(true);
            e.cmdYes->setFocus();
            // Return on the focused save button saves as a click does; focus stays on that button
            // afterwards.
            QTest::keyClick(e.cmdYes, Qt::Key_Return);
            // An add empties every box 0..9, both check boxes and the derived age.
            for (int i = 0; i <= 9; ++i)
                QCOMPARE(e.boxText(i), QString());
            QVERIFY(!e.chkMarriage->isChecked() && !e.chkIsGo->isChecked());
            QCOMPARE(e.txtAge->text(), QString());
            QCOMPARE(focusName(), QStringLiteral("cmdYes"));
        });
        biz::employee stored;
        stored.GetData(1);
        // The stored quick code is upper-cased from the "ww" that was set directly.
        QCOMPARE(stored.Suo(), QStringLiteral("WW"));
        QCOMPARE(stored.Birthday(), QDate(1990, 7, 8));
        QVERIFY(stored.Marriage() && stored.IsGo());
        QCOMPARE(gridOf(*list)->rowCount(), 1);
    }

    // ---- products and their maker picker -----------------------------------------------

    void productNeedsAMakerFirst()
    {
        auto list = openList(QStringLiteral("frmPro"));
        runDialog(*list, Opener::Add, QStringLiteral("frmProAdd"), [](ui::Form &d) {
            uitest::ScriptedMessages boxes;
            boxes.expect(QStringLiteral("没有指定产品的生产商"));
            // Saving with no maker chosen is refused, and focus moves to the maker code box, box
            // 6.
            confirm(d);
            QCOMPARE(focusName(), QStringLiteral("txtPro(6)"));
        });
    }

    // Typing looks the code up at each key; Enter takes the first match; a new code lets the
    // choice go, so that the name shown and the maker saved always agree.
    void makerChosenByItsCode()
    {
        const qint32 zs1 = saveUnit<biz::manufacturer>(QStringLiteral("ZS1"), QStringLiteral("张三厂"));
        saveUnit<biz::manufacturer>(QStringLiteral("LS"), QStringLiteral("李四厂"));
        saveUnit<biz::manufacturer>(QStringLiteral("ZS2"), QStringLiteral("张四厂"));
        auto list = openList(QStringLiteral("frmPro"));
        runDialog(*list, Opener::Add, QStringLiteral("frmProAdd"), [&](ui::Form &d) {
            auto &p = *qobject_cast<frmProAdd *>(&d);
            auto *code = static_cast<QLineEdit *>(p.box(6));
            code->setFocus();
            // Enter with no grid shown chooses nothing.
            QTest::keyClick(code, Qt::Key_Return);
            QVERIFY(!p.CManu);
            // Each key re-runs the lookup: "L" matches one maker.
            QTest::keyClick(code, Qt::Key_L);
            QVERIFY(p.dgManus->isVisible());
            QCOMPARE(p.dgManus->rowCount(), 1);
            QTest::keyClick(code, Qt::Key_Backspace);
            QTest::keyClicks(code, QStringLiteral("zs"));
            QCOMPARE(code->text(), QStringLiteral("ZS"));
            // "zs", upper-cased to "ZS", matches both makers starting with it, listed by code,
            // while column 3 stays hidden.
            QCOMPARE(column(p.dgManus, 2), (QStringList{"ZS1", "ZS2"}));
            QVERIFY(!p.dgManus->isColumnVisible(3));
            // Return takes the first row, ZS1. It fills the name, hides the grid and moves on to
            // box 7.
            QTest::keyClick(code, Qt::Key_Return);
            QVERIFY(p.CManu);
            QCOMPARE(p.CManu->ID(), zs1);
            QCOMPARE(p.txtManuName->text(), QStringLiteral("张三厂"));
            QVERIFY(!p.dgManus->isVisible());
            QCOMPARE(focusName(), QStringLiteral("txtPro(7)"));

            // "ZSX" matches nothing. Editing the code drops the chosen maker and its name, so the
            // name shown never disagrees with the maker that would be saved.
            QTest::keyClick(code, Qt::Key_X);
            QVERIFY(!p.CManu);
            QCOMPARE(p.txtManuName->text(), QString());
            QVERIFY(!p.dgManus->isVisible());
            // Esc closes the grid, not the dialog.
            QTest::keyClick(code, Qt::Key_Backspace);
            QVERIFY(p.dgManus->isVisible());
            QTest::keyClick(code, Qt::Key_Escape);
            QVERIFY(!p.dgManus->isVisible());
            QVERIFY(p.isVisible());
        });
    }

    void makerChosenInTheGrid()
    {
        saveUnit<biz::manufacturer>(QStringLiteral("ZS1"), QStringLiteral("张三厂"));
        const qint32 zs2 = saveUnit<biz::manufacturer>(QStringLiteral("ZS2"), QStringLiteral("张四厂"));
        auto list = openList(QStringLiteral("frmPro"));
        runDialog(*list, Opener::Add, QStringLiteral("frmProAdd"), [&](ui::Form &d) {
            auto &p = *qobject_cast<frmProAdd *>(&d);
            auto *code = static_cast<QLineEdit *>(p.box(6));
            code->setFocus();
            QTest::keyClicks(code, QStringLiteral("zs"));
            // Down from the code box moves focus into the match grid, where a further Down and
            // Return choose the second row, ZS2.
            QTest::keyClick(code, Qt::Key_Down);
            QCOMPARE(focusName(), QStringLiteral("dgManus"));
            QTest::keyClick(p.dgManus, Qt::Key_Down);
            QTest::keyClick(p.dgManus, Qt::Key_Return);
            QCOMPARE(p.CManu->ID(), zs2);
            QCOMPARE(p.txtManuName->text(), QStringLiteral("张四厂"));
            QCOMPARE(focusName(), QStringLiteral("txtPro(7)"));

            // Enter on a grid without a current row keeps the maker chosen before.
            QTest::mouseClick(p.cmdManuAll, Qt::LeftButton);
            QVERIFY(p.dgManus->isVisible());
            p.dgManus->recordset()->MoveLast();
            p.dgManus->recordset()->MoveNext();
            uitest::ScriptedMessages boxes;
            boxes.expect(QStringLiteral("没有数据"));
            p.dgManus->setFocus();
            QTest::keyClick(p.dgManus, Qt::Key_Return);
            QVERIFY(!p.dgManus->isVisible());
            QCOMPARE(p.CManu->ID(), zs2);

            // A double-click takes the row under the mouse.
            QTest::mouseClick(p.cmdManuAll, Qt::LeftButton);
            // Cell (0, 1) is the first maker's name; the single click makes it current before the
            // double-click takes it.
            const QRect first = p.dgManus->visualRect(p.dgManus->model()->index(0, 1));
            QTest::mouseClick(p.dgManus->viewport(), Qt::LeftButton, {}, first.center());
            QTest::mouseDClick(p.dgManus->viewport(), Qt::LeftButton, {}, first.center());
            QCOMPARE(p.txtManuName->text(), QStringLiteral("张三厂"));
        });
    }

    // Alt+Down lists every maker in three columns at their fractions of the grid's width.
    void allMakersListed()
    {
        // Three makers, M1 to M3, are saved so that the full list has three rows.
        for (int i = 1; i <= 3; ++i)
            saveUnit<biz::manufacturer>(QStringLiteral("M%1").arg(i), QStringLiteral("厂%1").arg(i));
        auto list = openList(QStringLiteral("frmPro"));
        runDialog(*list, Opener::Add, QStringLiteral("frmProAdd"), [&](ui::Form &d) {
            auto &p = *qobject_cast<frmProAdd *>(&d);
            p.box(6)->setFocus();
            // Alt+Down lists every maker regardless of the code typed, and moves focus into the
            // grid.
            QTest::keyClick(p.box(6), Qt::Key_Down, Qt::AltModifier);
            QVERIFY(p.dgManus->isVisible());
            QCOMPARE(focusName(), QStringLiteral("dgManus"));
            QCOMPARE(p.dgManus->rowCount(), 3);
            // Each column must be within a pixel of its fraction. A grid 428 wide gives about
            // 73.3, 224.0 and 96.0; any column after the third is hidden.
            auto widths = [&] {
                const double w = p.dgManus->width();
                QVERIFY(qAbs(p.dgManus->columnWidth(0) - w * 0.171315) <= 1);
                QVERIFY(qAbs(p.dgManus->columnWidth(1) - w * 0.5233645) <= 1);
                QVERIFY(qAbs(p.dgManus->columnWidth(2) - w * 0.2242991) <= 1);
                for (int c = 3; c < p.dgManus->columnCount(); ++c)
                    QVERIFY(!p.dgManus->isColumnVisible(c));
            };
            widths();
            const int before = p.dgManus->width();
            // The dialog is widened by half; the check waits for the grid to grow, then the
            // fractions must hold at the new width.
            p.resize(p.width() * 3 / 2, p.height());
            QTRY_VERIFY(p.dgManus->width() > before);
            widths();
            // A click on the background hides the grid.
            QTest::mouseClick(p.client(), Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(!p.dgManus->isVisible());
        });
    }

    void productBoxesRejected_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters as days") << 3 << "abc" << "[13] 类型不匹配";
        // 40000 is above 32767, the largest qint16, the type saveProduct passes to setExpLimit, so
        // the conversion overflows with error 6.
        QTest::newRow("days out of range") << 3 << "40000" << "[6] 溢出";
        // The unit limit is five characters; the box itself takes six, so the sixth is caught on
        // save.
        QTest::newRow("unit of six") << 8 << "ABCDEF" << "单位不能多于5个字符";
        QTest::newRow("name over") << 0 << QString(16, QLatin1Char('N')) << "产品名称不能多余15个字";
    }
    void productBoxesRejected()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        saveUnit<biz::manufacturer>(QStringLiteral("ZS"), QStringLiteral("张三厂"));
        auto list = openList(QStringLiteral("frmPro"));
        runDialog(*list, Opener::Add, QStringLiteral("frmProAdd"), [&](ui::Form &d) {
            auto &p = *qobject_cast<frmProAdd *>(&d);
            // Code "ZS" and Return choose the maker first, so the check under test is reached
            // before the maker check.
            p.setBoxText(6, QStringLiteral("ZS"));
            QTest::keyClick(p.box(6), Qt::Key_Return);
            p.setBoxText(0, QStringLiteral("注射器"));
            p.setBoxText(1, QStringLiteral("ZSQ"));
            // The unit box takes six characters.
            if (box == 8)
                QTest::keyClicks(p.box(8), text);
            else
                p.setBoxText(box, text);
            QCOMPARE(p.boxText(box), text);
            uitest::ScriptedMessages boxes;
            boxes.expect(message);
            confirm(d);
            // Focus ends on the rejected box, and nothing is stored.
            QCOMPARE(focusName(), QStringLiteral("txtPro(%1)").arg(box));
        });
        QCOMPARE(rowCount(QStringLiteral("productDes")), 0);
    }

    void productSavedThenBoxesAndMakerCleared_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("stored");
        // The day count is rounded to the nearest whole number, 12.6 to 13; an empty box stores 0.
        QTest::newRow("rounded") << "12.6" << 13;
        QTest::newRow("empty") << "" << 0;
    }
    void productSavedThenBoxesAndMakerCleared()
    {
        QFETCH(QString, days);
        QFETCH(int, stored);
        const qint32 maker = saveUnit<biz::manufacturer>(QStringLiteral("ZS"), QStringLiteral("张三厂"));
        auto list = openList(QStringLiteral("frmPro"));
        runDialog(*list, Opener::Add, QStringLiteral("frmProAdd"), [&](ui::Form &d) {
            auto &p = *qobject_cast<frmProAdd *>(&d);
            p.setBoxText(6, QStringLiteral("ZS"));
            QTest::keyClick(p.box(6), Qt::Key_Return);
            p.setBoxText(0, QStringLiteral("注射器"));
            p.setBoxText(1, QStringLiteral("zsq"));
            p.setBoxText(3, days);
            p.setBoxText(8, QStringLiteral("支"));
            confirm(d);
            // After a save, boxes 0..8, the maker name and the chosen maker are all cleared, the
            // grid is hidden and focus returns to the name box.
            for (int i = 0; i <= 8; ++i)
                QCOMPARE(p.boxText(i), QString());
            QCOMPARE(p.txtManuName->text(), QString());
            QVERIFY(!p.CManu);
            QVERIFY(!p.dgManus->isVisible());
            QCOMPARE(focusName(), QStringLiteral("txtPro(0)"));
            // The next product needs its maker chosen again.
            uitest::ScriptedMessages boxes;
            // With the maker cleared, saving again is refused, so the next product cannot inherit
            // the last one's maker.
            boxes.expect(QStringLiteral("没有指定产品的生产商"));
            confirm(d);
        });
        biz::productDes p;
        p.GetData(1);
        // The stored quick code is upper-cased from "zsq", and the chosen maker is the one saved.
        QCOMPARE(p.Suo(), QStringLiteral("ZSQ"));
        QCOMPARE(int(p.ExpLimit()), stored);
        QCOMPARE(p.manufacturer()->ID(), maker);
        QCOMPARE(rowCount(QStringLiteral("productDes")), 1);
        QCOMPARE(column(gridOf(*list), 1), QStringList{"注射器"});
    }

    void productChangeOpensWithItsMaker()
    {
        saveUnit<biz::manufacturer>(QStringLiteral("ZS1"), QStringLiteral("张三厂"));
        const qint32 maker = saveUnit<biz::manufacturer>(QStringLiteral("ZS2"), QStringLiteral("张四厂"));
        // The second maker and a 30-day limit make the loaded values distinguishable from the
        // defaults.
        const qint32 product = saveProduct(QStringLiteral("ZSQ"), QStringLiteral("注射器"), maker, 30);
        auto list = openList(QStringLiteral("frmPro"));
        runDialog(*list, Opener::Modify, QStringLiteral("frmProAdd"), [&](ui::Form &d) {
            auto &p = *qobject_cast<frmProAdd *>(&d);
            QCOMPARE(d.windowTitle(), QStringLiteral("产品信息修改"));
            // Change mode reloads the maker's code and name and sets CManu itself, so saving
            // without choosing again keeps the maker.
            QCOMPARE(p.boxText(6), QStringLiteral("ZS2"));
            QCOMPARE(p.txtManuName->text(), QStringLiteral("张四厂"));
            QCOMPARE(p.CManu->ID(), maker);
            QCOMPARE(p.boxText(3), QStringLiteral("30"));
            QVERIFY(!p.dgManus->isVisible());
            p.setBoxText(3, QStringLiteral("45"));
            confirm(d);
            QVERIFY(!d.isVisible());
        });
        biz::productDes p;
        p.GetData(product);
        QCOMPARE(int(p.ExpLimit()), 45);
        QCOMPARE(p.manufacturer()->ID(), maker);
        // A counter still at 1 means the change wrote over the product rather than adding one.
        QCOMPARE(maxId(QStringLiteral("ProductDes")), 1);
    }

    // ---- the main window ---------------------------------------------------------------

    void mainWindowOpensEachListOnce()
    {
        // The windows are registered before the main window is built, as openList does, so its
        // menu actions can create them.
        masterdata::registerWindows();
        MDIMainForm main;
        for (const char *item : {"mnuBasProInfo", "mnuBasCusInfo", "mnuBasManInfo", "mnuBasSuppInfo", "mnuBasEmpInfo"})
            QVERIFY2(main.findChild<QAction *>(QLatin1String(item))->isEnabled(), item);
        // Running the same menu action twice must not open a second customer list.
        main.runAction(QStringLiteral("mnuBasCusInfo"));
        main.runAction(QStringLiteral("mnuBasCusInfo"));
        int open = 0;
        // Counts the visible forms named frmCus among all open forms; the second run must have
        // shown the existing one rather than adding another.
        for (ui::Form *f : ui::Forms())
            open += f->objectName() == QLatin1String("frmCus") && f->isVisible();
        QCOMPARE(open, 1);
    }
};

// QTEST_MAIN creates a full QApplication, which these window tests need, unlike the GUI-less main
// used for the library test.
QTEST_MAIN(TstMasterWindows)
#include "tst_masterwindows.moc"
