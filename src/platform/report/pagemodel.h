#pragma once

#include <QLine>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;

namespace report {

enum class Align { Left, Center, Right };

// A text as it stands on a page: in twips from the paper's top left corner.
struct PageText {
    QString section;
    QString control;
    QRect rect;
    QString text;
    double size = 9;
    bool bold = false;
    Align align = Align::Left;
};

struct PageLine {
    QString section;
    QString control;
    QLine line;
};

struct Page {
    QList<PageText> texts;
    QList<PageLine> lines;

    // The texts of a control on this page, top to bottom.
    QStringList textsOf(const QString &control) const;
    const PageText *find(const QString &control) const;
    bool hasLine(const QString &control) const;
    // Draws the page; the painter is scaled to twips.
    void paint(QPainter &painter) const;
};

// Pages to paint: a report's, laid out one by one as they are asked for, or all kept.
class PageSource {
public:
    virtual ~PageSource() = default;
    // Names the print job and the PDF document.
    virtual QString documentTitle() const = 0;
    virtual QSize paperSize() const = 0; // twips
    virtual int pageCount() const = 0;
    // The page of that index, from 0.
    virtual Page pageAt(int index) const = 0;

    // Paints every page onto the device (a printer or a PDF writer), one page at a time;
    // false when the device refuses the painter or a new page.
    bool paint(QPagedPaintDevice &device) const;
};

// A laid-out report with every page kept: its paper and pages, ready to paint.
struct PageModel : PageSource {
    QString title; // names the print job and the PDF document
    QSize paper; // twips
    QList<Page> pages;

    QString documentTitle() const override { return title; }
    QSize paperSize() const override { return paper; }
    int pageCount() const override { return int(pages.size()); }
    Page pageAt(int index) const override { return pages.at(index); }
};

} // namespace report
