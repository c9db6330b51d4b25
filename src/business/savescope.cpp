#include "savescope.h"

#include "dbtool.h"
#include "errenum.h"
#include "maxid.h"
#include "transaction.h"

#include <QVector>
#include <optional>

namespace biz {

namespace {

struct Allocation {
    const Row *owner;
    qint32 *id;
};

// The frame that owns the transaction, while a save runs.
struct Frame {
    std::optional<db::Transaction> transaction;
    QVector<Allocation> allocated;
};

Frame *g_frame = nullptr;
int g_depth = 0;

// Keeps the depth in step however the body ends.
struct DepthGuard {
    DepthGuard() { ++g_depth; }
    ~DepthGuard() { --g_depth; }
};

void giveKeysBack(Frame &frame)
{
    for (const Allocation &a : std::as_const(frame.allocated))
        *a.id = 0;
    frame.allocated.clear();
}

} // namespace

void SaveScope::run(const QString &saveErrText, const std::function<void()> &body)
{
    auto fail = [&](const db::AppError &cause) { throw db::AppError(AppErr::SaveErr, saveErrText, cause); };
    if (g_frame) {
        // Joined: the outermost frame rolls everything back if this fails.
        DepthGuard depth;
        try {
            body();
        } catch (const db::AppError &e) {
            fail(e);
        } catch (const std::exception &e) {
            fail(db::AppError(db::RuntimeErr::GenericFailure, QString::fromLocal8Bit(e.what())));
        }
        return;
    }
    Frame frame;
    try {
        frame.transaction.emplace(SharedConnection());
        g_frame = &frame;
        {
            DepthGuard depth;
            body();
        }
        frame.transaction->commit();
        g_frame = nullptr;
        frame.allocated.clear();
    } catch (const db::AppError &e) {
        g_frame = nullptr;
        frame.transaction.reset();
        giveKeysBack(frame);
        fail(e);
    } catch (const std::exception &e) {
        g_frame = nullptr;
        frame.transaction.reset();
        giveKeysBack(frame);
        fail(db::AppError(db::RuntimeErr::GenericFailure, QString::fromLocal8Bit(e.what())));
    }
}

qint32 SaveScope::newId(const QString &maxIdKey, qint32 &id, Row &owner)
{
    MaxID allocator;
    allocator.ClassName = maxIdKey;
    id = allocator.TakeNext();
    if (g_frame)
        g_frame->allocated.push_back({&owner, &id});
    return id;
}

void SaveScope::forget(const Row *owner)
{
    if (!g_frame)
        return;
    auto &list = g_frame->allocated;
    list.erase(std::remove_if(list.begin(), list.end(), [owner](const Allocation &a) { return a.owner == owner; }), list.end());
}

} // namespace biz
