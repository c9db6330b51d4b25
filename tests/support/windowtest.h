#pragma once

#include "company.h"
#include "datagrid.h"
#include "dereport.h"
#include "documents.h"
#include "form.h"
#include "globals.h"
#include "operator.h"
#include "pointer.h"
#include "testfolder.h"
#include "textvalues.h"
#include "treeview.h"
#include "uitest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

// Finding a window's controls by their names, and pressing them, in window tests.
namespace wintest {

// Where the tests of the document windows start: a database of the test's own with the master
// data of docs::fillMasterData, the report connection on it, admin logged in and the company
// loaded. Its end lets all of it go.
class SignedInFolder {
public:
    SignedInFolder()
    {
        m_folder.connect();
        biz::deReport().Initialize();
        docs::fillMasterData();
        shell::CurrentOperator() = docs::loaded<biz::Operator>(QStringLiteral("admin"));
        shell::CurrentCompany() = std::make_shared<biz::Company>();
        shell::CurrentCompany()->GetData();
    }
    ~SignedInFolder()
    {
        shell::CurrentOperator().reset();
        shell::CurrentCompany().reset();
        ui::setMousePointer(ui::MousePointer::Default);
    }
    SignedInFolder(const SignedInFolder &) = delete;
    SignedInFolder &operator=(const SignedInFolder &) = delete;

private:
    TestFolder m_folder;
};

template <class T = QWidget>
T *child(const QObject &w, const QString &name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qWarning("no control %s in %s", qPrintable(name), qPrintable(w.objectName()));
    return found;
}

inline QLineEdit *box(const QObject &w, const QString &name) { return child<QLineEdit>(w, name); }
inline ui::DataGrid *grid(const QObject &w, const QString &name) { return child<ui::DataGrid>(w, name); }
inline QPushButton *button(const QObject &w, const QString &name) { return child<QPushButton>(w, name); }

inline void click(const QObject &w, const QString &name)
{
    QTest::mouseClick(button(w, name), Qt::LeftButton);
}

// On the option's circle: a click beside its caption misses it.
inline void choose(const QObject &w, const QString &option)
{
    auto *o = child<QRadioButton>(w, option);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
}

// Types a quick code and takes the first match with Enter.
inline void typeAndTake(QLineEdit *code, const QString &text)
{
    code->setFocus();
    code->clear();
    QTest::keyClicks(code, text);
    QTest::keyClick(code, Qt::Key_Return);
}

// A mouse click on the label of a tree's node, as the operator gives it.
inline void clickNode(ui::TreeView &tree, const QString &key)
{
    const ui::TreeNode node = tree.Node(key);
    QVERIFY2(node, qPrintable(key));
    tree.setSelectedItem(node);
    tree.scrollToItem(tree.currentItem());
    const QRect r = tree.visualItemRect(tree.currentItem());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, r.center());
}

inline QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Presses the owner's button that opens a modal dialog, lets `drive` work in the dialog as the
// active window and leaves it (with its cmdExit when the driver has not), then gives the owner
// its activation back, as the window system does.
inline void inDialog(QWidget &owner, const QString &button, const QString &dialog,
                     const std::function<void(ui::Form &)> &drive)
{
    uitest::ScriptedModals modals;
    modals.expect(dialog, [&](ui::Form &f) {
        f.activateWindow();
        QTRY_VERIFY(f.isActiveWindow());
        drive(f);
        if (f.isVisible())
            click(f, QStringLiteral("cmdExit"));
    });
    click(owner, button);
    QCOMPARE(modals.pending(), 0);
    owner.activateWindow();
    QTRY_VERIFY(owner.isActiveWindow());
}

// What the number dialog showed after a save.
struct Saved {
    QString caption, label, number;
};

// Saves through an entry window's button: confirms, and notes the number dialog's texts.
inline Saved pressSave(QWidget &window, const QString &button, uitest::ScriptedMessages &boxes)
{
    Saved saved;
    uitest::ScriptedModals modals;
    boxes.expect(QStringLiteral("确认此次操作吗?"), ui::MsgAnswer::Yes);
    modals.expect(QStringLiteral("frmID"), [&](ui::Form &f) {
        saved.caption = f.windowTitle();
        saved.label = ui::textOf(f.control(QStringLiteral("lbl")));
        saved.number = ui::textOf(f.control(QStringLiteral("Text1")));
        click(f, QStringLiteral("cmdOk"));
    });
    click(window, button);
    return saved;
}

} // namespace wintest
