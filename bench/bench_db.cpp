// The data layer against raw prepared SQLite on the same files, the raw side on a handle
// opened as the program opens its database: loading a large result set (the same statement
// through the data layer and straight through SQLite), the memory that result set holds (in
// bytes per row, against the same rows held by hand in one buffer), saving new customers one
// by one (on a copy of the file; both files must then hold the same customers), and
// quick-code lookups (the customer list's against a hand-written statement from the table).
// Reads and the memory check first that both sides give the same rows.
#include "businessbench.h"
#include "connection.h"
#include "customer.h"
#include "databasebuilder.h"
#include "dbtool.h"
#include "programfolder.h"
#include "query.h"
#include "rawsqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <sqlite3.h>

namespace {

constexpr int kCustomerCount = 100000;


void bindText(sqlite3_stmt *s, int i, const QString &text)
{
    const QByteArray t = text.toUtf8();
    sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

QString code(QRandomGenerator &rng, int letters)
{
    QString s;
    for (int i = 0; i < letters; ++i)
        s += QChar(u'A' + rng.bounded(26));
    return s;
}

// One customer's texts, about 83 bytes of UTF-8 in all.
QStringList customerTexts(QRandomGenerator &rng, int i)
{
    return {code(rng, 6), QStringLiteral("华东医疗器械%1").arg(i, 6, 10, QLatin1Char('0')),
            QStringLiteral("上海市长宁路%1号").arg(i % 1000), QStringLiteral("李明"), QStringLiteral("王芳"),
            QStringLiteral("021-%1").arg(60000000 + i), QStringLiteral("3101%1").arg(i, 8, 10, QLatin1Char('0')), QString()};
}

const QByteArray kInsertCustomer =
    "INSERT INTO customer(customerID, suo, name, address, juridicalPerson, linkman, tel, permitCode, remark) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";

void fillCustomers(const QString &path, int count)
{
    Raw raw(path);
    raw.exec("BEGIN");
    sqlite3_stmt *ins = raw.prepare(kInsertCustomer);
    QRandomGenerator rng(7);
    for (int i = 1; i <= count; ++i) {
        const QStringList t = customerTexts(rng, i);
        sqlite3_bind_int(ins, 1, i);
        for (int c = 0; c < t.size(); ++c)
            bindText(ins, c + 2, t[c]);
        raw.run(ins);
    }
    sqlite3_finalize(ins);
    raw.exec("UPDATE MAX_ID SET maxID=(SELECT max(customerID) FROM customer) WHERE tableName='Customer'");
    raw.exec("COMMIT");
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

void line(const char *name, double project, double raw, const QString &extra = {})
{
    std::printf("%s: project=%.4f raw=%.4f ratio=%.2f%s\n", name, project, raw, project / raw,
                extra.isEmpty() ? "" : qPrintable(QLatin1Char(' ') + extra));
    std::fflush(stdout);
}

// Resident memory of the process, in bytes.
size_t residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? size_t(fields[1].toLongLong()) * 4096 : 0;
}

// A statement's rows held by hand, as compactly as plain code keeps them: one buffer holding,
// value after value, SQLite's type and then a whole number or real in 8 bytes, or a text's
// length in 4 bytes and its UTF-8 bytes; where each row starts.
struct HeldRows {
    std::vector<char> bytes;
    std::vector<size_t> starts;

    HeldRows(const Raw &raw, sqlite3_stmt *s)
    {
        const int columns = sqlite3_column_count(s);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            starts.push_back(bytes.size());
            for (int c = 0; c < columns; ++c) {
                const int type = sqlite3_column_type(s, c);
                bytes.push_back(char(type));
                if (type == SQLITE_INTEGER) {
                    put(sqlite3_column_int64(s, c));
                } else if (type == SQLITE_FLOAT) {
                    put(sqlite3_column_double(s, c));
                } else if (type != SQLITE_NULL) {
                    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
                    const qint32 size = sqlite3_column_bytes(s, c);
                    put(size);
                    bytes.insert(bytes.end(), text, text + size);
                }
            }
        }
        if (rc != SQLITE_DONE || sqlite3_reset(s) != SQLITE_OK)
            raw.fail();
    }

    // Every row's values as the check compares them.
    Rows texts(int columns) const
    {
        Rows rows;
        for (const size_t start : starts) {
            const char *p = bytes.data() + start;
            QStringList row;
            for (int c = 0; c < columns; ++c) {
                const int type = *p++;
                if (type == SQLITE_INTEGER) {
                    row << numberText(db::Currency::fromInt(get<qint64>(p)));
                } else if (type == SQLITE_FLOAT) {
                    row << numberText(db::Currency::fromDouble(get<double>(p)));
                } else if (type == SQLITE_NULL) {
                    row << kNull;
                } else {
                    const qint32 size = get<qint32>(p);
                    row << QString::fromUtf8(p, size);
                    p += size;
                }
            }
            rows << row;
        }
        return rows;
    }

private:
    template <class T>
    void put(T v)
    {
        const char *b = reinterpret_cast<const char *>(&v);
        bytes.insert(bytes.end(), b, b + sizeof v);
    }
    template <class T>
    static T get(const char *&p)
    {
        T v;
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
        return v;
    }
};

// Each side runs five times on warm caches; the best run of each counts.
void resultSets(const QString &path)
{
    const QByteArray sql = "SELECT * FROM customer";
    Raw raw(path, Raw::Open::AsProgram);
    db::Connection conn;
    conn.Open(path);
    const Side rawSide = rawRows(raw, sql);
    rawSide(nullptr);

    const Side project = [&](Rows *out) {
        auto rs = db::query(conn, QString::fromLatin1(sql));
        if (out)
            *out = rowsOf(rs);
    };
    const qsizetype rows = sameRows("recordset_load", project, rawSide);
    double best = 1e9, bestRaw = 1e9;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer t;
        t.start();
        rawSide(nullptr);
        bestRaw = std::min(bestRaw, seconds(t));
        t.restart();
        project(nullptr);
        best = std::min(best, seconds(t));
    }
    line("recordset_load", best, bestRaw, QStringLiteral("rows=%1").arg(rows));

