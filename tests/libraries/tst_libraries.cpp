// Brenmark and Quorlix as an outside program uses them: registered into a registry of its own,
// created by name, called early-bound and by name, and unloaded. The program's classes are not
// linked; SQLite is used only to prepare and inspect the test's own database copies.

#include "brenmark.h"
#include "componentclient.h"
#include "quorlix.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <sqlite3.h>
#include <thread>

using namespace Brenmark;
using component::Currency;
using component::Ref;
using component::Results::Ok;

namespace {

// Paths of the two built libraries, taken from build macros; registration, unload checks and
// unregistration all work on these files.
const QString kBrenmark = QStringLiteral(BRENMARK_LIBRARY);
const QString kQuorlix = QStringLiteral(QUORLIX_LIBRARY);
// Every record in these tests is dated this one day, so the company totals over the range from
// kDay to kDay pick up the payment saved in companyOfTheLibrary.
const QDate kDay(2024, 6, 15);
// The text the tests expect to read back through SQLite from a date column the library wrote for
// an empty QDate.
const QString kZeroDate = QStringLiteral("1899-12-30 00:00:00");

// The error number expected when the library loads a row whose column holds NULL, as in
// nullDatesFailToLoad and the companyInfo check in companyOfTheLibrary.
constexpr qint32 kInvalidUseOfNull = 94;
// Turns an AppErr into the qint32 that component::Error::number() returns, so it can be compared
// directly and stored in qint32 data columns.
constexpr qint32 number(AppErr e) { return qint32(e); }

template <class T>
Ref<T> create(const char *name)
{
    // Prefixes the library name, so create<_Customer>("Customer") asks the registry for
    // "Brenmark.Customer" and hands back the object early-bound through interface T.
    return component::CreateObject<T>(QStringLiteral("Brenmark.") + QLatin1String(name));
}

Ref<_Operator> admin()
{
    // Loads the operator with code "admin" from the database, so it needs a connection already
    // opened on the calling thread.
    auto op = create<_Operator>("Operator");
    op->GetData(QStringLiteral("admin"));
    return op;
}

Ref<_FundState> fundState(FundStateID id)
{
    // Only the ID is set and the state is never loaded, so this works without any database row
    // being read.
    auto state = create<_FundState>("FundState");
    state->setID(qint16(id));
    return state;
}

// The error a call throws; number 0 when it throws none.
template <class F>
component::Error errorOf(F &&call)
{
    // Only component::Error is caught; any other exception still leaves the test.
    try {
        call();
    } catch (const component::Error &e) {
        return e;
    }
    // Number 0 with an empty description stands for success, so tests can check either number()
    // against 0 or description() against an empty string.
    return component::Error(0, QString());
}

// The test's own look into a database file.
class Sql {
public:
    // Opened read-write without SQLITE_OPEN_CREATE, so a path that does not exist is never created
    // as an empty database.
    explicit Sql(const QString &file) { sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr); }
    // Closing at destruction matters: nullDatesFailToLoad scopes its Sql in a block so the edits
    // are closed out before the library reads the file.
    ~Sql() { sqlite3_close(m_db); }
    Sql(const Sql &) = delete;
    Sql &operator=(const Sql &) = delete;

    // The string may hold several statements separated by semicolons. On failure QCOMPARE records
    // it and returns from exec only, not from the calling test.
    void exec(const char *sql) { QCOMPARE(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK); }
    // Returns the first column of the first row as text, or a null QVariant when there is no row
    // or the value is NULL. Only the first statement of the string is prepared.
    QVariant scalar(const QString &sql)
    {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        QVariant v;
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
            v = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return v;
    }

private:
    sqlite3 *m_db = nullptr;
};

// Builds "Name Kind" strings in the order the description lists them, so comparing lists also
// checks the order. A property with get and let shows up twice, e.g. "Name get" then "Name let".
// An empty object gives an empty list.
QStringList memberNames(const QJsonObject &cls)
{
    QStringList names;
    for (const QJsonValue &m : cls.value(QStringLiteral("Members")).toArray())
        names << m[QStringLiteral("Name")].toString() + QLatin1Char(' ') + m[QStringLiteral("Kind")].toString();
    return names;
}

// The database opened on this thread for one test, closed again when the test ends.
class Opened {
public:
    // Opens the file through the library's DBTool on the current thread. The connection belongs to
    // that thread only, as eachThreadHasItsOwnConnection shows.
    explicit Opened(const QString &file) : m_tool(create<_DBTool>("DBTool"))
    {
        m_tool->setConnectionString(file);
        m_tool->OpenConnection();
    }
    // Closing at the end of each test leaves the thread without a connection, which
    // opensTheFileItIsGiven relies on when it first expects ConnectionSQLIsErr.
    ~Opened() { m_tool->CloseDBConnection(); }
    Opened(const Opened &) = delete;
    Opened &operator=(const Opened &) = delete;

private:
    Ref<_DBTool> m_tool;
};

// Every file under a folder with its bytes.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    // Keys are full file paths, so two snapshots only compare equal when the same files exist with
    // the same bytes.
    QMap<QString, QByteArray> bytes;
    // Hidden files and subfolders are included. Files that cannot be opened are left out of the
    // map.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            bytes.insert(file.fileName(), file.readAll());
    }
    return bytes;
}

QJsonObject findByName(const QJsonArray &list, const QString &name)
{
    // The first entry with that Name wins.
    for (const QJsonValue &v : list)
        if (v[QStringLiteral("Name")].toString() == name)
            return v.toObject();
    // An empty object means "not found", which the tests check with isEmpty().
    return {};
}

} // namespace

// QtTest runs these slots in the order they are declared, which this class needs:
// unregistersExactlyItsEntries removes the registrations every earlier test uses, so it must stay
// last.
class TestLibraries : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void describesClassesAndEnumerations();
    void describesHowArgumentsPass_data();
    void describesHowArgumentsPass();
    void createsClassesByName_data();
    void createsClassesByName();
    void opensTheFileItIsGiven_data();
    void opensTheFileItIsGiven();
    void savesAndReadsACustomerByName();
    void savesAndReadsACustomerEarlyBound();
    void customersHandOverTheirResultSetAsItIs();
    void stockLotsAreHandedOutNotCreated();
    void savedLinesKeepTheirLot();
    void zeroDatesAreWrittenAsDayZero();
    void nullDatesFailToLoad_data();
    void nullDatesFailToLoad();
    void companyOfTheLibrary();
    void failuresThatPassUnchanged();
    void maintenanceWithoutWorkgroup();
    void relativeNamesLikeURIsNameTheirFiles();
    void quorlixConverts();
    void unloadsOnlyWithoutLiveObjects();
    void eachThreadHasItsOwnConnection();
    void unregistersExactlyItsEntries();

private:
    qint32 goodsIn(const QDate &exp, const char *lot, Ref<_PaymentReord> payment = {});
    qint32 sell(qint32 lot, const QDate &exp);

    // Lives for the whole run and holds the registry file that initTestCase points the component
    // registry at.
    QTemporaryDir m_config;
    // Replaced in init for every test and destroyed in cleanup, so each test gets its own folder
    // and database copy.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
};

