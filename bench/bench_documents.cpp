// Saving sales orders and goods-in records through the business classes against the same
// writes by raw prepared SQLite statements, one transaction per document, on one database of
// 10,000 products and 100,000 stock lots; the raw side on a handle opened as the program opens
// its database. The two sides take turns, document by document. After each run, before its
// line, both sides' documents must be stored alike (header and lines), the lots of the orders
// must have fallen by what the lines of both took out, and the lots each side's goods-in made
// must be alike.
#include "businessbench.h"
#include "connection.h"
#include "databasebuilder.h"
#include "dbtool.h"
#include "order.h"
#include "productenterrecord.h"
#include "programfolder.h"
#include "rawsqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

using namespace biz;

namespace {

// Ten thousand products and a hundred thousand lots: lot i belongs to product 1 + (i - 1) %
// kProducts, so each product has ten lots (lots 1, 10001, 20001 … are product 1's).
constexpr int kProducts = 10000;
constexpr int kLots = 100000;
constexpr int kCustomers = 100;
constexpr int kSuppliers = 10;
// Each run saves this many documents per side, each with kLines lines; Times::print divides by
// this count.
constexpr int kDocuments = 1000;
constexpr int kLines = 20;
// The program side sets kDay where the raw side binds kDayText, so both must name the same day for
// the stored documents to compare equal.
const QDate kDay(2024, 5, 6);
const char *const kDayText = "2024-05-06 00:00:00";


// SQLITE_STATIC does not copy, so the text must stay alive until the statement has run; callers
// pass literals or QByteArrays held past raw.run. A length of -1 reads up to the terminating zero.
void bindText(sqlite3_stmt *s, int i, const char *text)
{
    sqlite3_bind_text(s, i, text, -1, SQLITE_STATIC);
}

db::Currency money(double value) { return db::Currency::fromDouble(value); }

// Fills the business the documents draw on, in one transaction, then sets MAX_ID so that IDs taken
// later follow the prefilled rows.
void prefill(const Raw &raw)
{
    // A fixed seed, so the lot prices are the same on every run.
    QRandomGenerator rnd(7);
    raw.exec("BEGIN");
    raw.exec("INSERT INTO manufacturer(manufacturerID, suo, name) VALUES (1, 'M1', '生产商')");
    raw.exec("INSERT INTO employee(employeeID, suo, name) VALUES (1, 'E1', '业务员')");
    for (int i = 1; i <= kSuppliers; ++i)
        raw.exec(QStringLiteral("INSERT INTO supplier(supplierID, suo, name) VALUES (%1, 'S%1', '供应商%1')").arg(i).toUtf8().constData());
    for (int i = 1; i <= kCustomers; ++i)
        raw.exec(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES (%1, 'C%1', '客户%1')").arg(i).toUtf8().constData());
    sqlite3_stmt *product = raw.prepare("INSERT INTO productDes(productDesID, suo, name, manufacturerID, stands, unit) "
                                        "VALUES (?, ?, ?, 1, 'S', '个')");
    for (int i = 1; i <= kProducts; ++i) {
        const QByteArray suo = QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')).toUtf8();
        const QByteArray name = QStringLiteral("产品%1").arg(i).toUtf8();
        sqlite3_bind_int(product, 1, i);
        bindText(product, 2, suo.constData());
        bindText(product, 3, name.constData());
        raw.run(product);
    }
    sqlite3_finalize(product);
    sqlite3_stmt *lot = raw.prepare("INSERT INTO stockProduct(stockProductID, productDesID, price, stockQuantity, exp, "
                                    "supplierID, lot, enterDate) VALUES (?, ?, ?, 1000000, ?, ?, ?, '2024-01-02 00:00:00')");
    for (int i = 1; i <= kLots; ++i) {
        sqlite3_bind_int(lot, 1, i);
        sqlite3_bind_int(lot, 2, 1 + (i - 1) % kProducts);
        // Prices from 1.00 to 100.99 in steps of 0.01.
        sqlite3_bind_double(lot, 3, 1 + rnd.bounded(10000) / 100.0);
        // Lots whose ID is a multiple of 3 get no expiry; the rest expire on 2027-06-30.
        if (i % 3)
            bindText(lot, 4, "2027-06-30 00:00:00");
        else
            sqlite3_bind_null(lot, 4);
        // Lot 10 goes to supplier 1, lot 1 to supplier 2.
        sqlite3_bind_int(lot, 5, 1 + i % kSuppliers);
        // The "L" plus ID lot number is what kLinesTaken reads back to find the lot an order line
        // came from.
        const QByteArray number = QStringLiteral("L%1").arg(i).toUtf8();
        bindText(lot, 6, number.constData());
        raw.run(lot);
    }
    sqlite3_finalize(lot);
    // Every counter not named, such as those for orders and goods-in records, goes to 0, so the
    // first ID taken from it is 1.
    raw.exec(QStringLiteral("UPDATE MAX_ID SET maxID = CASE tableName WHEN 'Manufacturer' THEN 1 WHEN 'Employee' THEN 1 "
                            "WHEN 'Supplier' THEN %1 WHEN 'Customer' THEN %2 WHEN 'ProductDes' THEN %3 "
                            "WHEN 'StockProduct' THEN %4 ELSE 0 END")
                 .arg(kSuppliers)
                 .arg(kCustomers)
                 .arg(kProducts)
                 .arg(kLots)
                 .toUtf8()
                 .constData());
    raw.exec("COMMIT");
}

// Used for every object the documents refer to: customers, suppliers, the employee, the operator,
// lots and products.
template <class T, class Key>
std::shared_ptr<T> loaded(const Key &id)
{
    auto object = std::make_shared<T>();
    object->GetData(id);
    return object;
}

// A fund state with only its ID set. The raw side writes fundStateID 5 for orders and 2 for
// goods-in, and the stored-document check compares that column, so those must equal what the
// program stores for GetNo and PayNo.
std::shared_ptr<FundState> state(qint16 id)
{
    auto s = std::make_shared<FundState>();
    s->setID(id);
    return s;
}

// One order line: a prefilled lot ID (1 to kLots), a quantity of 1 to 5 and a price.
struct OrderLine {
    int lot;
    int quantity;
    double price;
};
// A goods-in line; its lot number is "A" or "B" on the program's side and "C" or "D" on the
// raw side, so that each side adds to the lots it made itself and neither to the other's.
struct InLine {
    // A product ID, a quantity of 1 to 50, a price of 1, 2 or 3, whether the line has an expiry,
    // and 0 or 1 to pick the lot letter.
    int product;
    int quantity;
    double price;
    bool exp;
    int lot;
    const char *projectLot() const { return lot ? "B" : "A"; }
    const char *rawLot() const { return lot ? "D" : "C"; }
};

// A document as stored, without its ID: the header's columns beside each line's, lines in the
// order written. The raw side's goods-in lots C and D read as the program's A and B.
const char *const kStoredOrder =
    "SELECT o.orderDate, o.outDate, o.customerID, o.employeeID, o.actualIncome, o.fundStateID, o.stocker, o.qualitier, "
    "o.systemDate, o.operatorID, o.remark, d.productDesID, d.supplierID, d.price, d.quantity, d.exp, d.lot "
    "FROM \"order\" o JOIN orderDet d ON d.orderID = o.orderID WHERE o.orderID = ?1 ORDER BY d.rowid";
// Like kStoredOrder; the lot mapping lets the two sides' different lot letters compare equal.
const char *const kStoredRecord =
    "SELECT r.enterDate, r.\"check\", r.checker, r.qualitier, r.invoiceCode, r.actualPayment, r.fundStateID, r.supplierID, "
    "r.systemDate, r.operatorID, r.remark, d.productDesID, d.quantity, d.price, d.exp, "
    "CASE d.lot WHEN 'C' THEN 'A' WHEN 'D' THEN 'B' ELSE d.lot END "
    "FROM productEnterRecord r JOIN productEnterRecordDet d ON d.productEnterRecordID = r.productEnterRecordID "
    "WHERE r.productEnterRecordID = ?1 ORDER BY d.rowid";
// What the orders took out of each prefilled lot (numbered "L" and its ID), by the lots'
// stock and by the lines of both sides.
const char *const kLotsFallen =
    "SELECT stockProductID, 1000000 - stockQuantity FROM stockProduct WHERE stockProductID <= ?1 AND stockQuantity < 1000000 "
    "ORDER BY stockProductID";
// Strips the leading "L" to get the lot ID and sums what every order line, of both sides and of
// every run so far, took from it; it must match kLotsFallen row for row.
const char *const kLinesTaken =
    "SELECT CAST(substr(lot, 2) AS INTEGER) AS id, SUM(quantity) FROM orderDet GROUP BY id ORDER BY id";
// The lots one side's goods-in made (?1 and ?2 its two lot numbers), in any order.
const char *const kLotsMade =
    "SELECT productDesID, price, stockQuantity, exp, supplierID, enterDate, CASE lot WHEN 'C' THEN 'A' WHEN 'D' THEN 'B' ELSE lot END "
    "FROM stockProduct WHERE lot IN (?1, ?2)";

// One side's time per document, in milliseconds.
struct Times {
    // Nanoseconds summed over a run; print turns them into milliseconds per document, e.g.
    // 2,500,000,000 ns over 1000 documents gives 2.500 ms.
    qint64 project = 0, raw = 0;
    void print(const char *name) const
    {
        const double p = project / 1e6 / kDocuments, r = raw / 1e6 / kDocuments;
        std::printf("%s: project=%.3fms raw=%.3fms ratio=%.2f\n", name, p, r, p / r);
        std::fflush(stdout);
    }
};

// Loads the customers, suppliers, employee and operator once so every document reuses them, and
// keeps the raw side's prepared statements for the whole bench.
class Bench {
public:
    // main opens the program's shared connection before building a Bench; the raw statements are
    // prepared on the separate m_raw handle.
    explicit Bench(const QString &dbPath) : m_raw(dbPath, Raw::Open::AsProgram)
    {
        m_customer.reserve(kCustomers);
        for (int i = 1; i <= kCustomers; ++i)
            m_customer.push_back(loaded<Customer>(i));
        for (int i = 1; i <= kSuppliers; ++i)
            m_supplier.push_back(loaded<Supplier>(i));
        m_employee = loaded<employee>(1);
        m_operator = loaded<Operator>(QStringLiteral("admin"));
        prepare();
    }
    ~Bench()
    {
        // Frees every raw statement prepare made.
        for (sqlite3_stmt *s : {m_begin, m_commit, m_maxId, m_takeId, m_lastPrice, m_out, m_soldOut, m_orderLine, m_order,
                                m_enterLine, m_findLot, m_addLot, m_newLot, m_enterRecord})
            sqlite3_finalize(s);
    }

    // Both sides on the same connection settings: the program's, or without waiting for the disk.
    void synchronous(const char *mode)
    {
        // Executes on the shared connection; the _cpu runs call this with OFF.
        SharedConnection().Execute(QStringLiteral("PRAGMA synchronous=%1").arg(QLatin1String(mode)));
        m_raw.exec(QByteArray("PRAGMA synchronous=").append(mode).constData());
    }

    // Saves the orders, checks what both sides stored, prints the line.
    void orders(const char *name)
    {
        // Only Save and rawOrder are timed; building the order, including loading its lots, is
        // not.
        Times t;
        QElapsedTimer clock;
        QList<qint64> projectIds, rawIds;
        // Each document is saved by the program first, then the same customer and lines by the raw
        // side. m_rnd carries on across runs, so order_save_cpu saves other documents than
        // order_save.
        for (int n = 0; n < kDocuments; ++n) {
            const int customer = 1 + m_rnd.bounded(kCustomers);
            QList<OrderLine> lines;
            for (int i = 0; i < kLines; ++i)
                lines.append({1 + m_rnd.bounded(kLots), 1 + m_rnd.bounded(5), 1 + m_rnd.bounded(10000) / 100.0});
            auto order = buildOrder(customer, lines);
            clock.start();
            projectIds << order->Save();
            t.project += clock.nsecsElapsed();
            clock.start();
            rawIds << rawOrder(customer, lines);
            t.raw += clock.nsecsElapsed();
        }
        // The stored rows leave out the IDs, so the two sides compare equal although each took its
        // own.
        sameRows(name, stored(m_storedOrder, projectIds), stored(m_storedOrder, rawIds));
        Rows fallen, taken;
        // Binding kLots keeps the lots made by goods-in out of the check; only prefilled lots
        // start at 1,000,000.
        readRows(m_raw, bound(m_lotsFallen.get(), {kLots}), &fallen);
        readRows(m_raw, m_linesTaken.get(), &taken);
        // Both sides take out of the same lots, and the counts hold over all runs, so the fall
        // must equal everything the lines took; otherwise the bench stops before printing.
        if (fallen != taken) {
            std::fprintf(stderr, "%s: the lots did not fall by what the lines took out\n", name);
            std::exit(1);
        }
        t.print(name);
    }

    void goodsIn(const char *name)
    {
        Times t;
        QElapsedTimer clock;
        QList<qint64> projectIds, rawIds;
        for (int n = 0; n < kDocuments; ++n) {
            const int supplier = 1 + m_rnd.bounded(kSuppliers);
            QList<InLine> lines;
            for (int i = 0; i < kLines; ++i)
                lines.append({1 + m_rnd.bounded(kProducts), 1 + m_rnd.bounded(50), double(1 + m_rnd.bounded(3)),
                              m_rnd.bounded(2) == 0, int(m_rnd.bounded(2))});
            auto record = buildRecord(supplier, lines);
            clock.start();
            projectIds << record->Save();
            t.project += clock.nsecsElapsed();
            clock.start();
            rawIds << rawGoodsIn(supplier, lines);
            t.raw += clock.nsecsElapsed();
        }
        sameRows(name, stored(m_storedRecord, projectIds), stored(m_storedRecord, rawIds));
        // A side reading the lots made with one side's two lot letters; kLotsMade has no ORDER BY,
        // so they are compared in any order.
        const auto made = [this](const char *first, const char *second) {
            return Side([=, this](Rows *out) {
                readRows(m_raw, bound(m_lotsMade.get(), {QString::fromLatin1(first), QString::fromLatin1(second)}), out);
            });
        };
        sameRows(std::string(name) + " lots", made("A", "B"), made("C", "D"), Match::AnyOrder);
        t.print(name);
    }

private:
    // The documents of the IDs as stored, one after the other.
    Side stored(const RawStatement &s, const QList<qint64> &ids)
    {
        // Captures the statement and IDs by value, since sameRows runs the side after stored
        // returns.
        return [this, s, ids](Rows *out) {
            for (const qint64 id : ids)
                readRows(m_raw, bound(s.get(), {id}), out);
        };
    }

    // As the order window fills an order: each line from a loaded lot, with the customer's
    // last-price record.
    std::shared_ptr<Order> buildOrder(int customer, const QList<OrderLine> &lines)
    {
        auto dets = std::make_shared<OrderDets>();
        for (const OrderLine &l : lines) {
            auto lot = loaded<StockProduct>(l.lot);
            auto line = std::make_shared<orderDet>();
            line->setStockProduct(lot);
            line->setPrice(money(l.price));
            line->setQuantity(l.quantity);
            line->setExp(lot->Exp());
            line->setLot(lot->Lot());
            auto last = std::make_shared<CustomerOrderedProduct>();
            // The customer's last-price record for the lot's product, which the raw side mirrors
            // with the m_lastPrice upsert.
            last->GetData(m_customer[customer - 1], lot->productDes());
            line->setCustomerOrderedProduct(last);
            dets->Add(line);
        }
        auto order = std::make_shared<Order>();
        order->setOrderDate(kDay);
        order->setOutDate(kDay);
        order->setSystemDate(kDay);
        order->setOperator(m_operator);
        order->setCustomer(m_customer[customer - 1]);
        order->setEmployee(m_employee);
        order->setFundState(state(GetNo));
        order->setOrderDets(dets);
        return order;
    }

    std::shared_ptr<ProductEnterRecord> buildRecord(int supplier, const QList<InLine> &lines)
    {
        auto dets = std::make_shared<ProductEnterRecordDets>();
        for (const InLine &l : lines) {
            auto det = std::make_shared<ProductEnterRecordDet>();
            det->setProductDes(loaded<productDes>(l.product));
            det->setPrice(money(l.price));
            det->setQuantity(l.quantity);
            det->setLot(QString::fromLatin1(l.projectLot()));
            // A null QDate stands for no expiry, which the raw side stores as NULL.
            det->setExp(l.exp ? QDate(2027, 6, 30) : QDate());
            dets->Add(det);
        }
        auto record = std::make_shared<ProductEnterRecord>();
        record->setEnterDate(kDay);
        record->setSystemDate(kDay);
        record->setSupplier(m_supplier[supplier - 1]);
        record->setOperator(m_operator);
        record->setFundState(state(PayNo));
        record->setProductEnterRecordDets(dets);
        return record;
    }

    void prepare()
    {
        m_begin = m_raw.prepare("BEGIN IMMEDIATE");
        m_commit = m_raw.prepare("COMMIT");
        m_maxId = m_raw.prepare("SELECT maxID FROM MAX_ID WHERE tableName=?");
        m_takeId = m_raw.prepare("UPDATE MAX_ID SET maxID=maxID+1 WHERE tableName=?");
        m_lastPrice = m_raw.prepare("INSERT INTO customerOrderedProduct(customerID, productDesID, orderedPrice, orderedDate) "
                                    "VALUES (?, ?, ?, ?) ON CONFLICT(customerID, productDesID) DO UPDATE SET "
                                    "orderedPrice=excluded.orderedPrice, orderedDate=excluded.orderedDate");
        // Takes the quantity out and returns the lot's product, supplier, expiry and lot number
        // for the line. When the lot holds less than asked, no row comes back and rawOrder fails.
        m_out = m_raw.prepare("UPDATE stockProduct SET stockQuantity=stockQuantity-?2 WHERE stockProductID=?1 AND stockQuantity>=?2 "
                              "RETURNING productDesID, supplierID, exp, lot");
        m_soldOut = m_raw.prepare("DELETE FROM stockProduct WHERE stockProductID=? AND stockQuantity=0");
        m_orderLine = m_raw.prepare("INSERT INTO orderDet(orderID, productDesID, supplierID, price, quantity, exp, lot) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)");
        // ?2, the day, fills orderDate, outDate and systemDate; the employee, operator and fund
        // state are fixed.
        m_order = m_raw.prepare("INSERT INTO \"order\"(orderID, orderDate, outDate, customerID, employeeID, actualIncome, "
                                "fundStateID, stocker, qualitier, systemDate, operatorID, remark) "
                                "VALUES (?1, ?2, ?2, ?3, 1, 0, 5, '', '', ?2, 'admin', '')");
        m_enterLine = m_raw.prepare("INSERT INTO productEnterRecordDet(productEnterRecordID, productDesID, quantity, price, exp, lot) "
                                    "VALUES (?, ?, ?, ?, ?, ?)");
        // Finds a lot matching on product, price to 4 places, expiry day, supplier, lot number
        // ignoring case and entry day. A missing expiry compares as 1899-12-30, which is why
        // rawGoodsIn binds that day when a line has none. Prefilled lots have "L" numbers and an
        // earlier entry day, so goods-in never adds to them.
        m_findLot = m_raw.prepare("SELECT stockProductID FROM stockProduct WHERE productDesID=?1 AND ROUND(price, 4)=ROUND(?2, 4) "
                                  "AND COALESCE(date(exp), '1899-12-30')=COALESCE(date(?3), '1899-12-30') AND supplierID=?4 "
                                  "AND COALESCE(lot, '')=COALESCE(?5, '') COLLATE NOCASE AND date(enterDate)=date(?6) "
                                  "ORDER BY stockProductID LIMIT 1");
        m_addLot = m_raw.prepare("UPDATE stockProduct SET stockQuantity=stockQuantity+? WHERE stockProductID=?");
        m_newLot = m_raw.prepare("INSERT INTO stockProduct(stockProductID, productDesID, price, stockQuantity, exp, supplierID, "
                                 "lot, enterDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        // The plain first placeholder is parameter 1, the record ID; ?2 is the day, used twice,
        // and ?3 the supplier.
        m_enterRecord = m_raw.prepare("INSERT INTO productEnterRecord(productEnterRecordID, enterDate, \"check\", checker, "
                                      "qualitier, invoiceCode, actualPayment, fundStateID, supplierID, systemDate, operatorID, "
                                      "remark) VALUES (?, ?2, 0, '', '', '', 0, 2, ?3, ?2, 'admin', '')");
        m_storedOrder = prepared(m_raw, kStoredOrder);
        m_storedRecord = prepared(m_raw, kStoredRecord);
        m_lotsFallen = prepared(m_raw, kLotsFallen);
        m_linesTaken = prepared(m_raw, kLinesTaken);
        m_lotsMade = prepared(m_raw, kLotsMade);
    }

    // Reads the counter and counts it up by one inside the caller's transaction: with maxID 41 it
    // returns 42 and leaves 42 stored. BEGIN IMMEDIATE takes the write lock first, so nothing
    // writes the counter between the read and the update.
    int takeId(const char *key)
    {
        bindText(m_maxId, 1, key);
        const int id = int(m_raw.run(m_maxId)) + 1;
        bindText(m_takeId, 1, key);
        m_raw.run(m_takeId);
        return id;
    }

    // One transaction per order: an ID, then per line the stock taken out, the customer's last
    // price, a lot that reached zero removed and the line written, then the header.
    int rawOrder(int customer, const QList<OrderLine> &lines)
    {
        m_raw.run(m_begin);
        const int id = takeId("Order");
        for (const OrderLine &l : lines) {
            sqlite3_bind_int(m_out, 1, l.lot);
            sqlite3_bind_int(m_out, 2, l.quantity);
            // Stepped by hand to read the RETURNING row before the statement is finished.
            if (sqlite3_step(m_out) != SQLITE_ROW)
                m_raw.fail();
            const int product = sqlite3_column_int(m_out, 0);
            const int supplier = sqlite3_column_int(m_out, 1);
            // The expiry and lot are copied out because the column texts are only valid until
            // m_out is stepped again by run.
            const QByteArray exp = sqlite3_column_type(m_out, 2) == SQLITE_NULL
                                       ? QByteArray()
                                       : QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(m_out, 2)));
            const QByteArray lot(reinterpret_cast<const char *>(sqlite3_column_text(m_out, 3)));
            m_raw.run(m_out);
            sqlite3_bind_int(m_lastPrice, 1, customer);
            sqlite3_bind_int(m_lastPrice, 2, product);
            sqlite3_bind_double(m_lastPrice, 3, l.price);
            bindText(m_lastPrice, 4, kDayText);
            m_raw.run(m_lastPrice);
            sqlite3_bind_int(m_soldOut, 1, l.lot);
            m_raw.run(m_soldOut);
            sqlite3_bind_int(m_orderLine, 1, id);
            sqlite3_bind_int(m_orderLine, 2, product);
            sqlite3_bind_int(m_orderLine, 3, supplier);
            sqlite3_bind_double(m_orderLine, 4, l.price);
            sqlite3_bind_int(m_orderLine, 5, l.quantity);
            if (exp.isNull())
                sqlite3_bind_null(m_orderLine, 6);
            else
                bindText(m_orderLine, 6, exp.constData());
            bindText(m_orderLine, 7, lot.constData());
            m_raw.run(m_orderLine);
        }
        sqlite3_bind_int(m_order, 1, id);
        bindText(m_order, 2, kDayText);
        sqlite3_bind_int(m_order, 3, customer);
        m_raw.run(m_order);
        m_raw.run(m_commit);
        return id;
    }

    // One transaction per goods-in record: each line is written, then its quantity goes to a
    // matching lot or to a new one. A lot made earlier in the same record can be matched: two
    // lines of product 5 at price 2 with no expiry and lot C make one lot and then add to it.
    int rawGoodsIn(int supplier, const QList<InLine> &lines)
    {
        m_raw.run(m_begin);
        const int id = takeId("ProductEnterRecord");
        for (const InLine &l : lines) {
            const char *exp = l.exp ? "2027-06-30 00:00:00" : nullptr;
            sqlite3_bind_int(m_enterLine, 1, id);
            sqlite3_bind_int(m_enterLine, 2, l.product);
            sqlite3_bind_int(m_enterLine, 3, l.quantity);
            sqlite3_bind_double(m_enterLine, 4, l.price);
            if (exp)
                bindText(m_enterLine, 5, exp);
            else
                sqlite3_bind_null(m_enterLine, 5);
            bindText(m_enterLine, 6, l.rawLot());
            m_raw.run(m_enterLine);
            sqlite3_bind_int(m_findLot, 1, l.product);
            sqlite3_bind_double(m_findLot, 2, l.price);
            bindText(m_findLot, 3, exp ? exp : "1899-12-30 00:00:00");
            sqlite3_bind_int(m_findLot, 4, supplier);
            bindText(m_findLot, 5, l.rawLot());
            bindText(m_findLot, 6, kDayText);
            // run's result is taken as the matching lot's ID; a value above zero counts as found.
            const qint64 found = m_raw.run(m_findLot);
            if (found > 0) {
                sqlite3_bind_int(m_addLot, 1, l.quantity);
                sqlite3_bind_int64(m_addLot, 2, found);
                m_raw.run(m_addLot);
                continue;
            }
            // A new lot takes its ID from the StockProduct counter that prefill set to kLots.
            sqlite3_bind_int(m_newLot, 1, takeId("StockProduct"));
            sqlite3_bind_int(m_newLot, 2, l.product);
            sqlite3_bind_double(m_newLot, 3, l.price);
            sqlite3_bind_int(m_newLot, 4, l.quantity);
            if (exp)
                bindText(m_newLot, 5, exp);
            else
                sqlite3_bind_null(m_newLot, 5);
            sqlite3_bind_int(m_newLot, 6, supplier);
            bindText(m_newLot, 7, l.rawLot());
            bindText(m_newLot, 8, kDayText);
            m_raw.run(m_newLot);
        }
        sqlite3_bind_int(m_enterRecord, 1, id);
        bindText(m_enterRecord, 2, kDayText);
        sqlite3_bind_int(m_enterRecord, 3, supplier);
        m_raw.run(m_enterRecord);
        m_raw.run(m_commit);
        return id;
    }

    Raw m_raw;
    // A fixed seed, so both sides and every execution get the same documents.
    QRandomGenerator m_rnd{11};
    std::vector<std::shared_ptr<Customer>> m_customer;
    std::vector<std::shared_ptr<Supplier>> m_supplier;
    std::shared_ptr<employee> m_employee;
    std::shared_ptr<Operator> m_operator;
    sqlite3_stmt *m_begin = nullptr, *m_commit = nullptr, *m_maxId = nullptr, *m_takeId = nullptr, *m_lastPrice = nullptr,
                 *m_out = nullptr, *m_soldOut = nullptr, *m_orderLine = nullptr, *m_order = nullptr, *m_enterLine = nullptr,
                 *m_findLot = nullptr, *m_addLot = nullptr, *m_newLot = nullptr, *m_enterRecord = nullptr;
    RawStatement m_storedOrder, m_storedRecord, m_lotsFallen, m_linesTaken, m_lotsMade;
};

} // namespace

// Builds a database in a temporary folder, prefills it, opens the program's connection on it, then
// times orders and goods-in first on the program's settings and again with synchronous off.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    db::DatabaseBuilder::build(dir.path());
    db::ProgramFolder::setForTesting(dir.path());
    const QString path = db::ProgramFolder::file(QStringLiteral("data/data.mdb"));
    {
        Raw raw(path);
        prefill(raw);
    }
    SharedDBTool() = std::make_unique<DBTool>();
    SharedDBTool()->setConnectionString(path);
    SharedDBTool()->OpenConnection();
    {
        Bench bench(path);
        bench.orders("order_save");
        bench.goodsIn("goodsin_save");
        bench.synchronous("OFF");
        bench.orders("order_save_cpu");
        bench.goodsIn("goodsin_save_cpu");
    }
    SharedDBTool()->CloseDBConnection();
    return 0;
}
