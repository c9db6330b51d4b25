#pragma once

#include "entity.h"

namespace biz {

// A unit the company trades with: a customer, a maker or a supplier. All keep the same texts
// under the same limits; each kind gives its table and its own error numbers.
class TradingUnit : public Entity {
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
    struct Rules {
        TextRule suo, name, address, juridicalPerson, linkman, tel, permitCode;
    };
    template <class E>
    static Rules rulesFor()
    {
        return Rules{
            {6, E::ekSuoOver, E::ekSuoEmpty, TextRule::Store::Upper},
            {20, E::ekNameOver, E::ekNameEmpty},
            {20, E::ekAddressOver},
            {5, E::ekJuridicalPersonOver},
            {5, E::ekLinkmanOver},
            {20, E::ekTelOver},
            {20, E::ekPermitCodeOver},
        };
    }
    virtual const Rules &rules() const = 0;
    // The table of a kind of trading unit, led by its key column.
    static Table::Def tableOf(const QString &name, const QString &key, const QString &maxIdKey, int notFoundErr,
                              const QString &saveErrText);

private:
    QString m_suo, m_name, m_address, m_juridicalPerson, m_linkman, m_tel, m_permitCode, m_remark;
};

} // namespace biz
