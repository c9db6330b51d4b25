#include "finance.h"

#include "frmincome.h"
#include "frmpayment.h"
#include "frmqryarrearagesup.h"
#include "frmqrycusarrearage.h"
#include "frmqryincomeandpayment.h"
#include "windowregistry.h"

namespace finance {

void registerWindows()
{
    shell::registerWindow(QStringLiteral("frmQryIncomeAndPayment"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryIncomeAndPayment(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmQryCusArrearage"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryCusArrearage(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmQryArrearageSup"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryArrearageSup(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmPayment"),
                          {[](QWidget *owner) -> ui::Form * { return new frmPayment(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmIncome"),
                          {[](QWidget *owner) -> ui::Form * { return new frmIncome(owner); }, shell::OpenMode::Modal});
}

} // namespace finance
