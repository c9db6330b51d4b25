#pragma once

#include "apperror.h"
#include "currency.h"

#include <QString>
#include <functional>

namespace biz {

class Row;

// The frame of every Save: one transaction on the shared connection. A save inside a running
// save joins it, and only the outermost frame commits or rolls back; a save inside a
// transaction the caller began itself takes a savepoint, so its failure undoes only its own
// part. Any failure rolls back, gives every key taken inside back (the objects' IDs return to
// 0 unless the objects are gone) and raises SaveErr with the saving class's text, keeping
// what went wrong as its cause.
namespace SaveScope {
void run(const QString &saveErrText, const std::function<void()> &body);
// Inside run: the next key of a MAX_ID row, stored in id (a member of owner) and moved on in
// MAX_ID.
qint32 newId(const QString &maxIdKey, qint32 &id, Row &owner);
// An object that goes away takes itself off the keys to give back.
void forget(const Row *owner);

// A refusal found inside a save (from figures read under its write lock): it rolls back like
// any failure but reaches the caller with its own number and text, not as SaveErr.
class Refusal : public db::AppError {
public:
    using db::AppError::AppError;
    explicit Refusal(const db::AppError &error) : db::AppError(error) {}
};
[[noreturn]] void refuse(int number, const QString &description);
// Inside run: the money figure (a line's amount, a document's total, a lot's value), refused
// with overflow (6) when it is beyond what the database holds exactly or beyond money at all.
db::Currency storable(const std::function<db::Currency()> &figure);
[[noreturn]] void refuseOverflow();
}

} // namespace biz
