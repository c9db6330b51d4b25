/*
 * Wraps one prepared engine statement lent by its Connection's statement cache. The constructor
 * takes a cached compiled statement or prepares a persistent one. bind and bindAll turn QVariants
 * into engine values, and step and execute run the statement. The destructor resets it and hands
 * it back to the cache, or finalizes it when the connection was reopened or the reset fails.
 * Columns are read through columnValue, which uses the declared MONEY, DATETIME and BOOLEAN types
 * to give money, date-time and boolean values.
 */
#include "statement.h"

#include "apperror.h"
#include "connection.h"
#include "currency.h"
#include "dbvalues.h"
#include "reasons.h"

#include <sqlite3.h>

namespace db {

// Exact match on the upper-cased type that declType returns, so "money" matches but "MONEY(10)" or
// no declared type reads as Plain.
ColumnKind columnKind(const QByteArray &declType)
{
    if (declType == "MONEY")
        return ColumnKind::Money;
    if (declType == "DATETIME")
        return ColumnKind::DateTime;
    if (declType == "BOOLEAN")
        return ColumnKind::Boolean;
    return ColumnKind::Plain;
}

QVariant columnValue(sqlite3_stmt *stmt, int col, ColumnKind kind)
{
    // Chooses by the value's stored type, not the declared one: a MONEY column holding 5 gives
    // Currency::fromInt(5), a BOOLEAN holding 2 gives true, and a DATETIME holding a number stays
    // a number, since only text goes through fromDbText.
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER: {
        const qlonglong v = sqlite3_column_int64(stmt, col);
        if (kind == ColumnKind::Money)
            return QVariant::fromValue(Currency::fromInt(v));
        if (kind == ColumnKind::Boolean)
            return QVariant(v != 0);
        return QVariant(v);
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, col);
        if (kind == ColumnKind::Money)
            return QVariant::fromValue(Currency::fromDouble(v));
        return QVariant(v);
    }
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, col)), sqlite3_column_bytes(stmt, col));
    // The remaining stored type is text; the byte count is taken after sqlite3_column_text so that
    // it counts the UTF-8 form.
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
        const int size = sqlite3_column_bytes(stmt, col);
        if (kind == ColumnKind::DateTime)
            return QVariant(fromDbText(QLatin1StringView(text, size)));
        return QVariant(QString::fromUtf8(text, size));
    }
    }
}

// m_generation records which opening of the connection this statement belongs to, so that the
// destructor can tell whether the connection was closed meanwhile.
Statement::Statement(Connection &conn, const QByteArray &sql)
    : m_conn(&conn), m_db(conn.handle()), m_generation(conn.generation()), m_sql(sql)
{
    if (!m_db)
        raiseObjectClosed();
    CachedStatement *cached = conn.takeStatement(sql);
    m_cached = cached;
    if (cached && cached->stmt) {
        m_stmt = cached->stmt;
        return;
    }
    // Only the first statement in sql is compiled, because the tail pointer is null and the rest
    // of the text is ignored; PERSISTENT marks the statement as kept for reuse.
    if (sqlite3_prepare_v3(m_db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        // The cache entry handed out is dropped, so that no empty slot stays behind for this text.
        if (cached)
            conn.forgetStatement(sql);
        conn.raiseEngineError();
    }
    if (!m_stmt) { // text without a statement (blank or a comment)
        if (cached)
            conn.forgetStatement(sql);
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("“%1”中没有语句。").arg(QString::fromUtf8(sql)));
    }
    if (cached)
        cached->stmt = m_stmt;
}

Statement::Statement(Connection &conn, const QString &sql, const QVariantList &values)
    : Statement(conn, sql.toUtf8())
{
    bindAll(values);
}

Statement::Statement(Connection &conn, const QByteArray &sql, const QVariantList &values)
    : Statement(conn, sql)
{
    bindAll(values);
}

