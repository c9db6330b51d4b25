/*
 * Captures what Qt would paint by rendering into a paint device whose engine records text and line
 * calls instead of drawing them. For each text item it keeps the glyph ink box from the font's
 * tight metrics and the clip bounds; for each line it keeps the line and the pen width. All of
 * these are in device coordinates. drawingOf produces such a Drawing from a widget or a report
 * page, and clippedTexts and crossedTexts then scan it. They report text that leaves its clip or
 * bounds, was elided, or overlaps a rule or another text.
 */
#include "inkcheck.h"

#include "pagemodel.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace inkcheck {

namespace {

// Notes texts and rules instead of drawing them; everything else is passed over.
class RecordingEngine : public QPaintEngine {
public:
    // Claiming every feature lets QPainter hand texts and lines to these overrides as they are,
    // rather than emulating them through other primitives.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    Drawing drawing;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}

    void drawLines(const QLineF *lines, int count) override
    {
        const QTransform t = painter()->deviceTransform();
        // The pen width is scaled by the square root of the determinant, the transform's mean
        // linear scale. For example, a 20-unit pen under a 96/1440 scale on both axes gives a
        // determinant of (1/15)², so the recorded width is 20/15 ≈ 1.33 device pixels.
        const qreal width = painter()->pen().widthF() * std::sqrt(std::abs(t.determinant()));
        for (int i = 0; i < count; ++i)
            drawing.lines.append(DrawnLine{t.map(lines[i]), width});
    }
    // Integer lines are widened and sent one at a time through the float overload, so both kinds
    // are recorded the same way.
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        QPainter *painter = this->painter();
        const QTransform t = painter->deviceTransform();
        // The font as drawn: a point size is resolved on this device, which has the screen's dpi.
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(p);
        // The clip stays a null rect when the painter has no clipping, and the checks read a null
        // clip as unclipped.
        QRectF clip;
        if (painter->hasClipping())
            clip = t.map(painter->clipPath()).boundingRect();
        drawing.texts.append(DrawnText{item.text(), t.mapRect(ink), clip});
    }
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingEngine engine;

