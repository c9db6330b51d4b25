#include "dereport.h"

#include "connection.h"
#include "dbtool.h"
#include "errenum.h"
#include "programfolder.h"
#include "workgroup.h"

namespace biz {

DataEnvironment::DataEnvironment() : m_conn(std::make_unique<db::Connection>()) {}

DataEnvironment::~DataEnvironment() = default;

void DataEnvironment::Initialize()
{
    m_connectionString = db::ProgramFolder::file(QStringLiteral("data/data.mdb"));
    const auto &shared = SharedConnectionSlot();
    if (shared && shared->isOpen())
        m_connectionString = shared->path();
}

void DataEnvironment::openConnection()
{
    if (m_conn->isOpen())
        return;
    if (m_connectionString.isEmpty())
        Initialize();
    const db::WorkgroupAccounts accounts = db::WorkgroupAccounts::load();
    if (!db::Workgroup::verify(db::ProgramFolder::file(QStringLiteral("data/Secured.mdw")), accounts.user, accounts.password))
        throw db::AppError(3029, QStringLiteral("不是有效的帐户名称或密码。"));
    m_conn->Open(m_connectionString);
}

void DataEnvironment::closeConnection()
{
    m_conn->Close();
}

db::Connection &DataEnvironment::deCon()
{
    openConnection();
    return *m_conn;
}

bool DataEnvironment::isOpen() const
{
    return m_conn->isOpen();
}

DataEnvironment &deReport()
{
    static DataEnvironment env;
    return env;
}

} // namespace biz
