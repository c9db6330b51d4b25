#pragma once

// What the benches of the business classes share: three years of business (2003 to 2005) in
// the program's database, the two sides of a case (a list, a query or a report command of the
// program; a statement read whole by SQLite), and the comparison, which checks that both
// sides give the same rows before it times them.
#include "databasebuilder.h"
#include "dbtool.h"
#include "dbvalues.h"
#include "dereport.h"
#include "programfolder.h"
#include "rawsqlite.h"
#include "rawstatements.h"
#include "recordset.h"
#include "stockproduct.h"

#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

// 50 makers, 40 suppliers, 300 customers, 25 salesmen, 2,000 products; 250,000 orders of four
// lines, numbered in date order; two orders in three paid (one in full, one in half) a week
// later; 50,000 goods-in records of six lines, paid the same way three days later.
inline const char *const kBusinessFill = R"(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)
INSERT INTO manufacturer (manufacturerID, suo, name) SELECT i, 'M' || i, '生产商' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO supplier (supplierID, suo, name) SELECT i, 'S' || i, '供应商' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
INSERT INTO customer (customerID, suo, name) SELECT i, 'C' || i, '客户' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25)
INSERT INTO employee (employeeID, suo, name) SELECT i, 'E' || i, '业务员' || i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO productDes (productDesID, suo, name, manufacturerID, unit)
SELECT i, 'P' || i, '产品' || i, 1 + i % 50, '个' FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)
INSERT INTO orderDet (orderID, productDesID, price, quantity, exp, supplierID, lot)
SELECT i / 4 + 1, 1 + (i * 7919) % 2000, ROUND(1 + ((i * 104729) % 99999) / 100.0 + (i % 7) / 10000.0, 4),
       1 + (i * 31) % 50, NULL, 1 + i % 40, 'L' || (i % 100) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250000)
INSERT INTO "order" (orderID, orderDate, outDate, customerID, employeeID, actualIncome, fundStateID, systemDate, operatorID)
SELECT i, d, d, 1 + (i * 17) % 300, 1 + (i * 13) % 25, 0, 5, d, 'admin'
FROM (SELECT i, datetime('2003-01-01', '+' || ((i - 1) * 1095 / 250000) || ' days', '+' || (i % 36000) || ' seconds') AS d
      FROM n);
INSERT INTO IncomeRecord (orderID, incomeAmount, incomeDate, processer, operatorID, systemDate)
SELECT o.orderID, CASE o.orderID % 3 WHEN 1 THEN t.total ELSE ROUND(t.total / 2, 2) END,
       datetime(o.orderDate, '+7 days'), '经办', 'admin', datetime(o.orderDate, '+7 days')
FROM "order" o
JOIN (SELECT orderID, ROUND(SUM(price * quantity), 4) AS total FROM orderDet GROUP BY orderID) t ON t.orderID = o.orderID
WHERE o.orderID % 3 <> 0;
UPDATE "order" SET actualIncome = (SELECT incomeAmount FROM IncomeRecord r WHERE r.orderID = "order".orderID),
                   fundStateID = CASE orderID % 3 WHEN 1 THEN 4 ELSE 6 END
WHERE orderID % 3 <> 0;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299999)
INSERT INTO productEnterRecordDet (productEnterRecordID, productDesID, quantity, price, exp, lot)
SELECT i / 6 + 1, 1 + (i * 7907) % 2000, 10 + (i * 37) % 200, ROUND(0.5 + ((i * 104723) % 79999) / 100.0, 4), NULL,
       'L' || (i % 100) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000)
INSERT INTO productEnterRecord (productEnterRecordID, enterDate, "check", actualPayment, fundStateID, supplierID,
                                systemDate, operatorID)
SELECT i, d, 1, 0, 2, 1 + (i * 11) % 40, d, 'admin'
FROM (SELECT i, datetime('2003-01-01', '+' || ((i - 1) * 1095 / 50000) || ' days', '+' || (i % 36000) || ' seconds') AS d
      FROM n);
INSERT INTO PaymentRecord (productEnterRecordID, paymentAmount, payDate, processer, operatorID, systemDate)
SELECT r.productEnterRecordID, CASE r.productEnterRecordID % 3 WHEN 1 THEN t.total ELSE ROUND(t.total / 3, 2) END,
       datetime(r.enterDate, '+3 days'), '经办', 'admin', datetime(r.enterDate, '+3 days')
FROM productEnterRecord r
JOIN (SELECT productEnterRecordID, ROUND(SUM(price * quantity), 4) AS total
      FROM productEnterRecordDet GROUP BY productEnterRecordID) t ON t.productEnterRecordID = r.productEnterRecordID
