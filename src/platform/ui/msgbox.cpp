/*
 * Sends every message box through a replaceable MessageService. The built-in service builds a
 * QMessageBox with fixed Chinese captions and maps the clicked button back to a MsgAnswer. MsgBox
 * packs its arguments into a MsgRequest for whichever service is in use. ShowError and ReportError
 * reset the pointer first, then choose a style, a text and a focus target from a table keyed by
 * error number.
 */
#include "msgbox.h"

#include "apperror.h"
#include "pointer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace ui {

namespace {

// The title bar's icon and its three buttons, with their margins.
constexpr int kTitleBarControls = 160;

// A box is as narrow as its text, and the window manager shortens a title that does not fit
// its title bar ("系…示"). The box is kept wide enough for its title in a bold font half again
// as large as the text's, beside the title bar's icon and buttons.
void keepTitleWhole(QMessageBox &box)
{
    QFont title = box.font();
    title.setPointSizeF(title.pointSizeF() * 1.5);
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarControls;
    // The spacer spans every column in a new bottom row, so the grid's minimum width grows to the
    // title's width. When the box's layout is not a grid, nothing is added.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class BoxService final : public MessageService {
public:
    MsgAnswer show(const MsgRequest &r) override
    {
        // The active window becomes the box's parent; when no window is active, the box has no
        // parent.
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        box.setText(r.text);
        switch (r.icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        // Captions of the platform's boxes, whatever the translation installed.
        auto add = [&](const QString &caption, QMessageBox::ButtonRole role, MsgAnswer answer) {
            QPushButton *b = box.addButton(caption, role);
            // Each button carries its answer as a property, so the answer can be read back from
            // whichever button closed the box.
            b->setProperty("answer", int(answer));
            return b;
        };
        QPushButton *escape = nullptr;
        switch (r.buttons) {
        // The escape button is OK when it is the only button, No for Yes/No, and Cancel otherwise.
        case MsgButtons::OkOnly:
            escape = add(QStringLiteral("确定"), QMessageBox::AcceptRole, MsgAnswer::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setDefaultButton(add(QStringLiteral("确定"), QMessageBox::AcceptRole, MsgAnswer::Ok));
            escape = add(QStringLiteral("取消"), QMessageBox::RejectRole, MsgAnswer::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setDefaultButton(add(QStringLiteral("是(&Y)"), QMessageBox::YesRole, MsgAnswer::Yes));
            escape = add(QStringLiteral("否(&N)"), QMessageBox::NoRole, MsgAnswer::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setDefaultButton(add(QStringLiteral("是(&Y)"), QMessageBox::YesRole, MsgAnswer::Yes));
            add(QStringLiteral("否(&N)"), QMessageBox::NoRole, MsgAnswer::No);
            escape = add(QStringLiteral("取消"), QMessageBox::RejectRole, MsgAnswer::Cancel);
            break;
        }
        box.setEscapeButton(escape);
        keepTitleWhole(box);
        box.exec();
        QAbstractButton *clicked = box.clickedButton();
        // When the box closes without a click, the escape button's answer is used, and every case
        // above sets one; for OkOnly that answer is Ok.
        return MsgAnswer((clicked ? clicked : escape)->property("answer").toInt());
    }
};

BoxService &boxService()
{
    // Created on first use and kept for the rest of the program's life.
    static BoxService s;
    return s;
}

MessageService *g_service = nullptr;

} // namespace

void setMessageService(MessageService *service)
{
    g_service = service;
}

MessageService &messageService()
{
    // With no service set, or after it is reset to nullptr, the real boxes are shown.
    return g_service ? *g_service : boxService();
}

MsgAnswer MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    return messageService().show(MsgRequest{text, buttons, icon, title});
}

} // namespace ui

namespace ui {

namespace {
void show(const QString &text, const BoxStyle &style)
{
    setMousePointer(MousePointer::Default);
    MsgBox(text, MsgButtons::OkOnly, style.icon, style.title);
}
} // namespace

void ShowError(const db::AppError &error, const BoxStyle &style)
{
    show(style.numbered ? error.display() : error.description(), style);
}

void ReportError(const db::AppError &error, std::initializer_list<ErrorRoute> table, const BoxStyle &otherwise)
{
    for (const ErrorRoute &route : table) {
        // Rows are tried in table order and the first row whose number matches wins, so a later
        // row with the same number is never reached.
        if (route.number != error.number())
            continue;
        // A row with an empty text shows the error's own text, in the row's style.
        if (route.text.isEmpty())
            ShowError(error, route.style);
        else
            show(route.text, route.style);
        // The focus moves only after the box has been answered, because MsgBox waits until then.
        if (route.focus)
            route.focus->setFocus();
        return;
    }
    ShowError(error, otherwise);
}

} // namespace ui
