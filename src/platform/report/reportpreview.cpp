/*
 * Shows a report's pages in a scrollable column and wraps that view in a preview form with page,
 * zoom, print and close buttons. PageView derives every length from the viewport width and the
 * zoom: fittedWidth gives the page width at zoom 1, and pageWidth, pageHeight, margin and pitch
 * follow from it. Whenever the zoom or the view size changes, the scroll ranges must be recomputed
 * through updateScrollBars before a page is scrolled to. Pages are laid out on demand while
 * painting and held in a small cache. ReportPreview owns the PageSource that the view reads by
 * reference, and keeps its page label and zoom buttons in step with the view's two signals.
 */
#include "reportpreview.h"

#include "printer.h"
#include "report.h"

#include <QAction>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace report {

namespace {
// Around and between pages, as a share of the page's width (at most its width at zoom 1);
// a step of the zoom buttons and the range of the zoom.
constexpr double kMargin = 0.056;
// Each zoomIn multiplies the zoom by this and each zoomOut divides by it, so seven steps in from 1
// reach about 1.95.
constexpr double kZoomStep = 1.1;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 8;
// The pages' whole height in pixels, kept well inside the scroll bars' int.
constexpr double kMaxHeight = std::numeric_limits<int>::max() / 2.0;
// Pages kept laid out for drawing again: those in sight and a few besides.
constexpr int kKeptPages = 8;

// A length in whole pixels, never past what an int holds.
int pixels(double length)
{
    // Rounds to the nearest whole number, halves away from zero, and clamps into 0..INT_MAX before
    // the cast, so a negative or huge length cannot overflow the conversion: 2.5 gives 3, -4 gives
    // 0 and 3e10 gives INT_MAX.
    return int(std::clamp(std::round(length), 0.0, double(std::numeric_limits<int>::max())));
}
} // namespace

// The source is held by reference, so it must outlive the view. Each Page is inserted into the
// cache at the default cost of 1, so the cache holds up to kKeptPages pages.
PageView::PageView(const PageSource &pages, QWidget *parent)
    : QAbstractScrollArea(parent), m_pages(pages), m_laidOut(kKeptPages)
{
    // Qt does not fill the viewport; paintEvent fills the exposed rectangle with gray itself.
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    // Sets ranges from the viewport size at construction; resizeEvent recomputes them once the
    // widget has its real size.
    updateScrollBars();
}

int PageView::pageCount() const
{
    return m_pages.pageCount();
}

double PageView::fittedWidth() const
{
    // The page and one margin on each side fill the viewport width: a 1112-pixel viewport gives
    // 1112 / 1.112 = 1000 pixels. Never below 1, so a zero-width view still gives positive lengths
    // for the divisions elsewhere.
    return std::max(1.0, viewport()->width() / (1 + 2 * kMargin));
}

double PageView::maxZoom() const
{
    // Less than eight times only where so many pages would not fit in the scroll range.
    const QSize paper = m_pages.paperSize();
    // Height over width of the paper; a paper of zero width counts as square.
    const double ratio = paper.width() > 0 ? double(paper.height()) / paper.width() : 1;
    const double count = std::max(1, pageCount());
    const double fitted = fittedWidth();
    // Solves count * fitted * ratio * zoom + (count + 1) * fitted * kMargin <= kMaxHeight for
    // zoom, the margin being capped at fitted * kMargin as in margin(). With fitted 1000, ratio
    // 1.414 and 10000 pages this gives about (1073741823.5 - 560056) / 14140000, roughly 75.9,
    // which the clamp brings down to 8.
    const double fits = (kMaxHeight - (count + 1) * fitted * kMargin) / (count * fitted * ratio);
    return std::clamp(fits, kMinZoom, kMaxZoom);
}

double PageView::zoom() const
{
    // m_zoom is clamped on each read, because maxZoom depends on the viewport width and the page
    // count, which can change after m_zoom was set; the stored value itself is left untouched.
    return std::clamp(m_zoom, kMinZoom, maxZoom());
}