void TestLibraries::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before the first registry call, so registryFile() resolves inside the temporary folder
    // and the user's real registry is never touched.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    QCOMPARE(component::registryFile(), m_config.path() + QStringLiteral("/components/registry.json"));
    // An entry of some other program, which neither registration may touch.
    QDir().mkpath(m_config.path() + QStringLiteral("/components"));
    QFile other(component::registryFile());
    QVERIFY(other.open(QIODevice::WriteOnly));
    // A foreign entry written first. unregistersExactlyItsEntries later checks that it is the only
    // class left.
    other.write(R"({"Classes": {"Other.Thing": {"CLSID": "{00000000-0000-0000-0000-000000000001}"}}})");
    other.close();

    // Both libraries are registered once for the whole run. Each test then only creates objects by
    // name.
    QCOMPARE(component::Library(kBrenmark).registerServer(), Ok);
    QCOMPARE(component::Library(kQuorlix).registerServer(), Ok);
}

void TestLibraries::init()
{
    // The previous folder, if any, was already removed in cleanup.
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = m_dir->filePath(QStringLiteral("data.mdb"));
    QVERIFY(QFile::copy(QStringLiteral(TEMPLATE_DATABASE), m_db));
    // Makes the copy writable whatever permissions the template file carries.
    QFile(m_db).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    Sql sql(m_db);
    // Master rows with ID 1 for every table the tests save into. Setting MAX_ID to 1 makes the
    // next saved row of each table get ID 2, which is why savesAndReadsACustomerByName expects ID
    // 2 and zeroDatesAreWrittenAsDayZero reads employeeID 2.
    sql.exec("INSERT INTO manufacturer(manufacturerID, suo, name) VALUES (1, 'M1', '生产商甲');"
             "INSERT INTO productDes(productDesID, suo, name, manufacturerID, stands, unit) VALUES (1, 'P1', '产品一', 1, 'S-1', '个');"
             "INSERT INTO supplier(supplierID, suo, name) VALUES (1, 'S1', '供应商甲');"
             "INSERT INTO customer(customerID, suo, name) VALUES (1, 'C1', '客户甲');"
             "INSERT INTO employee(employeeID, suo, name, birthday, employDate) "
             "VALUES (1, 'E1', '业务员', '1980-01-02 00:00:00', '2020-03-01 00:00:00');"
             "UPDATE MAX_ID SET maxID = 1 WHERE tableName IN ('Manufacturer', 'ProductDes', 'Supplier', 'Customer', 'Employee');");
}

void TestLibraries::cleanup()
{
    // Removes the folder with its database files. Any Opened of the test has already closed its
    // connection by then.
    m_dir.reset();
}

// A goods-in record of 5 of product 1 at 10 from supplier 1, with a first payment or none.
qint32 TestLibraries::goodsIn(const QDate &exp, const char *lot, Ref<_PaymentReord> payment)
{
    // Five units at 10 make a stock value of 50, the figure stockLotsAreHandedOutNotCreated
    // expects from AllStockProductSumTotal. The returned value is the record's ID, which tests
    // pass back to GetData.
    auto record = create<_ProductEnterRecord>("ProductEnterRecord");
    record->setEnterDate(kDay);
    record->setSystemDate(kDay);
    auto supplier = create<_Supplier>("Supplier");
    supplier->GetData(1);
    record->setSupplier(supplier.get());
    record->setOperator(admin().get());
    // Marked as not paid. The optional payment is what companyOfTheLibrary uses to get a payment
    // into the totals.
    record->setFundState(fundState(FundStateID::PayNo).get());
    auto product = create<_ProductDes>("ProductDes");
    product->GetData(1);
    auto line = create<_ProductEnterRecordDet>("ProductEnterRecordDet");
    line->setProductDes(product.get());
    line->setPrice(Currency::fromWhole(10));
    line->setQuantity(5);
    line->setExp(exp);
    line->setLot(QString::fromLatin1(lot));
    auto lines = create<_ProductEnterRecordDets>("ProductEnterRecordDets");
    _ProductEnterRecordDet *added = line.get();
    lines->Add(added);
    record->setProductEnterRecordDets(lines.get());
    // A default Ref gives nullptr here, so Save gets no first payment.
    _PaymentReord *first = payment.get();
    return record->Save(first);
}

// An order of 2 from a stock lot to customer 1.
qint32 TestLibraries::sell(qint32 lot, const QDate &exp)
{
    // The lot must already exist, i.e. goodsIn ran first in this database. In a fresh copy the
    // first lot has ID 1, which zeroDatesAreWrittenAsDayZero and nullDatesFailToLoad pass as a
    // literal.
    auto lots = create<_StockProducts>("StockProducts");
    lots->GetAll();
    // Item takes its key by reference (see describesHowArgumentsPass), so it gets a named QVariant
    // holding the lot's ID as text.
    QVariant key = QString::number(lot);
    Ref<_StockProduct> picked(lots->Item(key));
    // Items of the list carry only their ID until loaded, so GetData must run before Lot() and
    // productDes() are read.
    picked->GetData(lot);
    auto customer = create<_Customer>("Customer");
    customer->GetData(1);
    auto line = create<_OrderDet>("OrderDet");
    line->setStockProduct(picked.get());
    line->setPrice(Currency::fromWhole(12));
    line->setQuantity(2);
    line->setExp(exp);
    // The line takes its lot text from the stock lot. savedLinesKeepTheirLot checks that this text
    // survives the save.
    line->setLot(picked->Lot());
    auto last = create<_CustomerOrderedProduct>("CustomerOrderedProduct");
    _Customer *buyer = customer.get();
    // The raw interface pointer the getter returns is adopted by a Ref for the rest of this
    // function.
    Ref<_ProductDes> product(picked->productDes());
    _ProductDes *bought = product.get();
    // Loads the customer's last ordered entry for this product pair before it is attached to the
    // line.
    last->GetData(buyer, bought);
    line->setCustomerOrderedProduct(last.get());
    auto lines = create<_OrderDets>("OrderDets");
    _OrderDet *added = line.get();
    lines->Add(added);
    // Two units at 12 give the 24 that savedLinesKeepTheirLot expects from SumTotal.
    auto order = create<_Order>("Order");
    order->setOrderDate(kDay);
    order->setOutDate(kDay);
    order->setSystemDate(kDay);
    order->setCustomer(customer.get());
    auto salesman = create<_Employee>("Employee");
    salesman->GetData(1);
    order->setEmployee(salesman.get());
    order->setOperator(admin().get());
    order->setFundState(fundState(FundStateID::GetNo).get());
    order->setOrderDets(lines.get());
    // A named null pointer, so the order is saved without any income record.
    _IncomeRecord *none = nullptr;
    return order->Save(none);
}

