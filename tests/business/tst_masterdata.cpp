/*
 * Tests the master-data classes manufacturer, Supplier, employee and productDes, together with
 * their collection classes. It covers text-setter limits, employee dates, the GetData cache, Save
 * with its MAX_ID bookkeeping, product–maker links and collection queries. Helpers at the top work
 * on SharedConnection directly, so assertions can compare what an object reports with what its
 * table really holds. The generic checks are templates driven by kinds(), which maps each class
 * name to its table, key column, MAX_ID key and error codes. Each database slot builds a
 * TestFolder and calls connect() before any helper runs, because every helper goes through
 * SharedConnection.
 */
#include "asserts.h"
#include "clock.h"
#include "connection.h"
#include "dbtool.h"
#include "employee.h"
#include "errenum.h"
#include "manufacturer.h"
#include "productdes.h"
#include "query.h"
#include "supplier.h"
#include "testfolder.h"

#include <QtTest>
#include <functional>

using namespace biz;

namespace {

// Runs a one-value query and converts the result with QVariant::toInt, so a non-numeric result
// reads as 0.
int scalarInt(const QString &sql, const QVariantList &values = {})
{
    return SharedConnection().scalar(sql, values).toInt();
}
// Reads one class's counter from MAX_ID. checkSave expects it to move from 0 to 1 on the first
// insert and to stay at 1 on an update.
int maxIdOf(const QString &key)
{
    return scalarInt(QStringLiteral("SELECT maxID FROM MAX_ID WHERE tableName=?"), {key});
}
// The table name is concatenated into the SQL text, so only fixed names from this file are passed
// in.
int rowsOf(const QString &table)
{
    return scalarInt(QStringLiteral("SELECT count(*) FROM ") + table);
}
// Returns MAX_ID as sorted "name=value" strings, such as "Supplier=1". Comparing two snapshots
// shows exactly which counters moved between them.
QStringList maxIdRows()
{
    auto rs = db::query(SharedConnection(), QStringLiteral("SELECT tableName, maxID FROM MAX_ID ORDER BY tableName"));
    QStringList rows;
    for (; !rs->isEOF(); rs->MoveNext())
        rows << rs->text(QStringLiteral("tableName")) + QLatin1Char('=') + QString::number(rs->intValue(QStringLiteral("maxID")));
    return rows;
}

// A text property of one class, on an object of its own.
struct TextProp {
    // Calls the class's setter, which raises the class's error code for a refused value.
    std::function<void(const QString &)> set;
    std::function<QString()> get;
};
// Builds one default T behind a shared_ptr that both lambdas capture, so the object lives as long
// as either closure. Owner is deduced from the member pointers, which lets a member declared in a
// base class serve T.
template <class T, class Owner>
TextProp textProp(void (Owner::*setter)(const QString &), const QString &(Owner::*getter)() const)
{
    auto object = std::make_shared<T>();
    return {[object, setter](const QString &v) { ((*object).*setter)(v); },
            [object, getter] { return ((*object).*getter)(); }};
}
// For example, PROP(Supplier, Tel) gives the key "Supplier.Tel" and a factory that calls
// textProp<Supplier>(&Supplier::setTel, &Supplier::Tel). Each lookup builds a fresh object.
#define PROP(T, P) {QStringLiteral(#T "." #P), [] { return textProp<T>(&T::set##P, &T::P); }}
TextProp textPropOf(const QString &name)
{
    // Built once. The keys are the "Class.Property" strings that textSetters_data uses as its
    // property column.
    static const QHash<QString, std::function<TextProp()>> props = {
        PROP(manufacturer, Suo), PROP(manufacturer, Name), PROP(manufacturer, Address),
        PROP(manufacturer, JuridicalPerson), PROP(manufacturer, Linkman), PROP(manufacturer, Tel),
        PROP(manufacturer, ProduceLicenseCode), PROP(manufacturer, PermitCode), PROP(manufacturer, Remark),
        PROP(Supplier, Suo), PROP(Supplier, Name), PROP(Supplier, Address),
        PROP(Supplier, JuridicalPerson), PROP(Supplier, Linkman), PROP(Supplier, Tel),
        PROP(Supplier, ProduceLicenseCode), PROP(Supplier, PermitCode), PROP(Supplier, Remark),
        PROP(employee, Suo), PROP(employee, Name), PROP(employee, Job), PROP(employee, Diploma),
        PROP(employee, Tel), PROP(employee, Email), PROP(employee, Address), PROP(employee, Remark),
        PROP(productDes, Name), PROP(productDes, Suo), PROP(productDes, Stands),
        PROP(productDes, ProduceLicenseCode), PROP(productDes, RegisterCode), PROP(productDes, Remark),
        PROP(productDes, Unit),
    };
    // An unknown name trips the assert in debug builds. Otherwise value() returns an empty
    // std::function, and calling it throws std::bad_function_call.
    Q_ASSERT(props.contains(name));
    return props.value(name)();
}
#undef PROP

// Rows inserted behind the classes' backs, for GetData.
void insertMaker(int id, const QString &name)
{
    // Bypasses the class, so no validation runs and MAX_ID stays unchanged. The test alone chooses
    // the ID.
    SharedConnection().Execute(QStringLiteral("INSERT INTO manufacturer(manufacturerID, suo, name) VALUES(?, 'M', ?)"), {id, name});
}

// What the generic tests need to know of each class.
struct Kind {
    // maxIdKey is the tableName value in MAX_ID. saveText is the message expected alongside
    // AppErr::SaveErr.
    QString table, key, maxIdKey, saveText;
    // notFound is the code GetData raises for an ID without a row, and notFoundText is its
    // message.
    int notFound;
    QString notFoundText;
};
const QHash<QString, Kind> &kinds()
{
    // Keys follow the class names exactly ("Supplier", "employee"), and these are also the row
    // names in getDataCache_data.
    static const QHash<QString, Kind> k = {
        {"manufacturer", {"manufacturer", "manufacturerID", "Manufacturer", "生产商存盘出错",
                          ManufacturerErr::ekManufacturerNotFound, "该生产商不存在"}},
        {"Supplier", {"supplier", "supplierID", "Supplier", "供应商存盘出错", SupplierErr::ekSupplierNotFound, "该供应商不存在"}},
        {"employee", {"employee", "employeeID", "Employee", "员工存盘出错", EmployeeErr::ekEmployeeNoftFound, "该员工不存在"}},
        {"productDes", {"productDes", "productDesID", "ProductDes", "产品描述存盘出错",
                        ProductDesErr::ekProductDesNotFound, "该产品不存在"}},
    };
    return k;
}

// Inserts a row with that key and name straight into the table.
void insertRow(const QString &kind, int id, const QString &name)
{
    const Kind &k = kinds()[kind];
    // A productDes row needs a manufacturerID, so a maker with ID 1 is inserted first unless one
    // already exists. Repeated calls share it.
    if (kind == QLatin1String("productDes")) {
        if (scalarInt(QStringLiteral("SELECT count(*) FROM manufacturer WHERE manufacturerID=1")) == 0)
            insertMaker(1, QStringLiteral("maker"));
        SharedConnection().Execute(QStringLiteral("INSERT INTO productDes(productDesID, suo, name, manufacturerID) VALUES(?, 'P', ?, 1)"),
                                   {id, name});
        return;
    }
    // The other three tables share the suo and name columns, so only the table and key names
    // differ.
    SharedConnection().Execute(QStringLiteral("INSERT INTO %1(%2, suo, name) VALUES(?, 'S', ?)").arg(k.table, k.key), {id, name});
}

// A valid new object of each kind, ready to save; a product gets a saved maker.
template <class T>
std::shared_ptr<T> newValid(const QString &suo, const QString &name)
{
    // Only suo and name are set, the two fields whose setters refuse empty text.
    auto o = std::make_shared<T>();
    o->setSuo(suo);
    o->setName(name);
    // setManufacturer accepts only a saved maker (see productMaker), so a maker is built and saved
    // first. Every productDes built here therefore also advances the Manufacturer counter.
    if constexpr (std::is_same_v<T, productDes>) {
        auto maker = newValid<manufacturer>(QStringLiteral("MK"), QStringLiteral("maker"));
        maker->Save();
        o->setManufacturer(maker);
    }
    return o;
}

template <class T>
void checkGetData(const QString &kind)
{
    const Kind &k = kinds()[kind];
    insertRow(kind, 1, QStringLiteral("first"));
    insertRow(kind, 2, QStringLiteral("second"));
    T o;
    o.GetData(1);
    QVERIFY(o.IsGetData());
    QCOMPARE(o.ID(), 1);
    // Renames row 1 in the table, so a second read of ID 1 would show "changed".
    SharedConnection().Execute(QStringLiteral("UPDATE %1 SET name='changed' WHERE %2=1").arg(k.table, k.key));
    o.GetData(1);
    QCOMPARE(o.Name(), QStringLiteral("first")); // same ID: not read again
    o.GetData(2);
    QCOMPARE(o.Name(), QStringLiteral("second"));
    // The missing ID 99 raises the class's not-found error. ID and name stay those of row 2.
    QVERIFY_RAISES_TEXT(o.GetData(99), k.notFound, k.notFoundText);
    QCOMPARE(o.ID(), 2);
    QCOMPARE(o.Name(), QStringLiteral("second"));
    T fresh;
    // A failure on a never-loaded object leaves IsGetData false.
    QVERIFY_RAISES(fresh.GetData(99), k.notFound);
    QVERIFY(!fresh.IsGetData());
}

template <class T>
void checkSave(const QString &kind)
{
    const Kind &k = kinds()[kind];
    // The suo " ab " is stored as "AB" (trimmed, upper-cased), while the remark keeps its blanks
    // (checked below).
    auto o = newValid<T>(QStringLiteral(" ab "), QStringLiteral("one"));
    o->setRemark(QStringLiteral(" note "));
    // Taken after newValid, so for productDes the maker it saved is already counted here.
    QStringList others = maxIdRows();
    o->Save();
    QCOMPARE(o->ID(), 1);
    QCOMPARE(maxIdOf(k.maxIdKey), 1);
    // The expected snapshot is the earlier one with only this class's counter moved from 0 to 1.
    others.replace(others.indexOf(k.maxIdKey + QStringLiteral("=0")), k.maxIdKey + QStringLiteral("=1"));
    QCOMPARE(maxIdRows(), others); // only the class's own row moves on

    // With ID 1 already set, Save updates the row: the counter and the row count both stay at 1.
    o->setName(QStringLiteral("two"));
    o->Save();
    QCOMPARE(maxIdOf(k.maxIdKey), 1);
    QCOMPARE(rowsOf(k.table), 1);
    T back;
    back.GetData(1);
    QCOMPARE(back.Suo(), QStringLiteral("AB"));
    QCOMPARE(back.Name(), QStringLiteral("two"));
    QCOMPARE(back.Remark(), QStringLiteral(" note "));

    // A row the database refuses: nothing written, MAX_ID as it was.
    SharedConnection().Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.name='bad' "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(k.table));
    // Built before the snapshot, because newValid saves a maker for productDes and that save would
    // move MAX_ID.
    auto bad = newValid<T>(QStringLiteral("B"), QStringLiteral("bad"));
    const QStringList before = maxIdRows();
    QVERIFY_RAISES_TEXT(bad->Save(), AppErr::SaveErr, k.saveText);
    // After a failed insert the object still has ID 0, and no counter has moved.
    QCOMPARE(bad->ID(), 0);
    QCOMPARE(maxIdRows(), before);
    QCOMPARE(rowsOf(k.table), 1);

    // An ID without a row: nothing is inserted.
    auto ghost = newValid<T>(QStringLiteral("G"), QStringLiteral("ghost"));
    // An ID with no row makes Save attempt an update of nothing. This is reported as SaveErr, and
    // no row is inserted.
    ghost->setID(42);
    QVERIFY_RAISES_TEXT(ghost->Save(), AppErr::SaveErr, k.saveText);
    QCOMPARE(rowsOf(k.table), 1);
}

template <class C, class T>
void checkCollection(const QString &kind, const QStringList &members)
{
    // Before any query a registered name hands out nothing.
    C list;
    for (const QString &m : members)
        QVERIFY(!list.GetDataMember(m));
    // On an empty table the count is 0, yet the recordset is open and already at EOF.
    list.GetAll();
    QCOMPARE(list.Count(), 0);
    QVERIFY(list.Recordset() && list.Recordset()->isOpen());
    QVERIFY(list.Recordset()->isEOF());

    // On a fresh database these get IDs 1, 2 and 3. Their suos are shaped for the GetBySuo checks
    // below.
    newValid<T>(QStringLiteral("AB1"), QStringLiteral("one"))->Save();
    newValid<T>(QStringLiteral("ABCDEF"), QStringLiteral("two"))->Save();
    newValid<T>(QStringLiteral("XY"), QStringLiteral("three"))->Save();
    // Two calls in a row still give 3 items, because each call replaces the list rather than
    // appending.
    list.GetAll();
    list.GetAll();
    QCOMPARE(list.Count(), 3); // the second call's list only
    // Item takes either a position, where 1 gives ID 1 here, or the key as text.
    QCOMPARE(list.Item(1)->ID(), 1);
    QCOMPARE(list.Item(QStringLiteral("3"))->ID(), 3);
    QVERIFY(!list.Item(2)->IsGetData()); // items carry only their ID
    // After loading, the recordset sits on its first record.
    QCOMPARE(list.Recordset()->AbsolutePosition(), 1);

    // Every registered name hands out the result set as it is, without running it again.
    const auto all = list.GetDataMember(QStringLiteral("All"));
    QCOMPARE(all, list.Recordset());
    // A fourth row saved after the query. The data members still show 3 records because no query
    // has run since.
    newValid<T>(QStringLiteral("ZZ"), QStringLiteral("four"))->Save();
    for (const QString &m : members)
        QCOMPARE(list.GetDataMember(m), all);
    QCOMPARE(all->RecordCount(), 3);
    list.GetAll();
    QCOMPARE(list.Count(), 4);
    // An empty name gives null. Names are case-sensitive, so "all" is refused, and another
    // collection's name is refused too.
    QVERIFY(!list.GetDataMember(QString()));
    QVERIFY_RAISES_TEXT(list.GetDataMember(QStringLiteral("all")), AppErr::UnkownErr, "请求的数据成员没有找到");
    QVERIFY_RAISES(list.GetDataMember(QStringLiteral("Qry_CusBySuo")), AppErr::UnkownErr);

    // The typed code is trimmed; the query matches it.
    list.GetBySuo(QStringLiteral(" abcdef "));
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.Item(1)->ID(), 2);
    QCOMPARE(list.GetDataMember(QStringLiteral("All"))->RecordCount(), 1);
    QCOMPARE(list.Recordset()->intValue(kinds()[kind].key), 2);
    // "ab" matches both "AB1" and "ABCDEF", so the suo is matched from its start and without
    // regard to case.
    list.GetBySuo(QStringLiteral("ab"));
    QCOMPARE(list.Count(), 2);
    // No match still leaves an open, empty recordset.
    list.GetBySuo(QStringLiteral("Q"));
    QCOMPARE(list.Count(), 0);
    QVERIFY(list.Recordset()->isOpen());
}

} // namespace

