/*
 * Runs the goods-in entry window. The user picks a supplier by quick code and fills in the
 * invoice, date, checker and quality fields, the acceptance result and an optional payment;
 * product lines are then listed through the frmProLogin dialog into a scratch table shown in the
 * grid. Saving checks the typed fields and asks for confirmation. It then builds a
 * ProductEnterRecord with its lines and, for a non-zero amount, a PaymentReord, and stores them
 * through the record's Save, which returns the new number. shell::AfterCommittedSave then
 * optionally prints the voucher through PrepareProEntReport and resets the window. CSup and
 * CProEntRecDets are the shared state: the supplier chooser sets the first, cmdProLogin_Click
 * creates the second, and unloading releases both.
 */
#include "frmproenter.h"

#include "clock.h"
#include "company.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "drproductenter.h"
#include "errenum.h"
#include "format.h"
#include "frmprologin.h"
#include "fundstate.h"
#include "globals.h"
#include "line.h"
#include "modal.h"
#include "msgbox.h"
#include "operator.h"
#include "paymentrecord.h"
#include "picture.h"
#include "pickers.h"
#include "pointer.h"
#include "productenterrecord.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace goodsin {

namespace {
// Wraps a state ID in a fresh FundState, because the record's setter takes a shared pointer; only
// the ID is set.
std::shared_ptr<biz::FundState> fundState(qint16 id)
{
    auto state = std::make_shared<biz::FundState>();
    state->setID(id);
    return state;
}
} // namespace

