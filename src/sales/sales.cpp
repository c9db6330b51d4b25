#include "sales.h"

#include "frmordrec.h"
#include "frmqryorder.h"
#include "frmqryempsaleinfo.h"
#include "frmqryprosaledinfo.h"
#include "windowregistry.h"

namespace sales {

void registerWindows()
{
    shell::registerWindow(QStringLiteral("frmOrdRec"),
                          {[](QWidget *owner) -> ui::Form * { return new frmOrdRec(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmQryOrder"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryOrder(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmQryEmpSaleInfo"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryEmpSaleInfo(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmQryProSaledInfo"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryProSaledInfo(owner); }, shell::OpenMode::Modal});
}

} // namespace sales
