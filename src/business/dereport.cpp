/*
 * Holds the commands of the printed reports and runs them on a connection of its own.
 * designCommands builds each command from SQL text or a saved query's name, with its typed
 * parameters, grouping fields and child name. run copies a command's parameters, fills them by
 * position, executes on deCon and keeps the recordset in the command, where Recordsets and
 * GetDataMember hand it to the reports. The connection opens on first use, against the shared
 * connection's file when that one is open, after a workgroup check. ShutDown forgets the file and
 * every recordset.
 */
#include "dereport.h"

#include "apperror.h"
#include "command.h"
#include "connection.h"
#include "dbtool.h"
#include "programfolder.h"
#include "scratchtable.h"
#include "workgroup.h"

namespace biz {

namespace {

// Date parameters are declared 8 bytes wide with no value; run fills the value.
db::Parameter dateParam(const QString &name)
{
    return db::Parameter{name, db::DataType::Date, 8, {}};
}

// Integer key parameters are 4 bytes wide and, like dateParam, start with no value.
db::Parameter idParam(const QString &name)
{
    return db::Parameter{name, db::DataType::Integer, 4, {}};
}

ReportCommand sqlCommand(const QString &name, const QString &sql, QList<db::Parameter> params = {},
                         QStringList grouping = {}, const QString &child = {})
{
    // A command run as SQL text; grouping and child are kept as given, and the recordset stays
    // null until run executes the command.
    return ReportCommand{name, db::CommandType::Text, sql, std::move(params), std::move(grouping), child, nullptr};
}

ReportCommand savedQuery(const QString &name, const QString &query)
{
    // A command that runs a saved query by name, with no parameters, grouping or child.
    return ReportCommand{name, db::CommandType::StoredProc, query, {}, {}, {}, nullptr};
}

// The open sales orders of a date range with what is still owed on each, newest first within
// each customer, customers by name descending. %1 narrows it to one customer. The range (and
// the customer) find the orders through their indexes, and only those orders' lines are
// totalled, once each: the cost follows the range, not the whole history.
QString customersArrearageSql(const QString &oneCustomer)
{
    // The end bound is the end date with ' 23:59:59' appended, so an order stamped at any time of
    // the last day still counts. TOTAL gives 0 for an order with no lines. Both the sum and the
    // difference are rounded to four places before the test, so a sum of 150.5 with 150.5 received
    // drops out however the line products add up, while 150.5 with 100 received shows 50.5. In
    // SQLite, CROSS JOIN keeps doc as the outer loop; an order whose customer or employee row is
    // missing drops out.
    return QStringLiteral(
               "WITH doc AS MATERIALIZED (SELECT x.orderID, x.orderDate, x.customerID, x.employeeID, x.actualIncome, "
               "(SELECT ROUND(TOTAL(d.price * d.quantity), 4) FROM orderDet d WHERE d.orderID = x.orderID) AS sumTotal "
               "FROM [order] x WHERE %1x.orderDate BETWEEN date(?1) AND date(?2) || ' 23:59:59') "
               "SELECT doc.customerID, customer.name AS customerName, doc.orderID, doc.orderDate, "
               "employee.name AS employeeName, doc.sumTotal, ROUND(doc.sumTotal - doc.actualIncome, 4) AS arrearage "
               "FROM doc CROSS JOIN customer ON customer.customerID = doc.customerID "
               "CROSS JOIN employee ON employee.employeeID = doc.employeeID "
               "WHERE ROUND(doc.sumTotal - doc.actualIncome, 4) <> 0 "
               "ORDER BY customer.name DESC, doc.orderDate DESC, doc.orderID DESC")
        .arg(oneCustomer);
}

// The same for goods-in records and suppliers; %1 and %2 are the range's parameters, %3
// narrows it to one supplier.
QString suppliersArrearageSql(const QString &start, const QString &end, const QString &oneSupplier)
{
    // The caller picks the placeholders so that parameter numbers follow the list's order: the
    // one-supplier command puts the supplier at ?1 and moves the range to ?2 and ?3. Unlike the
    // customer query, there is no employee join.
    return QStringLiteral(
               "WITH doc AS MATERIALIZED (SELECT x.productEnterRecordID, x.enterDate, x.supplierID, x.actualPayment, "
               "(SELECT ROUND(TOTAL(d.price * d.quantity), 4) FROM productEnterRecordDet d "
               "WHERE d.productEnterRecordID = x.productEnterRecordID) AS sumTotal "
               "FROM productEnterRecord x WHERE %3x.enterDate BETWEEN date(%1) AND date(%2) || ' 23:59:59') "
               "SELECT supplier.supplierID, supplier.name AS supplierName, doc.productEnterRecordID, doc.enterDate, "
               "doc.sumTotal, ROUND(doc.sumTotal - doc.actualPayment, 4) AS arrearage "
               "FROM doc CROSS JOIN supplier ON supplier.supplierID = doc.supplierID "
               "WHERE ROUND(doc.sumTotal - doc.actualPayment, 4) <> 0 "
               "ORDER BY supplier.name DESC, doc.enterDate DESC, doc.productEnterRecordID DESC")
        .arg(start, end, oneSupplier);
}

// The commands in the order the environment holds them. The three query lists carry the
// selection of their query without condition; their printing replaces it.
QList<ReportCommand> designCommands()
{
    // A fresh pair of date parameters for each command that takes the range.
    const auto range = [] { return QList<db::Parameter>{dateParam(QStringLiteral("StartDate")), dateParam(QStringLiteral("EndDate"))}; };
    // Each parameter list follows the placeholder numbers of its SQL: the one-customer query
    // appends the customer as ?3 after the range, and the one-supplier query puts the supplier
    // first as ?1. The wrappers below pass their values in the same order.
    return {
        sqlCommand(QStringLiteral("CustomersArrearage_Group"), customersArrearageSql({}), range(),
                   {QStringLiteral("customerID"), QStringLiteral("customerName")}, QStringLiteral("CustomersArrearage")),
        sqlCommand(QStringLiteral("CustomerArrearage_Group"),
                   customersArrearageSql(QStringLiteral("x.customerID = ?3 AND ")),
                   range() << idParam(QStringLiteral("pCustomerID")), {QStringLiteral("customerName")},
                   QStringLiteral("CustomerArrearage")),
        sqlCommand(QStringLiteral("PayToSupsArrearage_Group"),
                   suppliersArrearageSql(QStringLiteral("?1"), QStringLiteral("?2"), {}), range(),
                   {QStringLiteral("supplierID"), QStringLiteral("supplierName")}, QStringLiteral("PayToSupsArrearage")),
        sqlCommand(QStringLiteral("PayToSupArrearage_Group"),
                   suppliersArrearageSql(QStringLiteral("?2"), QStringLiteral("?3"),
                                         QStringLiteral("x.supplierID = ?1 AND ")),
                   QList<db::Parameter>{idParam(QStringLiteral("pSupplierID"))} << range(),
                   {QStringLiteral("supplierID"), QStringLiteral("supplierName")}, QStringLiteral("PayToSupaArrearage")),
        savedQuery(QStringLiteral("StockProductExpState"), QStringLiteral("Calcu_StockProductExpState")),
        savedQuery(QStringLiteral("StockProductDisableExp"), QStringLiteral("Calcu_StockProductDisableExp")),
        savedQuery(QStringLiteral("StockProductHasEnterExpLimit"), QStringLiteral("Calcu_StockProductHasEnterExpLimit")),
        savedQuery(QStringLiteral("StockProductPanDian"), QStringLiteral("Qry_StockProductPan")),
        sqlCommand(QStringLiteral("StockProductsBy"),
                   QStringLiteral(
                       "SELECT stockProduct.stockProductID AS 库存编号, productDes.name AS 产品名称, "
                       "productDes.suo AS 产品快捷码, productDes.stands AS 规格, stockProduct.price AS 单价, "
                       "stockProduct.stockQuantity AS 库存量, ROUND(stockProduct.price * stockProduct.stockQuantity, 4) AS 金额, "
                       "productDes.unit AS 单位, stockProduct.lot AS 批号, stockProduct.exp AS 效期, "
                       "stockProduct.enterDate AS 入库日期, supplier.name AS 供应商, manufacturer.name AS 生产厂家 "
                       "FROM manufacturer INNER JOIN (supplier INNER JOIN (productDes INNER JOIN stockProduct "
                       "ON productDes.productDesID = stockProduct.productDesID) ON supplier.supplierID = stockProduct.supplierID) "
                       "ON manufacturer.manufacturerID = productDes.manufacturerID")),
        sqlCommand(QStringLiteral("OrdersBy"),
                   QStringLiteral(
                       "SELECT [order].orderID AS 销售单编号, customer.name AS 购货单位, [order].orderDate AS 购货时间, "
                       "ROUND(SUM(orderDet.price * orderDet.quantity), 4) AS 销售单金额, [order].actualIncome AS 实收款, "
                       "fundState.stateDes AS 收款情况, employee.name AS 业务员, [order].stocker AS 库管, "
                       "[order].qualitier AS 质管员, operator.name AS 操作员, [order].systemDate AS 开票时间, "
                       "[order].remark AS 备注 "
                       "FROM (operator INNER JOIN (fundState INNER JOIN (customer INNER JOIN (employee INNER JOIN [order] "
                       "ON employee.employeeID = [order].employeeID) ON customer.customerID = [order].customerID) "
                       "ON fundState.fundStateID = [order].fundStateID) ON operator.operatorID = [order].operatorID) "
                       "INNER JOIN orderDet ON [order].orderID = orderDet.orderID "
                       "GROUP BY [order].orderID, customer.name, [order].orderDate, [order].actualIncome, "
                       "fundState.stateDes, employee.name, [order].stocker, [order].qualitier, operator.name, "
                       "[order].systemDate, [order].remark")),
        sqlCommand(QStringLiteral("ProEntRecsBy"),
                   QStringLiteral(
                       "SELECT productEnterRecord.productEnterRecordID AS 进货单编号, supplier.name AS 供应商, "
                       "productEnterRecord.enterDate AS 进货日期, productEnterRecord.invoiceCode AS 发票号, "
                       "ROUND(SUM(productEnterRecordDet.price * productEnterRecordDet.quantity), 4) AS 进货单金额, "
                       "productEnterRecord.actualPayment AS 实付款, fundState.stateDes AS 付款情况, "
                       "productEnterRecord.checker AS 验收人, productEnterRecord.qualitier AS 质管员, "
                       "operator.name AS 操作员, productEnterRecord.systemDate AS 登记入库, productEnterRecord.remark AS 备注 "
                       "FROM operator INNER JOIN (fundState INNER JOIN ((manufacturer INNER JOIN productDes "
                       "ON manufacturer.manufacturerID = productDes.manufacturerID) INNER JOIN (supplier INNER JOIN "
                       "(productEnterRecord INNER JOIN productEnterRecordDet "
                       "ON productEnterRecord.productEnterRecordID = productEnterRecordDet.productEnterRecordID) "
                       "ON supplier.supplierID = productEnterRecord.supplierID) "
                       "ON productDes.productDesID = productEnterRecordDet.productDesID) "
                       "ON fundState.fundStateID = productEnterRecord.fundStateID) "
                       "ON operator.operatorID = productEnterRecord.operatorID "
                       "GROUP BY productEnterRecord.productEnterRecordID, supplier.name, productEnterRecord.enterDate, "
                       "productEnterRecord.invoiceCode, productEnterRecord.actualPayment, fundState.stateDes, "
                       "productEnterRecord.checker, productEnterRecord.qualitier, operator.name, "
                       "productEnterRecord.systemDate, productEnterRecord.remark")),
        savedQuery(QStringLiteral("Order"), OrderScratch().voucherView),
        sqlCommand(QStringLiteral("OrderImcomeRecord_Group"),
                   QStringLiteral(
                       "SELECT IncomeRecord.orderID AS 销售单编号, IncomeRecord.incomeDate AS 到款日期, "
                       "IncomeRecord.incomeAmount AS 金额, IncomeRecord.processer AS 经办人, operator.name AS 操作员, "
                       "IncomeRecord.systemDate AS 登记日期 "
                       "FROM operator INNER JOIN IncomeRecord ON operator.operatorID = IncomeRecord.operatorID "
                       "WHERE IncomeRecord.orderID = ?1 ORDER BY IncomeRecord.incomeDate, IncomeRecord.rowid"),
                   {idParam(QStringLiteral("pOrderID"))}, {QStringLiteral("销售单编号")}, QStringLiteral("OrderImcomeRecord")),
        sqlCommand(QStringLiteral("ProEntPayRecord_Group"),
                   QStringLiteral(
                       "SELECT PaymentRecord.productEnterRecordID AS 进货单编号, PaymentRecord.payDate AS 付款日期, "
                       "PaymentRecord.paymentAmount AS 金额, PaymentRecord.processer AS 经办人, operator.name AS 操作员, "
                       "PaymentRecord.systemDate AS 登记日期 "
                       "FROM operator INNER JOIN PaymentRecord ON operator.operatorID = PaymentRecord.operatorID "
                       "WHERE PaymentRecord.productEnterRecordID = ?1 ORDER BY PaymentRecord.payDate, PaymentRecord.rowid"),
                   {idParam(QStringLiteral("pEntRecordID"))}, {QStringLiteral("进货单编号")}, QStringLiteral("ProEntPayRecord")),
        savedQuery(QStringLiteral("ProductEnter"), GoodsInScratch().voucherView),
    };
}

} // namespace

// The connection object is made here but opened only on first use; each command starts with no
// recordset.
DataEnvironment::DataEnvironment()
    : m_conn(std::make_unique<db::Connection>()), m_commands(designCommands())
{
}

DataEnvironment::~DataEnvironment() = default;

// Defaults to data/data.mdb of the program folder. When the shared connection is open, its file is
// used instead, so the reports read the same database as the rest of the program (in the library
// build, the file the client named).
void DataEnvironment::Initialize()
{
    m_connectionString = db::ProgramFolder::file(QStringLiteral("data/data.mdb"));
    const auto &shared = SharedConnectionSlot();
    if (shared && shared->isOpen())
        m_connectionString = shared->path();
}

// Does nothing when the connection is open. The file is settled on the first open, or on the first
// open after ShutDown, and is kept across closeConnection. The workgroup account is checked on
// every open, in every build, before the file is opened; a refusal raises the engine's account
// error.
void DataEnvironment::openConnection()
{
    if (m_conn->isOpen())
        return;
    if (m_connectionString.isEmpty())
        Initialize();
    const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
    if (!db::Workgroup::verify(db::ProgramFolder::file(QStringLiteral("data/Secured.mdw")), accounts.user, accounts.password))
        db::raiseInvalidAccount();
    m_conn->Open(m_connectionString);
    showOwnLines(*m_conn);
}

// Keeps the file and the recordsets. FixDatabase calls this to free the file, and the next deCon
// reopens the same file.
void DataEnvironment::closeConnection()
{
    m_conn->Close();
}

// Every command runs through here, so the first report to run opens the connection.
db::Connection &DataEnvironment::deCon()
{
    openConnection();
    return *m_conn;
}

bool DataEnvironment::isOpen() const
{
    return m_conn->isOpen();
}

// Besides closing, it forgets the file, so the next open looks at the shared connection again. It
// also rebuilds the commands from the design, which drops every recordset.
void DataEnvironment::ShutDown()
{
    m_conn->Close();
    m_connectionString.clear();
    m_commands = designCommands();
}

// Linear, case-insensitive search over the design list: "ordersby" finds OrdersBy. An unknown name
// raises ItemNotFound, carrying the name.
ReportCommand &DataEnvironment::Commands(const QString &name)
{
    for (ReportCommand &c : m_commands)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    db::raiseItemNotFound(name);
}

// Recordset names carry the "rs" prefix: "rsOrdersBy" returns the OrdersBy command's result, which
// is null until that command has run. A name without the prefix raises ItemNotFound.
db::RecordsetPtr DataEnvironment::Recordsets(const QString &name)
{
    if (!name.startsWith(QLatin1String("rs"), Qt::CaseInsensitive))
        db::raiseItemNotFound(name);
    return Commands(name.mid(2)).Recordset;
}

// The design's parameters are copied, so the values of one run never stay in the stored command.
// Values fill the copy by position and must not outnumber the design's parameters; with fewer
// values, the remaining parameters stay empty. The result replaces the recordset the command held
// before.
void DataEnvironment::run(const QString &name, const QVariantList &values)
{
    ReportCommand &c = Commands(name);
    db::Command cmd;
    cmd.ActiveConnection = &deCon();
    cmd.CommandText = c.CommandText;
    cmd.type = c.CommandType;
    cmd.Parameters = c.Parameters;
    for (int i = 0; i < values.size(); ++i)
        cmd.Parameters[i].value = values[i];
    c.Recordset = cmd.Execute();
}

void DataEnvironment::CustomersArrearage_Group(const QDate &StartDate, const QDate &EndDate)
{
    run(QStringLiteral("CustomersArrearage_Group"), {StartDate, EndDate});
}

void DataEnvironment::CustomerArrearage_Group(const QDate &StartDate, const QDate &EndDate, qint32 pCustomerID)
{
    run(QStringLiteral("CustomerArrearage_Group"), {StartDate, EndDate, pCustomerID});
}

void DataEnvironment::PayToSupsArrearage_Group(const QDate &StartDate, const QDate &EndDate)
{
    run(QStringLiteral("PayToSupsArrearage_Group"), {StartDate, EndDate});
}

void DataEnvironment::PayToSupArrearage_Group(qint32 pSupplierID, const QDate &StartDate, const QDate &EndDate)
{
    run(QStringLiteral("PayToSupArrearage_Group"), {pSupplierID, StartDate, EndDate});
}

// The saved queries and the plain listing commands take no values.
void DataEnvironment::StockProductExpState() { run(QStringLiteral("StockProductExpState")); }
void DataEnvironment::StockProductDisableExp() { run(QStringLiteral("StockProductDisableExp")); }
void DataEnvironment::StockProductHasEnterExpLimit() { run(QStringLiteral("StockProductHasEnterExpLimit")); }
void DataEnvironment::StockProductPanDian() { run(QStringLiteral("StockProductPanDian")); }
void DataEnvironment::StockProductsBy() { run(QStringLiteral("StockProductsBy")); }
void DataEnvironment::OrdersBy() { run(QStringLiteral("OrdersBy")); }
void DataEnvironment::ProEntRecsBy() { run(QStringLiteral("ProEntRecsBy")); }
void DataEnvironment::Order() { run(QStringLiteral("Order")); }
void DataEnvironment::ProductEnter() { run(QStringLiteral("ProductEnter")); }

void DataEnvironment::OrderImcomeRecord_Group(qint32 pOrderID)
{
    run(QStringLiteral("OrderImcomeRecord_Group"), {pOrderID});
}

void DataEnvironment::ProEntPayRecord_Group(qint32 pEntRecordID)
{
    run(QStringLiteral("ProEntPayRecord_Group"), {pEntRecordID});
}

// Only the part before the first dot picks the command:
// "CustomersArrearage_Group.CustomersArrearage" returns the CustomersArrearage_Group recordset. An
// empty member gives null; an unknown one raises ItemNotFound.
db::RecordsetPtr DataEnvironment::GetDataMember(const QString &DataMember)
{
    if (DataMember.isEmpty())
        return nullptr;
    return Commands(DataMember.section(QLatin1Char('.'), 0, 0)).Recordset;
}

// Picks the command by the part before the first dot, as GetDataMember does. Here an empty member
// finds no command and raises ItemNotFound, where GetDataMember returns null.
QStringList DataEnvironment::GroupingFields(const QString &DataMember)
{
    return Commands(DataMember.section(QLatin1Char('.'), 0, 0)).GroupingFields;
}

DataEnvironment &deReport()
{
    // One environment for the whole process, made on first call; unlike the shared connection
    // slot, it is not kept per thread.
    static DataEnvironment env;
    return env;
}

} // namespace biz
