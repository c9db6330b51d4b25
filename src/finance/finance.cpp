#include "finance.h"

#include "frmqryincomeandpayment.h"
#include "windowregistry.h"

namespace finance {

void registerWindows()
{
    shell::registerWindow(QStringLiteral("frmQryIncomeAndPayment"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryIncomeAndPayment(owner); }, shell::OpenMode::Modal});
}

} // namespace finance
