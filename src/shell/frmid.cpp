/*
 * A dialog that shows a single number in a large, locked, red text box with a caption label beside
 * it. OK unloads the form, and formLoad only sets the pointer.
 */
#include "frmid.h"

#include "pointer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmID::frmID(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmID"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowButtons(false, false, true);
    setStartPosition(ui::StartPosition::CenterOwner);
    setClientSize(5925, 1635);

    lbl = label(QStringLiteral("lbl"), QStringLiteral("Label1"), {720, 480, 1815, 255});
    lbl->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // Locked: the number can be selected and copied, not changed.
    Text1 = textBox(QStringLiteral("Text1"), {2640, 360, 2775, 495});
    ui::setLocked(Text1);
    Text1->setFont(ui::songti(21.75, true));
    ui::setForeColor(Text1, Qt::red);
    ui::setBackColor(Text1, ui::vbColor(ui::SysColor::TitleBarText));

    cmdOk = button(QStringLiteral("cmdOk"), QStringLiteral("确定"), {2040, 1080, 1935, 375});
    // As the default button, OK also responds to Enter, so a single key press closes the dialog.
    setDefaultButton(cmdOk);
    onClick(cmdOk, [this] { Unload(); });
}

void frmID::formLoad()
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // No work runs between the two pointer changes.
    ui::setMousePointer(ui::MousePointer::Default);
}
