/*
 * Keeps one process-wide clock that reads either the real time or a fixed instant set for tests.
 * It also builds a copy of the engine's default file system whose two time callbacks read that
 * same clock, so SQL 'now' agrees with now(). The copy is built and registered on the first call
 * to clockVfsName, which returns its name, or null when the default file system lacks the 64-bit
 * time call or registration fails.
 */
#include "clock.h"

#include "engine/clockvfs.h"

#include <sqlite3.h>

namespace db {

namespace {

// A default-constructed, invalid instant means the real clock; any valid one replaces it for
// now(), today() and the engine.
QDateTime &fixedInstant()
{
    static QDateTime instant;
    return instant;
}

sqlite3_vfs *g_base = nullptr;
sqlite3_vfs g_vfs;

// Milliseconds since the Julian epoch, as the engine counts time.
constexpr sqlite3_int64 kUnixEpochJulianMs = 210866760000000LL;

// The engine counts milliseconds from the Julian epoch, so the fixed instant's Unix milliseconds
// get the epoch offset added. Otherwise the call goes to the saved default file system, which
// clockVfsName sets before it registers this callback.
int currentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    if (fixedInstant().isValid()) {
        *out = fixedInstant().toMSecsSinceEpoch() + kUnixEpochJulianMs;
        return SQLITE_OK;
    }
    return g_base->xCurrentTimeInt64(g_base, out);
}

// The older callback wants fractional Julian days, for example 86,400,000 ms become 1.0.
int currentTime(sqlite3_vfs *vfs, double *out)
{
    sqlite3_int64 ms = 0;
    const int rc = currentTimeInt64(vfs, &ms);
    *out = double(ms) / 86400000.0;
    return rc;
}

} // namespace

QDateTime now()
{
    return fixedInstant().isValid() ? fixedInstant() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setClockForTesting(const QDateTime &instant)
{
    fixedInstant() = instant;
}

const char *clockVfsName()
{
    // The default file system of the engine with the program's clock in it.
    static const char *name = [] {
        // The copy keeps every file operation of the default. Only its name, its chain link and
        // the two clock calls change, and the 0 passed to register keeps it from becoming the
        // default.
        g_base = sqlite3_vfs_find(nullptr);
        if (!g_base || g_base->iVersion < 2 || !g_base->xCurrentTimeInt64)
            return static_cast<const char *>(nullptr);
        g_vfs = *g_base;
        g_vfs.zName = "tavrino";
        g_vfs.pNext = nullptr;
        g_vfs.xCurrentTime = currentTime;
        g_vfs.xCurrentTimeInt64 = currentTimeInt64;
        return sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK ? g_vfs.zName : static_cast<const char *>(nullptr);
    }();
    return name;
}

} // namespace db
