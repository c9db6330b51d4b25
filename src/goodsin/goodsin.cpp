/*
 * Registers the three goods-in windows under their class names, so they can be opened by those
 * names.
 */
#include "goodsin.h"

#include "frmproenter.h"
#include "frmqryenterrecord.h"
#include "frmqryproenterinfo.h"
#include "windowregistry.h"

namespace goodsin {

void registerWindows()
{
    shell::registerWindow<frmProEnter>(QStringLiteral("frmProEnter"));
    shell::registerWindow<frmQryEnterRecord>(QStringLiteral("frmQryEnterRecord"));
    shell::registerWindow<frmQryProEnterInfo>(QStringLiteral("frmQryProEnterInfo"));
}

} // namespace goodsin
