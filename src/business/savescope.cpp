#include "savescope.h"

#include "connection.h"
#include "dbtool.h"
#include "errenum.h"
#include "maxid.h"

#include <QVector>
#include <limits>

namespace biz {

namespace {
int g_depth = 0;
QVector<qint32 *> g_allocated;
} // namespace

bool SaveScope::active()
{
    return g_depth > 0;
}

void SaveScope::run(const QString &saveErrText, const std::function<void()> &body)
{
    const bool outermost = g_depth == 0;
    db::Connection *conn = nullptr;
    try {
        conn = &SharedConnection();
        if (outermost) {
            g_allocated.clear();
            conn->BeginTrans();
        }
        ++g_depth;
        try {
            body();
        } catch (...) {
            --g_depth;
            throw;
        }
        --g_depth;
        if (outermost) {
            conn->CommitTrans();
            g_allocated.clear();
        }
    } catch (...) {
        if (outermost) {
            if (conn)
                conn->RollbackTrans();
            for (qint32 *id : std::as_const(g_allocated))
                *id = 0;
            g_allocated.clear();
        }
        raise(AppErr::SaveErr, saveErrText);
    }
}

qint32 SaveScope::newId(const QString &maxIdKey, qint32 &id)
{
    MaxID allocator;
    allocator.ClassName = maxIdKey;
    const qint32 last = allocator.GetMaxID();
    if (last == std::numeric_limits<qint32>::max())
        throw db::AppError(db::RuntimeErr::Overflow, QStringLiteral("溢出"));
    id = last + 1;
    g_allocated.push_back(&id);
    allocator.IncreaseMaxID();
    return id;
}

} // namespace biz
