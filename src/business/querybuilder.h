#pragma once

#include "recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace biz {

// How a query field's value is written into the statement.
enum class FieldKind { Number, Money, Text, Date };

// One entry of a query window's field list: its caption, the expression the window passes
// for it, the kind of value it takes, and the SQL the statement compares and sorts by.
struct QueryField {
    QString caption;
    QString expression;
    FieldKind kind;
    QString sql;
};

// The comparison operators the query windows offer, in list order: "=", "<", ">", "<>".
const QStringList &QueryOperators();

// The condition and the order of a built query.
struct QueryCondition {
    QString compare; // "<field> <operator> <value>"
    QString orderBy; // "<field> <sort>"
};

// A built query's statement stays complete SQL text, since its printed list runs it again. So
// that no input can change what it does, the field, the operator and the sort ("DESC" or
// empty) are taken only from the fixed lists (anything else raises UnkownErr), and the value
// enters only as a literal: a text quoted by the engine (the operator then becomes "="), a
// date as 'YYYY-MM-DD 00:00:00', a number in plain decimal (on a money field, as money); a
// value of another type raises type mismatch. Nothing is written back on a failure; otherwise
// a text or date value is written back as the statement holds it, and "=" into operat for a
// text value.
QueryCondition queryCondition(const QList<QueryField> &fields, const QString &field, QString &operat,
                              QVariant &value, const QString &sort);

// A day as the statement writes it.
QString dateLiteral(const QDate &day);

// Opens a built statement on the shared connection; the named columns read as money.
db::RecordsetPtr openBuiltQuery(const QString &sql, const QStringList &moneyColumns);

} // namespace biz
