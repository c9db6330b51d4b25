/*
 * The sales-order entry window. Two QuickCodeChoice helpers find the customer and the salesman by
 * quick code or full list and store them in CCus and CEmp through DisplayCusInfo and
 * DisplayEmpInfo. frmOrdDetLogin, opened by cmdProLogin, adds lines to COrdDets and reports each
 * amount back through lineListed. m_lines ties the lines grid, the Temp_OrderDet scratch table and
 * the total box together. save calls SaveOrder, which checks the choices, asks for confirmation
 * and stores an Order built from these fields. The result then goes to AfterCommittedSave, which
 * may also print the four voucher copies and ends by calling resetAfterSave.
 */
#include "frmordrec.h"

#include "clock.h"
#include "datagrid.h"
#include "dbvalues.h"
#include "drorder.h"
#include "entryhelpers.h"
#include "errenum.h"
#include "format.h"
#include "frmorddetlogin.h"
#include "company.h"
#include "fundstate.h"
#include "globals.h"
#include "line.h"
#include "modal.h"
#include "msgbox.h"
#include "operator.h"
#include "picture.h"
#include "pickers.h"
#include "pointer.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace sales {

frmOrdRec::frmOrdRec(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmOrdRec"));
    setWindowTitle(QStringLiteral("销售开票(销售单)"));
    setStartPosition(ui::StartPosition::Default);
    setLoadErrorStyle(ui::kLoadFailure);
    setClientSize(15240, 11115);

    QLabel *title = label(QStringLiteral("Label1(0)"), QStringLiteral("销售开票"), {7320, 120, 2535, 495});
    title->setFont(ui::songti(21.75, true));
    ui::setForeColor(title, Qt::red);
    QFrame *rule = pictureBox(QStringLiteral("Picture2"), {6600, 720, 3255, 255}, nullptr, false);
    line(QStringLiteral("Line1"), 0, 120, 3255, 120, rule);

    ui::Frame *framCus = frame(QStringLiteral("framCus"), QStringLiteral("购货单位"), {360, 1200, 4575, 2055});
    ui::setForeColor(framCus, ui::vbColor(ui::SysColor::Highlight));
    label(QStringLiteral("Label1(1)"), QStringLiteral("客户快捷码"), {240, 540, 1455, 255}, framCus);
    // The quick-code box takes at most 6 characters.
    txtCusSuo = textBox(QStringLiteral("txtCusSuo"), {1800, 480, 1215, 375}, framCus, 6);
    txtCusSuo->setFont(ui::songti(10.5));
    cmdCusAll = button(QStringLiteral("cmdCusAll"), QString(), {3000, 480, 375, 375}, framCus);
    shell::RequiredMark(*this, QStringLiteral("Label8(5)"), {3480, 540, 135, 255}, framCus);
    label(QStringLiteral("Label3"), QStringLiteral("名      称"), {240, 1260, 1455, 255}, framCus);
    txtCusName = shell::NameBox(*this, QStringLiteral("txtCusName"), {1800, 1200, 2295, 375}, framCus);
    shell::RequiredMark(*this, QStringLiteral("Label8(1)"), {4200, 1260, 135, 255}, framCus);

    ui::Frame *framBase = frame(QStringLiteral("framBase"), QStringLiteral("基本信息"), {360, 3600, 4575, 4215});
    label(QStringLiteral("Label8(3)"), QStringLiteral("业务员快捷码"), {240, 540, 1335, 255}, framBase);
    txtEmpSuo = textBox(QStringLiteral("txtEmpSuo"), {1560, 480, 1335, 375}, framBase, 6);
    txtEmpSuo->setFont(ui::songti(10.5));
    cmdEmpAll = button(QStringLiteral("cmdEmpAll"), QString(), {2880, 480, 375, 375}, framBase);
    label(QStringLiteral("Label8(6)"), QStringLiteral("姓    名"), {240, 1430, 1335, 255}, framBase);
    txtEmpName = shell::NameBox(*this, QStringLiteral("txtEmpName"), {1560, 1370, 1695, 375}, framBase);
    shell::RequiredMark(*this, QStringLiteral("Label8(4)"), {3360, 1430, 135, 255}, framBase);
    label(QStringLiteral("Label6"), QStringLiteral("库  管 员"), {240, 2320, 1335, 255}, framBase);
    txtInput[0] = textBox(QStringLiteral("txtInput(0)"), {1560, 2260, 1815, 375}, framBase);
    label(QStringLiteral("Label5"), QStringLiteral("质量负责人"), {240, 3180, 1335, 255}, framBase);
    txtInput[1] = textBox(QStringLiteral("txtInput(1)"), {1560, 3120, 1815, 375}, framBase);

    ui::Frame *remark = frame(QStringLiteral("Frame1"), QStringLiteral("备注"), {360, 8040, 4575, 1815});
    txtInput[2] = multiLineTextBox(QStringLiteral("txtInput(2)"), {120, 240, 4335, 1455}, remark);
    for (QWidget *box : txtInput)
        box->setFont(ui::songti(10.5));

    QFrame *panel = pictureBox(QStringLiteral("Picture1"), {5160, 1200, 9975, 8655});
    QLabel *listTitle = label(QStringLiteral("Label1(2)"), QStringLiteral("产品清单"), {120, 150, 1575, 375}, panel);
    listTitle->setFont(ui::songti(14.25));
    dgOrdDets = dataGrid(QStringLiteral("dgOrdDets"), {0, 600, 9855, 7335}, panel);
    cmdProLogin = button(QStringLiteral("cmdProLogin"), QStringLiteral("产品录入(&L)"), {120, 8040, 1575, 375}, panel);
    label(QStringLiteral("Label2"), QStringLiteral("总金额"), {5400, 8160, 855, 255}, panel);
    txtSum = shell::TotalBox(*this, {6360, 8040, 3495, 495}, panel);

    cmdSave = button(QStringLiteral("cmdSave"), QStringLiteral("确认出库(&Y)"), {5880, 10440, 1935, 375});
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("确认出库并打印(&P)"), {8280, 10440, 1935, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {13440, 10440, 1575, 375});
    setCancelButton(cmdExit);
    // The refresh button is never shown. save calls its handler to reload the lines grid.
    cmdRefsh = button(QStringLiteral("cmdRefsh"), QStringLiteral("刷新"), {2040, 600, 2175, 255});
    cmdRefsh->setVisible(false);

    // Made last, so that they lie over the controls below the code boxes.
    dgCusS = dataGrid(QStringLiteral("dgCusS"), {600, 2160, 5415, 1335});
    dgCusS->setVisible(false);
    dgEmps = dataGrid(QStringLiteral("dgEmps"), {720, 4560, 5415, 1335});
    dgEmps->setVisible(false);

    // The lines grid, the scratch table it shows and the total box are handled together by
    // m_lines.
    m_lines = {dgOrdDets, QStringLiteral("Temp_OrderDet"), 10, txtSum};

    setTabOrder({txtCusSuo, txtEmpSuo, txtInput[0], txtInput[1], cmdProLogin, txtCusName, cmdCusAll, dgCusS,
                 cmdEmpAll, dgEmps, panel, txtSum, dgOrdDets, rule, cmdSave, cmdExit, txtInput[2], txtEmpName,
                 cmdPrint, cmdRefsh});

    // A chosen customer reaches CCus only through DisplayCusInfo. The salesman choice below is
    // built the same way, but with its own boxes, lookup and Down-key behaviour.
    m_customers = std::make_unique<shell::QuickCodeChoice<biz::Customers, biz::Customer>>(
        *this,
        shell::QuickCodeChoice<biz::Customers, biz::Customer>::Design{
            txtCusSuo, cmdCusAll, dgCusS, shell::ShowCustomersBySuo, [this] { ResizeSelectDBGrid(dgCusS); }, 3, 8,
            [this](const std::shared_ptr<biz::Customer> &c) { DisplayCusInfo(c); }, txtEmpSuo,
            shell::BoxDown::NextRowAndUnmark, shell::GridDown::ToEnd},
        CCus);
    m_salesmen = std::make_unique<shell::QuickCodeChoice<biz::Employees, biz::employee>>(
        *this,
        shell::QuickCodeChoice<biz::Employees, biz::employee>::Design{
            txtEmpSuo, cmdEmpAll, dgEmps, shell::ShowEmployeesBySuo, [this] { ResizeSelectDBGrid(dgEmps); }, 3, 11,
            [this](const std::shared_ptr<biz::employee> &e) { DisplayEmpInfo(e); }, txtInput[0],
            shell::BoxDown::FocusOnly, shell::GridDown::ToEndThenNext},
        CEmp);

    for (QWidget *box : txtInput) {
        selectAllOnFocus(box);
        // Enter moves on as Tab does; the key itself still reaches the box (a line break in the remark).
        onKeyPress(box, [](int &key) {
            int copy = key;
            ui::EnterToTab(copy);
        });
    }
    // Clicking a frame closes the list that belongs to its code box.
    onClick(framCus, [this] { dgCusS->setVisible(false); });
    onClick(framBase, [this] { dgEmps->setVisible(false); });
    onClick(cmdProLogin, [this] { cmdProLogin_Click(); });
    onClick(cmdSave, [this] { save(false); });
    onClick(cmdPrint, [this] { save(true); });
    onClick(cmdExit, [this] { Unload(); });
    onClick(cmdRefsh, [this] { cmdRefsh_Click(); });
}

