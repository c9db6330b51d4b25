/*
 * Validates and stores an employee's fields, maps them to the employee table, and builds the
 * employee list with its statistics. Each text setter passes its value through checkedText with
 * one of this file's rules, and both date setters use checkedPastDate. The list's statistics
 * methods hand saved-query names to the keep helpers of the base collection.
 */
#include "employee.h"

#include "clock.h"
#include "errenum.h"

namespace biz {

namespace {
using S = TextRule::Store;
// Each rule reads as maximum length, then the too-long error, then (where given) the error for an
// empty value. Suo is the only field stored in upper case.
const TextRule kSuo{6, EmployeeErr::ekSuoOver, EmployeeErr::ekSuoEmpty, S::Upper};
const TextRule kName{5, EmployeeErr::ekNameOver, EmployeeErr::ekNameEmpty};
const TextRule kJob{6, EmployeeErr::ekJobOver};
const TextRule kDiploma{5, EmployeeErr::ekDiplomaOver};
const TextRule kTel{20, EmployeeErr::ekTelOver};
const TextRule kEmail{20, EmployeeErr::ekEmailOver};
const TextRule kAddress{20, EmployeeErr::ekAddressOver};

// A date carries no time, so one of today never lies after the present moment.
QDate checkedPastDate(const QDate &value, int err)
{
    // An invalid date passes unchecked and is stored as it is. A valid date must lie between
    // firstDate and today, so tomorrow raises err.
    if (value.isValid() && (value > db::today() || value < db::firstDate()))
        raise(err);
    return value;
}
} // namespace

// Each setter assigns only after its check returns, so a raise leaves the field as it was.
void employee::setSuo(const QString &v) { m_suo = checkedText(v, kSuo); }
void employee::setName(const QString &v) { m_name = checkedText(v, kName); }
// Birthday and employment date share the past-date check, each with its own error.
void employee::setBirthday(const QDate &v) { m_birthday = checkedPastDate(v, EmployeeErr::ekBirthdayOver); }
void employee::setEmployDate(const QDate &v) { m_employDate = checkedPastDate(v, EmployeeErr::ekEmployDateOver); }
void employee::setJob(const QString &v) { m_job = checkedText(v, kJob); }
void employee::setDiploma(const QString &v) { m_diploma = checkedText(v, kDiploma); }
void employee::setTel(const QString &v) { m_tel = checkedText(v, kTel); }
void employee::setEmail(const QString &v) { m_email = checkedText(v, kEmail); }
void employee::setAddress(const QString &v) { m_address = checkedText(v, kAddress); }
void employee::setRemark(const QString &v) { m_remark = checkedText(v, kRemarkRule); }

const Table &employee::table() const
{
    // Built once, on first use: the employee table keyed by employeeID, then the columns in this
    // order, then the name Employee, the not-found error and the save text.
    static const Table t({QStringLiteral("employee"), {QStringLiteral("employeeID")},
                          {col::text(QStringLiteral("suo"), &employee::m_suo),
                           col::text(QStringLiteral("name"), &employee::m_name),
                           col::flag(QStringLiteral("marriage"), &employee::m_marriage),
                           col::date(QStringLiteral("birthday"), &employee::m_birthday),
                           col::date(QStringLiteral("employDate"), &employee::m_employDate),
                           col::text(QStringLiteral("job"), &employee::m_job),
                           col::text(QStringLiteral("diploma"), &employee::m_diploma),
                           col::text(QStringLiteral("tel"), &employee::m_tel),
                           col::text(QStringLiteral("email"), &employee::m_email),
                           col::text(QStringLiteral("address"), &employee::m_address),
                           col::text(QStringLiteral("remark"), &employee::m_remark),
                           col::flag(QStringLiteral("isGo"), &employee::m_isGo)},
                          QStringLiteral("Employee"), EmployeeErr::ekEmployeeNoftFound, SaveText::Employee});
    return t;
}

// The first list gives the data members. The last braces give the all and by-suo saved queries and
// the key column.
Employees::Employees()
    : SuoCollection({QStringLiteral("All"), QStringLiteral("Qry_EmpBySuo"), QStringLiteral("SaleInfoByMonth"),
                     QStringLiteral("SaleInfoByQuarter"), QStringLiteral("OrderCountAndSaleSumTotal")},
                    OnRequest::AsIs,
                    {QStringLiteral("Qry_EmpAll"), QStringLiteral("Qry_EmpBySuo"), QStringLiteral("employeeID"), 6})
{
}

void Employees::GetEmployeesOrderCountAndSaleSumTotal(const QDate &pStartDate, const QDate &pEndDate)
{
    // The order count and sales total take a date range. The month and quarter figures below take
    // a single date string instead.
    keepStatistics(QStringLiteral("Qry_EmployeeOrderSumTotalAndCount"), pStartDate, pEndDate);
}

void Employees::GetEmployeesSaleByMonth(const QString &pStrDate)
{
    keepYearStatistics(QStringLiteral("Calcu_EmployeeSaleByMonth"), pStrDate);
}

void Employees::GetEmployeesSaleByQuarter(const QString &pStrDate)
{
    keepYearStatistics(QStringLiteral("Calcu_EmployeeSaleByQuarter"), pStrDate);
}

} // namespace biz