frmProEnter::frmProEnter(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmProEnter"));
    setWindowTitle(QStringLiteral("进货登记"));
    setStartPosition(ui::StartPosition::Default);
    setStartMaximized(true);
    setLoadErrorStyle(ui::kLoadFailure);
    setClientSize(15240, 11115);

    QLabel *title = label(QStringLiteral("Label1(0)"), QStringLiteral("进货登记"), {6240, 120, 2760, 495});
    title->setFont(ui::songti(21.75, true));
    title->setAlignment(Qt::AlignCenter);
    ui::setForeColor(title, Qt::red);
    QFrame *rule = pictureBox(QStringLiteral("Picture2"), {6000, 720, 3240, 255}, nullptr, false);
    line(QStringLiteral("Line1"), 0, 120, 3240, 120, rule);

    ui::Frame *supplier = frame(QStringLiteral("Frame2"), QStringLiteral("供应商"), {360, 1080, 4575, 1455});
    label(QStringLiteral("Label1(1)"), QStringLiteral("供应商快捷码"), {240, 420, 1455, 255}, supplier);
    txtSupSuo = textBox(QStringLiteral("txtSupSuo"), {1800, 360, 1215, 375}, supplier, 6);
    txtSupSuo->setFont(ui::songti(10.5));
    cmdSupAll = button(QStringLiteral("cmdSupAll"), QString(), {3000, 360, 375, 375}, supplier);
    label(QStringLiteral("Label3"), QStringLiteral("名        称"), {240, 900, 1455, 255}, supplier);
    txtSupName = shell::NameBox(*this, QStringLiteral("txtSupName"), {1800, 840, 2295, 375}, supplier);
    shell::RequiredMark(*this, QStringLiteral("Label8(1)"), {4200, 900, 135, 255}, supplier);

    ui::Frame *basic = frame(QStringLiteral("Frame3"), QStringLiteral("基本信息"), {360, 2640, 4575, 5655});
    const struct {
        const char *label;
        const char *caption;
    } headerBoxes[4] = {{"Label4", "发 票 号"}, {"Label8(0)", "进货时间"}, {"Label6", "验  收  人"}, {"Label5", "质量负责人"}};
    // Four labelled boxes stacked 480 apart, each label 60 below its box top: invoice (0), entry
    // date (1), checker (2) and quality (3). For example, i = 2 puts the box at 1320 and its label
    // at 1380.
    for (int i = 0; i < 4; ++i) {
        const int top = 360 + i * 480;
        label(QString::fromLatin1(headerBoxes[i].label), QString::fromUtf8(headerBoxes[i].caption),
              {240, top + 60, 1335, 255}, basic);
        txtInput[i] = textBox(QStringLiteral("txtInput(%1)").arg(i), {1560, top, 2655, 375}, basic);
    }
    // At 900 this mark sits beside the date box (top 840), the one field in this frame that the
    // save refuses to go without.
    shell::RequiredMark(*this, QStringLiteral("Label8(2)"), {4320, 900, 135, 255}, basic);

    ui::Frame *acceptance = frame(QStringLiteral("Frame4"), QStringLiteral("验收结果"), {240, 2280, 4095, 735}, basic);
    optChkTrue = optionButton(QStringLiteral("optChkTrue"), QStringLiteral("合格"), {480, 300, 1335, 315}, acceptance);
    optChkFalse = optionButton(QStringLiteral("optChkFalse"), QStringLiteral("不合格"), {2280, 300, 1335, 315}, acceptance);

    ui::Frame *payment = frame(QStringLiteral("Frame5"), QStringLiteral("支付款项"), {240, 3120, 4095, 2295}, basic);
    label(QStringLiteral("Label9(1)"), QStringLiteral("支付经办人"), {120, 420, 1095, 255}, payment);
    txtProcesser = textBox(QStringLiteral("txtProcesser"), {1320, 360, 2535, 375}, payment);
    txtProcesser->setFont(ui::songti(10.5));
    label(QStringLiteral("Label9(2)"), QStringLiteral("支付日期"), {120, 900, 1095, 255}, payment);
    dtpPayDate = datePicker(QStringLiteral("dtpPayDate"), {1320, 840, 2535, 375}, payment);
    label(QStringLiteral("Label9(0)"), QStringLiteral("实付金额"), {120, 1560, 1095, 255}, payment);
    // The paid amount shares the txtInput array, so the focus and Enter handling below covers it
    // too.
    txtInput[4] = textBox(QStringLiteral("txtInput(4)"), {1320, 1380, 2535, 615}, payment);

    ui::Frame *remark = frame(QStringLiteral("Frame1"), QStringLiteral("备注"), {360, 8400, 4575, 1815});
    txtInput[5] = multiLineTextBox(QStringLiteral("txtInput(5)"), {120, 240, 4335, 1455}, remark);
    for (QWidget *box : txtInput)
        box->setFont(ui::songti(10.5));
    // Set after the loop, which would otherwise reset this box to the common font.
    txtInput[4]->setFont(ui::songti(21.75, true));
    ui::setForeColor(txtInput[4], Qt::red);

    QFrame *panel = pictureBox(QStringLiteral("Picture1"), {5160, 1080, 9975, 9135});
    QLabel *listTitle = label(QStringLiteral("Label1(2)"), QStringLiteral("产品清单"), {120, 150, 1575, 375}, panel);
    listTitle->setFont(ui::songti(14.25));
    dgProEntRecDets = dataGrid(QStringLiteral("dgProEntRecDets"), {0, 600, 9855, 7815}, panel);
    cmdProLogin = button(QStringLiteral("cmdProLogin"), QStringLiteral("产品录入(&L)"), {120, 8580, 1575, 375}, panel);
    label(QStringLiteral("Label2"), QStringLiteral("总金额"), {5400, 8640, 855, 255}, panel);
    txtSum = shell::TotalBox(*this, {6360, 8520, 3495, 495}, panel);

    cmdSave = button(QStringLiteral("cmdSave"), QStringLiteral("转入库存(&Y)"), {5880, 10440, 1935, 375});
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("转入库存并打印(&P)"), {8280, 10440, 2295, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {13440, 10440, 1575, 375});
    setCancelButton(cmdExit);
    // Kept hidden; its click handler is the grid refresh, which save also calls directly.
    cmdRefsh = button(QStringLiteral("cmdRefsh"), QStringLiteral("Command1"), {2040, 600, 2175, 255});
    cmdRefsh->setVisible(false);

    // Made last, so that it lies over the controls below the code box.
    dgSupS = dataGrid(QStringLiteral("dgSupS"), {2160, 1815, 5415, 1335});
    dgSupS->setVisible(false);

    // Ties the line grid, the scratch table and the total box together; startAfresh, refresh,
    // listed and layout all go through this one helper.
    m_lines = {dgProEntRecDets, QStringLiteral("Temp_ProductEnter"), 9, txtSum};

    setTabOrder({txtSupSuo, txtInput[0], txtInput[1], txtInput[2], txtInput[3], optChkTrue, optChkFalse, txtProcesser,
                 dtpPayDate, txtInput[4], txtInput[5], cmdProLogin, cmdSave, cmdPrint, cmdExit, cmdSupAll, dgSupS,
                 txtSupName, dgProEntRecDets, txtSum, cmdRefsh});

    // The chooser drives the code box, the drop-down button and the hidden grid. A picked supplier
    // goes to DisplaySupInfo, and focus then moves to the invoice box. CSup is handed to it as
    // well.
    m_suppliers = std::make_unique<shell::QuickCodeChoice<biz::Suppliers, biz::Supplier>>(
        *this,
        shell::QuickCodeChoice<biz::Suppliers, biz::Supplier>::Design{
            txtSupSuo, cmdSupAll, dgSupS, shell::ShowSuppliersBySuo, [this] { ResizeSupsDBGrid(); }, 3, 9,
            [this](const std::shared_ptr<biz::Supplier> &s) { DisplaySupInfo(s); }, txtInput[0],
            shell::BoxDown::FocusOnly, shell::GridDown::ToEndThenNext},
        CSup);
    // Editing the code leaves the supplier chosen, without its name.
    onChange(txtSupSuo, [this] { txtSupName->clear(); });

    for (QWidget *box : txtInput) {
        selectAllOnFocus(box);
        // Enter moves on as Tab does; the key itself still reaches the box (a line break in the remark).
        onKeyPress(box, [](int &key) {
            int copy = key;
            ui::EnterToTab(copy);
        });
    }
    selectAllOnFocus(txtProcesser);
    // Enter here jumps straight to the amount box, skipping the date picker, and is swallowed by
    // setting key to 0.
    onKeyPress(txtProcesser, [this](int &key) {
        if (key == 13) {
            key = 0;
            txtInput[4]->setFocus();
        }
    });
    // Clicking anywhere in the supplier frame closes the chooser's grid.
    onClick(supplier, [this] { m_suppliers->hide(); });
    onClick(cmdProLogin, [this] { cmdProLogin_Click(); });
    onClick(cmdSave, [this] { save(false); });
    onClick(cmdPrint, [this] { save(true); });
    onClick(cmdExit, [this] { Unload(); });
    onClick(cmdRefsh, [this] { cmdRefsh_Click(); });
}