frmOrdRec::~frmOrdRec() = default;

void frmOrdRec::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // Each opening starts the line list afresh; this is where rows left in the scratch table by
    // the last opening are dropped.
    m_lines.startAfresh(COrdDets);
    setKeyPreview(true);
    // Without the picture the buttons show "全部".
    ui::setButtonPicture(cmdCusAll, QStringLiteral("icon/dropdown.ico"));
    ui::setButtonPicture(cmdEmpAll, QStringLiteral("icon/dropdown.ico"));
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmOrdRec::formActivate()
{
    // On every activation, including return from the line dialog, the choice lists close and focus
    // goes back to the customer code.
    hidePickers();
    txtCusSuo->setFocus();
}

void frmOrdRec::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
    ResizeSelectDBGrid(dgCusS);
    ResizeSelectDBGrid(dgEmps);
    ResizeDetsDBGrid();
}

void frmOrdRec::formUnload()
{
    // The grids point at what is released here; the scratch table keeps its rows until the next opening.
    dgOrdDets->setRecordset(nullptr);
    dgCusS->setRecordset(nullptr);
    dgEmps->setRecordset(nullptr);
    CCus.reset();
    CEmp.reset();
    COrdDets.reset();
}

void frmOrdRec::formClick()
{
    hidePickers();
}

