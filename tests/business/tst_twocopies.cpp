#include "asserts.h"
#include "connection.h"
#include "dbtool.h"
#include "dereport.h"
#include "documents.h"
#include "errenum.h"
#include "programfolder.h"
#include "query.h"
#include "testfolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

using namespace biz;
using namespace docs;

namespace {

// A copy of the program: once told to go, it books `attempts` receipts and as many payments of
// 0.0001 on one order and one goods-in record, each on the document freshly loaded as the
// registration windows do, and sells one piece of a lot as often; then it reports what it
// booked and every refusal.
int runPoster(const QString &folder, qint32 orderID, qint32 recordID, qint32 lotID, int attempts)
{
    db::ProgramFolder::setForTesting(folder);
    EnsureConnection();
    std::puts("ready");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    int receipts = 0, payments = 0, sales = 0;
    QStringList refusals;
    const auto attempt = [&](const std::function<void()> &save, int &booked) {
        try {
            save();
            ++booked;
        } catch (const db::AppError &e) {
            refusals << e.display();
        }
    };
    for (int i = 0; i < attempts; ++i) {
        attempt([&] { loaded<Order>(orderID)->Save(receipt("0.0001")); }, receipts);
        attempt([&] { loaded<ProductEnterRecord>(recordID)->Save(payment("0.0001")); }, payments);
        attempt([&] { docs::order({saleLine(lotID, 1, "2")})->Save(); }, sales);
    }
    std::printf("booked %d %d %d\n", receipts, payments, sales);
    for (const QString &r : std::as_const(refusals))
        std::printf("%s\n", r.toUtf8().constData());
    std::fflush(stdout);
    return 0;
}

struct Booked {
    int rows = 0;
    QString sum;     // of the rows
    QString settled; // as the header holds it
    int state = 0;
};

Booked booked(const QString &rowsSql, const QString &headerSql, qint32 id)
{
    Booked b;
    auto rows = testdb::query(rowsSql, {id});
    b.rows = rows->intValue(QStringLiteral("n"));
    b.sum = db::Currency::fromDouble(rows->value(QStringLiteral("amount")).toDouble()).toString();
    auto header = testdb::query(headerSql, {id});
    b.settled = header->currency(QStringLiteral("settled")).toString();
    b.state = header->intValue(QStringLiteral("fundStateID"));
    return b;
}

// The product and quantity of every row of a result set of scratch lines.
QString linesOf(const db::Recordset &rs)
{
    QStringList lines;
    for (int r = 0; r < rs.RecordCount(); ++r)
        lines << QStringLiteral("%1×%2").arg(rs.valueAt(r, rs.fieldIndex(QStringLiteral("产品名称"))).toString(),
                                             rs.valueAt(r, rs.fieldIndex(QStringLiteral("数量"))).toString());
    return lines.join(QLatin1Char('|'));
}

QString scratchLines()
{
    return testdb::scalar(QStringLiteral("SELECT group_concat(proDesName || '×' || quantity, '|') FROM Temp_OrderDet")).toString();
}

} // namespace

