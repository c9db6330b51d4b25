/*
 * Builds the document query window in code and wires its handlers around one condition. Picking a
 * field resets the condition and may fill the pick list shown in the small grid dg. Picking an
 * operator sets CurOperator. A query checks the typed value against the field's kind, calls the
 * subclass's runQuery and shows what it found. Handlers share CurFieldExpr, CurOperator and
 * m_field, which a field choice sets, and m_result and m_condition, which a successful query sets
 * and which details and printing read. formLoad must run before any query, because it fills
 * FieldExpressions and OperatorSymbols.
 */
#include "documentquery.h"

#include "clock.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "msgbox.h"
#include "picture.h"
#include "pointer.h"
#include "querylistreport.h"
#include "textvalues.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace shell {

namespace {
// Fractions of dgStoPros's width for its first twelve columns, applied by ResizeDBGrid.
constexpr double kColumnWidths[] = {0.0499532,  0.1898071,  0.1039087,  0.08691781, 0.06494293, 0.05693834,
                                    0.05195435, 0.05693834, 0.05195435, 0.07993267, 0.0959041,  0.08891896};

// All three total boxes share this look: locked, right-aligned, bold and red.
QLineEdit *totalBox(ui::Form &form, const QString &name, const ui::Place &place, QWidget *container)
{
    QLineEdit *box = form.textBox(name, place, container);
    ui::setLocked(box);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(ui::songti(14.25, true));
    ui::setForeColor(box, Qt::red);
    return box;
}

// A caption right-aligned against the box it names.
void boxCaption(ui::Form &form, const QString &name, const QString &caption, const ui::Place &box, int width,
                QWidget *container)
{
    // The caption ends 60 units left of the box and sits 60 lower. A box at left 3240 with width
    // 1500 puts the label at 3240 − 1500 − 60 = 1680.
    QLabel *l = form.label(name, caption, {box.left - width - 60, box.top + 60, width, 255}, container);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Handlers of this window report unexpected errors as notes ("系统提示", information icon).
std::function<void()> asNote(std::function<void()> handler)
{
    // The returned callable owns its own moved copy of handler, so it stays valid after the
    // argument is gone.
    return [handler = std::move(handler)] { ui::guard(handler, ui::kNoteNumbered); };
}
} // namespace

DocumentQueryForm::DocumentQueryForm(DocumentQueryDesign design, QWidget *owner)
    : ui::Form(owner), m_design(std::move(design))
{
    setObjectName(m_design.name);
    setWindowTitle(m_design.caption);
    setClientSize(15240, 11115);
    setLoadErrorStyle(ui::kLoadFailure);

    ui::Frame *frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("查询条件"), {0, 120, 15135, 975});
    cmbField = comboBox(QStringLiteral("cmbField"), {120, 360, 1815, 330}, frame1, false);
    cmbField->setFont(ui::songti(10.5));
    cmbOperat = comboBox(QStringLiteral("cmbOperat"), {1920, 360, 735, 360}, frame1, false);
    cmbOperat->setFont(ui::songti(12));
    txtValue = textBox(QStringLiteral("txtValue"), {2640, 360, 1815, 375}, frame1);
    txtValue->setFont(ui::songti(10.5));
    for (QWidget *box : {static_cast<QWidget *>(cmbField), static_cast<QWidget *>(cmbOperat), static_cast<QWidget *>(txtValue)})
        ui::setBackColor(box, Qt::white);
    // The drop-down button for the pick list; cmbField_Click shows it only for a field that has
    // one.
    cmd = button(QStringLiteral("cmd"), QString(), {4440, 360, 375, 375}, frame1);
    cmd->setVisible(false);
    // Frame2 and Frame3 sit inside frame1, so their places are relative to it.
    ui::Frame *frame2 = frame(QStringLiteral("Frame2"), QStringLiteral("排序"), {5040, 240, 1935, 615}, frame1);
    optDesc = optionButton(QStringLiteral("optDesc"), QStringLiteral("降序"), {240, 240, 735, 255}, frame2);
    optAesc = optionButton(QStringLiteral("optAesc"), QStringLiteral("升序"), {1080, 240, 735, 255}, frame2);
    ui::Frame *frame3 = frame(QStringLiteral("Frame3"), m_design.dateFrameCaption, {7080, 120, 4575, 735}, frame1);
    label(QStringLiteral("Label1(2)"), QStringLiteral("从"), {120, 300, 300, 255}, frame3);
    dtpStartDate = datePicker(QStringLiteral("dtpStartDate"), {480, 240, 1695, 375}, frame3);
    label(QStringLiteral("Label1(4)"), QStringLiteral("到"), {2400, 300, 300, 255}, frame3);
    dtpEndDate = datePicker(QStringLiteral("dtpEndDate"), {2760, 240, 1695, 375}, frame3);
    cmdQuery = button(QStringLiteral("cmdQuery"), QStringLiteral("查询(&Y)"), {11880, 600, 1575, 375});

