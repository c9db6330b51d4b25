#pragma once

// What the benches of the lists and the statistics share: three years of business (2003 to
// 2005) in the program's database, the saved queries on a raw handle, and the comparison.
#include "databasebuilder.h"
#include "dbtool.h"
#include "programfolder.h"
#include "rawsqlite.h"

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

// A saved query's statement on the raw handle, prepared once.
inline sqlite3_stmt *savedQuery(const Raw &raw, const char *name)
{
    sqlite3_stmt *lookup = raw.prepare("SELECT sql FROM saved_query WHERE name = ?");
    sqlite3_bind_text(lookup, 1, name, -1, SQLITE_STATIC);
    if (sqlite3_step(lookup) != SQLITE_ROW)
        raw.fail();
    sqlite3_stmt *s = raw.prepare(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(lookup, 0))));
    sqlite3_finalize(lookup);
    return s;
}

// Binds the texts in order (and the partner after them) and reads every value of every row,
// as a result set does.
inline void readAll(const Raw &raw, sqlite3_stmt *s, std::initializer_list<const char *> texts, int partner = 0)
{
    int i = 0;
    for (const char *text : texts)
        sqlite3_bind_text(s, ++i, text, -1, SQLITE_STATIC);
    if (partner)
        sqlite3_bind_int(s, ++i, partner);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                sqlite3_column_text(s, c);
            else
                sqlite3_column_double(s, c);
    if (rc != SQLITE_DONE || sqlite3_reset(s) != SQLITE_OK)
        raw.fail();
}

// A range (and a partner).
inline void readAll(const Raw &raw, sqlite3_stmt *s, const char *start, const char *end, int partner = 0)
{
    readAll(raw, s, {start, end}, partner);
}

inline const char *const kMarchStart = "2004-03-01 00:00:00";
inline const char *const kMarchEnd = "2004-03-31 00:00:00";
inline const char *const kYearStart = "2004-01-01 00:00:00";
inline const char *const kYearEnd = "2004-12-31 00:00:00";
inline const QDate kMarch1(2004, 3, 1), kMarch31(2004, 3, 31), kJan1(2004, 1, 1), kDec31(2004, 12, 31);

// The best of nine turns of each side, in milliseconds.
inline void compare(const std::string &name, const std::function<void()> &project, const std::function<void()> &raw)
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
    std::printf("%s: project=%.3fms raw=%.3fms ratio=%.2f\n", name.c_str(), best[0], best[1], best[0] / best[1]);
    std::fflush(stdout);
}
