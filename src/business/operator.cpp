#include "operator.h"

#include "dbtool.h"
#include "dbvalues.h"
#include "errenum.h"
#include "librarybuild.h"
#include "passwordhash.h"
#include "statement.h"

namespace biz {

namespace {
const TextRule kName{5, OperatorErr::ekNameOver, OperatorErr::ekNameEmpty};
const TextRule kPassword{6, OperatorErr::ekPasswordOver, OperatorErr::ekPasswordEmpty};
} // namespace

void Operator::setID(const QString &value) { m_id = db::trimBlanks(value); }
void Operator::setName(const QString &value) { m_name = checkedText(value, kName); }

void Operator::setPassword(const QString &value)
{
    // The hash cannot tell trailing NULs from none, so no password holds one.
    if (value.contains(QChar(0)))
        db::raiseTypeMismatch();
    const QString typed = checkedText(value, kPassword);
    m_passwordHash = db::PasswordHash::make(typed);
    m_password = typed;
}

std::shared_ptr<biz::role> Operator::role()
{
    if (!m_role)
        m_role = std::make_shared<biz::role>();
    m_role->GetData(m_roleNumber);
    return m_role;
}

void Operator::setRole(const std::shared_ptr<biz::role> &value)
{
    if (!value || value->ID() == 0)
        raise(OperatorErr::ekRoleEmpty);
    m_roleNumber = value->ID();
    m_role = value;
}

void Operator::GetData(const QString &strID)
{
    BasicEntity::GetData(db::trimBlanks(strID));
}

void Operator::Save()
{
    if (isLibraryBuild()) {
        // Library build: the row is written in place without the save frame, so a failure
        // reaches the caller with the database layer's own number and text.
        const Table &t = table();
        if (!t.update(*this, {m_id}))
            t.insert(*this, {m_id});
        return;
    }
    BasicEntity::Save();
}

bool Operator::Login(const QString &pID, const QString &pPassword)
{
    // No password holds a NUL; the hash would take one at the end for none.
    if (pPassword.contains(QChar(0)))
        return false;
    QStringList hashes;
    {
        db::Statement stmt(SharedConnection(), QStringLiteral("SELECT password FROM operator WHERE operatorID=?"),
                           {db::trimBlanks(pID)});
        while (stmt.step())
            hashes << stmt.rawValue(0).toString();
    }
    // The slow key derivation runs with no statement open on the file.
    for (const QString &hash : std::as_const(hashes))
        if (db::PasswordHash::verify(pPassword, hash))
            return true;
    return false;
}

const Table &Operator::table() const
{
    // Reading a row forgets what was typed. Without a typed password an existing row keeps
    // its hash; a new row gets empty text, which no password verifies.
    Column password;
    password.name = QStringLiteral("password");
    password.convert = [](const QVariant &v) { return QVariant(v.isValid() ? v.toString() : QString()); };
    password.assign = [](Row &r, const QVariant &v) {
        auto &o = static_cast<Operator &>(r);
        o.m_passwordHash = v.toString();
        o.m_password.clear();
    };
    password.value = [](Row &r) { return QVariant(static_cast<Operator &>(r).m_passwordHash); };
    password.keepOnUpdate = [](const Row &r) { return static_cast<const Operator &>(r).m_passwordHash.isEmpty(); };
    static const Table t({QStringLiteral("operator"), {QStringLiteral("operatorID")},
                          {col::text(QStringLiteral("name"), &Operator::m_name), password,
                           col::number(QStringLiteral("roleID"), &Operator::m_roleNumber)},
                          QString(), OperatorErr::ekOperatorNotFound, SaveText::Operator});
    return t;
}

Operators::Operators()
    : EntityCollection({QStringLiteral("All")}, OnRequest::AsIs)
{
    m_items = ItemList<Operator>(false);
}

void Operators::GetAll()
{
    runList(QStringLiteral("Qry_OperatorAll"), QStringLiteral("OperatorID"));
}

} // namespace biz
