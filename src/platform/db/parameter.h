#pragma once

#include <QString>
#include <QVariant>

namespace db {

enum class DataType { Date = 7, Integer = 3, Currency = 6, Text = 201 };
enum class CommandType { Text = 1, StoredProc = 4 };

// A typed positional parameter of a command; name and size are kept as given, binding is by
// position.
struct Parameter {
    QString name;
    DataType type = DataType::Text;
    int size = 0;
    QVariant value;

    // The value as it is bound: dates as text, money exact, integers, text.
    QVariant boundValue() const;
};

} // namespace db
