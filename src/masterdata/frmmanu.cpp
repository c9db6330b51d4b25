/*
 * Builds the maker list window from licensedUnitDesign, given the window, caption, grid and option
 * names, the ID field to sort by and both dialog titles; newDialog gives frmManuAdd.
 */
#include "frmmanu.h"

#include "frmmanuadd.h"

namespace masterdata {

frmManu::frmManu(QWidget *owner)
    : MasterListOf(licensedUnitDesign({QStringLiteral("frmManu"), QStringLiteral("生产商信息设置"), QStringLiteral("dgManu"),
                                       QStringLiteral("optManuID"), QStringLiteral("optManuSuo"),
                                       QStringLiteral("manufacturerID"), QStringLiteral("新建生产商信息"),
                                       QStringLiteral("生产商信息修改")}),
                   owner)
{
}

std::unique_ptr<MasterEdit> frmManu::newDialog()
{
    return std::make_unique<frmManuAdd>(this);
}

} // namespace masterdata
