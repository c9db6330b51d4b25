/*
 * Runs the dialog in which the lines of the order open in frmOrdRec are entered, one stock lot per
 * line. Typing a quick code calls lookUp, and the full-list button calls cmdStoProAll_Click; both
 * fill the grid and hand its recordset to follow. From then on each move of the recordset calls
 * followRow, which loads the lot and the customer's last purchase of its product into CStoPro and
 * CCusOrdPro and shows them. cmdYes_Click checks the typed quantity and price, lists an orderDet
 * in the order's COrdDets and reports the amount through lineListed; clearEntry then readies the
 * next line. The m_following connection is dropped on unload and on destruction, so a recordset
 * move never reaches a closed dialog.
 */
#include "frmorddetlogin.h"

#include "apperror.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "errenum.h"
#include "frmordrec.h"
#include "manufacturer.h"
#include "msgbox.h"
#include "picture.h"
#include "pickers.h"
#include "quickcodechoice.h"
#include "pointer.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {
// Fractions of the grid's width for its first four columns, used by ResizeDBGrid. For a grid 8520
// twips wide, column 0 gets 8520 × 0.115827 ≈ 987 twips. Together they take about 79% of the
// width.
constexpr double kStockColumns[] = {0.115827, 0.31179, 0.09579293, 0.2694492};

// The information boxes: the label's name and caption, and the box's row and column on the panel.
struct InfoBox {
    const char *label;
    const char *caption;
    int row;
    int column;
};
// Entry i describes box txtStoInfo[i]. DisplayStoProInfo fills its texts in this same order, so
// the two lists must be reordered together.
const InfoBox kInfoBoxes[10] = {
    {"Label1(6)", "库存编号", 0, 0}, {"Label1(0)", "产品名称", 0, 1}, {"Label1(2)", "生 产 商", 1, 0},
    {"Label2", "规    格", 1, 1},    {"Label1(4)", "效期", 2, 0},     {"Label1(3)", "库存单价", 2, 1},
    {"Label1(5)", "库存量", 3, 0},   {"Label1(8)", "批号", 3, 1},     {"Label1(9)", "入库时间", 4, 0},
    {"Label1(10)", "单位", 4, 1},
};
// The box of row r sits at top r × 450; a label sits 60 lower so that its text lines up with the
// box. For example, row 3, column 1 puts the label at left 4320 and the box at 4320 + 1140 = 5460.
constexpr int kRowHeight = 450;
constexpr int kColumnLeft[2] = {120, 4320};

// A quantity is a whole number of pieces, not below 0; 0 is the line's to refuse.
bool isQuantity(const QString &text)
{
    // The IsNumeric check runs first, so text such as a letter is refused before CCur parses it.
    if (!ui::IsNumeric(text))
        return false;
    try {
        const db::Currency q = ui::CCur(text);
        // Any fractional part leaves a remainder of the scale, so "2.5" is refused while "3"
        // passes. A CCur failure, such as a value that does not fit, also counts as not a
        // quantity.
        return q.raw() >= 0 && q.raw() % db::Currency::kScale == 0;
    } catch (const db::AppError &) {
        return false;
    }
}
} // namespace

