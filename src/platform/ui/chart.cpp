/*
 * Implements a chart control on Qt Charts: a line or pie chart of a table of currency values with
 * row and column labels. The setters keep the table, its labels and the 1-based current row and
 * column consistent, then call rebuild, which discards every series and axis and builds them again
 * from the table; label and title changes only relabel what rebuild made. Events on the chart
 * view's viewport are filtered to show a tooltip and report double-clicks. A picture and a
 * tab-separated copy of the data feed the clipboard and printing.
 */
#include "chart.h"

#include "apperror.h"
#include "controls.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMimeData>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Screen pixels per inch: 1440 twips to the inch, 15 to a pixel.
constexpr double kScreenDpi = 1440.0 / kTwipsPerPixel;

} // namespace

// Qt Charts stays behind this file: nothing else includes its headers.
struct Chart::Parts {
    // Series and axes made by the last rebuild, reset at its start; pie is set only for a pie
    // chart, categories only for a line chart.
    QChart *chart = nullptr;
    QChartView *view = nullptr;
    QPieSeries *pie = nullptr;
    QList<QLineSeries *> lines;
    QBarCategoryAxis *categories = nullptr;
};

Chart::Chart(QWidget *parent)
    : QWidget(parent), d(std::make_unique<Parts>())
{
    // The chart passes to the view, which owns it from then on.
    d->chart = new QChart;
    d->chart->setAnimationOptions(QChart::NoAnimation);
    d->chart->setBackgroundRoundness(0);
    d->view = new QChartView(d->chart, this);
    d->view->setRenderHint(QPainter::Antialiasing);
    d->view->setFrameShape(QFrame::NoFrame);
    // Mouse and tooltip events arrive at the viewport, so the filter is installed there.
    d->view->viewport()->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->view);
    rebuild();
}

Chart::~Chart() = default;

void Chart::setChartType(int type)
{
    // Any other kind raises before m_type changes.
    if (type != Line2d && type != Pie2d)
        db::raiseInvalidPropertyValue();
    m_type = type;
    rebuild();
}

void Chart::setChartData(const QList<db::Currency> &values)
{
    // A flat list becomes one row with one column per value, all labels empty, and the current row
    // and column reset to 1.
    m_values = {values};
    m_columnCount = int(values.size());
    m_rowLabels = QStringList(1);
    m_columnLabels = QStringList(m_columnCount);
    m_row = m_column = 1;
    rebuild();
}

void Chart::setChartData(const ChartTable &rows)
{
    m_values.clear();
    m_rowLabels.clear();
    m_columnCount = 0;
    // The table is as wide as its longest row; shorter rows are padded with default Currency
    // values, so rows of 3 and 5 values both become 5 wide.
    for (const ChartRow &r : rows)
        m_columnCount = std::max(m_columnCount, int(r.values.size()));
    for (const ChartRow &r : rows) {
        QList<db::Currency> values = r.values;
        values.resize(m_columnCount);
        m_values.append(values);
        m_rowLabels.append(r.label);
    }
    // Column labels are reset to empty ones, one per column.
    m_columnLabels = QStringList(m_columnCount);
    m_row = m_column = 1;
    rebuild();
}

ChartTable Chart::ChartData() const
{
    ChartTable rows;
    for (int r = 0; r < RowCount(); ++r)
        rows.append({m_rowLabels[r], m_values[r]});
    return rows;
}

db::Currency Chart::Data(int row, int column) const
{
    // Both indices count from 1; 0 or a value past the end raises.
    requireRow(row);
    requireColumn(column);
    return m_values[row - 1][column - 1];
}

void Chart::setRowCount(int count)
{
    if (count < 0)
        db::raiseInvalidPropertyValue();
    // New rows get m_columnCount default values and shrinking drops rows from the end; the current
    // row is clamped in and stays 1 when the count is 0.
    m_values.resize(count, QList<db::Currency>(m_columnCount));
    m_rowLabels.resize(count);
    m_row = std::clamp(m_row, 1, std::max(count, 1));
    rebuild();
}

void Chart::setColumnCount(int count)
{
    if (count < 0)
        db::raiseInvalidPropertyValue();
    m_columnCount = count;
    for (auto &row : m_values)
        row.resize(count);
    m_columnLabels.resize(count);
    // The current column is clamped the same way, staying 1 when the count is 0.
    m_column = std::clamp(m_column, 1, std::max(count, 1));
    rebuild();
}

