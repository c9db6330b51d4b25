#include "masterdata.h"

#include "frmcus.h"
#include "frmemp.h"
#include "frmmanu.h"
#include "frmpro.h"
#include "frmsup.h"
#include "windowregistry.h"

namespace masterdata {

namespace {
template <class Window>
void registerList(const QString &name)
{
    shell::registerWindow(name, {[](QWidget *owner) -> ui::Form * { return new Window(owner); }, shell::OpenMode::Modeless});
}
} // namespace

void registerWindows()
{
    registerList<frmPro>(QStringLiteral("frmPro"));
    registerList<frmCus>(QStringLiteral("frmCus"));
    registerList<frmManu>(QStringLiteral("frmManu"));
    registerList<frmSup>(QStringLiteral("frmSup"));
    registerList<frmEmp>(QStringLiteral("frmEmp"));
}

} // namespace masterdata
