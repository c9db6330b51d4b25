/*
 * Seeds the database of the shared connection with a small, fixed business history so that tests
 * can compare totals against figures worked out by hand. It writes master rows with explicit IDs,
 * then seven orders and four goods-in records with their lines, receipts and payments, all inside
 * one BEGIN/COMMIT script. Callers need the shared connection open and the tables empty of these
 * IDs first, because each INSERT names its key.
 */
#include "twoyears.h"

#include "testfolder.h"

namespace fixture {

// The IDs are written out rather than generated, so tests can refer to order 3 or supplier 2
// directly.
void fillTwoYears()
{
    // Each order's actualIncome equals the sum of its IncomeRecord rows: order 3 has 40 = 15 + 25,
    // and orders 4 and 6 have 0 with no receipts. Each goods-in actualPayment equals its
    // PaymentRecord rows: record 2 has 80 = 50 + 30. The line items give the values: order 1 is 4
    // x 12.5 + 3 x 3.3333 = 50 + 9.9999 = 59.9999, received in full. The "order" table name is
    // quoted because ORDER is an SQL keyword.
    testdb::executeScript(QStringLiteral(R"(
        BEGIN;
        INSERT INTO manufacturer (manufacturerID, suo, name) VALUES (1, 'MA', '生产商甲');
        INSERT INTO supplier (supplierID, suo, name) VALUES (1, 'SA', '供应商甲'), (2, 'SB', '供应商乙');
        INSERT INTO customer (customerID, suo, name) VALUES (1, 'CA', '客户甲'), (2, 'CB', '客户乙'), (3, 'CC', '客户丙');
        INSERT INTO employee (employeeID, suo, name) VALUES (1, 'E1', '张三'), (2, 'E2', '李四'), (3, 'E3', '王五');
        INSERT INTO productDes (productDesID, suo, name, manufacturerID, unit) VALUES
            (1, 'P1', '产品一', 1, '个'), (2, 'P2', '产品二', 1, '盒'), (3, 'P3', '产品三', 1, '只');
        INSERT INTO "order" (orderID, orderDate, outDate, customerID, employeeID, actualIncome, fundStateID, systemDate, operatorID) VALUES
            (1, '2003-01-15 09:30:00', '2003-01-15 00:00:00', 1, 1, 59.9999, 4, '2003-01-15 09:30:00', 'admin'),
            (2, '2003-02-28 17:45:00', '2003-02-28 00:00:00', 2, 2, 10, 6, '2003-02-28 17:45:00', 'admin'),
            (3, '2003-04-01 00:00:00', '2003-04-01 00:00:00', 1, 1, 40, 6, '2003-04-01 08:00:00', 'admin'),
            (4, '2003-12-31 23:59:59', '2003-12-31 00:00:00', 2, 1, 0, 5, '2003-12-31 23:59:59', 'admin'),
            (5, '2004-01-01 00:00:00', '2004-01-01 00:00:00', 1, 2, 30, 4, '2004-01-01 08:00:00', 'admin'),
            (6, '2004-02-29 12:00:00', '2004-02-29 00:00:00', 2, 2, 0, 5, '2004-02-29 12:00:00', 'admin'),
            (7, '2004-12-31 08:00:00', '2004-12-31 00:00:00', 1, 1, 50, 6, '2004-12-31 08:00:00', 'admin');
        INSERT INTO orderDet (orderID, productDesID, price, quantity, supplierID, lot) VALUES
            (1, 1, 12.5, 4, 1, 'L1'), (1, 2, 3.3333, 3, 1, 'L2'), (2, 1, 12.5, 2, 1, 'L1'),
            (3, 2, 0.0001, 7, 1, 'L2'), (3, 1, 100, 1, 1, 'L1'), (4, 2, 20, 5, 1, 'L2'),
            (5, 1, 10, 3, 1, 'L1'), (6, 2, 7.25, 4, 1, 'L2'), (6, 1, 11, 2, 1, 'L1'), (7, 1, 9.9, 10, 1, 'L1');
        INSERT INTO IncomeRecord (orderID, incomeAmount, incomeDate, processer, operatorID, systemDate) VALUES
            (1, 59.9999, '2003-01-20 00:00:00', '王', 'admin', '2003-01-20 10:00:00'),
            (2, 10, '2003-03-01 00:00:00', '王', 'admin', '2003-03-01 10:00:00'),
            (3, 15, '2003-04-02 00:00:00', '王', 'admin', '2003-04-02 10:00:00'),
            (3, 25, '2003-05-10 00:00:00', '王', 'admin', '2003-05-10 10:00:00'),
            (5, 30, '2004-01-05 00:00:00', '王', 'admin', '2004-01-05 10:00:00'),
            (7, 50, '2004-12-31 00:00:00', '王', 'admin', '2004-12-31 10:00:00');
        INSERT INTO productEnterRecord (productEnterRecordID, enterDate, actualPayment, fundStateID, supplierID, systemDate, operatorID) VALUES
            (1, '2003-01-05 10:00:00', 600, 1, 1, '2003-01-05 10:00:00', 'admin'),
            (2, '2003-06-15 10:00:00', 80, 3, 1, '2003-06-15 10:00:00', 'admin'),
            (3, '2004-02-29 10:00:00', 0, 2, 1, '2004-02-29 10:00:00', 'admin'),
            (4, '2004-11-30 10:00:00', 66.666, 1, 2, '2004-11-30 10:00:00', 'admin');
        INSERT INTO productEnterRecordDet (productEnterRecordID, productDesID, quantity, price, lot) VALUES
            (1, 1, 5, 100, 'L1'), (1, 2, 2, 50, 'L2'), (2, 1, 6, 20, 'L3'), (3, 2, 40, 2.5, 'L4'), (4, 1, 10, 6.6666, 'L5');
        INSERT INTO PaymentRecord (productEnterRecordID, paymentAmount, payDate, processer, operatorID, systemDate) VALUES
            (1, 600, '2003-01-05 00:00:00', '钱', 'admin', '2003-01-05 10:00:00'),
            (2, 50, '2003-06-15 00:00:00', '钱', 'admin', '2003-06-15 10:00:00'),
            (2, 30, '2003-07-01 00:00:00', '钱', 'admin', '2003-07-01 10:00:00'),
            (4, 66.666, '2004-12-01 00:00:00', '钱', 'admin', '2004-12-01 10:00:00');
        COMMIT;
    )"));
}

} // namespace fixture
