#pragma once

// The benches' large database (bigdata.sql): made afresh in a temporary folder, or copied from
// a program folder that bench_bigdata made (passed as the first argument), so that no bench
// ever writes to a database it was given.
#include "databasebuilder.h"
#include "dbtool.h"
#include "dereport.h"
#include "programfolder.h"
#include "rawsqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <memory>

#ifndef TAVRINO_BIGDATA_SQL
#error "the build names bigdata.sql"
#endif

// Makes the program database in dir and fills it with `lines` order lines' worth of business.
inline void fillBigDatabase(const QString &dir, int lines)
{
    db::DatabaseBuilder::build(dir);
    QFile script(QStringLiteral(TAVRINO_BIGDATA_SQL));
    if (!script.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", TAVRINO_BIGDATA_SQL);
        std::exit(1);
    }
    QByteArray sql = script.readAll();
    sql.replace(":lines:", QByteArray::number(lines));
    Raw raw(dir + QStringLiteral("/data/data.mdb"));
    QElapsedTimer t;
    t.start();
    raw.exec(sql.constData());
    std::printf("fill: lines=%d seconds=%.1f\n", lines, t.elapsed() / 1000.0);
    std::fflush(stdout);
}

// Hand-written statements served by the indexes, shared by the benches; %1 takes a condition
// (see withCondition).

// What each order or goods-in record of a range (and partner) still owes, newest first within
// each partner, partners by name descending.
inline const char *const kCustomerArrears =
    "WITH doc AS MATERIALIZED (SELECT o.orderID, o.orderDate, o.customerID, o.employeeID, o.actualIncome, "
    "(SELECT ROUND(TOTAL(d.price * d.quantity), 4) FROM orderDet d WHERE d.orderID = o.orderID) AS sumTotal "
    "FROM \"order\" o WHERE %1o.orderDate BETWEEN ?1 AND ?2 || ' 23:59:59') "
    "SELECT doc.customerID, c.name, doc.orderID, doc.orderDate, e.name, doc.sumTotal, ROUND(doc.sumTotal - doc.actualIncome, 4) "
    "FROM doc CROSS JOIN customer c ON c.customerID = doc.customerID CROSS JOIN employee e ON e.employeeID = doc.employeeID "
    "WHERE ROUND(doc.sumTotal - doc.actualIncome, 4) <> 0 ORDER BY c.name DESC, doc.orderDate DESC, doc.orderID DESC";
inline const char *const kSupplierArrears =
    "WITH doc AS MATERIALIZED (SELECT r.productEnterRecordID, r.enterDate, r.supplierID, r.actualPayment, "
    "(SELECT ROUND(TOTAL(d.price * d.quantity), 4) FROM productEnterRecordDet d WHERE d.productEnterRecordID = r.productEnterRecordID) "
    "AS sumTotal FROM productEnterRecord r WHERE %1r.enterDate BETWEEN ?1 AND ?2 || ' 23:59:59') "
    "SELECT s.supplierID, s.name, doc.productEnterRecordID, doc.enterDate, doc.sumTotal, ROUND(doc.sumTotal - doc.actualPayment, 4) "
    "FROM doc CROSS JOIN supplier s ON s.supplierID = doc.supplierID "
    "WHERE ROUND(doc.sumTotal - doc.actualPayment, 4) <> 0 ORDER BY s.name DESC, doc.enterDate DESC, doc.productEnterRecordID DESC";
// The stock lists.
inline const char *const kStockAll =
    "SELECT sp.stockProductID, pd.name, pd.suo, pd.stands, sp.price, sp.stockQuantity, ROUND(sp.price * sp.stockQuantity, 4), "
    "pd.unit, sp.lot, sp.exp, sp.enterDate, s.name, m.name "
    "FROM stockProduct sp CROSS JOIN productDes pd ON pd.productDesID = sp.productDesID "
    "JOIN supplier s ON s.supplierID = sp.supplierID JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID "
    "ORDER BY sp.stockProductID";
// The stock window's opening query: lots with an expiry date of the product named "0".
inline const char *const kStockByName =
    "SELECT sp.stockProductID, pd.name, pd.suo, pd.stands, sp.price, sp.stockQuantity, ROUND(sp.price * sp.stockQuantity, 4), "
    "pd.unit, sp.lot, sp.exp, sp.enterDate, s.name, m.name "
    "FROM productDes pd CROSS JOIN stockProduct sp ON sp.productDesID = pd.productDesID "
    "JOIN supplier s ON s.supplierID = sp.supplierID JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID "
    "WHERE pd.name = '0' AND sp.exp IS NOT NULL ORDER BY sp.stockProductID DESC";
inline const char *const kExpiry =
    "SELECT stockProductID, name, stockQuantity, amount, exp, days, warning, days - warning FROM "
    "(SELECT sp.stockProductID, pd.name, sp.stockQuantity, ROUND(sp.price * sp.stockQuantity, 4) AS amount, sp.exp, "
    "CAST(julianday(date(sp.exp)) - julianday(date('now', 'localtime')) AS INTEGER) AS days, pd.ExpLimit AS warning "
    "FROM stockProduct sp CROSS JOIN productDes pd ON pd.productDesID = sp.productDesID WHERE sp.exp IS NOT NULL) %1 "
    "ORDER BY stockProductID";
inline const char *const kPanDian =
    "SELECT sp.stockProductID, pd.name, pd.stands, pd.unit, sp.lot, sp.price, sp.stockQuantity, "
    "ROUND(sp.price * sp.stockQuantity, 4), sp.exp FROM stockProduct sp CROSS JOIN productDes pd ON pd.productDesID = sp.productDesID "
    "ORDER BY sp.stockProductID";

inline QByteArray withCondition(const char *sql, const char *condition)
{
    return QString::fromUtf8(sql).arg(QString::fromUtf8(condition)).toUtf8();
}

// The program folder dir with the full-size database (taken from `given` when that folder
// holds one), pointed at by the program folder, with the shared connection open on it.
// Returns the database's path.
inline QString openBigDatabase(const QString &dir, const QString &given = {})
{
    const QString path = dir + QStringLiteral("/data/data.mdb");
    if (!given.isEmpty() && QFile::exists(given + QStringLiteral("/data/data.mdb"))) {
        db::DatabaseBuilder::build(dir);
        QFile::remove(path);
        if (!QFile::copy(given + QStringLiteral("/data/data.mdb"), path)) {
            std::fprintf(stderr, "cannot copy the database of %s\n", qPrintable(given));
            std::exit(1);
        }
    } else {
        fillBigDatabase(dir, 1000000);
    }
    db::ProgramFolder::setForTesting(dir);
    biz::SharedDBTool() = std::make_unique<biz::DBTool>();
    biz::SharedDBTool()->setConnectionString(path);
    biz::SharedDBTool()->OpenConnection();
    biz::deReport().Initialize();
    return path;
}

// The folder named on the command line, if any.
inline QString givenFolder()
{
    const QStringList args = QCoreApplication::arguments();
    return args.size() > 1 ? args[1] : QString();
}
