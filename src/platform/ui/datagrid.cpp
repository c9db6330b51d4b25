#include "datagrid.h"

#include "apperror.h"
#include "controls.h"
#include "guard.h"
#include "recordsetmodel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace ui {

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(false);
    verticalHeader()->setMinimumSectionSize(1);
    display(nullptr);
}

DataGrid::~DataGrid()
{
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
    display(m_source ? m_source->GetDataMember(m_member) : nullptr);
}

void DataGrid::setRecordset(db::RecordsetPtr recordset)
{
    m_source = nullptr;
    m_member.clear();
    display(std::move(recordset));
}

db::RecordsetPtr DataGrid::recordset() const
{
    return m_model ? m_model->recordset() : nullptr;
}

void DataGrid::display(db::RecordsetPtr recordset)
{
    disconnect(m_cursorLink);
    RecordsetModel *oldModel = m_model;
    QItemSelectionModel *oldSelection = selectionModel();
    m_model = new RecordsetModel(std::move(recordset), this);
    {
        QScopedValueRollback<bool> busy(m_syncing, true);
        setModel(m_model);
    }
    delete oldSelection;
    delete oldModel;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        setColumnHidden(c, false);
        horizontalHeader()->resizeSection(c, horizontalHeader()->defaultSectionSize());
    }
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { guard([&] { followView(current); }); });
    if (const auto &rs = m_model->recordset())
        m_cursorLink = connect(rs.get(), &db::Recordset::positionChanged, this, &DataGrid::followCursor);
    // A reset of the rows loses the view's current row; the cursor gives it back.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataGrid::followCursor);
    followCursor();
}

void DataGrid::refresh()
{
    m_model->refresh();
}

int DataGrid::currentRow() const
{
    const auto &rs = m_model->recordset();
    if (!rs || !rs->isOpen() || rs->isBOF() || rs->isEOF())
        return -1;
    return rs->AbsolutePosition() - 1;
}

void DataGrid::followCursor()
{
    if (m_syncing)
        return;
    QScopedValueRollback<bool> busy(m_syncing, true);
    const int row = currentRow();
    const int column = std::max(currentIndex().column(), 0);
    const QModelIndex index = row >= 0 ? m_model->index(row, column) : QModelIndex();
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid())
        scrollTo(index);
}

void DataGrid::followView(const QModelIndex &current)
{
    if (m_syncing || !current.isValid())
        return;
    const auto &rs = m_model->recordset();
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

void DataGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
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
        throw db::AppError(db::RuntimeErr::SubscriptOutOfRange, QStringLiteral("下标越界"));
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

void DataGrid::setColumnDateFormat(int column, const QString &format)
{
    requireColumn(column);
    m_model->setDateFormat(column, format);
}

void DataGrid::setRowHeightTwips(double twips)
{
    verticalHeader()->setDefaultSectionSize(std::max(1, toPixels(twips)));
}

int DataGrid::widthTwips() const
{
    return toTwips(width());
}

QVariant DataGrid::value(int column) const
{
    const int row = currentRow();
    if (row < 0)
        throw db::AppError(db::RuntimeErr::NoCurrentRow, QStringLiteral("没有当前行"));
    requireColumn(column);
    return m_model->recordset()->valueAt(row, column);
}

QString DataGrid::text(int column) const
{
    value(column); // the same checks
    return m_model->data(m_model->index(currentRow(), column)).toString();
}

QList<int> DataGrid::markedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange &range : selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            if (!rows.contains(r))
                rows << r;
    return rows;
}

void DataGrid::markRow(int row)
{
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
