/*
 * Builds and runs the product edit dialog with a maker picker. Typing in the maker's quick-code
 * box (box 6) refilters makers into the hidden grid dgManus through manuCodeChanged, the dropdown
 * button or Alt+Down lists all of them, and Enter or a double-click picks one. CPickerManus holds
 * the makers the grid shows, and CManu the maker chosen, which fillBoxes sets and assignBoxes
 * stores on the product; any change to the code empties CManu. The grid hides again on choosing,
 * Esc, activation, clearing and clicks on the form or maker frame.
 */
#include "frmproadd.h"

#include "apperror.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "errenum.h"
#include "msgbox.h"
#include "picture.h"
#include "pointer.h"
#include "pickers.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace masterdata {

namespace {
// Box 8, the unit, stands between 2 and 3 in the rows as on the form; the numbers, not the order,
// link boxes to fields.
const QList<BoxRow> kBasicBoxes = {
    {0, QStringLiteral("产 品 名 称"), {120, 420, 1095, 255}, {1260, 360, 3615, 330}},
    {1, QStringLiteral("快捷码"), {5280, 420, 735, 255}, {6060, 360, 1455, 330}},
    {2, QStringLiteral(" 规 格 型 号"), {120, 900, 1095, 255}, {1260, 840, 2175, 330}},
    {8, QStringLiteral("单位"), {3600, 900, 495, 255}, {4140, 840, 735, 330}, 6},
    {3, QStringLiteral("效期预警时间"), {5040, 900, 1095, 255}, {6180, 840, 735, 330}},
    {4, QStringLiteral("生产许可证号"), {120, 1380, 1095, 255}, {1260, 1320, 2655, 330}},
    {5, QStringLiteral("注册证号"), {4140, 1380, 855, 255}, {5040, 1320, 2475, 330}},
};
// Same position as box 0, but inside the maker frame.
const BoxRow kManuCode{6, QStringLiteral("生产商快捷码"), {120, 420, 1095, 255}, {1260, 360, 1215, 330}, 6};
// The picker's columns: the maker's ID, name and quick code.
constexpr double kPickerWidths[] = {0.171315, 0.5233645, 0.2242991};
// Caption and width at the same index belong to the same grid column.
const QString kPickerCaptions[] = {QStringLiteral("序号"), QStringLiteral("单位名称"), QStringLiteral("快捷码")};
} // namespace

frmProAdd::frmProAdd(MasterListOf<biz::ProductDess> *list)
    : MasterEditOf(list, QStringLiteral("frmProAdd"), QStringLiteral("txtPro"), 8415, 4935)
{
    setLoadErrorStyle(ui::kLoadFailure);
    // Lets formKeyDown see keys pressed while a box has focus, which its Alt+Down check on box 6
    // needs.
    setKeyPreview(true);

    ui::Frame *basic = frame(QStringLiteral("Frame1"), QStringLiteral("产品基本信息"), {120, 120, 8175, 1935});
    addBoxes(kBasicBoxes, basic);
    addRequiredMarks({4920, 420, 135, 255}, {7560, 420, 135, 255}, basic);
    label(QStringLiteral("Label3"), QStringLiteral("天"), {6960, 900, 255, 255}, basic);

    ui::Frame *maker = frame(QStringLiteral("Frame3"), QStringLiteral("生产商信息"), {120, 2160, 8175, 855});
    QLineEdit *code = addBox(kManuCode, maker);
    cmdManuAll = button(QStringLiteral("cmdManuAll"), QString(), {2520, 360, 330, 330}, maker);
    label(QStringLiteral("Label2"), QStringLiteral("生产商"), {3120, 420, 615, 255}, maker);
    txtManuName = textBox(QStringLiteral("txtManuName"), {3780, 360, 3735, 330}, maker);
    txtManuName->setFont(ui::songti(10.5));
    txtManuName->setReadOnly(true);
    txtManuName->setEnabled(false);
    ui::setBackColor(txtManuName, ui::vbColor(ui::SysColor::ButtonFace));
    ui::setForeColor(label(QStringLiteral("Label8(2)"), QStringLiteral("*"), {7560, 420, 135, 255}, maker), Qt::red);

    addRemarkBox(7, QStringLiteral("Frame2"), {120, 3120, 8175, 1095});
    addButtons({5160, 4440, 1335, 375}, {6840, 4440, 1335, 375});
    // Made last, so that it lies over the controls below the maker's frame.
    dgManus = dataGrid(QStringLiteral("dgManus"), {120, 3015, 8175, 1800});
    // Starts hidden; cmdManuAll_Click shows it.
    dgManus->setVisible(false);
    setTabOrder({box(0), box(1), box(2), box(8), box(3), box(4), box(5), box(6), cmdManuAll, box(7), cmdYes, cmdExit});

    onChange(code, [this] { manuCodeChanged(); });
    // Down in the code box moves into the grid, but only while the grid is shown.
    onKeyDown(code, [this](int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Down && dgManus->isVisible())
            dgManus->setFocus();
    });
    onClick(cmdManuAll, [this] { cmdManuAll_Click(); });
    onClick(maker, [this] { hidePicker(); });
    onKeyDown(dgManus, [this](int &key, Qt::KeyboardModifiers) {
        // The grid's own Down then moves from a row that exists.
        const db::RecordsetPtr rs = CPickerManus ? CPickerManus->Recordset() : nullptr;
        if (key != Qt::Key_Down || !rs || rs->RecordCount() == 0)
            return;
        if (rs->isEOF())
            rs->MoveLast();
        else if (rs->isBOF())
            rs->MoveFirst();
    });
    // Enter is consumed by setting it to 0 before the current row is chosen.
    onKeyPress(dgManus, [this](int &key) {
        if (key == 13) {
            key = 0;
            chooseGridRow();
        }
    });
    onDblClick(dgManus, [this] { chooseGridRow(); });
}