void TestLibraries::describesClassesAndEnumerations()
{
    // The description is read from the registry as JSON, with "Classes" and "Enumerations" arrays
    // of named objects.
    const QJsonObject brenmark = component::typeDescription(QStringLiteral("Brenmark"));
    const QJsonArray classes = brenmark.value(QStringLiteral("Classes")).toArray();
    QCOMPARE(memberNames(findByName(classes, QStringLiteral("Customers"))),
             QStringList({"Add method", "Item method", "Count get", "Remove method", "NewEnum get", "GetAll method",
                          "GetBySuo method", "GetDataMember method", "Recordset get"}));
    QCOMPARE(memberNames(findByName(classes, QStringLiteral("Company"))),
             QStringList({"Name get", "Name let", "GetData method", "GetDataMember method", "IncomeAndPaymentByDay method",
                          "IncomeAndPaymentTotal method", "IncomeAndPaymentTotalByMnoth method",
                          "IncomeAndPaymentTotalByQuarter method", "IncomeAndPaymentTotalByYear method", "Recordset get"}));
    QCOMPARE(memberNames(findByName(classes, QStringLiteral("DBTool"))),
             QStringList({"ConnectionString let", "DBConnection get", "OpenConnection method", "CloseDBConnection method",
                          "Synchronize method", "FixDatabase method", "MakeDBReplicable method"}));
    // ErrEnum is described without members, yet createsClassesByName still expects it to be
    // creatable.
    QVERIFY(memberNames(findByName(classes, QStringLiteral("ErrEnum"))).isEmpty());
    const QJsonObject lot = findByName(classes, QStringLiteral("StockProduct"));
    // StockProduct is described but not creatable. Lots only come from a StockProducts list, as
    // stockLotsAreHandedOutNotCreated shows.
    QCOMPARE(lot.value(QStringLiteral("Creatable")).toBool(), false);
    QCOMPARE(lot.value(QStringLiteral("Interface")).toString(), QStringLiteral("_StockProduct"));
    QVERIFY(findByName(classes, QStringLiteral("StockProducts")).value(QStringLiteral("Creatable")).toBool());
    // These names must not appear in the Brenmark description at all. CurrencyCHA belongs to the
    // Quorlix description instead.
    QVERIFY(findByName(classes, QStringLiteral("IncomeRecords")).isEmpty());
    QVERIFY(findByName(classes, QStringLiteral("MaxID")).isEmpty());
    QVERIFY(findByName(classes, QStringLiteral("CurrencyCHA")).isEmpty());
    // Item has to be flagged as the default member of Orders.
    const QJsonObject item = findByName(findByName(classes, QStringLiteral("Orders")).value(QStringLiteral("Members")).toArray(),
                                        QStringLiteral("Item"));
    QVERIFY(item.value(QStringLiteral("Default")).toBool());

    const QJsonArray enums = brenmark.value(QStringLiteral("Enumerations")).toArray();
    // A fixed count, so adding or removing one enumeration makes this test fail.
    QCOMPARE(enums.size(), 22);
    const QJsonArray company = findByName(enums, QStringLiteral("CompanyErr")).value(QStringLiteral("Members")).toArray();
    QCOMPARE(company.size(), 1);
    QCOMPARE(company[0][QStringLiteral("Name")].toString(), QStringLiteral("ekNoIncomeAndPayment"));
    QCOMPARE(company[0][QStringLiteral("Value")].toInt(), -2147202503);
    const QJsonArray customer = findByName(enums, QStringLiteral("CustomerErr")).value(QStringLiteral("Members")).toArray();
    QCOMPARE(findByName(customer, QStringLiteral("ekSuoOver")).value(QStringLiteral("Value")).toInt(), -2147220502);
    QCOMPARE(findByName(findByName(enums, QStringLiteral("ProType")).value(QStringLiteral("Members")).toArray(),
                        QStringLiteral("isBoth")).value(QStringLiteral("Value")).toInt(), 2);
    // DBTool's errors are not listed as their own enumeration.
    QVERIFY(findByName(enums, QStringLiteral("DBToolErr")).isEmpty());

    const QJsonObject quorlix = component::typeDescription(QStringLiteral("Quorlix"));
    QCOMPARE(memberNames(findByName(quorlix.value(QStringLiteral("Classes")).toArray(), QStringLiteral("CurrencyCHA"))),
             QStringList({"Convert method"}));
    const QJsonArray cha = findByName(quorlix.value(QStringLiteral("Enumerations")).toArray(), QStringLiteral("CurrencyToCHAErr"))
                               .value(QStringLiteral("Members")).toArray();
    QCOMPARE(cha[0][QStringLiteral("Name")].toString(), QStringLiteral("CurrencyConvertCHAErr"));
    QCOMPARE(cha[0][QStringLiteral("Value")].toInt(), -2147200503);
}

void TestLibraries::describesHowArgumentsPass_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("byRef");
    // Each row names one argument of one member and whether the description marks it as passed by
    // reference.
    const QString b = QStringLiteral("Brenmark");
    QTest::newRow("list by quick code") << b << "Customers" << "GetBySuo" << "tmpSuo" << true;
    QTest::newRow("item key") << b << "Customers" << "Item" << "vntIndexKey" << true;
    QTest::newRow("GetData ID") << b << "Customer" << "GetData" << "lngID" << false;
    // Suo has both get and let. The test body picks the last member of that name, the let, whose
    // single argument is "value".
    QTest::newRow("property value") << b << "Customer" << "Suo" << "value" << false;
    QTest::newRow("statistics partner") << b << "Customer" << "OrdersSumTotal" << "pCustomer" << true;
    QTest::newRow("line save date") << b << "OrderDet" << "Save" << "dOrderDate" << false;
    QTest::newRow("line save order") << b << "OrderDet" << "Save" << "lngOrderID" << false;
    QTest::newRow("goods-in lines by ID") << b << "ProductEnterRecordDets" << "GetByID" << "lngProEntRecID" << false;
    QTest::newRow("stock-out lot") << b << "StockProduct" << "Out" << "lngStockProductID" << false;
    QTest::newRow("stock-out quantity") << b << "StockProduct" << "Out" << "lngOutQuantity" << true;
    QTest::newRow("query value") << b << "Orders" << "OrderQuery" << "pValue" << true;
    QTest::newRow("DBTool") << b << "DBTool" << "FixDatabase" << "pOldDatabaseName" << false;
    QTest::newRow("converter") << "Quorlix" << "CurrencyCHA" << "Convert" << "pCurrency" << true;
}

void TestLibraries::describesHowArgumentsPass()
{
    QFETCH(QString, library);
    QFETCH(QString, cls);
    QFETCH(QString, member);
    QFETCH(QString, argument);
    QFETCH(bool, byRef);
    // Which library's description is read comes from the row, so the Quorlix converter row works
    // the same way.
    const QJsonArray classes = component::typeDescription(library).value(QStringLiteral("Classes")).toArray();
    // The last member of that name: a property's let comes after its get.
    QJsonObject found;
    // The loop keeps overwriting found and never breaks, so the last match wins. If nothing
    // matches, found stays empty and the check below fails with the argument's name as its
    // message.
    for (const QJsonValue &m : findByName(classes, cls).value(QStringLiteral("Members")).toArray())
        if (m[QStringLiteral("Name")].toString() == member)
            found = m.toObject();
    const QJsonObject arg = findByName(found.value(QStringLiteral("Arguments")).toArray(), argument);
    QVERIFY2(!arg.isEmpty(), qPrintable(argument));
    QCOMPARE(arg.value(QStringLiteral("ByRef")).toBool(), byRef);
}

