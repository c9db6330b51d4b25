-- Tables of the database file. Money is MONEY (REAL rounded to four decimals), dates are
-- DATETIME text "YYYY-MM-DD HH:MM:SS", yes/no is BOOLEAN 0/1.

CREATE TABLE db_property (
    name  TEXT PRIMARY KEY COLLATE NOCASE,
    value TEXT
);

CREATE TABLE saved_query (
    name   TEXT PRIMARY KEY COLLATE NOCASE,
    params TEXT NOT NULL,
    sql    TEXT NOT NULL
);

-- Money columns that views and saved queries compute (sums, price times quantity): result
-- sets read them as money, like the MONEY columns of tables. Names comma-separated.
CREATE TABLE query_money (
    name    TEXT PRIMARY KEY COLLATE NOCASE,
    columns TEXT NOT NULL
);

CREATE TABLE MAX_ID (
    tableName TEXT PRIMARY KEY COLLATE NOCASE,
    maxID     INTEGER NOT NULL
);

CREATE TABLE fundState (
    fundStateID SMALLINT PRIMARY KEY,
    stateDes    TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

CREATE TABLE role (
    roleID  SMALLINT PRIMARY KEY,
    roleDes TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

CREATE TABLE customer (
    customerID      INTEGER PRIMARY KEY,
    suo             TEXT NOT NULL COLLATE NOCASE,
    name            TEXT NOT NULL COLLATE NOCASE,
    address         TEXT COLLATE NOCASE,
    juridicalPerson TEXT COLLATE NOCASE,
    linkman         TEXT COLLATE NOCASE,
    tel             TEXT COLLATE NOCASE,
    permitCode      TEXT COLLATE NOCASE,
    remark          TEXT COLLATE NOCASE
);

CREATE TABLE manufacturer (
    manufacturerID     INTEGER PRIMARY KEY,
    suo                TEXT NOT NULL COLLATE NOCASE,
    name               TEXT NOT NULL COLLATE NOCASE,
    address            TEXT COLLATE NOCASE,
    juridicalPerson    TEXT COLLATE NOCASE,
    linkman            TEXT COLLATE NOCASE,
    tel                TEXT COLLATE NOCASE,
    produceLicenseCode TEXT COLLATE NOCASE,
    permitCode         TEXT COLLATE NOCASE,
    remark             TEXT COLLATE NOCASE
);

CREATE TABLE supplier (
    supplierID         INTEGER PRIMARY KEY,
    suo                TEXT NOT NULL COLLATE NOCASE,
    name               TEXT NOT NULL COLLATE NOCASE,
    address            TEXT COLLATE NOCASE,
    juridicalPerson    TEXT COLLATE NOCASE,
    linkman            TEXT COLLATE NOCASE,
    tel                TEXT COLLATE NOCASE,
    produceLicenseCode TEXT COLLATE NOCASE,
    permitCode         TEXT COLLATE NOCASE,
    remark             TEXT COLLATE NOCASE
);

CREATE TABLE employee (
    employeeID INTEGER PRIMARY KEY,
    suo        TEXT NOT NULL COLLATE NOCASE,
    name       TEXT NOT NULL COLLATE NOCASE,
    marriage   BOOLEAN NOT NULL DEFAULT 0 CHECK (marriage IN (0, 1)),
    birthday   DATETIME,
    employDate DATETIME,
    job        TEXT COLLATE NOCASE,
    diploma    TEXT COLLATE NOCASE,
    tel        TEXT COLLATE NOCASE,
    email      TEXT COLLATE NOCASE,
    address    TEXT COLLATE NOCASE,
    remark     TEXT COLLATE NOCASE,
    isGo       BOOLEAN NOT NULL DEFAULT 0 CHECK (isGo IN (0, 1))
);

CREATE TABLE productDes (
    productDesID       INTEGER PRIMARY KEY,
    suo                TEXT NOT NULL COLLATE NOCASE,
    name               TEXT NOT NULL COLLATE NOCASE,
    manufacturerID     INTEGER NOT NULL
                       REFERENCES manufacturer(manufacturerID) DEFERRABLE INITIALLY DEFERRED,
    stands             TEXT COLLATE NOCASE,
    produceLicenseCode TEXT COLLATE NOCASE,
    registerCode       TEXT COLLATE NOCASE,
    ExpLimit           SMALLINT NOT NULL DEFAULT 0,
    remark             TEXT COLLATE NOCASE,
    unit               TEXT COLLATE NOCASE
);

CREATE TABLE companyInfo (
    name    TEXT COLLATE NOCASE,
    tel     TEXT COLLATE NOCASE,
    fax     TEXT COLLATE NOCASE,
    address TEXT COLLATE NOCASE,
    email   TEXT COLLATE NOCASE
);

CREATE TABLE operator (
    operatorID TEXT PRIMARY KEY COLLATE NOCASE,
    name       TEXT NOT NULL COLLATE NOCASE,
    password   TEXT NOT NULL,
    roleID     SMALLINT NOT NULL REFERENCES role(roleID) DEFERRABLE INITIALLY DEFERRED
);

CREATE TABLE "order" (
    orderID     INTEGER PRIMARY KEY,
    orderDate   DATETIME NOT NULL,
    outDate     DATETIME NOT NULL,
    customerID  INTEGER NOT NULL REFERENCES customer(customerID) DEFERRABLE INITIALLY DEFERRED,
    employeeID  INTEGER NOT NULL REFERENCES employee(employeeID) DEFERRABLE INITIALLY DEFERRED,
    actualIncome MONEY NOT NULL,
    fundStateID SMALLINT NOT NULL CHECK (fundStateID IN (4, 5, 6))
                REFERENCES fundState(fundStateID) DEFERRABLE INITIALLY DEFERRED,
    stocker     TEXT COLLATE NOCASE,
    qualitier   TEXT COLLATE NOCASE,
    systemDate  DATETIME NOT NULL,
    operatorID  TEXT NOT NULL COLLATE NOCASE
                REFERENCES operator(operatorID) DEFERRABLE INITIALLY DEFERRED,
    remark      TEXT COLLATE NOCASE
);

-- The statistics read orders by date, by customer and by month and salesman; the month
-- index hands the orders over grouped by month and salesman, so the salesmen's figures are
-- summed without sorting the lines.
-- The date index also holds what was received, for the sums of a range; the order query
-- finds a salesman's orders of a range.
CREATE INDEX order_date ON "order"(orderDate, actualIncome);
CREATE INDEX order_customer ON "order"(customerID, orderDate, actualIncome);
CREATE INDEX order_month ON "order"(substr(orderDate, 1, 7), employeeID, orderDate);
CREATE INDEX order_employee ON "order"(employeeID, orderDate);

CREATE TABLE orderDet (
    orderID      INTEGER NOT NULL REFERENCES "order"(orderID) DEFERRABLE INITIALLY DEFERRED,
    productDesID INTEGER NOT NULL,
    price        MONEY NOT NULL CHECK (price <> 0),
    quantity     INTEGER NOT NULL CHECK (quantity <> 0),
    exp          DATETIME,
    supplierID   INTEGER NOT NULL,
    lot          TEXT COLLATE NOCASE
);
-- Also covers what the statistics read of a line.
CREATE INDEX orderDet_order ON orderDet(orderID, productDesID, price, quantity);

CREATE TABLE customerOrderedProduct (
    customerID   INTEGER NOT NULL,
    productDesID INTEGER NOT NULL,
    orderedPrice MONEY NOT NULL,
    orderedDate  DATETIME NOT NULL,
    PRIMARY KEY (customerID, productDesID)
);

CREATE TABLE IncomeRecord (
    orderID      INTEGER NOT NULL,
    incomeAmount MONEY NOT NULL,
    incomeDate   DATETIME NOT NULL,
    processer    TEXT COLLATE NOCASE,
    operatorID   TEXT NOT NULL COLLATE NOCASE,
    systemDate   DATETIME NOT NULL
);
CREATE INDEX IncomeRecord_order ON IncomeRecord(orderID);
CREATE INDEX IncomeRecord_date ON IncomeRecord(incomeDate, incomeAmount);

CREATE TABLE productEnterRecord (
    productEnterRecordID INTEGER PRIMARY KEY,
    enterDate     DATETIME NOT NULL,
    "check"       BOOLEAN NOT NULL DEFAULT 0 CHECK ("check" IN (0, 1)),
    checker       TEXT COLLATE NOCASE,
    qualitier     TEXT COLLATE NOCASE,
    invoiceCode   TEXT COLLATE NOCASE,
    actualPayment MONEY NOT NULL,
    fundStateID   SMALLINT NOT NULL CHECK (fundStateID IN (1, 2, 3))
                  REFERENCES fundState(fundStateID) DEFERRABLE INITIALLY DEFERRED,
    supplierID    INTEGER NOT NULL REFERENCES supplier(supplierID) DEFERRABLE INITIALLY DEFERRED,
    systemDate    DATETIME NOT NULL,
    operatorID    TEXT NOT NULL COLLATE NOCASE
                  REFERENCES operator(operatorID) DEFERRABLE INITIALLY DEFERRED,
    remark        TEXT COLLATE NOCASE
);

CREATE INDEX productEnterRecord_date ON productEnterRecord(enterDate, actualPayment);
CREATE INDEX productEnterRecord_supplier ON productEnterRecord(supplierID, enterDate, actualPayment);

CREATE TABLE productEnterRecordDet (
    productEnterRecordID INTEGER NOT NULL
                         REFERENCES productEnterRecord(productEnterRecordID) DEFERRABLE INITIALLY DEFERRED,
    productDesID INTEGER NOT NULL,
    quantity     INTEGER NOT NULL CHECK (quantity <> 0),
    price        MONEY NOT NULL,
    exp          DATETIME,
    lot          TEXT COLLATE NOCASE
);
CREATE INDEX productEnterRecordDet_record
    ON productEnterRecordDet(productEnterRecordID, productDesID, price, quantity);

CREATE TABLE PaymentRecord (
    productEnterRecordID INTEGER NOT NULL,
    paymentAmount MONEY NOT NULL,
    payDate       DATETIME NOT NULL,
    processer     TEXT COLLATE NOCASE,
    operatorID    TEXT NOT NULL COLLATE NOCASE,
    systemDate    DATETIME NOT NULL
);
CREATE INDEX PaymentRecord_record ON PaymentRecord(productEnterRecordID);
CREATE INDEX PaymentRecord_date ON PaymentRecord(payDate, paymentAmount);

CREATE TABLE stockProduct (
    stockProductID INTEGER PRIMARY KEY,
    productDesID   INTEGER NOT NULL,
    price          MONEY NOT NULL CHECK (price <> 0),
    stockQuantity  INTEGER NOT NULL CHECK (stockQuantity >= 0),
    exp            DATETIME,
    supplierID     INTEGER NOT NULL,
    lot            TEXT COLLATE NOCASE,
    enterDate      DATETIME NOT NULL
);
-- Goods-in looks for the lot of a product to add to.
CREATE INDEX stockProduct_product ON stockProduct(productDesID);

-- Quick-code lookups search these.
CREATE INDEX customer_suo ON customer(suo);
CREATE INDEX manufacturer_suo ON manufacturer(suo);
CREATE INDEX supplier_suo ON supplier(suo);
CREATE INDEX employee_suo ON employee(suo);
CREATE INDEX productDes_suo ON productDes(suo);
-- The document queries find a customer's, supplier's or salesman's documents by name.
CREATE INDEX customer_name ON customer(name);
CREATE INDEX supplier_name ON supplier(name);
CREATE INDEX employee_name ON employee(name);

-- The lines of the document on screen.
CREATE TABLE Temp_OrderDet (
    ID               INTEGER,
    proDesName       TEXT COLLATE NOCASE,
    quantity         INTEGER,
    price            MONEY,
    stands           TEXT COLLATE NOCASE,
    exp              DATETIME,
    lot              TEXT COLLATE NOCASE,
    manufacturerName TEXT COLLATE NOCASE,
    supplierName     TEXT COLLATE NOCASE,
    stockProductID   INTEGER
);

CREATE TABLE Temp_ProductEnter (
    ID               INTEGER,
    proDesName       TEXT COLLATE NOCASE,
    quantity         INTEGER,
    price            MONEY,
    stands           TEXT COLLATE NOCASE,
    exp              DATETIME,
    lot              TEXT COLLATE NOCASE,
    manufacturerName TEXT COLLATE NOCASE,
    proDesID         INTEGER
);