    // What the result set holds in memory against the same rows held by hand: each the growth
    // of the process's resident memory, with the memory freed on the way given back before and
    // after, so that only what stays held counts.
    sqlite3_stmt *s = raw.prepare(sql);
    const int columns = sqlite3_column_count(s);
    sameRows("recordset_memory", [&](Rows *out) { *out = rowsOf(db::query(conn, QString::fromLatin1(sql))); },
             [&](Rows *out) { *out = HeldRows(raw, s).texts(columns); });
    const auto held = [](const auto &make) {
        malloc_trim(0);
        const size_t before = residentBytes();
        auto rows = make();
        malloc_trim(0);
        return std::pair(std::move(rows), double(residentBytes() - before));
    };
    const auto [recordset, projectBytes] = held([&] { return db::query(conn, QString::fromLatin1(sql)); });
    const auto [byHand, rawBytes] = held([&] { return HeldRows(raw, s); });
    sqlite3_finalize(s);
    const int rowCount = recordset->RecordCount();
    const double perRow = projectBytes / rowCount, rawPerRow = rawBytes / byHand.starts.size();
    const double text = conn.scalar(QStringLiteral(
        "SELECT avg(length(CAST(suo AS BLOB)) + length(CAST(name AS BLOB)) + length(CAST(address AS BLOB))"
        " + length(CAST(juridicalPerson AS BLOB)) + length(CAST(linkman AS BLOB)) + length(CAST(tel AS BLOB))"
        " + length(CAST(permitCode AS BLOB)) + coalesce(length(CAST(remark AS BLOB)), 0)) FROM customer")).toDouble();
    std::printf("recordset_memory: project=%.0fB/row raw=%.0fB/row ratio=%.2f text_bytes_per_row=%.0f rows=%d\n", perRow,
                rawPerRow, perRow / rawPerRow, text, rowCount);
}

// The customers of a file, every column, in ID order: each row its values as text.
QStringList savedCustomers(const QString &path)
{
    Raw raw(path);
    sqlite3_stmt *s = raw.prepare("SELECT customerID, suo, name, address, juridicalPerson, linkman, tel, permitCode, "
                                  "quote(remark) FROM customer ORDER BY customerID");
    QStringList rows;
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)));
        rows << row.join(QLatin1Char('|'));
    }
    sqlite3_finalize(s);
    return rows;
}

