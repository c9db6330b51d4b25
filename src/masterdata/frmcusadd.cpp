/*
 * Builds the customer edit dialog on TradingUnitEdit from seven captioned boxes numbered 0 to 6,
 * and keeps the quick-code box in upper case.
 */
#include "frmcusadd.h"

#include <QLineEdit>

namespace masterdata {

using namespace editlayout;

namespace {
const QList<BoxRow> kBoxes = {
    {0, QStringLiteral("单位名称"), leftLabel(1), leftBox(1)},
    {1, QStringLiteral("单位快捷码"), rightLabel(1), rightBox(1)},
    {2, QStringLiteral("地    址"), leftLabel(2), {1260, 840, 5415, 330}},
    {3, QStringLiteral("联 系 人"), leftLabel(3), leftBox(3)},
    {4, QStringLiteral("联系电话"), rightLabel(3), rightBox(3)},
    {5, QStringLiteral("法人代表"), leftLabel(4), leftBox(4)},
    {6, QStringLiteral("工商执照号"), rightLabel(4), rightBox(4)},
};
} // namespace

frmCusAdd::frmCusAdd(MasterListOf<biz::Customers> *list)
    : TradingUnitEdit(list, QStringLiteral("frmCusAdd"), QStringLiteral("txtCus1"), QStringLiteral("客户基本信息"), kBoxes)
{
    // A pasted quick code is upper-cased at once too.
    auto *suo = static_cast<QLineEdit *>(box(1));
    onChange(suo, [suo] {
        const QString upper = suo->text().toUpper();
        // setText changes the text again; if that reaches this handler, the text is already upper
        // case and it stops here.
        if (upper == suo->text())
            return;
        // setText moves the cursor to the end, so typing into the middle of a code would otherwise
        // jump to its end.
        const int cursor = suo->cursorPosition();
        suo->setText(upper);
        suo->setCursorPosition(cursor);
    });
}

} // namespace masterdata
