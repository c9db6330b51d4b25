#pragma once

#include "datasource.h"
#include "recordset.h"

#include <QTableView>

namespace ui {

class GridHeader;
class RecordsetModel;

// The data grid: a read-only table over a result set, bound to a business collection by
// data-member name. It shares ownership of the result set it shows, and its current row
// follows the result set's cursor both ways (no current row while the cursor stands
// before the first or past the last row).
//
// Columns are those of the result set, headed by the field names, unless the window declares
// its own (addColumn): then the grid shows exactly those, also while it is unbound or empty.
// Captions, formats, widths, hidden columns and the row height stay when the grid is bound
// again to rows with the same fields, and when it is resized.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // Each of these fetches the result set from the source at once.
    // The grid keeps the source only to fetch again; it must outlive its use here.
    void setDataSource(db::DataSource *source);
    void setDataMember(const QString &member);
    void bind(db::DataSource *source, const QString &member);
    db::DataSource *dataSource() const { return m_source; }
    QString dataMember() const { return m_member; }
    // Shows a result set of its own.
    void setRecordset(db::RecordsetPtr recordset);
    db::RecordsetPtr recordset() const;
    // Fetches again from the source.
    void rebind();
    // Shows the rows of the same result set again.
    void refresh();

    // A design-time column: its caption, the field it shows (by name), its width and format.
    void addColumn(const QString &caption, const QString &field, double widthTwips, const QString &format = {});

    // Columns: widths in twips; a column number that does not exist raises 9.
    int columnCount() const;
    int rowCount() const;
    void setColumnCaption(int column, const QString &caption);
    QString columnCaption(int column) const;
    void setColumnWidthTwips(int column, double twips);
    int columnWidthTwips(int column) const;
    // Widens a column to its widest cell; a column already wide enough stays.
    void widenToContents(int column);
    void setColumnVisible(int column, bool visible);
    bool isColumnVisible(int column) const;
    // A display format of the forms language: "\"￥\"#,##0.00", "yyyy-mm-dd", "0;(0)".
    void setColumnFormat(int column, const QString &format);
    void setRowHeightTwips(double twips);
    int widthTwips() const;

    // The caption line above the column headers; empty hides it.
    void setCaption(const QString &caption);
    QString caption() const;
    // The font of the column headers (the cells take the grid's font).
    void setHeadFont(const QFont &font);
    // The hint shown when the mouse rests on the grid, over any cell. A cell too narrow for
    // its text shows it shortened with "…", and the whole text when the mouse rests on it.
    void setToolTipText(const QString &text);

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
    bool viewportEvent(QEvent *event) override;

private:
    void fetch();
    void display(db::RecordsetPtr recordset);
    void followCursor();
    void followView(const QModelIndex &current);
    void requireColumn(int column) const;
    int oneLineWidth(const QModelIndex &index) const;

    db::DataSource *m_source = nullptr;
    QString m_member;
    RecordsetModel *m_model = nullptr;
    GridHeader *m_header = nullptr;
    QMetaObject::Connection m_cursorLink;
    bool m_syncing = false;
};

} // namespace ui
