/*
 * Checks the database's saved queries against the behaviour their callers rely on: the parameter
 * names each query stores, its column names and order, its row count, one column of values and
 * which columns come back as money. initTestCase loads a small fixture in one committed
 * transaction, and every test reads it through run(), which calls a query by name the way the
 * business classes do. Tests that change data open their own transaction and roll it back, so the
 * fixture is the same for every case. FixedClock pins "today", so expiry days and ages computed
 * from today give the same expected strings on every run.
 */
#include "asserts.h"
#include "clock.h"
#include "command.h"
#include "connection.h"
#include "dbtool.h"
#include "dbvalues.h"
#include "query.h"
#include "recordset.h"
#include "rowtext.h"
#include "testfolder.h"

#include <QtTest>
#include <memory>

using Params = QList<db::Parameter>;
// Registers the list type with the meta-type system so it can be used as a QTest data column and
// pulled out with QFETCH.
Q_DECLARE_METATYPE(Params)

namespace {

// Every helper and test uses this one shared connection, which TestFolder::connect has to open
// first in initTestCase.
db::Connection &conn() { return biz::SharedConnection(); }

// Builds a date parameter; a null QDateTime gives a parameter with no date, which the lot-finder
// cases use as "no expiry".
db::Parameter date(const QString &name, const QDateTime &value)
{
    return {name, db::DataType::Date, 7, value};
}
// Parses an ISO "yyyy-MM-dd" string and sets the time to midnight, so "2003-12-31" becomes
// 2003-12-31 00:00.
db::Parameter date(const QString &name, const QString &ymd)
{
    return date(name, QDateTime(QDate::fromString(ymd, Qt::ISODate), QTime(0, 0)));
}
db::Parameter integer(const QString &name, qint32 value) { return {name, db::DataType::Integer, 4, value}; }
// The amount is parsed from text as a db::Currency, so a case such as "3.0001" reaches the query
// without going through a double.
db::Parameter money(const QString &name, const QString &value)
{
    return {name, db::DataType::Currency, 6, QVariant::fromValue(db::Currency::fromString(value))};
}
// The size defaults to 6; callers pass a larger size, or at least 1 for an empty lot number.
db::Parameter text(const QString &name, const QString &value, int size = 6) { return {name, db::DataType::Text, size, value}; }

// Gives the two positional parameters that every ranged query stores first, named StartDate and
// EndDate.
Params range(const QString &start, const QString &end) { return {date("StartDate", start), date("EndDate", end)}; }
// Covers orders 1 and 2 and both goods-in records, but not order 3 from 2004-01-10.
Params year2003() { return range("2003-01-01", "2003-12-31"); }

// Runs a saved query the way the business classes do: by name, with positional parameters.
db::RecordsetPtr run(const QString &name, const Params &params = {})
{
    // Parameters are appended in list order and bound by position, so the list must follow the
    // stored parameter order that contract() checks.
    db::Command cmd;
    cmd.ActiveConnection = &conn();
    cmd.type = db::CommandType::StoredProc;
    cmd.CommandText = name;
    for (const db::Parameter &p : params)
        cmd.append(p.name, p.type, p.size, p.value);
    return cmd.Execute();
}

// Returns an empty string when there are no rows, so an expected "" means no rows at all.
QString columnValues(db::Recordset &rs, const QString &column)
{
    QStringList values;
    if (rs.RecordCount() == 0)
        return {};
    // Moves through every row from the first; values are joined with '|', so three rows 1, 2, 3
    // give "1|2|3".
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        values << render(rs.value(column));
    return values.join(QLatin1Char('|'));
}

// Gives a date counted from the fixed "today" in database text form, so stock expiry dates stay at
// the same distance from today on every run.
QString todayPlus(int days) { return db::toDbText(db::today().addDays(days)); }

// These column lists are shared by several rows of contract_data; the expiry column "效期" is at
// index 6 in both voucher lists, and scratchViewsWriteThrough relies on that.
const QStringList kVoucherOrder{"序号", "产品名称", "规格", "数量", "单价", "金额", "效期", "批号", "生产商", "供应商", "stockProductID"};
const QStringList kVoucherEnter{"序号", "产品名称", "规格", "数量", "单价", "金额", "效期", "批号", "生产商", "proDesID"};
const QStringList kStockQuery{"库存编号", "产品名称", "产品快捷码", "规格", "单价", "库存量", "金额", "单位", "批号", "效期", "入库日期", "供应商", "生产厂家"};
const QStringList kExpiry{"库存编号", "产品名称", "库存量", "库存金额", "效期", "距过期天数", "效期预警天数", "距效期预警天数"};
const QStringList kPartner{"单位名称", "suo", "联系人", "联系电话", "地址", "法人代表", "生产许可证号", "工商执照号", "备注"};
// Returns the label followed by 第1月份 … 第12月份, 13 names in all.
QStringList months(const QString &label)
{
    QStringList c{label};
    for (int m = 1; m <= 12; ++m)
        c << QStringLiteral("第%1月份").arg(m);
    return c;
}
// Returns the label followed by 第1季度 … 第4季度, 5 names in all.
QStringList quarters(const QString &label)
{
    QStringList c{label};
    for (int q = 1; q <= 4; ++q)
        c << QStringLiteral("第%1季度").arg(q);
    return c;
}

// The columns of each query that read as money (a MONEY column of a table, or one the query
// computes and declares); every other column must not.
QStringList expectedMoney(const QString &query)
{
    // mid(1) drops the empty label and keeps only the 12 month or 4 quarter names that read as
    // money.
    const QStringList m = months(QString()).mid(1), q = quarters(QString()).mid(1);
    // The hash is built on the first call only; m and q are the same on every call, so this makes
    // no difference.
    static const QHash<QString, QStringList> money{
        {"Qry_StoProAll", {"单价", "金额"}},
        {"Qry_StoProBySuo", {"单价", "金额"}},
        {"Qry_OrderIncomeRecord", {"金额"}},
        {"Qry_ProEntPayRecord", {"金额"}},
        {"Qry_OrderByCustomerID", {"actualIncome"}},
        {"Qry_ProEntRecBySupplierID", {"actualPayment"}},
        {"Calcu_CustomerOrderSumTotal", {"CustomerOrderSumTotal"}},
        {"Calcu_CustomerActualPayTotal", {"CustomerActualPayTotal"}},
        {"Calcu_SupplierProEntRecSumTotal", {"SupplierProEntRecSumTotal"}},
        {"Calcu_ActualPaySupplierTotal", {"ActualPaySupplierTotal"}},
        {"Calcu_OrdersSumTotal", {"OrdersSumTotal"}},
        {"Calcu_OrdersActualIncomeSumTotal", {"OrdersActualIncomeSumToal"}},
        {"Calcu_ProEntRecsSumTotal", {"ProEntRecsSumTotal"}},
        {"Calcu_ProEntRecsActualPaymentSumTotal", {"proEntRecsActualPaymentSumTotal"}},
        {"Calcu_AllStockProductTotal", {"SumTotal"}},
        {"Calcu_IncomeAndPaymentTotalByDay", {"dayIncome3", "dayPayment3", "Cha"}},
        {"Calcu_IncomeAndPaymentTotal", {"incomeTotal", "paymentTotal", "chae"}},
        {"Calcu_IncomeAndPaymentByMonth", {"月收入", "月支出", "差额(收－支)"}},
        {"Calcu_IncomeAndPaymentByQuarter", {"季度收入", "季度支出", "差额(收－支)"}},
        {"Calcu_IncomeAndPaymentByYear", {"年总收入", "年总支出", "差额(收－支)"}},
        {"Calcu_EmployeeSaleByMonth", m},
        {"Calcu_EmployeeSaleByQuarter", q},
        {"Qry_EmployeeOrderSumTotalAndCount", {"销售总额", "平均每单成交额"}},
        {"Calcu_SaledProductSumTotalByMonth", m},
        {"Calcu_SaledProductSumTotalByQuarter", q},
        {"Calcu_SaledProductSumTotalAndAmountTotal", {"销售额"}},
        {"Calcu_EnterProductsSumTotalByMonth", m},
        {"Calcu_EnterProductSumTotalAndAmountTotal", {"进货额"}},
        {"Calcu_StockProductExpState", {"库存金额"}},
        {"Calcu_StockProductDisableExp", {"库存金额"}},
        {"Calcu_StockProductHasEnterExpLimit", {"库存金额"}},
        {"Qry_StockProductPan", {"单价", "金额"}},
        {"Class_StoPro_Save", {"price"}},
        {"Qry_Temp_OrderDetAll", {"单价", "金额"}},
        {"Qry_Temp_ProductEnterAll", {"单价", "金额"}},
        {"Qry_Temp_ProductEnterDetAll", {"单价", "金额"}},
        {"Calcu_OrderActualIncomeAndSumTotal", {"sumTotal", "actualIncome"}},
        {"Calcu_ProEntRecActualPayAndSumTotal", {"sumTotal", "actualPayment"}},
    };
    // A query missing from the hash gives an empty list, which means none of its columns may come
    // back as money.
    return money.value(query);
}

// Checks the value types of the first row only, so it needs at least one row; contract() calls it
// only when rows > 0.
QStringList moneyColumns(db::Recordset &rs)
{
    QStringList names;
    rs.MoveFirst();
    for (int c = 0; c < rs.fieldCount(); ++c)
        if (rs.value(c).metaType() == QMetaType::fromType<db::Currency>())
            names << rs.fieldName(c);
    return names;
}

} // namespace

