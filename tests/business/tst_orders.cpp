/*
 * Tests sales orders against a new database for every slot: init builds the folder, fills the
 * master data and brings three lots into stock, and cleanup drops the folder, so no slot sees
 * another's rows. The slots save orders and check numbering, stock, lines and the customers' last
 * prices, then a failed save that must undo everything. They also cover the scratch line table,
 * reading a saved order back, and receipts that raise the income and move the fund state. The two
 * local helpers read the last-price table and the order header directly, bypassing the business
 * objects.
 */
#include "asserts.h"
#include "connection.h"
#include "dbtool.h"
#include "documents.h"
#include "errenum.h"
#include "order.h"
#include "query.h"
#include "testfolder.h"

#include <QtTest>
#include <memory>

using namespace biz;
using namespace docs;

namespace {
// Reads the stored last number for the Order table; after a failed first save it must still be 0.
int maxOrderID() { return maxIdOf(QStringLiteral("Order")); }
// Gives none when the customer never ordered the product, else the last price as text, for example
// 5.5.
QString lastPrice(qint32 customer, qint32 product)
{
    auto rs = db::query(SharedConnection(),
                        QStringLiteral("SELECT orderedPrice FROM customerOrderedProduct WHERE customerID=? AND productDesID=?"),
                        {customer, product});
    return rs->isEOF() ? QStringLiteral("none") : rs->currency(QStringLiteral("orderedPrice")).toString();
}
// Joins fund state and income as state/income, for example 5/0 for a new unpaid order, so one
// comparison checks both; none when the row is absent. The table name is bracketed because order
// is an SQL keyword.
QString header(qint32 id)
{
    auto rs = db::query(SharedConnection(), QStringLiteral("SELECT fundStateID, actualIncome FROM [order] WHERE orderID=?"), {id});
    if (rs->isEOF())
        return QStringLiteral("none");
    return QString::number(rs->intValue(QStringLiteral("fundStateID"))) + QLatin1Char('/')
           + rs->currency(QStringLiteral("actualIncome")).toString();
}
} // namespace

