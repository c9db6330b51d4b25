#include "label.h"

#include <QEvent>

namespace ui {

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // The label is its own buddy so that it keeps its access key; event() decides where
    // the focus goes when the key is pressed.
    setBuddy(this);
}

bool Label::event(QEvent *e)
{
    if (e->type() != QEvent::Shortcut)
        return QLabel::event(e);
    // Labels stand in the focus chain in their tab order; the next control that can take
    // the focus gets it.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == window() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::ShortcutFocusReason);
            break;
        }
    }
    return true;
}

} // namespace ui
