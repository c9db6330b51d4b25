/*
 * Qt Test checks of goods-in records, their lines, the Temp_ProductEnter scratch table and
 * supplier payments. The helpers build records from lines given as product, quantity and price
 * text, with an optional expiry and lot. goodsIn saves such a record; goodsInRecord only builds
 * one. init gives each test a fresh folder with master data, and the header helper reads back a
 * saved record's fund state and amount paid. The tests check numbering from MAX_ID, stock lots,
 * payment states, refusals made before any write, rollback of a failed save, setter limits and the
 * lookup of scratch rows.
 */
#include "asserts.h"
#include "connection.h"
#include "dbtool.h"
#include "documents.h"
#include "errenum.h"
#include "productenterrecord.h"
#include "query.h"
#include "testfolder.h"

#include <QtTest>
#include <memory>

using namespace biz;
using namespace docs;

namespace {
// Returns "none" when there is no such record. Otherwise it returns "state/paid", e.g. "2/0" for
// an unpaid record, with the amount written by the currency's toString.
QString header(qint32 id)
{
    auto rs = db::query(SharedConnection(),
                        QStringLiteral("SELECT fundStateID, actualPayment FROM productEnterRecord WHERE productEnterRecordID=?"), {id});
    if (rs->isEOF())
        return QStringLiteral("none");
    return QString::number(rs->intValue(QStringLiteral("fundStateID"))) + QLatin1Char('/')
           + rs->currency(QStringLiteral("actualPayment")).toString();
}
} // namespace

// Goods-in records with their lines, the goods-in scratch table and payments.
class TstGoodsIn : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;

