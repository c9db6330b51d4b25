#include "operator.h"

#include "dbtool.h"
#include "dbvalues.h"
#include "errenum.h"
#include "passwordhash.h"

namespace biz {

namespace {
const TextRule kName{5, OperatorErr::ekNameOver, OperatorErr::ekNameEmpty};
const TextRule kPassword{6, OperatorErr::ekPasswordOver, OperatorErr::ekPasswordEmpty};
const QString kPasswordColumn = QStringLiteral("password");
} // namespace

void Operator::setID(const QString &value) { m_id = db::trimBlanks(value); }
void Operator::setName(const QString &value) { m_name = checkedText(value, kName); }

void Operator::setPassword(const QString &value)
{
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

bool Operator::Login(const QString &pID, const QString &pPassword)
{
    auto rs = db::Recordset::open(SharedConnection(),
                                  QStringLiteral("SELECT password FROM operator WHERE operatorID=?"),
                                  {db::trimBlanks(pID)});
    for (; !rs->isEOF(); rs->MoveNext())
        if (db::PasswordHash::verify(pPassword, rs->textOrEmpty(kPasswordColumn)))
            return true;
    return false;
}

const TableDef &Operator::table() const
{
    static const Table t{QStringLiteral("operator"), QStringLiteral("operatorID"),
                         QStringLiteral("operatorID, name, password, roleID"), QString(),
                         OperatorErr::ekOperatorNotFound, SaveText::Operator};
    return t;
}

void Operator::readRow(const db::Recordset &rs)
{
    m_name = rs.textOrEmpty(QStringLiteral("name"));
    m_passwordHash = rs.textOrEmpty(kPasswordColumn);
    m_password.clear();
    m_roleNumber = qint16(rs.intValue(QStringLiteral("roleID")));
}

void Operator::writeRow(db::Recordset &rs)
{
    rs.setValue(QStringLiteral("name"), m_name);
    // Without a typed password an existing row keeps its hash; a new row gets empty text,
    // which no password verifies.
    if (!m_passwordHash.isEmpty() || rs.isNull(kPasswordColumn))
        rs.setValue(kPasswordColumn, m_passwordHash);
    rs.setValue(QStringLiteral("roleID"), m_roleNumber);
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
