#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

// Removes leading and trailing blanks (U+0020) only; tabs and other spaces stay.
QString trimBlanks(const QString &text);

// The zero date (no date): a null QDate in C++, 1899-12-30 where a table must hold a date.
inline QDate zeroDate() { return QDate(); }
inline const QDate &zeroDateStorage() { static const QDate d(1899, 12, 30); return d; }

// The days a date may hold (the date picker's range): only these are stored as a date column
// reads them back.
inline const QDate &firstDate() { static const QDate d(1601, 1, 1); return d; }
inline const QDate &lastDate() { static const QDate d(9999, 12, 31); return d; }
// The date itself; a valid date outside the range raises type mismatch (13). The zero date
// (a null QDate) passes.
QDate checkedDate(const QDate &value);

// "YYYY-MM-DD", and " HH:MM:SS" when a time is given, written digit by digit (writing dates
// by pattern costs many times more); a year of other than four digits as the pattern writes it.
QString dateText(const QDate &day, const QTime *time = nullptr);

// Date columns hold text "YYYY-MM-DD HH:MM:SS". A date outside the range raises type mismatch.
QString toDbText(const QDateTime &value);
QString toDbText(const QDate &value); // a null date gives the stored zero date
// Parses a stored date; the stored zero date gives a null QDateTime. Invalid text gives null too.
QDateTime fromDbText(const QString &text);
// The same on UTF-8 text: false for the zero date and for text that is no date.
bool parseDbText(const char *text, qsizetype size, QDate *date, int *msecsOfDay);

} // namespace db