frmProEnter::~frmProEnter() = default;

void frmProEnter::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // Ratios are recorded from the design sizes before any resize, so that formResize can scale
    // every control from them.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // Starts the line list anew on each opening; this is where rows left in the scratch table from
    // the last session are dropped.
    m_lines.startAfresh(CProEntRecDets);
    ui::setOptionValue(optChkTrue, true);
    setKeyPreview(true);
    dtpPayDate->setValue(db::today());
    // The entry date is a text box checked later by IsDate, so today is written into it as
    // short-date text.
    ui::setTextOf(txtInput[1], ui::ShortDate(db::today()));
    // Without the picture the button shows "全部".
    ui::setButtonPicture(cmdSupAll, QStringLiteral("icon/dropdown.ico"));
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmProEnter::formActivate()
{
    m_suppliers->hide();
    txtSupSuo->setFocus();
}

void frmProEnter::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    ResizeSupsDBGrid();
    ResizeDetsDBGrid();
}

void frmProEnter::formUnload()
{
    // The grids point at what is released here; the scratch table keeps its rows until the next opening.
    dgProEntRecDets->setRecordset(nullptr);
    dgSupS->setRecordset(nullptr);
    CSup.reset();
    CProEntRecDets.reset();
}

void frmProEnter::formClick()
{
    m_suppliers->hide();
}

void frmProEnter::ResizeSupsDBGrid()
{
    shell::ResizeChoiceGrid(*dgSupS);
}

void frmProEnter::ResizeDetsDBGrid()
{
    m_lines.layout();
}

void frmProEnter::DisplaySupInfo(const std::shared_ptr<biz::Supplier> &supplier)
{
    // Reloads the supplier by its own ID before it becomes CSup and its name is shown.
    supplier->GetData(supplier->ID());
    CSup = supplier;
    txtSupName->setText(CSup->Name());
}