void TestLibraries::createsClassesByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("creatable");
    // Every Brenmark class the description marks as creatable, ErrEnum included.
    for (const char *c : {"Company", "Customer", "CustomerOrderedProduct", "Customers", "Employee", "Employees", "FundState",
                          "FundStates", "IncomeRecord", "Manufacturer", "Manufacturers", "Operator", "Operators", "Order",
                          "OrderDet", "OrderDets", "Orders", "PaymentRecords", "PaymentReord", "ProductDes", "ProductDess",
                          "ProductEnterRecord", "ProductEnterRecordDet", "ProductEnterRecordDets", "ProductEnterRecords",
                          "Role", "StockProducts", "Supplier", "Suppliers", "DBTool", "ErrEnum"})
        QTest::newRow(c) << QStringLiteral("Brenmark.") + QLatin1String(c) << true;
    QTest::newRow("Quorlix.CurrencyCHA") << "Quorlix.CurrencyCHA" << true;
    // Names that must fail: a class that is described but not creatable, names missing from the
    // description, a class under the wrong library's prefix, and Recordset.
    for (const char *c : {"Brenmark.StockProduct", "Brenmark.IncomeRecords", "Brenmark.MaxID", "Brenmark.CurrencyCHA",
                          "Brenmark.Recordset", "Quorlix.Customers"})
        QTest::newRow(c) << QString::fromLatin1(c) << false;
}

void TestLibraries::createsClassesByName()
{
    QFETCH(QString, name);
    QFETCH(bool, creatable);
    if (!creatable) {
        // Creation by an unknown or non-creatable name throws component::Error, and errorOf turns
        // it into its number.
        QCOMPARE(errorOf([&] { component::CreateObject(name); }).number(), component::CallErr::CannotCreateObject);
        return;
    }
    const component::Object object = component::CreateObject(name);
    // The object's Qt class name follows from the registered name. For example "Brenmark.Customer"
    // becomes "Brenmark::_Customer" once the dot is replaced by "::_".
    QCOMPARE(QString::fromLatin1(object.dispatch()->metaObject()->className()), QString(name).replace('.', "::_"));
}

void TestLibraries::opensTheFileItIsGiven_data()
{
    QTest::addColumn<QString>("connectionString");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<qint32>("error");
    QTest::addColumn<QString>("text");
    // "db", "missing" and "" are tokens that the test body maps to real paths. An error of 0 with
    // empty text means the open must succeed.
    QTest::newRow("connection string") << "db" << "" << 0 << "";
    QTest::newRow("argument") << "" << "db" << 0 << "";
    // The argument wins even though the connection string names a file that does not exist.
    QTest::newRow("argument before connection string") << "missing" << "db" << 0 << "";
    QTest::newRow("neither") << "" << "" << number(AppErr::ConnectionSQLIsErr) << "ADODB.Connection的连接字符串没指定";
    QTest::newRow("missing file named as connection string")
        << "missing" << "" << number(AppErr::ConnotFindFile) << "数据文件(missing)丢失，系统无法启动！";
    // The parentheses stay empty here: the message carries the connection string, which is empty
    // in this row, not the argument.
    QTest::newRow("missing file named as argument")
        << "" << "missing" << number(AppErr::ConnotFindFile) << "数据文件()丢失，系统无法启动！";
}

void TestLibraries::opensTheFileItIsGiven()
{
    QFETCH(QString, connectionString);
    QFETCH(QString, argument);
    QFETCH(qint32, error);
    QFETCH(QString, text);
    // gone.mdb is never created, so it always stands for a missing file.
    const QString missing = m_dir->filePath(QStringLiteral("gone.mdb"));
    // Maps "db" to the test's database and "missing" to gone.mdb; any other string, here only "",
    // passes through unchanged.
    auto path = [&](const QString &s) { return s == "db" ? m_db : s == "missing" ? missing : s; };

    // No class finds a database on a thread where none was opened.
    auto customers = create<_Customers>("Customers");
    // Created before any open, so this call must fail for lack of a connection on this thread.
    const component::Error none = errorOf([&] { customers->GetAll(); });
    QCOMPARE(none.number(), number(AppErr::ConnectionSQLIsErr));
    QCOMPARE(none.description(), QStringLiteral("ADODB.Connection的连接字符串没指定"));

    auto tool = create<_DBTool>("DBTool");
    // The guard closes the connection even when a QCOMPARE below returns early, so the next data
    // row starts on a thread without one.
    const auto closeAtEnd = qScopeGuard([&] { tool->CloseDBConnection(); });
    const Ref<_Connection> before(tool->DBConnection());
    // Before the first open the tool may hand back no connection at all or one whose State is 0.
    QVERIFY(!before || before->State() == 0);
    tool->setConnectionString(path(connectionString));
    const component::Error e = errorOf([&] {
        if (argument.isEmpty())
            tool->OpenConnection();
        else
            tool->OpenConnection(path(argument));
    });
    QCOMPARE(e.number(), error);
    // The expected text has its "missing" token replaced by the full path, the same mapping path()
    // applies to the inputs.
    QCOMPARE(e.description(), QString(text).replace("missing", missing));
    if (error != 0)
        return;
    const Ref<_Connection> connection(tool->DBConnection());
    // State 1 is an open connection. ConnectionString reports m_db in every successful row,
    // including the one whose connection string named the missing file.
    QCOMPARE(connection->State(), 1);
    QCOMPARE(connection->ConnectionString(), m_db);
    // The same list created before the open now succeeds and finds the one customer inserted by
    // init.
    customers->GetAll();
    QCOMPARE(customers->Count(), 1);
}

