#pragma once

#include <QString>
#include <exception>
#include <QByteArray>

namespace db {

// Run-time error numbers kept from the original platform.
namespace RuntimeErr {
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int SubscriptOutOfRange = 9;
constexpr int InvalidProcedureCall = 5;
constexpr int FileNotFound = 53;
constexpr int PathNotFound = 76;
constexpr int InvalidUseOfNull = 94;
constexpr int InvalidPropertyValue = 380;
constexpr int ObjectDoesntSupport = 438; // a member called by name that the object lacks
constexpr int KeyAlreadyAssociated = 457;
constexpr int PrinterError = 482;
constexpr int NoCurrentRecord = 3021;
constexpr int ObjectExists = 3367;
constexpr int NoCurrentRow = 6160;
constexpr int ItemNotFound = 35602;
// The data-access layer's generic failure (0x80004005).
constexpr int GenericFailure = -2147467259;
}

// The one exception type of the system: a number and a description.
class AppError : public std::exception {
public:
    AppError(int number, QString description);

    int number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    // "[" number "] " description, as windows show an unexpected error.
    QString display() const;
    const char *what() const noexcept override;

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

// Base of the system's own error numbers (interface-error base, 0x80040000).
constexpr int kErrBase = -2147221504;
constexpr int errNumber(int offset) { return kErrBase + offset; }

} // namespace db
