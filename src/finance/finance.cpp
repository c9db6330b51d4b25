/*
 * Registers each finance window with the shell under its own class name, so that other windows can
 * open it by that string.
 */
#include "finance.h"

#include "frmincome.h"
#include "frmincome_prodets.h"
#include "frmpayment.h"
#include "frmpayment_prodets.h"
#include "frmqryarrearagesup.h"
#include "frmqrycusarrearage.h"
#include "frmqryincomeandpayment.h"
#include "windowregistry.h"

namespace finance {

void registerWindows()
{
    // These five pass no open mode or opener; only the two viewers below pass Modal and a
    // function.
    shell::registerWindow<frmQryIncomeAndPayment>(QStringLiteral("frmQryIncomeAndPayment"));
    shell::registerWindow<frmQryCusArrearage>(QStringLiteral("frmQryCusArrearage"));
    shell::registerWindow<frmQryArrearageSup>(QStringLiteral("frmQryArrearageSup"));
    shell::registerWindow<frmPayment>(QStringLiteral("frmPayment"));
    shell::registerWindow<frmIncome>(QStringLiteral("frmIncome"));
    // The query windows of sales and goods-in open these by name.
    shell::registerWindow<frmIncome_ProDets>(QStringLiteral("frmIncome_ProDets"), shell::OpenMode::Modal,
                                             qOverload<QWidget *, qint32>(&ShowOrderDets));
    // qOverload picks the qint32 form of ShowProductEnterDets, because the name also has a
    // shared-pointer form and the bare name would be ambiguous.
    shell::registerWindow<frmPayment_ProDets>(QStringLiteral("frmPayment_ProDets"), shell::OpenMode::Modal,
                                              qOverload<QWidget *, qint32>(&ShowProductEnterDets));
}

} // namespace finance
