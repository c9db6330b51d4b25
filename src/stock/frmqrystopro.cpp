/*
 * Runs the stock query window. The constructor lays out the controls and wires every handler.
 * formLoad records the layout, fills the field and operator lists from StockProducts::QueryFields
 * and QueryOperators, and binds the result grid. cmbField_Click sets CurFieldExpr, CurOperator and
 * m_field together, and may float a pick-list grid over the value box; runQuery needs all of them
 * set. runQuery and cmdStoProAll_Click fill the grid and totals, then hand the statement and
 * caption to showPrintable, which printList reads.
 */
#include "frmqrystopro.h"

#include "datagrid.h"
#include "dbvalues.h"
#include "manufacturer.h"
#include "msgbox.h"
#include "picture.h"
#include "pointer.h"
#include "productdes.h"
#include "stocklist.h"
#include "stockreports.h"
#include "supplier.h"
#include "textvalues.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace stock {

namespace {
// Each result column's share of the grid's width, by column index. ResizeDBGrid multiplies the
// grid's width in twips by these, and columns past the thirteen listed keep their own width.
constexpr double kColumnWidths[] = {0.0499532, 0.1188984, 0.04893374, 0.06592463, 0.06494293, 0.0549372, 0.07094638,
                                    0.03896576, 0.08291551, 0.08691781, 0.08891896, 0.1388722, 0.1848231};

// The fields whose value is picked from a list of every product, supplier or maker.
std::shared_ptr<db::DataSource> pickListOf(int field)
{
    // The cases are positions in StockProducts::QueryFields. Each call loads the whole list anew,
    // so the list is refreshed every time one of these fields is picked.
    switch (field) {
    case 0: {
        auto list = std::make_shared<biz::ProductDess>();
        list->GetAll();
        return list;
    }
    case 6: {
        auto list = std::make_shared<biz::Suppliers>();
        list->GetAll();
        return list;
    }
    case 7: {
        auto list = std::make_shared<biz::Manufacturers>();
        list->GetAll();
        return list;
    }
    default:
        return nullptr;
    }
}

const biz::QueryField &queryField(int field)
{
    // Callers pass a checked index: cmbField_Click a non-negative list index, and runQuery
    // m_field, which is set only together with CurFieldExpr.
    return biz::StockProducts::QueryFields().at(field);
}
} // namespace

