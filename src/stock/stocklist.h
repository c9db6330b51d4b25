#pragma once

#include "form.h"
#include "layout.h"
#include "stockproduct.h"
#include "stockreport.h"

#include <QList>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace ui {
class DataGrid;
}

namespace stock {

// A total under a stock list: locked, right-aligned, in red bold 宋体 14.25 pt.
void styleTotalBox(QLineEdit *box);

// A list of lots the window shows: the button that fills it (in the bottom row, before the
// print buttons), the member that selects its lots, the grid's data member, the columns it
// hides and its printed report.
struct StockSelection {
    QString button;
    QString caption;
    int width; // twips
    void (biz::StockProducts::*select)();
    QString dataMember;
    QList<int> hiddenColumns;
    std::function<StockReport &()> report;
};

// What tells one stock list window from another.
struct StockListDesign {
    QString name;
    QString caption;
    QString detailButton;
    QStringList totalCaptions; // of the number of lots, the quantity and the value
    QList<StockSelection> selections;
    QList<double> columnWidths; // fractions of the grid's width, from column 0
    // The detail button after an empty list says so, rather than doing nothing.
    bool detailOfEmptyListNotes = false;
};

// The windows that list lots by a selection: the list in a grid, the number of lots, their
// quantity and value under it, the detail of the lot on the current row, and the preview and
// print of the list shown. Each press of a list button reads the database anew; an empty list
// clears the totals and leaves nothing to print.
class StockList : public ui::Form {
    Q_OBJECT
public:
    ui::DataGrid *dgStoPros;
    QLineEdit *txtRecordCount;
    QLineEdit *txtAmount;
    QLineEdit *txtSumTotal;
    QPushButton *cmdPreview;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

    // The lots of the list shown last; nothing before the first.
    std::shared_ptr<biz::StockProducts> CStoPros;

protected:
    StockList(StockListDesign design, QWidget *owner);

    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    void fillList(int selection);
    void showTotals(const QString &count, qint32 amount, db::Currency sumTotal);
    void ResizeDBGrid();
    void openDetail();
    void printOrPreview(bool print);

    StockListDesign m_design;
    int m_shown = -1; // the selection whose list stands in the grid with rows
    ui::ControlRatios ControlRatios;
};

} // namespace stock
