#pragma once

#include "collection.h"
#include "entity.h"
#include "entityref.h"
#include "manufacturer.h"

namespace biz {

using ManufacturerPtr = std::shared_ptr<manufacturer>;

// A catalogue entry of a product the company trades; its maker is loaded on first use.
class productDes : public Entity {
public:
    // The maker, loaded by its ID unless loaded already; raises the maker's not-found error
    // when that ID names no row (0 included).
    ManufacturerPtr manufacturer() { return m_manufacturer.get(); }
    // Only a saved maker: none or one with ID 0 raises 8008 and keeps the reference.
    void setManufacturer(const ManufacturerPtr &value);
    const QString &Name() const { return m_name; }
    void setName(const QString &value);
    const QString &Suo() const { return m_suo; }
    void setSuo(const QString &value);
    const QString &Stands() const { return m_stands; }
    void setStands(const QString &value);
    const QString &ProduceLicenseCode() const { return m_produceLicenseCode; }
    void setProduceLicenseCode(const QString &value);
    const QString &RegisterCode() const { return m_registerCode; }
    void setRegisterCode(const QString &value);
    // Days before a lot's expiry from which it counts as soon to expire; any value is kept.
    qint16 ExpLimit() const { return m_expLimit; }
    void setExpLimit(qint16 value) { m_expLimit = value; }
    const QString &Remark() const { return m_remark; }
    void setRemark(const QString &value);
    const QString &Unit() const { return m_unit; }
    void setUnit(const QString &value);

protected:
    const Table &table() const override;

private:
    EntityRef<biz::manufacturer> m_manufacturer;
    QString m_name, m_suo, m_stands, m_produceLicenseCode, m_registerCode;
    qint16 m_expLimit = 0;
    QString m_remark, m_unit;
};

// The sales and purchase statistics per product fill Recordset under their own data-member names.
class ProductDess : public SuoCollection<productDes> {
public:
    ProductDess();

    // Per product over a date range: name, quantity, unit, amount.
    void GetProductsSaledCountAndSaledSumTotal(const QDate &pStartDate, const QDate &pEndDate);
    void GetProductsEnteredAmountAndSaledSumTotal(const QDate &pStartDate, const QDate &pEndDate);
    // Per product over the year typed as text: name, then one column per month (quarter), in
    // amounts or in quantities; never raise.
    void GetProductsSaledByMonth(const QString &pStrDate);
    void GetProductsSaledAmountByMonth(const QString &pStrDate);
    void GetProductsSaledByQuarter(const QString &pStrDate);
    void GetProductsEnteredSumTotalByMonth(const QString &pStrDate);
    void GetProductsEnteredAmountByMonth(const QString &pStrDate);
};

} // namespace biz
