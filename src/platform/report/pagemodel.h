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

// A laid-out report: its paper and pages, ready to paint.
struct PageModel {
    QString title; // names the print job and the PDF document
    QSize paper; // twips
    QList<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // Paints every page onto the device (a printer or a PDF writer); false when the device
    // refuses the painter or a new page.
    bool paint(QPagedPaintDevice &device) const;
};

} // namespace report
