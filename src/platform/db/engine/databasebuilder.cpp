#include "databasebuilder.h"

#include "apperror.h"
#include "connection.h"
#include "passwordhash.h"
#include "programfolder.h"
#include "transaction.h"
#include "workgroup.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace db {

namespace {
QString resourceText(const QString &name)
{
    QFile f(QStringLiteral(":/tavrino/data/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(RuntimeErr::FileNotFound, QStringLiteral("文件未找到: %1").arg(name));
    return QString::fromUtf8(f.readAll());
}
} // namespace

QString DatabaseBuilder::shippedSql(const QString &fileName)
{
    return resourceText(fileName);
}

void DatabaseBuilder::build(const QString &programFolder)
{
    const QString dataDir = programFolder + QStringLiteral("/data");
    QDir().mkpath(dataDir);

    const QString settingsPath = programFolder + QLatin1Char('/') + settingsFileName();
    QFile::remove(settingsPath);
    {
        QFile out(settingsPath);
        if (!out.open(QIODevice::WriteOnly))
            throw AppError(RuntimeErr::PathNotFound, QStringLiteral("无法写入 %1").arg(settingsPath));
        out.write(resourceText(settingsFileName()).toUtf8());
    }

    const QString dbPath = dataDir + QStringLiteral("/data.mdb");
    const QString temp = dbPath + QStringLiteral(".new");
    QFile::remove(temp);
    {
        {
            Connection empty;
            empty.Open(temp, OpenMode::Create);
        }
        Connection conn;
        conn.Open(temp);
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
    QFile::remove(dbPath);
    if (!QFile::rename(temp, dbPath))
        throw AppError(RuntimeErr::PathNotFound, QStringLiteral("无法写入 %1").arg(dbPath));

    QSettings settings(settingsPath, QSettings::IniFormat);
    const QString mdw = dataDir + QStringLiteral("/Secured.mdw");
    QFile::remove(mdw);
    Workgroup::setAccount(mdw, settings.value(QStringLiteral("workgroup/user")).toString(),
                          settings.value(QStringLiteral("workgroup/password")).toString());
    Workgroup::setAccount(mdw, settings.value(QStringLiteral("workgroup/ownerUser")).toString(),
                          settings.value(QStringLiteral("workgroup/ownerPassword")).toString());
}

} // namespace db