// Two makers, one supplier, four customers, two salesmen, three products, three orders
// (two in 2003, one of them timed in the afternoon), two goods-in records in 2003, one
// receipt and one payment on 2003-03-06, five stock lots (expired, in warning, far off,
// none, expiring today) and two lines in each scratch table.
class TstSavedQueries : public QObject {
    Q_OBJECT
    FixedClock m_clock; // "today" is one fixed day for every case
    // Holds the database folder for the whole run; cleanupTestCase resets it after the last case.
    std::unique_ptr<TestFolder> m_folder;

private slots:
    // The connection is opened before the script runs, and every insert happens inside one
    // transaction that is committed at the end.
    void initTestCase()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        auto &c = conn();
        c.BeginTrans();
        c.ExecuteScript(QStringLiteral(R"(
            INSERT INTO manufacturer (manufacturerID, suo, name) VALUES (1, 'MA', '生产商甲'), (2, 'MB', '生产商乙');
            INSERT INTO supplier (supplierID, suo, name) VALUES (1, 'SA', '供应商甲');
            INSERT INTO customer (customerID, suo, name) VALUES
                (1, 'AB1', '客户一'), (2, 'AB2', '客户二'), (3, 'X%Y', '客户三'), (4, 'XZY', '客户四');
            INSERT INTO employee (employeeID, suo, name, marriage, birthday, employDate) VALUES
                (1, 'E1', '张三', 1, '1980-01-01 00:00:00', '2000-05-01 00:00:00'),
                (2, 'E2', '李四', 0, NULL, NULL);
            INSERT INTO productDes (productDesID, suo, name, manufacturerID, stands, ExpLimit, unit) VALUES
                (1, 'P1', '产品一', 1, 'S-1', 30, '个'), (2, 'P2', '产品二', 2, 'S-2', 10, '盒'),
                (3, 'Q1', '产品三', 1, 'S-3', 0, '只');
            INSERT INTO operator (operatorID, name, password, roleID) VALUES ('op2', '操作员乙', 'x', 1);
            INSERT INTO "order" (orderID, orderDate, outDate, customerID, employeeID, actualIncome,
                                 fundStateID, systemDate, operatorID) VALUES
                (1, '2003-03-05 00:00:00', '2003-03-05 00:00:00', 1, 1, 10, 6, '2003-03-05 09:00:00', 'admin'),
                (2, '2003-07-20 14:30:00', '2003-07-20 00:00:00', 2, 2, 5, 4, '2003-07-20 14:30:00', 'admin'),
                (3, '2004-01-10 00:00:00', '2004-01-10 00:00:00', 1, 1, 0, 5, '2004-01-10 08:00:00', 'op2');
            INSERT INTO orderDet (orderID, productDesID, price, quantity, exp, supplierID, lot) VALUES
                (1, 1, 12.5, 2, NULL, 1, 'L1'), (1, 2, 1.1, 3, NULL, 1, 'L2'),
                (2, 1, 5, 1, NULL, 1, 'L1'), (3, 2, 2, 2, NULL, 1, 'L2');
            INSERT INTO IncomeRecord (orderID, incomeAmount, incomeDate, processer, operatorID, systemDate) VALUES
                (1, 10, '2003-03-06 00:00:00', '王', 'admin', '2003-03-06 10:00:00'),
                (2, 5, '2003-07-21 00:00:00', '赵', 'op2', '2003-07-21 10:00:00');
            INSERT INTO productEnterRecord (productEnterRecordID, enterDate, "check", actualPayment,
                                           fundStateID, supplierID, systemDate, operatorID) VALUES
                (1, '2003-02-01 00:00:00', 1, 20, 3, 1, '2003-02-01 09:00:00', 'admin'),
                (2, '2003-08-15 00:00:00', 1, 0, 2, 1, '2003-08-15 09:00:00', 'admin');
            INSERT INTO productEnterRecordDet (productEnterRecordID, productDesID, quantity, price, exp, lot) VALUES
                (1, 1, 10, 3, NULL, 'L1'), (1, 2, 5, 2, NULL, 'L2'), (2, 1, 4, 3.5, NULL, 'L3');
            INSERT INTO PaymentRecord (productEnterRecordID, paymentAmount, payDate, processer, operatorID, systemDate) VALUES
                (1, 20, '2003-03-06 00:00:00', '钱', 'admin', '2003-03-06 11:00:00');
            INSERT INTO Temp_OrderDet VALUES
                (1, '产品一', 2, 12.5, 'S-1', '1899-12-30 00:00:00', 'L1', '生产商甲', '供应商甲', 7),
                (2, '产品二', 3, 1.1, 'S-2', '2030-05-01 00:00:00', 'L2', '生产商乙', '供应商甲', 8);
            INSERT INTO Temp_ProductEnter VALUES
                (1, '产品一', 10, 3, 'S-1', '1899-12-30 00:00:00', 'L1', '生产商甲', 1),
                (2, '产品二', 5, 2, 'S-2', '2030-05-01 00:00:00', 'L2', '生产商乙', 2);
        )"));
        // The stock lots are inserted with bound values because their expiry dates come from
        // todayPlus and change with the fixed clock.
        const QString lot = QStringLiteral(
            "INSERT INTO stockProduct (stockProductID, productDesID, price, stockQuantity, exp, supplierID, lot, enterDate) "
            "VALUES (?, ?, ?, ?, ?, 1, ?, ?)");
        // Lot 1 expired three days ago; price 3 × quantity 8 gives the 24 that the stock lists
        // expect.
        c.Execute(lot, {1, 1, 3, 8, todayPlus(-3), "L1", "2003-02-01 00:00:00"});
        // Lot 2 expires in five days, and its product has a warning time of 10 days.
        c.Execute(lot, {2, 2, 2, 5, todayPlus(5), "L2", "2003-02-01 00:00:00"});
        // Lot 3 is 100 days from expiry, entered on 2003-08-15 with lot number L3.
        c.Execute(lot, {3, 1, 3.5, 4, todayPlus(100), "L3", "2003-08-15 00:00:00"});
        // Lot 4 has a Null expiry and an empty lot number; the stock-lot finder must match it from
        // a line that passes no expiry.
        c.Execute(lot, {4, 2, 2, 1, QVariant(), "", "2003-02-01 00:00:00"});
        // Lot 5 expires today, so it is listed with expiry figures but not as expired.
        c.Execute(lot, {5, 1, 3, 2, todayPlus(0), "L5", "2003-02-01 00:00:00"});
        c.CommitTrans();
    }

