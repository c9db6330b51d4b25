/*
 * Company holds the company's contact details, read from and saved to the companyInfo table
 * through its table description, each setter checking the length against a rule. It is also a
 * collection whose income-and-payment analyses run saved queries over a day range or a typed year.
 * keepIncomeAndPayment accepts a result only when it has a first row with a non-Null tested
 * column. Otherwise it raises the no-income-and-payment error and the previous result set stays.
 */
#include "company.h"

#include "dbtool.h"
#include "errenum.h"
#include "librarybuild.h"
#include "query.h"
#include "recordset.h"

namespace biz {

namespace {
using S = TextRule::Store;
// Only the name's rule names S::AsIs explicitly; the other rules take TextRule's defaults for the
// last two fields.
const TextRule kName{20, CompanyErr::ekNameOver, 0, S::AsIs};
const TextRule kTel{20, CompanyErr::ekTelOver};
const TextRule kFax{20, CompanyErr::ekFaxOver};
const TextRule kAddress{20, CompanyErr::ekAddressOver};
const TextRule kEmail{30, CompanyErr::ekEmailOver};
} // namespace

void Company::setName(const QString &v)
{
    // Library build: the name is stored without a test.
    m_name = isLibraryBuild() ? v : checkedText(v, kName);
}
void Company::setTel(const QString &v) { m_tel = checkedText(v, kTel); }
void Company::setFax(const QString &v) { m_fax = checkedText(v, kFax); }
void Company::setAddress(const QString &v) { m_address = checkedText(v, kAddress); }
void Company::setEmail(const QString &v) { m_email = checkedText(v, kEmail); }

// Each of the five names serves the same last result set, and AsIs means it is never run again on
// request.
Company::Company()
    : QueryCollection({QStringLiteral("IncomAndPaymentByDay"), QStringLiteral("IncomeAndPaymentTotal"),
                       QStringLiteral("IncomeAndPaymentByMonth"), QStringLiteral("IncomeAndPaymentByQuarter"),
                       QStringLiteral("IncomeAndPaymentByYear")},
                      OnRequest::AsIs)
{
}

void Company::GetData()
{
    if (isLibraryBuild()) {
        // Library build: only the name of the first row; an empty table empties it, a Null
        // fails with invalid use of Null.
        const auto first = db::query(SharedConnection(), QStringLiteral("SELECT name FROM companyInfo ORDER BY rowid LIMIT 1"));
        m_name = first->isEOF() ? QString() : first->text(QStringLiteral("name"));
        return;
    }
    // Rows that later saves append stay behind the first one.
    table().readFirst(*this);
}

const Table &Company::table() const
{
    // Built once on first use and shared by every Company; the columns reach the five fields
    // through member pointers.
    static const Table t({QStringLiteral("companyInfo"), {},
                          {col::text(QStringLiteral("name"), &Company::m_name), col::text(QStringLiteral("tel"), &Company::m_tel),
                           col::text(QStringLiteral("fax"), &Company::m_fax),
                           col::text(QStringLiteral("address"), &Company::m_address),
                           col::text(QStringLiteral("email"), &Company::m_email)},
                          QString(), 0, SaveText::Company});
    return t;
}

void Company::IncomeAndPaymentByDay(const QDate &pStartDate, const QDate &pEndDate)
{
    // The result is kept only when its first row has a value in the day column.
    const auto rs = openSavedQuery(QStringLiteral("Calcu_IncomeAndPaymentTotalByDay"), rangeParameters(pStartDate, pEndDate));
    // Library build: the day column is looked for as "日期", which this query does not have.
    keepIncomeAndPayment(rs, rs->fieldIndex(isLibraryBuild() ? QStringLiteral("日期") : QStringLiteral("Data3")));
}

void Company::IncomeAndPaymentTotal(const QDate &pStartDate, const QDate &pEndDate)
{
    // The total's first column decides: no row, or a Null there, raises the no-income error.
    keepIncomeAndPayment(openSavedQuery(QStringLiteral("Calcu_IncomeAndPaymentTotal"), rangeParameters(pStartDate, pEndDate)), 0);
}

void Company::IncomeAndPaymentTotalByMnoth(const QString &pStrDate)
{
    // A text that yields no year range runs nothing and keeps the previous result set without
    // error.
    if (const auto year = yearRange(pStrDate))
        runYear(QStringLiteral("Calcu_IncomeAndPaymentByMonth"), *year);
}

void Company::IncomeAndPaymentTotalByQuarter(const QString &pStrDate)
{
    if (const auto year = yearRange(pStrDate))
        runYear(QStringLiteral("Calcu_IncomeAndPaymentByQuarter"), *year);
}

void Company::IncomeAndPaymentTotalByYear(const QString &pStrDate)
{
    // Unlike month and quarter, a year that cannot be read still runs the query, with both bounds
    // the zero date, so it ends in a result or the no-income error.
    const DateRange zero{db::zeroDateStorage(), db::zeroDateStorage()};
    runYear(QStringLiteral("Calcu_IncomeAndPaymentByYear"), yearRange(pStrDate).value_or(zero));
}

// Shared by the year analyses: any exception from building the parameters or running the query is
// swallowed, and rs stays null.
void Company::runYear(const QString &query, const DateRange &year)
{
    db::RecordsetPtr rs;
    try {
        rs = openSavedQuery(query, rangeParameters(year.start, year.end));
    } catch (const std::exception &) {
        // Passed over: with no result the member reports that it found nothing.
    }
    keepIncomeAndPayment(rs, 0);
}

void Company::keepIncomeAndPayment(const db::RecordsetPtr &rs, int testedColumn)
{
    // Checked in order: a null result, no first row, then a Null in the tested column of the
    // current row; each of them raises before m_recordset is touched.
    if (!rs || rs->isEOF() || db::Recordset::isNullValue(rs->value(testedColumn)))
        raise(CompanyErr::ekNoIncomeAndPayment);
    m_recordset = rs;
}

} // namespace biz