// m_order gives the dialog the order's customer (CCus) and its line list (COrdDets), so the order
// window must outlive it.
frmOrdDetLogin::frmOrdDetLogin(frmOrdRec *order)
    : ui::Form(order), m_order(order)
{
    setObjectName(QStringLiteral("frmOrdDetLogin"));
    setWindowTitle(QStringLiteral("销售单产品录入"));
    setStartPosition(ui::StartPosition::CenterOwner);
    setLoadErrorStyle(ui::kLoadFailure);
    setWindowButtons(false, false);
    setClientSize(9000, 6840);

    ui::Frame *framBase = frame(QStringLiteral("framBase"), QStringLiteral("库存产品"), {120, 120, 8760, 4335});
    label(QStringLiteral("Label1(1)"), QStringLiteral("产品快捷码"), {240, 420, 1095, 255}, framBase);
    // No longer than the lookup's code parameter.
    txtStoProSuo = textBox(QStringLiteral("txtStoProSuo"), {1380, 360, 1215, 375}, framBase, 6);
    txtStoProSuo->setFont(ui::songti(10.5));
    cmdStoProAll = button(QStringLiteral("cmdStoProAll"), QString(), {2595, 360, 375, 375}, framBase);

    QFrame *info = pictureBox(QStringLiteral("framStoProInfo"), {120, 840, 8520, 3375}, framBase, false);
    // Each box is placed from its kInfoBoxes entry and named with its index, so the box names
    // follow the array positions.
    for (int i = 0; i < 10; ++i) {
        const InfoBox &b = kInfoBoxes[i];
        const int top = b.row * kRowHeight;
        const int left = kColumnLeft[b.column];
        label(QString::fromLatin1(b.label), QString::fromUtf8(b.caption), {left, top + 60, 1095, 255}, info);
        txtStoInfo[i] = textBox(QStringLiteral("txtStoInfo(%1)").arg(i), {left + 1140, top, 2895, 375}, info);
    }
    // Placed one row below the five info rows, with a 120-twip gap: 5 × 450 + 120 = 2370.
    const int lastTop = 5 * kRowHeight + 120;
    label(QStringLiteral("Label3"), QStringLiteral("客户上次订购此产品的单价"), {120, lastTop + 60, 2295, 255}, info);
    txtOrdPrice = textBox(QStringLiteral("txtOrdPrice"), {2460, lastTop, 1695, 375}, info);
    label(QStringLiteral("Label1(7)"), QStringLiteral("订购时间"), {4320, lastTop + 60, 1095, 255}, info);
    txtOrdDate = textBox(QStringLiteral("txtOrdDate"), {5460, lastTop, 2895, 375}, info);
    QList<QLineEdit *> locked(std::begin(txtStoInfo), std::end(txtStoInfo));
    locked << txtOrdPrice << txtOrdDate;
    // These boxes only show data. With click-only focus, Tab skips them and moves between the code
    // box, the list and the two entry boxes.
    for (QLineEdit *box : locked) {
        ui::setLocked(box);
        box->setFocusPolicy(Qt::ClickFocus);
        ui::setBackColor(box, ui::vbColor(ui::SysColor::ButtonFace));
    }

    ui::Frame *framInput = frame(QStringLiteral("framInput"), QStringLiteral("录入"), {120, 4560, 8760, 1455});
    const QString inputLabels[2] = {QStringLiteral("数    量"), QStringLiteral("单    价")};
    for (int i = 0; i < 2; ++i) {
        const int left = 240 + i * 4320;
        label(QStringLiteral("Label4(%1)").arg(i + 1), inputLabels[i], {left, 600, 855, 255}, framInput);
        txtOrdDetInput[i] = textBox(QStringLiteral("txtOrdDetInput(%1)").arg(i), {left + 900, 420, 2655, 615}, framInput);
        txtOrdDetInput[i]->setFont(ui::songti(21.75, true));
        ui::setForeColor(txtOrdDetInput[i], Qt::red);
        QLabel *mark = label(QStringLiteral("Label8(%1)").arg(i + 1), QStringLiteral("*"), {left + 3600, 600, 135, 255},
                             framInput);
        ui::setForeColor(mark, Qt::red);
    }

    cmdYes = button(QStringLiteral("cmdYes"), QStringLiteral("确认(&Y)"), {5640, 6240, 1455, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {7320, 6240, 1455, 375});
    setCancelButton(cmdExit);
    // Made last, so that it lies over the information panel.
    dgStoPros = dataGrid(QStringLiteral("dgStoPros"), {240, 960, 8520, 2895});
    // The grid stays hidden until a lookup or the full-list button shows it.
    dgStoPros->setVisible(false);
    setTabOrder({txtStoProSuo, cmdStoProAll, dgStoPros, txtOrdDetInput[0], txtOrdDetInput[1], cmdYes, cmdExit});

    selectAllOnFocus(txtStoProSuo);
    onChange(txtStoProSuo, [this] { lookUp(); });
    onKeyPress(txtStoProSuo, [this](int &key) { boxKeyPress(key); });
    onKeyDown(txtStoProSuo, [this](int &key, Qt::KeyboardModifiers) { boxKeyDown(key); });
    onClick(cmdStoProAll, [this] { cmdStoProAll_Click(); });
    // Enter in the list picks its row. Zeroing the key keeps the Enter from going on to any other
    // handling.
    onKeyPress(dgStoPros, [this](int &key) {
        if (key == 13) {
            key = 0;
            pickGridRow();
        }
    });
    onDblClick(dgStoPros, [this] { pickGridRow(); });
    // A click anywhere else on the panels closes an open list, just as formClick does for the
    // window itself.
    onClick(framBase, [this] { hideGrid(); });
    onClick(framInput, [this] { hideGrid(); });
    for (QLineEdit *box : txtOrdDetInput) {
        selectAllOnFocus(box);
        onKeyPress(box, [](int &key) {
            int copy = key;
            // EnterToTab gets a copy, so the box still receives the key unchanged.
            ui::EnterToTab(copy);
        });
    }
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdExit, [this] { Unload(); });
}

