#pragma once

#include "recordset.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

// A program folder of its own for one test: data/ built from the shipped files, the
// program pointed at it, the shared connection closed before and after.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    // Opens the shared connection (as start-up does).
    void connect();

private:
    QTemporaryDir m_dir;
};

// A fixed "now" for C++ and SQL alike while it lives (noon, so that no test meets midnight).
class FixedClock {
public:
    explicit FixedClock(const QDateTime &at = QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    ~FixedClock();
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
};

// Drops the shared connection and DBTool.
void resetSharedConnection();

// SQL on the shared connection, for tests that see no engine (the windows' tests).
namespace testdb {
int execute(const QString &sql, const QVariantList &values = {});
void executeScript(const QString &sql);
QVariant scalar(const QString &sql, const QVariantList &values = {});
db::RecordsetPtr query(const QString &sql, const QVariantList &values = {});
bool sharedConnectionOpen();
// Whether the report connection is open, without opening it.
bool reportConnectionOpen();
// Every file and folder under folder, by relative path, with a digest of each file's bytes.
QMap<QString, QByteArray> folderContents(const QString &folder);
// The engine's verdict on a whole database file ("ok" when sound), read on a connection of its own.
QString integrityCheck(const QString &databaseFile);
// The first column of the first row of sql (a pragma too), run on a connection of its own to a
// database file that must exist.
QVariant scalarIn(const QString &databaseFile, const QString &sql);
}
