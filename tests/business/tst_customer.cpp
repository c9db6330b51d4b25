/*
 * Checks the Customer business object and its Customers list. Setters trim, upper-case or cap
 * their text and refuse bad values with numbered errors. GetData reads one row and skips a repeat
 * read of the same ID. Save inserts while the ID is 0 and overwrites afterwards, and a failed save
 * leaves the table, MAX_ID and the ID untouched. The list covers its queries, keys and item
 * access. Tests that touch the database first build a TestFolder and connect it, so each starts
 * from an empty customer table with MAX_ID at 0. The setter and itemList tests need no database.
 */
#include "asserts.h"
#include "connection.h"
#include "customer.h"
#include "dbtool.h"
#include "errenum.h"
#include "testfolder.h"

#include <QtTest>

using namespace biz;

namespace {
// Runs a single-value query on the shared connection and reads the result as an int; the tests use
// it for row counts and for the Customer counter in MAX_ID.
int scalarInt(const QString &sql)
{
    return SharedConnection().scalar(sql).toInt();
}
// Saves a customer with only Suo and Name set. On an empty folder the Nth call gets ID N, which
// the ID checks in collectionQueries rely on.
std::shared_ptr<Customer> newCustomer(const QString &suo, const QString &name)
{
    auto c = std::make_shared<Customer>();
    c->setSuo(suo);
    c->setName(name);
    c->Save();
    return c;
}
} // namespace