frmQryStoPro::frmQryStoPro(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmQryStoPro"));
    setWindowTitle(QStringLiteral("库存产品"));
    setClientSize(15240, 11115);
    setLoadErrorStyle(ui::kLoadFailure);

    ui::Frame *frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("查询条件"), {0, 120, 15135, 975});
    cmbField = comboBox(QStringLiteral("cmbField"), {120, 360, 1815, 330}, frame1, false);
    cmbField->setFont(ui::songti(10.5));
    cmbOperat = comboBox(QStringLiteral("cmbOperat"), {1920, 360, 735, 360}, frame1, false);
    cmbOperat->setFont(ui::songti(12));
    txtValue = textBox(QStringLiteral("txtValue"), {2640, 360, 1815, 375}, frame1);
    txtValue->setFont(ui::songti(10.5));
    ui::setBackColor(txtValue, Qt::white);
    // This button is hidden until a field with a pick list is chosen. Clicking it brings a hidden
    // pick list back.
    cmd = button(QStringLiteral("cmd"), QString(), {4440, 360, 375, 375}, frame1);
    cmd->setVisible(false);
    ui::Frame *frame2 = frame(QStringLiteral("Frame2"), QStringLiteral("排序"), {5040, 240, 1935, 615}, frame1);
    optDesc = optionButton(QStringLiteral("optDesc"), QStringLiteral("降序"), {120, 240, 855, 255}, frame2);
    optAesc = optionButton(QStringLiteral("optAesc"), QStringLiteral("升序"), {1020, 240, 855, 255}, frame2);
    ui::Frame *frame3 = frame(QStringLiteral("Frame3"), QStringLiteral("显示"), {7080, 240, 6135, 615}, frame1);
    optExp = optionButton(QStringLiteral("optExp"), QStringLiteral("仅显示效期产品"), {120, 240, 1935, 255}, frame3);
    optNoExp = optionButton(QStringLiteral("optNoExp"), QStringLiteral("仅显示非效期产品"), {2160, 240, 2055, 255}, frame3);
    optBoth = optionButton(QStringLiteral("optBoth"), QStringLiteral("两者都显示"), {4320, 240, 1695, 255}, frame3);
    cmdQuery = button(QStringLiteral("cmdQuery"), QStringLiteral("查询(&Y)"), {13320, 600, 1575, 375});

    QFrame *picture1 = pictureBox(QStringLiteral("Picture1"), {0, 1320, 15135, 9015});
    dgStoPros = dataGrid(QStringLiteral("dgStoPros"), {0, 0, 15015, 8055}, picture1);
    cmdStoProAll = button(QStringLiteral("cmdStoProAll"), QStringLiteral("所有库存(&E)"), {120, 8400, 1575, 375}, picture1);
    label(QStringLiteral("Label1(3)"), QStringLiteral("符合条件记录数"), {3000, 8520, 1425, 255}, picture1);
    txtRecordCount = textBox(QStringLiteral("txtRecordCount"), {4440, 8400, 1455, 375}, picture1);
    label(QStringLiteral("Label1(0)"), QStringLiteral("符合条件库存总量"), {6360, 8520, 1545, 255}, picture1);
    txtAmount = textBox(QStringLiteral("txtAmount"), {7920, 8400, 2295, 375}, picture1);
    label(QStringLiteral("Label1(1)"), QStringLiteral("符合条件库存总金额"), {10560, 8520, 1785, 255}, picture1);
    txtSumTotal = textBox(QStringLiteral("txtSumTotal"), {12360, 8400, 2655, 375}, picture1);
    // All three total boxes share one styling and a button-face background.
    for (QLineEdit *box : {txtRecordCount, txtAmount, txtSumTotal}) {
        styleTotalBox(box);
        ui::setBackColor(box, ui::vbColor(ui::SysColor::ButtonFace));
    }

    cmdPreview = button(QStringLiteral("cmdPreview"), QStringLiteral("打印预览(&V)"), {5400, 10560, 1575, 375});
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("打印(&P)"), {7080, 10560, 1575, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {13320, 10560, 1575, 375});
    setCancelButton(cmdExit);
    // Made last, so that it lies over the top of the result list.
    dg = dataGrid(QStringLiteral("dg"), {2640, 960, 5415, 1335});
    // The pick list stays hidden until cmbField_Click binds a list to it.
    dg->setVisible(false);

    // note wraps a handler so that it runs through ui::guard with kNoteNumbered. The field, query,
    // all-stock and print handlers use it; the operator pick and exit do not.
    const auto note = [](const std::function<void()> &handler) {
        return [handler] { ui::guard(handler, ui::kNoteNumbered); };
    };
    onClick(cmbField, note([this] { cmbField_Click(); }));
    // value() yields an empty string for a bad index, and -1 also clears CurOperator, so runQuery
    // then does nothing.
    onClick(cmbOperat, [this] {
        const int index = ui::ListIndex(cmbOperat);
        CurOperator = index >= 0 ? OperatorSymbols.value(index) : QString();
    });
    onClick(cmd, [this] {
        if (!dg->isVisible())
            dg->setVisible(true);
    });
    // The scope guard hides the pick list on every exit. Column 1 of the current row is copied
    // only when the list has more than three columns.
    onDblClick(dg, [this] {
        const auto hide = qScopeGuard([this] { dg->setVisible(false); });
        if (dg->columnCount() > 3)
            txtValue->setText(dg->text(1));
    });
    onClick(frame1, [this] { hidePickList(); });
    onClick(frame2, [this] { hidePickList(); });
    selectAllOnFocus(txtValue);
    // Enter (13) is swallowed by setting it to 0, and then runs the query like the button does.
    onKeyPress(txtValue, [this, note](int &keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            note([this] { runQuery(); })();
        }
    });
    onClick(cmdQuery, note([this] { runQuery(); }));
    onClick(cmdStoProAll, note([this] { cmdStoProAll_Click(); }));
    onClick(cmdPreview, note([this] { printList(false); }));
    onClick(cmdPrint, note([this] { printList(true); }));
    onClick(cmdExit, [this] { Unload(); });
}

