/*
 * Runs this same program as a child that keeps saving documents into a test folder's database,
 * kills it at a random moment, and then checks the database for torn or inconsistent documents.
 * The parent starts the child with "--child <folder>" and counts the child's "saved" lines. Once
 * enough documents are committed, it kills the child after a short random delay. It then
 * reconnects and runs SQL checks on line counts, orphan lines, key allocation, stock balance and
 * amounts received and paid. The connection is released again before the next of the 24 trials.
 */
#include "connection.h"
#include "dbtool.h"
#include "documents.h"
#include "programfolder.h"
#include "query.h"
#include "testfolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <memory>

using namespace biz;
using namespace docs;

namespace {

// The child: saves goods-in records, orders, payments and receipts until it is killed. Every
// document carries the number of its lines in its remark, for the parent to check.
[[noreturn]] void runChild(const QString &folder)
{
    // The child points the program folder at the parent's test folder and opens its own DBTool on
    // that folder's data file, so both processes work on the same database.
    db::ProgramFolder::setForTesting(folder);
    SharedDBTool() = std::make_unique<DBTool>();
    SharedDBTool()->setConnectionString(db::ProgramFolder::file(QStringLiteral("data/data.mdb")));
    SharedDBTool()->OpenConnection();
    // The parent counts only lines starting with "saved", so this line is skipped by the reading
    // loop.
    std::puts("ready");
    std::fflush(stdout);
    // One line per committed document, so the parent kills only after real progress, however
    // slow the machine is.
    const auto saved = [] {
        std::puts("saved");
        std::fflush(stdout);
    };
    // Seeding with the process id gives each of the 24 children its own sequence of documents.
    QRandomGenerator rnd(quint32(QCoreApplication::applicationPid()));
    const char *prices[] = {"1.1", "2.5", "3.3333"};
    for (;;) {
        // bounded(4) gives 0 to 3, so each document has 1 to 4 lines.
        const int lines = 1 + rnd.bounded(4);
        try {
            // Cases 0 and 1 both save goods-in records, so about half the documents are records; 2
            // saves an order and 3 a receipt.
            switch (rnd.bounded(4)) {
            case 0:
            case 1: {
                QList<InLine> in;
                for (int i = 0; i < lines; ++i)
                    in.append({1 + rnd.bounded(3), 1 + rnd.bounded(20), prices[rnd.bounded(3)],
                               rnd.bounded(2) ? QDate() : QDate(2026, 1, 31), QStringLiteral("L%1").arg(rnd.bounded(2))});
                auto record = goodsInRecord(in, 1 + rnd.bounded(2));
                record->setRemark(QString::number(lines));
                // About half the records are saved together with a payment of 1.
                record->Save(rnd.bounded(2) ? payment("1") : nullptr);
                saved();
                break;
            }
            case 2: {
                // Up to `lines` random lots. Each sale takes 1 up to the lot's whole
                // stockQuantity, so a lot can be emptied but not oversold.
                auto lots = db::query(SharedConnection(), QStringLiteral("SELECT stockProductID, stockQuantity FROM stockProduct "
                                                                         "ORDER BY random() LIMIT ?"),
                                      {lines});
                QList<std::shared_ptr<orderDet>> out;
                for (; !lots->isEOF(); lots->MoveNext())
                    out.append(saleLine(lots->intValue(QStringLiteral("stockProductID")),
                                        1 + rnd.bounded(lots->intValue(QStringLiteral("stockQuantity"))), "4.4"));
                // With no lots in stock no order is made this round.
                if (out.isEmpty())
                    break;
                auto o = order(out, 1 + rnd.bounded(2));
                // The remark holds the lines actually made, which can be fewer than `lines` when
                // fewer lots come back.
                o->setRemark(QString::number(out.size()));
                o->Save();
                saved();
                break;
            }
            default: {
                // The receipt goes to the newest order. An empty table gives 0 here, and then
                // nothing is saved.
                const qint32 id = SharedConnection().scalar(QStringLiteral("SELECT max(orderID) FROM [order]")).toInt();
                if (id == 0)
                    break;
                auto o = loaded<Order>(id);
                // A receipt of 1 is made only when at least 1 is still owed.
                if (o->Arrearage() >= money("1"))
                    o->Save(receipt("1"));
                break;
            }
            }
        } catch (const db::AppError &) {
            // A refused document is rolled back whole; the parent checks that too.
        }
    }
}

// Rows are joined by newlines and cells by spaces. A query with no rows gives an empty string,
// which is what each check below compares against.
QString text(const QString &sql)
{
    auto rs = db::query(SharedConnection(), sql);
    QStringList rows;
    for (; !rs->isEOF(); rs->MoveNext()) {
        QStringList cells;
        for (int c = 0; c < rs->fieldCount(); ++c)
            cells << rs->value(c).toString();
        rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QLatin1Char('\n'));
}

} // namespace

