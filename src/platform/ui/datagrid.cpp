/*
 * A table view over a recordset that keeps the view's current row and the recordset's cursor in
 * step, with a header that can carry a caption band and fits long column captions. Rows come from
 * a RecordsetModel, fed either directly or from a data source and member. The recordset's
 * positionChanged drives followCursor and the view's currentRowChanged drives followView, while
 * m_syncing stops each from answering the other. Column calls take zero-based indices, checked
 * against the model, and widths are given in twips. Marks are row selections, kept apart from the
 * current row.
 */
#include "datagrid.h"

#include "apperror.h"
#include "controls.h"
#include "guard.h"
#include "recordsetmodel.h"
#include "textfit.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionHeaderV2>
#include <QToolTip>

namespace ui {

// Column headers with the grid's caption line above them. A caption wider than its column is
// fitted: half a point or a point smaller on one line, else on two lines (the header grows),
// smaller still where two lines need it.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption)
    {
        m_caption = caption;
        updateGeometry();
        viewport()->update();
    }
    // The band is one line of the header font plus 6 pixels; with no caption it takes no room.
    int band() const { return m_caption.isEmpty() ? 0 : fontMetrics().height() + 6; }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        // Only captions that had to be refitted can need a taller section, for example one broken
        // onto two lines. The caption band is added on top of the tallest section.
        for (int i = 0; i < count(); ++i) {
            if (isSectionHidden(i))
                continue;
            const Caption c = fitted(i);
            if (c.asDesigned)
                continue;
            QStyleOptionHeaderV2 opt;
            initStyleOption(&opt);
            initStyleOptionForIndex(&opt, i);
            opt.text = c.text;
            opt.fontMetrics = QFontMetrics(c.font);
            s.setHeight(std::max(s.height(), style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this).height()));
        }
        s.rheight() += band();
        return s;
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        // Sections are drawn below the band, which paintEvent fills after them.
        const QRect section = rect.adjusted(0, band(), 0, 0);
        const Caption c = fitted(logicalIndex);
        if (c.asDesigned)
            return QHeaderView::paintSection(painter, section, logicalIndex);
        QStyleOptionHeaderV2 opt;
        initStyleOption(&opt);
        initStyleOptionForIndex(&opt, logicalIndex);
        opt.rect = section;
        opt.text = c.text;
        // Eliding is off because fitted has already chosen the font and the line break; eliding
        // would cut the text it fitted.
        opt.textElideMode = Qt::ElideNone;
        opt.fontMetrics = QFontMetrics(c.font);
        painter->save();
        painter->setFont(c.font);
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
        painter->restore();
    }
    void paintEvent(QPaintEvent *event) override
    {
        // The band is painted after the sections, over the top of the viewport and across its full
        // width.
        QHeaderView::paintEvent(event);
        if (band() == 0)
            return;
        QPainter p(viewport());
        const QRect line(0, 0, viewport()->width(), band());
        p.fillRect(line, palette().brush(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(line.bottomLeft(), line.bottomRight());
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(line, Qt::AlignCenter, m_caption);
    }

private:
    struct Caption {
        QFont font;
        QString text;
        bool asDesigned = true;
    };

    // The caption of a section as it is drawn at the section's width.
    Caption fitted(int logicalIndex) const
    {
        Caption c{font(), model() ? model()->headerData(logicalIndex, orientation()).toString() : QString()};
        if (c.text.isEmpty())
            return c;
        QStyleOptionHeaderV2 opt;
        initStyleOption(&opt);
        initStyleOptionForIndex(&opt, logicalIndex);
        // The rectangle is two lines tall so the style's label area can hold a two-line caption;
        // only its width is used.
        opt.rect = QRect(0, 0, sectionSize(logicalIndex), fontMetrics().height() * 2);
        const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this).width();
        const auto widest = [&](const QFont &f, const QStringList &lines) {
            const QFontMetricsF fm(f);
            qreal w = 0;
            for (const QString &l : lines)
                w = std::max(w, fm.horizontalAdvance(l));
            return w;
        };
        const QString text = c.text;
        if (widest(c.font, {text}) <= room)
            return c;
        c.asDesigned = false;
        const double design = font().pointSizeF();
        const double smallest = smallestSize(font());
        QFont f = font();
        // One-line trials shrink by half a point at most twice: a 9-point font tries 8.5 and then
        // 8, never going below smallestSize.
        for (double size = design - 0.5; size >= design - 1 && size >= smallest; size -= 0.5) {
            f.setPointSizeF(size);
            if (widest(f, {text}) <= room) {
                c.font = f;
                return c;
            }
        }
        // Two lines: before the word a column name ends with where that fits, else where the
        // lines' widths come nearest each other.
        static const QStringList kLastWords{QStringLiteral("快捷码"), QStringLiteral("编号"), QStringLiteral("时间"),
                                            QStringLiteral("日期"),   QStringLiteral("金额"), QStringLiteral("名称"),
                                            QStringLiteral("数量"),   QStringLiteral("单价"), QStringLiteral("天数")};
        QStringList best;
        // Only the first word the text ends with is tried, because of the break. If the two lines
        // it gives do not fit at the design size, the search for a split point below runs instead.
        for (const QString &word : kLastWords) {
            if (text.size() > word.size() && text.endsWith(word)) {
                const QStringList lines{text.chopped(word.size()).trimmed(), word};
                if (widest(font(), lines) <= room)
                    best = lines;
                break;
            }
        }
        const bool byWord = !best.isEmpty();
        // Breaks inside a run of letters or digits below U+2E80 are skipped, so Latin words and
        // numbers stay whole, while CJK text may break between any two characters. The split whose
        // wider line is narrowest wins: six equally wide characters split three and three.
        for (int at = 1; !byWord && at < text.size(); ++at) {
            const bool inWord = text[at - 1].isLetterOrNumber() && text[at].isLetterOrNumber()
                                && text[at - 1].unicode() < 0x2E80 && text[at].unicode() < 0x2E80;
            if (inWord)
                continue;
            const QStringList lines{text.left(at).trimmed(), text.mid(at).trimmed()};
            if (best.isEmpty() || widest(font(), lines) < widest(font(), best))
                best = lines;
        }
        c.text = best.join(QLatin1Char('\n'));
        // Starting at the design size, the font shrinks in half points until both lines fit. If
        // none fits, the last size tried, the smallest one allowed, is kept.
        for (double size = design; size >= smallest; size -= 0.5) {
            f.setPointSizeF(size);
            c.font = f;
            if (widest(f, best) <= room)
                break;
        }
        return c;
    }

    QString m_caption;
};

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
{
    // The grid's own header replaces the default one before the model is set, so the caption band
    // and fitted captions apply from the start.
    m_header = new GridHeader(this);
    setHorizontalHeader(m_header);
    m_model = new RecordsetModel(this);
    setModel(m_model);
    // Read-only, whole-row selection; Tab leaves the grid instead of moving between cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(false);
    // A minimum of 1 pixel keeps small widths and heights given in twips from being raised to the
    // style's minimum.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { guard([&] { followView(current); }); });
    // A reset of the rows loses the view's current row; the cursor gives it back.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataGrid::followCursor);
}

