#pragma once

#include "currency.h"
#include "form.h"
#include "layout.h"
#include "querybuilder.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace db {
class DataSource;
}

namespace ui {
class DataGrid;
}

namespace shell {

class QueryListReport;

// The value list of a query field: filled anew each time the field is chosen.
struct QueryPickList {
    int field;
    std::function<std::shared_ptr<db::DataSource>()> fill;
    QString dataMember;
};

// The value list of a field: a new Collection, filled by fill(collection).
template <class Collection, class Fill>
QueryPickList pickList(int field, const QString &dataMember, Fill fill)
{
    return {field,
            [fill] {
                auto list = std::make_shared<Collection>();
                fill(*list);
                return std::shared_ptr<db::DataSource>(std::move(list));
            },
            dataMember};
}

// What tells the two document queries apart: their captions, fields and places.
struct DocumentQueryDesign {
    QString name, caption;
    QString dateFrameCaption;
    const QList<biz::QueryField> *fields = nullptr;
    QList<QueryPickList> pickLists;
    QString resultDataMember;
    QString paidLabel, amountLabel; // of txtActualSumtotal, txtSumTotal
    QString detCaption;
    QString viewer; // the registered viewer of one document's lines
    ui::Place picture1, dgStoPros, cmdDet, cmdPreview, cmdPrint;
};

// What one query run found: the collection the grid shows, its statement and its two totals.
struct DocumentQueryResult {
    std::shared_ptr<db::DataSource> source;
    db::RecordsetPtr rows;
    QString sql;
    db::Currency amount, paid;
};

// The query window of saved sales orders or goods-in records: one condition (a field, an
// operator and a value) within a range of document dates, sorted on the field; the documents
// found with their count and totals; the lines of one; the printed list of what was found.
//
// A field and an operator count only when picked from their lists. A text field is compared
// for equality only, so its operator list offers "=" alone. The window's result, the printed
// list and its condition change only when a query succeeds: a refused value or a failed query
// leaves the last result as it was.
class DocumentQueryForm : public ui::Form {
    Q_OBJECT
public:
    QComboBox *cmbField;
    QComboBox *cmbOperat;
    QLineEdit *txtValue;
    QPushButton *cmd;
    QRadioButton *optDesc;
    QRadioButton *optAesc;
    ui::DatePicker *dtpStartDate;
    ui::DatePicker *dtpEndDate;
    QPushButton *cmdQuery;
    ui::DataGrid *dg;
    ui::DataGrid *dgStoPros;
    QLineEdit *txtRecordCount;
    QLineEdit *txtActualSumtotal;
    QLineEdit *txtSumTotal;
    QPushButton *cmdDet;
    QPushButton *cmdPreview;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

    // The twelve result columns at their fractions of the grid's width.
    void ResizeDBGrid();

protected:
    explicit DocumentQueryForm(DocumentQueryDesign design, QWidget *owner);

    // Runs the query on a new collection and hands it out; operat and value come back as
    // the statement holds them.
    virtual DocumentQueryResult runQuery(const QString &field, QString &operat, QVariant &value, const QString &sort,
                                         const QDate &start, const QDate &end) = 0;
    virtual QueryListReport &listReport() = 0;

    void formLoad() override;
    void formResize() override;
    void formUnload() override;
    void formClick() override;

private:
    void FillFieldList();
    void FillOperatorList(bool textField);
    void cmbField_Click();
    void cmdQuery_Click();
    void cmdDet_Click();
    void printList(bool print);
    void enableCondition(bool on);
    void hidePickList();
    void showResult(DocumentQueryResult result);

    DocumentQueryDesign m_design;
    QStringList FieldExpressions;
    QStringList OperatorSymbols;
    QString CurFieldExpr;
    QString CurOperator;
    int m_field = -1;
    std::shared_ptr<db::DataSource> m_pickList;
    DocumentQueryResult m_result;
    QString m_condition; // the condition of m_result, as the printed list repeats it
    ui::ControlRatios ControlRatios;
};

} // namespace shell
