/*
 * Makes and checks the stored password form: make draws a salt and derives a PBKDF2-SHA256 key,
 * then joins scheme, iteration count, salt and key with '$'. verify splits a stored text back into
 * those parts and derives again with the stored salt and count. looksHashed tells that form apart
 * from any other text.
 */
#include "passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace db::PasswordHash {

namespace {
const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 20000;
constexpr int kKeyLength = 32;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, kKeyLength);
}
} // namespace

QString make(const QString &password)
{
    // 16 random bytes from the system generator, written as four 32-bit words; in base64 they take
    // 24 characters.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, kIterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool looksHashed(const QString &stored)
{
    // Exactly three '$' means split gives four parts, so verify can index parts[3].
    return stored.startsWith(kScheme + QLatin1Char('$')) && stored.count(QLatin1Char('$')) == 3;
}

bool verify(const QString &password, const QString &stored)
{
    if (!looksHashed(stored))
        return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    bool ok = false;
    // The count is read from the stored text, so hashes made with a count other than kIterations
    // still verify.
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations <= 0)
        return false;
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    const QByteArray actual = derive(password, QByteArray::fromBase64(parts[2].toLatin1()), iterations);
    if (expected.size() != actual.size())
        return false;
    // Every byte is visited and the differences are ORed together, so the loop runs the same
    // length wherever the first mismatch lies.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < actual.size(); ++i)
        diff |= static_cast<unsigned char>(expected[i] ^ actual[i]);
    return diff == 0;
}

} // namespace db::PasswordHash
