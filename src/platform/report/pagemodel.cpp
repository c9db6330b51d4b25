#include "pagemodel.h"

#include "report.h"
#include "textfit.h"

#include <QGlyphRun>
#include <QFontMetrics>
#include <QHash>
#include <QPaintEngine>
#include <QRawFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace report {

QStringList Page::textsOf(const QString &control) const
{
    QStringList out;
    for (const PageText &t : texts)
        if (t.control == control)
            out.append(t.text);
    return out;
}

const PageText *Page::find(const QString &control) const
{
    for (const PageText &t : texts)
        if (t.control == control)
            return &t;
    return nullptr;
}

bool Page::hasLine(const QString &control) const
{
    for (const PageLine &l : lines)
        if (l.control == control)
            return true;
    return false;
}

namespace {

int fontKey(double size, bool bold)
{
    return qRound(size * 100) * 2 + (bold ? 1 : 0);
}

// Where a text stands in its box, given each character's advance at the text's size: a text
// wider than its box is drawn half a point smaller, step by step down to three quarters of its
// size; one still too wide shows the whole characters that fit, from the box's left edge.
struct Placement {
    double size = 0;
    qreal scale = 1; // of the advances
    int shown = 0;   // characters drawn
    qreal x = 0;
};

Placement place(const PageText &t, const QVector<qreal> &advances)
{
    qreal width = 0;
    for (qreal a : advances)
        width += a;
    const qreal room = t.rect.width();
    Placement p{t.size, 1, 0, qreal(t.rect.left())};
    for (double size = t.size - 0.5; width * p.scale > room && size >= t.size * ui::kSmallestShare - 1e-9; size -= 0.5) {
        p.size = size;
        p.scale = size / t.size;
    }
    qreal used = 0;
    while (p.shown < advances.size() && used + advances[p.shown] * p.scale <= room + 0.5)
        used += advances[p.shown++] * p.scale;
    if (p.shown == advances.size()) {
        if (t.align == Align::Center)
            p.x += (room - used) / 2;
        else if (t.align == Align::Right)
            p.x += room - used;
    }
    return p;
}

// The texts of a page as glyph runs of the report font, one run per font and page instead of
// a text layout per text: a long list reaches the PDF many times faster. Characters are looked
// up once per font; a text with a character the font lacks is left to the text layout, which
// finds a fallback font.
class GlyphPainter {
public:
    explicit GlyphPainter(QPainter &painter) : m_painter(painter) {}

    // False when the text needs a font other than the report's.
    bool draw(const PageText &t)
    {
        Font &f = font(t.size, t.bold);
        m_glyphs.clear();
        m_advances.clear();
        for (QChar c : t.text) {
            auto it = f.chars.constFind(c.unicode());
            if (it == f.chars.constEnd())
                it = f.chars.insert(c.unicode(), lookUp(f, c));
            if (it->first == 0)
                return false;
            m_glyphs.append(it->first);
            m_advances.append(it->second);
        }
        const Placement p = place(t, m_advances);
        // The same glyphs at a smaller size: the design advances scale with it.
        Font &drawn = p.size == t.size ? f : font(p.size, t.bold);
        qreal x = p.x;
        const qreal y = t.rect.top() + drawn.ascent;
        for (int i = 0; i < p.shown; ++i) {
            drawn.indexes.append(m_glyphs[i]);
            drawn.positions.append(QPointF(x, y));
            x += m_advances[i] * p.scale;
        }
        return true;
    }

    // Draws what the page has gathered.
    void flush()
    {
        for (Font &f : m_fonts) {
            if (f.indexes.isEmpty())
                continue;
            QGlyphRun run;
            run.setRawFont(f.raw);
            run.setGlyphIndexes(f.indexes);
            run.setPositions(f.positions);
            m_painter.drawGlyphRun(QPointF(), run);
            f.indexes.clear();
            f.positions.clear();
        }
    }

private:
    struct Font {
        QRawFont raw;
        qreal ascent = 0; // a text's baseline below its box's top (ui::emAscent)
        QHash<char16_t, std::pair<quint32, qreal>> chars; // glyph 0: not in the font
        QVector<quint32> indexes;
        QVector<QPointF> positions;
    };

    Font &font(double size, bool bold)
    {
        const int key = fontKey(size, bold);
        auto it = m_fonts.find(key);
        if (it == m_fonts.end()) {
            Font f;
            f.raw = QRawFont::fromFont(reportFont(size, bold));
            f.ascent = ui::emAscent(f.raw);
            it = m_fonts.insert(key, f);
        }
        return *it;
    }

