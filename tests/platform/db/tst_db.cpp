/*
 * Checks the db layer against a real SQLite file. It covers Currency as whole ten-thousandths with
 * half-to-even rounding, the text form of dates, and how Connection, the recordsets from db::query
 * and db::queryForUpdate, Command, Statement and Transaction behave, plus backup, compaction,
 * error reasons and the refusal of network folders. One temporary folder and one connection are
 * shared: initTestCase creates the file and its schema once, and init empties table t before each
 * test, so only rows of t are reset between tests. The two tests that change the schema or a saved
 * query put them back before they end, and tests needing files of their own make them in a
 * separate QTemporaryDir.
 */
#include "apperror.h"
#include "clock.h"
#include "command.h"
#include "connection.h"
#include "currency.h"
#include "dbvalues.h"
#include "localdisk.h"
#include "maintenance.h"
#include "query.h"
#include "reasons.h"
#include "recordset.h"
#include "statement.h"
#include "testfolder.h"
#include "transaction.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cmath>
#include <sqlite3.h>

using db::AppError;
using db::Currency;

#include "asserts.h"

// Qt Test runs the private slots in order of declaration, with initTestCase first and init before
// each test; a slot with a _data twin runs once per row of that table.
class TstDb : public QObject {
    Q_OBJECT
private:
    // Owns the folder holding t.db for the whole run, so the shared connection's file lasts
    // exactly as long as this member.
    QTemporaryDir m_dir;
    // The one connection every test uses; opened in initTestCase, and closed and reopened on the
    // same path by keptStatements.
    db::Connection m_conn;

    // Creates an empty database file in m_dir and returns its full path. The throwaway connection
    // is destroyed at the end of its statement; the step is needed because Open with no mode
    // refuses a missing file, as openNeverCreates checks.
    QString makeFile(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        db::Connection(/*creates*/).Open(path, db::OpenMode::Create);
        return path;
    }

private slots:
    // Runs once before all tests. q_byname fills its ?1 from the parameter named X, q_total takes
    // no parameter, and the query_money row naming its total column is what savedQueries relies on
    // to read the sum back as a Currency.
    void initTestCase()
    {
        m_conn.Open(makeFile(QStringLiteral("t.db")));
        m_conn.ExecuteScript(QStringLiteral(
            "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE, amount MONEY, d DATETIME, flag BOOLEAN);"
            "CREATE TABLE saved_query(name TEXT PRIMARY KEY COLLATE NOCASE, params TEXT NOT NULL, sql TEXT NOT NULL);"
            "CREATE VIEW v_all AS SELECT id, name FROM t;"
            "INSERT INTO saved_query VALUES('q_byname', 'X', 'SELECT id FROM t WHERE name=?1');"
            "CREATE TABLE query_money(name TEXT PRIMARY KEY COLLATE NOCASE, columns TEXT NOT NULL);"
            "INSERT INTO saved_query VALUES('q_total', '', 'SELECT TOTAL(amount) AS total FROM t');"
            "INSERT INTO query_money VALUES('q_total', 'total');"));
    }
    // Runs before every test, so each starts with t empty while saved_query and query_money keep
    // what initTestCase wrote.
    void init() { m_conn.Execute(QStringLiteral("DELETE FROM t")); }

