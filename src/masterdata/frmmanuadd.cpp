/*
 * Builds the maker edit dialog on TradingUnitEdit from the shared licensedUnitBoxes layout.
 */
#include "frmmanuadd.h"

namespace masterdata {

frmManuAdd::frmManuAdd(MasterListOf<biz::Manufacturers> *list)
    : TradingUnitEdit(list, QStringLiteral("frmManuAdd"), QStringLiteral("txtManu"), QStringLiteral("生产商基本信息"),
                      licensedUnitBoxes())
{
}

} // namespace masterdata