DataGrid::~DataGrid()
{
    // Cut here, before the members go, so the recordset's positionChanged cannot reach a grid that
    // is being destroyed.
    disconnect(m_cursorLink);
}

void DataGrid::setDataSource(db::DataSource *source)
{
    m_source = source;
    fetch();
}

void DataGrid::setDataMember(const QString &member)
{
    m_member = member;
    fetch();
}

void DataGrid::bind(db::DataSource *source, const QString &member)
{
    m_source = source;
    m_member = member;
    fetch();
}

void DataGrid::rebind()
{
    fetch();
}

void DataGrid::fetch()
{
    // With no source the recordset is null, which empties the grid.
    display(m_source ? m_source->GetDataMember(m_member) : nullptr);
}

void DataGrid::setRecordset(db::RecordsetPtr recordset)
{
    // The grid is detached from any data source, so a later rebind finds no source and empties the
    // grid.
    m_source = nullptr;
    m_member.clear();
    display(std::move(recordset));
}

db::RecordsetPtr DataGrid::recordset() const
{
    return m_model->recordset();
}

void DataGrid::display(db::RecordsetPtr recordset)
{
    // The old recordset's link is cut first, so its cursor stops moving the view.
    disconnect(m_cursorLink);
    bool kept;
    {
        // Held during the model's reset, so the modelReset and currentRowChanged signals it raises
        // are ignored; followCursor runs once at the end instead.
        QScopedValueRollback<bool> busy(m_syncing, true);
        kept = m_model->setRecordset(std::move(recordset));
    }
    // When the model reports its columns not kept, every column is shown again at the default
    // width.
    if (!kept) {
        for (int c = 0; c < m_model->columnCount(); ++c) {
            setColumnHidden(c, false);
            horizontalHeader()->resizeSection(c, horizontalHeader()->defaultSectionSize());
        }
    }
    if (const auto &rs = m_model->recordset())
        m_cursorLink = connect(rs.get(), &db::Recordset::positionChanged, this, &DataGrid::followCursor);
    followCursor();
}

