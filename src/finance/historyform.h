#pragma once

#include "form.h"
#include "layout.h"

#include <QString>

class QPushButton;

namespace db {
class DataSource;
}

namespace ui {
class DataGrid;
}

namespace finance {

class MoneyRecordReport;

// What tells the payment history from the receipt history.
struct HistoryDesign {
    QString name;
    QString caption;
    QString grid;
    QString numberField;
    QString dateField;
};

// The money booked against one document: a grid of its payments or receipts, printed or
// previewed as a report. The opener sets the document, loads the window and shows it.
class HistoryForm : public ui::Form {
    Q_OBJECT
public:
    ui::DataGrid *grid;
    QPushButton *cmdPreview;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

    // Each column takes its fixed share of the grid's width.
    void ResizeProDetsDBGrid();

protected:
    HistoryForm(const HistoryDesign &design, QWidget *owner);

    // Runs the history of the document handed over into a new collection and returns it;
    // nullptr without a document.
    virtual db::DataSource *runHistory() = 0;
    // The report, made ready (Init) for the document.
    virtual const MoneyRecordReport &preparedReport() = 0;

    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    ui::ControlRatios ControlRatios;
};

} // namespace finance