void frmOrdRec::hidePickers()
{
    m_customers->hide();
    m_salesmen->hide();
}

void frmOrdRec::ResizeSelectDBGrid(ui::DataGrid *grid)
{
    shell::ResizeChoiceGrid(*grid);
}

void frmOrdRec::ResizeDetsDBGrid()
{
    m_lines.layout();
}

void frmOrdRec::DisplayCusInfo(const std::shared_ptr<biz::Customer> &PCus)
{
    // The chosen record is read again by its ID before it becomes CCus. DisplayEmpInfo does the
    // same for CEmp.
    PCus->GetData(PCus->ID());
    CCus = PCus;
    txtCusName->setText(CCus->Name());
}

void frmOrdRec::DisplayEmpInfo(const std::shared_ptr<biz::employee> &PEmp)
{
    PEmp->GetData(PEmp->ID());
    CEmp = PEmp;
    txtEmpName->setText(CEmp->Name());
}

void frmOrdRec::cmdRefsh_Click()
{
    // Before any line is added there is no list to refresh.
    if (!COrdDets || !COrdDets->Recordset())
        return;
    m_lines.refresh(*COrdDets);
}

void frmOrdRec::lineListed(db::Currency amount)
{
    // Called by frmOrdDetLogin after each line it lists.
    m_lines.listed(*COrdDets, amount);
}

void frmOrdRec::cmdProLogin_Click()
{
    // A customer is needed first, because the line dialog reads CCus for the last price paid.
    if (!CCus) {
        ui::MsgInfo(QStringLiteral("请选择订货客户"));
        txtCusSuo->setFocus();
        return;
    }
    // The hourglass stays on until the dialog's formLoad resets the pointer.
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The line list is made on first use and kept, so later openings of the dialog add to the same
    // lines.
    if (!COrdDets)
        COrdDets = std::make_shared<biz::OrderDets>();
    // The dialog lives on the stack and is shown modally, so this returns only after it closes.
    frmOrdDetLogin dialog(this);
    ui::showModal(dialog, this);
}

// ---- saving ---------------------------------------------------------------------------

void frmOrdRec::save(bool print)
{
    // While one save runs, the other save button is disabled. The guard re-enables it on every
    // return, including the early one when SaveOrder gives 0.
    QPushButton *partner = print ? cmdSave : cmdPrint;
    partner->setEnabled(false);
    const auto enablePartner = qScopeGuard([partner] { partner->setEnabled(true); });
    // 0 means nothing was stored: a choice was missing, the user declined or the save failed.
    const qint32 id = SaveOrder();
    if (id == 0)
        return;
    const shell::NumberDialogTexts texts = print
        ? shell::NumberDialogTexts{QStringLiteral("出货单编号"), QStringLiteral("请记下出货单编号")}
        : shell::NumberDialogTexts{QStringLiteral("销售单编号"), QStringLiteral("请记下销售单编号")};
    std::function<void()> vouchers;
    // When printing, all four copy types are prepared and printed in turn. Without printing,
    // vouchers stays empty.
    if (print)
        vouchers = [this, id] {
            for (qint16 type = 1; type <= 4; ++type) {
                PrepareOrderReport(type, id);
                Voucher().PrintReport();
            }
        };
    shell::AfterCommittedSave(
        *this, id, texts, vouchers, [this] { resetAfterSave(); },
        QStringLiteral("销售单已存盘，编号为%1；请到“销售信息查询”中打开此单补打销售单。").arg(id));
    partner->setEnabled(true);
    // The lines grid is reloaded after the save handling, whatever resetAfterSave left in it.
    cmdRefsh_Click();
}

