// How the cost grows with the history: the same work on databases of 10,000, 100,000 and
// 1,000,000 order lines (bigdata.sql at three sizes), against a hand-written statement from
// the tables that gives the same rows (checked first), read whole straight from SQLite on a
// handle opened as the program opens its database. The one-customer arrears report reads
// one customer whose March 2004 is the same at every size (40 orders, 27 of them open): its
// cost should stay flat. The stock list lists every lot (one per goods-in line, so it grows
// with the history by nature) and the stock window's opening query finds none. Each size
// prints the best of several runs of each side.
#include "bigdata.h"
#include "businessbench.h"
#include "stockproduct.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace biz;

namespace {

// Customer 100001 and its 40 orders of March 2004, four lines each; one in three is paid.
const char *const kFixedCustomer = R"(
BEGIN;
INSERT INTO customer (customerID, suo, name) VALUES (100001, 'GROW', '固定客户');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO "order" (orderID, orderDate, outDate, customerID, employeeID, actualIncome, fundStateID, systemDate, operatorID)
SELECT 900000 + i, d, d, 100001, 1, 0, 5, d, 'admin'
FROM (SELECT i, datetime('2004-03-01', '+' || ((i - 1) * 30 / 40) || ' days', '+' || (36000 + i) || ' seconds') AS d FROM n);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 159)
INSERT INTO orderDet (orderID, productDesID, price, quantity, supplierID, lot)
SELECT 900001 + i / 4, 1 + i, 10 + i, 1 + i % 3, 1, 'L' FROM n;
UPDATE "order" SET actualIncome = (SELECT ROUND(SUM(price * quantity), 4) FROM orderDet d WHERE d.orderID = "order".orderID),
                   fundStateID = 4
WHERE orderID > 900000 AND orderID % 3 = 0;
COMMIT;
)";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString marchStart = QString::fromLatin1(kMarchStart), marchEnd = QString::fromLatin1(kMarchEnd);
    for (const int lines : {10000, 100000, 1000000}) {
        QTemporaryDir dir;
        fillBigDatabase(dir.path(), lines);
        const QString path = dir.filePath(QStringLiteral("data/data.mdb"));
        {
            Raw fill(path);
            fill.exec(kFixedCustomer);
        }
        db::ProgramFolder::setForTesting(dir.path());
        SharedDBTool() = std::make_unique<DBTool>();
        SharedDBTool()->setConnectionString(path);
        SharedDBTool()->OpenConnection();
        deReport().Initialize();
        {
            Raw raw(path, Raw::Open::AsProgram);
            const std::string size = lines >= 1000000 ? "1m" : std::to_string(lines / 1000) + "k";
            compare("growth_customer_arrears_" + size,
                    command(QStringLiteral("CustomerArrearage_Group"),
                            [] { deReport().CustomerArrearage_Group(kMarch1, kMarch31, 100001); }),
                    rawRows(raw, withCondition(kCustomerArrears, "o.customerID = ?3 AND "), {marchStart, marchEnd, 100001}));
            compare("growth_stock_list_" + size, listed(&StockProducts::GetAll), rawRows(raw, kStockAll));
            // Sorted by the one name all its lots share.
            compare("growth_stock_query_" + size,
                    asked(&StockProducts::StockProductQuery, "productDes.name ", "=", QStringLiteral("0"), "", isExp),
                    rawRows(raw, kStockByName), Match::AnyOrder);
        }
        deReport().ShutDown();
        SharedDBTool()->CloseDBConnection();
        SharedDBTool().reset();
    }
    return 0;
}