void frmProEnter::cmdRefsh_Click()
{
    // Skips the refresh when no lines object or recordset exists yet, e.g. before the product
    // dialog has first been opened.
    if (CProEntRecDets && CProEntRecDets->Recordset())
        m_lines.refresh(*CProEntRecDets);
}

void frmProEnter::lineListed(db::Currency amount)
{
    // Needs CProEntRecDets to exist; cmdProLogin_Click creates it before opening the dialog.
    m_lines.listed(*CProEntRecDets, amount);
}

void frmProEnter::cmdProLogin_Click()
{
    const auto refuse = [](const QString &text, QWidget *focus) {
        ui::MsgInfo(text);
        focus->setFocus();
    };
    // A supplier and a valid entry date must both exist before any lines can be entered.
    if (!CSup)
        return refuse(QStringLiteral("请选择产品供应商"), txtSupSuo);
    const QString date = db::trimBlanks(ui::textOf(txtInput[1]));
    if (date.isEmpty())
        return refuse(QStringLiteral("请输入进货日期"), txtInput[1]);
    if (!ui::IsDate(date))
        return refuse(QStringLiteral("进货日期输入格式有错"), txtInput[1]);
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // Created once and reused by later openings, so lines accumulate until a save starts them
    // afresh.
    if (!CProEntRecDets)
        CProEntRecDets = std::make_shared<biz::ProductEnterRecordDets>();
    frmProLogin dialog(this);
    ui::showModal(dialog, this);
}

// ---- saving ---------------------------------------------------------------------------

void frmProEnter::save(bool print)
{
    // While one save button runs, the other is disabled. The scope guard re-enables it on every
    // return path, including the early return when nothing was stored.
    QPushButton *partner = print ? cmdSave : cmdPrint;
    partner->setEnabled(false);
    const auto enablePartner = qScopeGuard([partner] { partner->setEnabled(true); });
    const qint32 id = SaveProductEnter();
    if (id == 0)
        return;
    // Left empty when not printing, so that AfterCommittedSave receives no voucher step.
    std::function<void()> voucher;
    if (print)
        voucher = [this, id] {
            PrepareProEntReport(id);
            Voucher().PrintReport();
        };
    // Receives the new number, the caption for noting it, the optional print step, the reset step
    // and the message that names the number.
    shell::AfterCommittedSave(
        *this, id, {QStringLiteral("进货单编号"), QStringLiteral("请记下进货单编号")}, voucher,
        [this] { resetAfterSave(); },
        QStringLiteral("进货单已存盘，编号为%1；请到“进货信息查询”中打开此单补打进货单。").arg(id));
    partner->setEnabled(true);
    // Runs after the reset, so the grid shows the line list in its fresh state.
    cmdRefsh_Click();
}

