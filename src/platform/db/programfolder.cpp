/*
 * Resolves program paths against the executable's folder, or against a folder set by tests. It
 * also reads the workgroup account names and passwords from the INI settings file in that folder.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QSettings>

namespace db {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder::path()
{
    // An empty override means none is set, so the real executable folder is used.
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

QString ProgramFolder::file(const QString &relative)
{
    return path() + QLatin1Char('/') + relative;
}

void ProgramFolder::setForTesting(const QString &folder)
{
    overrideFolder() = folder;
}

QString settingsFileName()
{
    return QStringLiteral("tavrino.ini");
}

WorkgroupAccounts WorkgroupAccounts::load()
{
    // Keys missing from the file, or a missing file, give empty strings.
    QSettings s(ProgramFolder::file(settingsFileName()), QSettings::IniFormat);
    WorkgroupAccounts a;
    a.user = s.value(QStringLiteral("workgroup/user")).toString();
    a.password = s.value(QStringLiteral("workgroup/password")).toString();
    a.ownerUser = s.value(QStringLiteral("workgroup/ownerUser")).toString();
    a.ownerPassword = s.value(QStringLiteral("workgroup/ownerPassword")).toString();
    return a;
}

} // namespace db
