/*
 * Exercises the operator, role, fund-state and company business objects against a new test
 * database. Each database slot builds a TestFolder and connects it, so SharedConnection and the
 * helpers below read and write that folder's database until the slot returns. Data-driven slots
 * pair a _data table with a body that looks the property up in a table of member-function
 * pointers, so one body covers each setter. Setter rows check that a refused value leaves the old
 * value in place. Save and login slots read the operator table directly, so they see hashes and
 * row counts rather than what the objects report.
 */
#include "asserts.h"
#include "company.h"
#include "connection.h"
#include "dbtool.h"
#include "entityref.h"
#include "errenum.h"
#include "fundstate.h"
#include "operator.h"
#include "passwordhash.h"
#include "recordset.h"
#include "role.h"
#include "testfolder.h"

#include <QtTest>

using namespace biz;

namespace {
// Runs one query on the shared connection and returns its single value; the values bind to the ?
// placeholders in order, so codes holding quotes never become part of the SQL text.
QVariant scalar(const QString &sql, const QVariantList &values = {})
{
    return SharedConnection().scalar(sql, values);
}
// Reads the password column as stored, past Operator, so a test can tell a hash from clear text or
// empty text.
QString storedPassword(const QString &code)
{
    return scalar(QStringLiteral("SELECT password FROM operator WHERE operatorID=?"), {code}).toString();
}
// Counts the rows for a code; save slots use it to show that a second Save updates the row instead
// of adding one.
int rowsOf(const QString &code)
{
    return scalar(QStringLiteral("SELECT count(*) FROM operator WHERE operatorID=?"), {code}).toInt();
}
// Builds a role holding only its number, with no read, so tests can also pass numbers that have no
// row, as 9 below.
std::shared_ptr<role> roleNumbered(qint16 id)
{
    auto r = std::make_shared<role>();
    r->setID(id);
    return r;
}
// Goes through the business object so the password takes the same hashing path as in the
// application; each setter checks its argument first, so a bad value throws before Save is
// reached.
void saveOperator(const QString &code, const QString &name, const QString &password, qint16 roleId)
{
    Operator op;
    op.setID(code);
    op.setName(name);
    op.setPassword(password);
    op.setRole(roleNumbered(roleId));
    op.Save();
}
} // namespace