private slots:
    // Runs before each test slot, so each test starts from a newly connected folder with master
    // data and no goods-in rows.
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        fillMasterData();
    }
    // Drops the folder after each slot, before the next init builds a new one.
    void cleanup() { m_folder.reset(); }

    // Two lines, no payment: unpaid header, two line rows, two lots, the next number.
    void saveNewRecord()
    {
        // Setting the counter to 7 makes the saved record take number 8, and the test checks that
        // the counter ends at 8.
        SharedConnection().Execute(QStringLiteral("UPDATE MAX_ID SET maxID = 7 WHERE tableName='ProductEnterRecord'"));
        const qint32 id = goodsIn({{1, 5, "2.5", QDate(2026, 3, 1), QStringLiteral("L1")}, {2, 3, "4"}});
        QCOMPARE(id, 8);
        QCOMPARE(maxIdOf(QStringLiteral("ProductEnterRecord")), 8);
        // Each line creates its own stock lot, so the two lines take StockProduct numbers 1 and 2.
        QCOMPARE(maxIdOf(QStringLiteral("StockProduct")), 2);
        // Total 5 × 2.5 + 3 × 4 = 24.5 with nothing paid: state 2 and 0 paid.
        QCOMPARE(header(8), QStringLiteral("2/0"));
        QCOMPARE(scalarInt(QStringLiteral("SELECT count(*) FROM productEnterRecordDet WHERE productEnterRecordID=8")), 2);
        QCOMPARE(stockOf(lotOf(1)), 5);
        QCOMPARE(stockOf(lotOf(2)), 3);
        // The second line was given no expiry, so its exp column is NULL.
        QVERIFY(SharedConnection().scalar(QStringLiteral("SELECT exp FROM productEnterRecordDet WHERE productDesID=2")).isNull());
        QCOMPARE(rowsOf(QStringLiteral("PaymentRecord")), 0);
    }

    // The first payment is saved with the record, under its new number; it decides the state.
    void firstPayment_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("header");
        // 24.5 equals the total of these lines and gives state 1. 24.4999 is 0.0001 short and
        // gives state 3. The currency therefore keeps four decimal places.
        QTest::newRow("in full") << "24.5" << "1/24.5";
        QTest::newRow("one ten-thousandth short") << "24.4999" << "3/24.4999";
    }
    void firstPayment()
    {
        QFETCH(QString, amount);
        QFETCH(QString, header);
        auto record = goodsInRecord({{1, 5, "2.5"}, {2, 3, "4"}});
        auto pay = payment(amount.toLatin1().constData());
        // The record has no ID yet; Save gives it one and stores the payment under that number.
        pay->setProductEnterRecord(record); // still without a number
        const qint32 id = record->Save(pay);
        QCOMPARE(::header(id), header);
        QCOMPARE(scalarInt(QStringLiteral("SELECT count(*) FROM PaymentRecord WHERE productEnterRecordID=?"), {id}), 1);
    }

    // Payments in parts move the state from 2 to 3 to 1; the lines and stock stay.
    void laterPayments()
    {
        // 3 × 3.3333 + 1 × 0.0002 = 10.0001, so the three payments add up to exactly the total.
        const qint32 id = goodsIn({{1, 3, "3.3333"}, {2, 1, "0.0002"}}); // 10.0001
        // Each pass reloads the record and pays once, giving running totals of 3.3333, 6.6667 and
        // 10.0001. The state goes 3, 3, then 1 when nothing is owed.
        for (const auto &[amount, expected] : {std::pair{"3.3333", "3/3.3333"}, {"3.3334", "3/6.6667"}, {"3.3334", "1/10.0001"}}) {
            auto record = loaded<ProductEnterRecord>(id);
            // Before each payment, the amount owed plus the amount paid must equal the record
            // total of 10.0001.
            QCOMPARE(record->Arrearage() + record->ActualPayment(), money("10.0001"));
            auto pay = payment(amount);
            pay->setProductEnterRecordID(id);
            QCOMPARE(record->Save(pay), id);
            QCOMPARE(header(id), QString::fromLatin1(expected));
        }
        QCOMPARE(rowsOf(QStringLiteral("PaymentRecord")), 3);
        QCOMPARE(rowsOf(QStringLiteral("productEnterRecordDet")), 2);
        QCOMPARE(stockOf(lotOf(1)), 3);
        auto record = loaded<ProductEnterRecord>(id);
        // Once the record is paid in full, even 0.0001 is refused, and a zero payment is refused
        // under the same code with a different text. Neither attempt adds a payment row.
        QVERIFY_RAISES_TEXT(record->Save(payment("0.0001")), PaymentRecordErr::ekPaymentAmountOverArrearage,
                            "你当前的已支付金额和计大于进货单的货款");
        QVERIFY_RAISES_TEXT(record->Save(payment("0")), PaymentRecordErr::ekPaymentAmountOverArrearage, "付款金额必须大于零");
        QCOMPARE(rowsOf(QStringLiteral("PaymentRecord")), 3);

        PaymentRecords history;
        // For a record that has never been saved, GetPaymentRecords leaves the recordset null.
        history.GetPaymentRecords(std::make_shared<ProductEnterRecord>());
        QVERIFY(!history.Recordset());
        history.GetPaymentRecords(record);
        // Any member name, even "x", returns the record's three payments.
        QCOMPARE(history.GetDataMember(QStringLiteral("x"))->RecordCount(), 3);
    }

    // A first payment above the total is refused before anything is written.
    void firstPaymentAboveTotal()
    {
        // The total is 2 × 1 = 2, so 2.0001 exceeds it by 0.0001. It is refused with the ID still
        // 0 and no record or stock rows written.
        auto record = goodsInRecord({{1, 2, "1"}});
        QVERIFY_RAISES(record->Save(payment("2.0001")), PaymentRecordErr::ekPaymentAmountOverArrearage);
        QCOMPARE(record->ID(), 0);
        QCOMPARE(rowsOf(QStringLiteral("productEnterRecord")), 0);
        QCOMPARE(rowsOf(QStringLiteral("stockProduct")), 0);
    }

    // A failure on the third line leaves nothing of the record, its lines, their stock or numbers.
    void failedSaveLeavesNothing()
    {
        // A first saved record leaves counters at 1, one line, one lot with 4 in stock and no
        // payments. The checks below expect exactly that.
        goodsIn({{1, 4, "1"}});
        auto record = goodsInRecord({{1, 5, "1"}, {2, 1, "2"}, {3, 1, "3"}});
        auto missing = std::make_shared<productDes>();
        missing->setID(99); // no such product: its stock-in fails
        // Items are numbered from 1, so Item(3) is the last of the three lines.
        record->ProductEnterRecordDets()->Item(3)->setProductDes(missing);
        QVERIFY_RAISES_TEXT(record->Save(payment("1")), AppErr::SaveErr, "入库记录存盘出错");
        // After the failure, the ID is still 0, both counters are still 1, and no line, payment or
        // stock row of the failed record remains.
        QCOMPARE(record->ID(), 0);
        QCOMPARE(maxIdOf(QStringLiteral("ProductEnterRecord")), 1);
        QCOMPARE(maxIdOf(QStringLiteral("StockProduct")), 1);
        QCOMPARE(rowsOf(QStringLiteral("productEnterRecordDet")), 1);
        QCOMPARE(rowsOf(QStringLiteral("PaymentRecord")), 0);
        QCOMPARE(rowsOf(QStringLiteral("stockProduct")), 1);
        QCOMPARE(stockOf(lotOf(1)), 4);
    }

    void setters()
    {
        ProductEnterRecord record;
        // Six characters exceed the five allowed for the checker and the quality person. 21 digits
        // exceed the 20 allowed for the invoice code.
        QVERIFY_RAISES(record.setChecker(QStringLiteral("一二三四五六")), ProductEnterRecordErr::ekCheckerOver);
        QVERIFY_RAISES(record.setQualitier(QStringLiteral("一二三四五六")), ProductEnterRecordErr::ekQualitierOver);
        QVERIFY_RAISES(record.setInvoiceCode(QString(21, QLatin1Char('9'))), ProductEnterRecordErr::ekInvoiceCodeOver);
        const QString remark = QStringLiteral(" ") + QString(25, QLatin1Char('r')) + QStringLiteral(" ");
        // A remark of 25 characters between two spaces is accepted and read back with its spaces.
        record.setRemark(remark);
        QCOMPARE(record.Remark(), remark);
        QVERIFY_RAISES(record.setSupplier(nullptr), ProductEnterRecordErr::ekSupplierNo);
        QVERIFY_RAISES(record.setProductEnterRecordDets(std::make_shared<ProductEnterRecordDets>()),
                       ProductEnterRecordErr::ekProductEnterRecordDetNo);
        // Saving a record with no supplier or lines raises the goods-in save error.
        QVERIFY_RAISES_TEXT(record.Save(), AppErr::SaveErr, "入库记录存盘出错");
        // Seven characters exceed the six allowed for the person handling the payment.
        QVERIFY_RAISES(payment("1")->setProcesser(QStringLiteral("一二三四五六七")), PaymentRecordErr::ekProcesserOver);

        ProductEnterRecordDet line;
        // A new line holds a product description with ID 0 rather than a null pointer.
        QCOMPARE(line.productDes()->ID(), 0);
        QVERIFY_RAISES_TEXT(line.setProductDes(nullptr), AppErr::UnkownErr, "每条入库明细记录必须与一条产品描述相关");
        // Zero and negative quantities raise the same code with different texts.
        QVERIFY_RAISES_TEXT(line.setQuantity(0), ProductEnterRecordDetErr::ekQuantityZero, "进货数量不能为零");
        QVERIFY_RAISES_TEXT(line.setQuantity(-1), ProductEnterRecordDetErr::ekQuantityZero, "进货数量必须大于零");
        // A default Currency, which is zero, is refused. The negative price on the next line
        // raises nothing.
        QVERIFY_RAISES(line.setPrice(db::Currency()), ProductEnterRecordDetErr::ekPriceZero);
        line.setPrice(money("-2"));
        QVERIFY_RAISES(line.setLot(QString(21, QLatin1Char('L'))), ProductEnterRecordDetErr::ekLotOver);
    }

    // A loaded record reads its lines once into the scratch table; without lines it says so once.
    void readLines()
    {
        // Both lines are for product 1, so the amount owed is 5 × 2.5 + 2 × 2.5 = 17.5.
        const qint32 id = goodsIn({{1, 5, "2.5", QDate(2026, 3, 1), QStringLiteral("L1")}, {1, 2, "2.5"}});
        // Empties the scratch table first, so its row count below comes only from reading this
        // record's lines.
        ProductEnterRecordDets().DeletTempProductEnterRecorderDet();
        ProductEnterRecord record;
        // After only setID, the getters read the saved record: the amount owed, the supplier and
        // the lines.
        record.setID(id);
        QCOMPARE(record.Arrearage(), money("17.5"));
        QCOMPARE(record.Supplier()->Name(), QStringLiteral("供应商甲"));
        QCOMPARE(record.ProductEnterRecordDets()->Count(), 2);
        // Reading the lines fills the scratch table with one row per line.
        QCOMPARE(rowsOf(QStringLiteral("Temp_ProductEnter")), 2);
        QCOMPARE(record.ProductEnterRecordDets()->Item(1)->Exp(), QDate(2026, 3, 1));

        ProductEnterRecordDet saved;
        saved.GetData(id, 1);
        QCOMPARE(saved.Quantity(), 5);
        QVERIFY_RAISES_TEXT(saved.GetData(id, 3), AppErr::UnkownErr, "未知错误");

        // With the line rows deleted, the first read of the lines raises the no-lines error. The
        // second read returns an empty collection.
        SharedConnection().Execute(QStringLiteral("DELETE FROM productEnterRecordDet"));
        ProductEnterRecord empty;
        empty.GetData(id);
        QVERIFY_RAISES_TEXT(empty.ProductEnterRecordDets(), AppErr::UnkownErr, "当前的进货单的产品为零");
        QCOMPARE(empty.ProductEnterRecordDets()->Count(), 0);
        // There is no record with the next number, so GetData raises ekProductEnterRecordNotFound.
        QVERIFY_RAISES(empty.GetData(id + 1), ProductEnterRecordErr::ekProductEnterRecordNotFound);
    }

    // Scratch rows are numbered from 1 with the zero date for no expiry; a listed line's row is
    // found by product, price, expiry and lot, so two lots of one product keep their own rows.
    void scratchTable()
    {
        // All three lines are product 1 at price 2.5. Lots A and B have no expiry; the second B
        // has one, so only the expiry tells the two B lines apart.
        ProductEnterRecordDets lines;
        lines.DeletTempProductEnterRecorderDet();
        auto record = goodsInRecord({{1, 5, "2.5", {}, QStringLiteral("A")}, {1, 2, "2.5", {}, QStringLiteral("B")},
                                     {1, 2, "2.5", QDate(2026, 3, 1), QStringLiteral("B")}});
        for (const auto &line : *record->ProductEnterRecordDets())
            line->SaveTemp();
        // The three SaveTemp calls number the rows 1 to 3. Row 2, with no expiry, stores the zero
        // date 1899-12-30 rather than NULL.
        QCOMPARE(scalarInt(QStringLiteral("SELECT max(ID) FROM Temp_ProductEnter")), 3);
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT exp FROM Temp_ProductEnter WHERE ID=2")).toString(),
                 QStringLiteral("1899-12-30 00:00:00"));
        // Loads the scratch rows into lines' recordset. FindTempRow then moves it to the matching
        // row, whose 序号 column holds that row's ID.
        lines.GetTempProductEnterRecorderDet();
        auto second = record->ProductEnterRecordDets()->Item(2);
        QVERIFY(lines.FindTempRow(*second));
        QCOMPARE(lines.Recordset()->intValue(QStringLiteral("序号")), 2);
        QVERIFY(lines.FindTempRow(*record->ProductEnterRecordDets()->Item(3)));
        QCOMPARE(lines.Recordset()->intValue(QStringLiteral("序号")), 3);
        second->setLot(QStringLiteral("C"));
        QVERIFY(!lines.FindTempRow(*second));
        // The name must match "Temp_ProductEnter" exactly. An empty name gives null, and the same
        // name in other letter case raises "data source not found".
        QCOMPARE(lines.GetDataMember(QStringLiteral("Temp_ProductEnter")), lines.Recordset());
        QVERIFY(!lines.GetDataMember(QString()));
        QVERIFY_RAISES_TEXT(lines.GetDataMember(QStringLiteral("temp_productenter")), AppErr::UnkownErr,
                            "指定的数据源没有找到");
        lines.DeletTempProductEnterRecorderDet();
        QCOMPARE(rowsOf(QStringLiteral("Temp_ProductEnter")), 0);
        // After the table is emptied, the next SaveTemp numbers its row from 1 again.
        record->ProductEnterRecordDets()->Item(1)->SaveTemp();
        QCOMPARE(scalarInt(QStringLiteral("SELECT ID FROM Temp_ProductEnter")), 1);
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstGoodsIn)
#include "tst_goodsin.moc"
