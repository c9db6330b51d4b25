/*
 * Sets up and tears down the process-wide state that tests share: a temporary folder with a
 * freshly built database, the shared connection, the database tool, the report connection and a
 * fixed clock. TestFolder builds the database into its directory and points the program folder
 * there. connect must run before anything in testdb uses the shared connection. Most testdb
 * functions pass straight through to that connection; scalarIn instead opens the given file on its
 * own connection, and folderContents hashes the files in a folder.
 */
#include "testfolder.h"

#include "clock.h"
#include "connection.h"
#include "databasebuilder.h"
#include "dbtool.h"
#include "dereport.h"
#include "programfolder.h"
#include "query.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

void resetSharedConnection()
{
    // The connection is closed before its slot is cleared, so it is shut explicitly rather than by
    // destruction.
    if (biz::SharedConnectionSlot())
        biz::SharedConnectionSlot()->Close();
    biz::SharedConnectionSlot().reset();
    biz::SharedDBTool().reset();
    biz::deReport().ShutDown();
}

TestFolder::TestFolder()
{
    // The reset runs before building, so connections left by an earlier test are closed before the
    // new database is made.
    resetSharedConnection();
    db::DatabaseBuilder::build(m_dir.path());
    db::ProgramFolder::setForTesting(m_dir.path());
}

TestFolder::~TestFolder()
{
    resetSharedConnection();
}

FixedClock::FixedClock(const QDateTime &at)
{
    db::setClockForTesting(at);
}

FixedClock::~FixedClock()
{
    db::setClockForTesting(QDateTime());
}

void TestFolder::connect()
{
    biz::SharedDBTool() = std::make_unique<biz::DBTool>();
    biz::SharedDBTool()->setConnectionString(file(QStringLiteral("data/data.mdb")));
    biz::SharedDBTool()->OpenConnection();
}

namespace testdb {

int execute(const QString &sql, const QVariantList &values)
{
    return biz::SharedConnection().Execute(sql, values);
}

void executeScript(const QString &sql)
{
    biz::SharedConnection().ExecuteScript(sql);
}

QVariant scalar(const QString &sql, const QVariantList &values)
{
    return biz::SharedConnection().scalar(sql, values);
}

db::RecordsetPtr query(const QString &sql, const QVariantList &values)
{
    return db::query(biz::SharedConnection(), sql, values);
}

bool sharedConnectionOpen()
{
    return biz::SharedConnectionSlot() && biz::SharedConnectionSlot()->isOpen();
}

QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Directories get a fixed marker instead of a hash, and a file that cannot be opened gets
        // an empty digest, so both still appear in the map.
        QByteArray digest = QByteArrayLiteral("folder");
        if (!it.fileInfo().isDir()) {
            QFile f(path);
            digest = f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
        }
        // Keys are paths relative to the folder, so two folders compare by layout and content.
        contents.insert(QDir(folder).relativeFilePath(path), digest);
    }
    return contents;
}

bool reportConnectionOpen()
{
    return biz::deReport().isOpen();
}

QString integrityCheck(const QString &databaseFile)
{
    return scalarIn(databaseFile, QStringLiteral("PRAGMA integrity_check")).toString();
}

QVariant scalarIn(const QString &databaseFile, const QString &sql)
{
    db::Connection file;
    file.Open(databaseFile, db::OpenMode::File);
    return file.scalar(sql);
}

} // namespace testdb
