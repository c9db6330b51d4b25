#include "privatetables.h"

#include "apperror.h"
#include "connection.h"
#include "reasons.h"
#include "statement.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <algorithm>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <thread>

namespace db {

namespace {

// The schema under which a connection reaches the rows in memory.
const QString kSchema = QStringLiteral("private_rows");

// The table in memory that holds a file table's rows. The triggers that write it may name it
// only unqualified, so no object of the file may be called so.
QString rowsTableOf(const QString &table)
{
    return table + QStringLiteral(" rows");
}

// The in-memory database of this thread's rows of one file. A name that begins with "/" is
// one database for every connection of the process that names it; the file and the thread in
// the name keep it to those.
QByteArray memoryName(const QString &databaseFile)
{
    const QString file = QFileInfo(databaseFile).canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    const quint64 thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    return QByteArrayLiteral("file:/tavrino-rows-") + digest + '-' + QByteArray::number(thread)
           + QByteArrayLiteral("?vfs=memdb");
}

// Holds each in-memory database of its thread open while the thread runs, so that the rows
// outlive connections closed for a compaction or the first start.
class Holder {
public:
    Holder() = default;
    ~Holder()
    {
        for (const auto &[name, handle] : m_open)
            sqlite3_close_v2(handle);
    }
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;

    void hold(const QByteArray &name)
    {
        if (m_open.count(name))
            return;
        sqlite3 *handle = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(name.constData(), &handle, flags, nullptr) != SQLITE_OK) {
            const QString msg = engineReason(handle);
            sqlite3_close(handle);
            throw AppError(RuntimeErr::GenericFailure, msg);
        }
        m_open.emplace(name, handle);
    }

private:
    std::map<QByteArray, sqlite3 *> m_open;
};

thread_local Holder t_holder;

struct FileTable {
    QString name;        // as the file spells it
    QString definition;  // its CREATE TABLE text from the opening parenthesis on
    QStringList columns; // quoted, in order
};

FileTable fileTable(Connection &conn, const QString &table)
{
    FileTable t;
    {
        Statement stmt(conn, QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                       {table});
        if (stmt.step()) {
            t.name = stmt.rawValue(0).toString();
            const QString sql = stmt.rawValue(1).toString();
            const int open = sql.indexOf(QLatin1Char('('));
            if (open > 0)
                t.definition = sql.mid(open);
        }
    }
    if (t.definition.isEmpty())
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("数据库中没有表“%1”。").arg(table));
    Statement columns(conn, QStringLiteral("SELECT name FROM pragma_table_info(?, 'main') ORDER BY cid"), {t.name});
    while (columns.step())
        t.columns << quoteIdent(columns.rawValue(0).toString());
    return t;
}

struct FileObject {
    QString type, name, table, sql;
};

// The file's views and triggers in the order they were made.
QList<FileObject> viewsAndTriggers(Connection &conn)
{
    QList<FileObject> objects;
    Statement stmt(conn, QStringLiteral("SELECT type, name, tbl_name, sql FROM main.sqlite_master "
                                        "WHERE type IN ('view', 'trigger') AND sql IS NOT NULL ORDER BY rowid"));
    while (stmt.step())
        objects.append({stmt.rawValue(0).toString(), stmt.rawValue(1).toString(), stmt.rawValue(2).toString(),
                         stmt.rawValue(3).toString()});
    return objects;
}

int noteRead(void *reads, int action, const char *table, const char *, const char *schema, const char *)
{
    if (action == SQLITE_READ && table && schema && qstrcmp(schema, "main") == 0)
        static_cast<QSet<QString> *>(reads)->insert(QString::fromUtf8(table).toLower());
    return SQLITE_OK;
}

// The file's tables that the view reads, also through the views it reads: those the engine
// asks leave to read while it prepares the view.
QSet<QString> tablesRead(Connection &conn, const QString &view)
{
    QSet<QString> reads;
    const QByteArray sql = (QStringLiteral("SELECT * FROM main.") + quoteIdent(view)).toUtf8();
    sqlite3_set_authorizer(conn.handle(), noteRead, &reads);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(conn.handle(), sql.constData(), int(sql.size()), &stmt, nullptr);
    sqlite3_finalize(stmt);
    sqlite3_set_authorizer(conn.handle(), nullptr, nullptr);
    return reads;
}

// The object made again for this connection alone. The engine keeps every CREATE text as
// "CREATE VIEW ..." or "CREATE TRIGGER ...".
QString temporaryCopy(const FileObject &o)
{
    const QString create = QStringLiteral("CREATE ");
    if (!o.sql.startsWith(create, Qt::CaseInsensitive))
        throw AppError(RuntimeErr::GenericFailure, QStringLiteral("“%1”的定义不是预期的形式。").arg(o.name));
    return create + QStringLiteral("TEMP ") + o.sql.mid(create.size());
}