qint32 frmOrdRec::SaveOrder()
{
    if (!CCus) {
        ui::MsgInfo(QStringLiteral("请选择订货客户"));
        txtCusSuo->setFocus();
        return 0;
    }
    if (!CEmp) {
        ui::MsgInfo(QStringLiteral("请选择业务员"));
        txtEmpSuo->setFocus();
        return 0;
    }
    // Any answer but Yes stores nothing.
    if (ui::MsgBox(QStringLiteral("确认此次操作吗?"), ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::kTitleTip)
        != ui::MsgAnswer::Yes)
        return 0;

    ui::BusyPointer busy;
    // The entry controls are disabled while the order is built and saved, and re-enabled on both
    // paths below.
    setEntryEnabled(false);
    qint32 id = 0;
    try {
        const QDate today = db::today();
        auto order = std::make_shared<biz::Order>();
        // The order starts with a zero actual income and the fund state with ID biz::GetNo.
        order->setActualIncome(db::Currency());
        order->setOrderDate(today);
        order->setOutDate(today);
        order->setStocker(db::trimBlanks(ui::textOf(txtInput[0])));
        order->setQualitier(db::trimBlanks(ui::textOf(txtInput[1])));
        order->setRemark(db::trimBlanks(ui::textOf(txtInput[2])));
        order->setSystemDate(today);
        order->setOperator(shell::CurrentOperator());
        order->setCustomer(CCus);
        order->setEmployee(CEmp);
        auto notReceived = std::make_shared<biz::FundState>();
        notReceived->setID(biz::GetNo);
        order->setFundState(notReceived);
        order->setOrderDets(COrdDets);
        // Save gives the new order's ID, which save passes on to the number dialog and the
        // vouchers.
        id = order->Save();
    } catch (const db::AppError &e) {
        // The lines, the scratch table and the total stay as they are, for another try.
        setEntryEnabled(true);
        ui::ReportError(e, {{biz::OrderErr::ekNoOrderDets, cmdProLogin},
                            {biz::OrderErr::ekQualitierOver, txtInput[1]},
                            {biz::OrderErr::ekStockerOver, txtInput[0]},
                            {biz::AppErr::RemarkOver, txtInput[2]},
                            {biz::AppErr::SaveErr},
                            {biz::AppErr::UnkownErr}});
        return 0;
    }
    setEntryEnabled(true);
    // Only the boxes are cleared here. CCus and CEmp stay set, so PrepareOrderReport can still
    // read the customer; only resetAfterSave lets them go.
    for (QWidget *box : txtInput)
        ui::setTextOf(box, QString());
    txtCusSuo->clear();
    txtCusName->clear();
    txtEmpSuo->clear();
    txtEmpName->clear();
    return id;
}

void frmOrdRec::setEntryEnabled(bool enabled)
{
    cmdProLogin->setEnabled(enabled);
    for (QWidget *box : txtInput)
        box->setEnabled(enabled);
}

void frmOrdRec::PrepareOrderReport(qint16 type, qint32 orderID)
{
    // Without a customer the voucher would carry the fields of the order printed before.
    if (!CCus)
        throw db::AppError(biz::AppErr::UnkownErr, QStringLiteral("请选择订货客户"));
    // The voucher is filled from the window's state rather than from a stored order. Its date is
    // today, as SaveOrder dates the order.
    drOrder &voucher = Voucher();
    voucher.CompanName = shell::CurrentCompany() ? shell::CurrentCompany()->Name() : QString();
    voucher.CustomerName = CCus->Name();
    voucher.OrderDate = ui::ShortDate(db::today());
    // The ID is padded to ten digits, so 1234 becomes 0000001234.
    voucher.OrderID = ui::Format(orderID, QStringLiteral("0000000000"));
    voucher.OperatorName = shell::CurrentOperator()->Name();
    voucher.SetOrderReportType(type);
    voucher.Init();
}

void frmOrdRec::resetAfterSave()
{
    // What was stored is let go first: whatever fails below, it can never be stored twice.
    CCus.reset();
    CEmp.reset();
    // The lines start afresh last, after the choices are released and the lists closed.
    hidePickers();
    m_lines.startAfresh(COrdDets);
}

} // namespace sales
