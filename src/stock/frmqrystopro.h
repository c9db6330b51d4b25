#pragma once

#include "datasource.h"
#include "form.h"
#include "layout.h"
#include "stockproduct.h"

#include <QStringList>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class DataGrid;
}

namespace stock {

// The stock query: the lots meeting one condition (a field, an operator and a value) under an
// expiry filter, sorted by the field, with their number, quantity and value; or all stock.
// The list shown can be previewed and printed with the condition it was made with.
class frmQryStoPro : public ui::Form {
    Q_OBJECT
public:
    explicit frmQryStoPro(QWidget *owner = nullptr);

    QComboBox *cmbField;
    QComboBox *cmbOperat;
    QLineEdit *txtValue;
    QPushButton *cmd;
    QRadioButton *optDesc;
    QRadioButton *optAesc;
    QRadioButton *optExp;
    QRadioButton *optNoExp;
    QRadioButton *optBoth;
    QPushButton *cmdQuery;
    ui::DataGrid *dg;
    ui::DataGrid *dgStoPros;
    QPushButton *cmdStoProAll;
    QLineEdit *txtRecordCount;
    QLineEdit *txtAmount;
    QLineEdit *txtSumTotal;
    QPushButton *cmdPreview;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

    // The last stock query that ran.
    std::shared_ptr<biz::StockProducts> mStockProducts;

    // Lays the result columns out across the grid's width.
    void ResizeDBGrid();

protected:
    void formLoad() override;
    void formResize() override;
    void formUnload() override;
    void formClick() override;

private:
    void FillFieldList();
    void FillOperatorList(bool textField);
    void cmbField_Click();
    void runQuery();
    void cmdStoProAll_Click();
    void printList(bool print);
    void enableCondition(bool on);
    void hidePickList();
    // The list the grid shows now is what preview and print produce; an empty one nothing.
    void showPrintable(const QString &statement, const QString &condition, int rows);

    QStringList FieldExpressions;
    QStringList OperatorSymbols;
    QString CurFieldExpr;
    QString CurOperator;
    int m_field = -1;
    std::shared_ptr<db::DataSource> m_pickList;
    std::shared_ptr<biz::StockProducts> m_allStock;
    QString m_printStatement;
    QString m_printCondition;
    ui::ControlRatios ControlRatios;
};

} // namespace stock