void frmQryStoPro::formLoad()
{
    ui::BusyPointer busy;
    cmdPreview->setEnabled(false);
    cmdPrint->setEnabled(false);
    // Positions are recorded once, at load, so that formResize can scale every control from them.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    FieldExpressions.clear();
    // FieldExpressions runs parallel to QueryFields and to cmbField's items, so one index picks
    // the caption, the expression and the kind.
    for (const biz::QueryField &f : biz::StockProducts::QueryFields())
        FieldExpressions << f.expression;
    OperatorSymbols = biz::QueryOperators();
    FillFieldList();
    // Before a field is chosen, every operator is offered.
    FillOperatorList(false);

    // A query that as a rule finds nothing gives the grid its columns.
    mStockProducts = std::make_shared<biz::StockProducts>();
    // A local copy of the operator is passed. runQuery reads its own local back after the call to
    // build the printed condition.
    QString operat = OperatorSymbols.at(0);
    QVariant value = QStringLiteral("0");
    mStockProducts->StockProductQuery(FieldExpressions.at(0), operat, value, QString(), biz::isExp);
    // The grid is bound with the same "QueryStoByWhere" member that runQuery uses, so its columns
    // match later results.
    dgStoPros->bind(mStockProducts.get(), QStringLiteral("QueryStoByWhere"));

    // The defaults are descending order and both kinds of product.
    ui::setOptionValue(optDesc, true);
    ui::setOptionValue(optBoth, true);
    ui::setButtonPicture(cmd, QStringLiteral("icon/dropdown.ico"));
}

void frmQryStoPro::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    ResizeDBGrid();
}

void frmQryStoPro::formUnload()
{
    // Both grids are bound through raw pointers, so they are unbound before the shared lists they
    // point at are released.
    dgStoPros->setDataSource(nullptr);
    dg->setDataSource(nullptr);
    mStockProducts.reset();
    m_allStock.reset();
    m_pickList.reset();
}

void frmQryStoPro::formClick()
{
    hidePickList();
}

void frmQryStoPro::FillFieldList()
{
    cmbField->clear();
    for (const biz::QueryField &f : biz::StockProducts::QueryFields())
        cmbField->addItem(f.caption);
    // No field is selected at first, so cmbField_Click must run before any query can.
    cmbField->setCurrentIndex(-1);
}

// A text field is compared for equality only, so its list offers nothing else.
void frmQryStoPro::FillOperatorList(bool textField)
{
    cmbOperat->clear();
    // mid(0, 1) keeps only the first symbol. That is also the one cmbField_Click preselects for
    // pick-list fields.
    cmbOperat->addItems(textField ? OperatorSymbols.mid(0, 1) : OperatorSymbols);
    cmbOperat->setCurrentIndex(-1);
}

void frmQryStoPro::cmbField_Click()
{
    // Everything from the previous field is cleared first. A click on no item (-1) therefore
    // leaves the condition empty, and runQuery refuses to run.
    ui::BusyPointer busy;
    txtValue->clear();
    CurFieldExpr.clear();
    CurOperator.clear();
    m_field = -1;
    dg->setDataSource(nullptr);
    m_pickList.reset();

    const int field = ui::ListIndex(cmbField);
    if (field < 0)
        return;
    FillOperatorList(queryField(field).kind == biz::FieldKind::Text);
    m_pickList = pickListOf(field);
    if (m_pickList) {
        cmd->setVisible(true);
        dg->bind(m_pickList.get(), QStringLiteral("All"));
        dg->setVisible(true);
        // Presetting the first operator means that picking a value from the list is enough to run
        // a query.
        cmbOperat->setCurrentIndex(0);
        CurOperator = OperatorSymbols.at(0);
    } else {
        cmd->setVisible(false);
        dg->setVisible(false);
    }
    // The expression and index are set last, and only for a valid field.
    CurFieldExpr = FieldExpressions.at(field);
    m_field = field;
}

