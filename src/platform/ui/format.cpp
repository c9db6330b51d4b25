/*
 * Turns a value and a display format into text: numbers go through an exact decimal form, never
 * through binary arithmetic, so rounding and digits match the value's shortest text. Format reads
 * the format once through parsedFormat, which splits it into sections and a NumberPattern for each
 * and decides whether it is a date format; numbers then pass through toDecimal and formatNumber,
 * dates through formatDate. A format that does not suit the value falls back to
 * RecordsetModel::displayText.
 */
#include "format.h"

#include "currency.h"
#include "recordsetmodel.h"

#include <QDateTime>
#include <QHash>
#include <vector>

namespace ui {

namespace {

// A number as exact decimal digits: the shortest text of a double, the digits of money.
struct Decimal {
    bool negative = false;
    // whole keeps the digits before the point with leading zeros stripped; fraction keeps its
    // trailing zeros.
    QString whole; // without leading zeros; empty for 0
    QString fraction;

    // The sign is ignored, so "-0.00" counts as zero.
    bool isZero() const
    {
        for (QChar c : whole + fraction)
            if (c != QLatin1Char('0'))
                return false;
        return true;
    }

    // Rounds to the given number of decimals, half away from zero.
    void round(int decimals)
    {
        // Too few decimals are padded with zeros: "5" with 2 decimals becomes "50".
        if (fraction.size() <= decimals) {
            fraction += QString(decimals - fraction.size(), QLatin1Char('0'));
            return;
        }
        // Only the first dropped digit decides, so rounding is half away from zero on the
        // magnitude.
        const bool up = fraction.at(decimals) >= QLatin1Char('5');
        fraction.truncate(decimals);
        if (!up)
            return;
        // The carry runs over whole and fraction as one digit string, from the right: 9.96 to 1
        // decimal truncates to "9"+"9", "99" carries to "00", then "1" is prepended, giving whole
        // "10" and fraction "0".
        QString all = whole + fraction;
        int i = int(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[i] == QLatin1Char('9')) {
                all[i] = QLatin1Char('0');
            } else {
                all[i] = QChar(all[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            all.prepend(QLatin1Char('1'));
        whole = all.left(all.size() - decimals);
        fraction = all.right(decimals);
    }
};

// Plain or exponent text of a number ("-12.5", "1e+05") as exact digits: blanks, a sign,
// digits with a point among them (one side may be empty, not both), an exponent, blanks.
// Blanks and digits are ASCII ones. Read by hand: every value a report or grid formats
// passes here.
bool parseDecimal(const QString &text, Decimal *out)
{
    // Blanks are the space and the ASCII controls tab through carriage return.
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r')); };
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    while (p < end && blank(*p))
        ++p;
    while (end > p && blank(*(end - 1)))
        --end;
    Decimal d;
    if (p < end && (*p == QLatin1Char('-') || *p == QLatin1Char('+')))
        d.negative = *p++ == QLatin1Char('-');
    const auto digitsFrom = [&](const QChar *from) {
        while (p < end && digit(*p))
            ++p;
        return QStringView(from, p);
    };
    // Either side of the point may be empty (".5", "5."); the check below rejects text with
    // neither.
    const QStringView whole = digitsFrom(p);
    QStringView fraction;
    if (p < end && *p == QLatin1Char('.')) {
        ++p;
        fraction = digitsFrom(p);
    }
    int exponent = 0;
    if (p < end && (*p == QLatin1Char('e') || *p == QLatin1Char('E'))) {
        // An exponent with no digits ("1e", "1e-") fails the whole parse.
        const QChar *start = ++p;
        if (p < end && (*p == QLatin1Char('-') || *p == QLatin1Char('+')))
            ++p;
        if (digitsFrom(p).isEmpty())
            return false;
        exponent = QStringView(start, p).toInt();
    }
    // Anything left over, such as a second point or a letter, fails the parse.
    if (p != end || (whole.isEmpty() && fraction.isEmpty()))
        return false;
    QString digits = whole.toString();
    digits.append(fraction);
    // The exponent moves the point over the digit string: "1.25e-3" gives digits "125" and point
    // -2, so two zeros are prepended and the result is whole "" and fraction "00125"; "1e+05" pads
    // to whole "100000".
    int point = int(whole.size()) + exponent;
    if (point < 0) {
        digits.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    if (point > digits.size())
        digits += QString(point - digits.size(), QLatin1Char('0'));
    d.whole = digits.left(point);
    d.fraction = digits.mid(point);
    qsizetype zeros = 0;
    while (zeros < d.whole.size() && d.whole.at(zeros) == QLatin1Char('0'))
        ++zeros;
    d.whole.remove(0, zeros);
    *out = d;
    return true;
}

// Currency is read through its own text; other types than those listed give false, and Format then
// shows the value as the grid does.
bool toDecimal(const QVariant &v, Decimal *out)
{
    if (v.metaType() == QMetaType::fromType<db::Currency>())
        return parseDecimal(v.value<db::Currency>().toString(), out);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return parseDecimal(v.toString(), out);
    case QMetaType::Double:
    case QMetaType::Float:
        // Infinities and NaN have no decimal form.
        if (!qIsFinite(v.toDouble()))
            return false;
        // The shortest round-trip text keeps 0.1 as "0.1" rather than its binary expansion.
        return parseDecimal(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest), out);
    case QMetaType::QString:
        return parseDecimal(v.toString(), out);
    default:
        return false;
    }
}

// The sections of a format, split at semicolons outside quotes.
QStringList sections(const QString &format)
{
    // The result always has at least one section; the quotes and escape pairs stay in the parts
    // for NumberPattern to read.
    QStringList parts(1);
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char('\\') && !quoted && i + 1 < format.size()) {
            parts.last() += c;
            parts.last() += format[++i];
            continue;
        } else if (c == QLatin1Char(';') && !quoted) {
            parts.append(QString());
            continue;
        }
        parts.last() += c;
    }
    return parts;
}

// One number section: literal text before and after the digit placeholders.
struct NumberPattern {
    // prefix collects literal text before the first placeholder or point, suffix all literal text
    // after it.
    QString prefix;
    QString suffix;
    // minWhole counts the 0 placeholders before the point; decimals counts every placeholder after
    // it, minDecimals up to the last 0 among them.
    int minWhole = 0;
    int decimals = 0;
    int minDecimals = 0;
    bool point = false;
    bool grouping = false;
    bool hasDigits = false;

