#include "company.h"

#include "errenum.h"

namespace biz {

namespace {
using S = TextRule::Store;
const TextRule kName{20, CompanyErr::ekNameOver, 0, S::AsIs};
const TextRule kTel{20, CompanyErr::ekTelOver};
const TextRule kFax{20, CompanyErr::ekFaxOver};
const TextRule kAddress{20, CompanyErr::ekAddressOver};
const TextRule kEmail{30, CompanyErr::ekEmailOver};
} // namespace

void Company::setName(const QString &v) { m_name = checkedText(v, kName); }
void Company::setTel(const QString &v) { m_tel = checkedText(v, kTel); }
void Company::setFax(const QString &v) { m_fax = checkedText(v, kFax); }
void Company::setAddress(const QString &v) { m_address = checkedText(v, kAddress); }
void Company::setEmail(const QString &v) { m_email = checkedText(v, kEmail); }

void Company::GetData()
{
    // Rows that later saves append stay behind the first one.
    table().readFirst(*this);
}

const Table &Company::table() const
{
    static const Table t({QStringLiteral("companyInfo"), {},
                          {col::text(QStringLiteral("name"), &Company::m_name), col::text(QStringLiteral("tel"), &Company::m_tel),
                           col::text(QStringLiteral("fax"), &Company::m_fax),
                           col::text(QStringLiteral("address"), &Company::m_address),
                           col::text(QStringLiteral("email"), &Company::m_email)},
                          QString(), 0, SaveText::Company});
    return t;
}

} // namespace biz
