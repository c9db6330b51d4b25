/*
 * Builds and runs the employee edit dialog. Ten boxes numbered 0 to 9 sit in the basic, contact
 * and remark frames, beside a read-only age box and the marriage and left-job check boxes; those
 * numbers tie the layout, tab order, fillBoxes, assignBoxes and reportError together. fillBoxes
 * copies an employee into the form and works out the age; assignBoxes copies it back, reading the
 * two date boxes through dateIn. dateIn leaves m_dateBeingRead on a box whose text is no date,
 * which reportError then uses to point at it.
 */
#include "frmempadd.h"

#include "apperror.h"
#include "clock.h"
#include "errenum.h"
#include "msgbox.h"
#include "textvalues.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace masterdata {

using namespace editlayout;

namespace {
// The numbers, not the order of the rows, are what box(), setBoxText and boxText use.
const QList<BoxRow> kBasicBoxes = {
    {0, QStringLiteral("姓    名"), leftLabel(1), leftBox(1)},
    {1, QStringLiteral("快 捷 码"), rightLabel(1), rightBox(1)},
    {2, QStringLiteral("出生年月"), rightLabel(2), rightBox(2)},
    {3, QStringLiteral("职    位"), leftLabel(3), leftBox(3)},
    {4, QStringLiteral("学    历"), rightLabel(3), rightBox(3)},
    {5, QStringLiteral("雇佣日期"), leftLabel(4), {1260, 1800, 1335, 330}},
};
// Numbering goes on at 6 so that boxes in both frames stay distinct.
const QList<BoxRow> kContactBoxes = {
    {6, QStringLiteral("联系电话"), leftLabel(1), leftBox(1)},
    {7, QStringLiteral("电子邮件"), rightLabel(1), rightBox(1)},
    {8, QStringLiteral("住    址"), leftLabel(2), {1260, 840, 5415, 330}},
};

// Most rejected fields show the error icon, under the title of notes.
const ui::BoxStyle kFieldError{ui::MsgIcon::Critical, ui::kTitleTip, false};
} // namespace

frmEmpAdd::frmEmpAdd(MasterListOf<biz::Employees> *list)
    : MasterEditOf(list, QStringLiteral("frmEmpAdd"), QStringLiteral("txtEmp"), kWidth, 5775)
{
    ui::Frame *basic = frame(QStringLiteral("Frame1"), QStringLiteral("员工基本信息"), kBasicFrame);
    addBoxes(kBasicBoxes, basic);
    addRequiredMarks(kNameMark, kSuoMark, basic);
    label(QStringLiteral("Label2"), QStringLiteral("年    龄"), leftLabel(2), basic);
    // Read-only: fillBoxes computes it and assignBoxes never reads it.
    txtAge = textBox(QStringLiteral("txtAge"), {1260, 840, 615, 330}, basic);
    txtAge->setFont(ui::songti(10.5));
    txtAge->setReadOnly(true);
    chkMarriage = checkBox(QStringLiteral("chkMarriage"), QStringLiteral("婚否"), {2160, 870, 855, 255}, basic);
    chkIsGo = checkBox(QStringLiteral("chkIsGo"), QStringLiteral("离职"), {2760, 1830, 855, 255}, basic);

    ui::Frame *contact = frame(QStringLiteral("Frame3"), QStringLiteral("联系方式"), {120, 2520, 7095, 1335});
    addBoxes(kContactBoxes, contact);
    addRemarkBox(9, QStringLiteral("Frame2"), {120, 3960, 7095, 1095});
    addButtons({4200, 5220, 1335, 375}, {5760, 5220, 1335, 375});
    // The check boxes come in the order of the form: marriage after the quick code, left-job after
    // the hiring date.
    setTabOrder({box(0), box(1), chkMarriage, box(2), box(3), box(4), box(5), chkIsGo, box(6), box(7), box(8),
                 box(9), cmdYes, cmdExit});
}

void frmEmpAdd::fillBoxes()
{
    const biz::employee &e = *CEmp;
    setBoxText(8, e.Address());
    setBoxText(2, ui::ShortDate(e.Birthday()));
    setBoxText(4, e.Diploma());
    setBoxText(7, e.Email());
    setBoxText(5, ui::ShortDate(e.EmployDate()));
    setBoxText(3, e.Job());
    setBoxText(0, e.Name());
    setBoxText(9, e.Remark());
    setBoxText(1, e.Suo());
    setBoxText(6, e.Tel());
    chkMarriage->setChecked(e.Marriage());
    chkIsGo->setChecked(e.IsGo());
    // Whole calendar years, months and days not considered.
    txtAge->setText(e.Birthday().isValid() ? QString::number(db::today().year() - e.Birthday().year())
                                           : QString());
}

// A conversion that throws skips the reset below, so m_dateBeingRead still names the failing box
// when the error reaches reportError.
QDate frmEmpAdd::dateIn(int index)
{
    const QString text = boxText(index);
    if (text.isEmpty())
        return {};
    m_dateBeingRead = box(index);
    const QDate date = ui::CDate(text).date();
    m_dateBeingRead = nullptr;
    return date;
}

void frmEmpAdd::assignBoxes()
{
    biz::employee &e = *CEmp;
    // Cleared first so that a box left over from an earlier failed read is not blamed for a later
    // mismatch.
    m_dateBeingRead = nullptr;
    e.setAddress(boxText(8));
    // An emptied date box clears the date.
    e.setBirthday(dateIn(2));
    e.setDiploma(boxText(4));
    e.setEmail(boxText(7));
    // If the birthday fails to convert, the setters from here on do not run.
    e.setEmployDate(dateIn(5));
    e.setIsGo(chkIsGo->isChecked());
    e.setMarriage(chkMarriage->isChecked());
    e.setJob(boxText(3));
    e.setName(boxText(0));
    e.setRemark(boxText(9));
    e.setSuo(boxText(1));
    e.setTel(boxText(6));
}

void frmEmpAdd::reportError(const db::AppError &error)
{
    using Err = biz::EmployeeErr;
    // Rows without a style use ReportError's default; SaveErr points at no box.
    ui::ReportError(error, {
                               {biz::AppErr::SaveErr, nullptr, ui::kFailure},
                               {biz::AppErr::RemarkOver, box(9)},
                               {Err::ekSuoEmpty, box(1), kFieldError},
                               {Err::ekSuoOver, box(1), kFieldError},
                               {Err::ekNameEmpty, box(0), kFieldError},
                               {Err::ekNameOver, box(0), kFieldError},
                               {Err::ekAddressOver, box(8)},
                               {Err::ekTelOver, box(6), kFieldError},
                               {Err::ekBirthdayOver, box(2), kFieldError},
                               {Err::ekEmployDateOver, box(5), kFieldError},
                               {Err::ekJobOver, box(3), kFieldError},
                               {Err::ekDiplomaOver, box(4), kFieldError},
                               {Err::ekEmailOver, box(7), kFieldError},
                               // A date box holding no date: reported at that box.
                               {db::RuntimeErr::TypeMismatch, m_dateBeingRead, ui::kFailureNumbered},
                           });
}

// The age box and check boxes were not made by addBoxes, so they are emptied here after the base.
void frmEmpAdd::clearBoxes()
{
    MasterEdit::clearBoxes();
    txtAge->clear();
    chkMarriage->setChecked(false);
    chkIsGo->setChecked(false);
}

} // namespace masterdata
