#pragma once

#include "engineonly.h"

#include <QString>

namespace db {

// The workgroup file: a small SQLite file of accounts with salted password hashes.
namespace Workgroup {
// Raises GenericFailure when the file is missing or unreadable; false for an unknown
// account or a wrong password.
bool verify(const QString &workgroupFile, const QString &user, const QString &password);
// Writes (or replaces) an account; creates the file when needed.
void setAccount(const QString &workgroupFile, const QString &user, const QString &password);
}

} // namespace db
