/*
 * Checks and maps a product catalogue entry, and runs the product statistics. Each text setter
 * goes through a TextRule that gives a length limit, an over-length error, an optional empty error
 * and a storage form. The table maps the fields to productDes columns. ProductDess binds a
 * SuoCollection to its saved queries and data-member names. Each statistics method runs a Calcu_
 * query, either over a date range or over a year given as text, and keeps the result under the
 * matching data member.
 */
#include "productdes.h"

#include "errenum.h"

namespace biz {

namespace {
using S = TextRule::Store;
// Name is required: empty raises ekNameEmpty, and more than 15 characters raises ekNameOver.
const TextRule kName{15, ProductDesErr::ekNameOver, ProductDesErr::ekNameEmpty};
// Suo is required, at most 6 characters, and stored upper-case.
const TextRule kSuo{6, ProductDesErr::ekSuoOver, ProductDesErr::ekSuoEmpty, S::Upper};
// These optional fields have no empty error, so a blank value is stored.
const TextRule kStands{10, ProductDesErr::ekStandsOver};
const TextRule kProduceLicenseCode{20, ProductDesErr::ekProduceLicenseCodeOver};
const TextRule kRegisterCode{20, ProductDesErr::ekRegisterCodeOver};
// The unit keeps its blanks, and they count.
const TextRule kUnit{5, ProductDesErr::ekUnitOver, 0, S::AsIs, true};
} // namespace

void productDes::setManufacturer(const ManufacturerPtr &value)
{
    // A null maker or one with ID 0 raises before the reference changes, keeping the previous
    // maker.
    if (!value || value->ID() == 0)
        raise(ProductDesErr::ekManufacturerNotFound);
    m_manufacturer.set(value);
}

void productDes::setName(const QString &v) { m_name = checkedText(v, kName); }
void productDes::setSuo(const QString &v) { m_suo = checkedText(v, kSuo); }
void productDes::setStands(const QString &v) { m_stands = checkedText(v, kStands); }
void productDes::setProduceLicenseCode(const QString &v) { m_produceLicenseCode = checkedText(v, kProduceLicenseCode); }
void productDes::setRegisterCode(const QString &v) { m_registerCode = checkedText(v, kRegisterCode); }
// Remark uses the shared kRemarkRule rather than a local rule.
void productDes::setRemark(const QString &v) { m_remark = checkedText(v, kRemarkRule); }
void productDes::setUnit(const QString &v) { m_unit = checkedText(v, kUnit); }

// A missing row raises ekProductDesNotFound under the name "ProductDes"; the table is built once
// and shared.
const Table &productDes::table() const
{
    // The maker column writes the maker's ID, loading it: a product without a saved maker
    // fails its save. A stored ExpLimit beyond 16 bits fails the read with overflow.
    static const Table t({QStringLiteral("productDes"), {QStringLiteral("productDesID")},
                          {col::text(QStringLiteral("suo"), &productDes::m_suo),
                           col::text(QStringLiteral("name"), &productDes::m_name),
                           col::ref(QStringLiteral("manufacturerID"), &productDes::m_manufacturer),
                           col::text(QStringLiteral("stands"), &productDes::m_stands),
                           col::text(QStringLiteral("produceLicenseCode"), &productDes::m_produceLicenseCode),
                           col::text(QStringLiteral("registerCode"), &productDes::m_registerCode),
                           col::number(QStringLiteral("ExpLimit"), &productDes::m_expLimit),
                           col::text(QStringLiteral("remark"), &productDes::m_remark),
                           col::text(QStringLiteral("unit"), &productDes::m_unit)},
                          QStringLiteral("ProductDes"), ProductDesErr::ekProductDesNotFound, SaveText::ProductDes});
    return t;
}

// Each statistics data member is named after its Calcu_ query without the prefix; for example,
// GetProductsSaledByMonth's Calcu_SaledProductSumTotalByMonth fills "SaledProductSumTotalByMonth".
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

void ProductDess::GetProductsSaledCountAndSaledSumTotal(const QDate &pStartDate, const QDate &pEndDate)
{
    // The start and end dates are passed on unchanged.
    keepStatistics(QStringLiteral("Calcu_SaledProductSumTotalAndAmountTotal"), pStartDate, pEndDate);
}

void ProductDess::GetProductsEnteredAmountAndSaledSumTotal(const QDate &pStartDate, const QDate &pEndDate)
{
    // Runs the goods-in totals query, not a sales query, whatever the method name says.
    keepStatistics(QStringLiteral("Calcu_EnterProductSumTotalAndAmountTotal"), pStartDate, pEndDate);
}

void ProductDess::GetProductsSaledByMonth(const QString &pStrDate)
{
    // The year text is passed on as typed, without parsing or checking here.
    keepYearStatistics(QStringLiteral("Calcu_SaledProductSumTotalByMonth"), pStrDate);
}

void ProductDess::GetProductsSaledAmountByMonth(const QString &pStrDate)
{
    keepYearStatistics(QStringLiteral("Calcu_SaledProductAmountTotalByMonth"), pStrDate);
}

void ProductDess::GetProductsSaledByQuarter(const QString &pStrDate)
{
    // Same as the monthly forms, but with one column per quarter.
    keepYearStatistics(QStringLiteral("Calcu_SaledProductSumTotalByQuarter"), pStrDate);
}

void ProductDess::GetProductsEnteredSumTotalByMonth(const QString &pStrDate)
{
    keepYearStatistics(QStringLiteral("Calcu_EnterProductsSumTotalByMonth"), pStrDate);
}

void ProductDess::GetProductsEnteredAmountByMonth(const QString &pStrDate)
{
    keepYearStatistics(QStringLiteral("Calcu_EnterProductsAmountTotalByMonth"), pStrDate);
}

} // namespace biz