    static std::pair<quint32, qreal> lookUp(const Font &f, QChar c)
    {
        quint32 glyph = 0;
        int count = 1;
        if (c.isSurrogate() || !f.raw.isValid() || !f.raw.glyphIndexesForChars(&c, 1, &glyph, &count) || glyph == 0)
            return {0, 0};
        QPointF advance;
        f.raw.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
        return {glyph, advance.x()};
    }

    QPainter &m_painter;
    QHash<int, Font> m_fonts;
    QVector<quint32> m_glyphs;
    QVector<qreal> m_advances;
};

// Texts through the text layout, which falls back to other fonts where the report's lacks a
// character; placed as the glyph runs place them. A box lower than its font's line cuts
// nothing off.
void layOutTexts(QPainter &painter, const QList<PageText> &texts)
{
    QHash<int, std::pair<QFont, qreal>> fonts;
    const auto font = [&](double size, bool bold) {
        auto it = fonts.find(fontKey(size, bold));
        if (it == fonts.end()) {
            const QFont f = reportFont(size, bold);
            it = fonts.insert(fontKey(size, bold), {f, ui::emAscent(QRawFont::fromFont(f))});
        }
        return *it;
    };
    for (const PageText &t : texts) {
        const QFontMetricsF fm(font(t.size, t.bold).first);
        // Characters whole: a pair of surrogates is one.
        QStringList chars;
        for (int i = 0; i < t.text.size(); ++i)
            chars << (t.text[i].isHighSurrogate() && i + 1 < t.text.size() ? t.text.mid(i++, 2) : t.text.mid(i, 1));
        QVector<qreal> advances;
        for (const QString &c : std::as_const(chars))
            advances << fm.horizontalAdvance(c);
        Placement p = place(t, advances);
        // The text layout's own advances at the size drawn decide what fits and where it starts:
        // a text that fits only by the scaled advances takes a further step down.
        QString shown = QStringList(chars.mid(0, p.shown)).join(QString());
        qreal width = QFontMetricsF(font(p.size, t.bold).first).horizontalAdvance(shown);
        while (width > t.rect.width() + 0.5 && p.size - 0.5 >= t.size * ui::kSmallestShare - 1e-9) {
            p.size -= 0.5;
            width = QFontMetricsF(font(p.size, t.bold).first).horizontalAdvance(shown);
        }
        const auto [f, ascent] = font(p.size, t.bold);
        const QFontMetricsF drawn(f);
        int n = p.shown;
        while (n > 0 && width > t.rect.width() + 0.5) {
            shown.chop(chars[--n].size());
            width = drawn.horizontalAdvance(shown);
        }
        qreal x = t.rect.left();
        if (shown.size() == t.text.size()) {
            if (t.align == Align::Center)
                x += (t.rect.width() - width) / 2;
            else if (t.align == Align::Right)
                x += t.rect.width() - width;
        }
        painter.setFont(f);
        painter.drawText(QPointF(x, t.rect.top() + ascent), shown);
    }
}

// Rules first, then the texts: through glyph runs on a PDF device (a PDF file or a printer),
// through the text layout elsewhere (the preview).
void paintPage(const Page &page, QPainter &painter, GlyphPainter &glyphs)
{
    // A rule is one screen pixel wide, as the controls draw it.
    painter.setPen(QPen(Qt::black, 15));
    QVector<QLine> rules;
    rules.reserve(page.lines.size());
    for (const PageLine &l : page.lines)
        rules.append(l.line);
    painter.drawLines(rules);
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Pdf) {
        layOutTexts(painter, page.texts);
        return;
    }
    QList<PageText> others;
    for (const PageText &t : page.texts)
        if (!glyphs.draw(t))
            others.append(t);
    glyphs.flush();
    layOutTexts(painter, others);
}

} // namespace

void Page::paint(QPainter &painter) const
{
    GlyphPainter glyphs(painter);
    paintPage(*this, painter, glyphs);
}

bool PageSource::paint(QPagedPaintDevice &device) const
{
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
    const QSize paper = paperSize();
    device.setPageLayout(QPageLayout(QPageSize(QSizeF(paper.width() / 20.0, paper.height() / 20.0), QPageSize::Point),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    GlyphPainter glyphs(painter);
    const int count = pageCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !device.newPage())
            return false;
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
        paintPage(pageAt(i), painter, glyphs);
    }
    return painter.end();
}

} // namespace report
