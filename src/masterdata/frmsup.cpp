/*
 * Builds the supplier list window from the shared licensed-unit design, naming supplierID as its
 * ID sort column, and supplies frmSupAdd as its edit dialog.
 */
#include "frmsup.h"

#include "frmsupadd.h"

namespace masterdata {

frmSup::frmSup(QWidget *owner)
    : MasterListOf(licensedUnitDesign({QStringLiteral("frmSup"), QStringLiteral("供应商信息设置"), QStringLiteral("dgSup"),
                                       QStringLiteral("optSupID"), QStringLiteral("optSupSuo"),
                                       QStringLiteral("supplierID"), QStringLiteral("新建供应商信息"),
                                       QStringLiteral("供应商信息修改")}),
                   owner)
{
}

std::unique_ptr<MasterEdit> frmSup::newDialog()
{
    // A new dialog is made for every opening, and the list window unloads it after its modal show.
    return std::make_unique<frmSupAdd>(this);
}

} // namespace masterdata
