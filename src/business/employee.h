#pragma once

#include "collection.h"
#include "entity.h"

#include <QDate>

namespace biz {

// A member of the staff, above all the salesman of an order. A null date means none.
class employee : public Entity {
public:
    const QString &Suo() const { return m_suo; }
    void setSuo(const QString &value);
    const QString &Name() const { return m_name; }
    void setName(const QString &value);
    bool Marriage() const { return m_marriage; }
    void setMarriage(bool value) { m_marriage = value; }
    const QDate &Birthday() const { return m_birthday; }
    void setBirthday(const QDate &value);
    const QDate &EmployDate() const { return m_employDate; }
    void setEmployDate(const QDate &value);
    const QString &Job() const { return m_job; }
    void setJob(const QString &value);
    const QString &Diploma() const { return m_diploma; }
    void setDiploma(const QString &value);
    const QString &Tel() const { return m_tel; }
    void setTel(const QString &value);
    const QString &Email() const { return m_email; }
    void setEmail(const QString &value);
    const QString &Address() const { return m_address; }
    void setAddress(const QString &value);
    const QString &Remark() const { return m_remark; }
    void setRemark(const QString &value);
    bool IsGo() const { return m_isGo; }
    void setIsGo(bool value) { m_isGo = value; }

protected:
    const Table &table() const override;

private:
    QString m_suo, m_name;
    bool m_marriage = false;
    QDate m_birthday, m_employDate;
    QString m_job, m_diploma, m_tel, m_email, m_address, m_remark;
    bool m_isGo = false;
};

// The sales statistics per salesman fill Recordset under their own data-member names.
class Employees : public SuoCollection<employee> {
public:
    Employees();

    // Per salesman: name, number of orders, sales total, average per order.
    void GetEmployeesOrderCountAndSaleSumTotal(const QDate &pStartDate, const QDate &pEndDate);
    // Per salesman: name, then the sales of each month (quarter) of the year typed as text;
    // never raise.
    void GetEmployeesSaleByMonth(const QString &pStrDate);
    void GetEmployeesSaleByQuarter(const QString &pStrDate);
};

} // namespace biz