    QFrame *picture1 = pictureBox(QStringLiteral("Picture1"), m_design.picture1, nullptr, false);
    dgStoPros = dataGrid(QStringLiteral("dgStoPros"), m_design.dgStoPros, picture1);
    // The three total boxes share one row; boxCaption derives each caption's place from its box.
    const ui::Place countPlace{3240, 8400, 1455, 375}, paidPlace{7320, 8400, 2655, 375}, amountPlace{12360, 8400, 2655, 375};
    boxCaption(*this, QStringLiteral("Label1(3)"), QStringLiteral("符合条件记录数"), countPlace, 1500, picture1);
    txtRecordCount = totalBox(*this, QStringLiteral("txtRecordCount"), countPlace, picture1);
    boxCaption(*this, QStringLiteral("Label1(0)"), m_design.paidLabel, paidPlace, 2280, picture1);
    txtActualSumtotal = totalBox(*this, QStringLiteral("txtActualSumtotal"), paidPlace, picture1);
    boxCaption(*this, QStringLiteral("Label1(1)"), m_design.amountLabel, amountPlace, 1920, picture1);
    txtSumTotal = totalBox(*this, QStringLiteral("txtSumTotal"), amountPlace, picture1);

    cmdDet = button(QStringLiteral("cmdDet"), m_design.detCaption, m_design.cmdDet);
    cmdPreview = button(QStringLiteral("cmdPreview"), QStringLiteral("打印预览(&V)"), m_design.cmdPreview);
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("打印(&P)"), m_design.cmdPrint);
    // Preview and print stay disabled until showResult finds at least one row.
    cmdPreview->setEnabled(false);
    cmdPrint->setEnabled(false);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {13320, 10560, 1575, 375});
    setCancelButton(cmdExit);
    // Made last, so that it lies over the top of the result list.
    dg = dataGrid(QStringLiteral("dg"), {2640, 960, 5415, 1335});
    // Hidden until cmbField_Click or cmd shows a pick list.
    dg->setVisible(false);

    setTabOrder({cmbField, cmbOperat, txtValue, cmd, optDesc, optAesc, dtpStartDate, dtpEndDate, cmdQuery, dgStoPros,
                 cmdDet, cmdPreview, cmdPrint, cmdExit});

    onClick(cmbField, asNote([this] { cmbField_Click(); }));
    // ListIndex is negative when nothing is picked, and value() also yields an empty string for an
    // index out of range. An empty CurOperator makes cmdQuery_Click do nothing.
    onClick(cmbOperat, [this] {
        const int index = ui::ListIndex(cmbOperat);
        CurOperator = index >= 0 ? OperatorSymbols.value(index) : QString();
    });
    // cmd only shows the list. It is hidden by a double-click on it or by a click on a frame or
    // the form.
    onClick(cmd, [this] {
        if (!dg->isVisible())
            dg->setVisible(true);
    });
    onDblClick(dg, [this] {
        // The guard hides dg however the handler ends, even when the grid has fewer than two
        // columns.
        const auto hide = qScopeGuard([this] { dg->setVisible(false); });
        if (dg->columnCount() >= 2)
            txtValue->setText(dg->text(1));
    });
    onClick(frame1, [this] { hidePickList(); });
    onClick(frame2, [this] { hidePickList(); });
    selectAllOnFocus(txtValue);
    onKeyPress(txtValue, [this](int &keyAscii) {
        // Enter (13) is swallowed by zeroing keyAscii and runs the query just as cmdQuery does.
        if (keyAscii == 13) {
            keyAscii = 0;
            asNote([this] { cmdQuery_Click(); })();
        }
    });
    onClick(cmdQuery, asNote([this] { cmdQuery_Click(); }));
    onClick(cmdDet, asNote([this] { cmdDet_Click(); }));
    onDblClick(dgStoPros, asNote([this] {
        // The guard restores the default pointer whether cmdDet_Click returns or throws.
        const auto normal = qScopeGuard([] { ui::setMousePointer(ui::MousePointer::Default); });
        cmdDet_Click();
    }));
    onClick(cmdPreview, asNote([this] { printList(false); }));
    onClick(cmdPrint, asNote([this] { printList(true); }));
    onClick(cmdExit, [this] { Unload(); });
}

