#pragma once

#include "controls.h"
#include "datepicker.h"
#include "frame.h"
#include "guard.h"

#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <functional>
#include <type_traits>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ui {

class Chart;
class DataGrid;
class Line;
class TreeView;

enum class StartPosition { Default, CenterOwner, CenterScreen };
// The window's border: sizable, or fixed (the operator cannot change the size), or none.
enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };

// The base of every window. A window makes its controls in its constructor, in twips and
// under the names of its control table, and reacts through the hooks below; every hook and
// every handler registered here runs under the guard, so no exception ever leaves one.
//
// Life of a window: Load (first show, or an explicit call) runs formLoad; the first show and
// every change of size run formResize; becoming the active window runs formActivate; Unload
// (also the close box) runs formUnload, hides the window and takes it out of Forms().
// Handlers stop before the window is destroyed.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *owner = nullptr);
    ~Form() override;

    void Load();
    void Unload();
    bool isLoaded() const { return m_loaded; }

    // Every control of the window, those inside frames and picture boxes and the menu
    // entries included, in the order they were made.
    const QList<QObject *> &Controls() const { return m_controls; }
    int ControlCount() const { return int(m_controls.size()); }
    QObject *control(const QString &name) const;

    // The client area: the window below its menu bar. Places on the window are relative to it.
    QWidget *client() const { return m_client; }
    int ScaleWidth() const;
    int ScaleHeight() const;
    void setClientSize(double widthTwips, double heightTwips);

    void setStartPosition(StartPosition position) { m_start = position; }
    // Opens maximised.
    void setStartMaximized(bool on) { m_startMaximized = on; }
    void setBorderStyle(BorderStyle style);
    // Title-bar buttons: the minimise and maximise buttons and the close box.
    void setWindowButtons(bool minimize, bool maximize, bool close = true);
    // A window that is not movable goes back to its place when it is dragged away.
    void setMovable(bool on) { m_movable = on; }
    // How a failure of formLoad is shown ("[" number "] " description, information icon,
    // "系统提示" unless set).
    void setLoadErrorStyle(const BoxStyle &style) { m_loadErrorStyle = style; }
    // Esc presses the cancel button; Enter presses the default button.
    void setCancelButton(QAbstractButton *button) { m_cancel = button; }
    void setDefaultButton(QPushButton *button);
    // With key preview, formKeyDown and formKeyPress see each key before the control does.
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool keyPreview() const { return m_keyPreview; }
    // The order in which Tab visits the controls, first to last; the first takes the focus
    // when the window opens unless a load handler put it elsewhere. Hidden and disabled
    // controls are passed over.
    void setTabOrder(const QList<QWidget *> &order);

    // Controls, placed in twips on the window's client area or in a container (frame,
    // picture box). Names are the control tables' names; arrays as "txtInput(0)".
    QLabel *label(const QString &name, const QString &caption, const Place &place, QWidget *container = nullptr);
    QLineEdit *textBox(const QString &name, const Place &place, QWidget *container = nullptr, int maxLength = 0);
    // Multi-line, with a vertical scroll bar.
    QPlainTextEdit *multiLineTextBox(const QString &name, const Place &place, QWidget *container = nullptr);
    QPushButton *button(const QString &name, const QString &caption, const Place &place, QWidget *container = nullptr);
    // Editable: a text box with a drop-down list; otherwise a list to pick from only.
    QComboBox *comboBox(const QString &name, const Place &place, QWidget *container = nullptr, bool editable = true);
    QCheckBox *checkBox(const QString &name, const QString &caption, const Place &place, QWidget *container = nullptr);
    // Option buttons in one container form one group.
    QRadioButton *optionButton(const QString &name, const QString &caption, const Place &place,
                               QWidget *container = nullptr);
    Frame *frame(const QString &name, const QString &caption, const Place &place, QWidget *container = nullptr);
    QFrame *pictureBox(const QString &name, const Place &place, QWidget *container = nullptr, bool border = true);
    DatePicker *datePicker(const QString &name, const Place &place, QWidget *container = nullptr);
    DataGrid *dataGrid(const QString &name, const Place &place, QWidget *container = nullptr);
    Chart *chart(const QString &name, const Place &place, QWidget *container = nullptr);
    TreeView *treeView(const QString &name, const Place &place, QWidget *container = nullptr);
    // Min 0, Max 100, Value 0; no text.
    QProgressBar *progressBar(const QString &name, const Place &place, QWidget *container = nullptr);
    Line *line(const QString &name, double x1, double y1, double x2, double y2, QWidget *container = nullptr);
    // A menu of the menu bar and its items; an item captioned "-" is a separator.
    QMenu *menu(const QString &name, const QString &caption);
    QAction *menuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut = {});
    QMenuBar *menuBar() const { return m_menuBar; }
    // A control made elsewhere joins the end of the list.
    void addControl(QObject *control);

    // Handlers, each run under the guard.
    template <class Sender, class Signal, class F>
    QMetaObject::Connection on(Sender *sender, Signal signal, F handler);
    // Click: a button or menu item pressed, an option button selected (by the operator or
    // by code), an entry picked from a combo's list, a date picker clicked, a grid or tree
    // node clicked, or a click on a label, frame or picture box.
    void onClick(QObject *control, std::function<void()> handler);
    void onDblClick(QWidget *control, std::function<void()> handler);
    // Change: the text of a text or combo box, the date of a date picker.
    void onChange(QWidget *control, std::function<void()> handler);
    void onGotFocus(QWidget *control, std::function<void()> handler);
    // LostFocus: the focus moved to another control of the window (not when another window
    // comes to the front, nor when the window closes).
    void onLostFocus(QWidget *control, std::function<void()> handler);
    // key is a Qt::Key; setting it to 0 swallows the key.
    void onKeyDown(QWidget *control, std::function<void(int &key, Qt::KeyboardModifiers modifiers)> handler);
    // keyAscii is the typed character (13 Enter, 27 Esc, 8 Backspace); 0 swallows it,
    // another character is typed instead.
    void onKeyPress(QWidget *control, std::function<void(int &keyAscii)> handler);
    // Entering the box selects its whole text (before its GotFocus handler runs).
    void selectAllOnFocus(QWidget *control);

    void setVisible(bool visible) override;