class TstOperators : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the property, the text passed in, the text expected back and an error number;
    // 0 means the value must be accepted and read back as the third column. Lengths count
    // characters, not bytes: five Chinese characters pass a name and six fail.
    void operatorSetters_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("error");
        QTest::newRow("name 5 trimmed") << "Name" << "  张三李四王  " << "张三李四王" << 0;
        QTest::newRow("name 6") << "Name" << "张三李四王五" << "" << int(OperatorErr::ekNameOver);
        QTest::newRow("name blanks") << "Name" << "   " << "" << int(OperatorErr::ekNameEmpty);
        QTest::newRow("password trimmed") << "Password" << " abc " << "abc" << 0;
        QTest::newRow("password 7") << "Password" << "abcdefg" << "" << int(OperatorErr::ekPasswordOver);
        // Blanks are trimmed before the length check, so six letters inside blanks still fit where
        // seven do not.
        QTest::newRow("password 6 in blanks") << "Password" << "  abcdef " << "abcdef" << 0;
        QTest::newRow("password empty") << "Password" << "" << "" << int(OperatorErr::ekPasswordEmpty);
        QTest::newRow("password with a NUL") << "Password" << QStringLiteral("ab") + QChar(0) << "" << 13;
        QTest::newRow("code trimmed") << "ID" << "  op1 " << "op1" << 0;
        // An empty code is accepted and stored empty; only name and password rows have an
        // emptiness error here.
        QTest::newRow("code empty") << "ID" << "" << "" << 0;
    }
    void operatorSetters()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QFETCH(int, error);
        using Setter = void (Operator::*)(const QString &);
        using Getter = const QString &(Operator::*)() const;
        // Maps each property name to its setter and getter so one body drives every row; an
        // unknown name would give null pointers, so the names must match the rows above.
        static const QHash<QString, QPair<Setter, Getter>> props = {
            {"ID", {&Operator::setID, &Operator::ID}},
            {"Name", {&Operator::setName, &Operator::Name}},
            {"Password", {&Operator::setPassword, &Operator::Password}},
        };
        Operator op;
        const auto [set, get] = props.value(property);
        // Accepted values must come back exactly as the third column, trimmed where the setter
        // trims.
        if (error == 0) {
            (op.*set)(value);
            QCOMPARE((op.*get)(), stored);
        } else {
            (op.*set)(QStringLiteral("OLD"));
            // For 13 the expected text is written out here; every other number takes its text from
            // errorMessage.
            QVERIFY_RAISES_TEXT((op.*set)(value), error, error == 13 ? QStringLiteral("类型不匹配") : errorMessage(error));
            QCOMPARE((op.*get)(), QStringLiteral("OLD"));
        }
    }

    void roles()
    {
        // Role lookups read the role table, so these slots need a connected folder; its roles 1
        // and 2 carry the descriptions checked below.
        TestFolder folder;
        folder.connect();
        Operator op;
        QVERIFY_RAISES_TEXT(op.role(), RoleErr::ekRoleNotFound, "该操作员级别不存在"); // number 0
        // A null role and a role whose number was never set are refused at set time, while an
        // unknown nonzero number passes setRole and only fails when read, as at the end.
        QVERIFY_RAISES_TEXT(op.setRole(nullptr), OperatorErr::ekRoleEmpty, "没有指定操作员的级别");
        QVERIFY_RAISES(op.setRole(std::make_shared<role>()), OperatorErr::ekRoleEmpty);

        auto given = roleNumbered(2);
        op.setRole(given);
        QCOMPARE(op.role(), given); // the caller's object, not a copy
        // The description is there on the caller's object without an explicit GetData on it.
        QCOMPARE(given->RoleDes(), QStringLiteral("系统管理员"));
        SharedConnection().Execute(QStringLiteral("UPDATE role SET roleDes='管理' WHERE roleID=2"));
        QCOMPARE(op.role()->RoleDes(), QStringLiteral("管理")); // read again on every get

        role r;
        r.GetData(1);
        QCOMPARE(r.ID(), qint16(1));
        QCOMPARE(r.RoleDes(), QStringLiteral("普通操作员"));
        // A failed GetData throws and leaves the number loaded before in place, which the check
        // two lines down confirms.
        QVERIFY_RAISES(r.GetData(3), RoleErr::ekRoleNotFound);
        QVERIFY_RAISES(r.GetData(65537), RoleErr::ekRoleNotFound); // would wrap to 1 in 16 bits
        QCOMPARE(r.ID(), qint16(1));

        op.setRole(roleNumbered(9)); // no such role: refused only when read
        QVERIFY_RAISES(op.role(), RoleErr::ekRoleNotFound);
    }

    void fundStates()
    {
        TestFolder folder;
        folder.connect();
        FundState state;
        state.GetData(5);
        // GetData marks the object as loaded; a second GetData for the same number on a loaded
        // object reads nothing, so the update below stays invisible.
        QVERIFY(state.IsGetData());
        QCOMPARE(state.StateDes(), QStringLiteral("未收"));
        // Both rows 3 and 5 are changed, so any read of either number would show the new text.
        SharedConnection().Execute(QStringLiteral("UPDATE fundState SET stateDes='changed' WHERE fundStateID IN (3, 5)"));
        state.GetData(5);
        QCOMPARE(state.StateDes(), QStringLiteral("未收")); // read once

        state.setID(3);
        QCOMPARE(state.StateDes(), QStringLiteral("未收")); // the number only
        state.GetData(3);
        QCOMPARE(state.StateDes(), QStringLiteral("未收")); // loaded and equal: nothing read

        FundState other;
        QVERIFY_RAISES_TEXT(other.GetData(7), FundStateErr::ekItemNotFound, "该选项不存在");
        // A missing number throws and the object stays not loaded.
        QVERIFY(!other.IsGetData());
    }

    void login_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ok");
        // Codes are trimmed and matched regardless of case, but passwords are compared exactly, so
        // a trailing blank or another case fails.
        QTest::newRow("right") << "admin" << "admin" << true;
        QTest::newRow("code in blanks") << "  admin " << "admin" << true;
        QTest::newRow("code in other case") << "ADMIN" << "admin" << true; // the column ignores case
        QTest::newRow("password with a blank") << "admin" << "admin " << false;
        QTest::newRow("password in other case") << "admin" << "ADMIN" << false;
        QTest::newRow("wrong password") << "admin" << "admim" << false;
        QTest::newRow("empty password") << "admin" << "" << false;
        QTest::newRow("another's password") << "admin" << "pw2" << false;
        QTest::newRow("other operator") << "op2" << "pw2" << true;
        QTest::newRow("unknown code") << "nobody" << "admin" << false;
        // Quote tricks in either field must fail, while the o'k row below must succeed, so real
        // codes and passwords holding quotes still work.
        QTest::newRow("injected password") << "admin" << "' OR ''='" << false;
        QTest::newRow("injected code") << "' OR ''='" << "' OR ''='" << false;
        QTest::newRow("injected code comment") << "admin'--" << "x" << false;
        // A row written with a clear-text password cannot be opened with that text; Login only
        // accepts what verifies as a stored hash.
        QTest::newRow("stored in the clear") << "plain" << "abc" << false;
        QTest::newRow("quotes in code and password") << "o'k" << "p'w" << true;
        // A trailing NUL is not dropped before comparison, neither in the password nor in the
        // code.
        QTest::newRow("password with a NUL after it") << "admin" << QStringLiteral("admin") + QChar(0) << false;
        QTest::newRow("code with a NUL after it") << QStringLiteral("admin") + QChar(0) << "admin" << false;
    }
    void login()
    {
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(bool, ok);
        TestFolder folder;
        folder.connect();
        // Each row runs in a new folder, so these operators are created again for every row; admin
        // comes with the new database.
        saveOperator(QStringLiteral("op2"), QStringLiteral("二"), QStringLiteral("pw2"), 1);
        saveOperator(QStringLiteral("o'k"), QStringLiteral("引号"), QStringLiteral("p'w"), 1);
        // Written past Operator so the password column holds the text itself.
        SharedConnection().Execute(QStringLiteral("INSERT INTO operator VALUES('plain', '明文', 'abc', 1)"));
        // Login is called through an unrelated object, and the checks after it show it neither
        // loads nor renames that object.
        Operator any;
        any.setName(QStringLiteral("无关"));
        QCOMPARE(any.Login(code, password), ok);
        QCOMPARE(any.Name(), QStringLiteral("无关")); // reads only its arguments
        QVERIFY(!any.IsGetData());
    }

    void getData()
    {
        TestFolder folder;
        folder.connect();
        // The first operator of a new database is stored hashed.
        QVERIFY(db::PasswordHash::looksHashed(storedPassword(QStringLiteral("admin"))));
        // verify takes the typed text and the stored value; it succeeds here for the default admin
        // password.
        QVERIFY(db::PasswordHash::verify(QStringLiteral("admin"), storedPassword(QStringLiteral("admin"))));

        Operator op;
        // A typed password set before GetData must be cleared by the load.
        op.setPassword(QStringLiteral("typed"));
        // The code is trimmed before the lookup, so the blanks do not stop the match.
        op.GetData(QStringLiteral(" admin "));
        QVERIFY(op.IsGetData());
        QCOMPARE(op.ID(), QStringLiteral("admin"));
        QCOMPARE(op.Name(), QStringLiteral("管理员"));
        QCOMPARE(op.Password(), QString()); // the stored hash is never handed out
        QCOMPARE(op.role()->ID(), qint16(2));

        // Failed lookups, the quote trick included, throw and keep everything loaded before, as
        // the three checks after them show.
        QVERIFY_RAISES_TEXT(op.GetData(QStringLiteral("nobody")), OperatorErr::ekOperatorNotFound, "该操作员不存在");
        QVERIFY_RAISES(op.GetData(QStringLiteral("' OR ''='")), OperatorErr::ekOperatorNotFound);
        QCOMPARE(op.ID(), QStringLiteral("admin"));
        QCOMPARE(op.Name(), QStringLiteral("管理员"));
        QCOMPARE(op.role()->ID(), qint16(2));

        // Documents hold their operator by code and load it on first use.
        EntityRef<Operator, QString> ref;
        // setKey stores only the code; get() returns an Operator loaded for it, here recognised by
        // its name.
        ref.setKey(QStringLiteral("admin"));
        QCOMPARE(ref.get()->Name(), QStringLiteral("管理员"));
    }

    void save()
    {
        TestFolder folder;
        folder.connect();
        // The code is given with blanks and stored trimmed, so rowsOf finds op1.
        saveOperator(QStringLiteral(" op1 "), QStringLiteral("甲"), QStringLiteral("pw1"), 1);
        QCOMPARE(rowsOf(QStringLiteral("op1")), 1);
        const QString firstHash = storedPassword(QStringLiteral("op1"));
        // The stored text differs from the typed one and Login still verifies against it, so a
        // hash was written.
        QVERIFY(firstHash != QStringLiteral("pw1"));
        QVERIFY(Operator::Login(QStringLiteral("op1"), QStringLiteral("pw1")));

        // Loaded and saved without a new password: the hash stays as it is.
        Operator loaded;
        loaded.GetData(QStringLiteral("op1"));
        loaded.setName(QStringLiteral("乙"));
        // loaded holds no password since GetData cleared it, and Save must then keep the column as
        // it is.
        loaded.Save();
        QCOMPARE(storedPassword(QStringLiteral("op1")), firstHash);
        QVERIFY(Operator::Login(QStringLiteral("op1"), QStringLiteral("pw1")));
        QVERIFY(loaded.IsGetData());

        // A new object for an existing code, no password typed: the stored one stays too.
        Operator fresh;
        fresh.setID(QStringLiteral("op1"));
        fresh.setName(QStringLiteral("丙"));
        fresh.setRole(roleNumbered(2));
        fresh.Save();
        // The new name and role are written while the hash stays unchanged.
        QCOMPARE(storedPassword(QStringLiteral("op1")), firstHash);

        // A new password replaces the old one; name and role go with it; still one row.
        loaded.setPassword(QStringLiteral("pw2"));
        loaded.setRole(roleNumbered(2));
        loaded.Save();
        QCOMPARE(rowsOf(QStringLiteral("op1")), 1);
        QVERIFY(Operator::Login(QStringLiteral("op1"), QStringLiteral("pw2")));
        QVERIFY(!Operator::Login(QStringLiteral("op1"), QStringLiteral("pw1")));
        QVERIFY(db::PasswordHash::looksHashed(storedPassword(QStringLiteral("op1"))));
        Operator back;
        back.GetData(QStringLiteral("op1"));
        // The name from loaded's save replaces the one fresh wrote, since the later Save writes
        // name and role over the whole row.
        QCOMPARE(back.Name(), QStringLiteral("乙"));
        QCOMPARE(back.role()->ID(), qint16(2));

        // Saving the same typed password twice hashes the text, never the stored hash.
        loaded.Save();
        QVERIFY(Operator::Login(QStringLiteral("op1"), QStringLiteral("pw2")));

        // Never given a password: empty text, which no password opens.
        Operator bare;
        bare.setID(QStringLiteral("bare"));
        bare.setName(QStringLiteral("空"));
        bare.setRole(roleNumbered(1));
        // A new code with no password typed is written with empty text, not with a hash of the
        // empty string.
        bare.Save();
        QCOMPARE(storedPassword(QStringLiteral("bare")), QString());
        // Empty stored text opens with no input, not even an empty password.
        QVERIFY(!Operator::Login(QStringLiteral("bare"), QString()));
    }

    void failedSaveKeepsOldRow()
    {
        TestFolder folder;
        folder.connect();
        saveOperator(QStringLiteral("op1"), QStringLiteral("甲"), QStringLiteral("pw1"), 1);
        const QString hash = storedPassword(QStringLiteral("op1"));

        // Role 9 has no row: the database refuses the write when it commits.
        Operator op;
        op.GetData(QStringLiteral("op1"));
        op.setName(QStringLiteral("乙"));
        op.setPassword(QStringLiteral("new"));
        // Role 9 passes setRole because roles are checked only when read; the write then fails,
        // and name, password and role must all roll back together.
        op.setRole(roleNumbered(9));
        QVERIFY_RAISES_TEXT(op.Save(), AppErr::SaveErr, "操作员存盘出错");
        QCOMPARE(rowsOf(QStringLiteral("op1")), 1);
        QCOMPARE(storedPassword(QStringLiteral("op1")), hash);
        // Name and role are joined in one query so a single comparison shows neither column
        // changed.
        QCOMPARE(scalar(QStringLiteral("SELECT name || roleID FROM operator WHERE operatorID='op1'")).toString(),
                 QStringLiteral("甲1"));
        QVERIFY(Operator::Login(QStringLiteral("op1"), QStringLiteral("pw1")));

        // A new code with the same bad role fails as well, and no row is inserted.
        op.setID(QStringLiteral("op9"));
        QVERIFY_RAISES(op.Save(), AppErr::SaveErr);
        QCOMPARE(rowsOf(QStringLiteral("op9")), 0);
    }

    void companySetters_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("error");
        // One repeated character at exactly the limit and one past it; name, tel, fax and address
        // allow 20, email 30.
        const QString s20(20, QChar(0x516C)), s21(21, QChar(0x516C));
        // The name keeps its blanks as given, while tel and fax are trimmed, and an empty name is
        // accepted.
        QTest::newRow("name 20 in blanks, kept") << "Name" << " " + s20 + "  " << " " + s20 + "  " << 0;
        QTest::newRow("name 21") << "Name" << s21 << "" << int(CompanyErr::ekNameOver);
        QTest::newRow("name empty") << "Name" << "" << "" << 0;
        QTest::newRow("tel trimmed") << "Tel" << " 0571-1234 " << "0571-1234" << 0;
        QTest::newRow("tel 21") << "Tel" << s21 << "" << int(CompanyErr::ekTelOver);
        QTest::newRow("fax trimmed") << "Fax" << " 0571-5678 " << "0571-5678" << 0;
        QTest::newRow("fax 21") << "Fax" << s21 << "" << int(CompanyErr::ekFaxOver);
        QTest::newRow("address 20") << "Address" << s20 << s20 << 0;
        QTest::newRow("address 21") << "Address" << s21 << "" << int(CompanyErr::ekAddressOver);
        QTest::newRow("email 30") << "Email" << QString(30, QLatin1Char('e')) << QString(30, QLatin1Char('e')) << 0;
        QTest::newRow("email 31") << "Email" << QString(31, QLatin1Char('e')) << "" << int(CompanyErr::ekEmailOver);
    }
    void companySetters()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QFETCH(int, error);
        using Setter = void (Company::*)(const QString &);
        using Getter = const QString &(Company::*)() const;
        static const QList<std::tuple<QString, Setter, Getter>> props = {
            {"Name", &Company::setName, &Company::Name},   {"Tel", &Company::setTel, &Company::Tel},
            {"Fax", &Company::setFax, &Company::Fax},      {"Address", &Company::setAddress, &Company::Address},
            {"Email", &Company::setEmail, &Company::Email},
        };
        // Every field first gets its own marker so the last loop can show a setter touched no
        // other field.
        Company c;
        for (const auto &[name, set, get] : props)
            (c.*set)(QStringLiteral("OLD ") + name);
        for (const auto &[name, set, get] : props) {
            if (name != property)
                continue;
            if (error == 0) {
                (c.*set)(value);
                QCOMPARE((c.*get)(), stored);
            } else {
                // A refused value throws with its errorMessage text and leaves the marker in
                // place.
                QVERIFY_RAISES_TEXT((c.*set)(value), error, errorMessage(error));
                QCOMPARE((c.*get)(), QStringLiteral("OLD ") + name);
            }
        }
        for (const auto &[name, set, get] : props) // the others untouched
            if (name != property)
                QCOMPARE((c.*get)(), QStringLiteral("OLD ") + name);
    }

    void companyRecord()
    {
        TestFolder folder;
        folder.connect();
        Company c;
        // GetData reads the first row of companyInfo.
        c.GetData();
        QCOMPARE(c.Name(), QStringLiteral("医疗器械贸易有限公司"));

        // The name gets blanks and tel a Null, to show how GetData hands them back.
        SharedConnection().Execute(QStringLiteral("UPDATE companyInfo SET name=' 旧名 ', tel=NULL"));
        Company saved;
        saved.setName(QStringLiteral("新公司"));
        saved.setEmail(QStringLiteral("a@b.c"));
        // Each Save inserts another row: two saves next to the original give three, and the tel
        // never set is written as empty text.
        saved.Save();
        saved.Save();
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM companyInfo")).toInt(), 3);
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM companyInfo WHERE email='a@b.c' AND tel=''")).toInt(), 2);
        c.GetData(); // read again, still the first row
        QCOMPARE(c.Name(), QStringLiteral(" 旧名 ")); // as stored
        QCOMPARE(c.Tel(), QString());                  // Null as empty text

        // A trigger that aborts every insert makes Save fail, and the row count stays at three.
        SharedConnection().Execute(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON companyInfo BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY_RAISES_TEXT(saved.Save(), AppErr::SaveErr, "公司基本信息存盘出错！");
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM companyInfo")).toInt(), 3);

        // With no row left, GetData gives empty fields on a new object, while one that already
        // holds values keeps them.
        SharedConnection().Execute(QStringLiteral("DELETE FROM companyInfo"));
        Company empty;
        empty.GetData();
        QCOMPARE(empty.Name() + empty.Tel() + empty.Fax() + empty.Address() + empty.Email(), QString());
        saved.GetData(); // keeps what it held
        QCOMPARE(saved.Name(), QStringLiteral("新公司"));
    }

    // Saved queries from here on.
    void operatorList()
    {
        TestFolder folder;
        folder.connect();
        SharedConnection().Execute(QStringLiteral("DELETE FROM operator"));
        Operators list;
        // Recordset is null until the first GetAll.
        QVERIFY(!list.Recordset());
        list.GetAll();
        QCOMPARE(list.Count(), 0);
        // Even on an empty table GetAll opens a recordset, already at its end.
        QVERIFY(list.Recordset() && list.Recordset()->isOpen() && list.Recordset()->isEOF());

        saveOperator(QStringLiteral("op1"), QStringLiteral("甲"), QStringLiteral("pw1"), 1);
        saveOperator(QStringLiteral("op2"), QStringLiteral("乙"), QStringLiteral("pw2"), 2);
        list.GetAll();
        // A second GetAll replaces the items of the first instead of appending to them.
        list.GetAll();
        QCOMPARE(list.Count(), 2); // the second call's items only
        QStringList codes;
        for (const auto &item : list) {
            // Items built from the list are not marked as loaded.
            QVERIFY(!item->IsGetData());
            codes << item->ID();
        }
        codes.sort();
        QCOMPARE(codes, QStringList({"op1", "op2"}));
        // After GetAll the recordset stands on its first record.
        QCOMPARE(list.Recordset()->AbsolutePosition(), 1);
        QVERIFY(list.Recordset()->fieldCount() >= 3); // code, name, role for the operator window

        // Data members are found by exact name: All gives the list's recordset, an empty name
        // gives null, and any other name throws, even one differing only in case.
        QCOMPARE(list.GetDataMember(QStringLiteral("All")), list.Recordset());
        QVERIFY(!list.GetDataMember(QString()));
        QVERIFY_RAISES_TEXT(list.GetDataMember(QStringLiteral("all")), AppErr::UnkownErr, "请求的数据成员没有找到");

        // Unkeyed: two unsaved operators fit side by side, taken by position.
        list.Add(std::make_shared<Operator>());
        list.Add(std::make_shared<Operator>());
        QCOMPARE(list.Count(), 4);
        // Without keys, a lookup by code is refused with InvalidProcedureCall.
        QVERIFY_RAISES(list.Item(QStringLiteral("op1")), db::RuntimeErr::InvalidProcedureCall);
    }

    void fundStateLists()
    {
        TestFolder folder;
        folder.connect();
        FundStates states;
        // Before any Get call the named member is null.
        QVERIFY(!states.GetDataMember(QStringLiteral("FundStatesOrder")));
        // GetFundStatesEnterRecord fills the member named FundStatesOrder with the states numbered
        // up to 3, and GetFundStatesOrder fills FundStateEnterOrder with those from 4.
        states.GetFundStatesEnterRecord();
        auto rs = states.GetDataMember(QStringLiteral("FundStatesOrder"));
        QVERIFY(rs);
        QCOMPARE(rs->RecordCount(), 3);
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext())
            QVERIFY(rs->intValue(QStringLiteral("fundStateID")) <= 3); // the goods-in states
        states.GetFundStatesOrder();
        rs = states.GetDataMember(QStringLiteral("FundStateEnterOrder"));
        QCOMPARE(rs->RecordCount(), 3);
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext())
            QVERIFY(rs->intValue(QStringLiteral("fundStateID")) >= 4);

        // Add leaves this collection's Count at 0, and All is not a member here, unlike Operators.
        states.Add(true, QStringLiteral("x"), 1, QStringLiteral("k"));
        QCOMPARE(states.Count(), 0);
        QVERIFY(!states.GetDataMember(QString()));
        QVERIFY_RAISES(states.GetDataMember(QStringLiteral("All")), AppErr::UnkownErr);
    }
};

QTEST_GUILESS_MAIN(TstOperators)
#include "tst_operators.moc"