void Chart::requireRow(int row) const
{
    if (row < 1 || row > RowCount())
        db::raiseInvalidPropertyValue();
}

void Chart::requireColumn(int column) const
{
    if (column < 1 || column > ColumnCount())
        db::raiseInvalidPropertyValue();
}

void Chart::setRow(int row)
{
    requireRow(row);
    // Only moves the current row used by the row label properties; nothing is redrawn.
    m_row = row;
}

void Chart::setColumn(int column)
{
    requireColumn(column);
    m_column = column;
}

QString Chart::RowLabel() const
{
    // With no rows m_row is still 1, so the label reads empty.
    return m_row <= RowCount() ? m_rowLabels[m_row - 1] : QString();
}

void Chart::setRowLabel(const QString &label)
{
    // Raises when there are no rows, since the current row then points at nothing.
    requireRow(m_row);
    m_rowLabels[m_row - 1] = label;
    applyRowLabels();
}

QString Chart::ColumnLabel() const
{
    return m_column <= ColumnCount() ? m_columnLabels[m_column - 1] : QString();
}

void Chart::setColumnLabel(const QString &label)
{
    requireColumn(m_column);
    m_columnLabels[m_column - 1] = label;
    // Relabels only that column's slice or line, without a rebuild.
    applyColumnLabel(m_column - 1);
}

void Chart::setTitleText(const QString &title)
{
    m_title = title;
    applyTitle();
}

void Chart::setShowLegend(bool show)
{
    m_showLegend = show;
    d->chart->legend()->setVisible(show);
}

// ---- drawing --------------------------------------------------------------------------

void Chart::rebuild()
{
    QChart *chart = d->chart;
    // removeAllSeries also deletes the series; axes are only removed by removeAxis, so each is
    // deleted here.
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    d->pie = nullptr;
    d->lines.clear();
    d->categories = nullptr;

    if (m_type == Pie2d) {
        d->pie = new QPieSeries;
        // A pie draws only the first row, one slice per column; with no rows it has no slices.
        if (RowCount() > 0) {
            for (int c = 0; c < ColumnCount(); ++c) {
                QPieSlice *slice = d->pie->append(QString(), m_values[0][c].toDouble());
                // A slice click reports its column counting from 1.
                connect(slice, &QPieSlice::clicked, this, [this, c] { emit SeriesSelected(c + 1); });
            }
        }
        chart->addSeries(d->pie);
        chart->legend()->setAlignment(Qt::AlignRight);
    } else {
        d->categories = new QBarCategoryAxis;
        d->categories->setTruncateLabels(false);
        auto *valueAxis = new QValueAxis;
        chart->addAxis(d->categories, Qt::AlignBottom);
        chart->addAxis(valueAxis, Qt::AlignLeft);
        // low and high start at 0, so the value axis always includes zero.
        double low = 0, high = 0;
        for (int c = 0; c < ColumnCount(); ++c) {
            auto *line = new QLineSeries;
            line->setPointsVisible(true);
            for (int r = 0; r < RowCount(); ++r) {
                const double v = m_values[r][c].toDouble();
                // x is the 0-based row index, the position of that row's category.
                line->append(r, v);
                low = std::min(low, v);
                high = std::max(high, v);
            }
            chart->addSeries(line);
            line->attachAxis(d->categories);
            line->attachAxis(valueAxis);
            // A click anywhere on the line selects the point nearest to it.
            connect(line, &QLineSeries::clicked, this, [this, c](const QPointF &at) {
                // x rounds to the nearest row, is clamped into the table and reported from 1: a
                // click at x = 2.6 on the second line reports column 2, row 4.
                if (RowCount() > 0)
                    emit PointSelected(c + 1, std::clamp(int(std::lround(at.x())), 0, RowCount() - 1) + 1);
            });
            d->lines.append(line);
        }
        // When every value is zero, low and high are both 0 and the range becomes 0 to 1 so the
        // axis has a span.
        valueAxis->setRange(low, high > low ? high : low + 1);
        valueAxis->applyNiceNumbers();
        // Up to ten significant digits, without trailing zeros.
        valueAxis->setLabelFormat(QStringLiteral("%.10g"));
        chart->legend()->setAlignment(Qt::AlignBottom);
    }
    // The new series and axes need the legend setting, fonts and labels applied again.
    chart->legend()->setVisible(m_showLegend);
    applyFonts();
    applyLabels();
}