void TestLibraries::savesAndReadsACustomerByName()
{
    const Opened database(m_db);
    // Late-bound use: properties and methods are reached through set, get and call by their names.
    const component::Object customer = component::CreateObject(QStringLiteral("Brenmark.Customer"));
    customer.set("Suo", QStringLiteral(" ab1 "));
    customer.set("Name", QStringLiteral("客户乙"));
    customer.call("Save");
    const int id = customer.get("ID").toInt();
    // MAX_ID was set to 1 in init, so this first saved customer gets ID 2.
    QCOMPARE(id, 2);
    // Seven characters are refused with ekSuoOver and the library's own message. The value already
    // saved stays as it was.
    const component::Error tooLong = errorOf([&] { customer.set("Suo", QStringLiteral("1234567")); });
    QCOMPARE(tooLong.number(), qint32(CustomerErr::ekSuoOver));
    QCOMPARE(tooLong.description(), QStringLiteral("客户快捷码不能多余6个字"));
    // A string where GetData wants a number gives TypeMismatch. An unknown member name gives
    // MemberNotSupported.
    QCOMPARE(errorOf([&] { customer.call("GetData", {QStringLiteral("two")}); }).number(), component::CallErr::TypeMismatch);
    QCOMPARE(errorOf([&] { customer.call("Tel", {1}); }).number(), component::CallErr::MemberNotSupported);

    const component::Object list = component::CreateObject(QStringLiteral("Brenmark.Customers"));
    // invoke takes a QVariantList so that by-reference arguments can write back. GetBySuo's tmpSuo
    // is by reference, yet it comes back unchanged.
    QVariantList code{QStringLiteral(" ab ")};
    list.invoke("GetBySuo", code);
    QCOMPARE(code[0].toString(), QStringLiteral(" ab "));
    // Only the newly saved customer matches " ab "; init's customer with code C1 does not.
    QCOMPARE(list.get("Count").toInt(), 1);
    // Items carry only their ID until they are loaded.
    const component::Object found = list.call("Item", {QString::number(id)}).value<component::Object>();
    QCOMPARE(found.get("Name").toString(), QString());
    found.call("GetData", {id});
    QCOMPARE(found.get("Name").toString(), QStringLiteral("客户乙"));
    // The code saved as " ab1 " reads back trimmed and upper-cased as "AB1".
    QCOMPARE(found.get("Suo").toString(), QStringLiteral("AB1"));
    // The list exposes its underlying rows. Value reads a column of the current row by name.
    const component::Object rows = list.get("Recordset").value<component::Object>();
    QCOMPARE(rows.get("RecordCount").toInt(), 1);
    QCOMPARE(rows.call("Value", {QStringLiteral("customerID")}).toInt(), id);
    // An empty member name gives a null object. The lowercase "all" raises UnkownErr, whereas
    // customersHandOverTheirResultSetAsItIs gets rows for "All".
    QVERIFY(!list.call("GetDataMember", {QString()}).value<component::Object>());
    QCOMPARE(errorOf([&] { list.call("GetDataMember", {QStringLiteral("all")}); }).number(), number(AppErr::UnkownErr));
}

void TestLibraries::savesAndReadsACustomerEarlyBound()
{
    const Opened database(m_db);
    auto customer = create<_Customer>("Customer");
    customer->setSuo(QStringLiteral("c2"));
    customer->setName(QStringLiteral("客户丙"));
    // Unlike Suo, the remark keeps its surrounding spaces on the way through Save and GetData.
    customer->setRemark(QStringLiteral("  带空格的备注  "));
    customer->Save();
    auto again = create<_Customer>("Customer");
    again->GetData(customer->ID());
    QCOMPARE(again->Name(), QStringLiteral("客户丙"));
    QCOMPARE(again->Remark(), QStringLiteral("  带空格的备注  "));
    // A missing ID raises ekCustomerNotFound instead of leaving the object empty.
    QCOMPARE(errorOf([&] { again->GetData(99); }).number(), qint32(CustomerErr::ekCustomerNotFound));

    auto list = create<_Customers>("Customers");
    list->GetAll();
    QCOMPARE(list->Count(), 2);
    // The enumerator's Next returns raw pointers until it returns null. Each one is adopted by a
    // Ref and loaded, since the items carry only their ID.
    Ref<_Enumerator> items(list->NewEnum());
    QStringList names;
    while (component::Dispatch *next = items->Next()) {
        Ref<_Customer> c(static_cast<_Customer *>(next));
        c->GetData(c->ID());
        names << c->Name();
    }
    // Init's customer first, then the one saved here.
    QCOMPARE(names, QStringList({"客户甲", "客户丙"}));
}

void TestLibraries::customersHandOverTheirResultSetAsItIs()
{
    const Opened database(m_db);
    auto list = create<_Customers>("Customers");
    // The rows are read before the new customer is saved.
    list->GetAll();
    auto added = create<_Customer>("Customer");
    added->setSuo(QStringLiteral("N"));
    added->setName(QStringLiteral("新客户"));
    added->Save();
    QString all = QStringLiteral("All");
    // The table now holds two customers, yet the set still has the one row GetAll read: it is
    // handed over without being queried again.
    QCOMPARE(Ref<_Recordset>(list->GetDataMember(all))->RecordCount(), 1);
}

void TestLibraries::stockLotsAreHandedOutNotCreated()
{
    const Opened database(m_db);
    // Asking the library directly for StockProduct's class object fails with ClassNotAvailable,
    // even though the class is described.
    const component::Error direct =
        errorOf([] { component::Library(kBrenmark).classObject(component::nameId(QStringLiteral("Brenmark.StockProduct"))); });
    QCOMPARE(direct.number(), component::Results::ClassNotAvailable);

    goodsIn(QDate(2027, 1, 31), "L-1");
    const component::Object lots = component::CreateObject(QStringLiteral("Brenmark.StockProducts"));
    QVariantList code{QStringLiteral("p1")};
    // The product code was entered as "P1" in init, and the lowercase "p1" still finds its single
    // lot.
    lots.invoke("GetByProductDesSuo", code);
    QCOMPARE(lots.get("Count").toInt(), 1);
    // The handed-out item is a real _StockProduct object, though no one can create one by name.
    const component::Object lot = lots.call("Item", {1}).value<component::Object>();
    QCOMPARE(QString::fromLatin1(lot.dispatch()->metaObject()->className()), QStringLiteral("Brenmark::_StockProduct"));
    lot.call("GetData", {lot.get("ID")});
    QCOMPARE(lot.get("StockQuantity").toInt(), 5);
    QCOMPARE(lot.get("Price").value<Currency>(), Currency::fromWhole(10));
    QCOMPARE(lot.get("Exp").toDate(), QDate(2027, 1, 31));
    QCOMPARE(lot.get("productDes").value<component::Object>().get("Name").toString(), QStringLiteral("产品一"));
    // Five units at 10 give 50.
    QCOMPARE(lots.call("AllStockProductSumTotal").value<Currency>(), Currency::fromWhole(50));
    // What a member writes into arguments it takes by reference comes back to the caller.
    QVariantList query{QStringLiteral("productDes.name "), QStringLiteral("<"), QStringLiteral("产品一"), QString(),
                       qint32(ProType::isBoth)};
    // The arguments are field, operator, value, an empty string and ProType.
    lots.invoke("StockProductQuery", query);
    // After the call the operator "<" has become "=" and the value comes back quoted with a
    // leading space.
    QCOMPARE(query[1].toString(), QStringLiteral("="));
    QCOMPARE(query[2].toString(), QStringLiteral(" '产品一'"));
    // The lot holds 5 units of the matching product.
    QCOMPARE(lots.get("CurrentQueryProductAmount").toInt(), 5);
}

