#pragma once

#include <QString>
#include <memory>

namespace db { class Connection; }

namespace biz {

// The report data environment's own connection to the same database file.
class DataEnvironment {
public:
    DataEnvironment();
    ~DataEnvironment();

    // Points the report connection at the database the shared connection uses.
    void Initialize();
    // Opens deCon when it is closed (a report command is about to run).
    void openConnection();
    void closeConnection();
    db::Connection &deCon();
    bool isOpen() const;
    const QString &connectionString() const { return m_connectionString; }

private:
    std::unique_ptr<db::Connection> m_conn;
    QString m_connectionString;
};

DataEnvironment &deReport();

} // namespace biz
