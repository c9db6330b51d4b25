/*
 * Converts dates between QDate/QDateTime and the fixed text form that date columns store, in both
 * directions. Writing goes through checkedDate, which refuses valid days outside
 * firstDate..lastDate, and then dateText, which lays the digits straight into a buffer; a null
 * date is written as the stored zero date at midnight. Reading parses the UTF-8 bytes by position
 * in parseDbText, so fromDbText gives a null QDateTime for the zero date and for malformed text
 * alike.
 */
#include "dbvalues.h"

#include "apperror.h"

namespace db {

QString trimBlanks(const QString &text)
{
    // Only U+0020 is stripped from each end; an all-blank string ends with start == end and gives
    // an empty string.
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

QString dateText(const QDate &day, const QTime *time)
{
    const int year = day.year();
    // A year of other than four digits does not fit the fixed 19-character layout, so it goes
    // through the pattern instead.
    if (year < 1000 || year > 9999) {
        const QString text = day.toString(QStringLiteral("yyyy-MM-dd"));
        return time ? text + time->toString(QStringLiteral(" HH:mm:ss")) : text;
    }
    char16_t text[19];
    // Writes value right to left into width slots, padding with zeros: month 7 at width 2 gives
    // '0','7'.
    const auto put = [&text](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = char16_t(u'0' + value % 10);
    };
    put(0, year, 4);
    text[4] = text[7] = u'-';
    put(5, day.month(), 2);
    put(8, day.day(), 2);
    // Without a time only the first 10 characters were filled.
    if (!time)
        return QString(reinterpret_cast<const QChar *>(text), 10);
    text[10] = u' ';
    text[13] = text[16] = u':';
    put(11, time->hour(), 2);
    put(14, time->minute(), 2);
    put(17, time->second(), 2);
    return QString(reinterpret_cast<const QChar *>(text), 19);
}

QDate checkedDate(const QDate &value)
{
    if (value.isValid() && (value < firstDate() || value > lastDate()))
        raiseTypeMismatch();
    return value;
}

QString toDbText(const QDateTime &value)
{
    if (!value.isValid())
        return toDbText(QDate());
    const QTime t = value.time();
    return dateText(checkedDate(value.date()), &t);
}

QString toDbText(const QDate &value)
{
    static const QTime midnight(0, 0);
    return dateText(value.isValid() ? checkedDate(value) : zeroDateStorage(), &midnight);
}

namespace {
bool digits(const char *p, int n, int *out)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        v = v * 10 + (p[i] - '0');
    }
    *out = v;
    return true;
}
} // namespace

bool parseDbText(const char *p, qsizetype size, QDate *date, int *msecsOfDay)
{
    // "YYYY-MM-DD", optionally followed by " HH:MM:SS".
    int y, m, d, hh = 0, mm = 0, ss = 0;
    // The size test comes first, so p[4] and p[7] are read only on text of ten bytes or more.
    if (size < 10 || p[4] != '-' || p[7] != '-' || !digits(p, 4, &y) || !digits(p + 5, 2, &m) || !digits(p + 8, 2, &d))
        return false;
    // Text after the day that is no time of day leaves the day alone.
    if (size < 19 || p[10] != ' ' || p[13] != ':' || p[16] != ':' || !digits(p + 11, 2, &hh) || !digits(p + 14, 2, &mm)
        || !digits(p + 17, 2, &ss) || hh > 23 || mm > 59 || ss > 59)
        hh = mm = ss = 0;
    // A time such as 25:00:00 was reset to midnight above while the day is kept; 01:02:03 becomes
    // ((1*60+2)*60+3)*1000 = 3723000 ms.
    const QDate day(y, m, d);
    // The stored zero date reads back as no date, just as toDbText writes a null date as it.
    if (!day.isValid() || day == zeroDateStorage())
        return false;
    *date = day;
    *msecsOfDay = ((hh * 60 + mm) * 60 + ss) * 1000;
    return true;
}

QDateTime fromDbText(const QString &text)
{
    // The parse works on bytes, so the text is converted to UTF-8 first; digits and separators are
    // single bytes there.
    const QByteArray utf8 = text.toUtf8();
    QDate d;
    int ms = 0;
    if (!parseDbText(utf8.constData(), utf8.size(), &d, &ms))
        return QDateTime();
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(ms));
}

} // namespace db
