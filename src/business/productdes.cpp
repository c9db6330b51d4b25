#include "productdes.h"

#include "errenum.h"

#include <limits>

namespace biz {

namespace {
using S = TextRule::Store;
const TextRule kName{15, ProductDesErr::ekNameOver, ProductDesErr::ekNameEmpty};
const TextRule kSuo{6, ProductDesErr::ekSuoOver, ProductDesErr::ekSuoEmpty, S::Upper};
const TextRule kStands{10, ProductDesErr::ekStandsOver};
const TextRule kProduceLicenseCode{20, ProductDesErr::ekProduceLicenseCodeOver};
const TextRule kRegisterCode{20, ProductDesErr::ekRegisterCodeOver};
// The unit keeps its blanks, and they count.
const TextRule kUnit{5, ProductDesErr::ekUnitOver, 0, S::AsIs, true};
} // namespace

void productDes::setManufacturer(const ManufacturerPtr &value)
{
    if (!value || value->ID() == 0)
        raise(ProductDesErr::ekManufacturerNotFound);
    m_manufacturer.set(value);
}

void productDes::setName(const QString &v) { m_name = checkedText(v, kName); }
void productDes::setSuo(const QString &v) { m_suo = checkedText(v, kSuo); }
void productDes::setStands(const QString &v) { m_stands = checkedText(v, kStands); }
void productDes::setProduceLicenseCode(const QString &v) { m_produceLicenseCode = checkedText(v, kProduceLicenseCode); }
void productDes::setRegisterCode(const QString &v) { m_registerCode = checkedText(v, kRegisterCode); }
void productDes::setRemark(const QString &v) { m_remark = checkedText(v, kRemarkRule); }
void productDes::setUnit(const QString &v) { m_unit = checkedText(v, kUnit); }

const Entity::Table &productDes::table() const
{
    static const Table t{QStringLiteral("productDes"), QStringLiteral("productDesID"),
                         QStringLiteral("productDesID, suo, name, manufacturerID, stands, produceLicenseCode, registerCode, ExpLimit, remark, unit"),
                         QStringLiteral("ProductDes"), ProductDesErr::ekProductDesNotFound, SaveText::ProductDes};
    return t;
}

void productDes::readRow(const db::Recordset &rs)
{
    // The numbers raise on Null (or, for ExpLimit, when out of range): read them before anything changes.
    const qint32 makerId = rs.intValue(QStringLiteral("manufacturerID"));
    const qint32 expLimit = rs.intValue(QStringLiteral("ExpLimit"));
    if (expLimit < std::numeric_limits<qint16>::min() || expLimit > std::numeric_limits<qint16>::max())
        throw db::AppError(db::RuntimeErr::Overflow, QStringLiteral("溢出"));
    m_suo = rs.textOrEmpty(QStringLiteral("suo"));
    m_name = rs.textOrEmpty(QStringLiteral("name"));
    // A maker held for another product is dropped; the right one loads on first use.
    m_manufacturer.setKey(makerId);
    m_stands = rs.textOrEmpty(QStringLiteral("stands"));
    m_produceLicenseCode = rs.textOrEmpty(QStringLiteral("produceLicenseCode"));
    m_registerCode = rs.textOrEmpty(QStringLiteral("registerCode"));
    m_expLimit = qint16(expLimit);
    m_remark = rs.textOrEmpty(QStringLiteral("remark"));
    m_unit = rs.textOrEmpty(QStringLiteral("unit"));
}

void productDes::writeRow(db::Recordset &rs)
{
    rs.setValue(QStringLiteral("suo"), m_suo);
    rs.setValue(QStringLiteral("name"), m_name);
    // Loads the maker if need be: a product without a saved maker fails here.
    rs.setValue(QStringLiteral("manufacturerID"), manufacturer()->ID());
    rs.setValue(QStringLiteral("stands"), m_stands);
    rs.setValue(QStringLiteral("produceLicenseCode"), m_produceLicenseCode);
    rs.setValue(QStringLiteral("registerCode"), m_registerCode);
    rs.setValue(QStringLiteral("ExpLimit"), m_expLimit);
    rs.setValue(QStringLiteral("remark"), m_remark);
    rs.setValue(QStringLiteral("unit"), m_unit);
}

ProductDess::ProductDess()
    : SuoCollection({QStringLiteral("All"), QStringLiteral("Qry_ProDesBySuo"),
                     QStringLiteral("SaledProductSumTotalByMonth"), QStringLiteral("SaledProductAmountTotalByMonth"),
                     QStringLiteral("SaledProductSumTotalByQuarter"), QStringLiteral("SaledProductSumTotalAndAmountTotal"),
                     QStringLiteral("EnterProductsSumTotalByMonth"), QStringLiteral("EnterProductsAmountTotalByMonth"),
                     QStringLiteral("EnterProductSumTotalAndAmountTotal")},
                    OnRequest::AsIs,
                    {QStringLiteral("Qry_ProDesAll"), QStringLiteral("Qry_ProDesBySuo"), QStringLiteral("ProductDesID"), 6})
{
}

} // namespace biz
