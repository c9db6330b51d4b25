/*
 * Describes the customer list window as a ListDesign and hands it to MasterListOf, which builds
 * the window from it; newDialog gives the frmCusAdd dialog used to add and change customers.
 */
#include "frmcus.h"

#include "frmcusadd.h"

namespace masterdata {

namespace {
ListDesign design()
{
    ListDesign d;
    d.name = QStringLiteral("frmCus");
    d.caption = QStringLiteral("客户信息设置");
    d.grid = QStringLiteral("dgCus");
    // Each sort option ends with the field it sorts by: customerID or suo.
    d.options = {{QStringLiteral("optCusID"), QStringLiteral("序号"), {240, 360, 855, 180}, QStringLiteral("customerID")},
                 {QStringLiteral("optCusSuo"), QStringLiteral("快捷码"), {1440, 360, 1095, 180}, QStringLiteral("suo")}};
    // Nine columns, each a caption and a width value; the nine values add up to about 0.977.
    d.columns = {{QStringLiteral("序号"), 0.07394892},     {QStringLiteral("单位名称"), 0.193861},
                 {QStringLiteral("快捷码"), 0.0659422},    {QStringLiteral("联系人"), 0.06295856},
                 {QStringLiteral("联系电话"), 0.10692},    {QStringLiteral("地址"), 0.2108564},
                 {QStringLiteral("法人代表"), 0.06994556}, {QStringLiteral("工商执照号"), 0.1089217},
                 {QStringLiteral("备注"), 0.08395734}};
    d.addTitle = QStringLiteral("新建客户信息");
    d.changeTitle = QStringLiteral("客户信息修改");
    return d;
}
} // namespace

frmCus::frmCus(QWidget *owner)
    : MasterListOf(design(), owner)
{
}

std::unique_ptr<MasterEdit> frmCus::newDialog()
{
    return std::make_unique<frmCusAdd>(this);
}

} // namespace masterdata
