#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QRawFont;

namespace ui {

// The windows and reports were laid out for a font whose glyphs filled its line from the top;
// ours stand lower in a taller line. A text set at the top of its box has its baseline where
// that font had it: the ascender of our ideographs' em box (OS/2) below the top, in pixels of
// the font's size.
qreal emAscent(const QRawFont &font);
qreal emAscent(const QFont &font);

// A caption as it reads: access-key marks taken out, "&&" shown as one "&".
QString shownText(const QString &caption);

// Where one line of text stands when it is fitted by its glyphs' real extent.
struct FittedLine {
    QFont font;
    QRect line;             // the line's box: draw the caption at its top left, unclipped
    bool asDesigned = true; // the control's own drawing shows the caption whole
    bool fits = true;       // false: too wide even at the smallest size
};

// Our font is taller and in places wider than the one the windows were laid out for. A caption
// stands where its alignment puts it (at the top: by emAscent) wherever its ink fits there; otherwise it moves the least
// distance that brings its ink inside the box, and where the ink is larger than the box it takes
// a font half a point smaller, step by step down to `smallest` points. A caption too wide even
// then stands at the smallest size from its alignment's start.
FittedLine fitLine(const QFont &font, const QString &caption, const QRect &box, Qt::Alignment align,
                   double smallest);

// A text too wide for its place is shrunk to no less than this share of its size.
constexpr double kSmallestShare = 0.75;
// The smallest size a caption of that font is shrunk to.
double smallestSize(const QFont &font);

} // namespace ui
