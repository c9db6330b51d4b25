/*
 * Describes the employee list window as a ListDesign for MasterListOf: two sort options, twelve
 * columns, a date column, and its own picture and refresh-button rectangles; newDialog gives the
 * frmEmpAdd dialog.
 */
#include "frmemp.h"

#include "frmempadd.h"

namespace masterdata {

namespace {
ListDesign design()
{
    ListDesign d;
    d.name = QStringLiteral("frmEmp");
    d.caption = QStringLiteral("员工信息设置");
    d.grid = QStringLiteral("dgEmp");
    // The options sort by employeeID and suo.
    d.options = {{QStringLiteral("optEmpID"), QStringLiteral("序号"), {240, 360, 855, 180}, QStringLiteral("employeeID")},
                 {QStringLiteral("optEmpSuo"), QStringLiteral("快捷码"), {1200, 360, 855, 180}, QStringLiteral("suo")}};
    d.columns = {{QStringLiteral("序号"), 0.04297951},   {QStringLiteral("姓名"), 0.0729292},
                 {QStringLiteral("快捷码"), 0.05495183}, {QStringLiteral("年龄"), 0.04097783},
                 {QStringLiteral("电话"), 0.10692},      {QStringLiteral("住址"), 0.1718803},
                 {QStringLiteral("E_mail"), 0.1299205},  {QStringLiteral("出生年月"), 0.08792292},
                 {QStringLiteral("婚否"), 0.03697446},   {QStringLiteral("职位"), 0.05695352},
                 {QStringLiteral("雇佣日期"), 0.08395734}, {QStringLiteral("备注"), 0.1848723}};
    // Counting from 0, column 7 is the birth month column 出生年月.
    d.dateColumn = 7;
    d.addTitle = QStringLiteral("新建员工信息");
    d.changeTitle = QStringLiteral("员工信息修改");
    // Unlike the customer list, this design sets picture1 and cmdRefsh itself.
    d.picture1 = {120, 1080, 15015, 8055};
    d.cmdRefsh = {2400, 240, 1575, 375};
    return d;
}
} // namespace

frmEmp::frmEmp(QWidget *owner)
    : MasterListOf(design(), owner)
{
}

std::unique_ptr<MasterEdit> frmEmp::newDialog()
{
    return std::make_unique<frmEmpAdd>(this);
}

} // namespace masterdata