class TstCustomer : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a property name, the text passed to its setter, what the getter must then
    // return, and the error number the setter must raise (0 for none).
    void setters_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("error");
        // Strings of 20 and 21 copies of one character: s20 is accepted whole and s21 refused, so
        // the 20-character limits are counted in QString characters, not in encoded bytes.
        const QString s20(20, QChar(0x5BA2)), s21(21, QChar(0x5BA2));
        // Suo is trimmed and then upper-cased, so " ab1 " is stored as "AB1"; six letters are the
        // most it accepts.
        QTest::newRow("suo trimmed, upper") << "Suo" << " ab1 " << "AB1" << 0;
        QTest::newRow("suo 6") << "Suo" << "abcdef" << "ABCDEF" << 0;
        QTest::newRow("suo 7") << "Suo" << "abcdefg" << "" << int(CustomerErr::ekSuoOver);
        // Blanks alone trim to nothing, so this row gets the empty error rather than being stored.
        QTest::newRow("suo blanks") << "Suo" << "   " << "" << int(CustomerErr::ekSuoEmpty);
        QTest::newRow("name 20") << "Name" << s20 << s20 << 0;
        QTest::newRow("name 21") << "Name" << s21 << "" << int(CustomerErr::ekNameOver);
        QTest::newRow("name empty") << "Name" << "" << "" << int(CustomerErr::ekNameEmpty);
        // An empty Address is accepted, unlike an empty Name.
        QTest::newRow("address empty") << "Address" << "" << "" << 0;
        QTest::newRow("address 21") << "Address" << s21 << "" << int(CustomerErr::ekAddressOver);
        // Legal person and linkman both refuse six characters.
        QTest::newRow("legal person 6") << "JuridicalPerson" << "123456" << "" << int(CustomerErr::ekJuridicalPersonOver);
        // Linkman is trimmed but keeps its case.
        QTest::newRow("linkman trimmed") << "Linkman" << "  ab  " << "ab" << 0;
        QTest::newRow("linkman 6") << "Linkman" << "123456" << "" << int(CustomerErr::ekLinkmanOver);
        QTest::newRow("tel 21") << "Tel" << s21 << "" << int(CustomerErr::ekTelOver);
        QTest::newRow("permit 21") << "PermitCode" << s21 << "" << int(CustomerErr::ekPermitCodeOver);
        // Remark is stored as given, blanks included: 2 + 25 + 1 = 28 characters pass while 26
        // plain ones fail, so the 25-character limit is checked on the trimmed text. The overlong
        // case raises the shared AppErr::RemarkOver, not a customer error.
        QTest::newRow("remark 25 with blanks") << "Remark" << "  " + QString(25, QLatin1Char('r')) + " "
                                               << "  " + QString(25, QLatin1Char('r')) + " " << 0;
        QTest::newRow("remark 26") << "Remark" << QString(26, QLatin1Char('r')) << "" << int(AppErr::RemarkOver);
    }
    // Finds the property's setter and getter as member pointers, so one test body serves every
    // row.
    void setters()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QFETCH(int, error);
        using Setter = void (Customer::*)(const QString &);
        using Getter = const QString &(Customer::*)() const;
        // Static, so the table is built once and reused for all rows.
        static const QHash<QString, QPair<Setter, Getter>> props = {
            {"Suo", {&Customer::setSuo, &Customer::Suo}},
            {"Name", {&Customer::setName, &Customer::Name}},
            {"Address", {&Customer::setAddress, &Customer::Address}},
            {"JuridicalPerson", {&Customer::setJuridicalPerson, &Customer::JuridicalPerson}},
            {"Linkman", {&Customer::setLinkman, &Customer::Linkman}},
            {"Tel", {&Customer::setTel, &Customer::Tel}},
            {"PermitCode", {&Customer::setPermitCode, &Customer::PermitCode}},
            {"Remark", {&Customer::setRemark, &Customer::Remark}},
        };
        Customer c;
        // QHash::value returns null member pointers for an unknown name, so every row's property
        // must be a key of props.
        const auto [set, get] = props.value(property);
        // With error 0 the setter must accept the value and the getter return its stored form.
        // Otherwise the field is first set to OLD, so the test can show that a refused value does
        // not overwrite it.
        if (error == 0) {
            (c.*set)(value);
            QCOMPARE((c.*get)(), stored);
        } else {
            (c.*set)(QStringLiteral("OLD"));
            // Also compares the message with the text errorMessage gives for that error number.
            QVERIFY_RAISES_TEXT((c.*set)(value), error, errorMessage(error));
            QCOMPARE((c.*get)(), QStringLiteral("OLD")); // a refused value leaves the old one
        }
    }

    // GetData loads a row by ID and keeps it. A second call for the same ID does not read the
    // table again, so a change made underneath is only seen once the object has moved to another
    // ID.
    void getDataCachesOneRow()
    {
        TestFolder folder;
        folder.connect();
        // Row 1 has a Null address and row 2 a text one, for the Null check and for switching IDs.
        SharedConnection().Execute(QStringLiteral("INSERT INTO customer(customerID, suo, name, address) VALUES(1, 'A', 'first', NULL), (2, 'B', 'second', 'x')"));
        Customer c;
        c.GetData(1);
        QVERIFY(c.IsGetData());
        QCOMPARE(c.Address(), QString()); // Null reads as empty text
        SharedConnection().Execute(QStringLiteral("UPDATE customer SET name='changed' WHERE customerID=1"));
        c.GetData(1);
        QCOMPARE(c.Name(), QStringLiteral("first")); // same ID: not read again
        c.GetData(2);
        QCOMPARE(c.Name(), QStringLiteral("second"));
        // A missing ID raises ekCustomerNotFound and leaves the object as it was, still holding
        // row 2.
        QVERIFY_RAISES_TEXT(c.GetData(99), CustomerErr::ekCustomerNotFound, "该客户不存在");
        QCOMPARE(c.ID(), 2);
        QCOMPARE(c.Name(), QStringLiteral("second"));

        // A Null column is saved back as empty text.
        Customer first;
        first.GetData(1);
        // Saving the loaded row writes the empty address back, so the column goes from Null to
        // empty text, as the IS NOT NULL check below shows.
        first.Save();
        QCOMPARE(SharedConnection().scalar(QStringLiteral("SELECT address FROM customer WHERE customerID=1")).toString(), QString());
        QVERIFY(SharedConnection().scalar(QStringLiteral("SELECT address IS NOT NULL FROM customer WHERE customerID=1")).toBool());
    }

    // The first Save of an object with ID 0 takes ID 1 from the MAX_ID counter and inserts. The
    // second updates that row, so the counter and the row count both stay at 1.
    void saveInsertsThenOverwrites()
    {
        TestFolder folder;
        folder.connect();
        Customer c;
        c.setSuo(QStringLiteral("kh"));
        c.setName(QStringLiteral("客户一"));
        c.setRemark(QStringLiteral(" note "));
        c.Save();
        QCOMPARE(c.ID(), 1);
        QCOMPARE(scalarInt(QStringLiteral("SELECT maxID FROM MAX_ID WHERE tableName='Customer'")), 1);
        // Only Tel changes here; the reread below shows the earlier fields survive the update.
        c.setTel(QStringLiteral("123"));
        c.Save();
        QCOMPARE(scalarInt(QStringLiteral("SELECT maxID FROM MAX_ID WHERE tableName='Customer'")), 1);
        QCOMPARE(scalarInt(QStringLiteral("SELECT count(*) FROM customer")), 1);
        Customer back;
        back.GetData(1);
        // Suo comes back upper-cased and Remark with its blanks, as the setters stored them.
        QCOMPARE(back.Suo(), QStringLiteral("KH"));
        QCOMPARE(back.Tel(), QStringLiteral("123"));
        QCOMPARE(back.Remark(), QStringLiteral(" note "));
    }

    void failedSaveChangesNothing()
    {
        TestFolder folder;
        folder.connect();
        // An ID without a row: nothing is inserted.
        Customer ghost;
        // With a nonzero ID, Save updates an existing row; there is no row 42, so it raises
        // SaveErr and inserts nothing.
        ghost.setID(42);
        ghost.setSuo(QStringLiteral("G"));
        QVERIFY_RAISES_TEXT(ghost.Save(), AppErr::SaveErr, "客户存盘出错");
        QCOMPARE(scalarInt(QStringLiteral("SELECT count(*) FROM customer")), 0);

        // A row the database refuses: MAX_ID stays, the ID returns to 0.
        SharedConnection().Execute(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON customer WHEN NEW.name='bad' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        Customer bad;
        bad.setSuo(QStringLiteral("B"));
        bad.setName(QStringLiteral("bad"));
        // The trigger aborts only this insert. After the failure both the object's ID and MAX_ID
        // must be back at 0, so no number is used up.
        QVERIFY_RAISES_TEXT(bad.Save(), AppErr::SaveErr, "客户存盘出错");
        QCOMPARE(bad.ID(), 0);
        QCOMPARE(scalarInt(QStringLiteral("SELECT maxID FROM MAX_ID WHERE tableName='Customer'")), 0);
        QCOMPARE(scalarInt(QStringLiteral("SELECT count(*) FROM customer")), 0);
    }

    void collectionQueries()
    {
        TestFolder folder;
        folder.connect();
        Customers all;
        // On an empty table GetAll still opens a recordset, which stands at EOF with no items.
        all.GetAll();
        QCOMPARE(all.Count(), 0);
        QVERIFY(all.Recordset() && all.Recordset()->isOpen());
        QVERIFY(all.Recordset()->isEOF());

        newCustomer(QStringLiteral("AB1"), QStringLiteral("one"));
        newCustomer(QStringLiteral("AC"), QStringLiteral("two"));
        newCustomer(QStringLiteral("XY"), QStringLiteral("three"));
        all.GetAll();
        // A second GetAll replaces the list rather than appending to it: Count is 3, not 6.
        all.GetAll();
        QCOMPARE(all.Count(), 3); // the second call's list only
        // Item takes either a 1-based position or the ID as a string key.
        QCOMPARE(all.Item(1)->ID(), 1);
        QCOMPARE(all.Item(QStringLiteral("3"))->ID(), 3);
        // Items hold only their ID until GetData is called on them.
        QVERIFY(!all.Item(2)->IsGetData()); // items carry only their ID
        // After the list is built, the recordset is back on its first record.
        QCOMPARE(all.Recordset()->AbsolutePosition(), 1);

        // Items are those of the query whatever a grid does to the result set before they are
        // first asked for; the list keys them as it would have from the start.
        Customers later;
        later.GetAll();
        // Sorting the recordset before any item is asked for leaves the items and their positions
        // as the query gave them: Item(1) is still ID 1.
        later.Recordset()->setSort(QStringLiteral("customerID DESC"));
        auto listed = std::make_shared<Customer>();
        listed->setID(2);
        // ID 2 is already keyed, so another object with that ID is refused.
        QVERIFY_RAISES(later.Add(listed), db::RuntimeErr::KeyAlreadyAssociated);
        auto added = std::make_shared<Customer>();
        added->setID(9);
        later.Add(added);
        QCOMPARE(later.Count(), 4);
        QCOMPARE(later.Item(1)->ID(), 1);
        QCOMPARE(later.Item(4), added);
        // Removing key "1" moves the rest down one place.
        later.Remove(QStringLiteral("1"));
        QCOMPARE(later.Item(1)->ID(), 2);

        // The text is trimmed before matching, and " a " finds the two customers whose Suo starts
        // with A (AB1 and AC), not XY.
        all.GetBySuo(QStringLiteral(" a "));
        QCOMPARE(all.Count(), 2);
        // The member name is matched exactly: an empty name yields null and a differently cased
        // one raises UnkownErr.
        QCOMPARE(all.GetDataMember(QStringLiteral("All"))->RecordCount(), 2);
        QVERIFY(!all.GetDataMember(QString()));
        QVERIFY_RAISES_TEXT(all.GetDataMember(QStringLiteral("all")), AppErr::UnkownErr, "请求的数据成员没有找到");

        // A grid binding again sees a customer saved after the query.
        Customers list;
        list.GetAll();
        newCustomer(QStringLiteral("NEW"), QStringLiteral("four"));
        // The member counts the customer saved after GetAll: 4 rows, not 3.
        QCOMPARE(list.GetDataMember(QStringLiteral("All"))->RecordCount(), 4);

        Customers none;
        // Before any query, there is no recordset to hand out.
        QVERIFY(!none.GetDataMember(QStringLiteral("All")));
    }

    void itemList()
    {
        Customers list;
        // A new Customer has ID 0, so the second Add clashes on key "0".
        list.Add(std::make_shared<Customer>());
        QVERIFY_RAISES(list.Add(std::make_shared<Customer>()), db::RuntimeErr::KeyAlreadyAssociated);
        QCOMPARE(list.Count(), 1);
        // With one item, position 2 is out of range, while a key that was never added raises
        // InvalidProcedureCall instead.
        QVERIFY_RAISES(list.Item(2), db::RuntimeErr::SubscriptOutOfRange);
        QVERIFY_RAISES(list.Item(QStringLiteral("7")), db::RuntimeErr::InvalidProcedureCall);
        auto c = std::make_shared<Customer>();
        c->setID(7);
        list.Add(c);
        // Removing key "0" leaves only c, now at position 1.
        list.Remove(QStringLiteral("0"));
        QCOMPARE(list.Count(), 1);
        QCOMPARE(list.Item(1), c);
        // The range-for visits every item; only ID 7 is left, so the sum is 7.
        int seen = 0;
        for (const auto &item : list)
            seen += item->ID();
        QCOMPARE(seen, 7);
    }
};

// The tests need no GUI, so they run under a core application.
QTEST_GUILESS_MAIN(TstCustomer)
#include "tst_customer.moc"