// Writes every change of the connection's own table through to the rows in memory.
QStringList passOn(const FileTable &t)
{
    const QString table = quoteIdent(t.name), rows = quoteIdent(rowsTableOf(t.name));
    const QString trigger = QStringLiteral("CREATE TEMP TRIGGER %1 AFTER %2 ON temp.%3 BEGIN %4; END");
    QStringList values, sets;
    for (const QString &c : t.columns) {
        values << QStringLiteral("NEW.") + c;
        sets << c + QStringLiteral(" = NEW.") + c;
    }
    return {trigger.arg(quoteIdent(rowsTableOf(t.name) + QStringLiteral(" insert")), QStringLiteral("INSERT"), table,
                        QStringLiteral("INSERT OR REPLACE INTO %1(rowid, %2) VALUES (NEW.rowid, %3)")
                            .arg(rows, t.columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")))),
            trigger.arg(quoteIdent(rowsTableOf(t.name) + QStringLiteral(" update")), QStringLiteral("UPDATE"), table,
                        QStringLiteral("UPDATE OR REPLACE %1 SET rowid = NEW.rowid, %2 WHERE rowid = OLD.rowid")
                            .arg(rows, sets.join(QStringLiteral(", ")))),
            trigger.arg(quoteIdent(rowsTableOf(t.name) + QStringLiteral(" delete")), QStringLiteral("DELETE"), table,
                        QStringLiteral("DELETE FROM %1 WHERE rowid = OLD.rowid").arg(rows))};
}

void attachRows(Connection &conn, const QStringList &tables, bool keeping)
{
    const QByteArray memory = memoryName(conn.path());
    t_holder.hold(memory);
    conn.Execute(QStringLiteral("ATTACH DATABASE ? AS ") + quoteIdent(kSchema), {QString::fromLatin1(memory)});

    const QString schema = quoteIdent(kSchema);
    QStringList script{QStringLiteral("BEGIN")};
    QSet<QString> shadowed;
    for (const QString &table : tables) {
        const FileTable t = fileTable(conn, table);
        shadowed << t.name.toLower();
        const QString name = quoteIdent(t.name), rows = quoteIdent(rowsTableOf(t.name));
        const QString columns = t.columns.join(QStringLiteral(", "));
        script << QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 %3").arg(schema, rows, t.definition);
        if (!keeping) {
            script << QStringLiteral("CREATE TEMP VIEW %1 AS SELECT %2 FROM %3.%4").arg(name, columns, schema, rows);
            continue;
        }
        script << QStringLiteral("CREATE TEMP TABLE %1 %2").arg(name, t.definition)
               << QStringLiteral("INSERT INTO temp.%1(rowid, %2) SELECT rowid, %2 FROM %3.%4 ORDER BY rowid")
                      .arg(name, columns, schema, rows)
               << passOn(t);
    }
    // The file's views over these tables read the file's tables whatever stands in for them:
    // copies for this connection read its own. Only the keeping connection writes through them.
    const QList<FileObject> objects = viewsAndTriggers(conn);
    // Only a view whose text names one of the tables, or a view found to read them, can read
    // them: the engine is asked about those alone, since this runs at every start.
    QSet<QString> copied = shadowed, asked;
    const auto names = [&copied](const QString &sql) {
        return std::any_of(copied.cbegin(), copied.cend(),
                           [&sql](const QString &name) { return sql.contains(name, Qt::CaseInsensitive); });
    };
    for (bool found = true; found;) {
        found = false;
        for (const FileObject &o : objects) {
            const QString name = o.name.toLower();
            if (o.type != QLatin1String("view") || asked.contains(name) || !names(o.sql))
                continue;
            asked << name;
            if (tablesRead(conn, o.name).intersects(shadowed)) {
                copied << name;
                found = true;
            }
        }
    }
    // In the order the file made them, so that each copy finds the copies it reads.
    for (const FileObject &o : objects)
        if (o.type == QLatin1String("view") && copied.contains(o.name.toLower()))
            script << temporaryCopy(o);
    if (keeping) {
        for (const FileObject &o : objects)
            if (o.type == QLatin1String("trigger") && copied.contains(o.table.toLower()))
                script << temporaryCopy(o);
    }
    script << QStringLiteral("COMMIT");
    conn.ExecuteScript(script.join(QStringLiteral(";\n")));
}

// A connection that cannot reach its own rows would show or print the file's: it is closed
// (which also takes back a script stopped halfway).
void setUp(Connection &conn, const QStringList &tables, bool keeping)
{
    try {
        attachRows(conn, tables, keeping);
    } catch (...) {
        conn.Close();
        throw;
    }
}

} // namespace

void PrivateTables::keep(Connection &conn, const QStringList &tables)
{
    setUp(conn, tables, true);
}

void PrivateTables::show(Connection &conn, const QStringList &tables)
{
    setUp(conn, tables, false);
}

} // namespace db
