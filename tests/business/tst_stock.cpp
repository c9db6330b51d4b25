#include "asserts.h"
#include "connection.h"
#include "dbtool.h"
#include "documents.h"
#include "errenum.h"
#include "stockproduct.h"
#include "testfolder.h"

#include <QtTest>
#include <memory>

using namespace biz;
using namespace docs;

namespace {
int lotCount() { return rowsOf(QStringLiteral("stockProduct")); }
} // namespace

// Stock lots: setters, loading, stock-in through goods-in and stock-out through Out.
class TstStock : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        fillMasterData();
    }
    void cleanup() { m_folder.reset(); }

    void setters()
    {
        StockProduct lot;
        QVERIFY_RAISES(lot.setPrice(db::Currency()), StockProductErr::ekPriceZero);
        lot.setPrice(money("-1"));
        QCOMPARE(lot.Price(), money("-1"));
        QVERIFY_RAISES(lot.setStockQuantity(0), StockProductErr::ekStockQuantityZero);
        const QString twenty = QStringLiteral("  ") + QString(20, QLatin1Char('L')) + QStringLiteral(" ");
        lot.setLot(twenty);
        QCOMPARE(lot.Lot(), twenty);
        QVERIFY_RAISES(lot.setLot(QString(21, QLatin1Char('L'))), StockProductErr::ekLotOver);
        QCOMPARE(lot.Lot(), twenty);
    }

    // A lot without expiry holds Null and reads back as the zero date; GetData is a one-row
    // cache; a missing lot raises UnkownErr with its own text and changes nothing.
    void getData()
    {
        goodsIn({{1, 5, "2.5", {}, QStringLiteral("A1")}});
        const qint32 id = lotOf(1);
        QVERIFY(SharedConnection().scalar(QStringLiteral("SELECT exp FROM stockProduct WHERE stockProductID=?"), {id}).isNull());
        StockProduct lot;
        lot.GetData(id);
        QVERIFY(lot.Exp().isNull());
        QCOMPARE(lot.StockQuantity(), 5);
        QCOMPARE(lot.Price(), money("2.5"));
        QCOMPARE(lot.EnterDate(), kDay);
        QCOMPARE(lot.productDes()->Name(), QStringLiteral("产品一"));
        QCOMPARE(lot.Supplier()->Name(), QStringLiteral("供应商甲"));
        SharedConnection().Execute(QStringLiteral("UPDATE stockProduct SET stockQuantity = 9"));
        lot.GetData(id);
        QCOMPARE(lot.StockQuantity(), 5);
        QVERIFY_RAISES_TEXT(lot.GetData(id + 100), AppErr::UnkownErr, "该ID号的库存产品不存在");
        QCOMPARE(lot.ID(), id);
    }

    // Goods-in adds to the lot equal in product, price, expiry, supplier, lot number and day;
    // any difference makes a new lot.
    void stockIn_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QDate>("exp");
        QTest::addColumn<int>("supplier");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("same");
        const QDate exp(2026, 1, 31);
        QTest::newRow("all equal") << 1 << "3.5" << exp << 1 << "A1" << kDay << true;
        QTest::newRow("lot in other case") << 1 << "3.5" << exp << 1 << "a1" << kDay << true;
        QTest::newRow("product") << 2 << "3.5" << exp << 1 << "A1" << kDay << false;
        QTest::newRow("price") << 1 << "3.5001" << exp << 1 << "A1" << kDay << false;
        QTest::newRow("expiry") << 1 << "3.5" << exp.addDays(1) << 1 << "A1" << kDay << false;
        QTest::newRow("no expiry") << 1 << "3.5" << QDate() << 1 << "A1" << kDay << false;
        QTest::newRow("supplier") << 1 << "3.5" << exp << 2 << "A1" << kDay << false;
        QTest::newRow("lot") << 1 << "3.5" << exp << 1 << "A2" << kDay << false;
        QTest::newRow("day") << 1 << "3.5" << exp << 1 << "A1" << kDay.addDays(1) << false;
    }
    void stockIn()
    {
        QFETCH(int, product);
        QFETCH(QString, price);
        QFETCH(QDate, exp);
        QFETCH(int, supplier);
        QFETCH(QString, lot);
        QFETCH(QDate, day);
        QFETCH(bool, same);
        goodsIn({{1, 4, "3.5", QDate(2026, 1, 31), QStringLiteral("A1")}});
        const QByteArray p = price.toLatin1();
        goodsIn({{product, 6, p.constData(), exp, lot}}, supplier, day);
        QCOMPARE(lotCount(), same ? 1 : 2);
        QCOMPARE(stockOf(lotOf(1)), same ? 10 : 4);
        QCOMPARE(maxIdOf(QStringLiteral("StockProduct")), same ? 1 : 2);
    }

    // Lots without expiry and with an empty lot number are the same lot too.
    void stockInWithoutExpiryOrLot()
    {
        goodsIn({{1, 4, "3.5"}});
        goodsIn({{1, 6, "3.5"}});
        QCOMPARE(lotCount(), 1);
        QCOMPARE(stockOf(lotOf(1)), 10);
    }

    // Out takes from the row, never below zero; a lot at zero is gone.
    void out_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("left"); // -1: the lot is gone
        QTest::addColumn<bool>("fails");
        QTest::newRow("part") << 4 << 6 << false;
        QTest::newRow("all") << 10 << -1 << false;
        QTest::newRow("one more") << 11 << 10 << true;
        QTest::newRow("zero") << 0 << 10 << true;
        QTest::newRow("negative") << -3 << 10 << true;
    }
    void out()
    {
        QFETCH(int, quantity);
        QFETCH(int, left);
        QFETCH(bool, fails);
        goodsIn({{1, 10, "1"}});
        const qint32 id = lotOf(1);
        StockProduct lot;
        if (fails)
            QVERIFY_RAISES_TEXT(lot.Out(id, quantity), AppErr::UnkownErr, "出库操作发生错误");
        else
            lot.Out(id, quantity);
        QCOMPARE(stockOf(id), left);
    }

    // The row decides, not the quantity the object was loaded with.
    void outTestsTheRow()
    {
        goodsIn({{1, 10, "1"}});
        const qint32 id = lotOf(1);
        auto lot = loaded<StockProduct>(id);
        lot->Out(id, 7);
        QVERIFY_RAISES_TEXT(lot->Out(id, 7), AppErr::UnkownErr, "出库操作发生错误");
        QCOMPARE(stockOf(id), 3);
        lot->Out(id, 3);
        QCOMPARE(stockOf(id), -1);
        QVERIFY_RAISES_TEXT(lot->Out(id, 1), AppErr::UnkownErr, "出库操作发生错误");
    }

    // A lot sold to exactly zero is deleted; a later goods-in of the same lot books a new one.
    void soldOutLotComesBackAsNew()
    {
        goodsIn({{1, 5, "2", QDate(2026, 1, 31), QStringLiteral("A1")}});
        const qint32 first = lotOf(1);
        order({saleLine(first, 5, "3")})->Save();
        QCOMPARE(lotCount(), 0);
        goodsIn({{1, 2, "2", QDate(2026, 1, 31), QStringLiteral("A1")}});
        const qint32 second = lotOf(1);
        QCOMPARE(second, first + 1);
        QCOMPARE(stockOf(second), 2);
    }

    void byProductQuickCode()
    {
        goodsIn({{1, 5, "2", {}, QStringLiteral("A")}, {1, 5, "2", {}, QStringLiteral("B")}, {2, 1, "2"}});
        StockProducts lots;
        lots.GetByProductDesSuo(QStringLiteral(" p1 "));
        QCOMPARE(lots.Count(), 2);
        QCOMPARE(lots.Item(1)->ID(), lotOf(1));
        QCOMPARE(lots.Recordset()->AbsolutePosition(), 1);
        QCOMPARE(lots.GetDataMember(QStringLiteral("Qry_StoProBySuo")), lots.Recordset());
        lots.GetByProductDesSuo(QStringLiteral("P9"));
        QCOMPARE(lots.Count(), 0);
        QVERIFY(lots.Recordset()->isEOF());
    }

    // The value of all lots is exact to the ten-thousandth however many lots add up to it: a
    // sum of doubles drifts in the fourth place.
    void allStockValueIsExact_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<qint64>("tenThousandths");
        // Lot n of count: prices of four decimals up to 9,999.9999 and quantities up to 100.
        const int count = 200000;
        qint64 sum = 0;
        for (qint64 n = 1; n <= count; ++n)
            sum += (n * 7919 % 99999999 + 1) * (n * 31 % 100 + 1);
        QTest::newRow("many lots") << count << "(n * 7919 % 99999999 + 1) / 10000.0" << "n * 31 % 100 + 1" << sum;
        QTest::newRow("one large lot and many small ones")
            << 1001 << "CASE n WHEN 1 THEN 100000000000 ELSE 0.0001 END" << "1" << qint64(1000000000000000) + 1000;
    }
    void allStockValueIsExact()
    {
        QFETCH(int, count);
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(qint64, tenThousandths);
        SharedConnection().Execute(
            QStringLiteral("WITH RECURSIVE n(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM n WHERE n < %1) "
                           "INSERT INTO stockProduct (productDesID, price, stockQuantity, supplierID, enterDate) "
                           "SELECT 1, %2, %3, 1, '2024-05-06 00:00:00' FROM n")
                .arg(count)
                .arg(price, quantity));
        QCOMPARE(StockProducts().AllStockProductSumTotal(), db::Currency::fromRaw(tenThousandths));
    }
};

QTEST_GUILESS_MAIN(TstStock)
#include "tst_stock.moc"
