/*
 * Qt tests for how business rows and entities are saved to and read from a fresh database in each
 * test. The tests cover key numbers handed out from MAX_ID and given back on failure, saves nested
 * inside a SaveScope or inside a caller's transaction, a two-column key, rows without a key, a
 * reserved table name with delete, and a read that fails. The helper classes tie test types to
 * real tables through Table descriptors, each built once as a function-local static. Each slot
 * gets its own TestFolder from init and drops it in cleanup, so every counter starts at zero.
 */
#include "asserts.h"
#include "connection.h"
#include "customer.h"
#include "dbtool.h"
#include "entity.h"
#include "errenum.h"
#include "maxid.h"
#include "savescope.h"
#include "testfolder.h"
#include "transaction.h"

#include <QtTest>
#include <memory>

using namespace biz;
using db::Currency;

namespace {

// Runs one scalar query on the shared connection and returns it as an int. It is used for count(*)
// queries and for single numeric columns.
int count(const QString &sql, const QVariantList &values = {})
{
    return SharedConnection().scalar(sql, values).toInt();
}

// Reads the MAX_ID counter for a key, which the tests expect to equal the last number handed out:
// 2 after two customer inserts.
int maxIdOf(const QString &key)
{
    return count(QStringLiteral("SELECT maxID FROM MAX_ID WHERE tableName=?"), {key});
}

// A customer whose save can be made to fail once its key is taken.
class TestCustomer : public Customer {
public:
    // Puts the same text into suo and name so a save has both columns filled. The default is "C".
    explicit TestCustomer(const QString &suo = QStringLiteral("C"))
    {
        setSuo(suo);
        setName(suo);
    }
    // Error number 7 is what innerSavesJoin expects at the bottom of the cause chain.
    bool fail = false;

protected:
    void beforeWrite() override
    {
        if (fail)
            throw db::AppError(7, QStringLiteral("refused"));
    }
};

// Sets suo, name and the fail flag on every call, so reusing an object for a retry clears an
// earlier failAfterAllocation, as the retry in maxIdAllocation relies on.
void saveCustomer(TestCustomer &c, const QString &suo, bool failAfterAllocation = false)
{
    c.setSuo(suo);
    c.setName(suo);
    c.fail = failAfterAllocation;
    c.Save();
}

// The shapes documents need, each over its real table.

// Two key columns, written as insert or overwrite.
class LastPrice : public Row {
public:
    // The key pair. GetData stores it before reading, so a later Save targets the same pair even
    // when the read found nothing.
    qint32 customer = 0, product = 0;
    Currency price;
    QDateTime date;

    // Returns what table().read reports: false when no row holds (c, p), as twoColumnKey checks
    // for (3, 4) on an empty table.
    bool GetData(qint32 c, qint32 p)
    {
        customer = c;
        product = p;
        return table().read(*this, {c, p});
    }
    // Tries an update first and inserts only when update returns false, so the first Save adds the
    // row and later ones overwrite it. Both steps run in one SaveScope labelled "last price".
    void Save()
    {
        SaveScope::run(QStringLiteral("last price"), [&] {
            if (!table().update(*this, {customer, product}))
                table().insert(*this, {customer, product});
        });
    }

protected:
    const Table &table() const override
    {
        // Fields in order: table name, key columns, mapped columns, then the MAX_ID key and the
        // not-found error (empty and 0 here, unlike OrderHead), then the save error text.
        static const Table t({QStringLiteral("customerOrderedProduct"), {QStringLiteral("customerID"), QStringLiteral("productDesID")},
                              {col::money(QStringLiteral("orderedPrice"), &LastPrice::price),
                               col::dateTime(QStringLiteral("orderedDate"), &LastPrice::date)},
                              QString(), 0, QStringLiteral("last price")});
        return t;
    }
};

// No key: only appended.
class Receipt : public AppendedRow {
public:
    qint32 order = 0;
    Currency amount;
    // The fixed default date and the "admin" operator fill required columns without any setup in
    // the test.
    QDateTime when = QDateTime(QDate(2024, 5, 6), QTime(0, 0));
    QString processer, operatorID = QStringLiteral("admin");

protected:
    const Table &table() const override
    {
        // An empty key list makes every Save append a new row. `when` feeds both incomeDate and
        // systemDate.
        static const Table t({QStringLiteral("IncomeRecord"), {},
                              {col::number(QStringLiteral("orderID"), &Receipt::order),
                               col::money(QStringLiteral("incomeAmount"), &Receipt::amount),
                               col::dateTime(QStringLiteral("incomeDate"), &Receipt::when),
                               col::text(QStringLiteral("processer"), &Receipt::processer),
                               col::text(QStringLiteral("operatorID"), &Receipt::operatorID),
                               col::dateTime(QStringLiteral("systemDate"), &Receipt::when)},
                              QString(), 0, QStringLiteral("receipt")});
        return t;
    }
};

// A reserved word as table name, a numeric key from MAX_ID, a lot that can be deleted.
class OrderHead : public Entity {
public:
    // One value fills orderDate, outDate and systemDate. Customer and employee default to 1, which
    // the order tests insert beforehand.
    QDateTime date = QDateTime(QDate(2024, 5, 6), QTime(9, 30));
    qint32 customer = 1, employee = 1;
    Currency income;
    qint16 state = 5;
    QString op = QStringLiteral("admin");
    QDate none;

