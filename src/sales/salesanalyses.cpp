/*
 * Registers the two sales analyses by name, each with a factory that creates the window over its
 * owner and with the modal open mode.
 */
#include "salesanalyses.h"

#include "frmqryempsaleinfo.h"
#include "frmqryprosaledinfo.h"
#include "windowregistry.h"

namespace sales {

void registerAnalyses()
{
    shell::registerWindow(QStringLiteral("frmQryEmpSaleInfo"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryEmpSaleInfo(owner); }, shell::OpenMode::Modal});
    shell::registerWindow(QStringLiteral("frmQryProSaledInfo"),
                          {[](QWidget *owner) -> ui::Form * { return new frmQryProSaledInfo(owner); }, shell::OpenMode::Modal});
}

} // namespace sales
