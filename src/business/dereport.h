#pragma once

#include "parameter.h"
#include "recordset.h"
#include "datasource.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace db { class Connection; }

namespace biz {

// A command of the report data environment: SQL text or a saved query, its parameters in the
// order a report passes them, and for a grouped command the fields that group its rows and
// the name of its detail rows. Its result set ("rs" and the name) holds the last run.
struct ReportCommand {
    QString Name;
    db::CommandType CommandType = db::CommandType::Text;
    QString CommandText;
    QList<db::Parameter> Parameters;
    QStringList GroupingFields;
    QString ChildName;
    db::RecordsetPtr Recordset;
};

// The report data environment: its own connection to the database file, and the commands the
// printed reports take their rows from. A report closes a command's result set, sets the text
// of a query list, runs the command again and binds to it by name as its data member; a
// grouped command hands out its detail rows with its grouping fields, and the report groups.
class DataEnvironment : public db::DataSource {
public:
    DataEnvironment();
    ~DataEnvironment() override;

    // Points the report connection at the database the shared connection uses.
    void Initialize();
    // Opens deCon when it is closed (a report command is about to run).
    void openConnection();
    void closeConnection();
    db::Connection &deCon();
    bool isOpen() const;
    const QString &connectionString() const { return m_connectionString; }
    // Closes the connection and lets every result set go; the query lists get their design texts back.
    void ShutDown();

    // The commands in the order the environment holds them; an unknown name raises 3265.
    const QList<ReportCommand> &commands() const { return m_commands; }
    ReportCommand &Commands(const QString &name);
    // "rsOrder" and its siblings: the result of the command's last run, nullptr before one.
    db::RecordsetPtr Recordsets(const QString &name);

    // Each runs its command on deCon, parameters in this order, and replaces its result set.
    void CustomersArrearage_Group(const QDate &StartDate, const QDate &EndDate);
    void CustomerArrearage_Group(const QDate &StartDate, const QDate &EndDate, qint32 pCustomerID);
    void PayToSupsArrearage_Group(const QDate &StartDate, const QDate &EndDate);
    void PayToSupArrearage_Group(qint32 pSupplierID, const QDate &StartDate, const QDate &EndDate);
    void StockProductExpState();
    void StockProductDisableExp();
    void StockProductHasEnterExpLimit();
    void StockProductPanDian();
    void StockProductsBy();
    void OrdersBy();
    void ProEntRecsBy();
    void Order();
    void OrderImcomeRecord_Group(qint32 pOrderID);
    void ProEntPayRecord_Group(qint32 pEntRecordID);
    void ProductEnter();

    // Data members are command names; a grouped command's detail also as "X_Group.Child".
    db::RecordsetPtr GetDataMember(const QString &DataMember) override;
    QStringList GroupingFields(const QString &DataMember) override;

private:
    void run(const QString &name, const QVariantList &values = {});

    std::unique_ptr<db::Connection> m_conn;
    QString m_connectionString;
    QList<ReportCommand> m_commands;
};

DataEnvironment &deReport();

} // namespace biz
