#pragma once

#include "currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ui {

// Values typed into boxes, read as the windows read them, and dates written back as text.
// Blanks around a text are passed over; an empty text is neither a number nor a date.

// A number: an optional sign and "￥", digits (thousands separated by commas or not), an
// optional decimal point with digits, an optional exponent ("1.5e3").
bool IsNumeric(const QString &text);
// A date: year, month and day joined by "-", "/" or "." ("2003-12-1"), or "2003年12月1日";
// optionally followed by a time of day ("10:20" or "10:20:30"). The year has four digits.
bool IsDate(const QString &text);

// The conversions raise type mismatch (13) for a text that is no number or no date, and
// overflow (6) for a number out of the type's range.
QDateTime CDate(const QString &text);
db::Currency CCur(const QString &text);
// Whole numbers round half to even: 2.5 gives 2, 3.5 gives 4.
qint32 CLng(const QString &text);
qint16 CInt(const QString &text);

// The system's date forms: short "2003-12-01", long "2003年12月1日", and general, the short
// date followed by the time of day when it has one. A null date writes nothing.
QString ShortDate(const QDate &date);
QString LongDate(const QDate &date);
QString GeneralDate(const QDateTime &value);

} // namespace ui
