#include "employee.h"

#include "dbvalues.h"
#include "errenum.h"

namespace biz {

namespace {
using S = TextRule::Store;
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
    if (value.isValid() && value > QDate::currentDate())
        raise(err);
    return value;
}

// The base table holds no zero date: none is written as Null.
QVariant dateColumn(const QDate &value)
{
    if (!value.isValid() || value == db::zeroDateStorage())
        return QVariant();
    return value;
}
} // namespace

void employee::setSuo(const QString &v) { m_suo = checkedText(v, kSuo); }
void employee::setName(const QString &v) { m_name = checkedText(v, kName); }
void employee::setBirthday(const QDate &v) { m_birthday = checkedPastDate(v, EmployeeErr::ekBirthdayOver); }
void employee::setEmployDate(const QDate &v) { m_employDate = checkedPastDate(v, EmployeeErr::ekEmployDateOver); }
void employee::setJob(const QString &v) { m_job = checkedText(v, kJob); }
void employee::setDiploma(const QString &v) { m_diploma = checkedText(v, kDiploma); }
void employee::setTel(const QString &v) { m_tel = checkedText(v, kTel); }
void employee::setEmail(const QString &v) { m_email = checkedText(v, kEmail); }
void employee::setAddress(const QString &v) { m_address = checkedText(v, kAddress); }
void employee::setRemark(const QString &v) { m_remark = checkedText(v, kRemarkRule); }

const Entity::Table &employee::table() const
{
    static const Table t{QStringLiteral("employee"), QStringLiteral("employeeID"),
                         QStringLiteral("employeeID, suo, name, marriage, birthday, employDate, job, diploma, tel, email, address, remark, isGo"),
                         QStringLiteral("Employee"), EmployeeErr::ekEmployeeNoftFound, SaveText::Employee};
    return t;
}

void employee::readRow(const db::Recordset &rs)
{
    // The yes/no columns may raise on Null: read them before anything changes.
    const bool marriage = rs.boolValue(QStringLiteral("marriage"));
    const bool isGo = rs.boolValue(QStringLiteral("isGo"));
    m_suo = rs.textOrEmpty(QStringLiteral("suo"));
    m_name = rs.textOrEmpty(QStringLiteral("name"));
    m_marriage = marriage;
    m_birthday = rs.dateOrZero(QStringLiteral("birthday"));
    m_employDate = rs.dateOrZero(QStringLiteral("employDate"));
    m_job = rs.textOrEmpty(QStringLiteral("job"));
    m_diploma = rs.textOrEmpty(QStringLiteral("diploma"));
    m_tel = rs.textOrEmpty(QStringLiteral("tel"));
    m_email = rs.textOrEmpty(QStringLiteral("email"));
    m_address = rs.textOrEmpty(QStringLiteral("address"));
    m_remark = rs.textOrEmpty(QStringLiteral("remark"));
    m_isGo = isGo;
}

void employee::writeRow(db::Recordset &rs)
{
    rs.setValue(QStringLiteral("suo"), m_suo);
    rs.setValue(QStringLiteral("name"), m_name);
    rs.setValue(QStringLiteral("marriage"), m_marriage);
    rs.setValue(QStringLiteral("birthday"), dateColumn(m_birthday));
    rs.setValue(QStringLiteral("employDate"), dateColumn(m_employDate));
    rs.setValue(QStringLiteral("job"), m_job);
    rs.setValue(QStringLiteral("diploma"), m_diploma);
    rs.setValue(QStringLiteral("tel"), m_tel);
    rs.setValue(QStringLiteral("email"), m_email);
    rs.setValue(QStringLiteral("address"), m_address);
    rs.setValue(QStringLiteral("remark"), m_remark);
    rs.setValue(QStringLiteral("isGo"), m_isGo);
}

Employees::Employees()
    : SuoCollection({QStringLiteral("All"), QStringLiteral("Qry_EmpBySuo"), QStringLiteral("SaleInfoByMonth"),
                     QStringLiteral("SaleInfoByQuarter"), QStringLiteral("OrderCountAndSaleSumTotal")},
                    OnRequest::AsIs,
                    {QStringLiteral("Qry_EmpAll"), QStringLiteral("Qry_EmpBySuo"), QStringLiteral("employeeID"), 6})
{
}

} // namespace biz