WHERE r.productEnterRecordID % 3 <> 0;
UPDATE productEnterRecord
SET actualPayment = (SELECT paymentAmount FROM PaymentRecord p WHERE p.productEnterRecordID = productEnterRecord.productEnterRecordID),
    fundStateID = CASE productEnterRecordID % 3 WHEN 1 THEN 1 ELSE 3 END
WHERE productEnterRecordID % 3 <> 0;
COMMIT;
)";

// The program's database in dir with the business above (and extra, when given), and the
// shared connection open on it. Returns the database's path.
inline QString openBusinessDatabase(const QString &dir, const char *extra = nullptr)
{
    db::DatabaseBuilder::build(dir);
    db::ProgramFolder::setForTesting(dir);
    const QString path = db::ProgramFolder::file(QStringLiteral("data/data.mdb"));
    {
        Raw raw(path);
        QElapsedTimer fill;
        fill.start();
        raw.exec(kBusinessFill);
        if (extra)
            raw.exec(extra);
        std::printf("fill: seconds=%.1f\n", fill.elapsed() / 1000.0);
    }
    biz::SharedDBTool() = std::make_unique<biz::DBTool>();
    biz::SharedDBTool()->setConnectionString(path);
    biz::SharedDBTool()->OpenConnection();
    return path;
}

// What a side gives for the check that both give the same: each row's values as text, so
// that the program's typed values and SQLite's compare. Numbers as exact ten-thousandths,
// dates as stored.
using Rows = QList<QStringList>;

inline const QString kNull = QStringLiteral("<Null>");

inline QString numberText(db::Currency value)
{
    return QString::number(value.raw());
}

inline QString cellText(const QVariant &v)
{
    if (db::Recordset::isNullValue(v) && v.typeId() != QMetaType::QDateTime)
        return kNull;
    if (v.metaType() == QMetaType::fromType<db::Currency>())
        return numberText(v.value<db::Currency>());
    switch (v.typeId()) {
    case QMetaType::Double: return numberText(db::Currency::fromDouble(v.toDouble()));
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool: return numberText(db::Currency::fromInt(v.toLongLong()));
    case QMetaType::QDateTime: return db::toDbText(v.toDateTime());
    default: return v.toString();
    }
}

inline QString cellText(sqlite3_stmt *s, int c)
{
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_NULL: return kNull;
    case SQLITE_INTEGER: return numberText(db::Currency::fromInt(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT: return numberText(db::Currency::fromDouble(sqlite3_column_double(s, c)));
    default: return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)));
    }
}

// A result set's rows in its order; none for no result set.
inline Rows rowsOf(const db::RecordsetPtr &rs)
{
    Rows rows;
    for (int r = 0; rs && r < rs->RecordCount(); ++r) {
        QStringList row;
        for (int c = 0; c < rs->fieldCount(); ++c)
            row << cellText(rs->valueAt(r, c));
        rows << row;
    }
    return rows;
}

// One row of figures a member returns.
inline Rows figures(std::initializer_list<QVariant> values)
{
    QStringList row;
    for (const QVariant &v : values)
        row << cellText(v);
    return {row};
}

// Binds the values in order (text, whole number or real); they stay bound for every run.
inline sqlite3_stmt *bound(sqlite3_stmt *s, std::initializer_list<QVariant> values)
{
    int i = 0;
    for (const QVariant &v : values) {
        ++i;
        switch (v.typeId()) {
        case QMetaType::QString: {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Double: sqlite3_bind_double(s, i, v.toDouble()); break;
        default: sqlite3_bind_int64(s, i, v.toLongLong());
        }
    }
    return s;
}

// Reads every value of every row, as a result set does, and resets; with out, keeps them too.
inline void readRows(const Raw &raw, sqlite3_stmt *s, Rows *out = nullptr)
{
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            if (out)
                row << cellText(s, c);
            else if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                sqlite3_column_text(s, c);
            else
                sqlite3_column_double(s, c);
        }
        if (out)
            *out << row;
    }
    if (rc != SQLITE_DONE || sqlite3_reset(s) != SQLITE_OK)
        raw.fail();
}

// A day as a built query's statement writes it.
inline QString dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

inline const char *const kMarchStart = "2004-03-01";
inline const char *const kMarchEnd = "2004-03-31";
inline const char *const kYearStart = "2004-01-01";
inline const char *const kYearEnd = "2004-12-31";
inline const QDate kMarch1(2004, 3, 1), kMarch31(2004, 3, 31), kJan1(2004, 1, 1), kDec31(2004, 12, 31);

// The best of nine turns of each side, in milliseconds.
inline void timeSides(const std::string &name, const std::function<void()> &project, const std::function<void()> &raw,
                      const char *extra = "")
{
    double best[2] = {1e300, 1e300};
    QElapsedTimer clock;
    for (int n = 0; n < 9; ++n) {
        for (int side = 0; side < 2; ++side) {
            clock.start();
            side == 0 ? project() : raw();
            best[side] = std::min(best[side], clock.nsecsElapsed() / 1e6);
        }
    }
    std::printf("%s: project=%.3fms raw=%.3fms ratio=%.2f%s\n", name.c_str(), best[0], best[1], best[0] / best[1], extra);
    std::fflush(stdout);
}

