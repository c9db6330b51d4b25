#pragma once

#include "engineonly.h"

namespace db {

class Connection;

// A transaction that rolls back unless committed. Begun inside another it is a savepoint,
// so that it undoes only its own part and leaves the outer one open.
class Transaction {
public:
    explicit Transaction(Connection &conn);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool isSavepoint() const { return m_level > 0; }

private:
    Connection &m_conn;
    int m_level;
    bool m_open = true;
};

} // namespace db
