/*
 * Builds the supplier dialog on the makers' and suppliers' shared box layout, with the box array
 * txtSup.
 */
#include "frmsupadd.h"

namespace masterdata {

frmSupAdd::frmSupAdd(MasterListOf<biz::Suppliers> *list)
    : TradingUnitEdit(list, QStringLiteral("frmSupAdd"), QStringLiteral("txtSup"), QStringLiteral("供应商基本信息"),
                      licensedUnitBoxes())
{
}

} // namespace masterdata