protected:
    virtual void formLoad() {}
    virtual void formActivate() {}
    virtual void formResize() {}
    virtual void formUnload() {}
    virtual void formClick() {}
    virtual void formKeyDown(int &key, Qt::KeyboardModifiers modifiers) { Q_UNUSED(key) Q_UNUSED(modifiers) }
    virtual void formKeyPress(int &keyAscii) { Q_UNUSED(keyAscii) }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Handlers {
        std::function<void()> click;
        std::function<void()> dblClick;
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
        std::function<void(int &, Qt::KeyboardModifiers)> keyDown;
        std::function<void(int &)> keyPress;
        bool selectAll = false;
    };

    template <class W>
    W *placed(W *control, const QString &name, const Place &place, QWidget *container);
    void watch(QObject *control);
    void ensureMenuBar();
    void keepClientSize(const QSize &clientSize);
    int menuBarHeight() const;
    void placeClient();
    void updateWindowFlags();
    bool fixedBorder() const;
    void fixSize();
    void beforeFirstShow();
    void growToCaptions();
    bool handleKey(QObject *control, QKeyEvent *event);

    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QList<QObject *> m_controls;
    QHash<QObject *, Handlers> m_handlers;
    QList<QMetaObject::Connection> m_connections;
    QList<QPointer<QWidget>> m_tabOrder;
    QPointer<QAbstractButton> m_cancel;
    QPointer<QObject> m_lastFocus;
    StartPosition m_start = StartPosition::CenterOwner;
    BorderStyle m_border = BorderStyle::Sizable;
    BoxStyle m_loadErrorStyle = kNoteNumbered;
    QPoint m_anchor;
    bool m_minButton = true;
    bool m_maxButton = true;
    bool m_closeButton = true;
    bool m_startMaximized = false;
    bool m_movable = true;
    bool m_anchored = false;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_keyPreview = false;
    bool m_replaying = false;
    bool m_positioned = false;
    bool m_closing = false;
};

// The windows loaded now, in the order they were loaded.
const QList<Form *> &Forms();

template <class Sender, class Signal, class F>
QMetaObject::Connection Form::on(Sender *sender, Signal signal, F handler)
{
    const QMetaObject::Connection c =
        QObject::connect(sender, signal, this, [handler = std::move(handler)](auto &&...args) mutable {
            guard([&] {
                if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                    handler(args...);
                else
                    handler();
            });
        });
    m_connections.append(c);
    return c;
}

} // namespace ui
