/*
 * Creates a program folder's data from files embedded as Qt resources, and copies a built template
 * into a program folder without replacing anything. build writes the settings file first. It then
 * builds the database under a temporary name inside one transaction and renames it into place only
 * after the commit. Finally it sets the workgroup accounts from values read back from the settings
 * just written. installMissing copies each of the three files only where it is absent, through
 * copyWhereMissing, which writes, flushes and syncs a temporary copy before renaming it.
 */
#include "databasebuilder.h"

#include "apperror.h"
#include "connection.h"
#include "passwordhash.h"
#include "programfolder.h"
#include "transaction.h"
#include "workgroup.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <unistd.h>

namespace db {

namespace {
[[noreturn]] void cannotWrite(const QString &file)
{
    throw AppError(RuntimeErr::PathNotFound, QStringLiteral("无法写入 %1").arg(file));
}

// Reads an embedded file from the resource folder; a missing resource raises file not found rather
// than giving empty text.
QString resourceText(const QString &name)
{
    QFile f(QStringLiteral(":/tavrino/data/") + name);
    if (!f.open(QIODevice::ReadOnly))
        raiseFileNotFound(name);
    return QString::fromUtf8(f.readAll());
}
} // namespace

QString DatabaseBuilder::shippedSql(const QString &fileName)
{
    return resourceText(fileName);
}

void DatabaseBuilder::build(const QString &folder)
{
    const QString dataDir = folder + QStringLiteral("/data");
    QDir().mkpath(dataDir);

    const QString settingsPath = folder + QLatin1Char('/') + settingsFileName();
    QFile::remove(settingsPath);
    {
        QFile out(settingsPath);
        if (!out.open(QIODevice::WriteOnly))
            cannotWrite(settingsPath);
        out.write(resourceText(settingsFileName()).toUtf8());
    }

    const QString dbPath = dataDir + QStringLiteral("/data.mdb");
    // The database is built under the name with .new appended, so an existing data.mdb is
    // untouched until the new file is complete and committed.
    const QString temp = dbPath + QStringLiteral(".new");
    QFile::remove(temp);
    {
        Connection conn;
        conn.Open(temp, OpenMode::Create);
        conn.ExecuteScript(QStringLiteral("PRAGMA foreign_keys=ON"));
        Transaction tx(conn);
        conn.ExecuteScript(resourceText(QStringLiteral("schema.sql")));
        conn.ExecuteScript(resourceText(QStringLiteral("queries.sql")));
        conn.ExecuteScript(resourceText(QStringLiteral("rows.sql")));

        QSettings first(QStringLiteral(":/tavrino/data/first-operator.ini"), QSettings::IniFormat);
        conn.Execute(QStringLiteral("INSERT INTO operator(operatorID, name, password, roleID) VALUES(?, ?, ?, 2)"),
                     {first.value(QStringLiteral("firstOperator/code")).toString(),
                      first.value(QStringLiteral("firstOperator/name")).toString(),
                      PasswordHash::make(first.value(QStringLiteral("firstOperator/password")).toString())});
        tx.commit();
    }
    // QFile::rename does not replace an existing file, so the old database is removed first.
    QFile::remove(dbPath);
    if (!QFile::rename(temp, dbPath))
        cannotWrite(dbPath);

    // The workgroup names and passwords are read from the settings file written above, which is
    // why that file comes first.
    QSettings settings(settingsPath, QSettings::IniFormat);
    const QString mdw = dataDir + QStringLiteral("/Secured.mdw");
    QFile::remove(mdw);
    Workgroup::setAccount(mdw, settings.value(QStringLiteral("workgroup/user")).toString(),
                          settings.value(QStringLiteral("workgroup/password")).toString());
    Workgroup::setAccount(mdw, settings.value(QStringLiteral("workgroup/ownerUser")).toString(),
                          settings.value(QStringLiteral("workgroup/ownerPassword")).toString());
}

namespace {
// Copies a file so that the target either does not exist or is whole: the copy is written and
// flushed under a temporary name and then takes the target's name only if that is still free.
bool copyWhereMissing(const QString &from, const QString &to)
{
    const QString temp = to + QStringLiteral(".new");
    QFile::remove(temp);
    {
        QFile in(from);
        QFile out(temp);
        if (!in.open(QIODevice::ReadOnly))
            raiseFileNotFound(from);
        // A short write, a failed flush or a failed fsync discards the partial copy, so no
        // half-written temporary file stays behind.
        if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) != in.size() || !out.flush()
            || ::fsync(out.handle()) != 0) {
            out.remove();
            cannotWrite(temp);
        }
    }
    // QFile::rename never replaces an existing file.
    if (QFile::rename(temp, to))
        return true;
    // The rename failed. When the target now exists, something else made it in the meantime and
    // false is returned; otherwise the failure is real.
    QFile::remove(temp);
    if (!QFileInfo::exists(to))
        cannotWrite(to);
    return false;
}
} // namespace

QStringList DatabaseBuilder::installMissing(const QString &templateFolder, const QString &programFolder)
{
    QStringList made;
    for (const QString &file : {settingsFileName(), QStringLiteral("data/Secured.mdw"), QStringLiteral("data/data.mdb")}) {
        const QString target = programFolder + QLatin1Char('/') + file;
        // A dangling symbolic link fails exists() but is still caught by isSymLink, so it is never
        // replaced.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        if (file.endsWith(QLatin1String("data.mdb")) && QFileInfo::exists(programFolder + QStringLiteral("/data/temp.mdb")))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Only files actually copied here are reported; one that appeared in the meantime is left
        // out.
        if (copyWhereMissing(templateFolder + QLatin1Char('/') + file, target))
            made << file;
    }
    QDir().mkpath(programFolder + QStringLiteral("/data_backup"));
    return made;
}

} // namespace db
