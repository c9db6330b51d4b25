/*
 * Builds and runs the edit dialog shared by the master-data kinds. The construction helpers lay
 * out the numbered box array: each box is registered in m_boxes under its index, and its keys are
 * routed to boxKeyPress with that index. Confirming calls the virtual steps newEntity, assignBoxes
 * and saveEntity in that order, then addToList. After that it asks the list window, through
 * m_list, to refresh its grid. Errors before the save keep the dialog as typed, while errors after
 * it only produce a message.
 */
#include "masteredit.h"

#include "apperror.h"
#include "msgbox.h"
#include "pointer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace masterdata {

namespace {
// Shown when the record was saved but adding it to the list or refreshing the list failed; %1
// takes the error's display text.
const QString kListNotRefreshed = QStringLiteral("存盘成功，但列表未能刷新：%1");
}

// The object name and the caption both start as name; formLoad replaces the caption with FormTile,
// which the list window sets after construction and before showing.
MasterEdit::MasterEdit(MasterList *list, const QString &name, const QString &arrayName, double width, double height)
    : ui::Form(list), m_list(list), m_arrayName(arrayName)
{
    setObjectName(name);
    setWindowTitle(name);
    setStartPosition(ui::StartPosition::CenterOwner);
    setClientSize(width, height);
}

QString MasterEdit::boxText(int index) const
{
    return ui::textOf(box(index));
}

void MasterEdit::setBoxText(int index, const QString &text)
{
    ui::setTextOf(box(index), text);
}

void MasterEdit::addBoxes(const QList<BoxRow> &rows, QWidget *container)
{
    for (const BoxRow &row : rows)
        addBox(row, container);
}

// Names the label "Label1(n)" and the box "<arrayName>(n)", e.g. "txtSup(3)" for the supplier
// dialog's box 3. A second row with the same index replaces the earlier box in m_boxes, so box(n)
// returns the last one added.
QLineEdit *MasterEdit::addBox(const BoxRow &row, QWidget *container)
{
    const int index = row.index;
    label(QStringLiteral("Label1(%1)").arg(index), row.caption, row.label, container);
    QLineEdit *b = textBox(QStringLiteral("%1(%2)").arg(m_arrayName).arg(index), row.box, container, row.maxLength);
    b->setFont(ui::songti(10.5));
    m_boxes.insert(index, b);
    selectAllOnFocus(b);
    onKeyPress(b, [this, index](int &key) { boxKeyPress(index, key); });
    return b;
}

QPlainTextEdit *MasterEdit::addRemarkBox(int index, const QString &frameName, const ui::Place &framePlace)
{
    ui::Frame *remarkFrame = frame(frameName, QStringLiteral("备注"), framePlace);
    // The box sits inside the frame with a 120-twip margin: for kRemarkFrame {120, 2520, 7095,
    // 1095} it takes {120, 240, 6855, 735} of the frame.
    QPlainTextEdit *b = multiLineTextBox(QStringLiteral("%1(%2)").arg(m_arrayName).arg(index),
                                         {120, 240, framePlace.width - 240, framePlace.height - 360}, remarkFrame);
    b->setFont(ui::songti(10.5));
    m_boxes.insert(index, b);
    selectAllOnFocus(b);
    onKeyPress(b, [this, index](int &key) { boxKeyPress(index, key); });
    return b;
}

void MasterEdit::addRequiredMarks(const ui::Place &nameMark, const ui::Place &suoMark, QWidget *container)
{
    for (const auto &[name, place] : {std::pair{QStringLiteral("Label8(0)"), nameMark},
                                      std::pair{QStringLiteral("Label8(1)"), suoMark}}) {
        // Both marks go into the same container as the boxes and are drawn red.
        QLabel *mark = label(name, QStringLiteral("*"), place, container);
        ui::setForeColor(mark, Qt::red);
    }
}

void MasterEdit::addButtons(const ui::Place &yes, const ui::Place &exit)
{
    cmdYes = button(QStringLiteral("cmdYes"), QStringLiteral("确认(&Y)"), yes);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), exit);
    // cmdExit is made the dialog's cancel button; clicking it unloads the dialog without saving.
    setCancelButton(cmdExit);
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdExit, [this] { Unload(); });
}

void MasterEdit::boxKeyPress(int index, int &keyAscii)
{
    // Enter moves on and still reaches the box: in the remark box it adds a line break.
    int copy = keyAscii;
    ui::EnterToTab(copy);
    // Only the quick code is upper-cased: typing "a" in box 1 stores "A".
    if (index == 1)
        keyAscii = QChar(keyAscii).toUpper().unicode();
}

void MasterEdit::formLoad()
{
    ui::BusyPointer busy;
    setWindowTitle(FormTile);
    // The ratios are sized to the controls present at load, so a control must exist by then for
    // formResize to scale it.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
}

void MasterEdit::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

void MasterEdit::formUnload()
{
    // Runs when the list window unloads the dialog after its modal show, dropping the record the
    // dialog held.
    releaseEntity();
}

void MasterEdit::cmdYes_Click()
{
    try {
        ui::BusyPointer busy;
        // In add mode each confirmation starts from a new entity, so a record whose earlier save
        // was rejected is not reused.
        if (isAdd)
            newEntity();
        assignBoxes();
        saveEntity();
    } catch (const db::AppError &e) {
        // A rejected value or a failed save leaves the dialog open with the boxes as typed, so the
        // user can correct them and confirm again.
        reportError(e);
        return;
    }
    // The record is saved: whatever happens to the list, the boxes must not be saved again.
    try {
        if (isAdd)
            addToList();
        // The list window reruns its query so that the saved record shows in the grid.
        m_list->cmdRefsh_Click();
    } catch (const db::AppError &e) {
        ui::MsgBox(kListNotRefreshed.arg(e.display()), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical,
                   ui::kTitleWarn);
    }
    // A changed record closes the dialog; in add mode the dialog stays open, emptied, for the next
    // record.
    if (!isAdd) {
        Unload();
        return;
    }
    clearBoxes();
    focusAfterSave();
}

void MasterEdit::clearBoxes()
{
    // Every registered box is emptied, the remark box included.
    for (QWidget *b : std::as_const(m_boxes))
        ui::setTextOf(b, QString());
}

void MasterEdit::focusAfterSave()
{
    // Overridden where another box should take the focus first.
    box(0)->setFocus();
}

} // namespace masterdata
