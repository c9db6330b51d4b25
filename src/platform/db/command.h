#pragma once

#include "recordset.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace db {

class Connection;

enum class DataType { Date = 7, Integer = 3, Currency = 6, Text = 201 };
enum class CommandType { Text = 1, StoredProc = 4 };

// A typed positional parameter; name and size are kept as given, binding is by position.
struct Parameter {
    QString name;
    DataType type = DataType::Text;
    int size = 0;
    QVariant value;

    // The value as it is bound: dates as text, money exact, integers, text.
    QVariant boundValue() const;
};

// SQL text, or the name of a saved query, with positional parameters.
class Command {
public:
    Connection *ActiveConnection = nullptr;
    QString CommandText;
    CommandType type = CommandType::Text;
    QList<Parameter> Parameters;

    Command &append(const QString &name, DataType type, int size, const QVariant &value);
    RecordsetPtr Execute(int maxRecords = 0);
    int ExecuteNonQuery();

    // The SQL and parameter names a saved query stands for (a view, or a row of saved_query).
    struct SavedQuery {
        QString sql;
        QStringList params;
    };
    static SavedQuery resolveSavedQuery(Connection &conn, const QString &name);

private:
    QString resolvedSql(QVariantList *values);
};

} // namespace db