    // The const_cast is needed because QPainter requires a mutable engine from a const accessor.
    // Everything painted on this device lands in the single engine's drawing.
    QPaintEngine *paintEngine() const override { return const_cast<RecordingEngine *>(&engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            // The device is 2^20 pixels on each side, so nothing a widget or page paints falls
            // outside it.
            return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM:
            // The size in millimetres is consistent with 96 dpi: pixels × 25.4 / 96, written as ×
            // 254 / 960 to stay in integer arithmetic.
            return (1 << 20) * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
};

QString where(const DrawnText &t)
{
    // The box is rounded outward to whole pixels for the message.
    const QRect r = t.ink.toAlignedRect();
    return QStringLiteral("\"%1\" at %2,%3 %4x%5").arg(t.text).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The tolerance widens the outer box on every side. For example, with 0.5 an ink right edge at
// 100.4 still fits inside an outer right edge of 100.
bool inside(const QRectF &inner, const QRectF &outer, qreal tolerance)
{
    return inner.left() >= outer.left() - tolerance && inner.top() >= outer.top() - tolerance
           && inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

} // namespace

Drawing drawingOf(QWidget *widget)
{
    RecordingDevice device;
    // An empty region and empty render flags mean no background and no children, so only the
    // widget itself is recorded, at its own rect.
    widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.engine.drawing;
}

Drawing drawingOf(const report::Page &page)
{
    const auto paint = [](const report::Page &part) {
        RecordingDevice device;
        QPainter painter(&device);
        // Page coordinates are in twips, and this scale maps 1440 twips onto 96 device pixels, the
        // device's dpi.
        painter.scale(96.0 / 1440, 96.0 / 1440);
        part.paint(painter);
        painter.end();
        return device.engine.drawing;
    };
    report::Page rules;
    // Rules are painted from a page holding only the lines, so no text reaches the engine during
    // this pass.
    rules.lines = page.lines;
    Drawing d;
    d.lines = paint(rules).lines;
    // Text by text, so that each drawn piece is known by the text it belongs to.
    for (int i = 0; i < page.texts.size(); ++i) {
        report::Page one;
        one.texts = {page.texts[i]};
        // source keeps the page-text index. The pieces of one text are joined by concatenating
        // their strings and uniting their ink and clip rects; uniting with a null rect yields the
        // other rect.
        DrawnText whole{QString(), QRectF(), QRectF(), i};
        for (const DrawnText &piece : paint(one).texts) {
            whole.text += piece.text;
            whole.ink |= piece.ink;
            whole.clip |= piece.clip;
        }
        d.texts << whole;
    }
    // Back to twips.
    const QTransform twips = QTransform::fromScale(1440.0 / 96, 1440.0 / 96);
    for (DrawnText &t : d.texts) {
        t.ink = twips.mapRect(t.ink);
        // A null clip stays null, so it still means unclipped after the conversion.
        if (!t.clip.isNull())
            t.clip = twips.mapRect(t.clip);
    }
    for (DrawnLine &l : d.lines) {
        l.line = twips.map(l.line);
        // Widths scale by the same factor of 15, so they end up in twips as well.
        l.width *= 1440.0 / 96;
    }
    return d;
}

QStringList clippedTexts(const Drawing &drawing, const QRectF &bounds, qreal tolerance)
{
    // A text drawn in pieces under several clips (a selection) is clipped by their union.
    QList<DrawnText> texts;
    for (const DrawnText &t : drawing.texts) {
        // Two pieces count as the same text only when both the string and the ink box match
        // exactly.
        auto same = std::find_if(texts.begin(), texts.end(),
                                 [&](const DrawnText &o) { return o.text == t.text && o.ink == t.ink; });
        if (same == texts.end())
            texts << t;
        else if (same->clip.isNull() || t.clip.isNull())
            same->clip = QRectF();
        else
            same->clip |= t.clip;
    }
    QStringList out;
    for (const DrawnText &t : std::as_const(texts)) {
        if (t.text.trimmed().isEmpty())
            continue;
        // U+2026 is the ellipsis character. Only the first failing check is reported for each
        // text, in this order: shortened, then clip, then bounds.
        if (t.text.contains(QChar(0x2026)))
            out << QStringLiteral("%1 shortened").arg(where(t));
        else if (!t.clip.isNull() && !inside(t.ink, t.clip, tolerance))
            out << QStringLiteral("%1 cut by its clip %2,%3 %4x%5")
                       .arg(where(t))
                       .arg(t.clip.x())
                       .arg(t.clip.y())
                       .arg(t.clip.width())
                       .arg(t.clip.height());
        else if (!bounds.isNull() && !inside(t.ink, bounds, tolerance))
            out << QStringLiteral("%1 outside %2x%3").arg(where(t)).arg(bounds.width()).arg(bounds.height());
    }
    return out;
}

QStringList crossedTexts(const Drawing &drawing)
{
    // A text's visible area is its ink cut to its clip, so ink that clipping hid does not count as
    // crossing anything.
    const auto drawn = [](const DrawnText &t) { return t.clip.isNull() ? t.ink : t.ink & t.clip; };
    QStringList out;
    for (int i = 0; i < drawing.texts.size(); ++i) {
        const DrawnText &t = drawing.texts[i];
        if (t.text.trimmed().isEmpty())
            continue;
        for (const DrawnLine &l : drawing.lines) {
            // The rule as the band its pen covers.
            const qreal half = std::max<qreal>(l.width, 1) / 2;
            // Pens thinner than 1 count as width 1. For example, a rule from (0,10) to (100,10)
            // with width 0 becomes the band from (-0.5,9.5) to (100.5,10.5).
            const QRectF band = QRectF(l.line.p1(), l.line.p2()).normalized().adjusted(-half, -half, half, half);
            if (band.intersects(drawn(t))) {
                out << QStringLiteral("%1 crossed by the rule %2,%3-%4,%5")
                           .arg(where(t))
                           .arg(l.line.x1())
                           .arg(l.line.y1())
                           .arg(l.line.x2())
                           .arg(l.line.y2());
                // At most one rule is reported for each text.
                break;
            }
        }
        // Only later texts are compared, so each overlapping pair is reported once, under the
        // earlier text.
        for (int j = i + 1; j < drawing.texts.size(); ++j) {
            const DrawnText &o = drawing.texts[j];
            if (!o.text.trimmed().isEmpty() && drawn(o).intersects(drawn(t)))
                out << QStringLiteral("%1 runs into %2").arg(where(t), where(o));
        }
    }
    return out;
}

} // namespace inkcheck
