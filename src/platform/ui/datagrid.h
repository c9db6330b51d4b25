#pragma once

#include "datasource.h"
#include "recordset.h"

#include <QTableView>

namespace ui {

class RecordsetModel;

// The data grid: a read-only table over a result set, bound to a business collection by
// data-member name. It shares ownership of the result set it shows, and its current row
// follows the result set's cursor both ways (no current row while the cursor stands
// before the first or past the last row).
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // Each of these fetches the result set from the source at once, with fresh columns.
    // The grid keeps the source only to fetch again; it must outlive its use here.
    void setDataSource(db::DataSource *source);
    void setDataMember(const QString &member);
    void bind(db::DataSource *source, const QString &member);
    db::DataSource *dataSource() const { return m_source; }
    QString dataMember() const { return m_member; }
    // Shows a result set of its own, with fresh columns.
    void setRecordset(db::RecordsetPtr recordset);
    db::RecordsetPtr recordset() const;
    // Fetches again from the source (fresh columns).
    void rebind();
    // Shows the rows of the same result set again; column settings stay.
    void refresh();

    // Columns: captions start as the field names; widths in twips.
    int columnCount() const;
    int rowCount() const;
    void setColumnCaption(int column, const QString &caption);
    QString columnCaption(int column) const;
    void setColumnWidthTwips(int column, double twips);
    int columnWidthTwips(int column) const;
    void setColumnVisible(int column, bool visible);
    bool isColumnVisible(int column) const;
    void setColumnDateFormat(int column, const QString &format);
    void setRowHeightTwips(double twips);
    int widthTwips() const;

    // The current row (that of the result set's cursor), or -1.
    int currentRow() const;
    // A cell of the current row as shown; no current row raises 6160.
    QString text(int column) const;
    QVariant value(int column) const;

    // Marked rows, in the order they were marked.
    QList<int> markedRows() const;
    void markRow(int row);
    void unmarkRow(int row);
    void markCurrentRow();
    void clearMarks();

signals:
    void Click();
    void DblClick();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void fetch();
    void display(db::RecordsetPtr recordset);
    void followCursor();
    void followView(const QModelIndex &current);
    void requireColumn(int column) const;

    db::DataSource *m_source = nullptr;
    QString m_member;
    RecordsetModel *m_model = nullptr;
    QMetaObject::Connection m_cursorLink;
    bool m_syncing = false;
};

} // namespace ui