// Starts the picker with an empty collection before any code is typed.
void frmProAdd::formLoad()
{
    MasterEdit::formLoad();
    CPickerManus = std::make_shared<biz::Manufacturers>();
    // Without its picture the button shows "全部".
    ui::setButtonPicture(cmdManuAll, QStringLiteral("icon/dropdown.ico"));
}

void frmProAdd::formActivate()
{
    hidePicker();
}

// Reapplies the picker's column widths, which depend on the grid's width.
void frmProAdd::formResize()
{
    MasterEdit::formResize();
    ResizeDBGrid();
}

void frmProAdd::formClick()
{
    hidePicker();
}

void frmProAdd::formKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    // The same key then reaches the code box, which goes into the grid now shown.
    if (key == Qt::Key_Down && (modifiers & Qt::AltModifier) && focusWidget() == box(6))
        cmdManuAll_Click();
}

void frmProAdd::ResizeDBGrid()
{
    const double width = dgManus->widthTwips();
    for (int c = 0; c < dgManus->columnCount(); ++c) {
        if (c < 3) {
            dgManus->setColumnWidthTwips(c, width * kPickerWidths[c]);
            dgManus->setColumnCaption(c, kPickerCaptions[c]);
        } else {
            dgManus->setColumnVisible(c, false);
        }
    }
}

// Loads the maker again by its ID, since a maker from a grid row carries only its ID.
void frmProAdd::DisplayManuInfo(const biz::ManufacturerPtr &maker)
{
    maker->GetData(maker->ID());
    txtManuName->setText(maker->Name());
}

void frmProAdd::hidePicker()
{
    dgManus->setVisible(false);
}

// The name and chosen maker go first, so a maker stays chosen only after a new pick.
void frmProAdd::manuCodeChanged()
{
    txtManuName->clear();
    CManu.reset();
    ui::BusyPointer busy;
    shell::ShowManufacturersBySuo(*this, *static_cast<QLineEdit *>(box(6)), *dgManus, CPickerManus, CManu);
}

// Does nothing while the grid is shown. Otherwise the full list replaces CPickerManus, so keys and
// Enter act on what the grid now shows, and the columns are sized after binding so the loop covers
// the bound columns.
void frmProAdd::cmdManuAll_Click()
{
    if (dgManus->isVisible())
        return;
    ui::BusyPointer busy;
    auto all = std::make_shared<biz::Manufacturers>();
    all->GetAll();
    dgManus->bind(all.get(), QStringLiteral("All"));
    CPickerManus = all;
    dgManus->setVisible(true);
    ResizeDBGrid();
}

// The name is loaded before CManu is set, and focus then goes to the remark box.
void frmProAdd::choose(const biz::ManufacturerPtr &maker)
{
    hidePicker();
    DisplayManuInfo(maker);
    CManu = maker;
    box(7)->setFocus();
}