    void cleanupTestCase() { m_folder.reset(); }

    // Every saved query: its parameters as stored, its columns in order, and one column of
    // its rows on the fixture.
    void contract_data()
    {
        // The columns, in order: the query name, its parameters, the expected column names, the
        // row count, the column to read and that column's values joined with '|'.
        QTest::addColumn<QString>("name");
        QTest::addColumn<Params>("params");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("values");

        // Employee 1 was born on 1980-01-01, so the year difference alone gives the age; employee
        // 2 has no birthday and renders as Null.
        const QString age = QString::number(db::today().year() - 1980) + QStringLiteral("|Null");
        // The query name is also the row tag, so a failing case names the query it checked.
        const auto row = [](const char *name, const Params &p, const QStringList &cols, int rows, const QString &col, const QString &vals) {
            QTest::newRow(name) << QString::fromLatin1(name) << p << cols << rows << col << vals;
        };

        // Lists
        row("Qry_CusAll", {}, {"customerID", "单位名称", "suo", "联系人", "联系电话", "地址", "法人代表", "工商执照号", "备注"},
            4, "customerID", "1|2|3|4");
        row("Qry_ManuAll", {}, QStringList{"manufacturerID"} + kPartner, 2, "单位名称", "生产商甲|生产商乙");
        row("Qry_SupAll", {}, QStringList{"supplierID"} + kPartner, 1, "SupplierID", "1");
        row("Qry_EmpAll", {}, {"employeeID", "姓名", "suo", "年龄", "电话", "住址", "E_mail", "出生年月", "婚否", "职位", "雇佣日期", "备注"},
            2, "年龄", age);
        row("Qry_ProDesAll", {}, {"productDesID", "产品名称", "生产商", "suo", "manufacturerID", "规格型号", "单位", "生产许可证号", "注册证号", "效期预警时间", "备注"},
            3, "生产商", "生产商甲|生产商乙|生产商甲");
        // Each 金额 is price × quantity per lot: 3×8=24, 2×5=10, 3.5×4=14, 2×1=2, 3×2=6.
        row("Qry_StoProAll", {}, kStockQuery, 5, "金额", "24|10|14|2|6");
        row("Qry_OperatorAll", {}, {"operatorID", "姓名", "用户级别"}, 2, "姓名", "管理员|操作员乙");
        row("Qry_FundStateOrder", {}, {"fundStateID", "stateDes"}, 3, "stateDes", "款收清|未收|部分收款");
        row("Qry_FundStateEnterRecord", {}, {"fundStateID", "stateDes"}, 3, "fundStateID", "1|2|3");

        // Quick-code lookups
        row("Qry_CusBySuo", {text("X", "ab")}, {"customerID", "单位名称", "suo", "联系人", "联系电话", "地址", "法人代表", "工商执照号", "备注"},
            2, "customerID", "1|2");
        row("Qry_EmpBySuo", {text("X", "e2")}, {"employeeID", "姓名", "suo", "年龄", "电话", "住址", "E_mail", "出生年月", "婚否", "职位", "雇佣日期", "备注"},
            1, "姓名", "李四");
        // This case passes the code with a size of 20 rather than the default of 6.
        row("Qry_ManuBySuo", {text("X", "M", 20)}, QStringList{"manufacturerID"} + kPartner, 2, "manufacturerID", "1|2");
        row("Qry_SupBySuo", {text("X", "sa")}, QStringList{"supplierID"} + kPartner, 1, "supplierID", "1");
        row("Qry_ProDesBySuo", {text("X", "p")}, {"productDesID", "产品名称", "生产商", "suo", "manufacturerID", "规格型号", "单位", "生产许可证号", "注册证号", "效期预警时间", "备注"},
            2, "ProductDesID", "1|2");
        // The code p2 matches product 2's quick code P2, so it finds the two lots of that product,
        // 2 and 4.
        row("Qry_StoProBySuo", {text("X", "p2")}, kStockQuery + QStringList{"stockProductID"}, 2, "stockProductID", "2|4");

        // One document or partner
        row("Qry_OrderIncomeRecord", {integer("pOrderID", 1)}, {"销售单编号", "到款日期", "金额", "经办人", "操作员", "登记日期"},
            1, "金额", "10");
        // The parameter name is compared as written against the stored list, leading bracket
        // included.
        row("Qry_ProEntPayRecord", {integer("[EntRecordID", 1)}, {"进货单编号", "付款日期", "金额", "经办人", "操作员", "登记日期"},
            1, "操作员", "管理员");
        // Appends the customer id to a temporary copy of the range, after StartDate and EndDate.
        row("Qry_OrderByCustomerID", year2003() << integer("PCustomerID", 1),
            {"orderID", "orderDate", "customerID", "employeeID", "actualIncome", "fundStateID"}, 1, "OrderID", "1");
        row("Qry_ProEntRecBySupplierID", year2003() << integer("PSupplierID", 1),
            {"productEnterRecordID", "enterDate", "supplierID", "invoiceCode", "actualPayment", "fundStateID"}, 2, "ProductEnterRecordID", "1|2");

        // Sums
        row("Calcu_CustomerOrderSumTotal", year2003() << integer("PCustomerID", 1), {"CustomerOrderSumTotal"}, 1, "CustomerOrderSumTotal", "28.3");
        row("Calcu_CustomerActualPayTotal", year2003() << integer("PCustomerID", 1), {"CustomerActualPayTotal"}, 1, "CustomerActualPayTotal", "10");
        // Record 1 gives 10×3 + 5×2 = 40, and record 2 gives 4×3.5 = 14, so 54 in all.
        row("Calcu_SupplierProEntRecSumTotal", year2003() << integer("PSupplierID", 1), {"SupplierProEntRecSumTotal"}, 1, "SupplierProEntRecSumTotal", "54");
        row("Calcu_ActualPaySupplierTotal", year2003() << integer("PSupplierID", 1), {"ActualPaySupplierTotal"}, 1, "ActualPaySupplierTotal", "20");
        // An order timed in the afternoon still belongs to its day.
        row("Calcu_OrdersSumTotal", range("2003-07-20", "2003-07-20"), {"OrdersSumTotal"}, 1, "OrdersSumTotal", "5");
        // The actual income of orders 1 and 2 is 10 + 5 = 15.
        row("Calcu_OrdersActualIncomeSumTotal", year2003(), {"OrdersActualIncomeSumToal"}, 1, "OrdersActualIncomeSumToal", "15");
        row("Calcu_ProEntRecsSumTotal", year2003(), {"ProEntRecsSumTotal"}, 1, "ProEntRecsSumTotal", "54");
        row("Calcu_ProEntRecsActualPaymentSumTotal", year2003(), {"proEntRecsActualPaymentSumTotal"}, 1, "proEntRecsActualPaymentSumTotal", "20");
        // The sum of all five lot amounts: 24+10+14+2+6 = 56.
        row("Calcu_AllStockProductTotal", {}, {"SumTotal", "amountTotal", "stockProductCount"}, 1, "SumTotal", "56");

        // Analyses
        row("Calcu_IncomeAndPaymentTotalByDay", year2003(), {"data3", "dayIncome3", "dayPayment3", "Cha"}, 2, "Cha", "-10|5");
        // The whole year gives 15 income less 20 payment, which is -5.
        row("Calcu_IncomeAndPaymentTotal", year2003(), {"incomeTotal", "paymentTotal", "chae"}, 1, "chae", "-5");
        row("Calcu_IncomeAndPaymentByMonth", year2003(), {"月份", "月收入", "月支出", "差额(收－支)"}, 2, "月份", "2003年3月|2003年7月");
        row("Calcu_IncomeAndPaymentByQuarter", year2003(), {"季度", "季度收入", "季度支出", "差额(收－支)"}, 2, "季度", "2003年第1季度|2003年第3季度");
        row("Calcu_IncomeAndPaymentByYear", year2003(), {"年总收入", "年总支出", "差额(收－支)"}, 1, "年总收入", "15");
        // In March employee 1 sold order 1 for 28.3, and employee 2 had no sales that month, which
        // shows as 0.
        row("Calcu_EmployeeSaleByMonth", year2003(), months("业务员姓名"), 2, "第3月份", "28.3|0");
        row("Calcu_EmployeeSaleByQuarter", year2003(), quarters("业务员姓名"), 2, "第3季度", "0|5");
        row("Qry_EmployeeOrderSumTotalAndCount", year2003(), {"业务员姓名", "销售单数", "销售总额", "平均每单成交额"}, 2, "销售总额", "28.3|5");
        // Order 1's lines in March: product one 12.5×2 = 25 and product two 1.1×3 = 3.3.
        row("Calcu_SaledProductSumTotalByMonth", year2003(), months("产品名称"), 2, "第3月份", "25|3.3");
        row("Calcu_SaledProductAmountTotalByMonth", year2003(), months("产品名称"), 2, "第7月份", "1|0");
        row("Calcu_SaledProductSumTotalByQuarter", year2003(), quarters("产品名称"), 2, "第1季度", "25|3.3");
        // Product one sold 2 + 1 units over orders 1 and 2, and product two sold 3 units in order
        // 1.
        row("Calcu_SaledProductSumTotalAndAmountTotal", year2003(), {"产品名称", "销售量", "单位", "销售额"}, 2, "销售量", "3|3");
        row("Calcu_EnterProductsSumTotalByMonth", year2003(), months("产品名称"), 2, "第8月份", "14|0");
        row("Calcu_EnterProductsAmountTotalByMonth", year2003(), months("产品名称"), 2, "第2月份", "10|5");
        // Product one came in as 30 + 14 = 44 over two records, and product two as 10.
        row("Calcu_EnterProductSumTotalAndAmountTotal", year2003(), {"产品名称", "进货量", "单位", "进货额"}, 2, "进货额", "44|10");

        // Stock lists: lot 1 expired three days ago, lot 2 is five days off with ten warning
        // days, lot 3 is far off, lot 4 has no expiry, lot 5 may still be sold today.
        row("Calcu_StockProductExpState", {}, kExpiry, 4, "库存编号", "1|2|3|5");
        // Lot 1 is the only expired lot, since lot 5 expires today and lot 4 has no expiry.
        row("Calcu_StockProductDisableExp", {}, kExpiry, 1, "库存编号", "1");
        // Days to expiry less warning days: lot 2 gives 5 − 10 = −5, and lot 5 gives 0 − 30 = −30.
        row("Calcu_StockProductHasEnterExpLimit", {}, kExpiry, 2, "距效期预警天数", "-5|-30");
        row("Qry_StockProductPan", {}, {"库存编号", "产品名称", "规格", "单位", "批号", "单价", "库存量", "金额", "效期"},
            5, "金额", "24|10|14|2|6");
        // Passes no expiry, an empty lot number with size 1 and a time of 10:00 on the entry day,
        // and still finds lot 4.
        row("Class_StoPro_Save",
            {integer("ProDesID", 2), money("Pri", "2"), date("Ex", QDateTime()), integer("SupID", 1), text("Lo", "", 1),
             date("Ent", QDateTime(QDate(2003, 2, 1), QTime(10, 0)))},
            {"stockProductID", "productDesID", "price", "stockQuantity", "exp", "supplierID", "lot", "enterDate"}, 1, "stockProductID", "4");

        // Scratch tables and report views
        row("Qry_Temp_OrderDetAll", {}, kVoucherOrder, 2, "金额", "25|3.3");
        row("Qry_Temp_ProductEnterAll", {}, kVoucherEnter, 2, "效期", "1899-12-30 00:00:00|2030-05-01 00:00:00");
        row("Qry_Temp_ProductEnterDetAll", {}, kVoucherEnter, 2, "金额", "30|10");
        // Per order: 28.3 for order 1, 5×1 for order 2 and 2×2 = 4 for order 3.
        row("Calcu_OrderActualIncomeAndSumTotal", {}, {"orderID", "sumTotal", "actualIncome"}, 3, "sumTotal", "28.3|5|4");
        row("Calcu_ProEntRecActualPayAndSumTotal", {}, {"productEnterRecordID", "sumTotal", "actualPayment"}, 2, "sumTotal", "40|14");
    }

