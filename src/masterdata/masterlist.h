#pragma once

#include "datasource.h"
#include "form.h"
#include "layout.h"

#include <QList>
#include <memory>

class QPushButton;
class QRadioButton;

namespace ui {
class DataGrid;
}

namespace masterdata {

class MasterEdit;

// A column of a list window's grid: its caption and its width as a fraction of the grid's
// width (0: the grid's default width).
struct ListColumn {
    QString caption;
    double fraction = 0;
};

// A sort option: its name, caption and place in the sort frame, and the column it sorts by.
struct SortOption {
    QString name;
    QString caption;
    ui::Place place;
    QString column;
};

// What tells one master-data list window from another. The places default to the
// customers' window.
struct ListDesign {
    QString name;
    QString caption;
    QString grid;
    QList<SortOption> options;
    QList<ListColumn> columns;
    int hiddenColumn = -1;
    int dateColumn = -1; // shown as "yyyy-mm-dd"
    QString addTitle;
    QString changeTitle;

    ui::Place picture1{0, 1320, 15015, 8055};
    ui::Place sortFrame{120, 9600, 4455, 735};
    ui::Place cmdRefsh{2640, 240, 1575, 375};
    ui::Place operationFrame{5400, 9600, 7095, 735};
    ui::Place cmdAdd{1200, 240, 1575, 375};
    ui::Place cmdModify{4320, 240, 1575, 375};
    ui::Place cmdExit{13080, 9840, 1575, 375};
};

// The design that frmManu and frmSup share, for their names, captions and ID column.
struct LicensedUnitNames {
    QString window, caption, grid, optID, optSuo, idColumn, addTitle, changeTitle;
};
ListDesign licensedUnitDesign(const LicensedUnitNames &names);

// The list window every kind of master record shares: all records in a read-only grid,
// sorted and refreshed on request, and the kind's edit dialog for adding a record or for
// changing the one of the current row. One instance per kind; the dialog calls back into it.
class MasterList : public ui::Form {
    Q_OBJECT
public:
    ui::DataGrid *grid() const { return m_grid; }
    QPushButton *cmdAdd;
    QPushButton *cmdModify;
    QPushButton *cmdRefsh;
    QPushButton *cmdExit;

    // Runs the list's query again, binds the grid anew and sorts it by the chosen option.
    // Failures go to the caller.
    void cmdRefsh_Click();

protected:
    MasterList(ListDesign design, QWidget *owner);

    // The window's collection: made and filled by its full list at load, released at unload.
    virtual db::DataSource *openList() = 0;
    virtual void closeList() = 0;
    virtual int listCount() const = 0;
    virtual db::RecordsetPtr listRecordset() const = 0;
    // A new instance of the window's edit dialog.
    virtual std::unique_ptr<MasterEdit> newDialog() = 0;

    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    void ResizeListDBGrid();
    void cmdAdd_Click();
    void cmdModify_Click();
    void showDialog(MasterEdit &dialog);

    ListDesign m_design;
    ui::DataGrid *m_grid;
    QList<QRadioButton *> m_options;
    ui::ControlRatios ControlRatios;
};

// A list window over one collection class, held in the public variable the window names.
template <class List>
class MasterListOf : public MasterList {
public:
    std::shared_ptr<List> collection;

protected:
    using MasterList::MasterList;

    db::DataSource *openList() override
    {
        collection = std::make_shared<List>();
        collection->GetAll();
        return collection.get();
    }
    void closeList() override { collection.reset(); }
    int listCount() const override { return collection ? collection->Count() : 0; }
    db::RecordsetPtr listRecordset() const override { return collection ? collection->Recordset() : nullptr; }
};

} // namespace masterdata