void DocumentQueryForm::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // ControlRatios is sized to the control count before RecordLayout records each control's
    // proportions, which formResize then applies.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    FieldExpressions.clear();
    // FieldExpressions runs parallel to m_design.fields, and FillFieldList fills cmbField in the
    // same order, so one index serves all three.
    for (const biz::QueryField &f : *m_design.fields)
        FieldExpressions << f.expression;
    // Index 0 of OperatorSymbols is the only operator a text field offers and the one a pick list
    // forces.
    OperatorSymbols = biz::QueryOperators();
    FillFieldList();
    FillOperatorList(false);
    dtpStartDate->setValue(db::today());
    dtpEndDate->setValue(db::today());

    // No document has the number 0: the grid gets its columns, and nothing to count or print.
    QString operat = OperatorSymbols.at(0);
    // Passed by reference, because runQuery may rewrite both operat and value.
    QVariant value = 0;
    m_result = runQuery(FieldExpressions.at(0), operat, value, QString(), dtpStartDate->Value(), dtpEndDate->Value());
    dgStoPros->bind(m_result.source.get(), m_design.resultDataMember);

    // Descending is the default sort.
    ui::setOptionValue(optDesc, true);
    ui::setButtonPicture(cmd, QStringLiteral("icon/dropdown.ico"));
    ui::setMousePointer(ui::MousePointer::Default);
}

void DocumentQueryForm::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    ResizeDBGrid();
}

void DocumentQueryForm::formUnload()
{
    // The grids were bound with raw pointers into these collections, so they are detached before
    // m_result and m_pickList let them go.
    dgStoPros->setDataSource(nullptr);
    dg->setDataSource(nullptr);
    m_result = {};
    m_pickList.reset();
}

void DocumentQueryForm::formClick()
{
    hidePickList();
}

void DocumentQueryForm::FillFieldList()
{
    cmbField->clear();
    for (const biz::QueryField &f : *m_design.fields)
        cmbField->addItem(f.caption);
    // With index -1 no field counts as chosen until the user clicks one.
    cmbField->setCurrentIndex(-1);
}

// A text field is compared for equality only, so its list offers nothing else.
void DocumentQueryForm::FillOperatorList(bool textField)
{
    cmbOperat->clear();
    // mid(0, 1) keeps only the first symbol.
    cmbOperat->addItems(textField ? OperatorSymbols.mid(0, 1) : OperatorSymbols);
    cmbOperat->setCurrentIndex(-1);
}

void DocumentQueryForm::cmbField_Click()
{
    ui::BusyPointer busy;
    // All condition state is cleared first, so the early return below leaves nothing from the
    // previous field.
    txtValue->clear();
    CurFieldExpr.clear();
    CurOperator.clear();
    m_field = -1;
    // dg is detached before m_pickList releases the collection it points into.
    dg->setDataSource(nullptr);
    m_pickList.reset();

    const int field = ui::ListIndex(cmbField);
    if (field < 0)
        return;
    FillOperatorList(m_design.fields->at(field).kind == biz::FieldKind::Text);
    // Takes the first pick list whose field index matches the chosen field.
    const auto pick = std::find_if(m_design.pickLists.cbegin(), m_design.pickLists.cend(),
                                   [field](const QueryPickList &p) { return p.field == field; });
    if (pick != m_design.pickLists.cend()) {
        cmd->setVisible(true);
        // fill() builds a new collection on every choice of the field.
        m_pickList = pick->fill();
        dg->bind(m_pickList.get(), pick->dataMember);
        dg->setVisible(true);
        // Setting the index in code is not a click, so CurOperator is set directly to match.
        cmbOperat->setCurrentIndex(0);
        CurOperator = OperatorSymbols.at(0);
    } else {
        cmd->setVisible(false);
        dg->setVisible(false);
    }
    // Set last, so if fill() throws the field stays unchosen and a query does nothing.
    CurFieldExpr = FieldExpressions.at(field);
    m_field = field;
}