frmOrdDetLogin::~frmOrdDetLogin()
{
    // The connection's lambda captures this, so it must not outlive the dialog.
    disconnect(m_following);
}

void frmOrdDetLogin::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The ratios are sized to the current controls before RecordLayout stores them. formResize
    // scales every control from them.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // CStoPros is never null once the dialog has loaded, so the key handlers can call Count() on
    // it.
    CStoPros = std::make_shared<biz::StockProducts>();
    // Without the picture the button shows "全部".
    ui::setButtonPicture(cmdStoProAll, QStringLiteral("icon/dropdown.ico"));
    setKeyPreview(true);
    // Also the hourglass the order window set to open the dialog.
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmOrdDetLogin::formActivate()
{
    dgStoPros->setVisible(false);
}

void frmOrdDetLogin::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    ResizeDBGrid();
}

void frmOrdDetLogin::formUnload()
{
    // The connection goes first, so that releasing the recordset below cannot call followRow. The
    // grid is unbound before the collections it shows are released.
    disconnect(m_following);
    dgStoPros->setRecordset(nullptr);
    CStoPros.reset();
    CStoPro.reset();
    CCusOrdPro.reset();
    COrdDet.reset();
    stoProsRs.reset();
}

void frmOrdDetLogin::formClick()
{
    hideGrid();
}

void frmOrdDetLogin::formKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    // The box's own Down handling follows, into the list now shown.
    if (key == Qt::Key_Down && (modifiers & Qt::AltModifier) && focusWidget() == txtStoProSuo)
        cmdStoProAll_Click();
}

void frmOrdDetLogin::ResizeDBGrid()
{
    const double width = dgStoPros->widthTwips();
    // Only the first four columns have widths here; a grid with fewer columns sizes only the ones
    // it has.
    for (int c = 0; c < 4 && c < dgStoPros->columnCount(); ++c)
        dgStoPros->setColumnWidthTwips(c, width * kStockColumns[c]);
}

void frmOrdDetLogin::hideGrid()
{
    // RePlaceVisNo runs only when the list actually goes from shown to hidden.
    if (!dgStoPros->isVisible())
        return;
    dgStoPros->setVisible(false);
    RePlaceVisNo();
}

// ---- finding the lot ------------------------------------------------------------------

void frmOrdDetLogin::lookUp()
{
    // The old lot's details are cleared before the lookup. If the new list is empty, followRow
    // never runs and nothing stale stays on show.
    for (QLineEdit *box : txtStoInfo)
        box->clear();
    ui::BusyPointer busy;
    shell::ShowStockProductsBySuo(*this, *txtStoProSuo, *dgStoPros, CStoPros, CStoPro);
    // Whatever list the lookup left in CStoPros now drives the chosen lot.
    follow(CStoPros->Recordset());
}

void frmOrdDetLogin::cmdStoProAll_Click()
{
    // A list already on show is not reloaded, so its current row is kept.
    if (dgStoPros->isVisible())
        return;
    ui::BusyPointer busy;
    auto all = std::make_shared<biz::StockProducts>();
    all->GetAll();
    dgStoPros->bind(all.get(), QStringLiteral("All"));
    // The new collection replaces CStoPros only after it is bound, so the grid and CStoPros show
    // the same list.
    CStoPros = all;
    dgStoPros->setVisible(true);
    // The lot's ID, name and quick code, and the maker in the last column.
    for (int c = 3; c < dgStoPros->columnCount() - 1; ++c)
        dgStoPros->setColumnVisible(c, false);
    ResizeDBGrid();
    if (CStoPros->Count() == 0) {
        // An empty stock list drops the previous connection and recordset, so no old list keeps
        // moving the chosen lot.
        follow(nullptr);
        ui::MsgInfo(QStringLiteral("现在库存为空"));
        dgStoPros->setVisible(false);
        return;
    }
    follow(CStoPros->Recordset());
    dgStoPros->markCurrentRow();
}

