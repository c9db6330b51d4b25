#pragma once

#include <QString>

namespace db {

// Salted PBKDF2-SHA256 hashes in one text: "pbkdf2-sha256$iterations$salt$hash" (base64 parts).
namespace PasswordHash {
QString make(const QString &password);
bool verify(const QString &password, const QString &stored);
bool looksHashed(const QString &stored);
}

} // namespace db