    explicit NumberPattern(const QString &section)
    {
        bool afterPoint = false;
        for (int i = 0; i < section.size(); ++i) {
            const QChar c = section[i];
            QString literal;
            if (c == QLatin1Char('"')) {
                // An unclosed quote takes the rest of the section as literal text.
                const int end = section.indexOf(QLatin1Char('"'), i + 1);
                literal = section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
                i = end < 0 ? int(section.size()) : end;
            } else if (c == QLatin1Char('\\') && i + 1 < section.size()) {
                literal = section[++i];
            } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                hasDigits = true;
                if (afterPoint) {
                    ++decimals;
                    if (c == QLatin1Char('0'))
                        minDecimals = decimals;
                } else if (c == QLatin1Char('0')) {
                    ++minWhole;
                }
                continue;
            } else if (c == QLatin1Char('.') && !afterPoint) {
                afterPoint = point = hasDigits = true;
                continue;
            } else if (c == QLatin1Char(',') && hasDigits && !afterPoint) {
                grouping = true;
                continue;
            } else {
                literal = c;
            }
            (hasDigits ? suffix : prefix) += literal;
        }
    }

    QString write(Decimal d) const
    {
        // "#,##0.00" with 1234.5: rounds to "1234" and "50", groups to "1,234", keeps both
        // decimals since minDecimals is 2, giving "1,234.50".
        d.round(decimals);
        QString whole = d.whole;
        // Zero padding on the left: "0000000000" with 42 gives "0000000042".
        if (whole.size() < minWhole)
            whole.prepend(QString(minWhole - whole.size(), QLatin1Char('0')));
        if (grouping)
            for (int i = int(whole.size()) - 3; i > 0; i -= 3)
                whole.insert(i, QLatin1Char(','));
        QString fraction = d.fraction;
        // Trailing zeros past minDecimals come off, so "0.##" writes 2.5 as "2.5".
        while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        QString text = prefix + whole;
        if (point)
            text += QLatin1Char('.') + fraction;
        return text + suffix;
    }
};

bool isDateFormat(const QString &format);

// A format read once: its sections, the number pattern of each, whether it formats dates.
struct ParsedFormat {
    QStringList parts;
    std::vector<NumberPattern> patterns;
    bool date = false;
};

// Formats are cached per thread; the cache is emptied once it holds 256 of them, to bound it.
const ParsedFormat &parsedFormat(const QString &format)
{
    // The few formats of the program's windows and reports, each read once.
    thread_local QHash<QString, ParsedFormat> formats;
    auto it = formats.constFind(format);
    if (it != formats.constEnd())
        return *it;
    if (formats.size() >= 256)
        formats.clear();
    ParsedFormat f;
    f.parts = sections(format);
    for (const QString &part : std::as_const(f.parts))
        f.patterns.emplace_back(part);
    f.date = isDateFormat(format);
    return *formats.insert(format, std::move(f));
}

QString formatNumber(const Decimal &value, const ParsedFormat &format)
{
    const QStringList &parts = format.parts;
    // An absent or empty section falls back to the first.
    auto pick = [&](int i) -> const NumberPattern & {
        return format.patterns[size_t(i < parts.size() && !parts[i].isEmpty() ? i : 0)];
    };
    // The zero section is picked on the value before rounding, so 0.004 with "0.00;;\"zero\"" is
    // not written as zero.
    if (value.isZero() && parts.size() > 2)
        return pick(2).write(value);
    Decimal magnitude = value;
    magnitude.negative = false;
    // A negative section writes the magnitude and supplies its own sign marks: "0;(0)" writes -3
    // as "(3)".
    if (value.negative && parts.size() > 1)
        return pick(1).write(magnitude);
    const NumberPattern &pattern = format.patterns[0];
    // A first section without placeholders is written as its literal text alone.
    if (!pattern.hasDigits)
        return pattern.prefix;
    // rounded only decides the sign: with one section, -0.004 under "0.00" writes "0.00", not
    // "-0.00". write itself rounds magnitude again.
    Decimal rounded = magnitude;
    rounded.round(pattern.decimals);
    const QString text = pattern.write(magnitude);
    return value.negative && !rounded.isZero() ? QLatin1Char('-') + text : text;
}

bool isDateFormat(const QString &format)
{
    // The first unquoted date letter or digit placeholder decides; neither means a number format.
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && QStringLiteral("ydmhns").contains(c.toLower()))
            return true;
        else if (!quoted && (c == QLatin1Char('0') || c == QLatin1Char('#')))
            return false;
    }
    return false;
}