// Two copies of the program booking money on the same documents at once.
class TstTwoCopies : public QObject {
    Q_OBJECT

private slots:
    // Each copy offers 150 receipts and 150 payments of 0.0001 on documents of 0.02: every
    // booking counts, none passes the total, and the rest are refused with their numbered error.
    // Meanwhile each sells 150 pieces of one lot.
    void receiptsPaymentsAndSalesAtOnce()
    {
        constexpr int attempts = 150;
        const auto folder = filledFolder();
        const qint32 record = goodsIn({{1, 200, "0.0001"}});
        goodsIn({{2, 10, "1"}, {3, 2 * attempts + 1, "1"}});
        const qint32 order = docs::order({saleLine(lotOf(2), 2, "0.0100")})->Save();
        const qint32 lot = lotOf(3);
        resetSharedConnection();

        QProcess copies[2];
        for (QProcess &copy : copies) {
            copy.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--poster"), folder->path(), QString::number(order), QString::number(record),
                        QString::number(lot), QString::number(attempts)});
            QVERIFY(copy.waitForReadyRead(30000));
            QCOMPARE(copy.readLine().trimmed(), QByteArray("ready"));
        }
        for (QProcess &copy : copies) {
            copy.write("go\n");
            QVERIFY(copy.waitForBytesWritten(30000));
        }
        int receipts = 0, payments = 0, sales = 0;
        for (QProcess &copy : copies) {
            QVERIFY(copy.waitForFinished(240000));
            QCOMPARE(copy.exitCode(), 0);
            const QList<QByteArray> lines = copy.readAllStandardOutput().trimmed().split('\n');
            const QList<QByteArray> counts = lines.first().split(' ');
            QCOMPARE(counts.first(), QByteArray("booked"));
            receipts += counts[1].toInt();
            payments += counts[2].toInt();
            sales += counts[3].toInt();
            for (const QByteArray &refusal : lines.mid(1)) {
                const QString text = QString::fromUtf8(refusal);
                const bool numbered =
                    text == db::AppError(IncomeRecordErr::ekIncomeAmountOverArrearage, AmountText::IncomeOver).display()
                    || text == db::AppError(PaymentRecordErr::ekPaymentAmountOverArrearage, AmountText::PaymentOver).display();
                QVERIFY2(numbered, refusal.constData());
            }
        }

        folder->connect();
        const Booked in = booked(QStringLiteral("SELECT count(*) AS n, ROUND(TOTAL(incomeAmount), 4) AS amount FROM IncomeRecord WHERE orderID=?"),
                                 QStringLiteral("SELECT actualIncome AS settled, fundStateID FROM [order] WHERE orderID=?"), order);
        QCOMPARE(in.rows, receipts);
        QCOMPARE(in.settled, in.sum);
        QCOMPARE(in.sum, QStringLiteral("0.02"));
        QCOMPARE(in.state, int(GetOver));
        const Booked out = booked(
            QStringLiteral("SELECT count(*) AS n, ROUND(TOTAL(paymentAmount), 4) AS amount FROM PaymentRecord "
                           "WHERE productEnterRecordID=?"),
            QStringLiteral("SELECT actualPayment AS settled, fundStateID FROM productEnterRecord WHERE productEnterRecordID=?"), record);
        QCOMPARE(out.rows, payments);
        QCOMPARE(out.settled, out.sum);
        QCOMPARE(out.sum, QStringLiteral("0.02"));
        QCOMPARE(out.state, int(PayOver));
        // Every sale took its own number and its own piece.
        QCOMPARE(sales, 2 * attempts);
        QCOMPARE(scalarInt(QStringLiteral("SELECT count(DISTINCT orderID) FROM orderDet")), 1 + sales);
        QCOMPARE(maxIdOf(QStringLiteral("Order")), 1 + sales);
        QCOMPARE(stockOf(lot), 1);
    }

    // The lines of the document on screen are the copy's own: the report connection prints
    // what the shared connection listed; the file's scratch table is never written, and a line
    // another program writes there shows nowhere; the lines outlive both connections closed
    // and opened again, as for a compaction. A library client's other thread has its own.
    void linesStayWithTheirCopy()
    {
        const auto folder = filledFolder();
        deReport().Initialize();
        goodsIn({{1, 10, "2"}, {2, 10, "3"}});
        const auto sameLot = [](qint32 lot) { return [lot](const orderDet &d) { return d.StockProduct()->ID() == lot; }; };
        OrderDets lines;
        lines.List(saleLine(lotOf(1), 3, "2"), sameLot(lotOf(1)));
        lines.List(saleLine(lotOf(2), 1, "3"), sameLot(lotOf(2)));
        lines.GetTempOrderDet();
        QCOMPARE(linesOf(*lines.Recordset()), QStringLiteral("产品一×3|产品二×1"));

        db::Connection file;
        file.Open(folder->file(QStringLiteral("data/data.mdb")), db::OpenMode::File);
        QCOMPARE(file.scalar(QStringLiteral("SELECT count(*) FROM Temp_OrderDet")).toInt(), 0);
        file.Execute(QStringLiteral("INSERT INTO Temp_OrderDet(ID, proDesName, quantity, price) VALUES (1, '外来', 9, 9)"));
        lines.List(saleLine(lotOf(2), 2, "3"), sameLot(lotOf(2))); // a lot already listed: its own row grows
        QCOMPARE(lines.Item(2)->Quantity(), 3);
        deReport().Order();
        QCOMPARE(linesOf(*deReport().Recordsets(QStringLiteral("rsOrder"))), QStringLiteral("产品一×3|产品二×3"));
        QCOMPARE(file.scalar(QStringLiteral("SELECT group_concat(proDesName || '×' || quantity) FROM Temp_OrderDet")).toString(),
                 QStringLiteral("外来×9"));

        CloseSharedConnection();
        deReport().closeConnection();
        deReport().Order();
        QCOMPARE(linesOf(*deReport().Recordsets(QStringLiteral("rsOrder"))), QStringLiteral("产品一×3|产品二×3"));
        QCOMPARE(scratchLines(), QStringLiteral("产品一×3|产品二×3"));

        QString before, after;
        std::thread client([&] {
            try {
                EnsureConnection();
                before = scratchLines();
                SharedConnection().Execute(QStringLiteral("INSERT INTO Temp_OrderDet(ID, proDesName, quantity) VALUES (1, '线程', 1)"));
                after = scratchLines();
                SharedDBTool()->CloseDBConnection();
            } catch (const db::AppError &e) {
                before = e.display();
            }
        });
        client.join();
        QCOMPARE(before, QString());
        QCOMPARE(after, QStringLiteral("线程×1"));
        QCOMPARE(scratchLines(), QStringLiteral("产品一×3|产品二×3"));
        lines.DeletTempOrderDet();
        QCOMPARE(rowsOf(QStringLiteral("Temp_OrderDet")), 0);
        QCOMPARE(file.scalar(QStringLiteral("SELECT count(*) FROM Temp_OrderDet")).toInt(), 1);
    }

    // While another copy holds the write lock a save waits; kept waiting for five seconds it
    // fails with the document's numbered save error and changes nothing, and goes through once
    // the lock is free.
    void saveWaitsForAnotherCopy()
    {
        const auto folder = filledFolder();
        const qint32 id = goodsIn({{1, 2, "1"}});
        auto record = loaded<ProductEnterRecord>(id);
        record->SumTotal(); // as the payment window shows the total before the save
        db::Connection other;
        other.Open(folder->file(QStringLiteral("data/data.mdb")), db::OpenMode::File);
        other.BeginTrans();
        QVERIFY_RAISES_TEXT(record->Save(payment("1")), AppErr::SaveErr, "入库记录存盘出错");
        other.RollbackTrans();
        QCOMPARE(rowsOf(QStringLiteral("PaymentRecord")), 0);
        QCOMPARE(scalarInt(QStringLiteral("SELECT fundStateID FROM productEnterRecord WHERE productEnterRecordID=?"), {id}),
                 int(PayNo));
        QCOMPARE(record->Save(payment("1")), id);
        QCOMPARE(rowsOf(QStringLiteral("PaymentRecord")), 1);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 7 && qstrcmp(argv[1], "--poster") == 0)
        return runPoster(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt(),
                         QByteArray(argv[5]).toInt(), QByteArray(argv[6]).toInt());
    TstTwoCopies test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twocopies.moc"
