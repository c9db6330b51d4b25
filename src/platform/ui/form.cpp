/*
 * Implements the window base: a dialog whose client widget, below an optional menu bar, holds the
 * controls, each created by name and place and kept in a list for lookup by name. Handlers attach
 * either to a control's own signal through on(), or to the per-control Handlers table, which the
 * form's event filter serves for key, focus and mouse events; each handler runs under guard. Load
 * registers the window and runs formLoad once, before the first show; the first show also sizes,
 * centres and focuses the window. A window that is not movable is pulled back to its anchored
 * position. The destructor cuts every connection and handler before the controls go.
 */
#include "form.h"

#include "buttons.h"
#include "textfit.h"
#include "chart.h"
#include "datagrid.h"
#include "datepicker.h"
#include "frame.h"
#include "label.h"
#include "line.h"
#include "treeview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <cmath>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>

namespace ui {

namespace {

// The loaded windows in load order: Load appends, and Unload and the destructor remove. Built on
// first use as a function-local static.
QList<Form *> &registry()
{
    static QList<Form *> forms;
    return forms;
}

// The character a key types, as key-press handlers see it; 0 for keys that type none.
int keyAscii(const QKeyEvent *e)
{
    // Tab keys type nothing here; Enter, Esc and Backspace map to their control codes 13, 27 and 8
    // whatever text the event carries.
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    // With Alt held, no character counts as typed.
    if (e->modifiers() & Qt::AltModifier)
        return 0;
    const QString t = e->text();
    if (t.size() != 1)
        return 0;
    const int c = t.at(0).unicode();
    // Printable characters (32 and up, except DEL 127) and the Ctrl+letter codes 1 to 26 pass, so
    // 'A' gives 65; any other control code, or text of more or fewer than one character, gives 0.
    return (c >= 32 && c != 127) || (c >= 1 && c <= 26) ? c : 0;
}

void selectAllOf(QObject *control)
{
    // Selects the whole text of a line edit, a plain text edit or an editable combo; other
    // controls are left as they are.
    if (auto *t = qobject_cast<QLineEdit *>(control))
        t->selectAll();
    else if (auto *t = qobject_cast<QPlainTextEdit *>(control))
        t->selectAll();
    else if (auto *c = qobject_cast<QComboBox *>(control); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

bool isEnter(const QKeyEvent *e)
{
    // The keypad modifier is masked off, so both Enter keys count, but not with Shift, Ctrl or Alt
    // held.
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
           && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

const QList<Form *> &Forms()
{
    return registry();
}

Form::Form(QWidget *owner)
    : QDialog(owner)
{
    // Set before any control is made, so controls placed later inherit the window font.
    setFont(songti(9));
    updateWindowFlags();
    // The client widget holds every control below the menu bar; its filter serves clicks on empty
    // window area as formClick.
    m_client = new QWidget(this);
    m_client->installEventFilter(this);
    placeClient();
}

Form::~Form()
{
    // No handler may run on a window that is half destroyed: focus and other signals still
    // come while the controls go.
    m_closing = true;
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_handlers.clear();
    // Removed here as well as in Unload, so a window destroyed while loaded leaves no dangling
    // pointer in Forms().
    registry().removeAll(this);
    // The controls go while the lists that follow them still exist.
    delete m_menuBar;
    delete m_client;
}

void Form::Load()
{
    // m_loading ignores re-entry while formLoad runs (showing the window calls Load again through
    // setVisible); m_loaded ignores any later call.
    if (m_loaded || m_loading)
        return;
    // m_loading is reset when Load returns, by the rollback's destructor.
    QScopedValueRollback<bool> loading(m_loading, true);
    // A failing load leaves the window loaded, as far as it got.
    m_loaded = true;
    registry().append(this);
    // Captions are fitted before formLoad, so the handler sees the grown geometry.
    growToCaptions();
    guard([this] { formLoad(); }, m_loadErrorStyle);
}

void Form::Unload()
{
    // Clearing the anchor lets the next show take the window's position then as its new anchor.
    m_anchored = false;
    if (m_loaded) {
        // The flag drops before formUnload runs, so an Unload called from the handler does not run
        // it again.
        m_loaded = false;
        guard([this] { formUnload(); });
        registry().removeAll(this);
    }
    // The window is hidden even when it was never loaded.
    if (isVisible())
        hide();
}

void Form::setVisible(bool visible)
{
    // Showing an unloaded window loads it first, so formLoad runs before the window appears.
    if (visible && !m_loaded)
        Load();
    // m_positioned is not cleared by Unload, so a window shown again after Unload keeps its
    // position, size and focus.
    if (visible && !m_positioned) {
        beforeFirstShow();
        m_positioned = true;
    }
    QDialog::setVisible(visible);
    // The anchor is the position the window has once the base call has shown it; WindowActivate
    // may take it again.
    if (visible && !m_anchored) {
        m_anchor = pos();
        m_anchored = true;
    }
}

// Option buttons and check boxes were laid out 12 pixels high for a font that fits there; ours
// needs more. Each takes the height its caption needs, growing evenly up and down, where that
// leaves it inside its container and clear of the controls beside it; elsewhere its caption
// is fitted as it is drawn.
void Form::growToCaptions()
{
    for (QObject *o : std::as_const(m_controls)) {
        auto *button = qobject_cast<QAbstractButton *>(o);
        // Only option buttons and check boxes that have a caption are fitted.
        if (!button || !(qobject_cast<QRadioButton *>(o) || qobject_cast<QCheckBox *>(o)) || button->text().isEmpty())
            continue;
        // The needed height is the tight ink height of the caption as shown, rounded up, plus 2
        // pixels: ink 13.2 pixels high needs 14 + 2 = 16.
        const int need = int(std::ceil(QFontMetricsF(button->font()).tightBoundingRect(shownText(button->text())).height())) + 2;
        const QRect at = button->geometry();
        if (at.height() >= need || !button->parentWidget())
            continue;
        const int more = need - at.height();
        // The extra height is split with the odd pixel at the bottom: 5 more moves the top up 2
        // and the bottom down 3.
        const QRect grown = at.adjusted(0, -(more / 2), 0, more - more / 2);
        if (!button->parentWidget()->rect().contains(grown))
            continue;
        bool clear = true;
        for (QObject *sibling : button->parentWidget()->children()) {
            auto *w = qobject_cast<QWidget *>(sibling);
            // A sibling blocks the growth only if it meets the grown rectangle but not the old
            // one; siblings already overlapping the button do not count.
            if (w && w != button && !w->isWindow() && w->geometry().intersects(grown) && !w->geometry().intersects(at))
                clear = false;
        }
        if (clear)
            button->setGeometry(grown);
    }
}

void Form::beforeFirstShow()
{
    if (m_menuBar) {
        // Polishing the menu bar may change its height; the client size taken before is restored
        // around it.
        const QSize clientSize = m_client->size();
        m_menuBar->ensurePolished();
        keepClientSize(clientSize);
    }
    // Centred on the primary screen's available area by the frame geometry, so the title bar and
    // border are counted.
    if (m_start == StartPosition::CenterScreen) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    }
    if (m_startMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    // Without a focus yet, the first control in the tab order that is enabled, visible within this
    // window and takes Tab focus gets it; deleted controls read as null through QPointer and are
    // skipped.
    if (!focusWidget()) {
        for (const QPointer<QWidget> &w : std::as_const(m_tabOrder)) {
            if (w && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus();
                break;
            }
        }
    }
}

QObject *Form::control(const QString &name) const
{
    // Linear search by object name: with duplicate names the first control added wins; nullptr
    // when none matches.
    for (QObject *c : m_controls)
        if (c->objectName() == name)
            return c;
    return nullptr;
}

int Form::ScaleWidth() const
{
    // Measured on the client area, so the menu bar is not counted.
    return toTwips(m_client->width());
}

int Form::ScaleHeight() const
{
    return toTwips(m_client->height());
}

void Form::setClientSize(double widthTwips, double heightTwips)
{
    // The window gets the size that gives its client area these twips, the menu bar added on top.
    keepClientSize(QSize(toPixels(widthTwips), toPixels(heightTwips)));
}

void Form::setWindowButtons(bool minimize, bool maximize, bool close)
{
    m_minButton = minimize;
    m_maxButton = maximize;
    m_closeButton = close;
    updateWindowFlags();
}

void Form::setBorderStyle(BorderStyle style)
{
    m_border = style;
    updateWindowFlags();
    // A fixed border fixes the current size; any other border frees it again.
    fixSize();
}

void Form::updateWindowFlags()
{
    if (m_border == BorderStyle::None) {
        // A borderless window has no title bar, so the button choices do not apply.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        return;
    }
    // CustomizeWindowHint turns off the default title bar buttons, so only those chosen below
    // show.
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (m_minButton)
        f |= Qt::WindowMinimizeButtonHint;
    // Maximize is offered only on a sizable border.
    if (m_maxButton && m_border == BorderStyle::Sizable)
        f |= Qt::WindowMaximizeButtonHint;
    if (m_closeButton)
        f |= Qt::WindowCloseButtonHint;
    setWindowFlags(f);
}

bool Form::fixedBorder() const
{
    return m_border == BorderStyle::FixedSingle || m_border == BorderStyle::FixedDialog;
}

// A fixed border keeps the window at its size; the operator cannot drag it larger.
void Form::fixSize()
{
    if (fixedBorder()) {
        // setFixedSize sets both minimum and maximum; the else branch undoes that for the other
        // border styles.
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Form::setDefaultButton(QPushButton *button)
{
    button->setDefault(true);
}

int Form::menuBarHeight() const
{
    // The size hint, not the current height, so a menu bar not yet laid out still counts.
    return m_menuBar ? m_menuBar->sizeHint().height() : 0;
}

void Form::placeClient()
{
    const int top = menuBarHeight();
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), top);
    // The client height is clamped to zero when the window is shorter than the menu bar.
    m_client->setGeometry(0, top, width(), std::max(0, height() - top));
}

void Form::ensureMenuBar()
{
    if (m_menuBar)
        return;
    m_menuBar = new QMenuBar(this);
    // Kept inside the window rather than on a platform menu bar, so its height counts in the
    // client layout.
    m_menuBar->setNativeMenuBar(false);
}

// The menu bar grows with its menus and when it is polished; the client area keeps its size.
void Form::keepClientSize(const QSize &clientSize)
{
    // A client of 400x300 with a 22-pixel menu bar gives a window of 400x322.
    const QSize outer(clientSize.width(), clientSize.height() + menuBarHeight());
    if (fixedBorder())
        setFixedSize(outer);
    else
        resize(outer);
    placeClient();
}

// ---- controls -------------------------------------------------------------------------

void Form::addControl(QObject *control)
{
    // Widgets are filtered at once; actions are only listed.
    m_controls.append(control);
    if (control->isWidgetType())
        control->installEventFilter(this);
    // A destroyed control leaves both the list and the handler table, so neither keeps a pointer
    // to it.
    connect(control, &QObject::destroyed, this, [this](QObject *gone) {
        m_controls.removeAll(gone);
        m_handlers.remove(gone);
    });
}

template <class W>
W *Form::placed(W *control, const QString &name, const Place &place, QWidget *container)
{
    // Without a container the control goes on the client area, below the menu bar.
    control->setParent(container ? container : m_client);
    control->setObjectName(name);
    setPlace(control, place);
    // Shown explicitly, as the window may already be visible when the control is added.
    control->show();
    addControl(control);
    return control;
}

QLabel *Form::label(const QString &name, const QString &caption, const Place &place, QWidget *container)
{
    return placed(new Label(caption), name, place, container);
}

QLineEdit *Form::textBox(const QString &name, const Place &place, QWidget *container, int maxLength)
{
    auto *t = new QLineEdit;
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    return placed(t, name, place, container);
}

QPlainTextEdit *Form::multiLineTextBox(const QString &name, const Place &place, QWidget *container)
{
    auto *t = new QPlainTextEdit;
    t->setTabChangesFocus(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return placed(t, name, place, container);
}

QPushButton *Form::button(const QString &name, const QString &caption, const Place &place, QWidget *container)
{
    auto *b = new PushButton(caption);
    // Neither autoDefault nor default: Enter on a focused button is served by handleKey, and a
    // default button comes only through setDefaultButton.
    b->setAutoDefault(false);
    b->setDefault(false);
    return placed(b, name, place, container);
}

QComboBox *Form::comboBox(const QString &name, const Place &place, QWidget *container, bool editable)
{
    auto *c = new QComboBox;
    c->setEditable(editable);
    // No entry is chosen until one is picked: a placeholder keeps the combo from choosing
    // the first entry added.
    c->setPlaceholderText(QStringLiteral(" "));
    if (editable) {
        // Typed text is never added to the list, and no completer fills it in from the entries.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        // Leaving an editable combo must not pick the entry that matches its text: only a
        // pick from the list chooses an entry.
        QObject::disconnect(c->lineEdit(), SIGNAL(editingFinished()), c, nullptr);
        // Typing over the text leaves no entry chosen; the typed text stays.
        connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString &text) {
            // Typing in a combo that has no chosen entry needs nothing here.
            if (c->currentIndex() < 0)
                return;
            const int cursor = c->lineEdit()->cursorPosition();
            // Signals are blocked so that dropping the choice reports no change and the combo's
            // own handlers do not rewrite the text.
            const QSignalBlocker blockCombo(c), blockEdit(c->lineEdit());
            c->setCurrentIndex(-1);
            // Setting the index to -1 clears the edit text, so the typed text and the cursor are
            // put back.
            c->lineEdit()->setText(text);
            c->lineEdit()->setCursorPosition(cursor);
        });
    }
    return placed(c, name, place, container);
}

QCheckBox *Form::checkBox(const QString &name, const QString &caption, const Place &place, QWidget *container)
{
    return placed(new CheckBox(caption), name, place, container);
}

QRadioButton *Form::optionButton(const QString &name, const QString &caption, const Place &place, QWidget *container)
{
    return placed(new OptionButton(caption), name, place, container);
}

Frame *Form::frame(const QString &name, const QString &caption, const Place &place, QWidget *container)
{
    return placed(new Frame(caption), name, place, container);
}

QFrame *Form::pictureBox(const QString &name, const Place &place, QWidget *container, bool border)
{
    auto *p = new QFrame;
    p->setFrameStyle(border ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    return placed(p, name, place, container);
}

DatePicker *Form::datePicker(const QString &name, const Place &place, QWidget *container)
{
    return placed(new DatePicker, name, place, container);
}

TreeView *Form::treeView(const QString &name, const Place &place, QWidget *container)
{
    return placed(new TreeView, name, place, container);
}

QProgressBar *Form::progressBar(const QString &name, const Place &place, QWidget *container)
{
    auto *p = new QProgressBar;
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    return placed(p, name, place, container);
}

DataGrid *Form::dataGrid(const QString &name, const Place &place, QWidget *container)
{
    return placed(new DataGrid, name, place, container);
}

Chart *Form::chart(const QString &name, const Place &place, QWidget *container)
{
    return placed(new Chart, name, place, container);
}

Line *Form::line(const QString &name, double x1, double y1, double x2, double y2, QWidget *container)
{
    // Lines are placed by their ends rather than by a Place, so they bypass placed().
    auto *l = new Line(container ? container : m_client);
    l->setObjectName(name);
    l->setEnds(x1, y1, x2, y2);
    l->show();
    addControl(l);
    return l;
}

QMenu *Form::menu(const QString &name, const QString &caption)
{
    // The client size is taken before the bar is made or grows, so the window grows instead of the
    // client area shrinking.
    const QSize clientSize = m_client->size();
    ensureMenuBar();
    QMenu *m = m_menuBar->addMenu(caption);
    // The name goes on the menu's action, which is what the control list and Click handlers see.
    m->menuAction()->setObjectName(name);
    addControl(m->menuAction());
    keepClientSize(clientSize);
    return m;
}

QAction *Form::menuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    // A caption of "-" makes a separator, which still gets a name and a place in the control list.
    QAction *a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    addControl(a);
    return a;
}

// ---- handlers -------------------------------------------------------------------------

void Form::onClick(QObject *control, std::function<void()> handler)
{
    // An option button answers only when it becomes selected, not when it is cleared; selection
    // from code counts too.
    if (auto *o = qobject_cast<QRadioButton *>(control))
        on(o, &QRadioButton::toggled, [handler = std::move(handler)](bool selected) {
            if (selected)
                handler();
        });
    else if (auto *b = qobject_cast<QAbstractButton *>(control))
        on(b, &QAbstractButton::clicked, std::move(handler));
    else if (auto *a = qobject_cast<QAction *>(control))
        on(a, &QAction::triggered, std::move(handler));
    else if (auto *c = qobject_cast<QComboBox *>(control))
        on(c, &QComboBox::activated, std::move(handler));
    else if (auto *d = qobject_cast<DatePicker *>(control))
        on(d, &DatePicker::Click, std::move(handler));
    else if (auto *g = qobject_cast<DataGrid *>(control))
        on(g, &DataGrid::Click, std::move(handler));
    else if (auto *t = qobject_cast<TreeView *>(control))
        on(t, &TreeView::NodeClick, std::move(handler));
    else {
        // Controls with no click signal of their own are served by the event filter on mouse
        // release.
        m_handlers[control].click = std::move(handler);
        watch(control);
    }
}

void Form::onDblClick(QWidget *control, std::function<void()> handler)
{
    // The grid and the chart report double clicks through their own signals; other controls go
    // through the event filter.
    if (auto *g = qobject_cast<DataGrid *>(control)) {
        on(g, &DataGrid::DblClick, std::move(handler));
        return;
    }
    if (auto *c = qobject_cast<Chart *>(control)) {
        on(c, &Chart::DblClick, std::move(handler));
        return;
    }
    m_handlers[control].dblClick = std::move(handler);
    watch(control);
}

void Form::onChange(QWidget *control, std::function<void()> handler)
{
    // For any other control type the handler is not kept.
    if (auto *t = qobject_cast<QLineEdit *>(control))
        on(t, &QLineEdit::textChanged, std::move(handler));
    else if (auto *t = qobject_cast<QPlainTextEdit *>(control))
        on(t, &QPlainTextEdit::textChanged, std::move(handler));
    else if (auto *c = qobject_cast<QComboBox *>(control))
        on(c, &QComboBox::editTextChanged, std::move(handler));
    else if (auto *d = qobject_cast<QDateEdit *>(control))
        on(d, &QDateEdit::dateChanged, std::move(handler));
}

void Form::onGotFocus(QWidget *control, std::function<void()> handler)
{
    // Served by the event filter; a second call replaces the first handler.
    m_handlers[control].gotFocus = std::move(handler);
    watch(control);
}

void Form::onLostFocus(QWidget *control, std::function<void()> handler)
{
    m_handlers[control].lostFocus = std::move(handler);
    watch(control);
}

void Form::onKeyDown(QWidget *control, std::function<void(int &, Qt::KeyboardModifiers)> handler)
{
    m_handlers[control].keyDown = std::move(handler);
    watch(control);
}

void Form::onKeyPress(QWidget *control, std::function<void(int &)> handler)
{
    m_handlers[control].keyPress = std::move(handler);
    watch(control);
}

void Form::selectAllOnFocus(QWidget *control)
{
    m_handlers[control].selectAll = true;
    watch(control);
}

void Form::watch(QObject *control)
{
    control->installEventFilter(this); // a second install still filters once
}

void Form::setTabOrder(const QList<QWidget *> &order)
{
    m_tabOrder.clear();
    // Chains each control to the next; the list is kept for the first focus given in
    // beforeFirstShow.
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0)
            QWidget::setTabOrder(order[i - 1], order[i]);
        m_tabOrder.append(order[i]);
    }
}

// ---- events ---------------------------------------------------------------------------

bool Form::handleKey(QObject *control, QKeyEvent *e)
{
    // A key sent again with a changed character passes untouched, so the handlers do not see it
    // twice.
    if (m_replaying)
        return false;
    // A copy, so a handler that changes the table does not affect this key.
    const Handlers h = m_handlers.value(control);
    int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    // With key preview the form's handler sees the key before the control's; setting the key to 0
    // swallows it.
    if (m_keyPreview) {
        guard([&] { formKeyDown(key, mods); });
        if (key == 0)
            return true;
    }
    if (h.keyDown) {
        guard([&] { h.keyDown(key, mods); });
        if (key == 0)
            return true;
    }
    // Key press handlers run only for keys that type a character; Tab and Alt combinations skip
    // them.
    const int typed = keyAscii(e);
    if (typed != 0) {
        int ascii = typed;
        if (m_keyPreview) {
            guard([&] { formKeyPress(ascii); });
            if (ascii == 0)
                return true;
        }
        if (h.keyPress) {
            guard([&] { h.keyPress(ascii); });
            if (ascii == 0)
                return true;
        }
        // A handler that changed the character, say 97 to 65, has the key sent to the control
        // again with the new text, and the original is swallowed.
        if (ascii != typed) {
            QKeyEvent instead(QEvent::KeyPress, e->key(), mods, QString(QChar(ascii)), e->isAutoRepeat(), e->count());
            QScopedValueRollback<bool> replaying(m_replaying, true);
            QCoreApplication::sendEvent(control, &instead);
            return true;
        }
    }
    // As everywhere on the desktop, Enter presses the button that has the focus.
    if (auto *b = qobject_cast<QPushButton *>(control); b && isEnter(e)) {
        b->click();
        return true;
    }
    return false;
}

bool Form::eventFilter(QObject *watched, QEvent *e)
{
    if (m_closing)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress:
        if (watched != m_client && handleKey(watched, static_cast<QKeyEvent *>(e)))
            return true;
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        // The control that had the focus when the window went to the back gets it again:
        // that is no new entry into the control.
        const bool returning = reason == Qt::ActiveWindowFocusReason && watched == m_lastFocus;
        m_lastFocus = watched;
        // Focus coming back from a popup, such as a combo's list, is no new entry either.
        if (returning || reason == Qt::PopupFocusReason)
            break;
        const Handlers h = m_handlers.value(watched);
        if (h.selectAll)
            selectAllOf(watched);
        if (h.gotFocus)
            guard(h.gotFocus);
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        // Lost focus runs only while the window is loaded and visible, and not when another window
        // or a popup takes the focus.
        if (!m_loaded || !isVisible() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (const auto fn = m_handlers.value(watched).lostFocus)
            guard(fn);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(e);
        auto *w = static_cast<QWidget *>(watched);
        // A click counts for the control it landed on, not for the container under it.
        if (me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint())
            || w->childAt(me->position().toPoint()))
            break;
        // A click on empty client area is the form's own Click.
        if (watched == m_client) {
            guard([this] { formClick(); });
            return true;
        }
        if (const auto fn = m_handlers.value(watched).click) {
            guard(fn);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (const auto fn = m_handlers.value(watched).dblClick) {
            guard(fn);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, e);
}

bool Form::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !m_closing) {
        // Where the window system finally put the window.
        if (!m_movable && isVisible()) {
            m_anchor = pos();
            m_anchored = true;
        }
        // formActivate runs on every activation of a loaded window, the first show included.
        if (m_loaded)
            guard([this] { formActivate(); });
    }
    return QDialog::event(e);
}

void Form::moveEvent(QMoveEvent *e)
{
    QDialog::moveEvent(e);
    // A window that may not move returns to its anchor: a drag from 100,100 to 300,200 is undone.
    if (m_movable || !m_anchored || m_closing || !isVisible() || pos() == m_anchor)
        return;
    // The move back is queued rather than done inside the move event, and checks again when it
    // runs, as the window may be made movable or hidden meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_movable && m_anchored && isVisible())
                move(m_anchor);
        },
        Qt::QueuedConnection);
}

void Form::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // The client area follows every resize before formResize sees the new size.
    placeClient();
    if (m_loaded && !m_closing)
        guard([this] { formResize(); });
}

void Form::closeEvent(QCloseEvent *e)
{
    // Closing unloads, which runs formUnload and hides the window, and the close is always
    // accepted.
    Unload();
    e->accept();
}

void Form::keyPressEvent(QKeyEvent *e)
{
    QWidget *focus = focusWidget();
    // Keys reach the window itself here when no control holds the focus, and the form's handlers
    // serve them once.
    if ((!focus || focus == this) && handleKey(this, e))
        return;
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Esc never closes a window by itself: only through its cancel button.
        if (m_cancel && m_cancel->isVisible() && m_cancel->isEnabled())
            m_cancel->click();
        // Accepting keeps the key from QDialog's own Esc handling, which would reject the window.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace ui
