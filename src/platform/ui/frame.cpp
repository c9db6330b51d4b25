#include "frame.h"

#include "textfit.h"

#include <QPainter>
#include <QStyle>

namespace ui {

namespace {

constexpr int kCaptionLeft = 6;

} // namespace

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

void Frame::setBorder(bool on)
{
    m_border = on;
    update();
}

void Frame::setCaptionColor(const QColor &color)
{
    m_captionColor = color;
    update();
}

QColor Frame::captionColor() const
{
    return m_captionColor.isValid() ? m_captionColor : palette().color(QPalette::Active, QPalette::WindowText);
}

// The band is as high as the caption's glyphs, so that it fits above controls placed at the
// frame's design top (240 twips) whatever the font's line spacing.
int Frame::captionBand() const
{
    if (title().isEmpty())
        return 0;
    return fontMetrics().tightBoundingRect(shownText(title())).height() + 2;
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int band = captionBand();
    if (m_border) {
        const QRect box = rect().adjusted(0, band / 2, -1, -1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(box.adjusted(1, 1, 0, 0));
    }
    if (band == 0)
        return;
    const QFontMetrics fm = fontMetrics();
    const QString shown = shownText(title());
    // The glyphs' top one pixel below the frame's top.
    const int baseline = 1 - fm.tightBoundingRect(shown).top();
    const QRect text(kCaptionLeft + 2, baseline - fm.ascent(), fm.horizontalAdvance(shown) + 2, fm.height());
    // The border does not run through the caption.
    p.fillRect(QRect(kCaptionLeft, 0, text.width() + 4, band), palette().brush(backgroundRole()));
    QPalette caption = palette();
    if (m_captionColor.isValid())
        caption.setColor(QPalette::WindowText, m_captionColor);
    style()->drawItemText(&p, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption, isEnabled(),
                          title(), QPalette::WindowText);
}

} // namespace ui
