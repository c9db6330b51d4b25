-- Fills an empty program database with two years of a large company's business, for the
-- benches: 500 makers, 200 suppliers, 100,000 customers, 50 salesmen, 10,000 products;
-- 250,000 sales orders of four lines (1,000,000 lines) from 2004-01-01 to 2005-12-30,
-- numbered in date order, half of them bought by 125 large customers; 40,000 goods-in records
-- of five lines (200,000 lines) over the same two years; one stock lot per goods-in line
-- (200,000), two in three with an expiry date between two months ago and two and a half
-- years ahead. Two documents in three are paid, one in full and one in part, a few days
-- after their date.
--
-- Run on an empty program database by the benches (bigdata.h), or by bench_bigdata, which
-- makes a program folder with it for the benches to copy. :lines: is the number of order
-- lines (1,000,000 for the full size); the other documents scale with it, the master data
-- does not.

BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
INSERT INTO manufacturer (manufacturerID, suo, name, address, linkman, tel)
SELECT i, 'M' || i, '医疗器械生产厂' || printf('%03d', i), '江苏省南京市中山路' || i || '号', '陈', '025-' || (80000000 + i) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
INSERT INTO supplier (supplierID, suo, name, address, linkman, tel)
SELECT i, 'S' || i, '医药供应站' || printf('%03d', i), '浙江省杭州市延安路' || i || '号', '周', '0571-' || (80000000 + i) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO customer (customerID, suo, name, address, juridicalPerson, linkman, tel, permitCode)
SELECT i, 'C' || i, '华东医疗器械' || printf('%06d', i), '上海市长宁路' || (i % 1000) || '号', '李明', '王芳',
       '021-' || (60000000 + i), '3101' || printf('%08d', i) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)
INSERT INTO employee (employeeID, suo, name, birthday, employDate)
SELECT i, 'E' || i, '业务员' || printf('%02d', i), '1970-01-01 00:00:00', '2000-03-01 00:00:00' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
INSERT INTO productDes (productDesID, suo, name, manufacturerID, stands, ExpLimit, unit)
SELECT i, 'P' || i, '一次性医用器械' || printf('%05d', i), 1 + i % 500, '规格' || (i % 37), 30 + i % 150, '个' FROM n;

-- Sales orders and their lines; :lines: / 4 orders spread evenly over 730 days.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :lines: - 1)
INSERT INTO orderDet (orderID, productDesID, price, quantity, exp, supplierID, lot)
SELECT i / 4 + 1, 1 + (i * 7919) % 10000, ROUND(1 + ((i * 104729) % 99999) / 100.0 + (i % 7) / 10000.0, 4),
       1 + (i * 31) % 50, NULL, 1 + i % 200, 'L' || (i % 100) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :lines: / 4)
INSERT INTO "order" (orderID, orderDate, outDate, customerID, employeeID, actualIncome, fundStateID, stocker, qualitier,
                     systemDate, operatorID)
SELECT i, d, d, CASE i % 2 WHEN 0 THEN 1 + (i / 2 * 7) % 125 ELSE 1 + (i * 17) % 100000 END, 1 + (i * 13) % 50, 0, 5,
       '库管', '质管', d, 'admin'
FROM (SELECT i, datetime('2004-01-01', '+' || ((i - 1) * 730 / (:lines: / 4)) || ' days',
                         '+' || (28800 + i % 36000) || ' seconds') AS d FROM n);
INSERT INTO IncomeRecord (orderID, incomeAmount, incomeDate, processer, operatorID, systemDate)
SELECT o.orderID, CASE o.orderID % 3 WHEN 1 THEN t.total ELSE ROUND(t.total / 2, 2) END,
       datetime(o.orderDate, '+7 days'), '经办', 'admin', datetime(o.orderDate, '+7 days')
FROM "order" o
JOIN (SELECT orderID, ROUND(SUM(price * quantity), 4) AS total FROM orderDet GROUP BY orderID) t ON t.orderID = o.orderID
WHERE o.orderID % 3 <> 0;
UPDATE "order" SET actualIncome = (SELECT incomeAmount FROM IncomeRecord r WHERE r.orderID = "order".orderID),
                   fundStateID = CASE orderID % 3 WHEN 1 THEN 4 ELSE 6 END
WHERE orderID % 3 <> 0;

-- Goods-in records of five lines, one for every 25 order lines.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :lines: / 5 - 1)
INSERT INTO productEnterRecordDet (productEnterRecordID, productDesID, quantity, price, exp, lot)
SELECT i / 5 + 1, 1 + (i * 7907) % 10000, 10 + (i * 37) % 200, ROUND(0.5 + ((i * 104723) % 79999) / 100.0, 4),
       CASE i % 3 WHEN 0 THEN NULL
            ELSE date('now', 'localtime', (i % 900 - 60) || ' days') || ' 00:00:00' END,
       'L' || (i % 100) FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :lines: / 25)
INSERT INTO productEnterRecord (productEnterRecordID, enterDate, "check", checker, qualitier, invoiceCode,
                                actualPayment, fundStateID, supplierID, systemDate, operatorID)
SELECT i, d, 1, '验收', '质管', 'FP' || i, 0, 2, 1 + (i * 11) % 200, d, 'admin'
FROM (SELECT i, datetime('2004-01-01', '+' || ((i - 1) * 730 / (:lines: / 25)) || ' days',
                         '+' || (28800 + i % 36000) || ' seconds') AS d FROM n);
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

-- A lot for every goods-in line.
INSERT INTO stockProduct (stockProductID, productDesID, price, stockQuantity, exp, supplierID, lot, enterDate)
SELECT d.rowid, d.productDesID, d.price, d.quantity, d.exp, r.supplierID, d.lot, date(r.enterDate) || ' 00:00:00'
FROM productEnterRecordDet d JOIN productEnterRecord r ON r.productEnterRecordID = d.productEnterRecordID;

UPDATE MAX_ID SET maxID = CASE tableName
    WHEN 'Customer' THEN (SELECT MAX(customerID) FROM customer)
    WHEN 'Employee' THEN (SELECT MAX(employeeID) FROM employee)
    WHEN 'Manufacturer' THEN (SELECT MAX(manufacturerID) FROM manufacturer)
    WHEN 'Supplier' THEN (SELECT MAX(supplierID) FROM supplier)
    WHEN 'ProductDes' THEN (SELECT MAX(productDesID) FROM productDes)
    WHEN 'Order' THEN (SELECT MAX(orderID) FROM "order")
    WHEN 'ProductEnterRecord' THEN (SELECT MAX(productEnterRecordID) FROM productEnterRecord)
    WHEN 'StockProduct' THEN (SELECT MAX(stockProductID) FROM stockProduct)
    ELSE maxID END;
COMMIT;