    // The stored parameter names are compared with the names passed, so a renamed or reordered
    // parameter fails here before the query runs.
    void contract()
    {
        QFETCH(QString, name);
        QFETCH(Params, params);
        QFETCH(QStringList, columns);
        QFETCH(int, rows);
        QFETCH(QString, column);
        QFETCH(QString, values);

        QStringList names;
        for (const db::Parameter &p : params)
            names << p.name;
        // The names must match in count, order and exact spelling.
        QCOMPARE(db::Command::resolveSavedQuery(conn(), name).params, names);

        auto rs = run(name, params);
        QCOMPARE(columnNames(*rs), columns);
        QCOMPARE(rs->RecordCount(), rows);
        QCOMPARE(columnValues(*rs, column), values);
        if (rows > 0)
            QCOMPARE(moneyColumns(*rs), expectedMoney(name));
    }

    // Prefix, any case, % and _ taken as they are; the empty code matches everything.
    void quickCodes_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ids");
        // An empty code matches every customer.
        QTest::newRow("empty") << "Qry_CusBySuo" << "" << "1|2|3|4";
        QTest::newRow("prefix, lower case") << "Qry_CusBySuo" << "ab" << "1|2";
        QTest::newRow("whole code") << "Qry_CusBySuo" << "AB2" << "2";
        // x% matches only 'X%Y', so the percent sign is a literal character and not a wildcard.
        QTest::newRow("percent is literal") << "Qry_CusBySuo" << "x%" << "3";
        // If the underscore were a wildcard it would match 'XZY'; the expected result is no rows.
        QTest::newRow("underscore is literal") << "Qry_CusBySuo" << "X_Y" << "";
        QTest::newRow("not inside the code") << "Qry_CusBySuo" << "B1" << "";
        QTest::newRow("longer than the code") << "Qry_CusBySuo" << "AB12" << "";
        // The stock lookup matches the product's quick code, P1, which finds lots 1, 3 and 5.
        QTest::newRow("stock by product code") << "Qry_StoProBySuo" << "p1" << "1|3|5";
        QTest::newRow("stock, empty code") << "Qry_StoProBySuo" << "" << "1|2|3|4|5";
    }

    void quickCodes()
    {
        QFETCH(QString, query);
        QFETCH(QString, code);
        QFETCH(QString, ids);
        auto rs = run(query, {text("X", code)});
        // Reads the first column, which holds the id in both queries.
        QCOMPARE(columnValues(*rs, rs->fieldName(0)), ids);
    }

    // The lookups search the quick-code index instead of reading the whole table.
    void quickCodesUseTheIndex_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("index");
        QTest::newRow("customers") << "Qry_CusBySuo" << "customer_suo";
        QTest::newRow("employees") << "Qry_EmpBySuo" << "employee_suo";
        QTest::newRow("makers") << "Qry_ManuBySuo" << "manufacturer_suo";
        QTest::newRow("suppliers") << "Qry_SupBySuo" << "supplier_suo";
        QTest::newRow("products") << "Qry_ProDesBySuo" << "productDes_suo";
        QTest::newRow("stock lots") << "Qry_StoProBySuo" << "productDes_suo";
    }

    // Asks SQLite for the plan of the stored SQL with "AB" bound, then looks for a range search on
    // the named index.
    void quickCodesUseTheIndex()
    {
        QFETCH(QString, query);
        QFETCH(QString, index);
        const QString sql = db::Command::resolveSavedQuery(conn(), query).sql;
        const QStringList steps = planSteps(*db::query(conn(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql, {QStringLiteral("AB")}));
        const QString all = steps.join(QLatin1Char('\n'));
        // Accepts the plan text SQLite prints for a range search on the index, whether or not the
        // index is covering.
        QVERIFY2(all.contains(QStringLiteral("USING INDEX %1 (suo>? AND suo<?)").arg(index))
                     || all.contains(QStringLiteral("USING COVERING INDEX %1 (suo>? AND suo<?)").arg(index)),
                 qPrintable(all));
        // Rejects a full scan of any of the five partner and product tables.
        QVERIFY2(!all.contains(QRegularExpression(QStringLiteral("SCAN (customer|employee|manufacturer|supplier|productDes)\\b"))),
                 qPrintable(all));
    }

    // The sums and totals return their one row with a Null column when nothing falls in the
    // range, so the callers can tell "nothing" from 0.
    void nullSumOnEmptyRange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Params>("params");
        // The fixture has no data in 1990, so every query in this list has nothing to add up.
        const Params empty = range("1990-01-01", "1990-12-31");
        QTest::newRow("Calcu_OrdersSumTotal") << "Calcu_OrdersSumTotal" << empty;
        QTest::newRow("Calcu_OrdersActualIncomeSumTotal") << "Calcu_OrdersActualIncomeSumTotal" << empty;
        QTest::newRow("Calcu_ProEntRecsSumTotal") << "Calcu_ProEntRecsSumTotal" << empty;
        QTest::newRow("Calcu_ProEntRecsActualPaymentSumTotal") << "Calcu_ProEntRecsActualPaymentSumTotal" << empty;
        // Customer 3 has no orders at all, so even the 2003 range is empty for it.
        QTest::newRow("Calcu_CustomerOrderSumTotal, customer without orders")
            << "Calcu_CustomerOrderSumTotal" << (year2003() << integer("PCustomerID", 3));
        // Params(empty) makes a copy, so the shared range keeps its two parameters for the rows
        // that follow.
        QTest::newRow("Calcu_CustomerActualPayTotal") << "Calcu_CustomerActualPayTotal" << (Params(empty) << integer("PCustomerID", 1));
        QTest::newRow("Calcu_SupplierProEntRecSumTotal") << "Calcu_SupplierProEntRecSumTotal" << (Params(empty) << integer("PSupplierID", 1));
        QTest::newRow("Calcu_ActualPaySupplierTotal") << "Calcu_ActualPaySupplierTotal" << (Params(empty) << integer("PSupplierID", 1));
        QTest::newRow("Calcu_IncomeAndPaymentTotal") << "Calcu_IncomeAndPaymentTotal" << empty;
        QTest::newRow("Calcu_IncomeAndPaymentByYear") << "Calcu_IncomeAndPaymentByYear" << empty;
    }

    void nullSumOnEmptyRange()
    {
        QFETCH(QString, name);
        QFETCH(Params, params);
        auto rs = run(name, params);
        QCOMPARE(rs->RecordCount(), 1);
        // Only the first column is checked for Null.
        QVERIFY(db::Recordset::isNullValue(rs->value(0)));
    }

    // Periods without figures get no row, so an empty year reaches the caller as no rows.
    void noRowsOnEmptyRange_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"Calcu_IncomeAndPaymentTotalByDay", "Calcu_IncomeAndPaymentByMonth", "Calcu_IncomeAndPaymentByQuarter",
                              "Calcu_EmployeeSaleByMonth", "Qry_EmployeeOrderSumTotalAndCount", "Calcu_SaledProductSumTotalByMonth",
                              "Calcu_EnterProductSumTotalAndAmountTotal"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void noRowsOnEmptyRange()
    {
        QFETCH(QString, name);
        // Each query must return no rows at all, not one row of zeros or Nulls.
        QCOMPARE(run(name, range("1990-01-01", "1990-12-31"))->RecordCount(), 0);
    }

    // Removes every lot inside a transaction, runs the total and the expiry list, then rolls back
    // so the other cases still see the five lots.
    void emptyStockTotal()
    {
        conn().BeginTrans();
        conn().Execute(QStringLiteral("DELETE FROM stockProduct"));
        auto rs = run(QStringLiteral("Calcu_AllStockProductTotal"));
        // The values are read before the rollback and compared after it; QCOMPARE returns from the
        // function when it fails, so comparing earlier could leave the transaction open.
        const db::Currency sum = rs->currency(QStringLiteral("SumTotal"));
        const qint32 amount = rs->intValue(QStringLiteral("amountTotal"));
        const qint32 count = rs->intValue(QStringLiteral("stockProductCount"));
        const int expiring = run(QStringLiteral("Calcu_StockProductExpState"))->RecordCount();
        conn().RollbackTrans();
        QCOMPARE(rs->RecordCount(), 1);
        // The total must be 0 and not Null, unlike the ranged sums in nullSumOnEmptyRange.
        QCOMPARE(sum, db::Currency::fromInt(0));
        QCOMPARE(amount, 0);
        QCOMPARE(count, 0);
        QCOMPARE(expiring, 0);
    }

    // The goods-in booking adds to the lot that is equal in every respect; a lot without
    // expiry (Null) is equal to a line that passes the zero date.
    void stockLotFinder_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QDateTime>("exp");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QDateTime>("entered");
        QTest::addColumn<QString>("found");
        // Matches lot 1's expiry date, which was set by todayPlus(-3) at midnight.
        const QDateTime lot1Exp(db::today().addDays(-3), QTime(0, 0));
        const QDateTime feb1(QDate(2003, 2, 1), QTime(0, 0));
        QTest::newRow("equal lot") << 1 << "3" << lot1Exp << "L1" << feb1 << "1";
        // The lot number is matched without regard to case.
        QTest::newRow("lot number in other case") << 1 << "3" << lot1Exp << "l1" << feb1 << "1";
        // Only the entry day counts, so one hour later on the same day still finds lot 1.
        QTest::newRow("entered later that day") << 1 << "3" << lot1Exp << "L1" << feb1.addSecs(3600) << "1";
        // The price must match exactly, so 3.0001 finds no lot.
        QTest::newRow("other price") << 1 << "3.0001" << lot1Exp << "L1" << feb1 << "";
        QTest::newRow("other entry day") << 1 << "3" << lot1Exp << "L1" << feb1.addDays(1) << "";
        QTest::newRow("no expiry given, lot has one") << 1 << "3" << QDateTime() << "L1" << feb1 << "";
        // Lot 4 has a Null expiry and an empty lot number, and a line with neither finds it.
        QTest::newRow("no expiry on either side") << 2 << "2" << QDateTime() << "" << feb1 << "4";
        QTest::newRow("expiry given, lot has none") << 2 << "2" << lot1Exp << "" << feb1 << "";
    }

    void stockLotFinder()
    {
        QFETCH(int, product);
        QFETCH(QString, price);
        QFETCH(QDateTime, exp);
        QFETCH(QString, lot);
        QFETCH(QDateTime, entered);
        QFETCH(QString, found);
        auto rs = run(QStringLiteral("Class_StoPro_Save"),
                      {integer("ProDesID", product), money("Pri", price), date("Ex", exp), integer("SupID", 1),
                       text("Lo", lot, std::max(1, int(lot.size()))), date("Ent", entered)});
        QCOMPARE(columnValues(*rs, QStringLiteral("stockProductID")), found);
    }

    // The line windows change "数量" through the views, and rows are deleted through them;
    // the scratch table follows and the other rows stay as they were.
    void scratchViewsWriteThrough_data()
    {
        // The columns are the view, the scratch table it reads, the key column used to find the
        // second line and that line's key value.
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("keyValue");
        QTest::newRow("order lines") << "Qry_Temp_OrderDetAll" << "Temp_OrderDet" << "stockProductID" << 8;
        QTest::newRow("goods-in lines") << "Qry_Temp_ProductEnterAll" << "Temp_ProductEnter" << "proDesID" << 2;
    }

    void scratchViewsWriteThrough()
    {
        QFETCH(QString, view);
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(int, keyValue);
        auto &c = conn();
        // Reads quantities from the table itself in ID order, so the checks do not depend on the
        // view.
        const auto quantities = [&] {
            return columnValues(*db::query(c, QStringLiteral("SELECT quantity FROM %1 ORDER BY ID").arg(table)),
                                QStringLiteral("quantity"));
        };
        // Taken before the transaction, so it holds the fixture values: order lines "2|3" and
        // goods-in lines "10|5".
        const QString before = quantities();
        c.BeginTrans();
        auto rs = db::queryForUpdate(c, view, {}, {}, {QStringLiteral("序号")});
        // Money and dates keep their types; the first line has no expiry.
        QCOMPARE(rs->value(QStringLiteral("单价")).metaType(), QMetaType::fromType<db::Currency>());
        // The first line's expiry is stored as 1899-12-30, which dateOrZero must give back as a
        // null QDate.
        QCOMPARE(rs->dateOrZero(rs->fieldName(6)), QDate());
        QVERIFY(rs->Find(key, keyValue));
        // Raises the second line's quantity by 4: 3 becomes 7 for the order lines and 5 becomes 9
        // for the goods-in lines.
        rs->setValue(QStringLiteral("数量"), rs->intValue(QStringLiteral("数量")) + 4);
        rs->Update();
        const QString afterUpdate = quantities();
        // Reads the rows again so that 金额 is computed from the new quantity, then finds the same
        // line again.
        rs->Requery();
        QVERIFY(rs->Find(key, keyValue));
        // The new amount is 7 × 1.1 = 7.7 for the order lines, or 9 × 2 = 18 for the goods-in
        // lines.
        const QString amount = render(rs->value(QStringLiteral("金额")));
        // Deletes through the view by key; the table must lose that row and keep the other one
        // unchanged.
        c.Execute(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(view, key), {keyValue});
        const int leftAfterDelete = c.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2=?").arg(table, key), {keyValue}).toInt();
        const QString remaining = quantities();
        // Deleting every row through the view must empty the scratch table as well.
        c.Execute(QStringLiteral("DELETE FROM %1").arg(view));
        const int leftAfterEmptying = c.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
        // The rollback comes before any QCOMPARE, because a failed comparison returns from the
        // function.
        c.RollbackTrans();

        const QStringList q = before.split(QLatin1Char('|'));
        // Only the second quantity changes, by +4; the first stays as it was before.
        QCOMPARE(afterUpdate, q[0] + QLatin1Char('|') + QString::number(q[1].toInt() + 4));
        QCOMPARE(amount, view == QLatin1String("Qry_Temp_OrderDetAll") ? QStringLiteral("7.7") : QStringLiteral("18"));
        QCOMPARE(leftAfterDelete, 0);
        QCOMPARE(remaining, q[0]);
        QCOMPARE(leftAfterEmptying, 0);
    }
};

// Runs the test object without a GUI application; the .moc file included after it supplies the
// meta-object code for the class declared in this source file.
QTEST_GUILESS_MAIN(TstSavedQueries)
#include "tst_savedqueries.moc"