void frmProAdd::chooseGridRow()
{
    try {
        auto maker = std::make_shared<biz::manufacturer>();
        // Column 0 holds the maker's ID, as the picker captions show.
        maker->setID(ui::CLng(dgManus->text(0)));
        choose(maker);
    } catch (const db::AppError &e) {
        // Nothing is chosen then: the maker chosen before stays.
        if (e.number() == db::RuntimeErr::NoCurrentRow)
            ui::MsgInfo(QStringLiteral("没有数据"));
        else
            ui::ShowError(e, ui::kFailureNumbered);
        hidePicker();
    }
}

// For other boxes EnterToTab gets a copy, so whatever it does to the key is not passed back, and
// the key is only upper-cased.
void frmProAdd::boxKeyPress(int index, int &keyAscii)
{
    if (index != 6) {
        int copy = keyAscii;
        ui::EnterToTab(copy);
        keyAscii = QChar(keyAscii).toUpper().unicode();
        return;
    }
    keyAscii = QChar(keyAscii).toUpper().unicode();
    // Enter in the code box takes Item(1) of the picker's list, not the grid's current row.
    if (keyAscii == 13 && dgManus->isVisible() && CPickerManus && CPickerManus->Count() > 0) {
        choose(CPickerManus->Item(1));
    } else if (keyAscii == 27 && dgManus->isVisible()) {
        // Esc closes the grid first, and the dialog only when no grid is shown.
        hidePicker();
        keyAscii = 0;
    }
}

// Needs CProDes and the product's maker to be set, as both are dereferenced.
void frmProAdd::fillBoxes()
{
    biz::productDes &p = *CProDes;
    setBoxText(0, p.Name());
    setBoxText(1, p.Suo());
    setBoxText(2, p.Stands());
    setBoxText(3, QString::number(p.ExpLimit()));
    setBoxText(4, p.ProduceLicenseCode());
    setBoxText(5, p.RegisterCode());
    // The code first: its change empties the name.
    const biz::ManufacturerPtr maker = p.manufacturer();
    setBoxText(6, maker->Suo());
    txtManuName->setText(maker->Name());
    setBoxText(7, p.Remark());
    setBoxText(8, p.Unit());
    // Set last, because writing the code above empties CManu.
    CManu = maker;
}

void frmProAdd::assignBoxes()
{
    biz::productDes &p = *CProDes;
    // An empty box means no warning time; text that is no number is refused (13, or 6 out of range).
    const QString expLimit = boxText(3);
    // Blank-only text counts as empty: "  " gives 0, "30" gives 30, and "abc" throws before any
    // other field is set.
    p.setExpLimit(db::trimBlanks(expLimit).isEmpty() ? 0 : ui::CInt(expLimit));
    p.setStands(boxText(2));
    // CManu is empty after any code edit that no pick followed.
    p.setManufacturer(CManu);
    p.setName(boxText(0));
    p.setProduceLicenseCode(boxText(4));
    p.setRegisterCode(boxText(5));
    p.setRemark(boxText(7));
    p.setSuo(boxText(1));
    p.setUnit(boxText(8));
}

void frmProAdd::reportError(const db::AppError &error)
{
    using Err = biz::ProductDesErr;
    // Box 3 is the only box converted to a number here, so both TypeMismatch and Overflow point at
    // it.
    ui::ReportError(error, {
                               {biz::AppErr::SaveErr, nullptr, ui::kFailure},
                               {biz::AppErr::RemarkOver, box(7)},
                               {Err::ekNameEmpty, box(0)},
                               {Err::ekNameOver, box(0)},
                               {Err::ekSuoEmpty, box(1)},
                               {Err::ekSuoOver, box(1)},
                               {Err::ekStandsOver, box(2)},
                               {Err::ekProduceLicenseCodeOver, box(4)},
                               {Err::ekRegisterCodeOver, box(5)},
                               {Err::ekManufacturerNotFound, box(6)},
                               {Err::ekUnitOver, box(8)},
                               {db::RuntimeErr::TypeMismatch, box(3), ui::kFailureNumbered},
                               {db::RuntimeErr::Overflow, box(3), ui::kFailureNumbered},
                           });
}

void frmProAdd::clearBoxes()
{
    // Emptying the code also lets the chosen maker go.
    MasterEdit::clearBoxes();
    // The grid and maker name are not boxes, so the base leaves them.
    hidePicker();
    txtManuName->clear();
}

} // namespace masterdata