// A process saving documents is killed at random moments; the database must always hold
// whole documents and consistent stock.
class TstCrashSafety : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSaving()
    {
        TestFolder folder;
        // Master data is filled through the parent's connection, which is then released before any
        // child opens the file.
        folder.connect();
        fillMasterData();
        resetSharedConnection();
        int documents = 0;
        // All trials share one database, so documents from earlier trials are checked again after
        // every kill.
        for (int trial = 0; trial < 24; ++trial) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder.path()});
            // Wait for a few committed documents, then kill at a random moment of the next saves.
            const int wanted = 1 + QRandomGenerator::global()->bounded(4);
            int seen = 0;
            while (seen < wanted) {
                // The parent blocks only when no line is buffered; 30 seconds without output fails
                // the test.
                if (!child.canReadLine())
                    QVERIFY2(child.waitForReadyRead(30000), "the child stopped saving");
                while (child.canReadLine())
                    if (child.readLine().startsWith("saved"))
                        ++seen;
            }
            // A delay of 0 to 39 ms lets the kill land at varying points of the following saves.
            QThread::msleep(QRandomGenerator::global()->bounded(40));
            child.kill();
            QVERIFY(child.waitForFinished(10000));

            // The parent reconnects after each kill, so the checks read the database as the killed
            // child left it.
            folder.connect();
            // A sound SQLite file reports the single row "ok".
            QCOMPARE(text(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            // Documents whose lines are not all there, per kind.
            QCOMPARE(text(QStringLiteral("SELECT orderID FROM [order] o WHERE CAST(remark AS INTEGER) <> "
                                         "(SELECT count(*) FROM orderDet d WHERE d.orderID = o.orderID)")),
                     QString());
            QCOMPARE(text(QStringLiteral("SELECT productEnterRecordID FROM productEnterRecord r WHERE CAST(remark AS INTEGER) <> "
                                         "(SELECT count(*) FROM productEnterRecordDet d "
                                         "WHERE d.productEnterRecordID = r.productEnterRecordID)")),
                     QString());
            // Catches order lines left behind without their order.
            QCOMPARE(text(QStringLiteral("SELECT orderID FROM orderDet EXCEPT SELECT orderID FROM [order]")), QString());
            // Keys the allocator has not handed out yet.
            QCOMPARE(text(QStringLiteral(
                         "SELECT tableName FROM MAX_ID WHERE "
                         "(tableName = 'Order' AND maxID < (SELECT COALESCE(max(orderID), 0) FROM [order])) OR "
                         "(tableName = 'ProductEnterRecord' AND maxID < (SELECT COALESCE(max(productEnterRecordID), 0) FROM productEnterRecord)) OR "
                         "(tableName = 'StockProduct' AND maxID < (SELECT COALESCE(max(stockProductID), 0) FROM stockProduct))")),
                     QString());
            // Per product: received - sold = on hand.
            QCOMPARE(text(QStringLiteral(
                         "SELECT p.productDesID FROM productDes p WHERE "
                         "(SELECT COALESCE(sum(quantity), 0) FROM productEnterRecordDet WHERE productDesID = p.productDesID) - "
                         "(SELECT COALESCE(sum(quantity), 0) FROM orderDet WHERE productDesID = p.productDesID) <> "
                         "(SELECT COALESCE(sum(stockQuantity), 0) FROM stockProduct WHERE productDesID = p.productDesID)")),
                     QString());
            // A lot emptied by a sale must not be left at zero or below.
            QCOMPARE(text(QStringLiteral("SELECT stockProductID FROM stockProduct WHERE stockQuantity <= 0")), QString());
            // The amounts come in are the sums of the receipts and payments.
            QCOMPARE(text(QStringLiteral("SELECT orderID FROM [order] o WHERE ROUND(actualIncome, 4) <> "
                                         "(SELECT ROUND(COALESCE(sum(incomeAmount), 0), 4) FROM IncomeRecord i WHERE i.orderID = o.orderID)")),
                     QString());
            QCOMPARE(text(QStringLiteral("SELECT productEnterRecordID FROM productEnterRecord r WHERE ROUND(actualPayment, 4) <> "
                                         "(SELECT ROUND(COALESCE(sum(paymentAmount), 0), 4) FROM PaymentRecord p "
                                         "WHERE p.productEnterRecordID = r.productEnterRecordID)")),
                     QString());
            // The running total of orders and goods-in records in the database after this trial.
            documents = SharedConnection().scalar(QStringLiteral("SELECT (SELECT count(*) FROM [order]) + "
                                                                 "(SELECT count(*) FROM productEnterRecord)")).toInt();
            resetSharedConnection();
        }
        // Each trial waited for at least one "saved" line, so 24 trials must leave at least 24
        // committed documents.
        QVERIFY2(documents >= 24, "documents the child reported committed are missing");
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Exactly "--child <folder>" selects the child role; runChild never returns.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        runChild(QString::fromLocal8Bit(argv[2]));
    TstCrashSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafety.moc"