void Chart::applyLabels()
{
    for (int c = 0; c < ColumnCount(); ++c)
        applyColumnLabel(c);
    applyRowLabels();
}

void Chart::applyColumnLabel(int column)
{
    QAbstractSeries *series = nullptr;
    // In a pie a column is a slice; in a line chart it is a line series.
    if (d->pie && column < d->pie->count()) {
        d->pie->slices().at(column)->setLabel(m_columnLabels[column]);
        series = d->pie;
    } else if (column < d->lines.size()) {
        d->lines[column]->setName(m_columnLabels[column]);
        series = d->lines[column];
    }
    // An entry without a label says nothing in the legend.
    if (series) {
        const auto markers = d->chart->legend()->markers(series);
        // A pie has one marker per slice, picked by the column; a line series has one marker.
        QLegendMarker *marker = markers.value(d->pie ? column : 0);
        if (marker)
            marker->setVisible(!m_columnLabels[column].isEmpty());
    }
}

void Chart::applyRowLabels()
{
    if (d->categories) {
        // Categories must be distinct: a repeated label gets invisible padding.
        QStringList shown;
        for (const QString &label : m_rowLabels) {
            QString s = label;
            // Labels A, A, A become A, then A with one zero-width space, then A with two.
            while (shown.contains(s))
                s += QChar(0x200B);
            shown.append(s);
        }
        d->categories->setCategories(shown);
        fitCategories();
    }
    // The title is refreshed as well, since a pie shows the first row's label in it.
    applyTitle();
}

void Chart::applyTitle()
{
    // A pie shows the label of the row it draws under the title.
    QStringList lines;
    if (!m_title.isEmpty())
        lines.append(m_title);
    // Only the first row's label, as that is the only row a pie draws.
    if (m_type == Pie2d && RowCount() > 0 && !m_rowLabels[0].isEmpty())
        lines.append(m_rowLabels[0]);
    d->chart->setTitle(lines.join(QLatin1Char('\n')));
}

void Chart::applyFonts()
{
    // Title, legend and axis labels all follow the widget's font.
    d->chart->setTitleFont(font());
    d->chart->legend()->setFont(font());
    for (QAbstractAxis *axis : d->chart->axes())
        axis->setLabelsFont(font());
    fitCategories();
}

// Row labels too wide for their place are turned to read down from the axis rather than cut
// short: a label turned a quarter stays centred under its point, where a slanted one would
// reach the axis half a step aside and the outer ones would be left out.
void Chart::fitCategories()
{
    if (!d->categories || RowCount() == 0)
        return;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &label : m_rowLabels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // Before the first layout the plot area is empty, so 85 percent of the widget's width is used
    // instead.
    const double room = d->chart->plotArea().width() > 0 ? d->chart->plotArea().width() : width() * 0.85;
    // Turned when the widest label plus one average character is more than each row's share: 400
    // pixels over 10 rows is 40 each, so a 35-pixel label with 8-pixel characters is turned.
    const bool turned = widest + metrics.averageCharWidth() > room / RowCount();
    d->categories->setLabelsAngle(turned ? 90 : 0);
}

void Chart::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFonts();
}

void Chart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitCategories();
}

