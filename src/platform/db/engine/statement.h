#pragma once

#include "engineonly.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Connection;
struct CachedStatement;

// One prepared statement, taken from its connection's cache (or prepared when none is idle)
// and handed back reset when the object goes. Every engine return code is checked: a
// failure raises the engine's text as GenericFailure.
class Statement {
public:
    Statement(Connection &conn, const QByteArray &sql);
    Statement(Connection &conn, const QString &sql) : Statement(conn, sql.toUtf8()) {}
    // Prepares and binds the values by position; their number must match.
    Statement(Connection &conn, const QString &sql, const QVariantList &values);
    Statement(Connection &conn, const QByteArray &sql, const QVariantList &values);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Index from 1. Null, integers, reals, money (REAL, refused beyond what a double keeps
    // exactly), yes/no, dates as text, bytes, text.
    void bind(int index, const QVariant &value);
    void bindAll(const QVariantList &values);

    // True while a row is there; false once the statement is done.
    bool step();
    // Steps to the end; the number of rows changed.
    int execute();
    // Ready to run again with new values.
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    // The declared type of the column, upper-case; empty for computed columns.
    QByteArray declType(int column) const;
    // The column's value: Null as an invalid QVariant, MONEY as Currency, DATETIME as
    // QDateTime, BOOLEAN as bool, other integers as qlonglong, reals as double, text.
    QVariant value(int column) const;
    // The value as the engine holds it, whatever the declared type.
    QVariant rawValue(int column) const;

    sqlite3_stmt *handle() const { return m_stmt; }

private:
    [[noreturn]] void fail() const;
    int bindText(int index, const QString &text);

    Connection *m_conn;
    sqlite3 *m_db;
    quint64 m_generation;
    QByteArray m_sql;
    sqlite3_stmt *m_stmt = nullptr;
    CachedStatement *m_cached = nullptr; // the connection's cache entry, when the statement is kept there
    std::vector<QByteArray> m_texts;     // bound texts by parameter, alive while bound
};

// The typed value of one column of a stepped statement (shared by statements and result sets).
enum class ColumnKind : quint8 { Plain, Money, DateTime, Boolean };
ColumnKind columnKind(const QByteArray &declType);
QVariant columnValue(sqlite3_stmt *stmt, int column, ColumnKind kind);

} // namespace db
