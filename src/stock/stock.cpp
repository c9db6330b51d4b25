#include "stock.h"

#include "frmqrystopro.h"
#include "frmqrystoproexpstate.h"
#include "frmqrystopropan.h"
#include "windowregistry.h"

namespace stock {

namespace {
template <class Window>
void registerModal(const QString &name)
{
    shell::registerWindow(name, {[](QWidget *owner) -> ui::Form * { return new Window(owner); }, shell::OpenMode::Modal});
}
} // namespace

void registerWindows()
{
    registerModal<frmQryStoPro>(QStringLiteral("frmQryStoPro"));
    registerModal<frmQryStoProExpState>(QStringLiteral("frmQryStoProExpState"));
    registerModal<frmQryStoProPan>(QStringLiteral("frmQryStoProPan"));
}

} // namespace stock