void TestLibraries::savedLinesKeepTheirLot()
{
    const Opened database(m_db);
    const qint32 record = goodsIn(QDate(2027, 1, 31), "LOT-7");
    auto lots = create<_StockProducts>("StockProducts");
    lots->GetAll();
    QVariant first = 1;
    const qint32 lot = Ref<_StockProduct>(lots->Item(first))->ID();
    const qint32 order = sell(lot, QDate(2027, 1, 31));
    Sql sql(m_db);
    // The lot text reaches the saved order line in the database itself.
    QCOMPARE(sql.scalar(QStringLiteral("SELECT lot FROM orderDet")).toString(), QStringLiteral("LOT-7"));

    // The scratch rows are deleted before each reload, so the lot read back has to come from the
    // saved lines.
    create<_OrderDets>("OrderDets")->DeletTempOrderDet();
    auto sold = create<_Order>("Order");
    sold->GetData(order);
    Ref<_OrderDets> soldLines(sold->OrderDets());
    QCOMPARE(Ref<_OrderDet>(soldLines->Item(first))->Lot(), QStringLiteral("LOT-7"));
    // Two units at 12 from sell.
    QCOMPARE(sold->SumTotal(), Currency::fromWhole(24));

    create<_ProductEnterRecordDets>("ProductEnterRecordDets")->DeletTempProductEnterRecorderDet();
    auto taken = create<_ProductEnterRecord>("ProductEnterRecord");
    taken->GetData(record);
    Ref<_ProductEnterRecordDets> takenLines(taken->ProductEnterRecordDets());
    QCOMPARE(Ref<_ProductEnterRecordDet>(takenLines->Item(first))->Lot(), QStringLiteral("LOT-7"));
    // Fills the collection's Recordset from the scratch rows, where the lot column goes by the
    // name used below.
    takenLines->GetTempProductEnterRecorderDet();
    Ref<_Recordset> scratch(takenLines->Recordset());
    QCOMPARE(scratch->Value(QStringLiteral("批号")).toString(), QStringLiteral("LOT-7"));
}

void TestLibraries::zeroDatesAreWrittenAsDayZero()
{
    const Opened database(m_db);
    auto employee = create<_Employee>("Employee");
    employee->setSuo(QStringLiteral("E2"));
    employee->setName(QStringLiteral("新员工"));
    // Saved without a birthday or an employment date. The next two calls pass an empty QDate as
    // the expiry.
    employee->Save();
    goodsIn(QDate(), "");
    // Lot 1 is the lot the goodsIn just above created in this fresh copy.
    sell(1, QDate());

    Sql sql(m_db);
    // All five date columns, from three different save paths, hold the same day-zero text.
    QCOMPARE(sql.scalar(QStringLiteral("SELECT birthday FROM employee WHERE employeeID = 2")).toString(), kZeroDate);
    QCOMPARE(sql.scalar(QStringLiteral("SELECT employDate FROM employee WHERE employeeID = 2")).toString(), kZeroDate);
    QCOMPARE(sql.scalar(QStringLiteral("SELECT exp FROM productEnterRecordDet")).toString(), kZeroDate);
    QCOMPARE(sql.scalar(QStringLiteral("SELECT exp FROM stockProduct")).toString(), kZeroDate);
    QCOMPARE(sql.scalar(QStringLiteral("SELECT exp FROM orderDet")).toString(), kZeroDate);
    // Day 0 reads back as no date.
    auto again = create<_Employee>("Employee");
    again->GetData(2);
    QVERIFY(again->Birthday().isNull());
}

void TestLibraries::nullDatesFailToLoad_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<qint32>("error");
    // Each row names one way of loading data after the dates were set to NULL, and the error that
    // load must raise. 0 means the load succeeds.
    QTest::newRow("employee") << "employee" << kInvalidUseOfNull;
    QTest::newRow("order line") << "order line" << kInvalidUseOfNull;
    QTest::newRow("goods-in line") << "goods-in line" << kInvalidUseOfNull;
    QTest::newRow("lines of a saved goods-in record") << "goods-in lines" << kInvalidUseOfNull;
    // Loading an order's lines wraps the failure in UnkownErr with a message naming the place,
    // checked at the end of the test.
    QTest::newRow("lines of a saved order") << "order lines" << number(AppErr::UnkownErr);
    // A stock lot loads with a NULL expiry, which reads back as an empty QDate.
    QTest::newRow("stock lot, passed over") << "stock lot" << 0;
}

void TestLibraries::nullDatesFailToLoad()
{
    QFETCH(QString, what);
    QFETCH(qint32, error);
    const Opened database(m_db);
    const qint32 record = goodsIn(QDate(2027, 1, 31), "L");
    const qint32 order = sell(1, QDate(2027, 1, 31));
    {
        Sql sql(m_db);
        // NULLs every date these rows load: init's employee birthday, the order line's and
        // goods-in line's expiry and the lot's expiry.
        sql.exec("UPDATE employee SET birthday = NULL; UPDATE orderDet SET exp = NULL; "
                 "UPDATE productEnterRecordDet SET exp = NULL; UPDATE stockProduct SET exp = NULL;");
    }
    const component::Error e = errorOf([&] {
        if (what == "employee") {
            create<_Employee>("Employee")->GetData(1);
        } else if (what == "order line") {
            create<_OrderDet>("OrderDet")->GetData(order, 1, 1);
        } else if (what == "goods-in line") {
            create<_ProductEnterRecordDet>("ProductEnterRecordDet")->GetData(record, 1);
        } else if (what == "goods-in lines") {
            auto r = create<_ProductEnterRecord>("ProductEnterRecord");
            r->GetData(record);
            // Fetching the lines is enough to make them load; the temporary Ref releases them at
            // once.
            Ref<_ProductEnterRecordDets>(r->ProductEnterRecordDets());
        } else if (what == "order lines") {
            auto o = create<_Order>("Order");
            o->GetData(order);
            Ref<_OrderDets>(o->OrderDets());
        } else {
            auto lots = create<_StockProducts>("StockProducts");
            lots->GetAll();
            QVariant first = 1;
            Ref<_StockProduct> lot(lots->Item(first));
            lot->GetData(lot->ID());
            // A failure of these checks returns from the lambda only, so errorOf then reports
            // number 0.
            QVERIFY(lot->Exp().isNull());
            QCOMPARE(lot->Lot(), QStringLiteral("L"));
        }
    });
    QCOMPARE(e.number(), error);
    if (error == number(AppErr::UnkownErr))
        QCOMPARE(e.description(), QStringLiteral("在类Order.Get OrderDets中有错误"));
}

