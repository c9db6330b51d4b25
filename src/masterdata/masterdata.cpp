/*
 * Registers the five master-data list windows with the shell's window registry, each under its own
 * class name and opened modelessly.
 */
#include "masterdata.h"

#include "frmcus.h"
#include "frmemp.h"
#include "frmmanu.h"
#include "frmpro.h"
#include "frmsup.h"
#include "windowregistry.h"

namespace masterdata {

void registerWindows()
{
    using shell::OpenMode;
    // Each name matches the object name its window sets from its design, as frmSup's design names
    // it "frmSup".
    shell::registerWindow<frmPro>(QStringLiteral("frmPro"), OpenMode::Modeless);
    shell::registerWindow<frmCus>(QStringLiteral("frmCus"), OpenMode::Modeless);
    shell::registerWindow<frmManu>(QStringLiteral("frmManu"), OpenMode::Modeless);
    shell::registerWindow<frmSup>(QStringLiteral("frmSup"), OpenMode::Modeless);
    shell::registerWindow<frmEmp>(QStringLiteral("frmEmp"), OpenMode::Modeless);
}

} // namespace masterdata
