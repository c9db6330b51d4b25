#pragma once

#include "collection.h"
#include "entity.h"
#include "statistics.h"

#include <QDate>
#include <QString>

namespace biz {

// The record of the trading company using the system: one row of companyInfo, no key.
// Also the source of the income-and-payment statistics, whose result set it serves by
// data-member name like a collection.
class Company : public AppendedRow, public QueryCollection {
public:
    Company();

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

    // Income, payment and their difference per day of a range (one row a day, "data3" the
    // day) and in total ("incomeTotal", "paymentTotal", "chae"). Nothing in the range raises
    // ekNoIncomeAndPayment and keeps the result set as it was; engine errors pass on.
    void IncomeAndPaymentByDay(const QDate &pStartDate, const QDate &pEndDate);
    void IncomeAndPaymentTotal(const QDate &pStartDate, const QDate &pEndDate);
    // The same per month, per quarter and in total for the year typed as text. A failing
    // query ends as ekNoIncomeAndPayment too. A text that makes no date ends the month and
    // quarter quietly, while the year total looks at the zero date, and so finds nothing.
    void IncomeAndPaymentTotalByMnoth(const QString &pStrDate);
    void IncomeAndPaymentTotalByQuarter(const QString &pStrDate);
    void IncomeAndPaymentTotalByYear(const QString &pStrDate);

protected:
    const Table &table() const override;

private:
    void runYear(const QString &query, const DateRange &year);
    // Keeps the result unless it has no row or the tested column of its first row is Null.
    void keepIncomeAndPayment(const db::RecordsetPtr &rs, int testedColumn);

    QString m_name, m_tel, m_fax, m_address, m_email;
};

} // namespace biz
