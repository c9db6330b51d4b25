/*
 * Describes the product list window as a ListDesign for MasterListOf, with three sort options,
 * eleven columns, one hidden column and its own frame and button rectangles; newDialog gives
 * frmProAdd.
 */
#include "frmpro.h"

#include "frmproadd.h"

namespace masterdata {

namespace {
ListDesign design()
{
    ListDesign d;
    d.name = QStringLiteral("frmPro");
    d.caption = QStringLiteral("产品信息设置");
    d.grid = QStringLiteral("dgPro");
    // The maker's option sorts by the maker's ID, not by its name.
    d.options = {{QStringLiteral("optProID"), QStringLiteral("序号"), {240, 360, 855, 180}, QStringLiteral("productDesID")},
                 {QStringLiteral("optProSuo"), QStringLiteral("快捷码"), {1200, 360, 1095, 180}, QStringLiteral("suo")},
                 {QStringLiteral("optMan"), QStringLiteral("生产商"), {2400, 360, 1095, 180}, QStringLiteral("manufacturerID")}};
    d.columns = {{QStringLiteral("序号"), 0.05396987},       {QStringLiteral("产品名称"), 0.1908774},
                 {QStringLiteral("生产商"), 0.2238485},      {QStringLiteral("快捷码"), 0.05196819},
                 {QString(), 0.1309024},                    {QStringLiteral("规格型号"), 0.0659422},
                 {QStringLiteral("单位"), 0.03697446},       {QStringLiteral("生产许可证号"), 0.1079397},
                 {QStringLiteral("注册证号"), 0.07194724},   {QStringLiteral("效期预警时间"), 0.05997492},
                 {QStringLiteral("备注"), 0.1119053}};
    // Counting from 0, column 4 is the one with no caption, so it is hidden.
    d.hiddenColumn = 4;
    d.addTitle = QStringLiteral("新建产品信息");
    d.changeTitle = QStringLiteral("产品信息修改");
    // Unlike the other lists, this design also places the sort and operation frames and the add,
    // modify and exit buttons.
    d.sortFrame = {120, 9600, 5415, 735};
    d.cmdRefsh = {3600, 240, 1575, 375};
    d.operationFrame = {5760, 9600, 6735, 735};
    d.cmdAdd = {960, 240, 1575, 375};
    d.cmdModify = {4440, 240, 1575, 375};
    d.cmdExit = {13320, 9840, 1575, 375};
    return d;
}
} // namespace

frmPro::frmPro(QWidget *owner)
    : MasterListOf(design(), owner)
{
}

std::unique_ptr<MasterEdit> frmPro::newDialog()
{
    return std::make_unique<frmProAdd>(this);
}

} // namespace masterdata
