#pragma once

#include "controls.h"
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
class QDateEdit;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class Chart;
class DataGrid;
class Line;

enum class StartPosition { Default, CenterOwner, CenterScreen };

// The base of every window. A window makes its controls in its constructor, in twips and
// under the names of its control table, and reacts through the hooks below; every hook and
// every handler registered here runs under the guard, so no exception ever leaves one.
//
// Life of a window: Load (first show, or an explicit call) runs formLoad; the first show and
// every change of size run formResize; becoming the active window runs formActivate; Unload
// (also the close box) runs formUnload, hides the window and takes it out of Forms().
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
    // Title-bar buttons: the minimise and maximise buttons and the close box.
    void setWindowButtons(bool minimize, bool maximize, bool close = true);
    // Esc presses the cancel button; Enter presses the default button.
    void setCancelButton(QAbstractButton *button) { m_cancel = button; }
    void setDefaultButton(QPushButton *button);
    // With key preview, formKeyDown and formKeyPress see each key before the control does.
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool keyPreview() const { return m_keyPreview; }

    // Controls, placed in twips on the window's client area or in a container (frame,
    // picture box). Names are the control tables' names; arrays as "txtInput(0)".
    QLabel *label(const QString &name, const QString &caption, const Place &place, QWidget *container = nullptr);
    QLineEdit *textBox(const QString &name, const Place &place, QWidget *container = nullptr, int maxLength = 0);
    QPlainTextEdit *multiLineTextBox(const QString &name, const Place &place, QWidget *container = nullptr);
    QPushButton *button(const QString &name, const QString &caption, const Place &place, QWidget *container = nullptr);
    QComboBox *comboBox(const QString &name, const Place &place, QWidget *container = nullptr, bool editable = true);
    QCheckBox *checkBox(const QString &name, const QString &caption, const Place &place, QWidget *container = nullptr);
    QRadioButton *optionButton(const QString &name, const QString &caption, const Place &place,
                               QWidget *container = nullptr);
    QGroupBox *frame(const QString &name, const QString &caption, const Place &place, QWidget *container = nullptr);
    QFrame *pictureBox(const QString &name, const Place &place, QWidget *container = nullptr, bool border = true);
    QDateEdit *datePicker(const QString &name, const Place &place, QWidget *container = nullptr);
    DataGrid *dataGrid(const QString &name, const Place &place, QWidget *container = nullptr);
    Chart *chart(const QString &name, const Place &place, QWidget *container = nullptr);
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
    void onClick(QObject *control, std::function<void()> handler);
    void onDblClick(QWidget *control, std::function<void()> handler);
    void onChange(QWidget *control, std::function<void()> handler);
    void onGotFocus(QWidget *control, std::function<void()> handler);
    // key is a Qt::Key; setting it to 0 swallows the key.
    void onKeyDown(QWidget *control, std::function<void(int &key, Qt::KeyboardModifiers modifiers)> handler);
    // keyAscii is the typed character (13 Enter, 27 Esc, 8 Backspace); 0 swallows it,
    // another character is typed instead.
    void onKeyPress(QWidget *control, std::function<void(int &keyAscii)> handler);
    // Entering the box selects its whole text.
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
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Handlers {
        std::function<void()> click;
        std::function<void()> dblClick;
        std::function<void()> gotFocus;
        std::function<void(int &, Qt::KeyboardModifiers)> keyDown;
        std::function<void(int &)> keyPress;
    };

    template <class W>
    W *placed(W *control, const QString &name, const Place &place, QWidget *container);
    void ensureMenuBar();
    void keepClientSize(const QSize &clientSize);
    int menuBarHeight() const;
    void placeClient();
    bool handleKey(QObject *control, QKeyEvent *event);

    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QList<QObject *> m_controls;
    QHash<QObject *, Handlers> m_handlers;
    QPointer<QAbstractButton> m_cancel;
    StartPosition m_start = StartPosition::CenterOwner;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_keyPreview = false;
    bool m_replaying = false;
    bool m_positioned = false;
};

// The windows loaded now, in the order they were loaded.
const QList<Form *> &Forms();

template <class Sender, class Signal, class F>
QMetaObject::Connection Form::on(Sender *sender, Signal signal, F handler)
{
    return QObject::connect(sender, signal, this, [handler = std::move(handler)](auto &&...args) mutable {
        guard([&] {
            if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                handler(args...);
            else
                handler();
        });
    });
}

} // namespace ui
