#include "pagemodel.h"

#include "report.h"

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

int flagsOf(Align align)
{
    const int h = align == Align::Center ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    return h | Qt::AlignTop | Qt::TextSingleLine;
}

int fontKey(const PageText &t)
{
    return qRound(t.size * 100) * 2 + (t.bold ? 1 : 0);
}

// The texts of a page as glyph runs of the report font, one run per font and page instead of
// a text layout per text: a long list reaches the PDF many times faster. Characters are looked
// up once per font; a text with a character the font lacks is left to the text layout, which
// finds a fallback font. A text wider than its box loses the glyphs beyond the box.
class GlyphPainter {
public:
    explicit GlyphPainter(QPainter &painter) : m_painter(painter) {}

    // False when the text needs a font other than the report's.
    bool draw(const PageText &t)
    {
        Font &f = font(t);
        m_glyphs.clear();
        m_advances.clear();
        qreal width = 0;
        for (QChar c : t.text) {
            auto it = f.chars.constFind(c.unicode());
            if (it == f.chars.constEnd())
                it = f.chars.insert(c.unicode(), lookUp(f, c));
            if (it->first == 0)
                return false;
            m_glyphs.append(it->first);
            m_advances.append(it->second);
            width += it->second;
        }
        qreal x = t.rect.left();
        if (width <= t.rect.width()) {
            if (t.align == Align::Center)
                x += (t.rect.width() - width) / 2;
            else if (t.align == Align::Right)
                x += t.rect.width() - width;
        }
        const qreal right = t.rect.left() + t.rect.width();
        const qreal y = t.rect.top() + f.ascent;
        for (int i = 0; i < m_glyphs.size() && x + m_advances[i] <= right + 0.5; ++i) {
            f.indexes.append(m_glyphs[i]);
            f.positions.append(QPointF(x, y));
            x += m_advances[i];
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
        qreal ascent = 0;
        QHash<char16_t, std::pair<quint32, qreal>> chars; // glyph 0: not in the font
        QVector<quint32> indexes;
        QVector<QPointF> positions;
    };

    Font &font(const PageText &t)
    {
        const int key = fontKey(t);
        auto it = m_fonts.find(key);
        if (it == m_fonts.end()) {
            Font f;
            f.raw = QRawFont::fromFont(reportFont(t.size, t.bold));
            f.ascent = f.raw.ascent();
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
// character. A box lower than its font's line cuts nothing off: only text wider than its box is cut.
void layOutTexts(QPainter &painter, const QList<PageText> &texts)
{
    QHash<int, std::pair<QFont, int>> fonts;
    for (const PageText &t : texts) {
        auto it = fonts.find(fontKey(t));
        if (it == fonts.end()) {
            const QFont f = reportFont(t.size, t.bold);
            it = fonts.insert(fontKey(t), {f, QFontMetrics(f).height()});
        }
        painter.setFont(it->first);
        painter.drawText(QRect(t.rect.topLeft(), QSize(t.rect.width(), std::max(t.rect.height(), it->second))),
                         flagsOf(t.align), t.text);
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

bool PageModel::paint(QPagedPaintDevice &device) const
{
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
    device.setPageLayout(QPageLayout(QPageSize(QSizeF(paper.width() / 20.0, paper.height() / 20.0), QPageSize::Point),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    GlyphPainter glyphs(painter);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
        paintPage(pages[i], painter, glyphs);
    }
    return painter.end();
}

} // namespace report