// Sales orders with their lines, the customers' last prices, the order scratch table and receipts.
class TstOrders : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;
    // Numbers of the three lots init brings in, for products 1, 2 and 3.
    qint32 m_lot1 = 0, m_lot2 = 0, m_lot3 = 0;

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        fillMasterData();
        // Ten units of each product; only lot 1 gets an expiry and a lot text, which later checks
        // read back.
        goodsIn({{1, 10, "2", QDate(2026, 1, 31), QStringLiteral("A1")}, {2, 10, "3"}, {3, 10, "4"}});
        m_lot1 = lotOf(1);
        m_lot2 = lotOf(2);
        m_lot3 = lotOf(3);
    }
    void cleanup() { m_folder.reset(); }

    // Three lines take the next number, reduce each lot and write each line and last price.
    void saveNewOrder()
    {
        // Setting the counter to 41 shows Save takes the next number, 42, and writes it back.
        SharedConnection().Execute(QStringLiteral("UPDATE MAX_ID SET maxID = 41 WHERE tableName='Order'"));
        auto o = order({saleLine(m_lot1, 4, "5.5"), saleLine(m_lot2, 10, "6"), saleLine(m_lot3, 1, "7.25")});
        QCOMPARE(o->Save(), 42);
        QCOMPARE(o->ID(), 42);
        QCOMPARE(maxOrderID(), 42);
        QCOMPARE(scalarInt(QStringLiteral("SELECT count(*) FROM orderDet WHERE orderID=42")), 3);
        QCOMPARE(stockOf(m_lot1), 6);
        QCOMPARE(stockOf(m_lot2), -1);
        QCOMPARE(stockOf(m_lot3), 9);
        QCOMPARE(lastPrice(1, 1), QStringLiteral("5.5"));
        QCOMPARE(lastPrice(1, 3), QStringLiteral("7.25"));
        // A new order starts at fund state 5 with no income.
        QCOMPARE(header(42), QStringLiteral("5/0"));
        // Lot 2 has no expiry, so its line stores Null.
        QVERIFY(SharedConnection().scalar(QStringLiteral("SELECT exp FROM orderDet WHERE productDesID=2")).isNull());
        // 4×5.5 + 10×6 + 1×7.25 = 22 + 60 + 7.25 = 89.25.
        QCOMPARE(o->SumTotal(), money("89.25"));
    }

    // A failing line undoes everything before it: the number, the first line's stock and last
    // price; the order can be saved once the cause is gone.
    void failedSaveLeavesNothing()
    {
        auto o = order({saleLine(m_lot1, 4, "5.5"), saleLine(m_lot2, 3, "6")});
        // Deleting lot 2 after the order was built makes its line fail while saving, after the
        // first line has been written.
        SharedConnection().Execute(QStringLiteral("DELETE FROM stockProduct WHERE stockProductID=?"), {m_lot2});
        try {
            o->Save();
            QFAIL("saved");
        } catch (const db::AppError &e) {
            QCOMPARE(e.number(), int(AppErr::SaveErr));
            QCOMPARE(e.description(), QStringLiteral("订单存盘出错"));
            // The save error keeps the underlying error as its cause.
            QVERIFY(e.cause());
        }
        // The order's number goes back to 0 and the counter is rolled back, as are lot 1's stock
        // and the last price the first line wrote.
        QCOMPARE(o->ID(), 0);
        QCOMPARE(maxOrderID(), 0);
        QCOMPARE(rowsOf(QStringLiteral("[order]")), 0);
        QCOMPARE(rowsOf(QStringLiteral("orderDet")), 0);
        QCOMPARE(stockOf(m_lot1), 10);
        QCOMPARE(lastPrice(1, 1), QStringLiteral("none"));
        // Bringing product 2 in again creates a new lot, which the second line takes before the
        // retry; the retry then gets number 1.
        goodsIn({{2, 10, "3"}});
        o->OrderDets()->Item(2)->setStockProduct(loaded<StockProduct>(lotOf(2)));
        QCOMPARE(o->Save(), 1);
        QCOMPARE(stockOf(m_lot1), 6);
    }

    // The same product from two lots: two rows, and the last price of the later line.
    void twoLotsOfOneProduct()
    {
        goodsIn({{1, 10, "2.1", QDate(2026, 1, 31), QStringLiteral("A2")}});
        // init made three lots, so this new lot of product 1 is numbered m_lot1 + 3, which the
        // stock check confirms.
        const qint32 other = m_lot1 + 3;
        QCOMPARE(stockOf(other), 10);
        order({saleLine(m_lot1, 1, "5"), saleLine(other, 2, "5.1")})->Save();
        QCOMPARE(scalarInt(QStringLiteral("SELECT count(*) FROM orderDet WHERE productDesID=1")), 2);
        // Lines are written in order, so the later line's price 5.1 is the one kept.
        QCOMPARE(lastPrice(1, 1), QStringLiteral("5.1"));
        CustomerOrderedProduct last;
        // GetData returns true when a last price exists, and false with a zero price when none
        // does.
        QVERIFY(last.GetData(loaded<Customer>(1), loaded<productDes>(1)));
        QCOMPARE(last.OrderedPrice(), money("5.1"));
        QCOMPARE(last.OrderedDate(), kDay);
        CustomerOrderedProduct never;
        QVERIFY(!never.GetData(loaded<Customer>(2), loaded<productDes>(1)));
        QCOMPARE(never.OrderedPrice(), db::Currency());
    }

    void headerSetters()
    {
        Order o;
        // Five characters are accepted and six refused, keeping the earlier value.
        o.setStocker(QStringLiteral("一二三四五"));
        QVERIFY_RAISES(o.setStocker(QStringLiteral("一二三四五六")), OrderErr::ekStockerOver);
        QCOMPARE(o.Stocker(), QStringLiteral("一二三四五"));
        QVERIFY_RAISES(o.setQualitier(QStringLiteral("一二三四五六")), OrderErr::ekQualitierOver);
        // Remarks are refused above 25 characters.
        QVERIFY_RAISES(o.setRemark(QString(26, QLatin1Char('r'))), AppErr::RemarkOver);
        // An empty line collection is refused, and Save without lines fails without using a
        // number.
        QVERIFY_RAISES(o.setOrderDets(std::make_shared<OrderDets>()), OrderErr::ekNoOrderDets);
        QVERIFY_RAISES(o.Save(), AppErr::SaveErr); // no lines
        QCOMPARE(maxOrderID(), 0);
    }

    void lineSetters()
    {
        orderDet line;
        // A zero price is refused but a negative one is accepted.
        QVERIFY_RAISES(line.setPrice(db::Currency()), OrderDetErr::ekPriceZero);
        line.setPrice(money("-1"));
        // Zero and negative quantities share one error number with different texts.
        QVERIFY_RAISES_TEXT(line.setQuantity(0), OrderDetErr::ekQuantityZero, "数量不能为零");
        QVERIFY_RAISES_TEXT(line.setQuantity(-2), OrderDetErr::ekQuantityZero, "数量必须大于零");
        // A positive quantity still needs a lot first, since it is checked against that lot's
        // stock.
        QVERIFY_RAISES_TEXT(line.setQuantity(1), OrderDetErr::ekStockProductNo, "请输入产品");
        QVERIFY_RAISES_TEXT(line.StockProduct(), OrderDetErr::ekStockProductNo, "库存产品 IS NULL");
        QVERIFY_RAISES_TEXT(line.setStockProduct(nullptr), OrderDetErr::ekStockProductNo, "库存产品 IS NULL");
        // A lot that was never loaded is refused too.
        QVERIFY_RAISES_TEXT(line.setStockProduct(std::make_shared<StockProduct>()), OrderDetErr::ekStockProductNo,
                            "没有一项关联的库存产品");
        line.setLot(QStringLiteral(" x "));
        // Setting the lot fills product and supplier from it but keeps the price and the untrimmed
        // lot text set earlier; the expiry stays Null.
        line.setStockProduct(loaded<StockProduct>(m_lot1));
        QCOMPARE(line.productDes()->ID(), 1);
        QCOMPARE(line.Supplier()->ID(), 1);
        QCOMPARE(line.Price(), money("-1"));
        QCOMPARE(line.Lot(), QStringLiteral(" x "));
        QVERIFY(line.Exp().isNull());
        // Ten, the lot's whole stock, is accepted; eleven is refused and ten stays.
        line.setQuantity(10);
        QVERIFY_RAISES(line.setQuantity(11), OrderDetErr::ekQuntityOverStockQuantuty);
        QCOMPARE(line.Quantity(), 10);
        QVERIFY_RAISES(line.setLot(QString(21, QLatin1Char('L'))), OrderDetErr::ekLotOver);
    }

    // Lines are numbered in the scratch table from 1, expiry 0 as the zero date; emptied, the
    // numbering starts again; the line grid's merge writes through the view.
    void scratchTable()
    {
        OrderDets lines;
        lines.DeletTempOrderDet(); // empty: nothing to do
        for (qint32 lot : {m_lot1, m_lot2, m_lot3})
            saleLine(lot, 1, "9")->SaveTemp();
        auto fourth = saleLine(m_lot2, 6, "9");
        fourth->SaveTemp();
        lines.GetTempOrderDet();
        db::Recordset &rs = *lines.Recordset();
        QCOMPARE(rs.RecordCount(), 4);
        rs.MoveLast();
        QCOMPARE(rs.intValue(QStringLiteral("序号")), 4);
        QCOMPARE(rs.text(QStringLiteral("供应商")), QStringLiteral("供应商甲"));
        QCOMPARE(rs.text(QStringLiteral("生产商")), QStringLiteral("生产商甲"));
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT exp FROM Temp_OrderDet WHERE ID=2")).toString(),
                 QStringLiteral("1899-12-30 00:00:00"));
        // The line window raises a listed lot's quantity: refused above the stock, else merged.
        QVERIFY_RAISES(fourth->setQuantity(11), OrderDetErr::ekQuntityOverStockQuantuty);
        fourth->setQuantity(10);
        rs.MoveFirst();
        QVERIFY(rs.Find(QStringLiteral("stockProductID"), m_lot2));
        // Row 2 held one unit of lot 2; adding 4 through the recordset and Update writes 5 into
        // the table.
        rs.setValue(QStringLiteral("数量"), rs.intValue(QStringLiteral("数量")) + 4);
        rs.Update();
        QCOMPARE(scalarInt(QStringLiteral("SELECT quantity FROM Temp_OrderDet WHERE ID=2")), 5);
        QCOMPARE(lines.GetDataMember(QStringLiteral("Temp_OrderDet")), lines.Recordset());
        QVERIFY(!lines.GetDataMember(QString()));
        // Member names are matched exactly, case included.
        QVERIFY_RAISES_TEXT(lines.GetDataMember(QStringLiteral("temp_orderdet")), AppErr::UnkownErr, "指定的数据源没有找到");
        // After emptying, numbering restarts at 1, as the last check shows.
        lines.DeletTempOrderDet();
        QCOMPARE(rowsOf(QStringLiteral("Temp_OrderDet")), 0);
        saleLine(m_lot1, 1, "9")->SaveTemp();
        QCOMPARE(scalarInt(QStringLiteral("SELECT ID FROM Temp_OrderDet")), 1);
    }

    // A loaded order reads its lines once, appending them to the scratch table.
    void readLines()
    {
        // 2×5.5 + 3×1.1 = 11 + 3.3 = 14.3.
        const qint32 id = order({saleLine(m_lot1, 2, "5.5"), saleLine(m_lot3, 3, "1.1")})->Save();
        Order o;
        o.GetData(id);
        QCOMPARE(o.OrderDate(), kDay);
        QCOMPARE(o.Customer()->Name(), QStringLiteral("客户甲"));
        QCOMPARE(o.employee()->ID(), 1);
        QCOMPARE(o.Operator()->ID(), QStringLiteral("admin"));
        QCOMPARE(o.SumTotal(), money("14.3"));
        // GetData has already written the two lines to the scratch table, and OrderDets later adds
        // none.
        QCOMPARE(rowsOf(QStringLiteral("Temp_OrderDet")), 2);
        // With nothing received, what is owed equals the whole sum.
        QCOMPARE(o.Arrearage(), money("14.3"));
        QCOMPARE(o.OrderDets()->Count(), 2);
        QCOMPARE(rowsOf(QStringLiteral("Temp_OrderDet")), 2);
        auto first = o.OrderDets()->Item(1);
        QCOMPARE(first->Exp(), QDate(2026, 1, 31));
        QCOMPARE(first->Lot(), QStringLiteral("A1"));
        QCOMPARE(first->sum(), money("11"));

        orderDet saved;
        saved.GetData(id, 3, 1);
        QCOMPARE(saved.Quantity(), 3);
        // A key with no row throws UnkownErr and leaves the quantity loaded before.
        QVERIFY_RAISES_TEXT(saved.GetData(id, 2, 1), AppErr::UnkownErr, "未知错误");
        QCOMPARE(saved.Quantity(), 3);

        QVERIFY_RAISES(o.GetData(id + 1), OrderErr::ekOrderNotFound);
        // Asking what an order never loaded owes throws not found.
        QVERIFY_RAISES(Order().Arrearage(), OrderErr::ekOrderNotFound);
    }

    void orderWithoutLines()
    {
        const qint32 id = order({saleLine(m_lot1, 2, "5.5")})->Save();
        SharedConnection().Execute(QStringLiteral("DELETE FROM orderDet"));
        Order o;
        o.GetData(id);
        // With its lines deleted, the first OrderDets call throws; the second returns an empty
        // collection instead of throwing again.
        QVERIFY_RAISES_TEXT(o.OrderDets(), AppErr::UnkownErr, "在类Order.Get OrderDets中有错误");
        QCOMPARE(o.OrderDets()->Count(), 0);
    }

    // Receipts in several parts move the state from 5 to 6 to 4, exactly to the ten-thousandth.
    void receiptsInParts_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("headers");
        // The lines total 3×6.6668 − 0.0001 = 20.0003; state 6 holds while anything is owed and 4
        // once income reaches the sum exactly.
        QTest::newRow("two parts") << QStringList{"10", "10.0003"} << QStringList{"6/10", "4/20.0003"};
        QTest::newRow("three parts") << QStringList{"6.6667", "6.6668", "6.6668"}
                                     << QStringList{"6/6.6667", "6/13.3335", "4/20.0003"};
        // 20.0002 leaves one ten-thousandth owed, so the state stays 6.
        QTest::newRow("one ten-thousandth short") << QStringList{"20.0002"} << QStringList{"6/20.0002"};
        QTest::newRow("whole") << QStringList{"20.0003"} << QStringList{"4/20.0003"};
    }
    void receiptsInParts()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, headers);
        const qint32 id = order({saleLine(m_lot1, 3, "6.6668"), saleLine(m_lot2, 1, "-0.0001")})->Save();
        for (int i = 0; i < amounts.size(); ++i) {
            // Each receipt uses a new Order, loaded and summed, so every step starts from the
            // saved header, not from values kept in memory.
            auto o = std::make_shared<Order>();
            o->GetData(id);
            o->SumTotal();
            auto r = receipt(amounts[i].toLatin1().constData());
            r->setOrderID(999); // a stale key: the order's own number wins
            QCOMPARE(o->Save(r), id);
            QCOMPARE(header(id), headers[i]);
            QCOMPARE(o->ActualIncome().toString(), headers[i].section(QLatin1Char('/'), 1));
            QCOMPARE(o->FundState()->ID(), qint16(headers[i].section(QLatin1Char('/'), 0, 0).toInt()));
        }
        QCOMPARE(scalarInt(QStringLiteral("SELECT count(*) FROM IncomeRecord WHERE orderID=?"), {id}), amounts.size());
        QCOMPARE(rowsOf(QStringLiteral("IncomeRecord")), amounts.size());
        QCOMPARE(rowsOf(QStringLiteral("orderDet")), 2);
        // Receipts never touch stock: lot 1 stays at 10 minus the 3 sold.
        QCOMPARE(stockOf(m_lot1), 7);
    }

    // An amount of nothing or less, or above what is owed, is refused and nothing changes.
    void refusedReceipts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0" << "收款金额必须大于零";
        QTest::newRow("negative") << "-5" << "收款金额必须大于零";
        QTest::newRow("above what is owed") << "7.0001" << "你当前的已收金额和计大于销售单的货款";
    }
    void refusedReceipts()
    {
        QFETCH(QString, amount);
        QFETCH(QString, text);
        // An order of 2×5 = 10 with 3 received leaves 7 owed, so 7.0001 is above it.
        const qint32 id = order({saleLine(m_lot1, 2, "5")})->Save();
        Order o;
        o.GetData(id);
        o.Save(receipt("3"));
        // All three refusals share this error number, each with its own text.
        QVERIFY_RAISES_TEXT(o.Save(receipt(amount.toLatin1().constData())), IncomeRecordErr::ekIncomeAmountOverArrearage, text);
        QCOMPARE(header(id), QStringLiteral("6/3"));
        QCOMPARE(o.ActualIncome(), money("3"));
        QCOMPARE(rowsOf(QStringLiteral("IncomeRecord")), 1);
    }

    // A failed receipt leaves the order as it was, so a retry computes from the true figures.
    void failedReceiptRestoresTheOrder()
    {
        const qint32 id = order({saleLine(m_lot1, 2, "5")})->Save();
        Order o;
        o.GetData(id);
        o.Save(receipt("4"));
        // The temporary trigger makes the receipt insert fail, and the order in memory must return
        // to income 4 and part paid.
        SharedConnection().Execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON IncomeRecord "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY_RAISES_TEXT(o.Save(receipt("6")), AppErr::SaveErr, "订单存盘出错");
        QCOMPARE(o.ActualIncome(), money("4"));
        QCOMPARE(o.FundState()->ID(), qint16(GetPart));
        QCOMPARE(header(id), QStringLiteral("6/4"));
        QCOMPARE(rowsOf(QStringLiteral("IncomeRecord")), 1);
        SharedConnection().Execute(QStringLiteral("DROP TRIGGER temp.refuse"));
        // After the trigger is dropped the same receipt is accepted: 4 + 6 = 10, the whole sum, so
        // the state becomes 4.
        QCOMPARE(o.Save(receipt("6")), id);
        QCOMPARE(header(id), QStringLiteral("4/10"));
    }

    // Money that no operator registered is refused whole: no row, no change of the document.
    void moneyWithoutOperator()
    {
        const qint32 orderID = order({saleLine(m_lot1, 2, "5")})->Save();
        const qint32 recordID = scalarInt(QStringLiteral("SELECT max(productEnterRecordID) FROM productEnterRecord"));
        auto r = receipt("1");
        // Both a receipt and a payment without an operator are refused at save.
        r->setOperator(nullptr);
        QVERIFY_RAISES_TEXT(loaded<Order>(orderID)->Save(r), AppErr::SaveErr, "订单存盘出错");
        auto p = payment("1");
        p->setOperator(nullptr);
        QVERIFY_RAISES_TEXT(loaded<ProductEnterRecord>(recordID)->Save(p), AppErr::SaveErr, "入库记录存盘出错");
        QCOMPARE(rowsOf(QStringLiteral("IncomeRecord")) + rowsOf(QStringLiteral("PaymentRecord")), 0);
        QCOMPARE(header(orderID), QStringLiteral("5/0"));
        QCOMPARE(scalarInt(QStringLiteral("SELECT fundStateID FROM productEnterRecord WHERE productEnterRecordID=?"), {recordID}),
                 int(PayNo));
    }

    void receiptHistory()
    {
        auto o = order({saleLine(m_lot1, 2, "5")});
        IncomeRecords history;
        history.GetIncomeRecords(o); // not saved yet: no query
        QVERIFY(!history.Recordset());
        o->Save();
        o->Save(receipt("2"));
        auto r = receipt("3");
        // Processer is refused above six characters.
        QVERIFY_RAISES(r->setProcesser(QStringLiteral("一二三四五六七")), IncomeRecordErr::ekProcesserOver);
        r->setProcesser(QStringLiteral("一二三四五六"));
        o->Save(r);
        history.GetIncomeRecords(o);
        // Two receipts for this order; here GetDataMember returns the recordset for any name,
        // empty included.
        QCOMPARE(history.Recordset()->RecordCount(), 2);
        QCOMPARE(history.GetDataMember(QString()), history.Recordset());
        QCOMPARE(history.GetDataMember(QStringLiteral("anything")), history.Recordset());
        history.Recordset()->MoveLast();
        // The last record is the later receipt of 3 with its processer.
        QCOMPARE(history.Recordset()->currency(QStringLiteral("金额")), money("3"));
        QCOMPARE(history.Recordset()->text(QStringLiteral("经办人")), QStringLiteral("一二三四五六"));
    }
};

QTEST_GUILESS_MAIN(TstOrders)
#include "tst_orders.moc"