void TestLibraries::companyOfTheLibrary()
{
    const Opened database(m_db);
    const component::Object company = component::CreateObject(QStringLiteral("Brenmark.Company"));
    // Thirty copies of one character are accepted and kept until GetData replaces the name with
    // the database's.
    company.set("Name", QString(30, QChar(0x516C)));
    QCOMPARE(company.get("Name").toString().size(), 30);
    company.call("GetData");
    QCOMPARE(company.get("Name").toString(), QStringLiteral("医疗器械贸易有限公司"));
    // None of these names is a member of Company, not even Save.
    for (const char *absent : {"Tel", "Fax", "Address", "Email", "Save"})
        QCOMPARE(errorOf([&] { company.call(absent); }).number(), component::CallErr::MemberNotSupported);

    // Income and payment by day looks for a day column named 日期, which the query has not.
    auto payment = create<_PaymentReord>("PaymentReord");
    payment->setPaymentAmount(Currency::fromWhole(5));
    payment->setPayDate(kDay);
    payment->setSystemDate(kDay);
    payment->setOperator(admin().get());
    // The payment of 5 dated kDay is saved together with a goods-in record.
    goodsIn(QDate(), "", payment);
    auto early = company.as<_Company>();
    // Named variables, so the range can be handed to the totals methods.
    QDate from = kDay, to = kDay;
    early->IncomeAndPaymentTotal(from, to);
    // The total over the single day kDay shows the payment of 5 in its paymentTotal column.
    QCOMPARE(Ref<_Recordset>(early->Recordset())->Value(QStringLiteral("paymentTotal")).value<Currency>(), Currency::fromWhole(5));
    QVERIFY(errorOf([&] { early->IncomeAndPaymentByDay(from, to); }).number() != 0);

    Sql sql(m_db);
    // The Sql stays open, and each exec is done before the library reads the table.
    sql.exec("UPDATE companyInfo SET name = NULL");
    // A NULL name gives kInvalidUseOfNull.
    QCOMPARE(errorOf([&] { early->GetData(); }).number(), kInvalidUseOfNull);
    sql.exec("DELETE FROM companyInfo");
    early->GetData();
    // With no companyInfo row left, GetData succeeds and leaves Name empty.
    QCOMPARE(early->Name(), QString());
}

void TestLibraries::failuresThatPassUnchanged()
{
    const Opened database(m_db);
    // An operator's save has no save frame: the engine's own error, not SaveErr.
    auto role = create<_Role>("Role");
    // Role 9 is set without being loaded. The save then fails with a nonzero number that is not
    // SaveErr.
    role->setID(9);
    auto op = create<_Operator>("Operator");
    op->setID(QStringLiteral("zz"));
    op->setName(QStringLiteral("张三"));
    op->setPassword(QStringLiteral("pw"));
    op->setRole(role.get());
    const component::Error refused = errorOf([&] { op->Save(); });
    QVERIFY(refused.number() != 0 && refused.number() != number(AppErr::SaveErr));
    // Loading role 1 from the database lets the same operator save.
    role->GetData(1);
    op->setRole(role.get());
    op->Save();
    auto login = create<_Operator>("Operator");
    QString code = QStringLiteral("zz"), password = QStringLiteral("pw");
    // The code and password just saved log in.
    QVERIFY(login->Login(code, password));

    // An order line's copy into the scratch table reports its own failure.
    const component::Error scratch = errorOf([] { create<_OrderDet>("OrderDet")->SaveTemp(); });
    QCOMPARE(scratch.number(), qint32(ProductDesErr::ekProductDesNotFound));
}

void TestLibraries::maintenanceWithoutWorkgroup()
{
    // No workgroup file lies beside the database: the library needs none.
    auto tool = create<_DBTool>("DBTool");
    tool->setConnectionString(m_db);
    const QString folder = m_dir->path() + QLatin1Char('/');
    // The folder ends with a slash and the file name is given apart from it.
    tool->MakeDBReplicable(folder, QStringLiteral("data.mdb"));
    // No data_temp.mdb is left behind, whether the call succeeds or fails.
    QVERIFY(!QFile::exists(folder + QStringLiteral("data_temp.mdb")));
    // Success shows as a Replicable property of "T" in the db_property table.
    QCOMPARE(Sql(m_db).scalar(QStringLiteral("SELECT value FROM db_property WHERE name = 'Replicable'")).toString(), QStringLiteral("T"));
    // A second attempt on a database that is already replicable raises MakeDBReplicableErr with
    // the library's message prefix.
    const component::Error again = errorOf([&] { tool->MakeDBReplicable(folder, QStringLiteral("data.mdb")); });
    QCOMPARE(again.number(), number(AppErr::MakeDBReplicableErr));
    QVERIFY(again.description().startsWith(QStringLiteral("数据库初始化(创建复制)失败！原因:")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("data_temp.mdb")));

    const QString replica = folder + QStringLiteral("replica.mdb");
    // The replica starts from the template, so the customer checked below must have come over from
    // m_db.
    QVERIFY(QFile::copy(QStringLiteral(TEMPLATE_DATABASE), replica));
    QFile(replica).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    tool->Synchronize(replica);
    QCOMPARE(Sql(replica).scalar(QStringLiteral("SELECT name FROM customer")).toString(), QStringLiteral("客户甲"));
    // FixDatabase works through the given temp path and leaves the data in place.
    tool->FixDatabase(m_db, folder + QStringLiteral("temp.mdb"));
    QCOMPARE(Sql(m_db).scalar(QStringLiteral("SELECT name FROM customer")).toString(), QStringLiteral("客户甲"));

    auto lost = create<_DBTool>("DBTool");
    lost->setConnectionString(folder + QStringLiteral("gone.mdb"));
    // The missing file's full path appears inside the message that each operation builds for it.
    const component::Error e = errorOf([&] { lost->Synchronize(replica); });
    QCOMPARE(e.number(), number(AppErr::ConnotFindFile));
    QCOMPARE(e.description(), QStringLiteral("数据备份失败！原因:数据文件(") + folder + QStringLiteral("gone.mdb)丢失"));
    QCOMPARE(errorOf([&] { lost->MakeDBReplicable(folder, QStringLiteral("gone.mdb")); }).description(),
             QStringLiteral("数据库初始化(创建复制)失败！原因:数据文件(") + folder + QStringLiteral("gone.mdb)丢失"));
}

// A client working in a folder that holds the program folders "file:x" and "x" names its
// database relatively: the open, the backup and the compaction work on "file:x" alone.
void TestLibraries::relativeNamesLikeURIsNameTheirFiles()
{
    // Folder names with a colon are created literally inside the temporary folder.
    const QString base = m_dir->path() + QLatin1Char('/');
    for (const char *folder : {"file:x/data", "file:x/data_backup", "x/data", "x/data_backup"})
        QVERIFY(QDir().mkpath(base + QLatin1String(folder)));
    QVERIFY(QFile::copy(m_db, base + QStringLiteral("file:x/data/data.mdb")));
    QVERIFY(QFile::copy(m_db, base + QStringLiteral("x/data/data.mdb")));
    // The "x" copy gets WAL mode and a second customer, so reading two customers would reveal that
    // the wrong file was opened.
    Sql(base + QStringLiteral("x/data/data.mdb"))
        .exec("PRAGMA journal_mode=WAL; INSERT INTO customer(customerID, suo, name) VALUES (2, 'C2', '客户乙')");
    // The "x" tree is snapshotted after these changes and must come out byte for byte the same.
    const auto untouched = folderBytes(base + QStringLiteral("x"));

    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(base));
    // Declared before closeAtEnd, so it is destroyed after it: the connection closes before the
    // working folder is restored.
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    auto tool = create<_DBTool>("DBTool");
    const auto closeAtEnd = qScopeGuard([&] { tool->CloseDBConnection(); });
    tool->setConnectionString(QStringLiteral("file:x/data/data.mdb"));
    tool->OpenConnection();
    auto customers = create<_Customers>("Customers");
    customers->GetAll();
    // One customer proves that the "file:x" copy was opened, not the "x" copy with its two.
    QCOMPARE(customers->Count(), 1);

    // An empty description is errorOf's "no error".
    QCOMPARE(errorOf([&] { tool->Synchronize(QStringLiteral("file:x/data_backup/data.mdb")); }).description(), QString());
    QCOMPARE(errorOf([&] {
        tool->FixDatabase(QStringLiteral("file:x/data/data.mdb"), QStringLiteral("file:x/data/temp.mdb"));
    }).description(), QString());

    QVERIFY(!QFile::exists(base + QStringLiteral("file:x/data/temp.mdb")));
    for (const char *file : {"file:x/data/data.mdb", "file:x/data_backup/data.mdb"}) {
        Sql done(base + QLatin1String(file));
        // Both results pass SQLite's integrity check, and each holds only init's customer, so the
        // backup came from the "file:x" copy.
        QCOMPARE(done.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(done.scalar(QStringLiteral("SELECT group_concat(name) FROM customer")).toString(), QStringLiteral("客户甲"));
    }
    QCOMPARE(folderBytes(base + QStringLiteral("x")), untouched);
}

