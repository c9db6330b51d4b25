#pragma once

#include <QString>
#include <QtGlobal>

namespace biz {

// The last key handed out per kind of record, in the table MAX_ID. Works inside whatever
// transaction the caller has begun on the shared connection.
class MaxID {
public:
    QString ClassName;

    qint32 GetMaxID() const;
    void IncreaseMaxID() const;
    // The next key: the stored one plus one (overflow beyond 32 bits), recorded as used.
    qint32 TakeNext() const;
};

} // namespace biz