// The chosen lot follows the list's current row from now on, starting at its first row.
void frmOrdDetLogin::follow(const db::RecordsetPtr &rows)
{
    // Only one recordset drives the choice at a time.
    disconnect(m_following);
    stoProsRs = rows;
    // With no rows there is no connection, and CStoPro keeps whatever lot it held.
    if (!rows || rows->RecordCount() == 0)
        return;
    // guard wraps followRow, so an error while loading a lot is handled there and does not escape
    // from inside the recordset's signal.
    m_following = connect(rows.get(), &db::Recordset::positionChanged, this, [this] { ui::guard([this] { followRow(); }); });
    // If the recordset is already on row 1, followRow is called directly; otherwise MoveFirst
    // moves there and the connection follows it.
    if (rows->AbsolutePosition() == 1)
        followRow();
    else
        rows->MoveFirst();
}

void frmOrdDetLogin::followRow()
{
    // Before the first row there is no lot to load, and the current choice is kept.
    if (!stoProsRs || stoProsRs->isBOF())
        return;
    if (stoProsRs->isEOF()) {
        // Moved past the last row: back to it, which follows that row.
        stoProsRs->MoveLast();
        return;
    }
    // Everything the lot shows and carries is loaded before it becomes the chosen one.
    auto lot = std::make_shared<biz::StockProduct>();
    // Column 0 of the list holds the lot's ID.
    lot->GetData(stoProsRs->value(0).toInt());
    lot->productDes()->manufacturer();
    auto last = std::make_shared<biz::CustomerOrderedProduct>();
    // bought is true only if the order's customer has ordered this lot's product before.
    const bool bought = last->GetData(m_order->CCus, lot->productDes());
    CStoPro = lot;
    CCusOrdPro = last;
    DisplayStoProInfo(CStoPro);
    // A product the customer never bought clears the last price and date, so the previous lot's
    // values are not shown for it.
    if (bought) {
        DisplayCusOrdProInfo(CCusOrdPro);
    } else {
        txtOrdPrice->clear();
        txtOrdDate->clear();
    }
}

void frmOrdDetLogin::DisplayStoProInfo(const std::shared_ptr<biz::StockProduct> &PStoPro)
{
    // The lot is read again from its own ID, so the boxes show its stored values.
    PStoPro->GetData(PStoPro->ID());
    const auto product = PStoPro->productDes();
    // The order matches kInfoBoxes: for example, texts[6], the stock quantity, goes into box 6,
    // labelled 库存量.
    const QString texts[10] = {QString::number(PStoPro->ID()),
                               product->Name(),
                               product->manufacturer()->Name(),
                               product->Stands(),
                               ui::ShortDate(PStoPro->Exp()),
                               PStoPro->Price().toString(),
                               QString::number(PStoPro->StockQuantity()),
                               PStoPro->Lot(),
                               ui::ShortDate(PStoPro->EnterDate()),
                               product->Unit()};
    for (int i = 0; i < 10; ++i)
        txtStoInfo[i]->setText(texts[i]);
}

void frmOrdDetLogin::DisplayCusOrdProInfo(const std::shared_ptr<biz::CustomerOrderedProduct> &pCusOrdPro)
{
    txtOrdPrice->setText(pCusOrdPro->OrderedPrice().toString());
    txtOrdDate->setText(ui::ShortDate(pCusOrdPro->OrderedDate()));
}

void frmOrdDetLogin::boxKeyPress(int &key)
{
    // Letters typed into the code box are turned to upper case before the box receives them.
    key = QChar(key).toUpper().unicode();
    if (key == 13) {
        // Enter goes on to the quantity only when a list with rows is on show; otherwise it
        // reaches the box as usual.
        if (dgStoPros->isVisible() && CStoPros && CStoPros->Count() > 0) {
            key = 0;
            txtOrdDetInput[0]->setFocus();
        }
    } else if (key == 27 && dgStoPros->isVisible()) {
        // Esc closes the list first, and the dialog only when no list is shown.
        key = 0;
        hideGrid();
    }
}

void frmOrdDetLogin::boxKeyDown(int &key)
{
    // Down does something here only while a list is shown and its recordset is known.
    if (key != Qt::Key_Down || !dgStoPros->isVisible() || !stoProsRs)
        return;
    key = 0;
    // Moving the recordset fires the connection, so the lot under the new row becomes the chosen
    // one. Past the end, MoveLast brings it back to the last row.
    stoProsRs->MoveNext();
    if (stoProsRs->isEOF())
        stoProsRs->MoveLast();
    dgStoPros->setFocus();
    // The first marked row, as marked by markCurrentRow, is cleared once focus moves into the
    // list.
    if (!dgStoPros->markedRows().isEmpty())
        dgStoPros->unmarkRow(dgStoPros->markedRows().first());
}

