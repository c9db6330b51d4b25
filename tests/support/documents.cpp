/*
 * Builds the database rows and unsaved business objects that document and stock tests work with.
 * fillMasterData writes master rows straight through the shared test connection and sets the
 * MAX_ID counters to the highest IDs it inserted, so filledFolder must connect before filling. The
 * builders load those rows by key through loaded<T> and assemble goods-in records, orders,
 * payments and receipts dated kDay; only goodsIn saves what it builds. The last helpers read
 * counts, ID counters, lots and stock back through scalar queries.
 */
#include "documents.h"

#include "testfolder.h"

using namespace biz;

namespace docs {

void fillMasterData()
{
    // Each counter matches its table's highest inserted ID: 1 for the one manufacturer and
    // employee, 2 for the two suppliers and customers, 3 for the three products.
    const char *rows[] = {
        "INSERT INTO manufacturer(manufacturerID, suo, name) VALUES (1, 'M1', '生产商甲')",
        "INSERT INTO productDes(productDesID, suo, name, manufacturerID, stands, unit) VALUES "
        "(1, 'P1', '产品一', 1, 'S-1', '个'), (2, 'P2', '产品二', 1, 'S-2', '盒'), (3, 'P3', '产品三', 1, 'S-3', '支')",
        "INSERT INTO supplier(supplierID, suo, name) VALUES (1, 'S1', '供应商甲'), (2, 'S2', '供应商乙')",
        "INSERT INTO customer(customerID, suo, name) VALUES (1, 'C1', '客户甲'), (2, 'C2', '客户乙')",
        "INSERT INTO employee(employeeID, suo, name) VALUES (1, 'E1', '业务员')",
        "UPDATE MAX_ID SET maxID = 1 WHERE tableName IN ('Manufacturer', 'Employee')",
        "UPDATE MAX_ID SET maxID = 2 WHERE tableName IN ('Supplier', 'Customer')",
        "UPDATE MAX_ID SET maxID = 3 WHERE tableName = 'ProductDes'",
    };
    for (const char *sql : rows)
        testdb::execute(QString::fromUtf8(sql));
}

std::unique_ptr<TestFolder> filledFolder()
{
    auto folder = std::make_unique<TestFolder>();
    // Connecting must come first, because fillMasterData runs through the shared connection that
    // connect opens.
    folder->connect();
    fillMasterData();
    return folder;
}

db::Currency money(const char *text)
{
    return db::Currency::fromString(QString::fromLatin1(text));
}

std::shared_ptr<FundState> state(qint16 id)
{
    auto s = std::make_shared<FundState>();
    s->setID(id);
    return s;
}

std::shared_ptr<ProductEnterRecord> goodsInRecord(const QList<InLine> &lines, qint32 supplier, const QDate &day)
{
    auto record = std::make_shared<ProductEnterRecord>();
    record->setEnterDate(day);
    record->setSystemDate(day);
    record->setSupplier(loaded<Supplier>(supplier));
    // The operator is loaded by its name rather than a number; loaded<T> forwards whatever key
    // type GetData accepts.
    record->setOperator(loaded<Operator>(QStringLiteral("admin")));
    record->setFundState(state(PayNo));
    auto dets = std::make_shared<ProductEnterRecordDets>();
    // Each InLine becomes its own detail. Lines that leave out lot and exp carry an empty lot and
    // a null date, which are InLine's defaults.
    for (const InLine &l : lines) {
        auto det = std::make_shared<ProductEnterRecordDet>();
        det->setProductDes(loaded<productDes>(l.product));
        det->setPrice(money(l.price));
        det->setQuantity(l.quantity);
        det->setLot(l.lot);
        det->setExp(l.exp);
        dets->Add(det);
    }
    record->setProductEnterRecordDets(dets);
    return record;
}

qint32 goodsIn(const QList<InLine> &lines, qint32 supplier, const QDate &day)
{
    // The value Save returns is passed on as the record's number.
    return goodsInRecord(lines, supplier, day)->Save();
}

std::shared_ptr<PaymentReord> payment(const char *amount)
{
    auto p = std::make_shared<PaymentReord>();
    p->setOperator(loaded<Operator>(QStringLiteral("admin")));
    p->setPayDate(kDay);
    p->setPaymentAmount(money(amount));
    p->setSystemDate(kDay);
    return p;
}

std::shared_ptr<orderDet> saleLine(qint32 lotID, qint32 quantity, const char *price, qint32 customer)
{
    // The lot is loaded first so the line can copy its expiry and lot text, keeping the line
    // consistent with the stock row.
    auto lot = loaded<StockProduct>(lotID);
    auto line = std::make_shared<orderDet>();
    line->setStockProduct(lot);
    line->setPrice(money(price));
    line->setQuantity(quantity);
    line->setExp(lot->Exp());
    line->setLot(lot->Lot());
    auto last = std::make_shared<CustomerOrderedProduct>();
    // The last-price record is looked up for this customer together with the lot's product.
    last->GetData(loaded<Customer>(customer), lot->productDes());
    line->setCustomerOrderedProduct(last);
    return line;
}

std::shared_ptr<Order> order(const QList<std::shared_ptr<orderDet>> &lines, qint32 customer)
{
    auto o = std::make_shared<Order>();
    o->setActualIncome(db::Currency());
    o->setOrderDate(kDay);
    o->setOutDate(kDay);
    o->setSystemDate(kDay);
    o->setOperator(loaded<Operator>(QStringLiteral("admin")));
    o->setCustomer(loaded<Customer>(customer));
    o->setEmployee(loaded<employee>(1));
    o->setFundState(state(GetNo));
    auto dets = std::make_shared<OrderDets>();
    for (const auto &line : lines)
        dets->Add(line);
    o->setOrderDets(dets);
    return o;
}

std::shared_ptr<IncomeRecord> receipt(const char *amount)
{
    auto r = std::make_shared<IncomeRecord>();
    r->setOperator(loaded<Operator>(QStringLiteral("admin")));
    r->setIncomeDate(kDay);
    r->setIncomeAmount(money(amount));
    r->setSystemDate(kDay);
    return r;
}

int scalarInt(const QString &sql, const QVariantList &values)
{
    return testdb::scalar(sql, values).toInt();
}

int rowsOf(const QString &table)
{
    // The table name is concatenated rather than bound, because SQL parameters cannot name a
    // table.
    return scalarInt(QStringLiteral("SELECT count(*) FROM ") + table);
}

int maxIdOf(const QString &key)
{
    return scalarInt(QStringLiteral("SELECT maxID FROM MAX_ID WHERE tableName=?"), {key});
}

qint32 lotOf(qint32 product)
{
    // MIN over no rows is NULL, and COALESCE turns it into 0, so a product without any lot yields
    // 0.
    return testdb::scalar(QStringLiteral("SELECT COALESCE(MIN(stockProductID), 0) FROM stockProduct WHERE productDesID = ?"),
                          {product})
        .toInt();
}

int stockOf(qint32 lotID)
{
    const QVariant v = testdb::scalar(QStringLiteral("SELECT stockQuantity FROM stockProduct WHERE stockProductID = ?"), {lotID});
    // An invalid variant, as when no lot row has that ID, maps to -1; a lot with zero stock still
    // gives 0.
    return v.isValid() ? v.toInt() : -1;
}

} // namespace docs
