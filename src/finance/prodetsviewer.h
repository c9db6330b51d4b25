#pragma once

#include "form.h"
#include "layout.h"

class QFrame;
class QPushButton;

namespace db {
class DataSource;
}

namespace ui {
class DataGrid;
}

namespace finance {

// The twin viewers of one saved document's lines: the grid over the document's scratch table
// and a return button (also Esc). The opener has put the document's lines into the scratch
// table and set the viewer's members before it shows the viewer; the viewer neither fills nor
// empties the table, and saves nothing.
class ProDetsViewer : public ui::Form {
    Q_OBJECT
public:
    QFrame *Picture1;
    ui::DataGrid *dgProDets;
    QPushButton *cmdExit;

    // The shown columns at their fractions of the grid's width; the document's key column
    // stays hidden.
    void ResizeProDetsDBGrid();

protected:
    struct Design {
        QString name;
        int gridHeight;
        QString dataMember; // the scratch table's name
        int hiddenColumn;
        ui::Place cmdExit;
    };
    ProDetsViewer(const Design &design, QWidget *owner);

    // Whether the opener gave a document.
    virtual bool hasDocument() const = 0;
    // Asks the lines to open their scratch-table rows and hands them out as the grid's source.
    virtual db::DataSource *openLines() = 0;

    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    Design m_design;
    ui::ControlRatios ControlRatios;
};

} // namespace finance
