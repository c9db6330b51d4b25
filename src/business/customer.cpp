#include "customer.h"

#include "errenum.h"

namespace biz {

namespace {
using S = TextRule::Store;
const TextRule kSuo{6, CustomerErr::ekSuoOver, CustomerErr::ekSuoEmpty, S::Upper};
const TextRule kName{20, CustomerErr::ekNameOver, CustomerErr::ekNameEmpty};
const TextRule kAddress{20, CustomerErr::ekAddressOver};
const TextRule kJuridicalPerson{5, CustomerErr::ekJuridicalPersonOver};
const TextRule kLinkman{5, CustomerErr::ekLinkmanOver};
const TextRule kTel{20, CustomerErr::ekTelOver};
const TextRule kPermitCode{20, CustomerErr::ekPermitCodeOver};
} // namespace

void Customer::setSuo(const QString &v) { m_suo = checkedText(v, kSuo); }
void Customer::setName(const QString &v) { m_name = checkedText(v, kName); }
void Customer::setAddress(const QString &v) { m_address = checkedText(v, kAddress); }
void Customer::setJuridicalPerson(const QString &v) { m_juridicalPerson = checkedText(v, kJuridicalPerson); }
void Customer::setLinkman(const QString &v) { m_linkman = checkedText(v, kLinkman); }
void Customer::setTel(const QString &v) { m_tel = checkedText(v, kTel); }
void Customer::setPermitCode(const QString &v) { m_permitCode = checkedText(v, kPermitCode); }
void Customer::setRemark(const QString &v) { m_remark = checkedText(v, kRemarkRule); }

const Entity::Table &Customer::table() const
{
    static const Table t{QStringLiteral("customer"), QStringLiteral("customerID"),
                         QStringLiteral("customerID, suo, name, address, juridicalPerson, linkman, tel, permitCode, remark"),
                         QStringLiteral("Customer"), CustomerErr::ekCustomerNotFound, SaveText::Customer};
    return t;
}

void Customer::readRow(const db::Recordset &rs)
{
    m_suo = rs.textOrEmpty(QStringLiteral("suo"));
    m_name = rs.textOrEmpty(QStringLiteral("name"));
    m_address = rs.textOrEmpty(QStringLiteral("address"));
    m_juridicalPerson = rs.textOrEmpty(QStringLiteral("juridicalPerson"));
    m_linkman = rs.textOrEmpty(QStringLiteral("linkman"));
    m_tel = rs.textOrEmpty(QStringLiteral("tel"));
    m_permitCode = rs.textOrEmpty(QStringLiteral("permitCode"));
    m_remark = rs.textOrEmpty(QStringLiteral("remark"));
}

void Customer::writeRow(db::Recordset &rs)
{
    rs.setValue(QStringLiteral("suo"), m_suo);
    rs.setValue(QStringLiteral("name"), m_name);
    rs.setValue(QStringLiteral("address"), m_address);
    rs.setValue(QStringLiteral("juridicalPerson"), m_juridicalPerson);
    rs.setValue(QStringLiteral("linkman"), m_linkman);
    rs.setValue(QStringLiteral("tel"), m_tel);
    rs.setValue(QStringLiteral("permitCode"), m_permitCode);
    rs.setValue(QStringLiteral("remark"), m_remark);
}

Customers::Customers()
    : SuoCollection({QStringLiteral("All"), QStringLiteral("Qry_CusBySuo")}, OnRequest::Requery,
                    {QStringLiteral("Qry_CusAll"), QStringLiteral("Qry_CusBySuo"), QStringLiteral("customerID"), 6})
{
}

} // namespace biz
