#pragma once

#include "engineonly.h"

#include <QString>

struct sqlite3;

namespace db {

// The reason a failure gives after 原因: the program is Chinese whatever the machine's locale.
// A result code a user can meet (a damaged or foreign file, a full disk, a lock, ...) reads as
// its Chinese reason, an extended code as its primary one; any other (a constraint, a fault in
// the program's SQL) keeps the engine's message, which a save wraps in its own error anyway.
QString engineReason(int code, const char *message);
// The last failure on a connection; no handle at all means the engine ran out of memory.
QString engineReason(sqlite3 *db);
// A failed system call by its errno; one not named carries its number.
QString systemReason(int error);

} // namespace db
