#include "apperror.h"
#include "command.h"
#include "connection.h"
#include "currency.h"
#include "dbvalues.h"
#include "recordset.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

using db::AppError;
using db::Currency;

#include "asserts.h"

class TstDb : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    db::Connection m_conn;

    QString makeFile(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        sqlite3 *h = nullptr;
        sqlite3_open(path.toUtf8().constData(), &h);
        sqlite3_close(h);
        return path;
    }

private slots:
    void initTestCase()
    {
        m_conn.Open(makeFile(QStringLiteral("t.db")));
        m_conn.ExecuteScript(QStringLiteral(
            "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE, amount MONEY, d DATETIME, flag BOOLEAN);"
            "CREATE TABLE saved_query(name TEXT PRIMARY KEY COLLATE NOCASE, params TEXT NOT NULL, sql TEXT NOT NULL);"
            "CREATE VIEW v_all AS SELECT id, name FROM t;"
            "INSERT INTO saved_query VALUES('q_byname', 'X', 'SELECT id FROM t WHERE name=?1');"));
    }
    void init() { m_conn.Execute(QStringLiteral("DELETE FROM t")); }

    void currencyFromDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("raw");
        QTest::newRow("plain") << 12.5 << 125000LL;
        QTest::newRow("half even down") << 0.00005 << 0LL;
        QTest::newRow("half even up") << 0.00015 << 2LL;
        QTest::newRow("half even 2.00005") << 2.00005 << 20000LL;
        QTest::newRow("above half") << 0.000051 << 1LL;
        QTest::newRow("negative half even") << -0.00005 << 0LL;
        QTest::newRow("negative half up") << -0.00015 << -2LL;
        QTest::newRow("negative") << -1234.5678 << -12345678LL;
        QTest::newRow("tenth sums") << 0.1 + 0.2 << 3000LL;
        QTest::newRow("large") << 922337203685477.0 << 9223372036854770000LL;
    }
    void currencyFromDouble()
    {
        QFETCH(double, value);
        QFETCH(qlonglong, raw);
        QCOMPARE(Currency::fromDouble(value).raw(), raw);
    }

    void currencyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("raw");
        QTest::addColumn<QString>("shortest");
        QTest::newRow("integer") << "3" << 30000LL << "3";
        QTest::newRow("four places") << "-12.3456" << -123456LL << "-12.3456";
        QTest::newRow("rounds half even") << "1.00005" << 10000LL << "1";
        QTest::newRow("rounds half even up") << "1.00015" << 10002LL << "1.0002";
        QTest::newRow("blanks") << " 7.50 " << 75000LL << "7.5";
        QTest::newRow("tiny negative") << "-0.0001" << -1LL << "-0.0001";
    }
    void currencyText()
    {
        QFETCH(QString, text);
        QFETCH(qlonglong, raw);
        QFETCH(QString, shortest);
        const Currency c = Currency::fromString(text);
        QCOMPARE(c.raw(), raw);
        QCOMPARE(c.toString(), shortest);
    }

    void currencyErrors()
    {
        QVERIFY_RAISES(Currency::fromString(QStringLiteral("12a")), db::RuntimeErr::TypeMismatch);
        QVERIFY_RAISES(Currency::fromString(QString()), db::RuntimeErr::TypeMismatch);
        QVERIFY_RAISES(Currency::max() + Currency::fromRaw(1), db::RuntimeErr::Overflow);
        QVERIFY_RAISES(Currency::max() * 2, db::RuntimeErr::Overflow);
        QCOMPARE(Currency::fromString(QStringLiteral("0.1")) * 3 - Currency::fromString(QStringLiteral("0.3")), Currency());
        QCOMPARE(Currency::fromRaw(125).toString(2), QStringLiteral("0.01"));  // 0.0125 -> half even
        QCOMPARE(Currency::fromRaw(135).toString(2), QStringLiteral("0.01"));  // 0.0135 rounds down past .5? no: 0.0135 -> 0.01
        QCOMPARE(Currency::fromRaw(150).toString(2), QStringLiteral("0.02"));
        QCOMPARE(Currency::fromRaw(-150).toString(2), QStringLiteral("-0.02"));
    }

    void moneyRoundTripIsExact()
    {
        const QList<Currency> amounts = {Currency::fromString(QStringLiteral("0.0001")),
                                         Currency::fromString(QStringLiteral("123456789.9999")),
                                         Currency::fromString(QStringLiteral("-0.3")),
                                         Currency::fromString(QStringLiteral("19.99"))};
        for (int i = 0; i < amounts.size(); ++i)
            m_conn.Execute(QStringLiteral("INSERT INTO t(id, amount) VALUES(?, ?)"), {i + 1, QVariant::fromValue(amounts[i])});
        auto rs = db::Recordset::open(m_conn, QStringLiteral("SELECT amount FROM t ORDER BY id"));
        for (const Currency &c : amounts) {
            QCOMPARE(rs->currency(QStringLiteral("amount")), c);
            rs->MoveNext();
        }
        // Sums in SQL are rounded to four places, so no residue survives.
        auto sum = db::Recordset::open(m_conn, QStringLiteral("SELECT ROUND(SUM(amount), 4) AS s FROM t"));
        Currency expected;
        for (const Currency &c : amounts)
            expected += c;
        QCOMPARE(sum->currency(QStringLiteral("s")), expected);
    }

    void trimBlanksOnlyBlanks()
    {
        QCOMPARE(db::trimBlanks(QStringLiteral("  ab c  ")), QStringLiteral("ab c"));
        QCOMPARE(db::trimBlanks(QStringLiteral("\tab\t")), QStringLiteral("\tab\t"));
        QCOMPARE(db::trimBlanks(QStringLiteral("   ")), QString());
    }

    void datesAsText()
    {
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, d) VALUES(1, ?), (2, ?), (3, NULL)"), {when, QVariant(QDate())});
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT d FROM t WHERE id=1")).toString(), QStringLiteral("2026-03-04 05:06:07"));
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT d FROM t WHERE id=2")).toString(), QStringLiteral("1899-12-30 00:00:00"));
        auto rs = db::Recordset::open(m_conn, QStringLiteral("SELECT d FROM t ORDER BY id"));
        QCOMPARE(rs->dateTime(QStringLiteral("d")), when);
        rs->MoveNext();
        QCOMPARE(rs->dateOrZero(QStringLiteral("d")), QDate());
        rs->MoveNext();
        QVERIFY(rs->isNull(QStringLiteral("d")));
        QCOMPARE(rs->dateOrZero(QStringLiteral("d")), QDate());
    }

    void rollbackLeavesNothing()
    {
        m_conn.BeginTrans();
        QVERIFY(m_conn.inTransaction());
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'x')"));
        m_conn.RollbackTrans();
        QVERIFY(!m_conn.inTransaction());
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
        m_conn.RollbackTrans(); // nothing open: no error
    }

    void emptyRecordsetAndCursor()
    {
        auto rs = db::Recordset::open(m_conn, QStringLiteral("SELECT * FROM t"));
        QVERIFY(rs->isBOF());
        QVERIFY(rs->isEOF());
        QCOMPARE(rs->RecordCount(), 0);
        QVERIFY_RAISES(rs->MoveNext(), db::RuntimeErr::NoCurrentRecord);
        QVERIFY_RAISES(rs->MoveFirst(), db::RuntimeErr::NoCurrentRecord);
        QVERIFY_RAISES(rs->value(0), db::RuntimeErr::NoCurrentRecord);

        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'a'), (2, 'b')"));
        rs->Requery();
        QVERIFY(!rs->isBOF());
        rs->MoveNext();
        rs->MoveNext();
        QVERIFY(rs->isEOF());
        QVERIFY_RAISES(rs->MoveNext(), db::RuntimeErr::NoCurrentRecord);
        rs->MoveLast();
        QCOMPARE(rs->text(QStringLiteral("NAME")), QStringLiteral("b")); // names without case
        rs->MoveFirst();
        rs->MovePrevious();
        QVERIFY(rs->isBOF());
        QVERIFY_RAISES(rs->MovePrevious(), db::RuntimeErr::NoCurrentRecord);
        rs->Close();
        QVERIFY_RAISES(rs->RecordCount(), 3704);
    }

    void nullStaysDistinct()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name, amount, flag) VALUES(1, NULL, NULL, NULL), (2, '', 0, 0)"));
        auto rs = db::Recordset::open(m_conn, QStringLiteral("SELECT name, amount, flag FROM t ORDER BY id"));
        QVERIFY(rs->isNull(QStringLiteral("name")));
        QCOMPARE(rs->textOrEmpty(QStringLiteral("name")), QString());
        QVERIFY_RAISES(rs->text(QStringLiteral("name")), db::RuntimeErr::InvalidUseOfNull);
        QVERIFY_RAISES(rs->currency(QStringLiteral("amount")), db::RuntimeErr::InvalidUseOfNull);
        QVERIFY_RAISES(rs->intValue(QStringLiteral("amount")), db::RuntimeErr::InvalidUseOfNull);
        QVERIFY_RAISES(rs->boolValue(QStringLiteral("flag")), db::RuntimeErr::InvalidUseOfNull);
        rs->MoveNext();
        QVERIFY(!rs->isNull(QStringLiteral("name")));
        QCOMPARE(rs->text(QStringLiteral("name")), QString());
        QCOMPARE(rs->currency(QStringLiteral("amount")), Currency());
        QCOMPARE(rs->boolValue(QStringLiteral("flag")), false);
        QVERIFY_RAISES(rs->value(QStringLiteral("nosuch")), 3265);
    }

    void updatableWritesBack()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'old')"));
        auto rs = db::Recordset::openForUpdate(m_conn, QStringLiteral("t"), QStringLiteral("id=?"), {1});
        rs->setValue(QStringLiteral("name"), QStringLiteral("new"));
        rs->AddNew();
        rs->setValue(QStringLiteral("id"), 2);
        rs->setValue(QStringLiteral("amount"), QVariant::fromValue(Currency::fromString(QStringLiteral("9.99"))));
        rs->UpdateBatch();
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT name FROM t WHERE id=1")).toString(), QStringLiteral("new"));
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT amount FROM t WHERE id=2")).toDouble(), 9.99);

        // A row changed by somebody else since it was read is not overwritten.
        auto stale = db::Recordset::openForUpdate(m_conn, QStringLiteral("t"), QStringLiteral("id=1"));
        m_conn.Execute(QStringLiteral("UPDATE t SET name='other' WHERE id=1"));
        stale->setValue(QStringLiteral("name"), QStringLiteral("mine"));
        QVERIFY_RAISES(stale->Update(), -2147217864);

        auto readOnly = db::Recordset::open(m_conn, QStringLiteral("SELECT * FROM t"));
        QVERIFY_RAISES(readOnly->setValue(QStringLiteral("name"), QStringLiteral("x")), 3251);
        auto empty = db::Recordset::openForUpdate(m_conn, QStringLiteral("t"), QStringLiteral("id=0"));
        QVERIFY_RAISES(empty->setValue(QStringLiteral("name"), QStringLiteral("x")), db::RuntimeErr::NoCurrentRecord);
    }

    void sortAndFind()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name, amount) VALUES(1, 'b', 2), (2, 'A', 10), (3, 'c', 1)"));
        auto rs = db::Recordset::open(m_conn, QStringLiteral("SELECT id, name, amount FROM t ORDER BY id"));
        rs->setSort(QStringLiteral("name"));
        QCOMPARE(rs->intValue(QStringLiteral("id")), 2);
        rs->setSort(QStringLiteral("amount DESC"));
        QCOMPARE(rs->intValue(QStringLiteral("id")), 2);
        rs->MoveLast();
        QCOMPARE(rs->intValue(QStringLiteral("id")), 3);
        rs->setSort(QString());
        QCOMPARE(rs->intValue(QStringLiteral("id")), 1);
        QVERIFY(rs->Find(QStringLiteral("name"), QStringLiteral("C")));
        QCOMPARE(rs->intValue(QStringLiteral("id")), 3);
        QVERIFY(!rs->Find(QStringLiteral("name"), QStringLiteral("zz")));
        QVERIFY(rs->isEOF());
    }

    void savedQueries()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'a'), (2, 'b')"));
        db::Command cmd;
        cmd.ActiveConnection = &m_conn;
        cmd.type = db::CommandType::StoredProc;
        cmd.CommandText = QStringLiteral("Q_BYNAME");
        cmd.append(QStringLiteral("X"), db::DataType::Text, 6, QStringLiteral("b"));
        auto rs = cmd.Execute();
        QCOMPARE(rs->RecordCount(), 1);
        QCOMPARE(rs->intValue(QStringLiteral("id")), 2);

        db::Command view;
        view.ActiveConnection = &m_conn;
        view.type = db::CommandType::StoredProc;
        view.CommandText = QStringLiteral("v_all");
        QCOMPARE(view.Execute()->RecordCount(), 2);

        cmd.Parameters.clear();
        QVERIFY_RAISES(cmd.Execute(), db::RuntimeErr::GenericFailure);
        view.CommandText = QStringLiteral("nosuch");
        QVERIFY_RAISES(view.Execute(), db::RuntimeErr::GenericFailure);
    }

    void snapshotDoesNotBlockCommit()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'a')"));
        auto rs = db::Recordset::open(m_conn, QStringLiteral("SELECT * FROM t"));
        m_conn.BeginTrans();
        m_conn.Execute(QStringLiteral("UPDATE t SET name='b'"));
        m_conn.CommitTrans();
        QCOMPARE(rs->text(QStringLiteral("name")), QStringLiteral("a"));
    }

    void openNeverCreates()
    {
        db::Connection c;
        const QString missing = m_dir.filePath(QStringLiteral("missing.db"));
        QVERIFY_RAISES(c.Open(missing), db::RuntimeErr::GenericFailure);
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!c.isOpen());
    }
};

QTEST_GUILESS_MAIN(TstDb)
#include "tst_db.moc"