    // raw is the amount in ten-thousandths, so 12.5 becomes 125000. Ties at the fifth decimal
    // place go to the even neighbour: 0.00005 is half a unit and goes to 0, 0.00015 is one and a
    // half and goes to 2, 2.00005 is 20000.5 and goes to 20000, while 0.000051 is past half and
    // goes to 1.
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
        // 0.1 + 0.2 is 0.30000000000000004 as a double, yet it must come out as exactly 3000
        // ten-thousandths.
        QTest::newRow("tenth sums") << 0.1 + 0.2 << 3000LL;
        // 922337203685477 times 10000 is 9223372036854770000, just under the largest qint64,
        // 9223372036854775807.
        QTest::newRow("large") << 922337203685477.0 << 9223372036854770000LL;
        // Their shortest text has an exponent ("1e+05").
        QTest::newRow("round 100000") << 100000.0 << 1000000000LL;
        QTest::newRow("round 200000") << 200000.0 << 2000000000LL;
        QTest::newRow("round 12000000") << 12000000.0 << 120000000000LL;
        QTest::newRow("round 1e14") << 1e14 << 1000000000000000000LL;
        QTest::newRow("round -100000") << -100000.0 << -1000000000LL;
        QTest::newRow("round -1e14") << -1e14 << -1000000000000000000LL;
        // 1e-05 is a tenth of a unit and rounds to 0; the next two rows sit on the tie at half a
        // unit and just past it.
        QTest::newRow("tiny with exponent") << 1e-05 << 0LL;
        QTest::newRow("half of the last place") << 5e-05 << 0LL;
        QTest::newRow("just above half") << 5.000000001e-05 << 1LL;
    }
    // Called once per row of currencyFromDouble_data; QFETCH takes that row's columns by name.
    void currencyFromDouble()
    {
        QFETCH(double, value);
        QFETCH(qlonglong, raw);
        QCOMPARE(Currency::fromDouble(value).raw(), raw);
    }

    // fromString trims blanks around the number and toString gives the shortest form without
    // trailing zeros, so " 7.50 " reads as 75000 and prints as 7.5. "1.00005" is 10000.5 units,
    // ties down to the even 10000 and prints as plain 1.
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

    // fromDouble against a decimal reference of its own: the double's shortest text (as Qt
    // writes it), rounded to four places half to even by plain digit arithmetic.
    void currencyFromDoubleMatchesDecimalReference()
    {
        // Returns false when a value can't be checked, which makes the caller skip it. Trace for
        // -123450: the text is "-1.2345e+05", the exponent is 5, the digits are 12345 and keep is
        // 10. kept is padded to 1234500000, nothing is dropped, and raw becomes -1234500000.
        auto reference = [](double d, qint64 *raw) -> bool {
            QString t = QString::number(d, 'e', QLocale::FloatingPointShortest); // "-1.2345e+05"
            const bool negative = t.startsWith(QLatin1Char('-'));
            if (negative)
                t.remove(0, 1);
            const qsizetype e = t.indexOf(QLatin1Char('e'));
            const int exponent = t.mid(e + 1).toInt();
            const QString digits = t.left(e).remove(QLatin1Char('.'));
            // value = d0.d1d2... * 10^exponent; whole ten-thousandths are the first exponent+5 digits.
            const int keep = exponent + 5;
            // A kept part of twenty or more digits starts with a nonzero digit and so exceeds any
            // qint64; such values are left out.
            if (keep > 19)
                return false;
            QString kept, dropped;
            // Pads kept with zeros when the exponent reaches past the printed digits. Digits
            // beyond keep go to dropped, whose first character is then the fifth decimal place.
            for (int i = 0; i < std::max<int>(keep, int(digits.size())); ++i) {
                const QChar ch = i < digits.size() ? digits[i] : QLatin1Char('0');
                (i < keep ? kept : dropped) += ch;
            }
            // When the value lies wholly below the fifth place, leading zeros are added so dropped
            // still starts at that place. For 1e-06, keep is -1 and dropped becomes "01", which
            // rounds to 0.
            if (keep < 0)
                dropped = QString(-keep, QLatin1Char('0')) + digits;
            __int128 v = 0;
            for (QChar ch : kept)
                v = v * 10 + (ch.unicode() - '0');
            const bool over = !dropped.isEmpty() && dropped[0] > QLatin1Char('5');
            const bool half = !dropped.isEmpty() && dropped[0] == QLatin1Char('5');
            // True when every dropped digit after the first is 0, so a leading 5 is an exact tie;
            // an empty dropped counts as a zero rest.
            const bool restZero = dropped.mid(1).count(QLatin1Char('0')) == dropped.size() - std::min<qsizetype>(1, dropped.size());
            // Half to even: round up when the first dropped digit is above 5, or is a 5 followed
            // by anything nonzero, or is an exact 5 and v is odd.
            if (over || (half && (!restZero || v % 2 != 0)))
                ++v;
            if (v > std::numeric_limits<qint64>::max())
                return false;
            *raw = negative ? -qint64(v) : qint64(v);
            return true;
        };
        // A fixed seed, so every run draws the same 60000 samples and a failure repeats.
        QRandomGenerator rng(20240611);
        int checked = 0;
        for (int i = 0; i < 60000; ++i) {
            double d = 0;
            switch (i % 4) {
            case 0: // round amounts of every size
                // 1 to 999 times a power of ten from 10^0 to 10^12.
                d = double(rng.bounded(1, 1000)) * std::pow(10.0, rng.bounded(0, 13));
                break;
            case 1: // amounts with four places
                // A count of ten-thousandths below 10^14, divided down to an amount with at most
                // four decimal places.
                d = double(qint64(rng.generate64() % 100000000000000ULL)) / 10000.0;
                break;
            case 2: // ties and near-ties at the fifth place
                // An odd count of hundred-thousandths, so the printed fifth decimal place is
                // always 5.
                d = (double(rng.bounded(0, 10000000)) * 10.0 + 5.0) / 100000.0;
                break;
            default: // any double below the range
                // A value in [0, 1) scaled by a power of ten from 10^-8 to 10^14.
                d = rng.generateDouble() * std::pow(10.0, rng.bounded(-8, 15));
                break;
            }
            if (rng.bounded(2))
                d = -d;
            qint64 expected = 0;
            if (!reference(d, &expected))
                continue;
            const qint64 actual = Currency::fromDouble(d).raw();
            // The double is printed with 17 significant digits, enough to rebuild the exact value
            // from the message.
            if (actual != expected)
                QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3").arg(QString::number(d, 'g', 17)).arg(actual).arg(expected)));
            ++checked;
        }
        // At most about a sixth of the samples may be skipped, so the comparison can't pass on a
        // handful of cases.
        QVERIFY(checked > 50000);
    }

    // An empty product marks a row that must raise Overflow. "1.2345" times "0.1001" is
    // 0.12357345; the part past four places, 0.00007345, is above half, so the result rounds to
    // 0.1236. "0.0003" times "0.5" is the tie 0.00015 and goes to the even 0.0002.
    void currencyMultiply_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("product"); // empty: overflow
        QTest::newRow("price times quantity") << "12.3456" << "3" << "37.0368";
        QTest::newRow("negative quantity") << "0.0001" << "-7" << "-0.0007";
        QTest::newRow("rate, exact") << "100" << "0.13" << "13";
        QTest::newRow("rate, half to even down") << "0.0001" << "0.5" << "0";
        QTest::newRow("rate, half to even up") << "0.0003" << "0.5" << "0.0002";
        QTest::newRow("rate, above half") << "1.2345" << "0.1001" << "0.1236";
        QTest::newRow("rate, negative half") << "-0.0003" << "0.5" << "-0.0002";
        QTest::newRow("rate beyond range") << "900000000000000" << "100.5" << "";
        QTest::newRow("quantity beyond range") << "900000000000000" << "100" << "";
    }

    void currencyMultiply()
    {
        QFETCH(QString, amount);
        QFETCH(QString, factor);
        QFETCH(QString, product);
        const Currency a = Currency::fromString(amount);
        // A factor with no point and under six characters is multiplied as a whole number; any
        // other goes through Currency times Currency. "100" takes the first path and "100.5" the
        // second, so the two overflow rows reach both operators.
        const bool whole = !factor.contains(QLatin1Char('.')) && factor.size() < 6;
        // A lambda, so QVERIFY_RAISES can evaluate the multiplication inside its own check.
        auto multiply = [&] { return whole ? a * factor.toLongLong() : a * Currency::fromString(factor); };
        if (product.isEmpty()) {
            QVERIFY_RAISES(multiply(), db::RuntimeErr::Overflow);
            return;
        }
        QCOMPARE(multiply(), Currency::fromString(product));
    }

    // Text with letters, empty text and exponent notation are type mismatches. The largest
    // accepted value is Currency::max(), 922337203685477.5807, the largest qint64 in
    // ten-thousandths; one unit more by addition, or a doubling, overflows.
    void currencyErrors()
    {
        QVERIFY_RAISES(Currency::fromString(QStringLiteral("12a")), db::RuntimeErr::TypeMismatch);
        QVERIFY_RAISES(Currency::fromString(QString()), db::RuntimeErr::TypeMismatch);
        QVERIFY_RAISES(Currency::fromString(QStringLiteral("1e5")), db::RuntimeErr::TypeMismatch);
        QVERIFY_RAISES(Currency::fromString(QStringLiteral("922337203685478")), db::RuntimeErr::Overflow);
        QVERIFY_RAISES(Currency::fromString(QStringLiteral("-99999999999999999999.5")), db::RuntimeErr::Overflow);
        QCOMPARE(Currency::fromString(QStringLiteral("922337203685477.5807")), Currency::max());
        QVERIFY_RAISES(Currency::max() + Currency::fromRaw(1), db::RuntimeErr::Overflow);
        QVERIFY_RAISES(Currency::max() * 2, db::RuntimeErr::Overflow);
        // Three times 0.1 minus 0.3 comes out exactly zero, as it would not in doubles.
        QCOMPARE(Currency::fromString(QStringLiteral("0.1")) * 3 - Currency::fromString(QStringLiteral("0.3")), Currency());
        QCOMPARE(Currency::fromRaw(125).toString(2), QStringLiteral("0.01"));  // 0.0125 -> half even
        QCOMPARE(Currency::fromRaw(135).toString(2), QStringLiteral("0.01"));  // 0.0135 rounds down past .5? no: 0.0135 -> 0.01
        // 150 is 0.015, an exact tie between 0.01 and 0.02, and goes to 0.02, the even one; the
        // negative row mirrors it.
        QCOMPARE(Currency::fromRaw(150).toString(2), QStringLiteral("0.02"));
        QCOMPARE(Currency::fromRaw(-150).toString(2), QStringLiteral("-0.02"));
    }

    // Each amount is bound as a Currency variant and must read back as the identical Currency.
    // This includes the smallest unit, 0.0001, and a negative amount.
    void moneyRoundTripIsExact()
    {
        const QList<Currency> amounts = {Currency::fromString(QStringLiteral("0.0001")),
                                         Currency::fromString(QStringLiteral("123456789.9999")),
                                         Currency::fromString(QStringLiteral("-0.3")),
                                         Currency::fromString(QStringLiteral("19.99"))};
        for (int i = 0; i < amounts.size(); ++i)
            m_conn.Execute(QStringLiteral("INSERT INTO t(id, amount) VALUES(?, ?)"), {i + 1, QVariant::fromValue(amounts[i])});
        auto rs = db::query(m_conn, QStringLiteral("SELECT amount FROM t ORDER BY id"));
        for (const Currency &c : amounts) {
            QCOMPARE(rs->currency(QStringLiteral("amount")), c);
            rs->MoveNext();
        }
        // Sums in SQL are rounded to four places, so no residue survives.
        auto sum = db::query(m_conn, QStringLiteral("SELECT ROUND(SUM(amount), 4) AS s FROM t"));
        Currency expected;
        for (const Currency &c : amounts)
            expected += c;
        QCOMPARE(sum->currency(QStringLiteral("s")), expected);
    }

    // Only spaces are trimmed: a tab stays even at the ends, and text of spaces alone becomes
    // empty.
    void trimBlanksOnlyBlanks()
    {
        QCOMPARE(db::trimBlanks(QStringLiteral("  ab c  ")), QStringLiteral("ab c"));
        QCOMPARE(db::trimBlanks(QStringLiteral("\tab\t")), QStringLiteral("\tab\t"));
        QCOMPARE(db::trimBlanks(QStringLiteral("   ")), QString());
    }

    // Dates become text with a time of day. An invalid QDate or QDateTime is written as the zero
    // date, 1899-12-30 00:00:00. Milliseconds are dropped, not rounded, so 07:08:09.999 stays
    // 07:08:09.
    void dateTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("first day") << QVariant(QDate(1601, 1, 1)) << "1601-01-01 00:00:00";
        QTest::newRow("last day") << QVariant(QDate(9999, 12, 31)) << "9999-12-31 00:00:00";
        QTest::newRow("zero date") << QVariant(QDate()) << "1899-12-30 00:00:00";
        QTest::newRow("time of day") << QVariant(QDateTime(QDate(2004, 2, 29), QTime(7, 8, 9, 999))) << "2004-02-29 07:08:09";
        QTest::newRow("last second") << QVariant(QDateTime(QDate(2003, 12, 31), QTime(23, 59, 59))) << "2003-12-31 23:59:59";
        QTest::newRow("no date and time") << QVariant(QDateTime()) << "1899-12-30 00:00:00";
    }
    void dateTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(value.typeId() == QMetaType::QDate ? db::toDbText(value.toDate()) : db::toDbText(value.toDateTime()), text);
    }

    // Row 2 stores the zero date for an invalid QDate. dateOrZero reads both it and the NULL of
    // row 3 as an invalid QDate, while isNull still tells the NULL row apart.
    void datesAsText()
    {
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, d) VALUES(1, ?), (2, ?), (3, NULL)"), {when, QVariant(QDate())});
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT d FROM t WHERE id=1")).toString(), QStringLiteral("2026-03-04 05:06:07"));
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT d FROM t WHERE id=2")).toString(), QStringLiteral("1899-12-30 00:00:00"));
        auto rs = db::query(m_conn, QStringLiteral("SELECT d FROM t ORDER BY id"));
        QCOMPARE(rs->dateTime(QStringLiteral("d")), when);
        rs->MoveNext();
        QCOMPARE(rs->dateOrZero(QStringLiteral("d")), QDate());
        rs->MoveNext();
        QVERIFY(rs->isNull(QStringLiteral("d")));
        QCOMPARE(rs->dateOrZero(QStringLiteral("d")), QDate());
    }

    // inTransaction follows BeginTrans and RollbackTrans, and the rolled-back insert leaves
    // count(*) at 0.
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

    // An empty result is at BOF and EOF at once, and any move or read raises NoCurrentRecord
    // instead of returning nothing.
    void emptyRecordsetAndCursor()
    {
        auto rs = db::query(m_conn, QStringLiteral("SELECT * FROM t"));
        QVERIFY(rs->isBOF());
        QVERIFY(rs->isEOF());
        QCOMPARE(rs->RecordCount(), 0);
        QVERIFY_RAISES(rs->MoveNext(), db::RuntimeErr::NoCurrentRecord);
        QVERIFY_RAISES(rs->MoveFirst(), db::RuntimeErr::NoCurrentRecord);
        QVERIFY_RAISES(rs->value(0), db::RuntimeErr::NoCurrentRecord);

        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'a'), (2, 'b')"));
        // Requery runs the query again on the same recordset and lands on the first of the two new
        // rows, so BOF is no longer set.
        rs->Requery();
        QVERIFY(!rs->isBOF());
        rs->MoveNext();
        rs->MoveNext();
        // Two moves from the first of two rows pass the last one; a further MoveNext at EOF
        // raises.
        QVERIFY(rs->isEOF());
        QVERIFY_RAISES(rs->MoveNext(), db::RuntimeErr::NoCurrentRecord);
        rs->MoveLast();
        QCOMPARE(rs->text(QStringLiteral("NAME")), QStringLiteral("b")); // names without case
        // MovePrevious from the first row reaches BOF without error; only a move past BOF raises.
        rs->MoveFirst();
        rs->MovePrevious();
        QVERIFY(rs->isBOF());
        QVERIFY_RAISES(rs->MovePrevious(), db::RuntimeErr::NoCurrentRecord);
        rs->Close();
        // In the language of every other message, as the report layer says it too.
        QVERIFY_RAISES_TEXT(rs->RecordCount(), 3704, "对象关闭时，不允许操作。");
    }

    // A NULL stays apart from an empty string, zero and false: the strict readers raise
    // InvalidUseOfNull on it, and textOrEmpty gives an empty string instead. The second row holds
    // those empty and zero values themselves, which read without error.
    void nullStaysDistinct()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name, amount, flag) VALUES(1, NULL, NULL, NULL), (2, '', 0, 0)"));
        auto rs = db::query(m_conn, QStringLiteral("SELECT name, amount, flag FROM t ORDER BY id"));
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
        // A field name that isn't in the result raises 3265 rather than yielding an invalid value.
        QVERIFY_RAISES(rs->value(QStringLiteral("nosuch")), 3265);
    }

    // queryForUpdate takes a table, a where clause and its bound values. It gives a recordset
    // whose setValue and Update write the current row back to that table.
    void updatableWritesBack()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'old')"));
        auto rs = db::queryForUpdate(m_conn, QStringLiteral("t"), QStringLiteral("id=?"), {1});
        rs->setValue(QStringLiteral("name"), QStringLiteral("new"));
        rs->setValue(QStringLiteral("amount"), QVariant::fromValue(Currency::fromString(QStringLiteral("9.99"))));
        rs->Update();
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT name FROM t WHERE id=1")).toString(), QStringLiteral("new"));
        // The written Currency reads back from the file as the double 9.99.
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT amount FROM t WHERE id=1")).toDouble(), 9.99);

        // A row changed by somebody else since it was read is not overwritten.
        auto stale = db::queryForUpdate(m_conn, QStringLiteral("t"), QStringLiteral("id=1"));
        m_conn.Execute(QStringLiteral("UPDATE t SET name='other' WHERE id=1"));
        stale->setValue(QStringLiteral("name"), QStringLiteral("mine"));
        // Update raises this code because the row changed after stale read it.
        QVERIFY_RAISES(stale->Update(), -2147217864);

        auto readOnly = db::query(m_conn, QStringLiteral("SELECT * FROM t"));
        // A plain query can't be written to: setValue raises 3251 even on a current row.
        QVERIFY_RAISES(readOnly->setValue(QStringLiteral("name"), QStringLiteral("x")), 3251);
        auto empty = db::queryForUpdate(m_conn, QStringLiteral("t"), QStringLiteral("id=0"));
        // An updatable recordset with no rows has no record to write into.
        QVERIFY_RAISES(empty->setValue(QStringLiteral("name"), QStringLiteral("x")), db::RuntimeErr::NoCurrentRecord);
    }

    // setSort reorders the rows and moves to the first one. By name they come out A, b, c, without
    // regard to case; amount DESC gives 10, 2, 1, and an empty sort brings back the query's own
    // order by id.
    void sortAndFind()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name, amount) VALUES(1, 'b', 2), (2, 'A', 10), (3, 'c', 1)"));
        auto rs = db::query(m_conn, QStringLiteral("SELECT id, name, amount FROM t ORDER BY id"));
        rs->setSort(QStringLiteral("name"));
        QCOMPARE(rs->intValue(QStringLiteral("id")), 2);
        rs->setSort(QStringLiteral("amount DESC"));
        QCOMPARE(rs->intValue(QStringLiteral("id")), 2);
        rs->MoveLast();
        QCOMPARE(rs->intValue(QStringLiteral("id")), 3);
        rs->setSort(QString());
        QCOMPARE(rs->intValue(QStringLiteral("id")), 1);
        // Find moves to the row whose name equals "C" without regard to case. When no row matches
        // it returns false and leaves the recordset at EOF.
        QVERIFY(rs->Find(QStringLiteral("name"), QStringLiteral("C")));
        QCOMPARE(rs->intValue(QStringLiteral("id")), 3);
        QVERIFY(!rs->Find(QStringLiteral("name"), QStringLiteral("zz")));
        QVERIFY(rs->isEOF());
    }

    void savedQueries()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'a'), (2, 'b')"));
        // A StoredProc command names a saved query or a view, and the name matches without regard
        // to case: Q_BYNAME finds q_byname. The appended parameter X fills that query's ?1.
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

        // One value alone reads as the result set would: a money column as money.
        m_conn.Execute(QStringLiteral("UPDATE t SET amount = 1.25"));
        db::Command total;
        total.ActiveConnection = &m_conn;
        total.type = db::CommandType::StoredProc;
        total.CommandText = QStringLiteral("q_total");
        // Two rows of 1.25 total 2.5. Because query_money lists total for q_total, ExecuteScalar
        // and the first field of Execute both give a Currency rather than a double.
        QCOMPARE(total.ExecuteScalar(), QVariant::fromValue(Currency::fromString(QStringLiteral("2.5"))));
        QCOMPARE(total.ExecuteScalar(), total.Execute()->value(0));

        cmd.Parameters.clear();
        // With the parameter removed the saved query can't run, and both calls raise; an unknown
        // name raises the same code.
        QVERIFY_RAISES(cmd.Execute(), db::RuntimeErr::GenericFailure);
        QVERIFY_RAISES(cmd.ExecuteScalar(), db::RuntimeErr::GenericFailure);
        view.CommandText = QStringLiteral("nosuch");
        QVERIFY_RAISES(view.Execute(), db::RuntimeErr::GenericFailure);
    }

    // A saved query is resolved once while the file stays as it was; a committed change to
    // it, through this connection or another, is what the next call runs.
    void savedQueryChangesAreSeen()
    {
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'a'), (2, 'b')"));
        // Builds a fresh Command on each call, so a changed result can only come from how the
        // connection resolves q_ByName. An unmatched name gives an invalid QVariant.
        const auto byName = [this](const char *name) {
            db::Command cmd;
            cmd.ActiveConnection = &m_conn;
            cmd.type = db::CommandType::StoredProc;
            cmd.CommandText = QStringLiteral("q_ByName");
            cmd.append(QStringLiteral("X"), db::DataType::Text, 6, QString::fromLatin1(name));
            return cmd.ExecuteScalar();
        };
        QCOMPARE(byName("B"), QVariant(qlonglong(2)));
        QVERIFY(!byName("z").isValid());
        // Changed through this connection: the very next call already runs -id.
        m_conn.Execute(QStringLiteral("UPDATE saved_query SET sql = 'SELECT -id FROM t WHERE name=?1' WHERE name = 'q_byname'"));
        QCOMPARE(byName("b"), QVariant(qlonglong(-2)));
        {
            // The second connection changes the text and goes out of scope before the next call.
            db::Connection other;
            other.Open(m_conn.path());
            other.Execute(QStringLiteral("UPDATE saved_query SET sql = 'SELECT id * 10 FROM t WHERE name=?1' WHERE name = 'q_byname'"));
        }
        QCOMPARE(byName("b"), QVariant(qlonglong(20)));
        // Inside transactions (a save) as well.
        for (const auto &[sql, id] : {std::pair{"SELECT id + 100 FROM t WHERE name=?1", 101},
                                      std::pair{"SELECT id FROM t WHERE name=?1", 1}}) {
            {
                db::Transaction tx(m_conn);
                QVERIFY(byName("a").isValid());
                tx.commit();
            }
            db::Connection other;
            other.Open(m_conn.path());
            other.Execute(QStringLiteral("UPDATE saved_query SET sql = ? WHERE name = 'q_byname'"), {QString::fromLatin1(sql)});
            db::Transaction tx(m_conn);
            QCOMPARE(byName("a"), QVariant(qlonglong(id)));
            tx.commit();
        }
    }

    // Another connection (the report connection is one) commits while a result set is open.
    void snapshotDoesNotBlockCommit()
    {
        // rs is opened first. The other connection's transaction commits while rs is still in use,
        // and rs keeps giving 'a' and 'b', not the committed 'c'.
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'a'), (2, 'b')"));
        auto rs = db::query(m_conn, QStringLiteral("SELECT * FROM t ORDER BY id"));
        db::Connection other;
        other.Open(m_conn.path());
        db::Transaction tx(other);
        other.Execute(QStringLiteral("UPDATE t SET name='c'"));
        tx.commit();
        QCOMPARE(rs->text(QStringLiteral("name")), QStringLiteral("a"));
        rs->MoveNext();
        QCOMPARE(rs->text(QStringLiteral("name")), QStringLiteral("b"));
    }

    // A result set that fails while loading leaves no statement open behind it.
    void failedLoadHoldsNoLock()
    {
        // 1e300 fits in the column as a REAL but overflows Currency, so reading row 2 fails while
        // the result set loads.
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, amount) VALUES(1, 1), (2, 1e300), (3, 1)"));
        QVERIFY_RAISES(db::query(m_conn, QStringLiteral("SELECT amount FROM t ORDER BY id")), db::RuntimeErr::Overflow);
        // The other connection must still be able to delete and commit; the count of 2 shows its
        // delete went through.
        db::Connection other;
        other.Open(m_conn.path());
        db::Transaction tx(other);
        other.Execute(QStringLiteral("DELETE FROM t WHERE id=2"));
        tx.commit();
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);
    }

    // A Transaction opened while another is open is a savepoint. Destroying it without commit
    // undoes only its own changes, so rows 1 and 3 remain. The last block shows that an
    // uncommitted top-level transaction undoes all its work when it leaves scope.
    void transactionsNest()
    {
        {
            db::Transaction outer(m_conn);
            m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(1, 'outer')"));
            {
                db::Transaction inner(m_conn);
                QVERIFY(inner.isSavepoint());
                m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(2, 'inner, undone')"));
            } // not committed: only the inner part goes
            {
                db::Transaction inner(m_conn);
                m_conn.Execute(QStringLiteral("INSERT INTO t(id, name) VALUES(3, 'inner, kept')"));
                inner.commit();
            }
            QVERIFY(m_conn.inTransaction());
            outer.commit();
        }
        QVERIFY(!m_conn.inTransaction());
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT group_concat(id) FROM t ORDER BY id")).toString(), QStringLiteral("1,3"));
        {
            db::Transaction dropped(m_conn);
            m_conn.Execute(QStringLiteral("DELETE FROM t"));
        }
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);
    }

    // Every engine call is checked. Binding parameter 2 of a one-parameter statement, preparing
    // against a missing column, passing two values for one placeholder and a duplicate primary key
    // all raise GenericFailure.
    void statementsCheckEveryCall()
    {
        db::Statement stmt(m_conn, QStringLiteral("SELECT ?1"));
        QVERIFY_RAISES(stmt.bind(2, 1), db::RuntimeErr::GenericFailure);
        QVERIFY_RAISES(db::Statement(m_conn, QStringLiteral("SELECT nosuch FROM t")), db::RuntimeErr::GenericFailure);
        QVERIFY_RAISES(m_conn.Execute(QStringLiteral("INSERT INTO t(id) VALUES(?)"), {1, 2}), db::RuntimeErr::GenericFailure);
        m_conn.Execute(QStringLiteral("INSERT INTO t(id) VALUES(1)"));
        QVERIFY_RAISES(m_conn.Execute(QStringLiteral("INSERT INTO t(id) VALUES(1)")), db::RuntimeErr::GenericFailure);
        // The same text twice at once: the second gets a statement of its own.
        db::Statement a(m_conn, QStringLiteral("SELECT id FROM t"));
        db::Statement b(m_conn, QStringLiteral("SELECT id FROM t"));
        // a and b step independently: both get the single row, and a's next step reports the end.
        QVERIFY(a.step());
        QVERIFY(b.step());
        QVERIFY(!a.step());
    }

    // Statements are kept per text for reuse: one in use while its connection closes and opens
    // again finalizes itself, and a text that failed to prepare is prepared anew next time.
    void keptStatements()
    {
        // held is made before the close and destroyed after the reopen, so a statement must
        // survive its connection closing under it.
        auto held = std::make_unique<db::Statement>(m_conn, QStringLiteral("SELECT count(*) FROM t"));
        const QString path = m_conn.path();
        m_conn.Close();
        m_conn.Open(path);
        held.reset();
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
        // A failed prepare is not kept: after the column is added, the same text prepares again
        // and reads 7.
        QVERIFY_RAISES(m_conn.scalar(QStringLiteral("SELECT extra FROM t")), db::RuntimeErr::GenericFailure);
        m_conn.Execute(QStringLiteral("ALTER TABLE t ADD COLUMN extra INTEGER"));
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, extra) VALUES(1, 7)"));
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT extra FROM t")).toInt(), 7);
        // Dropping the column puts t back as initTestCase made it for the tests that follow.
        m_conn.Execute(QStringLiteral("ALTER TABLE t DROP COLUMN extra"));
        // A text bound again in place of another, and a statement run again with new values.
        db::Statement twice(m_conn, QStringLiteral("SELECT ?1 || ?2"));
        twice.bind(1, QStringLiteral("a"));
        // Binding ?1 again replaces the "a" bound before.
        twice.bind(1, QStringLiteral("长"));
        twice.bind(2, QStringLiteral("b"));
        QVERIFY(twice.step());
        QCOMPARE(twice.rawValue(0).toString(), QStringLiteral("长b"));
        // reset keeps the values already bound, so only ?2 is bound again and ?1 still gives 长.
        twice.reset();
        twice.bind(2, QStringLiteral("c"));
        QVERIFY(twice.step());
        QCOMPARE(twice.rawValue(0).toString(), QStringLiteral("长c"));
    }

    // Money is kept as a double: exact to the ten-thousandth below 2^39; beyond, a write is
    // refused rather than rounded.
    void moneyStorageRange_data()
    {
        // 2^39 is 549755813888, so the refused rows start exactly at the limit; twelve nines with
        // four places lie far above it.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("stored");
        QTest::newRow("largest kept") << "549755813887.9999" << true;
        QTest::newRow("largest negative kept") << "-549755813887.9999" << true;
        QTest::newRow("near the top") << "549755813887.0001" << true;
        QTest::newRow("2^39 refused") << "549755813888" << false;
        QTest::newRow("twelve nines refused") << "999999999999.9999" << false;
    }

    void moneyStorageRange()
    {
        QFETCH(QString, amount);
        QFETCH(bool, stored);
        const Currency c = Currency::fromString(amount);
        if (!stored) {
            // The refused insert must raise Overflow, and the count of 0 shows that no rounded row
            // was left behind.
            QVERIFY_RAISES(m_conn.Execute(QStringLiteral("INSERT INTO t(id, amount) VALUES(1, ?)"), {QVariant::fromValue(c)}),
                           db::RuntimeErr::Overflow);
            QCOMPARE(m_conn.scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
            return;
        }
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, amount) VALUES(1, ?)"), {QVariant::fromValue(c)});
        QCOMPARE(db::query(m_conn, QStringLiteral("SELECT amount FROM t"))->currency(QStringLiteral("amount")), c);
    }

    // What SQL computed unrounded reads as money and matches itself in the row-changed test.
    void unroundedMoneyUpdates()
    {
        // SQL computes 0.1 + 0.2 as a double slightly off 0.3. It must read as exactly 0.3, and
        // Update must not take the row for one changed since it was read.
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, name, amount) VALUES(1, 'a', 0.1 + 0.2)"));
        auto rs = db::queryForUpdate(m_conn, QStringLiteral("t"), QStringLiteral("id=1"));
        QCOMPARE(rs->currency(QStringLiteral("amount")), Currency::fromString(QStringLiteral("0.3")));
        rs->setValue(QStringLiteral("amount"), QVariant::fromValue(Currency::fromString(QStringLiteral("0.4"))));
        rs->Update();
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT amount FROM t")).toDouble(), 0.4);
    }

    // intValue rounds money half to even: 2.5 goes to 2, 3.5 to 4 and -0.5 to 0.
    void moneyReadAsWholeNumberRounds_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("whole");
        QTest::newRow("2.6") << 2.6 << 3;
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("-2.6") << -2.6 << -3;
        QTest::newRow("-0.5") << -0.5 << 0;
    }

    void moneyReadAsWholeNumberRounds()
    {
        QFETCH(double, amount);
        QFETCH(int, whole);
        m_conn.Execute(QStringLiteral("INSERT INTO t(id, amount) VALUES(1, ?)"), {amount});
        QCOMPARE(db::query(m_conn, QStringLiteral("SELECT amount FROM t"))->intValue(QStringLiteral("amount")), whole);
        // Converting a money QVariant to double gives back the amount, as each amount here has at
        // most four decimal places.
        QCOMPARE(QVariant::fromValue(Currency::fromDouble(amount)).toDouble(), amount); // a money variant reads as a number
    }

    // C++ and SQL read one clock, which tests can fix.
    void oneClock()
    {
        // Both db::today and SQL's 'now' return the fixed moment. An empty QDateTime restores the
        // real clock, which the last check expects to be past the fixed day.
        db::setClockForTesting(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
        QCOMPARE(db::today(), QDate(2024, 2, 29));
        QCOMPARE(m_conn.scalar(QStringLiteral("SELECT datetime('now', 'localtime')")).toString(), QStringLiteral("2024-02-29 23:59:59"));
        db::setClockForTesting(QDateTime());
        QVERIFY(m_conn.scalar(QStringLiteral("SELECT date('now', 'localtime')")).toString() > QStringLiteral("2024-02-29"));
    }

    // Open with no mode needs an existing file: it raises, makes no file and leaves the connection
    // closed.
    void openNeverCreates()
    {
        db::Connection c;
        const QString missing = m_dir.filePath(QStringLiteral("missing.db"));
        QVERIFY_RAISES(c.Open(missing), db::RuntimeErr::GenericFailure);
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!c.isOpen());
    }

    // A relative name that would read as a URI names its own file in every open of the engine,
    // never the file the URI would name (the decoy).
    void namesThatReadAsURIsStayFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("decoy");
        QTest::newRow("file:") << "file:plain.db" << "plain.db";
        QTest::newRow("?") << "file:query.db?mode=ro" << "query.db";
        QTest::newRow("#") << "file:frag.db#x" << "frag.db";
        QTest::newRow("%") << "file:%41.db" << "A.db";
    }
    void namesThatReadAsURIsStayFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, decoy);
        QTemporaryDir dir;
        // Writes each file by absolute path, so the name never begins the path there; each file
        // holds a table m with one mark that tells the files apart.
        auto marked = [&](const QString &file, const char *mark) {
            db::Connection c;
            c.Open(dir.filePath(file), db::OpenMode::Create);
            c.ExecuteScript(QStringLiteral("CREATE TABLE m(v TEXT); INSERT INTO m VALUES('%1');").arg(QLatin1String(mark)));
        };
        marked(decoy, "decoy");
        marked(name, "mine");
        // The decoy's bytes are kept so the end of the test can show nothing wrote to it.
        const auto decoyBytes = testdb::folderContents(dir.path()).value(decoy);
        QVERIFY(!decoyBytes.isEmpty());
        const QString before = QDir::currentPath();
        // The checks need the name to be relative, so the working folder becomes dir; the scope
        // guard changes it back even when a check returns early.
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

        auto mark = [](const QString &file) {
            db::Connection c;
            c.Open(file, db::OpenMode::File);
            return c.scalar(QStringLiteral("SELECT v FROM m")).toString();
        };
        QCOMPARE(mark(name), QStringLiteral("mine"));
        // Backup, reading the replica and compaction each take the same relative name and must
        // reach the file marked mine. Compaction must also remove its temporary file.
        db::Maintenance::backupInto(name, name + QStringLiteral(".replica"));
        QCOMPARE(mark(name + QStringLiteral(".replica")), QStringLiteral("mine"));
        db::Maintenance::compactInPlace(name, name + QStringLiteral(".tmp"));
        QCOMPARE(mark(name), QStringLiteral("mine"));
        QVERIFY(!QFile::exists(name + QStringLiteral(".tmp")));

        // Afterwards every file in the folder is either the untouched decoy or starts with name.
        const auto files = testdb::folderContents(dir.path());
        QCOMPARE(files.value(decoy), decoyBytes);
        for (const QString &file : files.keys())
            QVERIFY2(file == decoy || file.startsWith(name), qPrintable(file));
    }

    // The reason after 原因 is Chinese, whatever the machine's locale, for each failure of the
    // engine or the system that a user can meet; a fault of the program keeps the engine's
    // message, and an errno not named says its number.
    void reasonsAreChinese_data()
    {
        // system chooses systemReason over engineReason. kept, when set, is the exact text
        // expected instead of a Chinese reason. The engine rows include extended codes such as
        // SQLITE_CORRUPT_INDEX and SQLITE_BUSY_SNAPSHOT, which must get a Chinese reason as well
        // as their base codes.
        QTest::addColumn<bool>("system");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("kept");
        const std::pair<const char *, int> engine[] = {
            {"damaged", SQLITE_CORRUPT}, {"damaged index", SQLITE_CORRUPT_INDEX}, {"not a database", SQLITE_NOTADB},
            {"cannot open", SQLITE_CANTOPEN}, {"a folder", SQLITE_CANTOPEN_ISDIR}, {"read-only", SQLITE_READONLY},
            {"moved while open", SQLITE_READONLY_DBMOVED}, {"disk full", SQLITE_FULL}, {"I/O", SQLITE_IOERR},
            {"short read", SQLITE_IOERR_SHORT_READ}, {"busy", SQLITE_BUSY}, {"busy snapshot", SQLITE_BUSY_SNAPSHOT},
            {"locked", SQLITE_LOCKED}, {"out of memory", SQLITE_NOMEM}};
        for (const auto &[name, code] : engine)
            QTest::newRow(name) << false << code << QString();
        const std::pair<const char *, int> system[] = {
            {"EACCES", EACCES}, {"EPERM", EPERM}, {"EROFS", EROFS}, {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT},
            {"EISDIR", EISDIR}, {"ENOTDIR", ENOTDIR}, {"ENOENT", ENOENT}, {"EIO", EIO}, {"ENAMETOOLONG", ENAMETOOLONG},
            {"ELOOP", ELOOP}, {"EMFILE", EMFILE}, {"ENOLCK", ENOLCK}};
        for (const auto &[name, code] : system)
            QTest::newRow(name) << true << code << QString();
        // A constraint failure is not among the translated reasons, so the engine's message passed
        // in comes back unchanged.
        QTest::newRow("constraint") << false << SQLITE_CONSTRAINT_UNIQUE << "the engine's message";
        // EXDEV has no reason of its own and yields text carrying its number.
        QTest::newRow("errno not named") << true << EXDEV << QStringLiteral("系统错误（错误号 %1）。").arg(EXDEV);
    }
    void reasonsAreChinese()
    {
        QFETCH(bool, system);
        QFETCH(int, code);
        QFETCH(QString, kept);
        const QString reason = system ? db::systemReason(code) : db::engineReason(code, "the engine's message");
        if (!kept.isEmpty()) {
            QCOMPARE(reason, kept);
            return;
        }
        // Chinese here means at least one Han character and no Latin letter at all, so a reason
        // left in English fails.
        QVERIFY2(reason.contains(QRegularExpression(QStringLiteral("\\p{Han}")))
                     && !reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                 qPrintable(reason));
    }

    // A damaged file is neither backed up nor compacted, and says so; the engine's own verdict
    // stays with the error as its cause.
    void damagedFileKeepsTheVerdict_data()
    {
        QTest::addColumn<bool>("compaction");
        QTest::newRow("backup") << false;
        QTest::newRow("compaction") << true;
    }
    void damagedFileKeepsTheVerdict()
    {
        QFETCH(bool, compaction);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("damaged.db"));
        // page and root are read from the fresh file so the damage lands on the table's own page.
        int page = 0, root = 0;
        {
            db::Connection c;
            c.Open(file, db::OpenMode::Create);
            c.ExecuteScript(QStringLiteral("CREATE TABLE t(v); INSERT INTO t VALUES('a row');"));
            page = c.scalar(QStringLiteral("PRAGMA page_size")).toInt();
            root = c.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='t'")).toInt();
        }
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Pages are numbered from 1, so the root page starts at (root - 1) * page bytes;
            // filling all of it with one repeated byte spoils the table.
            QVERIFY(f.seek(qint64(root - 1) * page));
            f.write(QByteArray(page, '\x5a'));
        }
        // The verdict is taken before the maintenance call so the error's cause can be compared
        // with it.
        const QString verdict = testdb::integrityCheck(file);
        try {
            if (compaction)
                db::Maintenance::compactInPlace(file, file + QStringLiteral(".tmp"));
            else
                db::Maintenance::backupInto(file, dir.filePath(QStringLiteral("replica.db")));
            QFAIL("a damaged file was copied");
        } catch (const AppError &e) {
            QCOMPARE(e.number(), db::RuntimeErr::GenericFailure);
            QCOMPARE(e.description(), QStringLiteral("数据文件已损坏。"));
            QVERIFY(e.cause());
            // The cause's text is the verdict without its first line, which names the main
            // database.
            QCOMPARE(QStringLiteral("*** in database main ***\n") + e.cause()->description(), verdict);
        }
    }

    // The folder that holds the database decides, by the type the mount table gives its file
    // system: a refused one is left exactly as it was, by opening, backup and compaction alike.
    void networkFileSystems_data()
    {
        // The refused rows are network file systems; the rest, including an empty type, must open.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("refused");
        for (const char *type : {"nfs", "nfs4", "cifs", "smb3", "9p", "ceph", "fuse.sshfs", "fuse.gvfsd-fuse", "fuse.rclone"})
            QTest::newRow(type) << QString::fromLatin1(type) << true;
        // Local FUSE file systems: encrypted folders, NTFS disks; and FUSE of no known subtype.
        for (const char *type : {"", "ext4", "xfs", "btrfs", "tmpfs", "overlay", "fuse.gocryptfs", "fuse.encfs", "fuseblk", "fuse"})
            QTest::newRow(*type ? type : "local") << QString::fromLatin1(type) << false;
    }
    void networkFileSystems()
    {
        QFETCH(QString, type);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        const QString file = data + QStringLiteral("/data.mdb");
        {
            db::Connection make;
            make.Open(file, db::OpenMode::Create);
            make.Execute(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY)"));
        }
        const auto before = testdb::folderContents(dir.path());
        // The hook reports type only for the data folder and an empty type for every other, so the
        // decision has to come from the database's own folder.
        db::LocalDisk::setFileSystemTypeForTesting([&](const QString &folder) { return folder == data ? type : QString(); });
        // Clears the hook again even when a check returns early.
        const auto restore = qScopeGuard([] { db::LocalDisk::setFileSystemTypeForTesting({}); });

        db::Connection c;
        // A type that isn't refused only has to open.
        if (!refused) {
            c.Open(file);
            QVERIFY(c.isOpen());
            return;
        }
        const QString cause = QStringLiteral("数据文件位于网络共享文件夹（%1），不能在此打开。请把程序文件夹放在本机的本地磁盘上。").arg(type);
        QVERIFY_RAISES_TEXT(c.Open(file), db::LocalDisk::NetworkFolder, cause);
        QVERIFY(!c.isOpen());
        QVERIFY_RAISES_TEXT(db::Maintenance::backupInto(file, dir.filePath(QStringLiteral("data_backup/data.mdb"))),
                            db::LocalDisk::NetworkFolder, cause);
        QVERIFY_RAISES_TEXT(db::Maintenance::compactInPlace(file, data + QStringLiteral("/temp.mdb")), db::LocalDisk::NetworkFolder, cause);
        // All three calls are refused before anything changes: the folder's contents match the
        // snapshot taken before.
        QCOMPARE(testdb::folderContents(dir.path()), before);
        // The backup replica may lie on a share: only the database's folder counts.
        db::LocalDisk::setFileSystemTypeForTesting([&](const QString &folder) { return folder == data ? QString() : type; });
        db::Maintenance::backupInto(file, dir.filePath(QStringLiteral("data_backup/data.mdb")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data_backup/data.mdb"))));
    }

    // Each row gives a device as major and minor numbers and the file system type expected for it,
    // empty when no line matches.
    void mountTable_data()
    {
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::addColumn<QString>("type");
        QTest::newRow("root disk") << 254u << 0u << "ext4";
        QTest::newRow("optional fields") << 0u << 52u << "fuse.gocryptfs";
        QTest::newRow("blank in mount point") << 0u << 60u << "fuse.sshfs";
        QTest::newRow("minor is a prefix of another") << 0u << 6u << "";
        QTest::newRow("not mounted") << 8u << 1u << "";
    }
    void mountTable()
    {
        QFETCH(uint, major);
        QFETCH(uint, minor);
        QFETCH(QString, type);
        // Lines follow the mount-info layout: the third field is major:minor, and the type comes
        // right after the lone "-" field. Optional fields such as shared:30 master:2 must be
        // skipped to reach it, and the octal escape \040 in a mount point must not shift the
        // fields. Device 0:6 must not match 0:60 or 0:61 by prefix.
        const QByteArray table =
            "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
            "28 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
            "61 28 0:52 / /home/ann/Private rw,nosuid,nodev shared:30 master:2 - fuse.gocryptfs /home/ann/.cipher rw,user_id=1000\n"
            "70 28 0:60 / /mnt/office\\040share rw,relatime - fuse.sshfs ann@files:/srv rw,user_id=0\n"
            "80 28 0:61 / /mnt/disk rw - fuseblk /dev/sdb1 rw\n";
        QCOMPARE(db::LocalDisk::mountType(table, major, minor), type);
    }

    // The real examination: the test folders, a local disk, and a tmpfs pass.
    void localFoldersPass()
    {
        // A folder that doesn't exist on this machine is skipped instead of failing.
        for (const QString &folder : {m_dir.path(), QDir::tempPath(), QStringLiteral("/dev/shm")}) {
            if (!QFileInfo(folder).isDir())
                continue;
            QVERIFY2(!db::LocalDisk::isNetwork(db::LocalDisk::fileSystemType(folder)), qPrintable(folder));
        }
        // require must accept the shared test file without raising.
        db::LocalDisk::require(m_dir.filePath(QStringLiteral("t.db")));
    }
};

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code for TstDb,
// which is defined in this .cpp.
QTEST_GUILESS_MAIN(TstDb)
#include "tst_db.moc"