void DataGrid::refresh()
{
    m_model->refresh();
}

void DataGrid::addColumn(const QString &caption, const QString &field, double widthTwips, const QString &format)
{
    m_model->declareColumn(caption, field, format);
    // The declared column is the last one, so its index is the count less one.
    horizontalHeader()->resizeSection(m_model->columnCount() - 1, toPixels(widthTwips));
}

int DataGrid::currentRow() const
{
    const auto &rs = m_model->recordset();
    // -1 when there is no open recordset or the cursor is before the first or after the last row.
    // AbsolutePosition counts from 1, so position 1 is view row 0.
    if (!rs || !rs->isOpen() || rs->isBOF() || rs->isEOF())
        return -1;
    return rs->AbsolutePosition() - 1;
}

void DataGrid::followCursor()
{
    // Changing the current index below raises currentRowChanged; the flag keeps followView from
    // moving the cursor again.
    if (m_syncing)
        return;
    QScopedValueRollback<bool> busy(m_syncing, true);
    const int row = currentRow();
    // The current column is kept when the row changes; with none, column 0 is used.
    const int column = std::max(currentIndex().column(), 0);
    const QModelIndex index = row >= 0 && m_model->columnCount() > 0 ? m_model->index(row, column) : QModelIndex();
    // NoUpdate moves the current index without touching the selection, which holds the marks.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid())
        scrollTo(index);
}

void DataGrid::followView(const QModelIndex &current)
{
    if (m_syncing || !current.isValid())
        return;
    const auto &rs = m_model->recordset();
    // View row 0 is position 1. An unchanged row is skipped, so the cursor is not moved onto
    // itself.
    if (rs && rs->isOpen() && current.row() != currentRow())
        rs->setAbsolutePosition(current.row() + 1);
}

void DataGrid::focusInEvent(QFocusEvent *event)
{
    // The view would make its first row current on entry; the cursor decides instead.
    {
        QScopedValueRollback<bool> busy(m_syncing, true);
        QTableView::focusInEvent(event);
    }
    followCursor();
}

