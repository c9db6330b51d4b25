-- Rows the program relies on. The first operator is written by the database builder,
-- since its password is stored as a salted hash.
INSERT INTO fundState (fundStateID, stateDes) VALUES
    (1, '付清'), (2, '未付'), (3, '部分支付'), (4, '款收清'), (5, '未收'), (6, '部分收款');

INSERT INTO role (roleID, roleDes) VALUES (1, '普通操作员'), (2, '系统管理员');

INSERT INTO MAX_ID (tableName, maxID) VALUES
    ('Customer', 0), ('Employee', 0), ('Manufacturer', 0), ('Supplier', 0),
    ('ProductDes', 0), ('Order', 0), ('ProductEnterRecord', 0), ('StockProduct', 0);

INSERT INTO companyInfo (name, tel, fax, address, email) VALUES
    ('医疗器械贸易有限公司', '', '', '', '');
