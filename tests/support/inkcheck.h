#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

namespace report {
struct Page;
}

// What a widget or a report page really draws, measured by the font's own metrics: each text
// with the box its glyphs' ink takes and the clip it was drawn under, each rule. Checks that no
// text is cut off by its control or crossed by a rule read from it.
namespace inkcheck {

struct DrawnText {
    QString text;
    QRectF ink;      // device coordinates
    QRectF clip;     // where drawing reached; null when nothing clipped it
    int source = -1; // on a report page: the page text drawn
};

struct DrawnLine {
    QLineF line;
    qreal width = 0;
};

struct Drawing {
    QList<DrawnText> texts;
    QList<DrawnLine> lines;
};

// The widget alone, without its children, at its own size.
Drawing drawingOf(QWidget *widget);
// A report page, in twips: one drawn text per page text, its pieces joined.
Drawing drawingOf(const report::Page &page);

// Texts whose ink leaves their clip or the given bounds (null: none) by more than the
// tolerance, or that were drawn shortened with "…".
QStringList clippedTexts(const Drawing &drawing, const QRectF &bounds, qreal tolerance = 0.5);
// Texts whose ink a rule or another text runs through.
QStringList crossedTexts(const Drawing &drawing);

} // namespace inkcheck
