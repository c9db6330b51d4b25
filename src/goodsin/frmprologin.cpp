/*
 * Runs the dialog that adds product lines to the goods-in record being entered in the owning
 * frmProEnter. The constructor places every control in two frames and hands the code box, the
 * drop-down grid and DisplayProInfo to a QuickCodeChoice, which looks products up by quick code
 * and sets CProDes when one is picked. cmdYes_Click checks the boxes, builds a
 * ProductEnterRecordDet from them and CProDes, and lets the entry window's pending lines list it,
 * merging it into a matching line. It then reports the amount through lineListed and clears the
 * dialog for the next line. Layout ratios are recorded once at load and applied again on every
 * resize.
 */
#include "frmprologin.h"

#include "apperror.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "errenum.h"
#include "frmproenter.h"
#include "manufacturer.h"
#include "msgbox.h"
#include "picture.h"
#include "pickers.h"
#include "pointer.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace goodsin {

namespace {
// Each value is the share of the drop-down grid's width given to its column, in column order; a
// grid 5775 wide gives the second column about 5775 × 0.4182608 ≈ 2415.
constexpr double kProductColumns[] = {0.1218662, 0.4182608, 0.2492813, 0.2465592};
} // namespace

// m_entry is read again on each confirm for the chosen supplier and the pending lines, so the
// entry window has to outlive this dialog.
frmProLogin::frmProLogin(frmProEnter *entry)
    : ui::Form(entry), m_entry(entry)
{
    setObjectName(QStringLiteral("frmProLogin"));
    setWindowTitle(QStringLiteral("产品录入"));
    setStartPosition(ui::StartPosition::CenterOwner);
    setLoadErrorStyle(ui::kLoadFailure);
    setWindowButtons(false, false);
    setClientSize(6150, 6945);

    ui::Frame *product = frame(QStringLiteral("Frame1"), QStringLiteral("产品基本信息"), {120, 120, 5895, 2655});
    label(QStringLiteral("Label1(1)"), QStringLiteral("产品快捷码"), {240, 420, 1095, 255}, product);
    txtProSuo = textBox(QStringLiteral("txtProSuo"), {1440, 360, 1215, 375}, product, 6);
    cmdProDesAll = button(QStringLiteral("cmdProDesAll"), QString(), {2655, 360, 375, 375}, product);
    label(QStringLiteral("Label1(0)"), QStringLiteral("产品名称"), {240, 960, 1095, 255}, product);
    txtProDesName = shell::NameBox(*this, QStringLiteral("txtProDesName"), {1440, 900, 4095, 375}, product);
    shell::RequiredMark(*this, QStringLiteral("Label8(0)"), {5580, 960, 135, 255}, product);
    label(QStringLiteral("Label1(2)"), QStringLiteral("生 产 商"), {240, 1500, 1095, 255}, product);
    txtManuName = shell::NameBox(*this, QStringLiteral("txtManuName"), {1440, 1440, 4095, 375}, product);
    label(QStringLiteral("Label2(0)"), QStringLiteral("规    格"), {240, 2040, 1095, 255}, product);
    txtInput[0] = shell::NameBox(*this, QStringLiteral("txtInput(0)"), {1440, 1980, 1695, 375}, product);
    label(QStringLiteral("Label2(1)"), QStringLiteral("单位"), {3240, 2040, 495, 255}, product);

    ui::Frame *entryFrame = frame(QStringLiteral("Frame2"), QStringLiteral("录入"), {120, 2880, 5895, 3015});
    const struct {
        const char *label;
        const char *caption;
        int top;
        int height;
    } entryBoxes[4] = {{"Label4(3)", "批    号", 360, 375},
                       {"Label4(0)", "效    期", 900, 375},
                       {"Label4(1)", "数    量", 1440, 615},
                       {"Label4(2)", "单    价", 2160, 615}};
    // Box i takes entryBoxes[i - 1], so the array fills txtInput[1] to txtInput[4]. Each label is
    // centred on its box: the quantity box at top 1440, 615 high, gets its label at 1440 + (615 -
    // 255) / 2 = 1620.
    for (int i = 1; i <= 4; ++i) {
        const auto &b = entryBoxes[i - 1];
        label(QString::fromLatin1(b.label), QString::fromUtf8(b.caption), {240, b.top + (b.height - 255) / 2, 1095, 255},
              entryFrame);
        txtInput[i] = textBox(QStringLiteral("txtInput(%1)").arg(i), {1440, b.top, 4095, b.height}, entryFrame);
    }
    // These tops match the centred quantity label (1620) and price label (2160 + 180 = 2340), so
    // the marks sit beside those two boxes.
    shell::RequiredMark(*this, QStringLiteral("Label8(1)"), {5580, 1620, 135, 255}, entryFrame);
    shell::RequiredMark(*this, QStringLiteral("Label8(2)"), {5580, 2340, 135, 255}, entryFrame);
    // The unit is made last of the array, as it comes last in the tab order.
    txtInput[5] = shell::NameBox(*this, QStringLiteral("txtInput(5)"), {3840, 1980, 1695, 375}, product);
    for (QLineEdit *box : {txtProSuo, txtInput[1], txtInput[2]})
        box->setFont(ui::songti(10.5));
    // The quantity and price boxes share the same larger red font.
    for (QLineEdit *box : {txtInput[3], txtInput[4]}) {
        box->setFont(ui::songti(21.75, true));
        ui::setForeColor(box, Qt::red);
    }

    cmdYes = button(QStringLiteral("cmdYes"), QStringLiteral("确认(&Y)"), {2760, 6240, 1455, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {4440, 6240, 1455, 375});
    setCancelButton(cmdExit);
    // Made last, so that it lies over the boxes below the code box.
    dgProDess = dataGrid(QStringLiteral("dgProDess"), {240, 855, 5775, 2415});
    // Hidden until the quick-code picker shows it over the boxes.
    dgProDess->setVisible(false);
    // The drop-down, the product's read-only details and the unit come after the buttons, so
    // tabbing runs through the entry boxes first.
    setTabOrder({txtProSuo, txtInput[0], txtInput[1], txtInput[2], txtInput[3], txtInput[4], cmdYes, cmdExit,
                 cmdProDesAll, txtProDesName, txtManuName, dgProDess, txtInput[5]});

    // DisplayProInfo is the pick callback, so a choice made in the grid or by code reaches CProDes
    // only through it; the lot box, txtInput[1], is the box named to follow a pick.
    m_products = std::make_unique<shell::QuickCodeChoice<biz::ProductDess, biz::productDes>>(
        *this,
        shell::QuickCodeChoice<biz::ProductDess, biz::productDes>::Design{
            txtProSuo, cmdProDesAll, dgProDess, shell::ShowProductDessBySuo, [this] { ResizeDBGrid(); }, 4, 9,
            [this](const std::shared_ptr<biz::productDes> &p) { DisplayProInfo(p); }, txtInput[1],
            shell::BoxDown::FocusOnly, shell::GridDown::ToEndThenNext},
        CProDes);
    // Editing the code leaves the product chosen, without its name, maker and model.
    onChange(txtProSuo, [this] {
        txtProDesName->clear();
        txtManuName->clear();
        txtInput[0]->clear();
    });

    // All six boxes, the product's model and unit included, select their text when focused.
    for (QLineEdit *box : txtInput) {
        selectAllOnFocus(box);
        onKeyPress(box, [](int &key) {
            int copy = key;
            ui::EnterToTab(copy);
        });
    }
    // A click on the product frame closes any open drop-down, as a click on the form or a new
    // activation does.
    onClick(product, [this] { m_products->hide(); });
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdExit, [this] { Unload(); });
}

