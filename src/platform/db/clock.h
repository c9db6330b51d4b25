#pragma once

#include <QDate>
#include <QDateTime>

namespace db {

// The program's clock. The database engine's 'now' follows it too, so that C++ and SQL agree
// on what today is.
QDateTime now();
QDate today();

// Tests only: a fixed local instant for both; an invalid one gives the real clock back.
void setClockForTesting(const QDateTime &instant);

} // namespace db
