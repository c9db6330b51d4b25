/*
 * Reads typed text as numbers and dates, and writes dates back as text. parseNumber splits a
 * number into a sign, whole digits and fraction digits with the exponent already applied, so CCur,
 * CLng and CInt work on exact decimal digits rather than floating point. parseDate accepts the
 * dashed and 年月日 forms, each with an optional time. The Is functions only test the parse; the C
 * conversions raise a type mismatch when it fails and an overflow when the value is out of range.
 */
#include "textvalues.h"

#include "apperror.h"
#include "dbvalues.h"

#include <QRegularExpression>

#include <algorithm>

namespace ui {

namespace {

// A typed number as exact decimal digits.
struct Decimal {
    bool negative = false;
    QString whole;
    QString fraction;
};

bool parseNumber(const QString &text, Decimal *out)
{
    static const QRegularExpression re(QStringLiteral(
        "^([-+]?)[￥¥]?(\\d{1,3}(?:,\\d{3})+|\\d*)(?:\\.(\\d*))?(?:[eE]([-+]?\\d{1,4}))?$"));
    const auto m = re.match(text.trimmed());
    // At least one side of the point must have digits, so "+", "." or "￥" alone is not a number.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    const QString whole = m.captured(2).remove(QLatin1Char(','));
    QString digits = whole + m.captured(3);
    // The exponent shifts the point. "1.5e3" gives digits "15" with the point at 4, padded to
    // whole "1500". "12e-3" puts the point at −1, so a "0" is prepended, giving whole "" and
    // fraction "012".
    int point = int(whole.size()) + m.captured(4).toInt();
    if (point < 0) {
        digits.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    if (point > digits.size())
        digits += QString(point - digits.size(), QLatin1Char('0'));
    if (out) {
        out->negative = m.captured(1) == QLatin1String("-");
        out->whole = digits.left(point);
        out->fraction = digits.mid(point);
    }
    return true;
}

// The whole number nearest to the decimal, halves to the even one; overflow beyond `limit`.
qint64 roundHalfEven(const Decimal &d, qint64 limit)
{
    QString whole = d.whole;
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    // Leading zeros are dropped first, so "007" counts as one digit. More than 18 digits overflows
    // before toLongLong is reached, since 19 digits may not fit in qint64.
    if (whole.size() > 18)
        db::raiseOverflow();
    qint64 n = whole.isEmpty() ? 0 : whole.toLongLong();
    const QString &f = d.fraction;
    // Example: 2.5 has the fraction "5" exactly half and 2 is even, so it stays 2. 3.5 goes to 4,
    // and 2.51 is more than half, so it goes to 3.
    if (!f.isEmpty() && f.front() >= QLatin1Char('5')) {
        const bool exactlyHalf = f.front() == QLatin1Char('5')
                                 && std::all_of(f.begin() + 1, f.end(), [](QChar c) { return c == QLatin1Char('0'); });
        if (!exactlyHalf || n % 2 == 1)
            ++n;
    }
    // A negative value may reach one past the limit: CInt("-32768") gives n 32768, allowed because
    // limit + 1 is 32768, while "32767.5" rounds to 32768 and overflows.
    if (n > limit + (d.negative ? 1 : 0))
        db::raiseOverflow();
    return d.negative ? -n : n;
}

bool parseDate(const QString &text, QDateTime *out)
{
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{4})(?:[-/.](\\d{1,2})[-/.](\\d{1,2})|年(\\d{1,2})月(\\d{1,2})日)"
        "(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const bool dashed = !m.captured(2).isEmpty();
    // In the 年月日 form groups 2 and 3 are empty, and the month and day come from groups 4 and 5.
    const QDate date(m.captured(1).toInt(), m.captured(dashed ? 2 : 4).toInt(), m.captured(dashed ? 3 : 5).toInt());
    const QTime time = m.captured(6).isEmpty()
                           ? QTime(0, 0)
                           : QTime(m.captured(6).toInt(), m.captured(7).toInt(), m.captured(8).toInt());
    // QDate and QTime reject impossible values, so "2003-02-30" or "25:00" is not a date.
    if (!date.isValid() || !time.isValid())
        return false;
    if (out)
        *out = QDateTime(date, time);
    return true;
}

} // namespace

bool IsNumeric(const QString &text)
{
    return parseNumber(text, nullptr);
}

bool IsDate(const QString &text)
{
    return parseDate(text, nullptr);
}

QDateTime CDate(const QString &text)
{
    QDateTime value;
    if (!parseDate(text, &value))
        db::raiseTypeMismatch();
    return value;
}

db::Currency CCur(const QString &text)
{
    Decimal d;
    if (!parseNumber(text, &d))
        db::raiseTypeMismatch();
    QString whole = d.whole;
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    // At most 15 whole digits are allowed. The fraction digits are passed on as they are to
    // Currency::fromString.
    if (whole.size() > 15) // beyond what money holds
        db::raiseOverflow();
    // Example: "-0012.50" becomes "-12.50", and "12e-3" becomes "0.012" because an empty whole
    // part is written as "0".
    QString plain = (d.negative ? QStringLiteral("-") : QString()) + (whole.isEmpty() ? QStringLiteral("0") : whole);
    if (!d.fraction.isEmpty())
        plain += QLatin1Char('.') + d.fraction;
    return db::Currency::fromString(plain);
}

qint32 CLng(const QString &text)
{
    Decimal d;
    if (!parseNumber(text, &d))
        db::raiseTypeMismatch();
    return qint32(roundHalfEven(d, std::numeric_limits<qint32>::max()));
}

qint16 CInt(const QString &text)
{
    Decimal d;
    if (!parseNumber(text, &d))
        db::raiseTypeMismatch();
    return qint16(roundHalfEven(d, std::numeric_limits<qint16>::max()));
}

QString ShortDate(const QDate &date)
{
    return date.isValid() ? db::dateText(date) : QString();
}

QString LongDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy年M月d日")) : QString();
}

QString GeneralDate(const QDateTime &value)
{
    if (!value.isValid())
        return QString();
    const QTime time = value.time();
    // A time of exactly midnight writes the short date alone, the same as a value with no time.
    if (time == QTime(0, 0))
        return ShortDate(value.date());
    return db::dateText(value.date(), &time);
}

} // namespace ui
