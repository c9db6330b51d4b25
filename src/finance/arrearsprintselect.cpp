/*
 * Builds the print-choice window that the arrears window opens and runs the operator's choice. Two
 * option buttons choose between the report of the partner chosen in the tree and the report of all
 * partners. The preview and print buttons both pass the choice to the derived window's
 * processCurrent or processAll. Those derived windows build the report and hand it to present,
 * which reads the date range from the opener's pickers at that moment, prepares the report and
 * shows or prints it.
 */
#include "arrearsprintselect.h"

#include "arrearsform.h"
#include "arrearsreports.h"
#include "controls.h"
#include "frame.h"
#include "msgbox.h"
#include "pointer.h"

#include <QPushButton>
#include <QRadioButton>

namespace finance {

ArrearsPrintSelect::ArrearsPrintSelect(const PrintSelectDesign &design, ArrearsForm &opener)
    : ui::Form(&opener), m_design(design), m_opener(opener)
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setClientSize(5790, design.height);
    setWindowButtons(false, false);
    setStartPosition(ui::StartPosition::CenterOwner);

    // The buttons sit 615 above the bottom of the design height, and the frame ends 120 above
    // them, so a taller design only lengthens the frame: a height of 2000 puts the buttons at 1385
    // and gives the frame a height of 1145.
    const int buttonsTop = design.height - 615;
    framPrint = frame(QStringLiteral("framPrint"), QString(), {120, 120, 5550, buttonsTop - 240});
    optCurrent = optionButton(design.currentOption, design.currentCaption, {360, 360, 4935, 255}, framPrint);
    optPrintAll = optionButton(QStringLiteral("optPrintAll"), design.allCaption, {360, 840, 4935, 255}, framPrint);
    cmdPreview = button(QStringLiteral("cmdPreview"), QStringLiteral("打印预览(&V)"), {240, buttonsTop, 1575, 375});
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("打印(&P)"), {2100, buttonsTop, 1575, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {3960, buttonsTop, 1575, 375});
    setCancelButton(cmdExit);

    onClick(cmdPreview, [this] { run(true); });
    onClick(cmdPrint, [this] { run(false); });
    onClick(cmdExit, [this] { Unload(); });
}

void ArrearsPrintSelect::formLoad()
{
    // The ratios are recorded only after every control exists, because formResize scales all
    // controls from them.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    ui::setOptionValue(optCurrent, true);
    ui::setMousePointer(ui::MousePointer::Default);
}

void ArrearsPrintSelect::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

void ArrearsPrintSelect::run(bool preview)
{
    ui::BusyPointer busy;
    if (optPrintAll->isChecked())
        processAll(preview);
    else if (optCurrent->isChecked())
        processCurrent(preview);
    else
        ui::MsgInfo(QStringLiteral("请选择要打印的报表"));
}

void ArrearsPrintSelect::present(ArrearsReport &report, bool preview)
{
    report.StartDate = m_opener.dtpStartDate->Value();
    report.EndDate = m_opener.dtpEndDate->Value();
    // The range must be set before Init, because the command that Init runs reads StartDate and
    // EndDate.
    report.Init();
    ui::setMousePointer(ui::MousePointer::Default);
    if (preview)
        report.Show(this);
    else
        report.PrintReport();
}

void ArrearsPrintSelect::askForPartner()
{
    ui::MsgInfo(m_design.noPartnerText);
}

} // namespace finance
