-- Saved queries: a view for each query without parameters, a saved_query row for each
-- query with parameters (?1..?n in the order of its parameter names).
--
-- Conventions kept throughout:
-- * A date range takes whole days: a row counts when its date, whatever its time of day,
--   falls on a day from the start to the end day, both included.
-- * Money sums are rounded to four places; an aggregate over no rows gives one row with
--   a Null sum, which the callers take as "nothing in the range".
-- * The statistics, the partner totals and the value of all stock sum money exactly, as
--   whole ten-thousandths (integers in the engine), and divide back only at the end: a sum
--   of doubles over many lines drifts in the fourth place.
-- * They write a range so that the date indexes serve it: from date(start) to the last
--   second of the end day (dates are stored to the second).
-- * They sum per period and partner with one sum each, then spread the sums into one
--   column per period: a column per period over every line would cost twelve sums a line.
-- * A quick code matches every code that starts with it, without regard to case; % and _
--   are ordinary characters, and the empty code matches every row. The match is a range of
--   the code's index: from the typed text up to the same text followed by the highest
--   character (U+10FFFF, which no text holds).
-- * Lists come in ID order.

------------------------------------------------------------------------------------------
-- Master data lists. The key and the quick code keep their column names (callers read the
-- key and sort by "suo" by name); the other columns carry the captions the lists show.

CREATE VIEW Qry_CusAll AS
SELECT customerID, name AS "单位名称", suo, linkman AS "联系人", tel AS "联系电话",
       address AS "地址", juridicalPerson AS "法人代表", permitCode AS "工商执照号",
       remark AS "备注"
FROM customer
ORDER BY customerID;

CREATE VIEW Qry_ManuAll AS
SELECT manufacturerID, name AS "单位名称", suo, linkman AS "联系人", tel AS "联系电话",
       address AS "地址", juridicalPerson AS "法人代表",
       produceLicenseCode AS "生产许可证号", permitCode AS "工商执照号", remark AS "备注"
FROM manufacturer
ORDER BY manufacturerID;

CREATE VIEW Qry_SupAll AS
SELECT supplierID, name AS "单位名称", suo, linkman AS "联系人", tel AS "联系电话",
       address AS "地址", juridicalPerson AS "法人代表",
       produceLicenseCode AS "生产许可证号", permitCode AS "工商执照号", remark AS "备注"
FROM supplier
ORDER BY supplierID;

-- Age in whole years on today's local date; Null without a birthday.
CREATE VIEW Qry_EmpAll AS
SELECT employeeID, name AS "姓名", suo,
       CASE WHEN birthday IS NULL THEN NULL
            ELSE CAST(strftime('%Y', 'now', 'localtime') AS INTEGER)
                 - CAST(strftime('%Y', birthday) AS INTEGER)
                 - (strftime('%m-%d', 'now', 'localtime') < strftime('%m-%d', birthday))
       END AS "年龄",
       tel AS "电话", address AS "住址", email AS "E_mail", birthday AS "出生年月",
       marriage AS "婚否", job AS "职位", employDate AS "雇佣日期", remark AS "备注"
FROM employee
ORDER BY employeeID;

-- Position 4 is the maker's ID: the list window hides it and sorts by it.
CREATE VIEW Qry_ProDesAll AS
SELECT p.productDesID, p.name AS "产品名称", m.name AS "生产商", p.suo, p.manufacturerID,
       p.stands AS "规格型号", p.unit AS "单位", p.produceLicenseCode AS "生产许可证号",
       p.registerCode AS "注册证号", p.ExpLimit AS "效期预警时间", p.remark AS "备注"
FROM productDes p
LEFT JOIN manufacturer m ON m.manufacturerID = p.manufacturerID
ORDER BY p.productDesID;

CREATE VIEW Qry_OperatorAll AS
SELECT o.operatorID, o.name AS "姓名", r.roleDes AS "用户级别"
FROM operator o
LEFT JOIN role r ON r.roleID = o.roleID
ORDER BY o.operatorID;

CREATE VIEW Qry_FundStateOrder AS
SELECT fundStateID, stateDes FROM fundState WHERE fundStateID IN (4, 5, 6) ORDER BY fundStateID;

CREATE VIEW Qry_FundStateEnterRecord AS
SELECT fundStateID, stateDes FROM fundState WHERE fundStateID IN (1, 2, 3) ORDER BY fundStateID;

------------------------------------------------------------------------------------------
-- Quick-code lookups: the rows of the matching list.

INSERT INTO saved_query (name, params, sql) VALUES
('Qry_CusBySuo', 'X',
'SELECT * FROM Qry_CusAll WHERE suo >= ?1 AND suo < ?1 || char(1114111) ORDER BY customerID'),
('Qry_EmpBySuo', 'X',
'SELECT * FROM Qry_EmpAll WHERE suo >= ?1 AND suo < ?1 || char(1114111) ORDER BY employeeID'),
('Qry_ManuBySuo', 'X',
'SELECT * FROM Qry_ManuAll WHERE suo >= ?1 AND suo < ?1 || char(1114111) ORDER BY manufacturerID'),
('Qry_SupBySuo', 'X',
'SELECT * FROM Qry_SupAll WHERE suo >= ?1 AND suo < ?1 || char(1114111) ORDER BY supplierID'),
('Qry_ProDesBySuo', 'X',
'SELECT * FROM Qry_ProDesAll WHERE suo >= ?1 AND suo < ?1 || char(1114111) ORDER BY productDesID');

------------------------------------------------------------------------------------------
-- Stock lots.

