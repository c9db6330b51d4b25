#pragma once

#include "entity.h"

#include <QString>

namespace biz {

// The record of the trading company using the system: one row of companyInfo, no key.
class Company : public AppendedRow {
public:
    const QString &Name() const { return m_name; }
    void setName(const QString &value);
    const QString &Tel() const { return m_tel; }
    void setTel(const QString &value);
    const QString &Fax() const { return m_fax; }
    void setFax(const QString &value);
    const QString &Address() const { return m_address; }
    void setAddress(const QString &value);
    const QString &Email() const { return m_email; }
    void setEmail(const QString &value);

    // Loads the first row (the oldest one); an empty table leaves the properties as they are.
    void GetData();
    // Save (inherited) appends the record as a new row.

protected:
    const Table &table() const override;

private:
    QString m_name, m_tel, m_fax, m_address, m_email;
};

} // namespace biz
