#pragma once

#include "collection.h"
#include "entity.h"

namespace biz {

// A unit that buys from the company.
class Customer : public Entity {
public:
    const QString &Suo() const { return m_suo; }
    void setSuo(const QString &value);
    const QString &Name() const { return m_name; }
    void setName(const QString &value);
    const QString &Address() const { return m_address; }
    void setAddress(const QString &value);
    const QString &JuridicalPerson() const { return m_juridicalPerson; }
    void setJuridicalPerson(const QString &value);
    const QString &Linkman() const { return m_linkman; }
    void setLinkman(const QString &value);
    const QString &Tel() const { return m_tel; }
    void setTel(const QString &value);
    const QString &PermitCode() const { return m_permitCode; }
    void setPermitCode(const QString &value);
    const QString &Remark() const { return m_remark; }
    void setRemark(const QString &value);

protected:
    const Table &table() const override;
    void readRow(const db::Recordset &rs) override;
    void writeRow(db::Recordset &rs) override;

private:
    QString m_suo, m_name, m_address, m_juridicalPerson, m_linkman, m_tel, m_permitCode, m_remark;
};

class Customers : public SuoCollection<Customer> {
public:
    Customers();
};

} // namespace biz