    // Deletes by the entity's ID as the only key value.
    void remove() { table().remove({ID()}); }

protected:
    const Table &table() const override
    {
        // "order" is a reserved word, so the tests' own SQL quotes it. "Order" is the MAX_ID key
        // (checked as 1 after the first save), ekOrderNotFound is raised when GetData finds no
        // row, and the last text is the save error.
        static const Table t({QStringLiteral("order"), {QStringLiteral("orderID")},
                              {col::dateTime(QStringLiteral("orderDate"), &OrderHead::date),
                               col::dateTime(QStringLiteral("outDate"), &OrderHead::date),
                               col::number(QStringLiteral("customerID"), &OrderHead::customer),
                               col::number(QStringLiteral("employeeID"), &OrderHead::employee),
                               col::money(QStringLiteral("actualIncome"), &OrderHead::income),
                               col::number(QStringLiteral("fundStateID"), &OrderHead::state),
                               col::dateTime(QStringLiteral("systemDate"), &OrderHead::date),
                               col::text(QStringLiteral("operatorID"), &OrderHead::op)},
                              QStringLiteral("Order"), OrderErr::ekOrderNotFound, QStringLiteral("订单存盘出错")});
        return t;
    }
};

} // namespace

class TstEntity : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        // The slots then reach this folder's database through SharedConnection.
        m_folder->connect();
    }
    void cleanup() { m_folder.reset(); }

    // The sequence traced: A gets 1 and B gets 2. The update leaves the counter at 2. F fails
    // after its number was taken, so the counter drops back to 2 and O gets 3. The retry of F then
    // gets 4.
    void maxIdAllocation()
    {
        TestCustomer first, second;
        saveCustomer(first, QStringLiteral("A"));
        saveCustomer(second, QStringLiteral("B"));
        QCOMPARE(first.ID(), 1);
        QCOMPARE(second.ID(), 2);
        QCOMPARE(maxIdOf(QStringLiteral("Customer")), 2);
        saveCustomer(first, QStringLiteral("A2")); // an update leaves MAX_ID alone
        QCOMPARE(maxIdOf(QStringLiteral("Customer")), 2);

        // A failed insert gives its number back, and the object's ID returns to 0.
        TestCustomer failed;
        // The failure comes from beforeWrite and is reported as SaveErr with the customer save
        // text.
        QVERIFY_RAISES_TEXT(saveCustomer(failed, QStringLiteral("F"), true), AppErr::SaveErr, "客户存盘出错");
        QCOMPARE(failed.ID(), 0);
        QCOMPARE(maxIdOf(QStringLiteral("Customer")), 2);
        TestCustomer other;
        saveCustomer(other, QStringLiteral("O"));
        QCOMPARE(other.ID(), 3);
        saveCustomer(failed, QStringLiteral("F")); // the retry inserts anew instead of overwriting 3
        QCOMPARE(failed.ID(), 4);
        // Row 3 still holds "O", so the retried object did not reuse its earlier number.
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT name FROM customer WHERE customerID=3")).toString(), QStringLiteral("O"));
    }

    void maxIdErrors()
    {
        MaxID empty;
        QVERIFY_RAISES_TEXT(empty.GetMaxID(), kMaxIDClassNameEmpty, "请先给出类名");
        QVERIFY_RAISES_TEXT(empty.IncreaseMaxID(), kMaxIDClassNameEmpty, "请先给出类名");
        MaxID none;
        none.ClassName = QStringLiteral("Nothing");
        QVERIFY_RAISES_TEXT(none.GetMaxID(), kMaxIDNoRow, "找不到与给定的类名匹配的记录");
        // A fresh database holds 8 MAX_ID rows, and the failed lookups added none.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM MAX_ID")), 8);

        // With the Customer counter row gone, no key can be allocated. The save fails as SaveErr
        // and writes no customer row.
        SharedConnection().Execute(QStringLiteral("DELETE FROM MAX_ID WHERE tableName='Customer'"));
        TestCustomer c;
        QVERIFY_RAISES_TEXT(saveCustomer(c, QStringLiteral("X")), AppErr::SaveErr, "客户存盘出错");
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM customer")), 0);

        // 2147483647 is the largest qint32, so no next number fits. The save fails and the counter
        // stays as it was.
        SharedConnection().Execute(QStringLiteral("INSERT INTO MAX_ID VALUES('Customer', 2147483647)"));
        QVERIFY_RAISES(saveCustomer(c, QStringLiteral("X")), AppErr::SaveErr);
        QCOMPARE(maxIdOf(QStringLiteral("Customer")), 2147483647);
    }

    // Saves inside a save join it: one failure undoes them all, and the outer text is shown
    // with the whole chain of causes kept.
    void innerSavesJoin()
    {
        // The expected chain has three levels: the outer SaveScope text, b's customer save error,
        // and then the number 7 raised by beforeWrite. a's finished insert is undone along with
        // b's.
        TestCustomer a(QStringLiteral("A")), b(QStringLiteral("B"));
        b.fail = true;
        try {
            SaveScope::run(QStringLiteral("订单存盘出错"), [&] {
                a.Save();
                b.Save();
            });
            QFAIL("no error");
        } catch (const db::AppError &e) {
            QCOMPARE(e.number(), int(AppErr::SaveErr));
            QCOMPARE(e.description(), QStringLiteral("订单存盘出错"));
            QVERIFY(e.cause());
            QCOMPARE(e.cause()->description(), QStringLiteral("客户存盘出错"));
            QVERIFY(e.cause()->cause());
            QCOMPARE(e.cause()->cause()->number(), 7);
        }
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM customer")), 0);
        QCOMPARE(maxIdOf(QStringLiteral("Customer")), 0);
        QCOMPARE(a.ID(), 0);
        QCOMPARE(b.ID(), 0);
        QVERIFY(!SharedConnection().inTransaction());
    }

    // A save inside a transaction of the caller's takes a savepoint: its failure undoes only
    // its own part, and the caller's transaction goes on.
    void saveInsideCallersTransaction()
    {
        // bad's failure rolls back only to its own savepoint. The transaction stays open, and the
        // commit keeps good's row, its key 1 and the counter at 1.
        TestCustomer good(QStringLiteral("G")), bad(QStringLiteral("X"));
        bad.fail = true;
        {
            db::Transaction tx(SharedConnection());
            good.Save();
            QVERIFY_RAISES(bad.Save(), AppErr::SaveErr);
            QVERIFY(SharedConnection().inTransaction());
            tx.commit();
        }
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM customer")), 1);
        QCOMPARE(good.ID(), 1);
        QCOMPARE(bad.ID(), 0);
        QCOMPARE(maxIdOf(QStringLiteral("Customer")), 1);
    }

    // An object released before the save ends is never written to (the sanitizer build
    // catches a write into freed memory here); those still alive get their keys back.
    void releasedObjectIsNotTouched()
    {
        TestCustomer kept(QStringLiteral("K"));
        QVERIFY_RAISES(SaveScope::run(QStringLiteral("订单存盘出错"),
                                      [&] {
                                          // line takes number 1 and is then destroyed. kept takes
                                          // 2 before the thrown error 8 rolls back the whole
                                          // scope.
                                          auto line = std::make_unique<TestCustomer>(QStringLiteral("L"));
                                          line->Save();
                                          QCOMPARE(line->ID(), 1);
                                          line.reset();
                                          kept.Save();
                                          throw db::AppError(8, QStringLiteral("later failure"));
                                      }),
                       AppErr::SaveErr);
        // kept is reset to 0 and the counter is back at 0, while the freed line is left alone.
        QCOMPARE(kept.ID(), 0);
        QCOMPARE(maxIdOf(QStringLiteral("Customer")), 0);
    }

    void twoColumnKey()
    {
        LastPrice p;
        QVERIFY(!p.GetData(3, 4));
        p.price = Currency::fromString(QStringLiteral("12.5"));
        p.date = QDateTime(QDate(2024, 1, 2), QTime(0, 0));
        p.Save();
        p.price = Currency::fromString(QStringLiteral("13.25"));
        // The same (3, 4) pair, so the row count stays at one until (3, 5) adds the second.
        p.Save(); // overwrites the pair
        LastPrice other;
        other.price = Currency::fromString(QStringLiteral("1"));
        other.date = p.date;
        other.customer = 3;
        other.product = 5;
        other.Save();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM customerOrderedProduct")), 2);
        LastPrice read;
        QVERIFY(read.GetData(3, 4));
        QCOMPARE(read.price, Currency::fromString(QStringLiteral("13.25")));
        QCOMPARE(read.date, p.date);
    }

    void keylessRowsAreAppended()
    {
        Receipt r;
        r.order = 9;
        r.amount = Currency::fromString(QStringLiteral("0.0001"));
        // Both saves from the same object add a row each, giving 2 rows for order 9.
        r.Save();
        r.amount = Currency::fromString(QStringLiteral("99.99"));
        r.processer = QStringLiteral(" 王 ");
        r.Save();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM IncomeRecord WHERE orderID=9")), 2);
        // The text comes back with its spaces, so processer is stored untrimmed.
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT processer FROM IncomeRecord WHERE incomeAmount > 1")).toString(),
                 QStringLiteral(" 王 "));
        // Money beyond what the table keeps exactly is refused, not rounded.
        r.amount = Currency::fromString(QStringLiteral("999999999999.9999"));
        QVERIFY_RAISES(r.Save(), AppErr::SaveErr);
        // The refused amount added no third row.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM IncomeRecord")), 2);
    }

    void reservedTableNameAndDelete()
    {
        // Rows for the order's default customer and employee IDs (1).
        SharedConnection().Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES(1, 'C', 'c')"));
        SharedConnection().Execute(QStringLiteral("INSERT INTO employee(employeeID, suo, name) VALUES(1, 'E', 'e')"));
        OrderHead o;
        o.income = Currency::fromString(QStringLiteral("7.5"));
        o.Save();
        QCOMPARE(o.ID(), 1);
        QCOMPARE(maxIdOf(QStringLiteral("Order")), 1);
        OrderHead read;
        read.GetData(1);
        QCOMPARE(read.income, o.income);
        QCOMPARE(read.date, o.date);
        QCOMPARE(read.state, qint16(5));
        o.state = 9; // refused by the table: the row keeps its state
        QVERIFY_RAISES(o.Save(), AppErr::SaveErr);
        // Deleting row 1 leaves the table empty. GetData(2) then finds nothing and raises
        // ekOrderNotFound.
        read.remove();
        QVERIFY_RAISES(read.GetData(2), OrderErr::ekOrderNotFound);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM \"order\"")), 0);
    }

    // A read that fails on one column changes no property.
    void failedReadChangesNothing()
    {
        SharedConnection().Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name) VALUES(1, 'C', 'c')"));
        SharedConnection().Execute(QStringLiteral("INSERT INTO employee(employeeID, suo, name) VALUES(1, 'E', 'e')"));
        OrderHead o;
        o.Save();
        // 1e300 cannot be held by Currency, so reading actualIncome raises Overflow.
        SharedConnection().Execute(QStringLiteral("UPDATE \"order\" SET actualIncome=1e300"));
        OrderHead read;
        read.customer = 42;
        QVERIFY_RAISES(read.GetData(1), db::RuntimeErr::Overflow);
        // customerID comes before actualIncome in the column list. A column-by-column read would
        // already have replaced 42 with 1 before the overflow.
        QCOMPARE(read.customer, 42);
        QVERIFY(!read.IsGetData());
    }
};

// Runs the slots without a GUI application. The .moc include is needed because the Q_OBJECT class
// is defined in this .cpp.
QTEST_GUILESS_MAIN(TstEntity)
#include "tst_entity.moc"
