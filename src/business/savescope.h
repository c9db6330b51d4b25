#pragma once

#include <QString>
#include <functional>

namespace biz {

// The frame of every Save: one transaction on the shared connection. A Save called from
// inside another joins its transaction. Any failure rolls the whole transaction back, gives
// every key allocated inside back (the objects' IDs return to 0, so a retry cannot overwrite
// a row another save took meanwhile) and raises SaveErr with the saving class's text.
namespace SaveScope {
void run(const QString &saveErrText, const std::function<void()> &body);
// Inside run: the next key of a MAX_ID row, stored in id and moved on in MAX_ID.
qint32 newId(const QString &maxIdKey, qint32 &id);
bool active();
}

} // namespace biz
