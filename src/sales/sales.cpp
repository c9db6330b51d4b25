#include "sales.h"

#include "frmordrec.h"
#include "windowregistry.h"

namespace sales {

void registerWindows()
{
    shell::registerWindow(QStringLiteral("frmOrdRec"),
                          {[](QWidget *owner) -> ui::Form * { return new frmOrdRec(owner); }, shell::OpenMode::Modal});
}

} // namespace sales