// A side that, given somewhere to put them, gives its rows for the check.
using Side = std::function<void(Rows *)>;

// A raw side's statement with its values bound, finalized with the last side that reads it:
// a bench that opens one database after another closes each (a handle closed with
// statements left open stays open behind them).
using RawStatement = std::shared_ptr<sqlite3_stmt>;
inline RawStatement prepared(const Raw &raw, const QByteArray &sql, std::initializer_list<QVariant> values = {})
{
    return RawStatement(bound(raw.prepare(sql), values), sqlite3_finalize);
}

// The raw side: a statement read whole on every run.
inline Side rawRows(const Raw &raw, const QByteArray &sql, std::initializer_list<QVariant> values = {})
{
    return [&raw, s = prepared(raw, sql, values)](Rows *out) { readRows(raw, s.get(), out); };
}

// The program's side of a list: a member of a new collection, its rows.
template <class C>
Side listed(void (C::*member)())
{
    return [=](Rows *out) {
        C c;
        (c.*member)();
        if (out)
            *out = rowsOf(c.Recordset());
    };
}

// The program's side of a query, asked as its window asks it (operator and value in variables
// of its own).
template <class C, class... Params, class... Args>
Side asked(void (C::*member)(const QString &, QString &, QVariant &, const QString &, Params...), const char *field,
           const char *op, const QVariant &value, const char *sort, Args... rest)
{
    return [=](Rows *out) {
        C c;
        QString o = QString::fromLatin1(op);
        QVariant v = value;
        (c.*member)(QString::fromLatin1(field), o, v, QString::fromLatin1(sort), rest...);
        if (out)
            *out = rowsOf(c.Recordset());
    };
}

// The program's side of a report command: the command run as its report runs it, the rows of
// its result set.
inline Side command(const QString &name, const std::function<void()> &run)
{
    return [name, run](Rows *out) {
        run();
        if (out)
            *out = rowsOf(biz::deReport().Recordsets(QStringLiteral("rs") + name));
    };
}

// Rows in the order of the statement, or the same rows in any order (a query sorted by a
// column that many rows share).
enum class Match { InOrder, AnyOrder };

// Checks that both sides give the same rows, and ends the bench when they do not; returns
// how many. The rows are let go before any timing: kept, they would weigh on every
// allocation of the side that builds a result set.
inline qsizetype sameRows(const std::string &name, const Side &project, const Side &raw, Match match = Match::InOrder)
{
    Rows mine, theirs;
    project(&mine);
    raw(&theirs);
    if (match == Match::AnyOrder) {
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
    }
    if (mine != theirs) {
        std::fprintf(stderr, "%s: the raw side gives other rows than the program (%lld against %lld)\n", name.c_str(),
                     qlonglong(theirs.size()), qlonglong(mine.size()));
        for (qsizetype r = 0; r < std::max(mine.size(), theirs.size()); ++r) {
            const QStringList a = r < mine.size() ? mine[r] : QStringList(), b = r < theirs.size() ? theirs[r] : QStringList();
            if (a != b) {
                std::fprintf(stderr, "  row %lld: program [%s]\n          raw     [%s]\n", qlonglong(r),
                             qPrintable(a.join(QStringLiteral(" | "))), qPrintable(b.join(QStringLiteral(" | "))));
                break;
            }
        }
        std::exit(1);
    }
    return mine.size();
}

// First checks that both sides give the same rows, then times them.
inline void compare(const std::string &name, const Side &project, const Side &raw, Match match = Match::InOrder)
{
    const std::string rows = " rows=" + std::to_string(sameRows(name, project, raw, match));
    timeSides(name, [&] { project(nullptr); }, [&] { raw(nullptr); }, rows.c_str());
}

// The stock windows' expiry and stock-taking lists, each against its statement from the tables.
inline void compareExpiryLists(const Raw &raw)
{
    using biz::StockProducts;
    compare("list_stock_exp_state", listed(&StockProducts::GetStockProductsExpState), rawRows(raw, withCondition(kExpiry, "")));
    compare("list_stock_expired", listed(&StockProducts::GetStockProductDisableExp),
            rawRows(raw, withCondition(kExpiry, "WHERE days < 0")));
    compare("list_stock_warning", listed(&StockProducts::GetStockProductHasEnterExpLimit),
            rawRows(raw, withCondition(kExpiry, "WHERE days >= 0 AND days <= warning")));
    compare("list_stock_pandian", listed(&StockProducts::StockProductPanDian), rawRows(raw, kPanDian));
}
