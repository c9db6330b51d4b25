#include "pagemodel.h"

#include "report.h"

#include <QHash>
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

void Page::paint(QPainter &painter) const
{
    // A rule is one screen pixel wide, as the controls draw it.
    painter.setPen(QPen(Qt::black, 15));
    for (const PageLine &l : lines)
        painter.drawLine(l.line);
    QHash<int, QFont> fonts;
    for (const PageText &t : texts) {
        const int key = qRound(t.size * 100) * 2 + (t.bold ? 1 : 0);
        auto it = fonts.find(key);
        if (it == fonts.end())
            it = fonts.insert(key, Report::font(t.size, t.bold));
        painter.setFont(*it);
        const int align = t.align == Align::Center ? Qt::AlignHCenter : t.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(t.rect, align | Qt::AlignTop | Qt::TextSingleLine, t.text);
    }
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
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
        pages[i].paint(painter);
    }
    return painter.end();
}

} // namespace report
