#include "company.h"

#include "dbtool.h"
#include "entity.h"
#include "errenum.h"
#include "recordset.h"
#include "savescope.h"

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
    auto rs = db::Recordset::open(SharedConnection(),
                                  QStringLiteral("SELECT name,tel,fax,address,email FROM companyInfo ORDER BY rowid"), {}, 1);
    if (rs->isEOF())
        return;
    m_name = rs->textOrEmpty(QStringLiteral("name"));
    m_tel = rs->textOrEmpty(QStringLiteral("tel"));
    m_fax = rs->textOrEmpty(QStringLiteral("fax"));
    m_address = rs->textOrEmpty(QStringLiteral("address"));
    m_email = rs->textOrEmpty(QStringLiteral("email"));
}

void Company::Save()
{
    SaveScope::run(SaveText::Company, [&] {
        auto rs = db::Recordset::openForUpdate(SharedConnection(), QStringLiteral("companyInfo"), QStringLiteral("0"));
        rs->AddNew();
        rs->setValue(QStringLiteral("name"), m_name);
        rs->setValue(QStringLiteral("tel"), m_tel);
        rs->setValue(QStringLiteral("fax"), m_fax);
        rs->setValue(QStringLiteral("address"), m_address);
        rs->setValue(QStringLiteral("email"), m_email);
        rs->UpdateBatch();
    });
}

} // namespace biz