// Each `_data` slot fills rows for the slot of the same name. The others open their own database.
class TstMasterData : public QObject {
    Q_OBJECT
    FixedClock m_clock; // "today" is one fixed day for every case
private slots:
    void textSetters_data()
    {
        // property is a textPropOf key, stored is the expected getter result, and error is the
        // expected code, 0 meaning the value is accepted.
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("error");
        // Gives a string of exactly n copies of one fixed character, so each limit is tested at n
        // and n+1.
        const auto chars = [](int n) { return QString(n, QChar(0x5382)); };
        // 28 characters, 25 of them letters, and it is stored unchanged. " " + chars(26) + " " is
        // refused, so a remark's length is counted without its outer blanks, but the blanks are
        // kept.
        const QString remark25 = QStringLiteral("  ") + QString(25, QLatin1Char('r')) + QLatin1Char(' ');
        auto row = [](const QString &prop, const QString &value, const QString &stored, int error) {
            // The row name carries the untrimmed length, for example "Supplier.Name refused 21".
            QTest::newRow(qPrintable(prop + QLatin1Char(' ') + (error ? QStringLiteral("refused ") : QString()) + QString::number(value.size())))
                << prop << value << stored << error;
        };

        // The two units share their fields, each with its own numbers.
        struct Unit { QString cls; int suoEmpty, suoOver, nameEmpty, nameOver, address, juridical, linkman, tel, licence, permit; };
        using M = ManufacturerErr;
        using Su = SupplierErr;
        // manufacturer and Supplier share every field and limit, so both get the same rows with
        // their own codes.
        const Unit units[] = {
            {"manufacturer.", M::ekSuoEmpty, M::ekSuoOver, M::ekNameEmpty, M::ekNameOver, M::ekAddressOver,
             M::ekJuridicalPersonOver, M::ekLinkmanOver, M::ekTelOver, M::ekProduceLicenseCodeOver, M::ekPermitCodeOver},
            {"Supplier.", Su::ekSuoEmpty, Su::ekSuoOver, Su::ekNameEmpty, Su::ekNameOver, Su::ekAddressOver,
             Su::ekJuridicalPersonOver, Su::ekLinkmanOver, Su::ekTelOver, Su::ekProduceLicenseCodeOver, Su::ekPermitCodeOver},
        };
        for (const Unit &u : units) {
            // A suo is trimmed and upper-cased, allows up to 6 characters, and counts as empty
            // when blank only.
            row(u.cls + "Suo", " ab1 ", "AB1", 0);
            row(u.cls + "Suo", "abcdef", "ABCDEF", 0);
            row(u.cls + "Suo", "abcdefg", "", u.suoOver);
            row(u.cls + "Suo", "   ", "", u.suoEmpty);
            // A name allows 20 characters after trimming.
            row(u.cls + "Name", " " + chars(20) + " ", chars(20), 0);
            row(u.cls + "Name", chars(21), "", u.nameOver);
            row(u.cls + "Name", "", "", u.nameEmpty);
            // An empty address is accepted. Only its length is limited.
            row(u.cls + "Address", "", "", 0);
            row(u.cls + "Address", chars(21), "", u.address);
            row(u.cls + "JuridicalPerson", chars(5), chars(5), 0);
            row(u.cls + "JuridicalPerson", chars(6), "", u.juridical);
            row(u.cls + "Linkman", chars(6), "", u.linkman);
            row(u.cls + "Tel", chars(21), "", u.tel);
            row(u.cls + "ProduceLicenseCode", "  " + chars(20) + "  ", chars(20), 0);
            row(u.cls + "ProduceLicenseCode", chars(21), "", u.licence);
            row(u.cls + "PermitCode", chars(21), "", u.permit);
            row(u.cls + "Remark", remark25, remark25, 0);
            row(u.cls + "Remark", " " + chars(26) + " ", "", AppErr::RemarkOver);
        }

        using E = EmployeeErr;
        row("employee.Suo", " ab1 ", "AB1", 0);
        row("employee.Suo", "abcdef", "ABCDEF", 0);
        row("employee.Suo", "abcdefg", "", E::ekSuoOver);
        row("employee.Suo", "   ", "", E::ekSuoEmpty);
        // Employee limits are tighter than a unit's: 5 for the name, 6 for the job.
        row("employee.Name", " " + chars(5) + " ", chars(5), 0);
        row("employee.Name", chars(6), "", E::ekNameOver);
        // A single blank is empty once trimmed.
        row("employee.Name", " ", "", E::ekNameEmpty);
        row("employee.Job", chars(6), chars(6), 0);
        row("employee.Job", chars(7), "", E::ekJobOver);
        row("employee.Diploma", chars(6), "", E::ekDiplomaOver);
        row("employee.Tel", chars(21), "", E::ekTelOver);
        row("employee.Email", chars(21), "", E::ekEmailOver);
        row("employee.Address", chars(21), "", E::ekAddressOver);
        row("employee.Remark", remark25, remark25, 0);
        row("employee.Remark", chars(26), "", AppErr::RemarkOver);

        using P = ProductDesErr;
        // A product name allows 15 characters. The other productDes limits below follow the same n
        // / n+1 pattern.
        row("productDes.Name", chars(15), chars(15), 0);
        row("productDes.Name", chars(16), "", P::ekNameOver);
        row("productDes.Name", "  ", "", P::ekNameEmpty);
        row("productDes.Suo", " abcdef ", "ABCDEF", 0);
        row("productDes.Suo", "abcdefg", "", P::ekSuoOver);
        row("productDes.Suo", "", "", P::ekSuoEmpty);
        row("productDes.Stands", chars(10), chars(10), 0);
        row("productDes.Stands", chars(11), "", P::ekStandsOver);
        row("productDes.ProduceLicenseCode", chars(21), "", P::ekProduceLicenseCodeOver);
        row("productDes.RegisterCode", " " + chars(20) + " ", chars(20), 0);
        row("productDes.RegisterCode", chars(21), "", P::ekRegisterCodeOver);
        row("productDes.Remark", remark25, remark25, 0);
        row("productDes.Remark", chars(26), "", AppErr::RemarkOver);
        // The unit keeps its blanks, and they count.
        row("productDes.Unit", chars(5), chars(5), 0);
        // " kg " is 4 characters with its blanks and is kept as is. " " + chars(4) + " " is 6 and
        // refused, while chars(5) is accepted, so the limit is 5 counting blanks.
        row("productDes.Unit", " kg ", " kg ", 0);
        row("productDes.Unit", " " + chars(4) + " ", "", P::ekUnitOver);
    }
    void textSetters()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QFETCH(int, error);
        TextProp p = textPropOf(property);
        if (error == 0) {
            p.set(value);
            QCOMPARE(p.get(), stored);
        } else {
            // "OLD" is valid for every property listed with an error, so the refused value can be
            // checked against it afterwards.
            p.set(QStringLiteral("OLD"));
            // Ensures the expected text is not empty, so the text check cannot pass on an empty
            // message.
            QVERIFY(!errorMessage(error).isEmpty());
            QVERIFY_RAISES_TEXT(p.set(value), error, errorMessage(error));
            QCOMPARE(p.get(), QStringLiteral("OLD")); // a refused value leaves the old one
        }
    }

    // Freshly constructed objects start with ID 0, null dates, false flags and empty text.
    void newObjectsAreEmpty()
    {
        employee e;
        QCOMPARE(e.ID(), 0);
        QVERIFY(e.Birthday().isNull() && e.EmployDate().isNull());
        QVERIFY(!e.Marriage() && !e.IsGo() && !e.IsGetData());
        productDes p;
        QCOMPARE(p.ExpLimit(), qint16(0));
        QVERIFY(p.Unit().isEmpty());
        manufacturer m;
        QVERIFY(m.Suo().isEmpty() && m.ProduceLicenseCode().isEmpty());
    }

    void employeeDates_data()
    {
        QTest::addColumn<bool>("employDate");
        QTest::addColumn<QDate>("value");
        QTest::addColumn<bool>("accepted");
        // Rows are relative to db::today, so only "tomorrow" lies in the future. A null QDate is
        // accepted as no date.
        const QDate today = db::today();
        for (bool employDate : {false, true}) {
            const char *field = employDate ? "EmployDate" : "Birthday";
            QTest::addRow("%s today", field) << employDate << today << true;
            QTest::addRow("%s past", field) << employDate << QDate(1970, 5, 1) << true;
            QTest::addRow("%s zero", field) << employDate << QDate() << true;
            QTest::addRow("%s tomorrow", field) << employDate << today.addDays(1) << false;
        }
    }
    void employeeDates()
    {
        QFETCH(bool, employDate);
        QFETCH(QDate, value);
        QFETCH(bool, accepted);
        employee e;
        const QDate old(2000, 1, 2);
        // One lambda pair serves both date fields, chosen by the row's employDate flag.
        auto set = [&](const QDate &d) { employDate ? e.setEmployDate(d) : e.setBirthday(d); };
        auto get = [&] { return employDate ? e.EmployDate() : e.Birthday(); };
        set(old);
        if (accepted) {
            set(value);
            QCOMPARE(get(), value);
        } else {
            const int err = employDate ? EmployeeErr::ekEmployDateOver : EmployeeErr::ekBirthdayOver;
            QVERIFY_RAISES_TEXT(set(value), err, employDate ? "雇佣日期错误" : "出生日期错误");
            QCOMPARE(get(), old);
        }
    }

    void getDataCache_data()
    {
        QTest::addColumn<QString>("kind");
        // One row per kind. save_data and collections_data reuse these rows.
        for (const char *k : {"manufacturer", "Supplier", "employee", "productDes"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void getDataCache()
    {
        QFETCH(QString, kind);
        TestFolder folder;
        folder.connect();
        // Only one branch matches, so an unrecognised kind runs no checks.
        if (kind == "manufacturer") checkGetData<manufacturer>(kind);
        if (kind == "Supplier") checkGetData<Supplier>(kind);
        if (kind == "employee") checkGetData<employee>(kind);
        if (kind == "productDes") checkGetData<productDes>(kind);
    }

    void save_data() { getDataCache_data(); }
    void save()
    {
        QFETCH(QString, kind);
        TestFolder folder;
        folder.connect();
        if (kind == "manufacturer") checkSave<manufacturer>(kind);
        if (kind == "Supplier") checkSave<Supplier>(kind);
        if (kind == "employee") checkSave<employee>(kind);
        if (kind == "productDes") checkSave<productDes>(kind);
    }

    void unitColumnsRoundTrip()
    {
        TestFolder folder;
        folder.connect();
        // Every column of a unit lands where it belongs; Null columns read as empty text.
        SharedConnection().Execute(QStringLiteral("INSERT INTO supplier(supplierID, suo, name) VALUES(5, 'S', 'n')"));
        Supplier s;
        s.GetData(5);
        // Null columns read back as empty text.
        QVERIFY(s.Tel().isEmpty() && s.Remark().isEmpty());
        s.setAddress(QStringLiteral("addr"));
        s.setJuridicalPerson(QStringLiteral("jp"));
        s.setLinkman(QStringLiteral("lk"));
        s.setTel(QStringLiteral("tel"));
        s.setProduceLicenseCode(QStringLiteral("plc"));
        s.setPermitCode(QStringLiteral("pc"));
        s.Save();
        auto rs = db::query(SharedConnection(), QStringLiteral("SELECT * FROM supplier WHERE supplierID=5"));
        QCOMPARE(rs->text("address"), QStringLiteral("addr"));
        QCOMPARE(rs->text("juridicalPerson"), QStringLiteral("jp"));
        QCOMPARE(rs->text("linkman"), QStringLiteral("lk"));
        QCOMPARE(rs->text("tel"), QStringLiteral("tel"));
        QCOMPARE(rs->text("produceLicenseCode"), QStringLiteral("plc"));
        QCOMPARE(rs->text("permitCode"), QStringLiteral("pc"));
        // The Null remark was read as empty text and is written back as empty text, not as Null.
        QCOMPARE(rs->text("remark"), QString()); // a Null remark goes back as empty text, not Null
        QVERIFY(!rs->isNull("remark"));
        Supplier back;
        back.GetData(5);
        QCOMPARE(back.ProduceLicenseCode(), QStringLiteral("plc"));
        QCOMPARE(back.PermitCode(), QStringLiteral("pc"));
    }

    void employeeRow()
    {
        TestFolder folder;
        folder.connect();
        employee e;
        e.setSuo(QStringLiteral("zs"));
        e.setName(QStringLiteral("张三"));
        e.setEmployDate(QDate(2001, 3, 4));
        e.setMarriage(true);
        e.setIsGo(true);
        e.setJob(QStringLiteral("job"));
        e.setDiploma(QStringLiteral("dip"));
        e.setTel(QStringLiteral("tel"));
        e.setEmail(QStringLiteral("a@b"));
        e.setAddress(QStringLiteral("addr"));
        e.setRemark(QStringLiteral(" r "));
        e.Save();
        // No birthday: Null in the table, the zero date in the object.
        QVERIFY(SharedConnection().scalar(QStringLiteral("SELECT birthday IS NULL FROM employee")).toBool());
        // Dates are stored as "yyyy-MM-dd hh:mm:ss" text. The birthday, never set, stays Null.
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT employDate FROM employee")).toString(),
                 QStringLiteral("2001-03-04 00:00:00"));
        employee back;
        back.GetData(e.ID());
        QVERIFY(back.Birthday().isNull());
        QCOMPARE(back.EmployDate(), QDate(2001, 3, 4));
        QVERIFY(back.Marriage() && back.IsGo());
        QCOMPARE(back.Job() + back.Diploma() + back.Tel() + back.Email() + back.Address(), QStringLiteral("jobdiptela@baddr"));
        QCOMPARE(back.Remark(), QStringLiteral(" r "));

        // Loaded and saved again: every value written back as read, the zero date as Null.
        back.setEmployDate(QDate());
        back.setMarriage(false);
        back.Save();
        QVERIFY(SharedConnection().scalar(QStringLiteral("SELECT employDate IS NULL AND birthday IS NULL AND marriage=0 AND isGo=1 "
                                                         "AND remark=' r ' FROM employee")).toBool());
        // A zero date stored as text by older data reads as none too.
        SharedConnection().Execute(QStringLiteral("UPDATE employee SET birthday='1899-12-30 00:00:00'"));
        employee old;
        old.GetData(e.ID());
        QVERIFY(old.Birthday().isNull());
    }

    void productFields()
    {
        TestFolder folder;
        folder.connect();
        auto maker = newValid<manufacturer>(QStringLiteral("MK"), QStringLiteral("maker"));
        maker->Save();
        // Covers zero, a negative value and the largest qint16. Each pass saves a new product, so
        // they get IDs 1 to 3.
        for (qint16 limit : {qint16(0), qint16(-5), qint16(32767)}) {
            productDes p;
            p.setSuo(QStringLiteral("p"));
            p.setName(QStringLiteral("product"));
            p.setManufacturer(maker);
            p.setExpLimit(limit);
            // The unit keeps its blanks through Save and GetData.
            p.setUnit(QStringLiteral(" 盒 "));
            p.setStands(QStringLiteral("st"));
            p.setProduceLicenseCode(QStringLiteral("plc"));
            p.setRegisterCode(QStringLiteral("rc"));
            p.Save();
            productDes back;
            back.GetData(p.ID());
            QCOMPARE(back.ExpLimit(), limit);
            QCOMPARE(back.Unit(), QStringLiteral(" 盒 "));
            QCOMPARE(back.Stands() + back.ProduceLicenseCode() + back.RegisterCode(), QStringLiteral("stplcrc"));
        }
        // A value the 16-bit field cannot hold is refused, not cut.
        SharedConnection().Execute(QStringLiteral("UPDATE productDes SET ExpLimit=40000 WHERE productDesID=1"));
        productDes big;
        QVERIFY_RAISES(big.GetData(1), db::RuntimeErr::Overflow);
        QVERIFY(!big.IsGetData());
    }

    void productMaker()
    {
        TestFolder folder;
        folder.connect();
        insertMaker(1, QStringLiteral("first maker"));
        insertMaker(2, QStringLiteral("second maker"));
        // Products 1 and 2 point to different makers, inserted behind the class.
        SharedConnection().Execute(QStringLiteral("INSERT INTO productDes(productDesID, suo, name, manufacturerID) VALUES(1, 'A', 'a', 1), (2, 'B', 'b', 2)"));

        // Loaded on first use, then held.
        productDes p;
        p.GetData(1);
        // The first call loads the maker. Later calls return the same shared_ptr without reading
        // again, so the rename below is not seen.
        auto maker = p.manufacturer();
        QVERIFY(maker->IsGetData());
        QCOMPARE(maker->Name(), QStringLiteral("first maker"));
        SharedConnection().Execute(QStringLiteral("UPDATE manufacturer SET name='renamed' WHERE manufacturerID=1"));
        QCOMPARE(p.manufacturer(), maker);
        QCOMPARE(p.manufacturer()->Name(), QStringLiteral("first maker"));

        // Another product in the same object brings its own maker.
        p.GetData(2);
        QCOMPARE(p.manufacturer()->ID(), 2);
        QCOMPARE(p.manufacturer()->Name(), QStringLiteral("second maker"));

        // Only a saved maker can be set; a refused one leaves the reference.
        QVERIFY_RAISES_TEXT(p.setManufacturer(nullptr), ProductDesErr::ekManufacturerNotFound, "没有指定产品的生产商");
        QVERIFY_RAISES(p.setManufacturer(std::make_shared<manufacturer>()), ProductDesErr::ekManufacturerNotFound);
        QCOMPARE(p.manufacturer()->ID(), 2);

        // A maker set by ID only is loaded inside Save, and its ID written.
        auto byId = std::make_shared<manufacturer>();
        byId->setID(1);
        p.setManufacturer(byId);
        QVERIFY(!byId->IsGetData());
        p.Save();
        QVERIFY(byId->IsGetData());
        QCOMPARE(scalarInt(QStringLiteral("SELECT manufacturerID FROM productDes WHERE productDesID=2")), 1);

        // A maker ID naming no row: the maker's own error when read, SaveErr when saved.
        auto gone = std::make_shared<manufacturer>();
        gone->setID(77);
        p.setManufacturer(gone);
        QVERIFY_RAISES_TEXT(p.manufacturer(), ManufacturerErr::ekManufacturerNotFound, "该生产商不存在");
        QVERIFY_RAISES_TEXT(p.Save(), AppErr::SaveErr, "产品描述存盘出错");
        QCOMPARE(scalarInt(QStringLiteral("SELECT manufacturerID FROM productDes WHERE productDesID=2")), 1);

        // A new product without a maker: not found when read, nothing written when saved.
        productDes orphan;
        orphan.setSuo(QStringLiteral("o"));
        orphan.setName(QStringLiteral("orphan"));
        QVERIFY_RAISES(orphan.manufacturer(), ManufacturerErr::ekManufacturerNotFound);
        // Save of a new product without a maker writes no row, assigns no ID and leaves the
        // ProductDes counter at 0.
        QVERIFY_RAISES_TEXT(orphan.Save(), AppErr::SaveErr, "产品描述存盘出错");
        QCOMPARE(orphan.ID(), 0);
        QCOMPARE(rowsOf(QStringLiteral("productDes")), 2);
        QCOMPARE(maxIdOf(QStringLiteral("ProductDes")), 0);
    }

    void collections_data() { getDataCache_data(); }
    void collections()
    {
        QFETCH(QString, kind);
        TestFolder folder;
        folder.connect();
        // Besides "All" and the by-suo query, Employees and ProductDess answer to report names.
        // checkCollection expects each of them to hand out the same recordset.
        if (kind == "manufacturer")
            checkCollection<Manufacturers, manufacturer>(kind, {"All", "Qry_ManuBySuo"});
        if (kind == "Supplier")
            checkCollection<Suppliers, Supplier>(kind, {"All", "Qry_SupBySuo"});
        if (kind == "employee")
            checkCollection<Employees, employee>(kind, {"All", "Qry_EmpBySuo", "SaleInfoByMonth", "SaleInfoByQuarter",
                                                        "OrderCountAndSaleSumTotal"});
        if (kind == "productDes")
            checkCollection<ProductDess, productDes>(kind, {"All", "Qry_ProDesBySuo", "SaledProductSumTotalByMonth",
                                                            "SaledProductAmountTotalByMonth", "SaledProductSumTotalByQuarter",
                                                            "SaledProductSumTotalAndAmountTotal", "EnterProductsSumTotalByMonth",
                                                            "EnterProductsAmountTotalByMonth", "EnterProductSumTotalAndAmountTotal"});
    }
};

// Runs the test object under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstMasterData)
#include "tst_masterdata.moc"