bool PageView::canZoomIn() const
{
    return zoom() < maxZoom();
}

bool PageView::canZoomOut() const
{
    return zoom() > kMinZoom;
}

double PageView::pageWidth() const
{
    return fittedWidth() * zoom();
}

double PageView::pageHeight() const
{
    const QSize paper = m_pages.paperSize();
    // Keeps the paper's proportions at the zoomed width; with a zero-width paper the page is drawn
    // square.
    return paper.width() > 0 ? pageWidth() * paper.height() / paper.width() : pageWidth();
}

// At zoom 2 with a fitted width of 1000 the margin stays 56 rather than 112; at zoom 0.5 it is 28.
double PageView::margin() const
{
    // Growing with the page, the margin would fill the view at a large zoom.
    return std::min(pageWidth(), fittedWidth()) * kMargin;
}

double PageView::pitch() const
{
    // Page tops in content coordinates fall at margin + k * pitch for the 0-based page k.
    return pageHeight() + margin();
}

void PageView::updateScrollBars()
{
    // One pitch per page already carries the margin below each page, so only the top margin is
    // added: 3 pages of height 1414 with margin 56 give 3 * 1470 + 56 = 4466.
    const double height = pageCount() * pitch() + margin();
    const double width = pageWidth() + 2 * margin();
    // The range ends at content height minus viewport height, so at the end the content's last
    // pixel meets the viewport's bottom; content shorter than the view gives a range of 0.
    verticalScrollBar()->setRange(0, std::max(0, pixels(std::ceil(height)) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    // One arrow step is a twentieth of the view's height, at least one pixel.
    verticalScrollBar()->setSingleStep(std::max(1, viewport()->height() / 20));
    horizontalScrollBar()->setRange(0, std::max(0, pixels(std::ceil(width)) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

int PageView::pageAtMiddle() const
{
    // Content y of the viewport's middle, less the top margin, so that page bands start at
    // multiples of pitch.
    const double middle = verticalScrollBar()->value() + viewport()->height() / 2.0 - margin();
    // Value 2000, view height 800, margin 56 and pitch 1470 give (2000 + 400 - 56) / 1470 = 1.59,
    // so page 2. A middle in the margin below a page counts with that page, a middle above the
    // first page gives page 1, and with no pages the result is 1.
    return std::clamp(int(middle / pitch()) + 1, 1, std::max(1, pageCount()));
}

void PageView::setCurrentPage(int page)
{
    // With no pages the current page still becomes 1.
    m_current = std::clamp(page, 1, std::max(1, pageCount()));
    // m_turning makes scrollContentsBy skip recomputing the page from the middle, so the page
    // asked for stays current even where the scroll bar clamps the value near the end.
    m_turning = true;
    // Scrolling to (page - 1) * pitch puts the top margin at the view's top with the page's top
    // just below it.
    verticalScrollBar()->setValue(pixels((m_current - 1) * pitch()));
    m_turning = false;
    // Emitted even when neither the page nor the position changed.
    emit currentPageChanged();
}

void PageView::zoomIn()
{
    zoomBy(kZoomStep);
}

void PageView::zoomOut()
{
    zoomBy(1 / kZoomStep);
}

void PageView::zoomBy(double factor)
{
    const double before = zoom();
    const double after = std::clamp(before * factor, kMinZoom, maxZoom());
    // When the clamp leaves the zoom where it was, nothing is redrawn and no signal is sent.
    if (after == before)
        return;
    // Read before the zoom changes, since pitch and so every page position depend on the zoom.
    const int page = currentPage();
    m_zoom = after;
    // Ranges are updated first so that the scroll bar accepts the new position set by
    // setCurrentPage.
    updateScrollBars();
    setCurrentPage(page);
    // An explicit repaint, because when the scroll value stays the same (page 1 at value 0)
    // scrollContentsBy is not called.
    viewport()->update();
    emit zoomChanged();
}

// Takes a 0-based index. Returns the cached layout or builds one from the source; an insert can
// evict and delete the least recently used Page, so a returned reference holds only until a later
// call inserts again.
const Page &PageView::page(int index)
{
    if (Page *kept = m_laidOut.object(index))
        return *kept;
    auto *laidOut = new Page(m_pages.pageAt(index));
    m_laidOut.insert(index, laidOut);
    return *laidOut;
}

void PageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::gray);
    if (pageCount() == 0)
        return;
    const double width = pageWidth(), height = pageHeight(), step = pitch();
    // Centred when the page is narrower than the view, otherwise one margin in from the left;
    // either way shifted by the horizontal scroll.
    const double left = std::max(margin(), (viewport()->width() - width) / 2) - horizontalScrollBar()->value();
    const double top = margin() - verticalScrollBar()->value();
    // The shadow is one percent of the page width, no deeper than at zoom 1.
    const double shadow = std::min(width, fittedWidth()) / 100;
    const QSize paper = m_pages.paperSize();
    // Skips the pages scrolled off above; int truncation keeps a page that is only partly above
    // the view.
    const int first = std::max(0, int((verticalScrollBar()->value() - margin()) / step));
    for (int i = first; i < pageCount(); ++i) {
        const QRectF sheet(left, top + i * step, width, height);
        // Every later page lies lower still, so the loop ends at the first page that starts below
        // the viewport.
        if (sheet.top() > viewport()->height())
            break;
        // Pages whose sheet and shadow miss the exposed rectangle are not drawn.
        if (!sheet.adjusted(0, 0, shadow, shadow).intersects(event->rect()))
            continue;
        // A shadow at the right and the foot, fading out.
        QLinearGradient right(sheet.topRight(), sheet.topRight() + QPointF(shadow, 0));
        right.setColorAt(0, QColor(0, 0, 0, 255));
        right.setColorAt(1, QColor(0, 0, 0, 0));
        // The right shadow starts one shadow depth below the top, and the foot shadow one depth to
        // the right, so the sheet looks lifted toward the top left.
        painter.fillRect(QRectF(sheet.topRight() + QPointF(0, shadow), QSizeF(shadow, height)), right);
        QLinearGradient foot(sheet.bottomLeft(), sheet.bottomLeft() + QPointF(0, shadow));
        foot.setColorAt(0, QColor(0, 0, 0, 255));
        foot.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(QRectF(sheet.bottomLeft() + QPointF(shadow, 0), QSizeF(width, shadow)), foot);
        painter.fillRect(sheet, Qt::white);
        // save and restore keep this page's clip, render hints and transform from carrying over to
        // the next page.
        painter.save();
        painter.setClipRect(sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(sheet.topLeft());
        // After this transform Page::paint draws in the paper's own units, scaled to the sheet on
        // screen.
        painter.scale(width / paper.width(), height / paper.height());
        page(i).paint(painter);
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent *event)
{
    // The page is read before the base class handles the resize and is turned to again after the
    // ranges change, so a resize keeps the same page at the top.
    const int page = currentPage();
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    setCurrentPage(page);
    // A narrower view may leave room for a larger zoom of a long report, and a wider one less.
    emit zoomChanged();
}

// Every scroll repaints the whole viewport rather than moving its pixels.
void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    // Scrolls made by setCurrentPage stop here; scrolls by the user make the page at the middle
    // current and emit a signal each time.
    if (m_turning)
        return;
    m_current = pageAtMiddle();
    emit currentPageChanged();
}

// Takes ownership of the page source that the view and the print button read.
ReportPreview::ReportPreview(const Report &report, std::unique_ptr<PageSource> pages, QWidget *owner)
    : ui::Form(owner), m_pages(std::move(pages))
{
    setObjectName(report.name());
    setWindowTitle(report.caption());
    const ui::Place place = report.previewPlace();
    // A stored place with a positive width and height sets the size and the position (its left and
    // top converted by ui::toPixels); otherwise a fixed default client size is used.
    if (place.width > 0 && place.height > 0) {
        setClientSize(place.width, place.height);
        setStartPosition(ui::StartPosition::Default);
        move(ui::toPixels(place.left), ui::toPixels(place.top));
    } else {
        setClientSize(12000, 9000);
    }

    m_bar = new QToolBar(client());
    m_bar->setObjectName(QStringLiteral("tbrPreview"));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addControl(m_bar);
    // Actions and the label are added to the bar in call order, so this order is the order of the
    // buttons, with the page label between the previous and next buttons.
    QAction *first = action(QStringLiteral("cmdFirst"), QStringLiteral("首页"));
    QAction *previous = action(QStringLiteral("cmdPrevious"), QStringLiteral("上一页"));
    m_page = new QLabel(m_bar);
    m_page->setObjectName(QStringLiteral("lblPage"));
    m_page->setContentsMargins(12, 0, 12, 0);
    m_bar->addWidget(m_page);
    addControl(m_page);
    QAction *next = action(QStringLiteral("cmdNext"), QStringLiteral("下一页"));
    QAction *last = action(QStringLiteral("cmdLast"), QStringLiteral("末页"));
    m_bar->addSeparator();
    QAction *zoomIn = action(QStringLiteral("cmdZoomIn"), QStringLiteral("放大"));
    QAction *zoomOut = action(QStringLiteral("cmdZoomOut"), QStringLiteral("缩小"));
    m_bar->addSeparator();
    QAction *print = action(QStringLiteral("cmdPrint"), QStringLiteral("打印(&P)"));
    QAction *close = action(QStringLiteral("cmdClose"), QStringLiteral("关闭(&C)"));
    // The close button becomes the form's cancel button.
    setCancelButton(qobject_cast<QToolButton *>(m_bar->widgetForAction(close)));

    // The source is dereferenced here, so it must not be null.
    m_view = new PageView(*m_pages, client());
    m_view->setObjectName(QStringLiteral("preview"));
    addControl(m_view);
    on(m_view, &PageView::currentPageChanged, [this] { updatePageLabel(); });
    // At either end of the zoom its button is greyed.
    const auto zoomEnds = [this, zoomIn, zoomOut] {
        zoomIn->setEnabled(m_view->canZoomIn());
        zoomOut->setEnabled(m_view->canZoomOut());
    };
    on(m_view, &PageView::zoomChanged, zoomEnds);

    auto *box = new QVBoxLayout(client());
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_bar);
    box->addWidget(m_view, 1);

    // The page buttons go through setCurrentPage, which clamps the page, so previous on page 1 and
    // next on the last page stay on the same page.
    onClick(first, [this] { showPage(1); });
    onClick(previous, [this] { showPage(m_view->currentPage() - 1); });
    onClick(next, [this] { showPage(m_view->currentPage() + 1); });
    onClick(last, [this] { showPage(m_view->pageCount()); });
    onClick(zoomIn, [this] { m_view->zoomIn(); });
    onClick(zoomOut, [this] { m_view->zoomOut(); });
    // Prints the same page source that is shown, on the default printer.
    onClick(print, [this] { printOnDefaultPrinter(*m_pages); });
    onClick(close, [this] { Unload(); });
    // The label and the zoom buttons are set once here, before the view has sent any signal.
    updatePageLabel();
    zoomEnds();
}

ReportPreview::~ReportPreview() = default;

// Adds a captioned action to the toolbar, gives it the object name and registers it with the form.
QAction *ReportPreview::action(const QString &name, const QString &caption)
{
    QAction *a = m_bar->addAction(caption);
    a->setObjectName(name);
    addControl(a);
    return a;
}

void ReportPreview::showPage(int page)
{
    m_view->setCurrentPage(page);
    // The label is also updated by currentPageChanged, which setCurrentPage has already emitted.
    updatePageLabel();
}

void ReportPreview::updatePageLabel()
{
    // Reads for example "3 / 12"; an empty report reads "1 / 0".
    m_page->setText(QStringLiteral("%1 / %2").arg(m_view->currentPage()).arg(m_view->pageCount()));
}

} // namespace report
