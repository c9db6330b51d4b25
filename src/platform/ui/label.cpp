#include "label.h"

#include "textfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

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

void Label::paintEvent(QPaintEvent *e)
{
    if (text().isEmpty())
        return QLabel::paintEvent(e); // a picture
    const QRect box = contentsRect();
    const QString shown = shownText(text());
    const QFontMetrics fm = fontMetrics();
    const bool lines = shown.contains(QLatin1Char('\n'))
                       || (wordWrap() && fm.horizontalAdvance(shown) > box.width()
                           && fm.boundingRect(box, int(alignment()) | Qt::TextWordWrap, shown).height() <= box.height());
    const int flags = Qt::TextShowMnemonic | Qt::TextDontClip;
    QPainter p(this);
    drawFrame(&p);
    if (lines) {
        // Lines that fit keep the label's wrapping; at the top, they start as one line would.
        const bool top = !(alignment() & (Qt::AlignVCenter | Qt::AlignBottom));
        const int lift = top ? qRound(fm.ascent() - emAscent(font())) : 0;
        style()->drawItemText(&p, box.adjusted(0, -lift, 0, 0), int(alignment()) | Qt::TextWordWrap | flags, palette(),
                              isEnabled(), text(), foregroundRole());
        return;
    }
    const FittedLine fitted = fitLine(font(), text(), box, alignment(), smallestSize(font()));
    p.setFont(fitted.font);
    style()->drawItemText(&p, fitted.line, Qt::AlignLeft | Qt::AlignTop | flags, palette(), isEnabled(), text(),
                          foregroundRole());
}

} // namespace ui
