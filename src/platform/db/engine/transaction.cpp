#include "transaction.h"

#include "connection.h"

#include <QByteArray>
#include <sqlite3.h>

namespace db {

namespace {
QByteArray savepointName(int level)
{
    return "tavrino_sp" + QByteArray::number(level);
}
} // namespace

Transaction::Transaction(Connection &conn)
    : m_conn(conn), m_level(conn.inTransaction() ? conn.m_savepoints + 1 : 0)
{
    if (m_level == 0)
        conn.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    else
        conn.Execute(QString::fromLatin1("SAVEPOINT " + savepointName(m_level)));
    if (m_level > 0)
        conn.m_savepoints = m_level;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        rollback();
    } catch (...) {
        // The engine refused the rollback: closing the connection rolls back instead, so no
        // half of the work can ever be committed after this.
        m_conn.Close();
    }
}

void Transaction::commit()
{
    if (m_level == 0)
        m_conn.Execute(QStringLiteral("COMMIT"));
    else
        m_conn.Execute(QString::fromLatin1("RELEASE " + savepointName(m_level)));
    m_open = false;
    if (m_level > 0)
        m_conn.m_savepoints = m_level - 1;
}

void Transaction::rollback()
{
    m_open = false;
    if (!m_conn.inTransaction())
        return; // the engine has rolled back already (or the connection closed)
    if (m_level == 0) {
        m_conn.RollbackTrans();
        return;
    }
    m_conn.m_savepoints = m_level - 1;
    m_conn.Execute(QString::fromLatin1("ROLLBACK TO " + savepointName(m_level)));
    m_conn.Execute(QString::fromLatin1("RELEASE " + savepointName(m_level)));
}

} // namespace db