Statement::~Statement()
{
    if (!m_stmt)
        return;
    // A statement whose connection has closed meanwhile is its own to finalize; one that
    // cannot be reset is not kept.
    const bool sameConnection = m_conn->generation() == m_generation;
    // sqlite3_reset returns the error of the last step, so a statement whose last step failed is
    // finalized and not cached.
    const bool reusable = sameConnection && sqlite3_reset(m_stmt) == SQLITE_OK && sqlite3_clear_bindings(m_stmt) == SQLITE_OK;
    if (m_cached && sameConnection) {
        if (reusable) {
            m_cached->busy = false;
            return;
        }
        m_conn->forgetStatement(m_sql);
    }
    sqlite3_finalize(m_stmt);
}

void Statement::fail() const
{
    throw AppError(RuntimeErr::GenericFailure, engineReason(m_db));
}

int Statement::bindText(int index, const QString &text)
{
    // Kept here while bound, so the engine need not copy it; a text bound again in its place
    // goes once the new one is bound.
    QByteArray t = text.toUtf8();
    // SQLITE_STATIC needs the bytes to stay in place while bound; m_texts keeps them, indexed from
    // 0 for parameter 1, so binding parameter 3 grows it to three slots.
    const int rc = sqlite3_bind_text(m_stmt, index, t.constData(), int(t.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) {
        if (size_t(index) > m_texts.size())
            m_texts.resize(size_t(index));
        m_texts[size_t(index) - 1] = std::move(t);
    }
    return rc;
}

void Statement::bindAll(const QVariantList &values)
{
    // The count is the largest parameter index, so text using ?1 twice takes one value, and giving
    // three values to ?1 and ?2 raises before anything is bound.
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != values.size())
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("语句需要 %1 个参数，实际给出 %2 个。").arg(expected).arg(values.size()));
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

void Statement::bind(int index, const QVariant &v)
{
    int rc = SQLITE_OK;
    // An invalid or null QVariant binds SQL NULL, whatever its type.
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else if (v.metaType() == QMetaType::fromType<Currency>()) {
        const Currency c = v.value<Currency>();
        // Currency binds as a double; a value that isStorable rejects raises overflow instead.
        if (!c.isStorable())
            raiseOverflow();
        rc = sqlite3_bind_double(m_stmt, index, c.toDouble());
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(m_stmt, index, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
        case QMetaType::UShort: case QMetaType::Long: case QMetaType::Char: case QMetaType::UChar:
            rc = sqlite3_bind_int64(m_stmt, index, v.toLongLong());
            break;
        case QMetaType::ULongLong: case QMetaType::ULong: {
            const qulonglong u = v.toULongLong();
            // Anything above 9223372036854775807 cannot be an engine integer, so it raises
            // overflow rather than wrapping negative.
            if (u > qulonglong(std::numeric_limits<qint64>::max()))
                raiseOverflow();
            rc = sqlite3_bind_int64(m_stmt, index, qint64(u));
            break;
        }
        case QMetaType::Double: case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, v.toDouble());
            break;
        case QMetaType::QDate:
            rc = bindText(index, toDbText(v.toDate()));
            break;
        case QMetaType::QDateTime:
            rc = bindText(index, toDbText(v.toDateTime()));
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes the engine copy the bytes, since b goes when this case ends.
            rc = sqlite3_bind_blob(m_stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            // Strings and any other type bind as their toString text.
            rc = bindText(index, v.toString());
            break;
        }
    }
    if (rc != SQLITE_OK)
        fail();
}

bool Statement::step()
{
    // Any result other than a row or done, busy included, raises with the connection's reason.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail();
}

int Statement::execute()
{
    while (step()) {
    }
    // sqlite3_changes counts the rows of the connection's most recent insert, update or delete, so
    // for a statement that changes nothing it repeats an earlier count.
    return sqlite3_changes(m_db);
}

void Statement::reset()
{
    if (sqlite3_reset(m_stmt) != SQLITE_OK)
        fail();
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QByteArray Statement::declType(int column) const
{
    // Null for an expression column or one without a declared type; the empty array then reads as
    // Plain.
    const char *decl = sqlite3_column_decltype(m_stmt, column);
    return decl ? QByteArray(decl).toUpper() : QByteArray();
}

QVariant Statement::value(int column) const
{
    return columnValue(m_stmt, column, columnKind(declType(column)));
}

QVariant Statement::rawValue(int column) const
{
    return columnValue(m_stmt, column, ColumnKind::Plain);
}

} // namespace db