frmProLogin::~frmProLogin() = default;

void frmProLogin::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The ratio table is sized to the control count before RecordLayout fills it, and formResize
    // applies it afterwards.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    setKeyPreview(true);
    // Without the picture the button shows "全部".
    ui::setButtonPicture(cmdProDesAll, QStringLiteral("icon/dropdown.ico"));
    // Also the hourglass the goods-in window set to open the dialog.
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmProLogin::formActivate()
{
    m_products->hide();
}

void frmProLogin::formResize()
{
    // The layout is applied first, so that ResizeDBGrid reads the grid's new width.
    ui::ApplyLayout(*this, ControlRatios);
    ResizeDBGrid();
}

void frmProLogin::formUnload()
{
    // The grid is detached before the product list and lines are released.
    dgProDess->setRecordset(nullptr);
    CProDes.reset();
    CProEntRecDet.reset();
}

void frmProLogin::formClick()
{
    m_products->hide();
}

void frmProLogin::ResizeDBGrid()
{
    const double width = dgProDess->widthTwips();
    // The bound is the smaller of 4 and the grid's column count, so a grid with fewer columns is
    // only partly sized.
    for (int c = 0; c < 4 && c < dgProDess->columnCount(); ++c)
        dgProDess->setColumnWidthTwips(c, width * kProductColumns[c]);
    // The ID and the quick code come under their field names.
    if (dgProDess->columnCount() >= 4) {
        dgProDess->setColumnCaption(0, QStringLiteral("序号"));
        dgProDess->setColumnCaption(3, QStringLiteral("快捷码"));
    }
}