QString formatDate(const QDateTime &value, const QString &format)
{
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool afterHour = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('"')) {
            const int end = format.indexOf(QLatin1Char('"'), i + 1);
            out += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? int(format.size()) : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        int run = 1;
        // A run of one letter, in either case, is one field: "MM" is two-digit month, "M" is the
        // month without padding.
        while (i + run < format.size() && format[i + run].toLower() == lower)
            ++run;
        auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        auto number = [&](int n) { return run >= 2 ? two(n) : QString::number(n); };
        switch (lower.unicode()) {
        case 'y':
            // Fewer than four y's give the year's last two digits.
            out += run >= 4 ? QString::number(d.year()) : two(d.year() % 100);
            break;
        case 'm':
            // m means minutes when the last date letter before it was h, as in "hh:mm"; otherwise
            // it means the month.
            out += number(afterHour ? t.minute() : d.month());
            break;
        case 'd':
            out += number(d.day());
            break;
        case 'h':
            out += number(t.hour());
            break;
        case 'n':
            out += number(t.minute());
            break;
        case 's':
            out += number(t.second());
            break;
        default:
            // Characters other than the field letters are copied as they stand, the whole run.
            out += QString(run, c);
        }
        // Separators leave afterHour as it was; any other field letter resets it.
        if (QStringLiteral("ydmhns").contains(lower))
            afterHour = lower == QLatin1Char('h');
        i += run;
    }
    return out;
}

} // namespace

QString Format(const QVariant &value, const QString &format)
{
    if (db::Recordset::isNullValue(value))
        return QString();
    // An empty format shows the value as the grid does.
    if (format.isEmpty())
        return RecordsetModel::displayText(value);
    const ParsedFormat &parsed = parsedFormat(format);
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) {
        // A date alone is taken at the start of its day.
        const QDateTime dt = value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
        if (!dt.isValid())
            return QString();
        // A number format given a date shows the date as the grid does.
        return parsed.date ? formatDate(dt, format) : RecordsetModel::displayText(value);
    }
    Decimal number;
    if (!toDecimal(value, &number))
        return RecordsetModel::displayText(value);
    // General Number writes every digit of the value, without grouping and trailing zeros; zero
    // shows as "0".
    if (format.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0) {
        QString text = (number.whole.isEmpty() ? QStringLiteral("0") : number.whole);
        QString fraction = number.fraction;
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        if (!fraction.isEmpty())
            text += QLatin1Char('.') + fraction;
        return number.negative && !number.isZero() ? QLatin1Char('-') + text : text;
    }
    // A date format given a number shows the number as the grid does.
    if (parsed.date)
        return RecordsetModel::displayText(value);
    return formatNumber(number, parsed);
}

} // namespace ui
