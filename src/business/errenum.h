#pragma once

#include "apperror.h"

#include <QString>

// Error numbers of the business objects: the interface-error base plus each code's offset.
// Members hold the full number. Fixed messages are looked up by number (errorMessage).
namespace biz {

using db::errNumber;

struct AppErr {
    enum : int {
        UnkownErr = errNumber(100),
        SaveErr = errNumber(101),
        RemarkOver = errNumber(102),
        MakeDBReplicableErr = errNumber(103),
        SynchronizeErr = errNumber(104),
        FixDatabaseErr = errNumber(105),
        DBisOpen = errNumber(106),
        ConnectionSQLIsErr = errNumber(107),
        ConnotFindFile = errNumber(108),
        FileNot = errNumber(109),
    };
};

struct InitErr {
    enum : int {
        InitDatabaseErr = errNumber(200),
        InitCompanyErr = errNumber(201),
    };
};

struct DBToolErr {
    enum : int {
        ekDBFileNotFound = errNumber(22001),
        ekDBLoginFailed = errNumber(22002),
        ekDBConnectFailed = errNumber(22003),
    };
};

// MaxID's two codes belong to no enumeration.
constexpr int kMaxIDClassNameEmpty = errNumber(14001);
constexpr int kMaxIDNoRow = errNumber(14002);

enum FundStateID : int { PayOver = 1, PayNo = 2, PayPart = 3, GetOver = 4, GetNo = 5, GetPart = 6 };
enum ProType : int { isExp = 0, isNoExp = 1, isBoth = 2 };

// The fixed message of a code; empty for codes whose text varies or that are never raised.
QString errorMessage(int number);

// Raises a code with its fixed message, or with the given text.
[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const QString &description);

} // namespace biz
