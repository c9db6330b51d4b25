#pragma once

#include "form.h"
#include "pagemodel.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <memory>

class QAction;
class QLabel;
class QToolBar;

namespace report {

class Report;

// Pages one under another on a grey ground, at the width of the view (zoomed in or out from
// there, between a quarter and eight times), scrolled through. Only the pages in sight are laid
// out and drawn, and the last few are kept: a report of thousands of pages shows at once and
// keeps a few pages in memory.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    PageView(const PageSource &pages, QWidget *parent = nullptr);

    int pageCount() const;
    // The page turned to last, or the one at the middle of the view once it is scrolled; from 1.
    int currentPage() const { return m_current; }
    // Shows the page's top at the top of the view (as near as the end of the pages allows).
    void setCurrentPage(int page);
    // A step larger or smaller, keeping the current page at the top; nothing at either end.
    void zoomIn();
    void zoomOut();
    bool canZoomIn() const;
    bool canZoomOut() const;

signals:
    void currentPageChanged();
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double fittedWidth() const; // pixels: the page's width at zoom 1
    double maxZoom() const;
    double zoom() const;
    double pageWidth() const;
    double pageHeight() const;
    double margin() const;
    double pitch() const; // from one page's top to the next's
    void updateScrollBars();
    void zoomBy(double factor); // keeping the current page at the top
    const Page &page(int index);
    int pageAtMiddle() const;

    const PageSource &m_pages;
    double m_zoom = 1; // 1: the page and its margins fill the view's width
    int m_current = 1;
    bool m_turning = false; // the view scrolls to a page turned to
    QCache<int, Page> m_laidOut;
};

// The preview of a report: its pages at the width of the window, turned with the page
// buttons, printed as shown with the print button. Named after its report and captioned with
// the report's caption; shown modally through the window layer.
class ReportPreview : public ui::Form {
    Q_OBJECT
public:
    ReportPreview(const Report &report, std::unique_ptr<PageSource> pages, QWidget *owner = nullptr);
    ~ReportPreview() override;

private:
    QAction *action(const QString &name, const QString &caption);
    void showPage(int page);
    void updatePageLabel();

    std::unique_ptr<PageSource> m_pages;
    PageView *m_view = nullptr;
    QLabel *m_page = nullptr;
    QToolBar *m_bar = nullptr;
};

} // namespace report