void frmProLogin::DisplayProInfo(const std::shared_ptr<biz::productDes> &product)
{
    // Loading and reading the maker both come before the assignment, so if either throws, CProDes
    // and the boxes keep the earlier product.
    product->GetData(product->ID());
    const QString maker = product->manufacturer()->Name();
    CProDes = product;
    txtProDesName->setText(CProDes->Name());
    txtManuName->setText(maker);
    txtInput[0]->setText(CProDes->Stands());
    txtInput[5]->setText(CProDes->Unit());
}

// ---- confirming a line ----------------------------------------------------------------

void frmProLogin::cmdYes_Click()
{
    const QString price = txtInput[4]->text();
    const QString quantity = txtInput[3]->text();
    const QString exp = txtInput[2]->text();
    // refuse returns nothing, so each "return refuse(...)" reports one message, moves the focus
    // and ends the click.
    const auto refuse = [](const QString &text, QWidget *focus) {
        ui::MsgInfo(text);
        if (focus)
            focus->setFocus();
    };
    // Checks run in this order and stop at the first failure, so a bad price is reported even when
    // the quantity is bad too.
    if (!ui::IsNumeric(price))
        return refuse(QStringLiteral("单价录入有错"), txtInput[4]);
    if (!ui::IsNumeric(quantity))
        return refuse(QStringLiteral("数量录入有错"), txtInput[3]);
    // A box of blanks is no date either.
    if (!exp.isEmpty() && !ui::IsDate(exp))
        return refuse(QStringLiteral("效期录入有错"), txtInput[2]);
    // Blanks are trimmed before counting: eleven characters are refused and ten pass.
    if (db::trimBlanks(txtInput[0]->text()).size() > 10)
        return refuse(QStringLiteral("规格字符不能多余10个"), txtInput[0]);
    if (!CProDes)
        return refuse(QStringLiteral("请录入一项产品"), txtProSuo);
    // No box gets the focus, as the supplier is chosen in the entry window.
    if (!m_entry->CSup)
        return refuse(QStringLiteral("请先回到进货登记窗口选择一供应商"), nullptr);

    try {
        ui::BusyPointer busy;
        // A new line object is made for each confirm, so a line already listed is never changed
        // through CProEntRecDet.
        CProEntRecDet = std::make_shared<biz::ProductEnterRecordDet>();
        CProEntRecDet->setProductDes(CProDes);
        CProEntRecDet->setPrice(ui::CCur(price));
        CProEntRecDet->setQuantity(ui::CLng(quantity));
        CProEntRecDet->setLot(db::trimBlanks(txtInput[1]->text()));
        // With an empty box the expiry keeps the line's default, and that default is what the
        // match compares.
        if (!exp.isEmpty())
            CProEntRecDet->setExp(ui::CDate(exp).date());

        // One line per product, unit price, expiry and lot (letter case counts in the lot).
        const biz::ProductEnterRecordDet &line = *CProEntRecDet;
        const qint32 productID = CProDes->ID();
        // line is captured by reference to the new line, which List is given together with this
        // test for the lines it already holds.
        const auto same = [&line, productID](biz::ProductEnterRecordDet &listed) {
            return listed.productDes()->ID() == productID && listed.Price() == line.Price()
                && listed.Exp() == line.Exp() && listed.Lot() == line.Lot();
        };
        // The returned amount goes to the entry window, which brings its total up to date by it.
        const db::Currency amount = m_entry->CProEntRecDets->List(CProEntRecDet, same);
        m_entry->lineListed(amount);
    } catch (const db::AppError &e) {
        // A zero quantity or price moves the focus to its box; any other error is reported with
        // the failure style. The boxes keep their text for correcting.
        ui::ReportError(e, {{biz::ProductEnterRecordDetErr::ekQuantityZero, txtInput[3]},
                            {biz::ProductEnterRecordDetErr::ekPriceZero, txtInput[4]},
                            {biz::AppErr::UnkownErr, nullptr, ui::kFailure}});
        return;
    }
    // Reached only after the line was listed without error.
    clearEntry();
}

void frmProLogin::clearEntry()
{
    // Emptying the code looks the empty code up, as any change does.
    txtProSuo->clear();
    // Clearing the code box already empties these boxes through onChange; they are cleared again
    // here directly.
    txtProDesName->clear();
    txtManuName->clear();
    for (QLineEdit *box : txtInput)
        box->clear();
    // Reset after the boxes, as the onChange handler leaves CProDes set; the next confirm then
    // asks for a product again.
    CProDes.reset();
    txtProSuo->setFocus();
}

} // namespace goodsin
