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

// One per thread, as the shared connection is (the library serves each client thread).
thread_local Frame *g_frame = nullptr;

// A failed outermost frame rolls back and gives every key taken inside back.
void endFailed(Frame &frame, bool outermost)
{
    if (!outermost)
        return;
    g_frame = nullptr;
    frame.transaction.reset();
    for (const Allocation &a : std::as_const(frame.allocated))
        *a.id = 0;
}

} // namespace

void SaveScope::run(const QString &saveErrText, const std::function<void()> &body)
{
    // A save inside a running save joins it: the outermost frame alone commits or rolls back.
    const bool outermost = !g_frame;
    Frame frame;
    try {
        if (outermost) {
            frame.transaction.emplace(SharedConnection());
            g_frame = &frame;
        }
        body();
        if (outermost) {
            frame.transaction->commit();
            g_frame = nullptr;
        }
    } catch (const Refusal &) {
        endFailed(frame, outermost);
        throw;
    } catch (const db::AppError &e) {
        endFailed(frame, outermost);
        throw db::AppError(AppErr::SaveErr, saveErrText, e);
    } catch (const std::exception &e) {
        endFailed(frame, outermost);
        throw db::AppError(AppErr::SaveErr, saveErrText, db::AppError(db::RuntimeErr::GenericFailure, QString::fromLocal8Bit(e.what())));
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

void SaveScope::refuse(int number, const QString &description)
{
    throw Refusal(number, description);
}

db::Currency SaveScope::storable(const std::function<db::Currency()> &figure)
{
    try {
        const db::Currency value = figure();
        if (value.isStorable())
            return value;
    } catch (const db::AppError &e) {
        if (e.number() != db::RuntimeErr::Overflow)
            throw;
    }
    refuseOverflow();
}

void SaveScope::refuseOverflow()
{
    throw Refusal(db::overflowError());
}

void SaveScope::forget(const Row *owner)
{
    if (!g_frame)
        return;
    auto &list = g_frame->allocated;
    list.erase(std::remove_if(list.begin(), list.end(), [owner](const Allocation &a) { return a.owner == owner; }), list.end());
}

} // namespace biz