void frmOrdDetLogin::pickGridRow()
{
    try {
        // The lot of the current row is the chosen one already; a row must be there.
        dgStoPros->text(0);
        hideGrid();
        txtOrdDetInput[0]->setFocus();
    } catch (const db::AppError &e) {
        shell::ReportPickFailure(e);
        hideGrid();
    }
}

// ---- confirming a line ----------------------------------------------------------------

void frmOrdDetLogin::cmdYes_Click()
{
    // Both entries are trimmed, so text made only of blanks counts as empty.
    const QString quantity = db::trimBlanks(txtOrdDetInput[0]->text());
    const QString price = db::trimBlanks(txtOrdDetInput[1]->text());
    const auto refuse = [](const QString &text, QWidget *focus) {
        ui::MsgInfo(text);
        focus->setFocus();
    };
    // The checks run in screen order and stop at the first failure, focusing that box. For
    // example, quantity "3.5" fails at the whole-number check and the price is never looked at. A
    // quantity of 0 passes here and is refused by the line itself (ekQuantityZero).
    if (quantity.isEmpty())
        return refuse(QStringLiteral("请输入数量"), txtOrdDetInput[0]);
    if (!isQuantity(quantity))
        return refuse(QStringLiteral("数量输入错误"), txtOrdDetInput[0]);
    if (price.isEmpty())
        return refuse(QStringLiteral("请输入购货单价"), txtOrdDetInput[1]);
    if (!ui::IsNumeric(price))
        return refuse(QStringLiteral("购货单价输入错误"), txtOrdDetInput[1]);
    if (!CStoPro)
        return refuse(QStringLiteral("请输入产品"), txtStoProSuo);

    try {
        ui::BusyPointer busy;
        COrdDet = std::make_shared<biz::orderDet>();
        COrdDet->setStockProduct(CStoPro);
        COrdDet->setPrice(ui::CCur(price));
        COrdDet->setQuantity(ui::CLng(quantity));
        COrdDet->setExp(CStoPro->Exp());
        COrdDet->setLot(CStoPro->Lot());
        COrdDet->setCustomerOrderedProduct(CCusOrdPro);

        // A lot is listed once, at one price.
        const qint32 lot = CStoPro->ID();
        const auto sameLot = [lot](const biz::orderDet &line) { return line.StockProduct()->ID() == lot; };
        // A lot already listed at another price is refused before anything is listed. Its recorded
        // price is shown in the message. The pointer is reset first because BusyPointer is still
        // in scope while the message is up.
        for (const auto &listed : *m_order->COrdDets)
            if (sameLot(*listed) && listed->Price() != COrdDet->Price()) {
                ui::setMousePointer(ui::MousePointer::Default);
                return refuse(QStringLiteral("此批次已按单价%1录入，同一批次只能按一个单价出库").arg(listed->Price().toString()),
                              txtOrdDetInput[1]);
            }
        // List is given the same-lot test, which it uses to add the line or raise the lot's line
        // already listed. The amount it returns goes to the order window's total through
        // lineListed.
        const db::Currency amount = m_order->COrdDets->List(COrdDet, sameLot);
        m_order->lineListed(amount);
    } catch (const db::AppError &e) {
        // Each known line error puts focus on the box that caused it. An unknown error is reported
        // as a failure. The entries stay as typed.
        ui::ReportError(e, {{biz::OrderDetErr::ekPriceZero, txtOrdDetInput[1]},
                            {biz::OrderDetErr::ekQuantityZero, txtOrdDetInput[0]},
                            {biz::OrderDetErr::ekQuntityOverStockQuantuty, txtOrdDetInput[0]},
                            {biz::OrderDetErr::ekStockProductNo},
                            {biz::AppErr::UnkownErr, nullptr, ui::kFailure}});
        return;
    }
    // The entry is cleared only after a line was listed.
    clearEntry();
}

void frmOrdDetLogin::clearEntry()
{
    // Emptying the code looks the empty code up, as any change does.
    txtStoProSuo->clear();
    // These steps come after clearing the code box. Whatever the lookup triggered by that clear
    // has shown or chosen is undone here, and CStoPro is left empty until a new lot is picked.
    txtOrdDetInput[0]->clear();
    txtOrdDetInput[1]->clear();
    dgStoPros->setVisible(false);
    for (QLineEdit *box : txtStoInfo)
        box->clear();
    CStoPro.reset();
    COrdDet.reset();
    txtStoProSuo->setFocus();
}

} // namespace sales