-- The thirteen columns of the stock query, one row per lot.
CREATE VIEW Qry_StoProAll AS
SELECT sp.stockProductID AS "库存编号", pd.name AS "产品名称", pd.suo AS "产品快捷码",
       pd.stands AS "规格", sp.price AS "单价", sp.stockQuantity AS "库存量",
       ROUND(sp.price * sp.stockQuantity, 4) AS "金额", pd.unit AS "单位", sp.lot AS "批号",
       sp.exp AS "效期", sp.enterDate AS "入库日期", s.name AS "供应商", m.name AS "生产厂家"
FROM stockProduct sp
JOIN productDes pd ON pd.productDesID = sp.productDesID
JOIN supplier s ON s.supplierID = sp.supplierID
JOIN manufacturer m ON m.manufacturerID = pd.manufacturerID
ORDER BY sp.stockProductID;

-- The lots of the products whose quick code matches: the same columns as the full list,
-- so that both fill the same grid alike, and the lot's ID once more under its own name.
INSERT INTO saved_query (name, params, sql) VALUES
('Qry_StoProBySuo', 'X',
'SELECT a.*, a."库存编号" AS stockProductID
 FROM Qry_StoProAll a
 WHERE a."产品快捷码" >= ?1 AND a."产品快捷码" < ?1 || char(1114111)
 ORDER BY a."库存编号"');

-- Value, quantity and number of all lots; 0, 0 and 0 on an empty stock.
CREATE VIEW Calcu_AllStockProductTotal AS
SELECT COALESCE(SUM(CAST(ROUND(price * 10000) AS INTEGER) * stockQuantity), 0) / 10000.0 AS SumTotal,
       COALESCE(SUM(stockQuantity), 0) AS amountTotal,
       COUNT(*) AS stockProductCount
FROM stockProduct;

-- Every lot with an expiry date. The expiry date is the last day the lot may be sold:
-- it is expired once that day has passed, and in its warning period while not expired
-- and no more than the product's warning days are left.
CREATE VIEW Calcu_StockProductExpState AS
SELECT "库存编号", "产品名称", "库存量", "库存金额", "效期", "距过期天数", "效期预警天数",
       "距过期天数" - "效期预警天数" AS "距效期预警天数"
FROM (SELECT sp.stockProductID AS "库存编号", pd.name AS "产品名称",
             sp.stockQuantity AS "库存量", ROUND(sp.price * sp.stockQuantity, 4) AS "库存金额",
             sp.exp AS "效期",
             CAST(julianday(date(sp.exp)) - julianday(date('now', 'localtime')) AS INTEGER)
                 AS "距过期天数",
             pd.ExpLimit AS "效期预警天数"
      FROM stockProduct sp
      JOIN productDes pd ON pd.productDesID = sp.productDesID
      WHERE sp.exp IS NOT NULL)
ORDER BY "库存编号";

CREATE VIEW Calcu_StockProductDisableExp AS
SELECT * FROM Calcu_StockProductExpState WHERE "距过期天数" < 0 ORDER BY "库存编号";

CREATE VIEW Calcu_StockProductHasEnterExpLimit AS
SELECT * FROM Calcu_StockProductExpState
WHERE "距过期天数" >= 0 AND "距过期天数" <= "效期预警天数"
ORDER BY "库存编号";

CREATE VIEW Qry_StockProductPan AS
SELECT sp.stockProductID AS "库存编号", pd.name AS "产品名称", pd.stands AS "规格",
       pd.unit AS "单位", sp.lot AS "批号", sp.price AS "单价", sp.stockQuantity AS "库存量",
       ROUND(sp.price * sp.stockQuantity, 4) AS "金额", sp.exp AS "效期"
FROM stockProduct sp
JOIN productDes pd ON pd.productDesID = sp.productDesID
ORDER BY sp.stockProductID;

-- The lot a goods-in line adds to: same product, price, expiry, supplier, lot number and
-- entry day. A lot without expiry holds Null while the line passes the zero date: both
-- mean "no expiry" and match each other.
INSERT INTO saved_query (name, params, sql) VALUES
('Class_StoPro_Save', 'ProDesID,Pri,Ex,SupID,Lo,Ent',
'SELECT stockProductID, productDesID, price, stockQuantity, exp, supplierID, lot, enterDate
 FROM stockProduct
 WHERE productDesID = ?1
   AND ROUND(price, 4) = ROUND(?2, 4)
   AND COALESCE(date(exp), ''1899-12-30'') = COALESCE(date(?3), ''1899-12-30'')
   AND supplierID = ?4
   AND COALESCE(lot, '''') = COALESCE(?5, '''') COLLATE NOCASE
   AND date(enterDate) = date(?6)
 ORDER BY stockProductID');

------------------------------------------------------------------------------------------
-- Line scratch tables. The two line views write through to their table: a changed column
-- and a deleted row reach the scratch row that shows exactly what the view row showed.

CREATE VIEW Qry_Temp_OrderDetAll AS
SELECT ID AS "序号", proDesName AS "产品名称", stands AS "规格", quantity AS "数量",
       price AS "单价", ROUND(quantity * price, 4) AS "金额", exp AS "效期", lot AS "批号",
       manufacturerName AS "生产商", supplierName AS "供应商", stockProductID
FROM Temp_OrderDet
ORDER BY ID;

CREATE TRIGGER Qry_Temp_OrderDetAll_update INSTEAD OF UPDATE ON Qry_Temp_OrderDetAll
BEGIN
    UPDATE Temp_OrderDet
    SET ID = NEW."序号", proDesName = NEW."产品名称", stands = NEW."规格",
        quantity = NEW."数量", price = NEW."单价", exp = NEW."效期", lot = NEW."批号",
        manufacturerName = NEW."生产商", supplierName = NEW."供应商",
        stockProductID = NEW.stockProductID
    WHERE ID IS OLD."序号" AND proDesName IS OLD."产品名称" AND stands IS OLD."规格"
      AND quantity IS OLD."数量" AND price IS OLD."单价" AND exp IS OLD."效期"
      AND lot IS OLD."批号" AND manufacturerName IS OLD."生产商"
      AND supplierName IS OLD."供应商" AND stockProductID IS OLD.stockProductID;
END;

CREATE TRIGGER Qry_Temp_OrderDetAll_delete INSTEAD OF DELETE ON Qry_Temp_OrderDetAll
BEGIN
    DELETE FROM Temp_OrderDet
    WHERE ID IS OLD."序号" AND proDesName IS OLD."产品名称" AND stands IS OLD."规格"
      AND quantity IS OLD."数量" AND price IS OLD."单价" AND exp IS OLD."效期"
      AND lot IS OLD."批号" AND manufacturerName IS OLD."生产商"
      AND supplierName IS OLD."供应商" AND stockProductID IS OLD.stockProductID;
END;

CREATE VIEW Qry_Temp_ProductEnterAll AS
SELECT ID AS "序号", proDesName AS "产品名称", stands AS "规格", quantity AS "数量",
       price AS "单价", ROUND(quantity * price, 4) AS "金额", exp AS "效期", lot AS "批号",
       manufacturerName AS "生产商", proDesID
FROM Temp_ProductEnter
ORDER BY ID;

CREATE TRIGGER Qry_Temp_ProductEnterAll_update INSTEAD OF UPDATE ON Qry_Temp_ProductEnterAll
BEGIN
    UPDATE Temp_ProductEnter
    SET ID = NEW."序号", proDesName = NEW."产品名称", stands = NEW."规格",
        quantity = NEW."数量", price = NEW."单价", exp = NEW."效期", lot = NEW."批号",
        manufacturerName = NEW."生产商", proDesID = NEW.proDesID
    WHERE ID IS OLD."序号" AND proDesName IS OLD."产品名称" AND stands IS OLD."规格"
      AND quantity IS OLD."数量" AND price IS OLD."单价" AND exp IS OLD."效期"
      AND lot IS OLD."批号" AND manufacturerName IS OLD."生产商"
      AND proDesID IS OLD.proDesID;
END;

CREATE TRIGGER Qry_Temp_ProductEnterAll_delete INSTEAD OF DELETE ON Qry_Temp_ProductEnterAll
BEGIN
    DELETE FROM Temp_ProductEnter
    WHERE ID IS OLD."序号" AND proDesName IS OLD."产品名称" AND stands IS OLD."规格"
      AND quantity IS OLD."数量" AND price IS OLD."单价" AND exp IS OLD."效期"
      AND lot IS OLD."批号" AND manufacturerName IS OLD."生产商"
      AND proDesID IS OLD.proDesID;
END;

-- The goods-in voucher's lines (read only).
CREATE VIEW Qry_Temp_ProductEnterDetAll AS
SELECT ID AS "序号", proDesName AS "产品名称", stands AS "规格", quantity AS "数量",
       price AS "单价", ROUND(quantity * price, 4) AS "金额", exp AS "效期", lot AS "批号",
       manufacturerName AS "生产商", proDesID
FROM Temp_ProductEnter
ORDER BY ID;

------------------------------------------------------------------------------------------
-- Documents of one partner, receipts and payments of one document.

INSERT INTO saved_query (name, params, sql) VALUES
('Qry_OrderByCustomerID', 'StartDate,EndDate,PCustomerID',
'SELECT orderID, orderDate, customerID, employeeID, actualIncome, fundStateID
 FROM "order"
 WHERE customerID = ?3 AND orderDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
 ORDER BY orderID'),
('Qry_ProEntRecBySupplierID', 'StartDate,EndDate,PSupplierID',
'SELECT productEnterRecordID, enterDate, supplierID, invoiceCode, actualPayment, fundStateID
 FROM productEnterRecord
 WHERE supplierID = ?3 AND enterDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
 ORDER BY productEnterRecordID'),
('Qry_OrderIncomeRecord', 'pOrderID',
'SELECT i.orderID AS "销售单编号", i.incomeDate AS "到款日期", i.incomeAmount AS "金额",
        i.processer AS "经办人", o.name AS "操作员", i.systemDate AS "登记日期"
 FROM IncomeRecord i
 LEFT JOIN operator o ON o.operatorID = i.operatorID
 WHERE i.orderID = ?1
 ORDER BY i.incomeDate, i.rowid'),
('Qry_ProEntPayRecord', '[EntRecordID',
'SELECT p.productEnterRecordID AS "进货单编号", p.payDate AS "付款日期",
        p.paymentAmount AS "金额", p.processer AS "经办人", o.name AS "操作员",
        p.systemDate AS "登记日期"
 FROM PaymentRecord p
 LEFT JOIN operator o ON o.operatorID = p.operatorID
 WHERE p.productEnterRecordID = ?1
 ORDER BY p.payDate, p.rowid');

------------------------------------------------------------------------------------------
-- Sums over a date range: one aggregate row, its column Null when nothing falls in it.
-- Orders count by order date, goods-in records by entry date; the amount of a document is
-- the sum of price times quantity over its lines, what was paid is its actual column.

INSERT INTO saved_query (name, params, sql) VALUES
('Calcu_CustomerOrderSumTotal', 'StartDate,EndDate,PCustomerID',
'SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) / 10000.0 AS CustomerOrderSumTotal
 FROM "order" o CROSS JOIN orderDet d ON d.orderID = o.orderID
 WHERE o.customerID = ?3 AND o.orderDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'''),
('Calcu_CustomerActualPayTotal', 'StartDate,EndDate,PCustomerID',
'SELECT SUM(CAST(ROUND(actualIncome * 10000) AS INTEGER)) / 10000.0 AS CustomerActualPayTotal
 FROM "order"
 WHERE customerID = ?3 AND orderDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'''),
('Calcu_SupplierProEntRecSumTotal', 'StartDate,EndDate,PSupplierID',
'SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) / 10000.0 AS SupplierProEntRecSumTotal
 FROM productEnterRecord r
 CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID
 WHERE r.supplierID = ?3 AND r.enterDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'''),
('Calcu_ActualPaySupplierTotal', 'StartDate,EndDate,PSupplierID',
'SELECT SUM(CAST(ROUND(actualPayment * 10000) AS INTEGER)) / 10000.0 AS ActualPaySupplierTotal
 FROM productEnterRecord
 WHERE supplierID = ?3 AND enterDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'''),
('Calcu_OrdersSumTotal', 'StartDate,EndDate',
'SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) / 10000.0 AS OrdersSumTotal
 FROM "order" o CROSS JOIN orderDet d ON d.orderID = o.orderID
 WHERE o.orderDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'''),
('Calcu_OrdersActualIncomeSumTotal', 'StartDate,EndDate',
'SELECT SUM(CAST(ROUND(actualIncome * 10000) AS INTEGER)) / 10000.0 AS OrdersActualIncomeSumToal
 FROM "order"
 WHERE orderDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'''),
('Calcu_ProEntRecsSumTotal', 'StartDate,EndDate',
'SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) / 10000.0 AS ProEntRecsSumTotal
 FROM productEnterRecord r
 CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID
 WHERE r.enterDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'''),
('Calcu_ProEntRecsActualPaymentSumTotal', 'StartDate,EndDate',
'SELECT SUM(CAST(ROUND(actualPayment * 10000) AS INTEGER)) / 10000.0 AS proEntRecsActualPaymentSumTotal
 FROM productEnterRecord
 WHERE enterDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''');

-- Amount and amount paid of every document, for the arrears reports.
CREATE VIEW Calcu_OrderActualIncomeAndSumTotal AS
SELECT o.orderID, ROUND(TOTAL(d.price * d.quantity), 4) AS sumTotal, o.actualIncome
FROM "order" o
LEFT JOIN orderDet d ON d.orderID = o.orderID
GROUP BY o.orderID
ORDER BY o.orderID;

CREATE VIEW Calcu_ProEntRecActualPayAndSumTotal AS
SELECT r.productEnterRecordID, ROUND(TOTAL(d.price * d.quantity), 4) AS sumTotal,
       r.actualPayment
FROM productEnterRecord r
LEFT JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID
GROUP BY r.productEnterRecordID
ORDER BY r.productEnterRecordID;

------------------------------------------------------------------------------------------
-- Income against payments: receipts by their date received, payments by their date paid.
-- Only periods with a receipt or a payment get a row; the single-row totals are Null when
-- the range holds neither.

INSERT INTO saved_query (name, params, sql) VALUES
('Calcu_IncomeAndPaymentTotalByDay', 'StartDate,EndDate',
'SELECT k AS data3, SUM(income) / 10000.0 AS dayIncome3, SUM(payment) / 10000.0 AS dayPayment3,
        (SUM(income) - SUM(payment)) / 10000.0 AS Cha
 FROM (SELECT date(incomeDate) AS k, CAST(ROUND(incomeAmount * 10000) AS INTEGER) AS income, 0 AS payment
       FROM IncomeRecord WHERE incomeDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       UNION ALL
       SELECT date(payDate), 0, CAST(ROUND(paymentAmount * 10000) AS INTEGER)
       FROM PaymentRecord WHERE payDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'')
 GROUP BY k
 ORDER BY k'),
('Calcu_IncomeAndPaymentTotal', 'StartDate,EndDate',
'SELECT SUM(income) / 10000.0 AS incomeTotal, SUM(payment) / 10000.0 AS paymentTotal,
        (SUM(income) - SUM(payment)) / 10000.0 AS chae
 FROM (SELECT CAST(ROUND(incomeAmount * 10000) AS INTEGER) AS income, 0 AS payment
       FROM IncomeRecord WHERE incomeDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       UNION ALL
       SELECT 0, CAST(ROUND(paymentAmount * 10000) AS INTEGER)
       FROM PaymentRecord WHERE payDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'')'),
('Calcu_IncomeAndPaymentByMonth', 'StartDate,EndDate',
'SELECT substr(k, 1, 4) || ''年'' || CAST(substr(k, 6, 2) AS INTEGER) || ''月'' AS "月份",
        SUM(income) / 10000.0 AS "月收入", SUM(payment) / 10000.0 AS "月支出",
        (SUM(income) - SUM(payment)) / 10000.0 AS "差额(收－支)"
 FROM (SELECT substr(incomeDate, 1, 7) AS k, CAST(ROUND(incomeAmount * 10000) AS INTEGER) AS income, 0 AS payment
       FROM IncomeRecord WHERE incomeDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       UNION ALL
       SELECT substr(payDate, 1, 7), 0, CAST(ROUND(paymentAmount * 10000) AS INTEGER)
       FROM PaymentRecord WHERE payDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'')
 GROUP BY k
 ORDER BY k'),
('Calcu_IncomeAndPaymentByQuarter', 'StartDate,EndDate',
'SELECT substr(k, 1, 4) || ''年第'' || ((CAST(substr(k, 6, 2) AS INTEGER) + 2) / 3) || ''季度'' AS "季度",
        SUM(income) / 10000.0 AS "季度收入", SUM(payment) / 10000.0 AS "季度支出",
        (SUM(income) - SUM(payment)) / 10000.0 AS "差额(收－支)"
 FROM (SELECT substr(incomeDate, 1, 7) AS k, CAST(ROUND(incomeAmount * 10000) AS INTEGER) AS income, 0 AS payment
       FROM IncomeRecord WHERE incomeDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       UNION ALL
       SELECT substr(payDate, 1, 7), 0, CAST(ROUND(paymentAmount * 10000) AS INTEGER)
       FROM PaymentRecord WHERE payDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'')
 GROUP BY substr(k, 1, 4), (CAST(substr(k, 6, 2) AS INTEGER) + 2) / 3
 ORDER BY substr(k, 1, 4), (CAST(substr(k, 6, 2) AS INTEGER) + 2) / 3'),
('Calcu_IncomeAndPaymentByYear', 'StartDate,EndDate',
'SELECT SUM(income) / 10000.0 AS "年总收入", SUM(payment) / 10000.0 AS "年总支出",
        (SUM(income) - SUM(payment)) / 10000.0 AS "差额(收－支)"
 FROM (SELECT CAST(ROUND(incomeAmount * 10000) AS INTEGER) AS income, 0 AS payment
       FROM IncomeRecord WHERE incomeDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       UNION ALL
       SELECT 0, CAST(ROUND(paymentAmount * 10000) AS INTEGER)
       FROM PaymentRecord WHERE payDate BETWEEN date(?1) AND date(?2) || '' 23:59:59'')');

------------------------------------------------------------------------------------------
-- Sales by salesman (orders by order date; an order's amount is the sum of its lines).
-- Only salesmen with orders in the range get a row. Periods are months and quarters of the
-- year: the range passed is one calendar year. The month index of orders hands the orders
-- over by month and salesman, so they are summed without sorting the lines.

INSERT INTO saved_query (name, params, sql) VALUES
('Qry_EmployeeOrderSumTotalAndCount', 'StartDate,EndDate',
'SELECT e.name AS "业务员姓名", SUM(n) AS "销售单数", SUM(v) / 10000.0 AS "销售总额",
        ROUND(SUM(v) * 1.0 / SUM(n)) / 10000.0 AS "平均每单成交额"
 FROM (SELECT o.employeeID AS k, COUNT(DISTINCT o.orderID) AS n,
              SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v
       FROM "order" o CROSS JOIN orderDet d ON d.orderID = o.orderID
       WHERE substr(o.orderDate, 1, 7) BETWEEN substr(date(?1), 1, 7) AND substr(date(?2), 1, 7)
         AND o.orderDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       GROUP BY substr(o.orderDate, 1, 7), o.employeeID)
 JOIN employee e ON e.employeeID = k
 GROUP BY e.employeeID
 ORDER BY e.employeeID'),
('Calcu_EmployeeSaleByMonth', 'StartDate,EndDate',
'SELECT e.name AS "业务员姓名",
       SUM(CASE WHEN m = 1 THEN v ELSE 0 END) / 10000.0 AS "第1月份",
       SUM(CASE WHEN m = 2 THEN v ELSE 0 END) / 10000.0 AS "第2月份",
       SUM(CASE WHEN m = 3 THEN v ELSE 0 END) / 10000.0 AS "第3月份",
       SUM(CASE WHEN m = 4 THEN v ELSE 0 END) / 10000.0 AS "第4月份",
       SUM(CASE WHEN m = 5 THEN v ELSE 0 END) / 10000.0 AS "第5月份",
       SUM(CASE WHEN m = 6 THEN v ELSE 0 END) / 10000.0 AS "第6月份",
       SUM(CASE WHEN m = 7 THEN v ELSE 0 END) / 10000.0 AS "第7月份",
       SUM(CASE WHEN m = 8 THEN v ELSE 0 END) / 10000.0 AS "第8月份",
       SUM(CASE WHEN m = 9 THEN v ELSE 0 END) / 10000.0 AS "第9月份",
       SUM(CASE WHEN m = 10 THEN v ELSE 0 END) / 10000.0 AS "第10月份",
       SUM(CASE WHEN m = 11 THEN v ELSE 0 END) / 10000.0 AS "第11月份",
       SUM(CASE WHEN m = 12 THEN v ELSE 0 END) / 10000.0 AS "第12月份"
 FROM (SELECT o.employeeID AS k, CAST(substr(o.orderDate, 6, 2) AS INTEGER) AS m,
              SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v
       FROM "order" o CROSS JOIN orderDet d ON d.orderID = o.orderID
       WHERE substr(o.orderDate, 1, 7) BETWEEN substr(date(?1), 1, 7) AND substr(date(?2), 1, 7)
         AND o.orderDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       GROUP BY substr(o.orderDate, 1, 7), o.employeeID)
 JOIN employee e ON e.employeeID = k
 GROUP BY e.employeeID
 ORDER BY e.employeeID'),
('Calcu_EmployeeSaleByQuarter', 'StartDate,EndDate',
'SELECT e.name AS "业务员姓名",
       SUM(CASE WHEN (m + 2) / 3 = 1 THEN v ELSE 0 END) / 10000.0 AS "第1季度",
       SUM(CASE WHEN (m + 2) / 3 = 2 THEN v ELSE 0 END) / 10000.0 AS "第2季度",
       SUM(CASE WHEN (m + 2) / 3 = 3 THEN v ELSE 0 END) / 10000.0 AS "第3季度",
       SUM(CASE WHEN (m + 2) / 3 = 4 THEN v ELSE 0 END) / 10000.0 AS "第4季度"
 FROM (SELECT o.employeeID AS k, CAST(substr(o.orderDate, 6, 2) AS INTEGER) AS m,
              SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v
       FROM "order" o CROSS JOIN orderDet d ON d.orderID = o.orderID
       WHERE substr(o.orderDate, 1, 7) BETWEEN substr(date(?1), 1, 7) AND substr(date(?2), 1, 7)
         AND o.orderDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       GROUP BY substr(o.orderDate, 1, 7), o.employeeID)
 JOIN employee e ON e.employeeID = k
 GROUP BY e.employeeID
 ORDER BY e.employeeID');

------------------------------------------------------------------------------------------
-- Sales and goods-in by product (sales by order date, goods-in by entry date). Only
-- products sold (taken in) in the range get a row. The periods take the range month by
-- month ("month": each month's number, its first day in the range and the day after it),
-- so no line has its date taken apart.

INSERT INTO saved_query (name, params, sql) VALUES
('Calcu_SaledProductSumTotalAndAmountTotal', 'StartDate,EndDate',
'SELECT pd.name AS "产品名称", t.n AS "销售量", pd.unit AS "单位", t.v / 10000.0 AS "销售额"
 FROM (SELECT d.productDesID AS k, SUM(d.quantity) AS n,
              SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v
       FROM "order" o CROSS JOIN orderDet d ON d.orderID = o.orderID
       WHERE o.orderDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       GROUP BY d.productDesID) t
 JOIN productDes pd ON pd.productDesID = t.k
 ORDER BY pd.productDesID'),
('Calcu_SaledProductSumTotalByMonth', 'StartDate,EndDate',
'WITH RECURSIVE month(m, lo, hi) AS (
   SELECT CAST(strftime(''%m'', ?1) AS INTEGER), date(?1), date(?1, ''start of month'', ''+1 month'')
   UNION ALL
   SELECT CAST(strftime(''%m'', hi) AS INTEGER), hi, date(hi, ''+1 month'') FROM month WHERE hi <= date(?2))
 SELECT pd.name AS "产品名称",
       SUM(CASE WHEN m = 1 THEN v ELSE 0 END) / 10000.0 AS "第1月份",
       SUM(CASE WHEN m = 2 THEN v ELSE 0 END) / 10000.0 AS "第2月份",
       SUM(CASE WHEN m = 3 THEN v ELSE 0 END) / 10000.0 AS "第3月份",
       SUM(CASE WHEN m = 4 THEN v ELSE 0 END) / 10000.0 AS "第4月份",
       SUM(CASE WHEN m = 5 THEN v ELSE 0 END) / 10000.0 AS "第5月份",
       SUM(CASE WHEN m = 6 THEN v ELSE 0 END) / 10000.0 AS "第6月份",
       SUM(CASE WHEN m = 7 THEN v ELSE 0 END) / 10000.0 AS "第7月份",
       SUM(CASE WHEN m = 8 THEN v ELSE 0 END) / 10000.0 AS "第8月份",
       SUM(CASE WHEN m = 9 THEN v ELSE 0 END) / 10000.0 AS "第9月份",
       SUM(CASE WHEN m = 10 THEN v ELSE 0 END) / 10000.0 AS "第10月份",
       SUM(CASE WHEN m = 11 THEN v ELSE 0 END) / 10000.0 AS "第11月份",
       SUM(CASE WHEN m = 12 THEN v ELSE 0 END) / 10000.0 AS "第12月份"
 FROM (SELECT d.productDesID AS k, month.m AS m, SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v
       FROM month
       CROSS JOIN "order" o ON o.orderDate >= month.lo AND o.orderDate < month.hi
                           AND o.orderDate <= date(?2) || '' 23:59:59''
       CROSS JOIN orderDet d ON d.orderID = o.orderID
       GROUP BY d.productDesID, month.m)
 JOIN productDes pd ON pd.productDesID = k
 GROUP BY pd.productDesID
 ORDER BY pd.productDesID'),
('Calcu_SaledProductAmountTotalByMonth', 'StartDate,EndDate',
'WITH RECURSIVE month(m, lo, hi) AS (
   SELECT CAST(strftime(''%m'', ?1) AS INTEGER), date(?1), date(?1, ''start of month'', ''+1 month'')
   UNION ALL
   SELECT CAST(strftime(''%m'', hi) AS INTEGER), hi, date(hi, ''+1 month'') FROM month WHERE hi <= date(?2))
 SELECT pd.name AS "产品名称",
       SUM(CASE WHEN m = 1 THEN v ELSE 0 END) AS "第1月份",
       SUM(CASE WHEN m = 2 THEN v ELSE 0 END) AS "第2月份",
       SUM(CASE WHEN m = 3 THEN v ELSE 0 END) AS "第3月份",
       SUM(CASE WHEN m = 4 THEN v ELSE 0 END) AS "第4月份",
       SUM(CASE WHEN m = 5 THEN v ELSE 0 END) AS "第5月份",
       SUM(CASE WHEN m = 6 THEN v ELSE 0 END) AS "第6月份",
       SUM(CASE WHEN m = 7 THEN v ELSE 0 END) AS "第7月份",
       SUM(CASE WHEN m = 8 THEN v ELSE 0 END) AS "第8月份",
       SUM(CASE WHEN m = 9 THEN v ELSE 0 END) AS "第9月份",
       SUM(CASE WHEN m = 10 THEN v ELSE 0 END) AS "第10月份",
       SUM(CASE WHEN m = 11 THEN v ELSE 0 END) AS "第11月份",
       SUM(CASE WHEN m = 12 THEN v ELSE 0 END) AS "第12月份"
 FROM (SELECT d.productDesID AS k, month.m AS m, SUM(d.quantity) AS v
       FROM month
       CROSS JOIN "order" o ON o.orderDate >= month.lo AND o.orderDate < month.hi
                           AND o.orderDate <= date(?2) || '' 23:59:59''
       CROSS JOIN orderDet d ON d.orderID = o.orderID
       GROUP BY d.productDesID, month.m)
 JOIN productDes pd ON pd.productDesID = k
 GROUP BY pd.productDesID
 ORDER BY pd.productDesID'),
('Calcu_SaledProductSumTotalByQuarter', 'StartDate,EndDate',
'WITH RECURSIVE month(m, lo, hi) AS (
   SELECT CAST(strftime(''%m'', ?1) AS INTEGER), date(?1), date(?1, ''start of month'', ''+1 month'')
   UNION ALL
   SELECT CAST(strftime(''%m'', hi) AS INTEGER), hi, date(hi, ''+1 month'') FROM month WHERE hi <= date(?2))
 SELECT pd.name AS "产品名称",
       SUM(CASE WHEN (m + 2) / 3 = 1 THEN v ELSE 0 END) / 10000.0 AS "第1季度",
       SUM(CASE WHEN (m + 2) / 3 = 2 THEN v ELSE 0 END) / 10000.0 AS "第2季度",
       SUM(CASE WHEN (m + 2) / 3 = 3 THEN v ELSE 0 END) / 10000.0 AS "第3季度",
       SUM(CASE WHEN (m + 2) / 3 = 4 THEN v ELSE 0 END) / 10000.0 AS "第4季度"
 FROM (SELECT d.productDesID AS k, month.m AS m, SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v
       FROM month
       CROSS JOIN "order" o ON o.orderDate >= month.lo AND o.orderDate < month.hi
                           AND o.orderDate <= date(?2) || '' 23:59:59''
       CROSS JOIN orderDet d ON d.orderID = o.orderID
       GROUP BY d.productDesID, month.m)
 JOIN productDes pd ON pd.productDesID = k
 GROUP BY pd.productDesID
 ORDER BY pd.productDesID'),
('Calcu_EnterProductSumTotalAndAmountTotal', 'StartDate,EndDate',
'SELECT pd.name AS "产品名称", t.n AS "进货量", pd.unit AS "单位", t.v / 10000.0 AS "进货额"
 FROM (SELECT d.productDesID AS k, SUM(d.quantity) AS n,
              SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v
       FROM productEnterRecord r
       CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID
       WHERE r.enterDate BETWEEN date(?1) AND date(?2) || '' 23:59:59''
       GROUP BY d.productDesID) t
 JOIN productDes pd ON pd.productDesID = t.k
 ORDER BY pd.productDesID'),
('Calcu_EnterProductsSumTotalByMonth', 'StartDate,EndDate',
'WITH RECURSIVE month(m, lo, hi) AS (
   SELECT CAST(strftime(''%m'', ?1) AS INTEGER), date(?1), date(?1, ''start of month'', ''+1 month'')
   UNION ALL
   SELECT CAST(strftime(''%m'', hi) AS INTEGER), hi, date(hi, ''+1 month'') FROM month WHERE hi <= date(?2))
 SELECT pd.name AS "产品名称",
       SUM(CASE WHEN m = 1 THEN v ELSE 0 END) / 10000.0 AS "第1月份",
       SUM(CASE WHEN m = 2 THEN v ELSE 0 END) / 10000.0 AS "第2月份",
       SUM(CASE WHEN m = 3 THEN v ELSE 0 END) / 10000.0 AS "第3月份",
       SUM(CASE WHEN m = 4 THEN v ELSE 0 END) / 10000.0 AS "第4月份",
       SUM(CASE WHEN m = 5 THEN v ELSE 0 END) / 10000.0 AS "第5月份",
       SUM(CASE WHEN m = 6 THEN v ELSE 0 END) / 10000.0 AS "第6月份",
       SUM(CASE WHEN m = 7 THEN v ELSE 0 END) / 10000.0 AS "第7月份",
       SUM(CASE WHEN m = 8 THEN v ELSE 0 END) / 10000.0 AS "第8月份",
       SUM(CASE WHEN m = 9 THEN v ELSE 0 END) / 10000.0 AS "第9月份",
       SUM(CASE WHEN m = 10 THEN v ELSE 0 END) / 10000.0 AS "第10月份",
       SUM(CASE WHEN m = 11 THEN v ELSE 0 END) / 10000.0 AS "第11月份",
       SUM(CASE WHEN m = 12 THEN v ELSE 0 END) / 10000.0 AS "第12月份"
 FROM (SELECT d.productDesID AS k, month.m AS m, SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) AS v
       FROM month
       CROSS JOIN productEnterRecord r ON r.enterDate >= month.lo AND r.enterDate < month.hi
                                      AND r.enterDate <= date(?2) || '' 23:59:59''
       CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID
       GROUP BY d.productDesID, month.m)
 JOIN productDes pd ON pd.productDesID = k
 GROUP BY pd.productDesID
 ORDER BY pd.productDesID'),
('Calcu_EnterProductsAmountTotalByMonth', 'StartDate,EndDate',
'WITH RECURSIVE month(m, lo, hi) AS (
   SELECT CAST(strftime(''%m'', ?1) AS INTEGER), date(?1), date(?1, ''start of month'', ''+1 month'')
   UNION ALL
   SELECT CAST(strftime(''%m'', hi) AS INTEGER), hi, date(hi, ''+1 month'') FROM month WHERE hi <= date(?2))
 SELECT pd.name AS "产品名称",
       SUM(CASE WHEN m = 1 THEN v ELSE 0 END) AS "第1月份",
       SUM(CASE WHEN m = 2 THEN v ELSE 0 END) AS "第2月份",
       SUM(CASE WHEN m = 3 THEN v ELSE 0 END) AS "第3月份",
       SUM(CASE WHEN m = 4 THEN v ELSE 0 END) AS "第4月份",
       SUM(CASE WHEN m = 5 THEN v ELSE 0 END) AS "第5月份",
       SUM(CASE WHEN m = 6 THEN v ELSE 0 END) AS "第6月份",
       SUM(CASE WHEN m = 7 THEN v ELSE 0 END) AS "第7月份",
       SUM(CASE WHEN m = 8 THEN v ELSE 0 END) AS "第8月份",
       SUM(CASE WHEN m = 9 THEN v ELSE 0 END) AS "第9月份",
       SUM(CASE WHEN m = 10 THEN v ELSE 0 END) AS "第10月份",
       SUM(CASE WHEN m = 11 THEN v ELSE 0 END) AS "第11月份",
       SUM(CASE WHEN m = 12 THEN v ELSE 0 END) AS "第12月份"
 FROM (SELECT d.productDesID AS k, month.m AS m, SUM(d.quantity) AS v
       FROM month
       CROSS JOIN productEnterRecord r ON r.enterDate >= month.lo AND r.enterDate < month.hi
                                      AND r.enterDate <= date(?2) || '' 23:59:59''
       CROSS JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID
       GROUP BY d.productDesID, month.m)
 JOIN productDes pd ON pd.productDesID = k
 GROUP BY pd.productDesID
 ORDER BY pd.productDesID');

------------------------------------------------------------------------------------------
-- The money columns the queries above compute.

INSERT INTO query_money (name, columns) VALUES
('Qry_StoProAll', '金额'),
('Qry_StoProBySuo', '金额'),
('Calcu_AllStockProductTotal', 'SumTotal'),
('Calcu_StockProductExpState', '库存金额'),
('Calcu_StockProductDisableExp', '库存金额'),
('Calcu_StockProductHasEnterExpLimit', '库存金额'),
('Qry_StockProductPan', '金额'),
('Qry_Temp_OrderDetAll', '金额'),
('Qry_Temp_ProductEnterAll', '金额'),
('Qry_Temp_ProductEnterDetAll', '金额'),
('Calcu_CustomerOrderSumTotal', 'CustomerOrderSumTotal'),
('Calcu_CustomerActualPayTotal', 'CustomerActualPayTotal'),
('Calcu_SupplierProEntRecSumTotal', 'SupplierProEntRecSumTotal'),
('Calcu_ActualPaySupplierTotal', 'ActualPaySupplierTotal'),
('Calcu_OrdersSumTotal', 'OrdersSumTotal'),
('Calcu_OrdersActualIncomeSumTotal', 'OrdersActualIncomeSumToal'),
('Calcu_ProEntRecsSumTotal', 'ProEntRecsSumTotal'),
('Calcu_ProEntRecsActualPaymentSumTotal', 'proEntRecsActualPaymentSumTotal'),
('Calcu_OrderActualIncomeAndSumTotal', 'sumTotal'),
('Calcu_ProEntRecActualPayAndSumTotal', 'sumTotal'),
('Calcu_IncomeAndPaymentTotalByDay', 'dayIncome3,dayPayment3,Cha'),
('Calcu_IncomeAndPaymentTotal', 'incomeTotal,paymentTotal,chae'),
('Calcu_IncomeAndPaymentByMonth', '月收入,月支出,差额(收－支)'),
('Calcu_IncomeAndPaymentByQuarter', '季度收入,季度支出,差额(收－支)'),
('Calcu_IncomeAndPaymentByYear', '年总收入,年总支出,差额(收－支)'),
('Qry_EmployeeOrderSumTotalAndCount', '销售总额,平均每单成交额'),
('Calcu_EmployeeSaleByMonth', '第1月份,第2月份,第3月份,第4月份,第5月份,第6月份,第7月份,第8月份,第9月份,第10月份,第11月份,第12月份'),
('Calcu_EmployeeSaleByQuarter', '第1季度,第2季度,第3季度,第4季度'),
('Calcu_SaledProductSumTotalAndAmountTotal', '销售额'),
('Calcu_SaledProductSumTotalByMonth', '第1月份,第2月份,第3月份,第4月份,第5月份,第6月份,第7月份,第8月份,第9月份,第10月份,第11月份,第12月份'),
('Calcu_SaledProductSumTotalByQuarter', '第1季度,第2季度,第3季度,第4季度'),
('Calcu_EnterProductSumTotalAndAmountTotal', '进货额'),
('Calcu_EnterProductsSumTotalByMonth', '第1月份,第2月份,第3月份,第4月份,第5月份,第6月份,第7月份,第8月份,第9月份,第10月份,第11月份,第12月份');
