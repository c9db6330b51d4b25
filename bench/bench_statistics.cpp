// Every statistics member against the same saved query run straight through SQLite, on one
// database of 1,000,000 order lines over 2003 to 2005 with their receipts, and 300,000
// goods-in lines with their payments. Members over a date range run over March 2004 (the
// range an analysis is usually asked for) and, as "_year", over all of 2004; year members
// over 2004. The two sides take turns; each prints its best of several runs.
#include "company.h"
#include "customer.h"
#include "businessbench.h"
#include "employee.h"
#include "productdes.h"
#include "supplier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

using namespace biz;

namespace {

const QString kYear = QStringLiteral("2004");

template <class C>
std::function<void()> keepYear(void (C::*member)(const QString &))
{
    return [=] { (C().*member)(kYear); };
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Raw raw(openBusinessDatabase(dir.path()));

    const auto range = [&](const char *name, const char *query, void (*project)(QDate, QDate)) {
        sqlite3_stmt *s = savedQuery(raw, query);
        compare(name, [=] { project(kMarch1, kMarch31); }, [&raw, s] { readAll(raw, s, kMarchStart, kMarchEnd); });
        compare((std::string(name) + "_year").c_str(), [=] { project(kJan1, kDec31); },
                [&raw, s] { readAll(raw, s, kYearStart, kYearEnd); });
    };
    const auto year = [&](const char *name, const char *query, const std::function<void()> &project) {
        sqlite3_stmt *s = savedQuery(raw, query);
        compare(name, project, [&raw, s] { readAll(raw, s, kYearStart, kYearEnd); });
    };

    range("stats_company_by_day", "Calcu_IncomeAndPaymentTotalByDay", [](QDate s, QDate e) { Company().IncomeAndPaymentByDay(s, e); });
    range("stats_company_total", "Calcu_IncomeAndPaymentTotal", [](QDate s, QDate e) { Company().IncomeAndPaymentTotal(s, e); });
    year("stats_company_by_month", "Calcu_IncomeAndPaymentByMonth", keepYear(&Company::IncomeAndPaymentTotalByMnoth));
    year("stats_company_by_quarter", "Calcu_IncomeAndPaymentByQuarter", keepYear(&Company::IncomeAndPaymentTotalByQuarter));
    year("stats_company_by_year", "Calcu_IncomeAndPaymentByYear", keepYear(&Company::IncomeAndPaymentTotalByYear));

    // A year of one customer's and one supplier's business.
    Customer customer;
    customer.setID(7);
    Supplier supplier;
    supplier.setID(7);
    sqlite3_stmt *bought = savedQuery(raw, "Calcu_CustomerOrderSumTotal");
    sqlite3_stmt *received = savedQuery(raw, "Calcu_CustomerActualPayTotal");
    sqlite3_stmt *taken = savedQuery(raw, "Calcu_SupplierProEntRecSumTotal");
    sqlite3_stmt *paid = savedQuery(raw, "Calcu_ActualPaySupplierTotal");
    compare("stats_customer_orders_total", [&] { Customer().OrdersSumTotal(customer, kJan1, kDec31); },
            [&] { readAll(raw, bought, kYearStart, kYearEnd, 7); });
    compare("stats_customer_paid_total", [&] { Customer().ActualPayTotal(customer, kJan1, kDec31); },
            [&] { readAll(raw, received, kYearStart, kYearEnd, 7); });
    compare("stats_customer_arrearage", [&] { Customer().Arrearage(customer, kJan1, kDec31); },
            [&] { readAll(raw, bought, kYearStart, kYearEnd, 7), readAll(raw, received, kYearStart, kYearEnd, 7); });
    compare("stats_supplier_goodsin_total", [&] { Supplier().ProductEnterRecordsSumTotal(supplier, kJan1, kDec31); },
            [&] { readAll(raw, taken, kYearStart, kYearEnd, 7); });
    compare("stats_supplier_paid_total", [&] { Supplier().ActualPayToSupplierTotal(supplier, kJan1, kDec31); },
            [&] { readAll(raw, paid, kYearStart, kYearEnd, 7); });
    compare("stats_supplier_arrearage", [&] { Supplier().Arrearage(supplier, kJan1, kDec31); },
            [&] { readAll(raw, taken, kYearStart, kYearEnd, 7), readAll(raw, paid, kYearStart, kYearEnd, 7); });

    range("stats_salesmen_orders", "Qry_EmployeeOrderSumTotalAndCount",
          [](QDate s, QDate e) { Employees().GetEmployeesOrderCountAndSaleSumTotal(s, e); });
    year("stats_salesmen_by_month", "Calcu_EmployeeSaleByMonth", keepYear(&Employees::GetEmployeesSaleByMonth));
    year("stats_salesmen_by_quarter", "Calcu_EmployeeSaleByQuarter", keepYear(&Employees::GetEmployeesSaleByQuarter));

    range("stats_products_sold", "Calcu_SaledProductSumTotalAndAmountTotal",
          [](QDate s, QDate e) { ProductDess().GetProductsSaledCountAndSaledSumTotal(s, e); });
    year("stats_products_sold_by_month", "Calcu_SaledProductSumTotalByMonth", keepYear(&ProductDess::GetProductsSaledByMonth));
    year("stats_products_sold_quantity_by_month", "Calcu_SaledProductAmountTotalByMonth",
         keepYear(&ProductDess::GetProductsSaledAmountByMonth));
    year("stats_products_sold_by_quarter", "Calcu_SaledProductSumTotalByQuarter", keepYear(&ProductDess::GetProductsSaledByQuarter));
    range("stats_products_entered", "Calcu_EnterProductSumTotalAndAmountTotal",
          [](QDate s, QDate e) { ProductDess().GetProductsEnteredAmountAndSaledSumTotal(s, e); });
    year("stats_products_entered_by_month", "Calcu_EnterProductsSumTotalByMonth",
         keepYear(&ProductDess::GetProductsEnteredSumTotalByMonth));
    year("stats_products_entered_quantity_by_month", "Calcu_EnterProductsAmountTotalByMonth",
         keepYear(&ProductDess::GetProductsEnteredAmountByMonth));

    SharedDBTool()->CloseDBConnection();
    while (sqlite3_stmt *s = sqlite3_next_stmt(raw.db, nullptr))
        sqlite3_finalize(s);
    return 0;
}
