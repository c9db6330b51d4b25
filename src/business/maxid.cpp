/*
 * Reads and advances per-kind key counters in MAX_ID on the shared connection. Every method first
 * refuses an empty ClassName, and a missing row raises kMaxIDNoRow.
 */
#include "maxid.h"

#include "connection.h"
#include "dbtool.h"
#include "errenum.h"
#include "statement.h"

#include <limits>

namespace biz {

namespace {
void requireClassName(const QString &name)
{
    if (name.isEmpty())
        raise(kMaxIDClassNameEmpty);
}
} // namespace

qint32 MaxID::GetMaxID() const
{
    requireClassName(ClassName);
    db::Statement stmt(SharedConnection(), QStringLiteral("SELECT maxID FROM MAX_ID WHERE tableName=?"), {ClassName});
    if (!stmt.step())
        raise(kMaxIDNoRow);
    // A NULL maxID comes back as an invalid QVariant and is refused; values outside 32 bits raise
    // overflow.
    const QVariant v = stmt.rawValue(0);
    if (!v.isValid())
        db::raiseInvalidUseOfNull();
    const qlonglong n = v.toLongLong();
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        db::raiseOverflow();
    return qint32(n);
}

void MaxID::IncreaseMaxID() const
{
    requireClassName(ClassName);
    db::Statement stmt(SharedConnection(), QStringLiteral("UPDATE MAX_ID SET maxID=maxID+1 WHERE tableName=? RETURNING maxID"),
                       {ClassName});
    if (!stmt.step())
        raise(kMaxIDNoRow);
    const qlonglong now = stmt.rawValue(0).toLongLong();
    // Steps through any further rows the update returns, one per matching row, until the statement
    // finishes.
    while (stmt.step()) {
    }
    // Inside a save, which rolls the step back.
    if (now > std::numeric_limits<qint32>::max())
        db::raiseOverflow();
}

qint32 MaxID::TakeNext() const
{
    const qint32 last = GetMaxID();
    // Checked before the update, so at the 32-bit maximum the counter is left untouched.
    // Otherwise, for example, a stored 41 becomes 42 and 42 is returned.
    if (last == std::numeric_limits<qint32>::max())
        db::raiseOverflow();
    // The row and its value were just read: a plain step, without reading the value back.
    if (db::Statement(SharedConnection(), QStringLiteral("UPDATE MAX_ID SET maxID=maxID+1 WHERE tableName=?"), {ClassName})
            .execute()
        != 1)
        raise(kMaxIDNoRow);
    return last + 1;
}

} // namespace biz