qint32 frmProEnter::SaveProductEnter()
{
    const auto refuse = [](const QString &text, QWidget *focus) {
        ui::MsgInfo(text);
        focus->setFocus();
        return 0;
    };
    // The untrimmed text is kept so it can be written back exactly as typed after a successful
    // save.
    const QString typedDate = ui::textOf(txtInput[1]);
    const QString enterDate = db::trimBlanks(typedDate);
    if (enterDate.isEmpty())
        return refuse(QStringLiteral("请输入进货时间"), txtInput[1]);
    if (!ui::IsDate(enterDate))
        return refuse(QStringLiteral("进货时间输入格式错误"), txtInput[1]);
    const QString paid = db::trimBlanks(ui::textOf(txtInput[4]));
    // An empty amount is allowed; only text that is present but not numeric is refused.
    if (!paid.isEmpty() && !ui::IsNumeric(paid))
        return refuse(QStringLiteral("实付金额输入错误"), txtInput[4]);
    // Answering No returns 0, the same as a refusal, so save stops without storing anything.
    if (ui::MsgBox(QStringLiteral("确认此次操作吗?"), ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::kTitleTip)
        != ui::MsgAnswer::Yes)
        return 0;

    ui::BusyPointer busy;
    qint32 id = 0;
    try {
        const QDate today = db::today();
        auto record = std::make_shared<biz::ProductEnterRecord>();
        record->setEnterDate(ui::CDate(enterDate).date());
        record->setInvoiceCode(db::trimBlanks(ui::textOf(txtInput[0])));
        record->setChecker(db::trimBlanks(ui::textOf(txtInput[2])));
        record->setQualitier(db::trimBlanks(ui::textOf(txtInput[3])));
        record->setSystemDate(today);
        record->setRemark(db::trimBlanks(ui::textOf(txtInput[5])));
        record->setSupplier(CSup);
        record->setOperator(shell::CurrentOperator());
        record->setProductEnterRecordDets(CProEntRecDets);
        record->setCheck(optChkTrue->isChecked());
        // Nothing paid, 0 included, leaves the record unpaid and writes no payment.
        const db::Currency amount = paid.isEmpty() ? db::Currency() : ui::CCur(paid);
        record->setActualPayment(amount);
        std::shared_ptr<biz::PaymentReord> payment;
        // Typing 0 or nothing gives PayNo and a null payment; typing 150 builds a payment of 150
        // tied to this record.
        if (amount.isZero()) {
            record->setFundState(fundState(biz::PayNo));
        } else {
            // The save decides the state from the payment and the lines' total, and refuses a
            // negative amount or more than the total.
            payment = std::make_shared<biz::PaymentReord>();
            payment->setOperator(shell::CurrentOperator());
            payment->setProductEnterRecord(record);
            payment->setPayDate(dtpPayDate->Value());
            payment->setPaymentAmount(amount);
            payment->setProcesser(db::trimBlanks(txtProcesser->text()));
            payment->setSystemDate(today);
        }
        // Returns the new record number, which becomes the form's result.
        id = record->Save(payment);
    } catch (const db::AppError &e) {
        // The lines, the scratch table and the total stay as they are, for another try.
        ui::ReportError(e, {{biz::ProductEnterRecordErr::ekCheckerOver, txtInput[2]},
                            {biz::ProductEnterRecordErr::ekInvoiceCodeOver, txtInput[0]},
                            {biz::ProductEnterRecordErr::ekQualitierOver, txtInput[3]},
                            {biz::AppErr::RemarkOver, txtInput[5]},
                            {biz::ProductEnterRecordErr::ekProductEnterRecordDetNo, cmdProLogin},
                            {biz::ProductEnterRecordErr::ekSupplierNo, txtSupSuo},
                            {biz::AppErr::SaveErr},
                            {biz::AppErr::UnkownErr},
                            {biz::PaymentRecordErr::ekProcesserOver, txtProcesser},
                            {biz::PaymentRecordErr::ekPaymentAmountOverArrearage, txtInput[4]}});
        return 0;
    }
    // The entry date, the payment handler and date and the acceptance stay for the next record.
    for (int i : {0, 2, 3, 4, 5})
        ui::setTextOf(txtInput[i], QString());
    ui::setTextOf(txtInput[1], typedDate);
    txtSupName->clear();
    txtSupSuo->clear();
    return id;
}

void frmProEnter::PrepareProEntReport(qint32 id)
{
    // Without a supplier the voucher would carry the fields of the record printed before.
    if (!CSup)
        throw db::AppError(biz::AppErr::UnkownErr, QStringLiteral("请选择产品供应商"));
    drProductEnter &voucher = Voucher();
    // With no current company, the name is left empty.
    voucher.CompanName = shell::CurrentCompany() ? shell::CurrentCompany()->Name() : QString();
    voucher.SupplierName = CSup->Name();
    voucher.ProductEnterDate = ui::textOf(txtInput[1]);
    // Pads the number to ten digits, e.g. 123 becomes 0000000123.
    voucher.ProductEnterID = ui::Format(id, QStringLiteral("0000000000"));
    voucher.OperatorName = shell::CurrentOperator()->Name();
    voucher.Init();
}

void frmProEnter::resetAfterSave()
{
    // What was stored is let go first: whatever fails below, it can never be stored twice.
    CSup.reset();
    // Closes the chooser's grid so that no stale list stays open over the cleared code box.
    m_suppliers->hide();
    m_lines.startAfresh(CProEntRecDets);
}

} // namespace goodsin
