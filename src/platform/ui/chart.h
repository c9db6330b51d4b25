#pragma once

#include "currency.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>

class QPrinter;

namespace ui {

// One data point of two-dimensional chart data: its label and a value per series.
struct ChartRow {
    QString label;
    QList<db::Currency> values;
};
using ChartTable = QList<ChartRow>;

// The chart control: rows (data points) by columns (series) of exact values, each row and
// column with a label, drawn as a two-dimensional line (a line per column, a point per row)
// or a two-dimensional pie (a slice per column of the first row). Rows and columns count
// from 1; the current row and column are those the label properties read and write.
//
// Clicking a slice raises SeriesSelected(column); clicking a point of a line raises
// PointSelected(column, row). A disabled chart takes no clicks and shows no tooltip.
class Chart : public QWidget {
    Q_OBJECT
public:
    enum Type { Line2d = 3, Pie2d = 14 };

    explicit Chart(QWidget *parent = nullptr);
    ~Chart() override;

    int ChartType() const { return m_type; }
    // Only the two types above; any other raises invalid property value (380).
    void setChartType(int type);

    // One row with a column per value. Labels start empty.
    void setChartData(const QList<db::Currency> &values);
    // A row per entry, labelled with its label, and as many columns as the longest entry has
    // values (a missing value is 0). Column labels start empty.
    void setChartData(const ChartTable &rows);
    ChartTable ChartData() const;
    db::Currency Data(int row, int column) const;

    // New rows and columns hold 0 and empty labels; the current row and column stay inside.
    int RowCount() const { return int(m_values.size()); }
    void setRowCount(int count);
    int ColumnCount() const { return m_columnCount; }
    void setColumnCount(int count);

    // Outside 1 to the count raises invalid property value (380).
    int Row() const { return m_row; }
    void setRow(int row);
    int Column() const { return m_column; }
    void setColumn(int column);
    QString RowLabel() const;
    void setRowLabel(const QString &label);
    QString ColumnLabel() const;
    void setColumnLabel(const QString &label);

    QString TitleText() const { return m_title; }
    void setTitleText(const QString &title);
    bool ShowLegend() const { return m_showLegend; }
    void setShowLegend(bool show);
    QString ToolTipText() const { return m_toolTip; }
    void setToolTipText(const QString &text) { m_toolTip = text; }

    // The chart as it looks on screen.
    QImage picture() const;
    // The data as tab-separated text: a heading line of the column labels after a tab, then a
    // line per row, its label first.
    QString dataText() const;
    // Puts the picture and the data text on the clipboard, replacing what it held.
    void EditCopy();
    // Prints the picture with its top left corner at the given place (twips from the page's
    // printable corner) and the data text below it, and ends the document. A printer that
    // cannot start or finish raises the printer error (482).
    void Print(QPrinter &printer, const QPoint &topLeftTwips);

    // Where a click selects the slice or point of the given row and column, in the chart's
    // own coordinates.
    QPoint positionOf(int row, int column) const;

signals:
    void SeriesSelected(int series);
    void PointSelected(int series, int dataPoint);
    void DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Parts;

    void rebuild();
    void applyLabels();
    void applyColumnLabel(int column);
    void applyRowLabels();
    void applyTitle();
    void applyFonts();
    void fitCategories();
    void requireRow(int row) const;
    void requireColumn(int column) const;

    std::unique_ptr<Parts> d;
    int m_type = Line2d;
    QList<QList<db::Currency>> m_values; // [row][column]
    int m_columnCount = 0;
    QStringList m_rowLabels;
    QStringList m_columnLabels;
    int m_row = 1;
    int m_column = 1;
    QString m_title;
    bool m_showLegend = true;
    QString m_toolTip;
};

} // namespace ui
