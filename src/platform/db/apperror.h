#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <memory>

namespace db {

// Run-time error numbers the windows and callers test for.
namespace RuntimeErr {
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int SubscriptOutOfRange = 9;
constexpr int InvalidProcedureCall = 5;
constexpr int FileNotFound = 53;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int InvalidUseOfNull = 94;
constexpr int InvalidPropertyValue = 380;
constexpr int ObjectDoesntSupport = 438; // a member called by name that the object lacks
constexpr int KeyAlreadyAssociated = 457;
constexpr int InvalidPicture = 481;
constexpr int PrinterError = 482;
constexpr int InvalidArgument = 3001;
constexpr int NoCurrentRecord = 3021;
constexpr int InvalidAccount = 3029;
constexpr int UpdateNotSupported = 3251;
constexpr int ItemNotInCollection = 3265;
constexpr int ObjectClosed = 3704;
constexpr int InvalidConnection = 3709;
constexpr int ObjectExists = 3367;
constexpr int NoCurrentRow = 6160;
constexpr int KeyNotUnique = 35602;
// The data-access layer's generic failure (0x80004005).
constexpr int GenericFailure = -2147467259;
// An update whose row is no longer as it was read (0x80040E38).
constexpr int RowNotLocated = -2147217864;
}

// The one exception type of the system: a number and a description, and optionally the
// failure it replaces (a save's own error keeps what really went wrong for logs and tests).
class AppError : public std::exception {
public:
    AppError(int number, QString description);
    AppError(int number, QString description, const AppError &cause);

    int number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    // The failure this one stands for; nullptr when there is none.
    const AppError *cause() const noexcept { return m_cause.get(); }
    // "[" number "] " description, as windows show an unexpected error.
    QString display() const;
    const char *what() const noexcept override;

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
    std::shared_ptr<const AppError> m_cause;
};

AppError overflowError();
[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseTypeMismatch();
[[noreturn]] void raiseInvalidUseOfNull();
// A field or item named that the collection does not hold; the name, when given, follows the
// text in brackets.
[[noreturn]] void raiseItemNotFound();
[[noreturn]] void raiseItemNotFound(const QString &name);
// A connection or result set used while it is closed.
AppError objectClosedError();
[[noreturn]] void raiseObjectClosed();
// A move or read that needs a current record where there is none.
[[noreturn]] void raiseNoCurrentRecord();
// An index outside what a list, a collection or a set of choices holds.
[[noreturn]] void raiseSubscriptOutOfRange();
// A file or folder that is not there; the file's name, when given, follows the text.
[[noreturn]] void raiseFileNotFound(const QString &file = {});
[[noreturn]] void raisePathNotFound();
// The printer refused or is missing; the reason, when given, follows the text.
[[noreturn]] void raisePrinterError(const QString &reason = {});
// A failure that is no AppError: its own reason, or the standard text when it gives none.
AppError unspecifiedError(const QString &reason = {});
AppError unspecifiedError(const std::exception &e);
[[noreturn]] void raiseInvalidProcedureCall();
// A file that could not be written.
[[noreturn]] void raisePathFileAccessError();
[[noreturn]] void raiseObjectNotSet();
[[noreturn]] void raiseInvalidPropertyValue();
// The member's name follows the text in brackets.
[[noreturn]] void raiseObjectDoesntSupport(const QString &member);
[[noreturn]] void raiseKeyAlreadyAssociated();
[[noreturn]] void raiseInvalidPicture();
// A position or argument outside what a result set accepts.
[[noreturn]] void raiseInvalidArgument();
// The workgroup did not accept the account.
[[noreturn]] void raiseInvalidAccount();
[[noreturn]] void raiseUpdateNotSupported();
[[noreturn]] void raiseObjectExists();
// A command run with no connection.
[[noreturn]] void raiseInvalidConnection();
// A grid read where no row is current.
[[noreturn]] void raiseNoCurrentRow();
// A key a tree holds already.
[[noreturn]] void raiseKeyNotUnique();
[[noreturn]] void raiseRowNotLocated();

// Base of the system's own error numbers (interface-error base, 0x80040000).
constexpr int kErrBase = -2147221504;
constexpr int errNumber(int offset) { return kErrBase + offset; }

} // namespace db
