/*
 * Registers the stock query, expiry-state and stock-taking windows with the shell's window
 * registry, each under its class name.
 */
#include "stock.h"

#include "frmqrystopro.h"
#include "frmqrystoproexpstate.h"
#include "frmqrystopropan.h"
#include "windowregistry.h"

namespace stock {

void registerWindows()
{
    shell::registerWindow<frmQryStoPro>(QStringLiteral("frmQryStoPro"));
    shell::registerWindow<frmQryStoProExpState>(QStringLiteral("frmQryStoProExpState"));
    shell::registerWindow<frmQryStoProPan>(QStringLiteral("frmQryStoProPan"));
}

} // namespace stock
