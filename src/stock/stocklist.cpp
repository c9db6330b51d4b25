/*
 * Builds a stock list window from a StockListDesign and runs it. The constructor lays out the
 * grid, the three total boxes and one button per selection, then wires the clicks. A selection
 * button calls fillList, which queries new lots, binds the grid, fills the totals and stores the
 * selection in m_shown. Preview and print use m_shown to pick the report, and the detail action
 * reads the current row of CStoPros. formLoad records control ratios that formResize applies
 * again, and formUnload detaches the grid before it drops the lots.
 */
#include "stocklist.h"

#include "datagrid.h"
#include "frmqrystoproinfo.h"
#include "msgbox.h"
#include "pointer.h"

#include <QLineEdit>
#include <QPushButton>

namespace stock {

namespace {
const QString kNoStock = QStringLiteral("现在没有库存");
constexpr int kButtonTop = 7500;
} // namespace

void styleTotalBox(QLineEdit *box)
{
    ui::setLocked(box);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(ui::songti(14.25, true));
    ui::setForeColor(box, Qt::red);
}

StockList::StockList(StockListDesign design, QWidget *owner)
    : ui::Form(owner), m_design(std::move(design))
{
    setObjectName(m_design.name);
    setWindowTitle(m_design.caption);
    setClientSize(12705, 8400);

    dgStoPros = dataGrid(QStringLiteral("dgStoPros"), {120, 120, 12465, 6135});
    QPushButton *detail = button(m_design.detailButton, QStringLiteral("细目(&E)"), {120, 6420, 1215, 375});
    const QStringList &totals = m_design.totalCaptions;
    label(QStringLiteral("Label1(0)"), totals.value(0), {1560, 6480, 1335, 255});
    txtRecordCount = textBox(QStringLiteral("txtRecordCount"), {2940, 6420, 1215, 375});
    label(QStringLiteral("Label1(1)"), totals.value(1), {4380, 6480, 1575, 255});
    txtAmount = textBox(QStringLiteral("txtAmount"), {5985, 6420, 1695, 375});
    label(QStringLiteral("Label1(2)"), totals.value(2), {7905, 6480, 1755, 255});
    txtSumTotal = textBox(QStringLiteral("txtSumTotal"), {9690, 6420, 2895, 375});
    for (QLineEdit *box : {txtRecordCount, txtAmount, txtSumTotal})
        styleTotalBox(box);

    // Selection buttons run left to right from 120 twips, with a 105-twip gap after each. One
    // 1455-wide button leaves left at 1680, and the extra 120 below puts preview at 1800 and print
    // at 3360.
    int left = 120;
    for (int i = 0; i < m_design.selections.size(); ++i) {
        const StockSelection &s = m_design.selections[i];
        QPushButton *list = button(s.button, s.caption, {left, kButtonTop, s.width, 375});
        left += s.width + 105;
        onClick(list, [this, i] { ui::guard([&] { fillList(i); }, ui::kNoteNumbered); });
    }
    left += 120;
    cmdPreview = button(QStringLiteral("cmdPreview"), QStringLiteral("打印预览(&V)"), {left, kButtonTop, 1455, 375});
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("打印(&P)"), {left + 1560, kButtonTop, 1455, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {11130, kButtonTop, 1455, 375});
    setCancelButton(cmdExit);

    onClick(detail, [this] { ui::guard([&] { openDetail(); }, ui::kNoteNumbered); });
    onDblClick(dgStoPros, [this] { ui::guard([&] { openDetail(); }, ui::kNoteNumbered); });
    onClick(cmdPreview, [this] { printOrPreview(false); });
    onClick(cmdPrint, [this] { printOrPreview(true); });
    onClick(cmdExit, [this] { Unload(); });
}

void StockList::formLoad()
{
    ui::BusyPointer busy;
    // The ratios are sized and recorded only here, after the constructor has made every control,
    // so that formResize can scale each control by its own ratio.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // Nothing to print before a list with rows is shown.
    m_shown = -1;
    cmdPreview->setEnabled(false);
    cmdPrint->setEnabled(false);
}

void StockList::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    // Column widths are fractions of the grid's width, so they are worked out again after the
    // layout has resized the grid.
    ResizeDBGrid();
}

void StockList::formUnload()
{
    // The grid was bound with a raw pointer to the lots, so it is detached before reset can free
    // them.
    dgStoPros->setDataSource(nullptr);
    CStoPros.reset();
}

void StockList::fillList(int selection)
{
    const StockSelection &s = m_design.selections[selection];
    ui::BusyPointer busy;
    // CStoPros is replaced only after the select member returns, so a select that throws leaves
    // the earlier list and its grid binding in place.
    auto lots = std::make_shared<biz::StockProducts>();
    ((*lots).*s.select)();
    CStoPros = lots;
    dgStoPros->bind(CStoPros.get(), s.dataMember);
    const db::RecordsetPtr rs = CStoPros->Recordset();
    // A null recordset is the empty case. The grid stays bound but shows nothing, the count reads
    // 0, and both print buttons are disabled.
    if (!rs) {
        // What was printable belonged to the list that is gone.
        m_shown = -1;
        showTotals(QStringLiteral("0"), 0, {});
        cmdPreview->setEnabled(false);
        cmdPrint->setEnabled(false);
        ui::MsgInfo(kNoStock);
        return;
    }
    // The count comes from the recordset, while the quantity and value are the totals that the
    // lots kept for this query.
    showTotals(QString::number(rs->RecordCount()), CStoPros->CurrentQueryProductAmount(),
               CStoPros->CurrentQueryProductSumTotal());
    ResizeDBGrid();
    // Visibility is set for every column on each fill, so columns hidden by another selection come
    // back. For example, hiddenColumns {0} hides only column 0.
    for (int c = 0; c < dgStoPros->columnCount(); ++c)
        dgStoPros->setColumnVisible(c, !s.hiddenColumns.contains(c));
    // m_shown changes only after a fill with rows, and printOrPreview relies on that.
    m_shown = selection;
    cmdPreview->setEnabled(true);
    cmdPrint->setEnabled(true);
}

void StockList::showTotals(const QString &count, qint32 amount, db::Currency sumTotal)
{
    txtRecordCount->setText(count);
    txtAmount->setText(QString::number(amount));
    txtSumTotal->setText(QStringLiteral("￥") + sumTotal.toString());
}

void StockList::ResizeDBGrid()
{
    const double width = dgStoPros->widthTwips();
    // The loop stops at the shorter of the fraction list and the grid's columns, so extra columns
    // keep their width. For example, at 12465 twips, 0.1360206 gives column 0 about 1695 twips.
    for (int c = 0; c < m_design.columnWidths.size() && c < dgStoPros->columnCount(); ++c)
        dgStoPros->setColumnWidthTwips(c, width * m_design.columnWidths[c]);
}

void StockList::openDetail()
{
    if (!CStoPros)
        return;
    const db::RecordsetPtr rs = CStoPros->Recordset();
    if (!rs) {
        if (m_design.detailOfEmptyListNotes)
            ui::MsgInfo(kNoStock);
        return;
    }
    // Column 0 of the recordset's current row is taken as the lot ID to open.
    showStockProductInfo(rs->value(0).toInt(), this);
}

void StockList::printOrPreview(bool print)
{
    if (m_shown < 0)
        return;
    // The report is the single instance of the shown selection. Init runs its command again before
    // the preview or print, so the report may differ from the grid if the data changed in between.
    StockReport &report = m_design.selections[m_shown].report();
    report.Init();
    if (print)
        report.PrintReport();
    else
        report.Show(this);
}

} // namespace stock