bool Chart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->view->viewport()) {
        switch (event->type()) {
        case QEvent::ToolTip:
            // Every tooltip event is consumed here: the tooltip shows when the chart is enabled
            // and has one, and is hidden otherwise.
            if (isEnabled() && !m_toolTip.isEmpty())
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_toolTip, d->view->viewport());
            else
                QToolTip::hideText();
            return true;
        case QEvent::MouseButtonDblClick:
            if (isEnabled())
                emit DblClick();
            // The double-click is reported but still passed on to the view.
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Maps a data point to this widget's coordinates, from chart to scene, scene to view, then
// viewport to this widget.
QPoint Chart::positionOf(int row, int column) const
{
    requireRow(row);
    requireColumn(column);
    QPointF inChart;
    if (d->pie) {
        // A pie has only row 1.
        if (row != 1)
            db::raiseInvalidPropertyValue();
        const QRectF area = d->chart->plotArea();
        const QPointF centre(area.left() + area.width() * d->pie->horizontalPosition(),
                             area.top() + area.height() * d->pie->verticalPosition());
        // pieSize is relative to the smaller side of the plot area.
        const double radius = d->pie->pieSize() * std::min(area.width(), area.height()) / 2;
        const QPieSlice *slice = d->pie->slices().at(column - 1);
        const double angle = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2);
        // Slice angles run clockwise from the top, so sin gives x and minus cos gives y; the point
        // lies 0.6 of the radius out along the middle of the slice.
        inChart = centre + QPointF(std::sin(angle), -std::cos(angle)) * radius * 0.6;
    } else {
        QLineSeries *line = d->lines.at(column - 1);
        inChart = d->chart->mapToPosition(QPointF(row - 1, m_values[row - 1][column - 1].toDouble()), line);
    }
    const QPoint inView = d->view->mapFromScene(d->chart->mapToScene(inChart));
    return d->view->viewport()->mapTo(this, inView);
}

// ---- copy and print -------------------------------------------------------------------

QImage Chart::picture() const
{
    return d->view->grab().toImage();
}

QString Chart::dataText() const
{
    QStringList lines;
    // Header line: an empty first cell above the row labels, then the column labels.
    lines.append(QLatin1Char('\t') + m_columnLabels.join(QLatin1Char('\t')));
    for (int r = 0; r < RowCount(); ++r) {
        QStringList cells{m_rowLabels[r]};
        for (const db::Currency &v : m_values[r])
            cells.append(v.toString());
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

void Chart::EditCopy()
{
    // The clipboard takes ownership of the mime data.
    auto *mime = new QMimeData;
    mime->setImageData(picture());
    mime->setText(dataText());
    QGuiApplication::clipboard()->setMimeData(mime);
}

void Chart::Print(QPrinter &printer, const QPoint &topLeftTwips)
{
    QPainter painter;
    if (!painter.begin(&printer))
        db::raisePrinterError();
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // Twips to screen pixels, then to inches, then to printer pixels: 1440 twips at 600 dpi give
    // 96 pixels, 1 inch, 600 printer pixels.
    const QPointF origin = QPointF(topLeftTwips) / kTwipsPerPixel * printer.resolution() / kScreenDpi;
    // The picture keeps its size on screen unless that is wider than the page.
    const QSizeF shown(d->view->viewport()->size());
    // A 960-pixel-wide chart at 600 dpi would be 6000 printer pixels; on a page 4800 wide with the
    // origin at 0 the scale drops from 6.25 to 5.
    const double scale = std::min(printer.resolution() / kScreenDpi, (page.width() - origin.x()) / shown.width());
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    // The whole viewport is drawn into the picture's rectangle at the scale just set.
    d->view->render(&painter, QRectF(QPointF(), shown), d->view->viewport()->rect());
    painter.restore();

    // The data text as a table: each tab-separated cell in its column.
    painter.setFont(font());
    const QFontMetricsF metrics = painter.fontMetrics();
    QList<QStringList> rows;
    QList<double> columnWidths;
    for (const QString &line : dataText().split(QLatin1Char('\n'))) {
        rows.append(line.split(QLatin1Char('\t')));
        for (int c = 0; c < rows.last().size(); ++c) {
            if (c == columnWidths.size())
                columnWidths.append(0);
            // A column is as wide as its widest cell plus two average characters.
            columnWidths[c] = std::max(columnWidths[c], metrics.horizontalAdvance(rows.last()[c]) + metrics.averageCharWidth() * 2);
        }
    }
    // The table starts one line height below the printed picture.
    double y = origin.y() + shown.height() * scale + metrics.height();
    for (const QStringList &cells : rows) {
        // A row that would cross the page's bottom moves to a new page, starting at its top.
        if (y + metrics.height() > page.height()) {
            if (!printer.newPage())
                db::raisePrinterError();
            y = 0;
        }
        double x = origin.x();
        for (int c = 0; c < cells.size(); ++c) {
            painter.drawText(QPointF(x, y + metrics.ascent()), cells[c]);
            x += columnWidths[c];
        }
        y += metrics.height();
    }
    // A failed end, or a printer left in its error state, raises even after the drawing is done.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        db::raisePrinterError();
}

} // namespace ui
