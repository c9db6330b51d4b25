#pragma once

// The benches' large database (bigdata.sql): made afresh in a temporary folder, or copied from
// a program folder that bench_bigdata made (passed as the first argument), so that no bench
// ever writes to a database it was given.
#include "databasebuilder.h"
#include "dbtool.h"
#include "dereport.h"
#include "programfolder.h"
#include "rawsqlite.h"
#include "rawstatements.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <memory>

#ifndef TAVRINO_BIGDATA_SQL
#error "the build names bigdata.sql"
#endif

// Makes the program database in dir and fills it with `lines` order lines' worth of business.
inline void fillBigDatabase(const QString &dir, int lines)
{
    db::DatabaseBuilder::build(dir);
    QFile script(QStringLiteral(TAVRINO_BIGDATA_SQL));
    if (!script.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", TAVRINO_BIGDATA_SQL);
        std::exit(1);
    }
    QByteArray sql = script.readAll();
    sql.replace(":lines:", QByteArray::number(lines));
    Raw raw(dir + QStringLiteral("/data/data.mdb"));
    QElapsedTimer t;
    t.start();
    raw.exec(sql.constData());
    std::printf("fill: lines=%d seconds=%.1f\n", lines, t.elapsed() / 1000.0);
    std::fflush(stdout);
}

// The program folder dir with the full-size database (taken from `given` when that folder
// holds one), pointed at by the program folder, with the shared connection open on it.
// Returns the database's path.
inline QString openBigDatabase(const QString &dir, const QString &given = {})
{
    const QString path = dir + QStringLiteral("/data/data.mdb");
    if (!given.isEmpty() && QFile::exists(given + QStringLiteral("/data/data.mdb"))) {
        db::DatabaseBuilder::build(dir);
        QFile::remove(path);
        if (!QFile::copy(given + QStringLiteral("/data/data.mdb"), path)) {
            std::fprintf(stderr, "cannot copy the database of %s\n", qPrintable(given));
            std::exit(1);
        }
    } else {
        fillBigDatabase(dir, 1000000);
    }
    db::ProgramFolder::setForTesting(dir);
    biz::SharedDBTool() = std::make_unique<biz::DBTool>();
    biz::SharedDBTool()->setConnectionString(path);
    biz::SharedDBTool()->OpenConnection();
    biz::deReport().Initialize();
    return path;
}

// The folder named on the command line, if any.
inline QString givenFolder()
{
    const QStringList args = QCoreApplication::arguments();
    return args.size() > 1 ? args[1] : QString();
}
