#include "dbvalues.h"

#include "apperror.h"

namespace db {

QString trimBlanks(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

namespace {
// "YYYY-MM-DD HH:MM:SS" written digit by digit (the years are 1601 to 9999, or the zero
// date's): every bound date passes here, and formatting dates by pattern costs many times more.
QString dbText(const QDate &d, int hour, int minute, int second)
{
    const int year = d.year();
    char16_t text[19];
    const auto put = [&text](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = char16_t(u'0' + value % 10);
    };
    put(0, year, 4);
    text[4] = u'-';
    put(5, d.month(), 2);
    text[7] = u'-';
    put(8, d.day(), 2);
    text[10] = u' ';
    put(11, hour, 2);
    text[13] = u':';
    put(14, minute, 2);
    text[16] = u':';
    put(17, second, 2);
    return QString(reinterpret_cast<const QChar *>(text), 19);
}
} // namespace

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
    return dbText(checkedDate(value.date()), t.hour(), t.minute(), t.second());
}

QString toDbText(const QDate &value)
{
    return dbText(value.isValid() ? checkedDate(value) : zeroDateStorage(), 0, 0, 0);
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
    if (size < 10 || p[4] != '-' || p[7] != '-' || !digits(p, 4, &y) || !digits(p + 5, 2, &m) || !digits(p + 8, 2, &d))
        return false;
    // Text after the day that is no time of day leaves the day alone.
    if (size < 19 || p[10] != ' ' || p[13] != ':' || p[16] != ':' || !digits(p + 11, 2, &hh) || !digits(p + 14, 2, &mm)
        || !digits(p + 17, 2, &ss) || hh > 23 || mm > 59 || ss > 59)
        hh = mm = ss = 0;
    const QDate day(y, m, d);
    if (!day.isValid() || day == zeroDateStorage())
        return false;
    *date = day;
    *msecsOfDay = ((hh * 60 + mm) * 60 + ss) * 1000;
    return true;
}

QDateTime fromDbText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QDate d;
    int ms = 0;
    if (!parseDbText(utf8.constData(), utf8.size(), &d, &ms))
        return QDateTime();
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(ms));
}

} // namespace db
