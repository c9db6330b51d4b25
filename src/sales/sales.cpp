/*
 * Registers the four sales windows with the shell's window registry under their object names, so
 * each can be opened by that name.
 */
#include "sales.h"

#include "frmordrec.h"
#include "frmqryorder.h"
#include "frmqryempsaleinfo.h"
#include "frmqryprosaledinfo.h"
#include "windowregistry.h"

namespace sales {

void registerWindows()
{
    shell::registerWindow<frmOrdRec>(QStringLiteral("frmOrdRec"));
    shell::registerWindow<frmQryOrder>(QStringLiteral("frmQryOrder"));
    shell::registerWindow<frmQryEmpSaleInfo>(QStringLiteral("frmQryEmpSaleInfo"));
    shell::registerWindow<frmQryProSaledInfo>(QStringLiteral("frmQryProSaledInfo"));
}

} // namespace sales
