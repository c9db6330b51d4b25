/*
 * Helpers that let code written in twips, design fonts, colour codes and caption or text
 * properties drive ordinary Qt widgets. Geometry goes from twips to pixels through toPixels and
 * back through toTwips. Text and colour helpers pick the Qt property or palette role from the
 * widget's concrete class, testing classes in a fixed order. The option and combo helpers add what
 * those widgets lack when set from code: clearing a whole exclusive group, and a Click for a
 * choice made by code. The startup hook installs the program locale before any window is made.
 */
#include "controls.h"

#include "fonts.h"
#include "frame.h"
#include "programlocale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace ui {

// Every program with windows speaks Chinese from its start, before its first window.
Q_COREAPP_STARTUP_FUNCTION(useProgramLocale)

QRect toPixels(const Place &place)
{
    // Each edge is rounded on its own, so the right edge can differ from rounding left plus width.
    // With 15 twips to a pixel, left 100 and width 100 give 7 and 7 pixels (100 / 15 = 6.67), so
    // the right edge lands at 14, where 200 twips alone would round to 13.
    return QRect(toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height));
}

Place placeOf(const QWidget *control)
{
    const QRect g = control->geometry();
    // A place read back from pixels is always a multiple of 15 twips, so a place that is set and
    // then read back changes: 100 twips becomes 7 pixels, which reads back as 105.
    return Place{toTwips(g.x()), toTwips(g.y()), toTwips(g.width()), toTwips(g.height())};
}

void setPlace(QWidget *control, const Place &place)
{
    control->setGeometry(toPixels(place));
}

QFont songti(double pointSize, bool bold)
{
    // The program's fonts are loaded on every request, before the family is looked up, so the
    // QFont is made once they are registered.
    loadProgramFonts();
    QFont f(QString::fromLatin1(kSongtiFamily));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QString textOf(const QObject *control)
{
    // The first class that matches wins, so the order matters: a top-level QLabel reports its
    // text, not its window title. Any object that matches none of these gives an empty string.
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *e = qobject_cast<const QPlainTextEdit *>(control))
        return e->toPlainText();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(control))
        return g->title();
    if (auto *d = qobject_cast<const QDateEdit *>(control))
        return d->text();
    if (auto *a = qobject_cast<const QAction *>(control))
        return a->text();
    // Only a top-level window reports its title; an ordinary container widget gives an empty
    // string.
    if (auto *w = qobject_cast<const QWidget *>(control); w && w->isWindow())
        return w->windowTitle();
    return QString();
}

void setTextOf(QObject *control, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(control))
        e->setText(text);
    else if (auto *e = qobject_cast<QPlainTextEdit *>(control))
        e->setPlainText(text);
    else if (auto *c = qobject_cast<QComboBox *>(control)) {
        if (c->isEditable()) {
            // Without resetting the index first, the entry chosen before would stay current under
            // the new text.
            c->setCurrentIndex(-1);
            c->setEditText(text);
        } else {
            // A fixed list can only show its entries. findText gives -1 for text that is not in
            // the list, which leaves the combo with no entry chosen.
            c->setCurrentIndex(c->findText(text));
        }
    } else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(text);
    else if (auto *g = qobject_cast<QGroupBox *>(control))
        g->setTitle(text);
    else if (auto *a = qobject_cast<QAction *>(control))
        a->setText(text);
    else if (auto *w = qobject_cast<QWidget *>(control); w && w->isWindow())
        w->setWindowTitle(text);
}

// ---- colours --------------------------------------------------------------------------

