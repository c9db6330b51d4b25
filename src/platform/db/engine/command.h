#pragma once

#include "engineonly.h"

#include "parameter.h"
#include "recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace db {

class Connection;

// SQL text, or the name of a saved query, with positional parameters.
class Command {
public:
    Connection *ActiveConnection = nullptr;
    QString CommandText;
    CommandType type = CommandType::Text;
    QList<Parameter> Parameters;

    Command &append(const QString &name, DataType type, int size, const QVariant &value);
    RecordsetPtr Execute(int maxRecords = 0);
    // The first column of the first row, typed as a result set would read it; an invalid
    // QVariant when there is no row. One prepared statement, no result set: for lookups of
    // one value that run many times (inside a save).
    QVariant ExecuteScalar();

    // What a saved query stands for (a view, or a row of saved_query): its SQL, its parameter
    // names and the columns it computes as money.
    struct SavedQuery {
        QString sql;
        QStringList params;
        QStringList money;
    };
    static SavedQuery resolveSavedQuery(Connection &conn, const QString &name);
    // The money columns declared for a view or saved query (none for a database without the list).
    static QStringList moneyColumns(Connection &conn, const QString &name);

private:
    struct Prepared {
        SavedQuery query;
        QVariantList values;
    };
    Prepared prepare() const;
    static SavedQuery lookUpSavedQuery(Connection &conn, const QString &name);
};

} // namespace db

Q_DECLARE_METATYPE(std::shared_ptr<const db::Command::SavedQuery>)
