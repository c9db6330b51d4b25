/*
 * Places one line of caption text in a box by the extent of its ink rather than by its line
 * height. fitLine strips access-key marks with shownText and measures the caption at its design
 * size. While the ink overflows the box, it measures again half a point smaller. It then aligns
 * the line, where top alignment puts the baseline emAscent below the box top, and moves it the
 * least whole-pixel distance that brings the ink inside. emAscent reads the font's own tables and
 * caches the result per font.
 */
#include "textfit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>

#include <cmath>

namespace ui {

qreal emAscent(const QRawFont &raw)
{
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    // Both tables must be long enough for the fields read: 16-bit big-endian values at offset 68
    // of OS/2 and offset 18 of head. Otherwise, or when either value is not positive, the font's
    // own ascent is used.
    if (os2.size() >= 70 && head.size() >= 20) {
        const auto be16 = [](const QByteArray &b, int at) { return qint16((uchar(b[at]) << 8) | uchar(b[at + 1])); };
        const int unitsPerEm = quint16(be16(head, 18));
        const int typoAscender = be16(os2, 68);
        // Example: a 16-pixel font with typoAscender 880 and unitsPerEm 1000 gives 16 × 880 / 1000
        // = 14.08 pixels.
        if (unitsPerEm > 0 && typoAscender > 0)
            return raw.pixelSize() * typoAscender / unitsPerEm;
    }
    return raw.ascent();
}

qreal emAscent(const QFont &font)
{
    // Per font: reading the tables on every paint would cost more than the paint.
    static QHash<QString, qreal> ascents;
    // The first call for a font key computes the value, and every later call with that key reuses
    // it for the rest of the program.
    const QString key = font.key();
    auto it = ascents.constFind(key);
    if (it == ascents.constEnd())
        it = ascents.insert(key, emAscent(QRawFont::fromFont(font)));
    return *it;
}

QString shownText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        // The first "&" of "&&" is skipped and the second kept. A lone "&" at the very end has
        // nothing after it and is kept as it is.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

double smallestSize(const QFont &font)
{
    return font.pointSizeF() * kSmallestShare;
}

namespace {

// The least move that brings [from, from + length) inside [start, start + room); none when it
// is larger than the room.
qreal inward(qreal from, qreal length, qreal start, qreal room)
{
    // Example: ink at 10, 20 long, in a box from 12 with room 30 moves +2. Ink at 30, 20 long,
    // moves 42 − 50 = −8.
    if (length > room)
        return 0;
    if (from < start)
        return start - from;
    if (from + length > start + room)
        return start + room - (from + length);
    return 0;
}

// A moved edge lands on whole pixels on the side that keeps the ink inside.
int snapped(qreal value, qreal move)
{
    // The 1e-6 tolerance keeps an edge that is already whole, give or take rounding error, from
    // moving one pixel further.
    if (move > 0)
        return int(std::ceil(value - 1e-6));
    if (move < 0)
        return int(std::floor(value + 1e-6));
    return qRound(value);
}

} // namespace

FittedLine fitLine(const QFont &font, const QString &caption, const QRect &box, Qt::Alignment align, double smallest)
{
    const QString shown = shownText(caption);
    const double design = font.pointSizeF();
    QFont f = font;
    // Example: a design size of 9 with smallest 6.75 tries 9, 8.5, 8, 7.5 and 7, and keeps 7
    // because 6.5 is below 6.75. A design size of zero or less, as pointSizeF gives for a
    // pixel-sized font, is never shrunk.
    for (double size = design;; size -= 0.5) {
        if (size != design)
            f.setPointSizeF(size);
        const QFontMetricsF fm(f);
        const qreal advance = fm.horizontalAdvance(shown);
        const QRectF ink = fm.tightBoundingRect(shown);
        qreal x = box.left();
        if (align & Qt::AlignRight)
            x += box.width() - advance;
        else if (align & Qt::AlignHCenter)
            x += (box.width() - advance) / 2;
        qreal top = box.top();
        // Top alignment moves the line up by ascent − emAscent, so the baseline at top + ascent
        // lands emAscent below the box top.
        if (align & Qt::AlignBottom)
            top += box.height() - fm.height();
        else if (align & Qt::AlignVCenter)
            top += (box.height() - fm.height()) / 2;
        else
            top -= fm.ascent() - emAscent(f);
        const QRectF at = ink.translated(x, top + fm.ascent());
        const bool fits = at.width() <= box.width() && at.height() <= box.height();
        if (!fits && design > 0 && size - 0.5 >= smallest)
            continue;
        qreal dx = inward(at.left(), at.width(), box.left(), box.width());
        const qreal dy = inward(at.top(), at.height(), box.top(), box.height());
        // Too wide even now: it reads from the start.
        if (at.width() > box.width())
            dx = box.left() - at.left();
        FittedLine result;
        result.font = f;
        result.fits = fits;
        result.asDesigned = size == design && std::abs(dx) < 0.5 && std::abs(dy) < 0.5;
        // The line is the advance rounded up plus one pixel wide and one line height tall. Its
        // left and top edges are snapped on the side the ink was moved toward.
        result.line = QRect(snapped(x + dx, dx), snapped(top + dy, dy), int(std::ceil(advance)) + 1,
                            int(std::ceil(fm.height())));
        return result;
    }
}

} // namespace ui