void frmQryStoPro::runQuery()
{
    const QString typed = db::trimBlanks(txtValue->text());
    // If any part of the condition is missing, runQuery returns silently with no message.
    if (CurOperator.isEmpty() || CurFieldExpr.isEmpty() || typed.isEmpty())
        return;
    // Ascending gives an empty sort string, so no order keyword is sent.
    const QString sort = optDesc->isChecked() ? QStringLiteral("DESC") : QString();
    ui::BusyPointer busy;

    const biz::QueryField &field = queryField(m_field);
    QVariant value;
    const auto refuse = [this](const QString &text) {
        ui::MsgInfo(text);
        txtValue->setFocus();
    };
    // Dates must pass IsDate and are sent as a QDate. Numbers and money must pass IsNumeric and go
    // through CCur. Text goes as typed. A rejected value shows a message and leaves the previous
    // results in place.
    switch (field.kind) {
    case biz::FieldKind::Date:
        if (!ui::IsDate(typed))
            return refuse(QStringLiteral("日期格式输入有错"));
        value = ui::CDate(typed).date();
        break;
    case biz::FieldKind::Number:
    case biz::FieldKind::Money:
        if (!ui::IsNumeric(typed))
            return refuse(QStringLiteral("数据格式输入有错"));
        value = QVariant::fromValue(ui::CCur(typed));
        break;
    case biz::FieldKind::Text:
        value = typed;
        break;
    }
    const biz::ProType filter = optExp->isChecked() ? biz::isExp : optNoExp->isChecked() ? biz::isNoExp : biz::isBoth;

    // mStockProducts is replaced only after the query returns, so a query that throws leaves the
    // earlier list bound.
    auto lots = std::make_shared<biz::StockProducts>();
    QString operat = CurOperator;
    lots->StockProductQuery(CurFieldExpr, operat, value, sort, filter);
    mStockProducts = lots;
    dgStoPros->bind(mStockProducts.get(), QStringLiteral("QueryStoByWhere"));
    ResizeDBGrid();

    // The count and both totals come from this query's own recordset.
    const int rows = mStockProducts->Recordset()->RecordCount();
    txtRecordCount->setText(QString::number(rows));
    txtAmount->setText(QString::number(mStockProducts->CurrentQueryProductAmount()));
    txtSumTotal->setText(QStringLiteral("￥") + mStockProducts->CurrentQueryProductSumTotal().toString());
    // The condition the rows were selected by, as the operator reads it.
    showPrintable(mStockProducts->StockProductQuerySQL(), field.caption + operat + typed, rows);
}

void frmQryStoPro::cmdStoProAll_Click()
{
    ui::BusyPointer busy;
    auto all = std::make_shared<biz::StockProducts>();
    // m_allStock keeps the full list alive while the grid points at it. mStockProducts still holds
    // the last query.
    all->GetAll();
    dgStoPros->bind(all.get(), QStringLiteral("All"));
    m_allStock = all;
    txtAmount->setText(QString::number(all->AllStockProductAmountTotal()));
    txtSumTotal->setText(QStringLiteral("￥") + all->AllStockProductSumTotal().toString());
    // The lot count is read from the recordset's stockProductCount column. A null value leaves the
    // box empty.
    const QVariant lots = all->Recordset()->value(QStringLiteral("stockProductCount"));
    txtRecordCount->setText(db::Recordset::isNullValue(lots) ? QString() : lots.toString());
    ResizeDBGrid();
    // Here the row count comes from the grid, while runQuery uses the recordset's RecordCount.
    showPrintable(biz::StockProducts::AllStockProductsSQL(), QStringLiteral("所有库存"), dgStoPros->rowCount());
}

void frmQryStoPro::showPrintable(const QString &statement, const QString &condition, int rows)
{
    // With zero rows both strings are emptied, so printList returns at once.
    m_printStatement = rows > 0 ? statement : QString();
    m_printCondition = rows > 0 ? condition : QString();
    cmdPreview->setEnabled(rows > 0);
    cmdPrint->setEnabled(rows > 0);
}

void frmQryStoPro::printList(bool print)
{
    if (m_printStatement.isEmpty())
        return;
    // The condition controls are disabled while the report runs. The guard turns them back on on
    // every exit, a throw included.
    enableCondition(false);
    const auto enable = qScopeGuard([this] { enableCondition(true); });
    // One shared report object is used, so its WhereExpression and WhereDes are overwritten before
    // each Init.
    drStoProsBy &report = Instance<drStoProsBy>();
    report.WhereExpression = m_printStatement;
    report.WhereDes = m_printCondition;
    report.Init();
    if (print)
        report.PrintReport();
    else
        report.Show(this);
}

void frmQryStoPro::enableCondition(bool on)
{
    cmbField->setEnabled(on);
    cmbOperat->setEnabled(on);
    txtValue->setEnabled(on);
}

void frmQryStoPro::hidePickList()
{
    if (dg->isVisible())
        dg->setVisible(false);
}

void frmQryStoPro::ResizeDBGrid()
{
    const double width = dgStoPros->widthTwips();
    // For a grid 15015 twips wide, as laid out here, column 0 gets 15015 × 0.0499532, about 750
    // twips.
    for (int c = 0; c < int(std::size(kColumnWidths)) && c < dgStoPros->columnCount(); ++c)
        dgStoPros->setColumnWidthTwips(c, width * kColumnWidths[c]);
}

} // namespace stock
