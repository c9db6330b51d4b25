/*
 * Prints, or shows in preview, one copy type of the voucher of an order the opener placed in
 * COrder. The four option buttons give a copy type from 1 to 4. Both buttons first call
 * PrepareOrderReport, which reloads the order, rereads its lines into the scratch table and fills
 * the shared Voucher() before it is shown or printed.
 */
#include "frmordprisel.h"

#include "company.h"
#include "customer.h"
#include "drorder.h"
#include "errenum.h"
#include "format.h"
#include "pointer.h"
#include "globals.h"
#include "operator.h"
#include "textvalues.h"

#include <QPushButton>
#include <QRadioButton>

namespace sales {

frmOrdPriSel::frmOrdPriSel(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmOrdPriSel"));
    setWindowTitle(QStringLiteral("打印销售单"));
    setWindowButtons(false, false);
    setStartPosition(ui::StartPosition::CenterOwner);
    setClientSize(7515, 2865);

    ui::Frame *types = frame(QStringLiteral("Frame1"), QStringLiteral("类型  "), {120, 240, 4815, 2415});
    opt1 = optionButton(QStringLiteral("opt1"), QStringLiteral("开单存档联"), {1200, 360, 1815, 255}, types);
    opt2 = optionButton(QStringLiteral("opt2"), QStringLiteral("财务联"), {1200, 840, 1815, 255}, types);
    opt3 = optionButton(QStringLiteral("opt3"), QStringLiteral("随货同行联"), {1200, 1320, 1815, 255}, types);
    opt4 = optionButton(QStringLiteral("opt4"), QStringLiteral("库房联"), {1200, 1800, 1815, 255}, types);
    cmdPreview = button(QStringLiteral("cmdPreview"), QStringLiteral("打印预览(&V)"), {5400, 1080, 1575, 375});
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("打印(&P)"), {5400, 1680, 1575, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {5400, 2280, 1575, 375});
    setCancelButton(cmdExit);

    // The preview is owned by this window, while printing needs no owner.
    onClick(cmdPreview, [this] {
        PrepareOrderReport(chosenCopy());
        Voucher().Show(this);
    });
    onClick(cmdPrint, [this] {
        PrepareOrderReport(chosenCopy());
        Voucher().PrintReport();
    });
    onClick(cmdExit, [this] { Unload(); });
}

void frmOrdPriSel::formLoad()
{
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // opt1 is checked at each load, so some type is always chosen.
    ui::setOptionValue(opt1, true);
    ui::setMousePointer(ui::MousePointer::Default);
}

void frmOrdPriSel::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

qint16 frmOrdPriSel::chosenCopy() const
{
    const QRadioButton *options[] = {opt1, opt2, opt3, opt4};
    // Type n is option n, so opt3 gives 3. If no option is checked, type 1 is used.
    for (qint16 type = 1; type <= 4; ++type)
        if (options[type - 1]->isChecked())
            return type;
    return 1;
}

void frmOrdPriSel::PrepareOrderReport(qint16 type)
{
    // The order as stored, its lines read into the scratch table afresh: the voucher prints
    // that order's lines whatever the table held before.
    if (!COrder)
        biz::raise(biz::OrderErr::ekOrderNotFound);
    auto order = std::make_shared<biz::Order>();
    order->GetData(COrder->ID());
    biz::OrderDets().DeletTempOrderDet();
    order->OrderDets();

    drOrder &voucher = Voucher();
    voucher.CompanName = shell::CurrentCompany() ? shell::CurrentCompany()->Name() : QString();
    voucher.CustomerName = order->Customer()->Name();
    voucher.OrderDate = ui::ShortDate(order->OrderDate());
    // The ID is padded to ten digits, so 42 prints as 0000000042.
    voucher.OrderID = ui::Format(order->ID(), QStringLiteral("0000000000"));
    voucher.OperatorName = order->Operator()->Name();
    // The copy type is set before Init, which builds the voucher from all the fields set above.
    voucher.SetOrderReportType(type);
    voucher.Init();
}

} // namespace sales
