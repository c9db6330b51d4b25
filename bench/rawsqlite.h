#pragma once

#include "connection.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>
#include <unordered_set>

// Raw SQLite on its own handle, every return code checked: the other side of each comparison.
struct Raw {
    // Plain: the engine's defaults, for filling a database before anything is measured.
    // AsProgram: opened exactly as the program opens its database (foreign keys, write-ahead
    // log, synchronous writes, busy timeout, its file-system layer), by the data layer's own
    // open, so that the two sides can never run on different settings; every statement
    // after that goes straight to SQLite.
    enum class Open { Plain, AsProgram };

    sqlite3 *db = nullptr;
    explicit Raw(const QString &path, Open how = Open::Plain)
    {
        if (how == Open::AsProgram) {
            m_program = std::make_unique<db::Connection>();
            try {
                m_program->Open(path);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "open %s: %s\n", qPrintable(path), e.what());
                std::exit(1);
            }
            db = m_program->handle();
        } else if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            fail();
        }
    }
    // A handle closed with statements of ours still open stays open behind them: the file
    // held, its write-ahead log not folded back. A bench that leaves one ends in failure
    // here rather than quietly. (The program's connection finalizes its own.)
    ~Raw()
    {
        for (sqlite3_stmt *s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s)) {
            if (m_prepared.count(s)) {
                std::fprintf(stderr, "sqlite: statement left open at close: %s\n", sqlite3_sql(s));
                std::exit(1);
            }
        }
        if (!m_program)
            sqlite3_close_v2(db);
    }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;
    [[noreturn]] void fail() const
    {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    void exec(const char *sql) const
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
    }
    sqlite3_stmt *prepare(const QByteArray &sql) const
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            fail();
        m_prepared.insert(s);
        return s;
    }
    // Steps to the end and resets; the first column of the first row, or -1 without a row.
    qint64 run(sqlite3_stmt *s) const
    {
        qint64 first = -1;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            if (first < 0)
                first = sqlite3_column_int64(s, 0);
        if (rc != SQLITE_DONE || sqlite3_reset(s) != SQLITE_OK)
            fail();
        return first;
    }

private:
    std::unique_ptr<db::Connection> m_program;
    // Everything prepare() made; the statements among them still on the handle are open.
    mutable std::unordered_set<sqlite3_stmt *> m_prepared;
};
