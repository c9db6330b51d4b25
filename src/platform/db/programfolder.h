#pragma once

#include <QString>

namespace db {

// The folder of the executable; every path of the program is relative to it.
namespace ProgramFolder {
QString path();
// path() + relative ("data/data.mdb").
QString file(const QString &relative);
// Tests only: run the program on another folder.
void setForTesting(const QString &folder);
}

// The account names and passwords the program presents, from the settings file.
struct WorkgroupAccounts {
    QString user;
    QString password;
    QString ownerUser;
    QString ownerPassword;
    static WorkgroupAccounts load();
};

QString settingsFileName();

} // namespace db