QColor vbColor(quint32 code)
{
    // High bit clear: a plain colour laid out 0x00BBGGRR, red in the low byte. For example
    // 0x0080FF00 gives red 0, green 255, blue 128.
    if (!(code & 0x80000000u))
        return QColor(int(code & 0xFF), int((code >> 8) & 0xFF), int((code >> 16) & 0xFF));
    const QPalette p = QApplication::palette();
    // High bit set: only the low byte picks the system colour, read from the application palette
    // at the time of the call. A colour already returned does not follow later palette changes. An
    // unknown index falls back to the window colour.
    switch (code & 0xFF) {
    case 0x00: return p.color(QPalette::Midlight);        // scroll bars
    case 0x01: return p.color(QPalette::Dark);            // desktop
    case 0x02: return p.color(QPalette::Highlight);       // active title bar
    case 0x03: return p.color(QPalette::Mid);             // inactive title bar
    case 0x04: return p.color(QPalette::Window);          // menu bar
    case 0x05: return p.color(QPalette::Base);            // window background
    case 0x06: return p.color(QPalette::Shadow);          // window frame
    case 0x07: return p.color(QPalette::WindowText);      // menu text
    case 0x08: return p.color(QPalette::Text);            // window text
    case 0x09: return p.color(QPalette::HighlightedText); // title-bar text
    case 0x0A:                                             // active border
    case 0x0B: return p.color(QPalette::Window);          // inactive border
    case 0x0C: return p.color(QPalette::Dark);            // application workspace
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    case 0x0F: return p.color(QPalette::Button);          // button face
    case 0x10: return p.color(QPalette::Dark);            // button shadow
    case 0x11: return p.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return p.color(QPalette::ButtonText);
    case 0x13: return p.color(QPalette::Disabled, QPalette::WindowText);
    case 0x14: return p.color(QPalette::Light);
    case 0x15: return p.color(QPalette::Shadow);
    case 0x16: return p.color(QPalette::Midlight);
    case 0x17: return p.color(QPalette::ToolTipText);
    case 0x18: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Window);
    }
}

namespace {

// Boxes are the controls whose colours live in the Base and Text roles rather than the Window
// ones.
bool isBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractItemView *>(w);
}

QPalette::ColorRole backRole(const QWidget *w)
{
    if (isBox(w))
        return QPalette::Base;
    if (qobject_cast<const QPushButton *>(w))
        return QPalette::Button;
    return QPalette::Window;
}

QPalette::ColorRole foreRole(const QWidget *w)
{
    if (isBox(w))
        return QPalette::Text;
    if (qobject_cast<const QPushButton *>(w))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

} // namespace

void setBackColor(QWidget *control, const QColor &color)
{
    QPalette p = control->palette();
    p.setColor(backRole(control), color);
    control->setPalette(p);
    // A Window-role background shows only when the widget fills its own background, so labels and
    // frames need auto-fill. Base and Button roles are drawn by the style and need no such step.
    if (backRole(control) == QPalette::Window)
        control->setAutoFillBackground(true);
}

void setForeColor(QWidget *control, const QColor &color)
{
    // A frame's colour is its caption's, not that of the controls inside.
    if (auto *frame = qobject_cast<Frame *>(control))
        return frame->setCaptionColor(color);
    QPalette p = control->palette();
    // Only the Active and Inactive groups get the colour. The Disabled group keeps the palette's
    // grey, which is how a disabled control greys its text.
    p.setColor(QPalette::Active, foreRole(control), color);
    p.setColor(QPalette::Inactive, foreRole(control), color);
    control->setPalette(p);
}

QColor backColor(const QWidget *control)
{
    return control->palette().color(backRole(control));
}

QColor foreColor(const QWidget *control)
{
    if (auto *frame = qobject_cast<const Frame *>(control))
        return frame->captionColor();
    // Reads the Active group, the one setForeColor writes.
    return control->palette().color(QPalette::Active, foreRole(control));
}

void setLocked(QWidget *box, bool locked)
{
    // Any other widget is left as it is; only these three classes have a read-only mode.
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->setReadOnly(locked);
    else if (auto *e = qobject_cast<QPlainTextEdit *>(box))
        e->setReadOnly(locked);
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(box))
        s->setReadOnly(locked);
}

// ---- option buttons and combo boxes -----------------------------------------------------

void setOptionValue(QRadioButton *option, bool value)
{
    if (value) {
        // Checking an option in an auto-exclusive group clears its siblings by itself.
        option->setChecked(true);
        return;
    }
    // An exclusive group does not let its selected option be cleared.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    // Exclusivity is restored afterwards, so later clicks still switch between the options of the
    // group.
    option->setAutoExclusive(exclusive);
}

int ListIndex(const QComboBox *combo)
{
    return combo->currentIndex();
}

void setListIndex(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    // QComboBox emits activated only for picks by the user. It is emitted here by hand, so
    // handlers of a pick run for a choice made by code too, even when the index was already
    // current. An index of -1 emits nothing.
    if (index >= 0)
        emit combo->activated(index);
}

} // namespace ui
