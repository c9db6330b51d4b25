#pragma once

#include "parameter.h"
#include "recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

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
};

} // namespace db