void TestLibraries::quorlixConverts()
{
    // Convert is called late-bound through invoke with the amount in a list, since pCurrency is
    // passed by reference.
    const component::Object byName = component::CreateObject(QStringLiteral("Quorlix.CurrencyCHA"));
    QVariantList amount{QVariant::fromValue(Currency::fromString(QStringLiteral("20000000.08")))};
    QCOMPARE(byName.invoke("Convert", amount).toString(), QStringLiteral("贰仟万圆零角捌分"));

    const auto early = component::CreateObject<Quorlix::_CurrencyCHA>(QStringLiteral("Quorlix.CurrencyCHA"));
    // A named Currency, because early-bound Convert takes its amount by reference.
    Currency half = Currency::fromString(QStringLiteral("0.5"));
    // 0.5 is refused with CurrencyConvertCHAErr and the library's message, while the whole amount
    // 105 below converts.
    const component::Error e = errorOf([&] { early->Convert(half); });
    QCOMPARE(e.number(), qint32(Quorlix::CurrencyToCHAErr::CurrencyConvertCHAErr));
    QCOMPARE(e.description(), QStringLiteral("将阿拉伯数字式的货币转换为中文的大写格式时发生错误"));
    Currency hundred = Currency::fromWhole(105);
    QCOMPARE(early->Convert(hundred), QStringLiteral("壹佰零伍圆整"));
}

void TestLibraries::unloadsOnlyWithoutLiveObjects()
{
    const component::Library brenmark(kBrenmark);
    // Nothing is alive yet, so the library reports it can be unloaded.
    QCOMPARE(brenmark.canUnloadNow(), Ok);
    {
        const component::Object list = component::CreateObject(QStringLiteral("Brenmark.Customers"));
        // One live object is enough to make it report False.
        QCOMPARE(brenmark.canUnloadNow(), component::Results::False);
        const Ref<component::ClassFactory> factory = brenmark.classObject(component::nameId(QStringLiteral("Brenmark.Role")));
        // A lock and an unlock are paired, so they leave the count as it was.
        QCOMPARE(factory->LockServer(true), Ok);
        QCOMPARE(factory->LockServer(false), Ok);
    }
    // Once the block has released the object and the factory, unloading is allowed again.
    QCOMPARE(brenmark.canUnloadNow(), Ok);
    component::FreeUnusedLibraries();
    // After FreeUnusedLibraries, creation by name still works, and a new Role starts with ID 0.
    QCOMPARE(component::CreateObject(QStringLiteral("Brenmark.Role")).get("ID").toInt(), 0);
}

void TestLibraries::eachThreadHasItsOwnConnection()
{
    const QString other = m_dir->filePath(QStringLiteral("other.mdb"));
    // A second copy, taken after init's inserts, so both files start with one customer.
    QVERIFY(QFile::copy(m_db, other));
    struct Seen {
        QString file;
        // -1 marks a worker that never got as far as counting.
        qint32 customers = -1;
        qint32 error = 0;
    };
    // Errors are caught inside the thread and stored in seen, because an exception escaping a
    // std::thread function calls std::terminate.
    auto work = [](const QString &file, const QString &name, Seen *seen) {
        try {
            auto tool = create<_DBTool>("DBTool");
            // Each thread opens its own file on its own connection.
            tool->OpenConnection(file);
            auto customer = create<_Customer>("Customer");
            customer->setSuo(QStringLiteral("T"));
            customer->setName(name);
            customer->Save();
            auto list = create<_Customers>("Customers");
            list->GetAll();
            seen->customers = list->Count();
            seen->file = Ref<_Connection>(tool->DBConnection())->ConnectionString();
            tool->CloseDBConnection();
        } catch (const component::Error &e) {
            seen->error = e.number();
        }
    };
    Seen a, b;
    std::thread first(work, m_db, QStringLiteral("甲线程"), &a);
    std::thread second(work, other, QStringLiteral("乙线程"), &b);
    first.join();
    // Both threads are joined before any result is read.
    second.join();
    QCOMPARE(a.error, 0);
    QCOMPARE(b.error, 0);
    QCOMPARE(a.file, m_db);
    QCOMPARE(b.file, other);
    // Each file holds init's customer plus the one its own thread saved.
    QCOMPARE(a.customers, 2);
    QCOMPARE(b.customers, 2);
    // The second thread's customer never reached m_db.
    QCOMPARE(Sql(m_db).scalar(QStringLiteral("SELECT count(*) FROM customer WHERE name = '乙线程'")).toInt(), 0);
    // This thread opened nothing.
    QCOMPARE(errorOf([] { create<_Customers>("Customers")->GetAll(); }).number(), number(AppErr::ConnectionSQLIsErr));
}

void TestLibraries::unregistersExactlyItsEntries()
{
    // Brenmark's entries go first: creating by its names and describing it must then fail, while
    // Quorlix stays usable.
    QCOMPARE(component::Library(kBrenmark).unregisterServer(), Ok);
    QCOMPARE(errorOf([] { component::CreateObject(QStringLiteral("Brenmark.Customers")); }).number(),
             component::CallErr::CannotCreateObject);
    QVERIFY(component::typeDescription(QStringLiteral("Brenmark")).isEmpty());
    QVERIFY(component::CreateObject(QStringLiteral("Quorlix.CurrencyCHA")));

    QCOMPARE(component::Library(kQuorlix).unregisterServer(), Ok);
    QFile file(component::registryFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject registry = QJsonDocument::fromJson(file.readAll()).object();
    // After both unregistrations only the foreign entry written in initTestCase is left in
    // Classes.
    QCOMPARE(registry.value(QStringLiteral("Classes")).toObject().keys(), QStringList({"Other.Thing"}));
    // These sections must be empty; a section that is missing altogether also reads as an empty
    // object.
    for (const char *section : {"CLSID", "Interface", "TypeLib"})
        QVERIFY2(registry.value(QLatin1String(section)).toObject().isEmpty(), section);
}

// Runs the tests under a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestLibraries)
#include "tst_libraries.moc"