void DocumentQueryForm::cmdQuery_Click()
{
    // All three parts are required; a missing one returns without any message.
    const QString typed = db::trimBlanks(txtValue->text());
    if (CurOperator.isEmpty() || CurFieldExpr.isEmpty() || typed.isEmpty())
        return;
    // Ascending is passed as an empty sort string.
    const QString sort = optDesc->isChecked() ? QStringLiteral("DESC") : QString();
    ui::BusyPointer busy;

    // m_field is valid here: CurFieldExpr is non-empty only after cmbField_Click has run to its
    // end.
    const biz::QueryField &field = m_design.fields->at(m_field);
    // refuse returns void, so `return refuse(...)` both reports and leaves the handler.
    const auto refuse = [this](const QString &text) {
        ui::MsgInfo(text);
        txtValue->setFocus();
    };
    QVariant value;
    QDate start = dtpStartDate->Value(), end = dtpEndDate->Value();
    switch (field.kind) {
    case biz::FieldKind::Date:
        if (!ui::IsDate(typed))
            return refuse(QStringLiteral("日期格式输入有错"));
        // Only the date part of the typed value is kept.
        value = ui::CDate(typed).date();
        break;
    case biz::FieldKind::Number:
        // A document is found by its number whatever its date.
        start = end = QDate();
        // Number falls through to Money's check, and both are passed as Currency.
        [[fallthrough]];
    case biz::FieldKind::Money:
        if (!ui::IsNumeric(typed))
            return refuse(QStringLiteral("数据格式输入有错"));
        value = QVariant::fromValue(ui::CCur(typed));
        break;
    case biz::FieldKind::Text:
        value = typed;
        break;
    }

    // A copy, because runQuery may rewrite it; m_condition shows the rewritten form, for example
    // caption + "=" + typed text.
    QString operat = CurOperator;
    DocumentQueryResult found = runQuery(CurFieldExpr, operat, value, sort, start, end);
    // Set only after runQuery returns, so a query that throws keeps the old condition together
    // with the old result.
    m_condition = field.caption + operat + typed;
    showResult(std::move(found));
}

void DocumentQueryForm::showResult(DocumentQueryResult result)
{
    m_result = std::move(result);
    dgStoPros->bind(m_result.source.get(), m_design.resultDataMember);
    ResizeDBGrid();
    // The row count sets the count box and decides whether preview and print are enabled.
    const int rows = m_result.rows->RecordCount();
    txtRecordCount->setText(QString::number(rows));
    txtSumTotal->setText(QStringLiteral("￥") + m_result.amount.toString());
    txtActualSumtotal->setText(QStringLiteral("￥") + m_result.paid.toString());
    cmdPreview->setEnabled(rows > 0);
    cmdPrint->setEnabled(rows > 0);
}

void DocumentQueryForm::cmdDet_Click()
{
    // Without a result, or with an empty one, there is nothing to open.
    if (!m_result.rows || m_result.rows->RecordCount() == 0)
        return;
    // The document number is column 0 of the current result row, shown by the viewer the design
    // names.
    showDocument(m_design.viewer, this, m_result.rows->value(0).toInt());
}

void DocumentQueryForm::printList(bool print)
{
    if (!m_result.rows || m_result.rows->RecordCount() == 0)
        return;
    // The condition controls stay disabled while the report runs; the guard enables them again
    // even when it throws.
    enableCondition(false);
    const auto enable = qScopeGuard([this] { enableCondition(true); });
    QueryListReport &report = listReport();
    // The report gets the statement and the condition text of the last successful query.
    report.WhereExpression = m_result.sql;
    report.WhereDes = m_condition;
    report.Init();
    if (print)
        report.PrintReport();
    else
        report.Show(this);
}

void DocumentQueryForm::enableCondition(bool on)
{
    cmbField->setEnabled(on);
    cmbOperat->setEnabled(on);
    txtValue->setEnabled(on);
}

void DocumentQueryForm::hidePickList()
{
    if (dg->isVisible())
        dg->setVisible(false);
}

void DocumentQueryForm::ResizeDBGrid()
{
    const double width = dgStoPros->widthTwips();
    // Stops at the shorter of the twelve fractions and the grid's columns; any further columns
    // keep their widths.
    for (int c = 0; c < int(std::size(kColumnWidths)) && c < dgStoPros->columnCount(); ++c)
        dgStoPros->setColumnWidthTwips(c, width * kColumnWidths[c]);
}

} // namespace shell