// Customer.Save of new customers, one save each, against the same writes by raw prepared
// statements in one transaction per customer, on a copy of the file opened as the program
// opens it. Both files must then hold the same customers.
void saves(const QString &rawPath, int count, bool cpuOnly, const char *name)
{
    Raw raw(rawPath, Raw::Open::AsProgram);
    biz::SharedDBTool() = std::make_unique<biz::DBTool>();
    biz::SharedDBTool()->OpenConnection();
    if (cpuOnly) {
        raw.exec("PRAGMA synchronous=OFF");
        biz::SharedConnection().Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    }

    QRandomGenerator rng(11);
    QVector<QStringList> texts;
    for (int i = 0; i < count; ++i)
        texts << customerTexts(rng, i);

    QElapsedTimer t;
    t.start();
    for (const QStringList &c : std::as_const(texts)) {
        biz::Customer cus;
        cus.setSuo(c[0]);
        cus.setName(c[1]);
        cus.setAddress(c[2]);
        cus.setJuridicalPerson(c[3]);
        cus.setLinkman(c[4]);
        cus.setTel(c[5]);
        cus.setPermitCode(c[6]);
        cus.setRemark(c[7]);
        cus.Save();
    }
    const double project = seconds(t);

    sqlite3_stmt *begin = raw.prepare("BEGIN IMMEDIATE");
    sqlite3_stmt *commit = raw.prepare("COMMIT");
    // The last ID read, then counted up by a plain update: cheaper than reading it back from
    // the update (RETURNING).
    sqlite3_stmt *get = raw.prepare("SELECT maxID FROM MAX_ID WHERE tableName=?");
    sqlite3_stmt *next = raw.prepare("UPDATE MAX_ID SET maxID=maxID+1 WHERE tableName=?");
    sqlite3_stmt *ins = raw.prepare(kInsertCustomer);
    t.restart();
    for (const QStringList &c : std::as_const(texts)) {
        raw.run(begin);
        bindText(get, 1, QStringLiteral("Customer"));
        bindText(next, 1, QStringLiteral("Customer"));
        sqlite3_bind_int64(ins, 1, raw.run(get) + 1);
        raw.run(next);
        for (int k = 0; k < c.size(); ++k)
            bindText(ins, k + 2, c[k]);
        raw.run(ins);
        raw.run(commit);
    }
    const double rawTime = seconds(t);
    for (sqlite3_stmt *s : {begin, commit, get, next, ins})
        sqlite3_finalize(s);
    const QString programPath = biz::SharedConnection().path();
    biz::SharedDBTool()->CloseDBConnection();
    if (savedCustomers(programPath) != savedCustomers(rawPath)) {
        std::fprintf(stderr, "%s: the raw side saved other customers than the program\n", name);
        std::exit(1);
    }
    line(name, project, rawTime, QStringLiteral("saves=%1").arg(count));
}

// 2,000 quick-code lookups of the customer list, one pass over them on each side.
void quickCodes(const QString &path)
{
    biz::SharedDBTool() = std::make_unique<biz::DBTool>();
    biz::SharedDBTool()->OpenConnection();
    QRandomGenerator rng(3);
    QStringList codes;
    for (int i = 0; i < 2000; ++i)
        codes << code(rng, 3);

    const Side project = [&](Rows *out) {
        for (const QString &c : std::as_const(codes)) {
            biz::Customers list;
            list.GetBySuo(c);
            if (out)
                *out += rowsOf(list.Recordset());
        }
    };
    Raw raw(path, Raw::Open::AsProgram);
    const RawStatement s = prepared(raw, kCustomersBySuo);
    const Side rawSide = [&](Rows *out) {
        for (const QString &c : std::as_const(codes))
            readRows(raw, bound(s.get(), {c}), out);
    };
    const qsizetype found = sameRows("quick_code", project, rawSide);

    QElapsedTimer t;
    t.start();
    project(nullptr);
    const double projectTime = seconds(t) / codes.size();
    t.restart();
    rawSide(nullptr);
    const double rawTime = seconds(t) / codes.size();
    biz::SharedDBTool()->CloseDBConnection();
    line("quick_code", projectTime * 1000, rawTime * 1000,
         QStringLiteral("ms_per_lookup=%1 customers=%2 rows_per_lookup=%3 rows=%4")
             .arg(projectTime * 1000, 0, 'f', 3)
             .arg(kCustomerCount)
             .arg(double(found) / codes.size(), 0, 'f', 1)
             .arg(found));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    db::DatabaseBuilder::build(dir.path());
    db::ProgramFolder::setForTesting(dir.path());
    const QString path = dir.filePath(QStringLiteral("data/data.mdb"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.mdb"));
    QFile::copy(path, fresh);

    // Arguments choose groups ("saves", "reads"); none runs all.
    const QStringList groups = app.arguments().mid(1);
    if (groups.isEmpty() || groups.contains(QLatin1String("saves"))) {
        // Saves on empty tables, the program's file against a copy of it.
        const QString rawCopy = dir.filePath(QStringLiteral("raw.mdb"));
        QFile::copy(fresh, rawCopy);
        saves(rawCopy, 10000, true, "customer_save_cpu");
        saves(rawCopy, 1000, false, "customer_save");
    }
    if (groups.isEmpty() || groups.contains(QLatin1String("reads")) || groups.contains(QLatin1String("load"))) {
        // Reads over 100,000 customers.
        QFile::remove(path);
        QFile::copy(fresh, path);
        fillCustomers(path, kCustomerCount);
        resultSets(path);
        if (!groups.contains(QLatin1String("load")))
            quickCodes(path);
    }
    return 0;
}
