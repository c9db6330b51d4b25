#include "reportpreview.h"

#include "printer.h"
#include "report.h"

#include <QAction>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

ReportPreview::ReportPreview(const Report &report, PageModel model, QWidget *owner)
    : ui::Form(owner), m_model(std::move(model)), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(report.name());
    setWindowTitle(report.caption());
    const ui::Place place = report.previewPlace();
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
    setCancelButton(qobject_cast<QToolButton *>(m_bar->widgetForAction(close)));

    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_preview = new QPrintPreviewWidget(m_printer.get(), client());
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->fitToWidth();
    addControl(m_preview);
    on(m_preview, &QPrintPreviewWidget::paintRequested, [this](QPrinter *printer) { m_model.paint(*printer); });
    on(m_preview, &QPrintPreviewWidget::previewChanged, [this] { updatePageLabel(); });

    auto *box = new QVBoxLayout(client());
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_bar);
    box->addWidget(m_preview, 1);

    onClick(first, [this] { showPage(1); });
    onClick(previous, [this] { showPage(m_preview->currentPage() - 1); });
    onClick(next, [this] { showPage(m_preview->currentPage() + 1); });
    onClick(last, [this] { showPage(m_preview->pageCount()); });
    onClick(zoomIn, [this] { m_preview->zoomIn(); });
    onClick(zoomOut, [this] { m_preview->zoomOut(); });
    onClick(print, [this] { printOnDefaultPrinter(m_model); });
    onClick(close, [this] { Unload(); });
}

ReportPreview::~ReportPreview() = default;

QAction *ReportPreview::action(const QString &name, const QString &caption)
{
    QAction *a = m_bar->addAction(caption);
    a->setObjectName(name);
    addControl(a);
    return a;
}

void ReportPreview::showPage(int page)
{
    m_preview->setCurrentPage(std::clamp(page, 1, std::max(1, m_preview->pageCount())));
    updatePageLabel();
}

void ReportPreview::updatePageLabel()
{
    m_page->setText(QStringLiteral("%1 / %2").arg(m_preview->currentPage()).arg(m_preview->pageCount()));
}

} // namespace report