bool DataGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data().toString();
        // A cell's own tooltip shows only when its text is cut off, that is, when its one-line
        // width is more than the cell's width. The model's ToolTipRole text, if any, follows on a
        // second line.
        if (index.isValid() && !text.isEmpty() && oneLineWidth(index) > visualRect(index).width()) {
            const QString hint = index.data(Qt::ToolTipRole).toString();
            QToolTip::showText(help->globalPos(), hint.isEmpty() ? text : text + QLatin1Char('\n') + hint, viewport(),
                               visualRect(index));
            // Handled here, so the base class does not show a second tooltip.
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

void DataGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    // Raised after the base handling, so the current row and marks have already changed.
    if (event->button() == Qt::LeftButton)
        emit Click();
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

int DataGrid::columnCount() const
{
    return m_model->columnCount();
}

int DataGrid::rowCount() const
{
    return m_model->rowCount();
}

void DataGrid::requireColumn(int column) const
{
    if (column < 0 || column >= columnCount())
        db::raiseSubscriptOutOfRange();
}

void DataGrid::setColumnCaption(int column, const QString &caption)
{
    requireColumn(column);
    m_model->setCaption(column, caption);
}

QString DataGrid::columnCaption(int column) const
{
    requireColumn(column);
    return m_model->headerData(column, Qt::Horizontal).toString();
}

void DataGrid::setColumnWidthTwips(int column, double twips)
{
    requireColumn(column);
    setColumnWidth(column, toPixels(twips));
}

// The width a cell's text takes on one line, with the cell's margins.
int DataGrid::oneLineWidth(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Wrapping is turned off so the size hint measures the text on a single line.
    option.features &= ~QStyleOptionViewItem::WrapText;
    option.rect = visualRect(index);
    return itemDelegateForIndex(index)->sizeHint(option, index).width();
}

void DataGrid::widenToContents(int column)
{
    requireColumn(column);
    int need = 0;
    for (int r = 0; r < rowCount(); ++r)
        need = std::max(need, oneLineWidth(m_model->index(r, column)));
    need += showGrid() ? 1 : 0; // the grid line takes the column's last pixel
    // Only widens: a column already wide enough keeps its width.
    if (columnWidth(column) < need)
        setColumnWidth(column, need);
}

int DataGrid::columnWidthTwips(int column) const
{
    requireColumn(column);
    return toTwips(columnWidth(column));
}

void DataGrid::setColumnVisible(int column, bool visible)
{
    requireColumn(column);
    setColumnHidden(column, !visible);
}

bool DataGrid::isColumnVisible(int column) const
{
    requireColumn(column);
    return !isColumnHidden(column);
}

void DataGrid::setColumnFormat(int column, const QString &format)
{
    requireColumn(column);
    m_model->setFormat(column, format);
}

void DataGrid::setRowHeightTwips(double twips)
{
    // At least 1 pixel: a height under 8 twips rounds to 0 (7 / 15 = 0.47).
    verticalHeader()->setDefaultSectionSize(std::max(1, toPixels(twips)));
}

int DataGrid::widthTwips() const
{
    return toTwips(width());
}

void DataGrid::setCaption(const QString &caption)
{
    m_header->setCaption(caption);
    // The header's height changes with the band, so the view lays out again to move the viewport
    // below it.
    updateGeometries();
}

QString DataGrid::caption() const
{
    return m_header->caption();
}

void DataGrid::setHeadFont(const QFont &font)
{
    horizontalHeader()->setFont(font);
    updateGeometries();
}

void DataGrid::setToolTipText(const QString &text)
{
    setToolTip(text);
    m_model->setToolTip(text);
}

QVariant DataGrid::value(int column) const
{
    const int row = currentRow();
    // A missing current row is reported before a bad column.
    if (row < 0)
        db::raiseNoCurrentRow();
    requireColumn(column);
    return m_model->value(row, column);
}

QString DataGrid::text(int column) const
{
    // The value is discarded; the text returned is the model's display text for the cell.
    value(column); // the same checks
    return m_model->data(m_model->index(currentRow(), column)).toString();
}

QList<int> DataGrid::markedRows() const
{
    QList<int> rows;
    // Ranges can cover the same rows in different columns, so duplicates are dropped. Rows come in
    // the order of the ranges, not sorted.
    for (const QItemSelectionRange &range : selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            if (!rows.contains(r))
                rows << r;
    return rows;
}

void DataGrid::markRow(int row)
{
    // Rows widens the selection from column 0 to the whole row; the current row does not change.
    selectionModel()->select(m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void DataGrid::unmarkRow(int row)
{
    selectionModel()->select(m_model->index(row, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

void DataGrid::markCurrentRow()
{
    if (currentRow() >= 0)
        markRow(currentRow());
}

void DataGrid::clearMarks()
{
    selectionModel()->clearSelection();
}

} // namespace ui
