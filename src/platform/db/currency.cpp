#include "currency.h"

#include "apperror.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace db {

namespace {

[[noreturn]] void overflow()
{
    throw AppError(RuntimeErr::Overflow, QStringLiteral("溢出"));
}

// Parses [sign] digits [. digits] [e exp] and rounds to four decimals, half to even.
bool parseDecimal(std::string_view s, qint64 *out)
{
    bool negative = false;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string digits;
    int pointPos = -1;
    bool any = false;
    for (; i < s.size(); ++i) {
        char ch = s[i];
        if (ch >= '0' && ch <= '9') {
            digits.push_back(ch);
            any = true;
        } else if (ch == '.' && pointPos < 0) {
            pointPos = int(digits.size());
        } else {
            break;
        }
    }
    if (!any)
        return false;
    if (pointPos < 0)
        pointPos = int(digits.size());
    int exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        auto res = std::from_chars(s.data() + i, s.data() + s.size(), exponent);
        if (res.ec != std::errc() || res.ptr == s.data() + i)
            return false;
        i = size_t(res.ptr - s.data());
    }
    if (i != s.size())
        return false;
    pointPos += exponent;
    // Value = 0.digits * 10^pointPos; we want digits up to 4 places after the point.
    const int keep = pointPos + 4; // number of leading digits that are kept
    __int128 acc = 0;
    const __int128 limit = __int128(std::numeric_limits<qint64>::max());
    for (int k = 0; k < keep; ++k) {
        int d = (k >= 0 && k < int(digits.size())) ? digits[size_t(k)] - '0' : 0;
        acc = acc * 10 + d;
        if (acc > limit * 10)
            return false;
    }
    // Rounding: look at the dropped part.
    if (keep < int(digits.size())) {
        int first = keep >= 0 ? digits[size_t(keep)] - '0' : 0;
        bool restNonZero = false;
        for (size_t k = size_t(std::max(keep + 1, 0)); k < digits.size(); ++k)
            if (digits[k] != '0') { restNonZero = true; break; }
        if (keep < 0) {
            // Every digit lies below the last kept place; the first dropped digit is a zero
            // unless keep == -0, so the value rounds to zero.
            first = 0;
            restNonZero = false;
        }
        if (first > 5 || (first == 5 && (restNonZero || (acc % 2) != 0)))
            acc += 1;
    }
    if (acc > limit)
        return false;
    *out = negative ? -qint64(acc) : qint64(acc);
    return true;
}

} // namespace

Currency Currency::fromInt(qint64 units)
{
    qint64 r;
    if (__builtin_mul_overflow(units, kScale, &r))
        overflow();
    return fromRaw(r);
}

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        overflow();
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    qint64 raw = 0;
    if (res.ec != std::errc() || !parseDecimal(std::string_view(buf, size_t(res.ptr - buf)), &raw))
        overflow();
    return fromRaw(raw);
}

bool Currency::tryParse(const QString &text, Currency *out)
{
    const QByteArray b = text.trimmed().toLatin1();
    if (b.isEmpty() || b.contains('e') || b.contains('E'))
        return false;
    qint64 raw = 0;
    if (!parseDecimal(std::string_view(b.constData(), size_t(b.size())), &raw))
        return false;
    if (out)
        *out = fromRaw(raw);
    return true;
}

Currency Currency::fromString(const QString &text)
{
    Currency c;
    if (!tryParse(text, &c))
        throw AppError(RuntimeErr::TypeMismatch, QStringLiteral("类型不匹配"));
    return c;
}

double Currency::toDouble() const
{
    // Through the decimal text, so the double is the nearest one to the exact value.
    return toString().toDouble();
}

QString Currency::toString() const
{
    QString s = toString(4);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

QString Currency::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    __int128 v = m_raw;
    bool negative = v < 0;
    if (negative)
        v = -v;
    __int128 div = 1;
    for (int k = decimals; k < 4; ++k)
        div *= 10;
    __int128 q = v / div, r = v % div;
    if (div > 1 && (r * 2 > div || (r * 2 == div && (q % 2) != 0)))
        ++q;
    __int128 scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    const qint64 whole = qint64(q / scale);
    const qint64 frac = qint64(q % scale);
    QString s = QString::number(whole);
    if (decimals > 0)
        s += QLatin1Char('.') + QStringLiteral("%1").arg(frac, decimals, 10, QLatin1Char('0'));
    if (negative && q != 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

Currency Currency::operator+(Currency o) const
{
    qint64 r;
    if (__builtin_add_overflow(m_raw, o.m_raw, &r))
        overflow();
    return fromRaw(r);
}

Currency Currency::operator-(Currency o) const
{
    qint64 r;
    if (__builtin_sub_overflow(m_raw, o.m_raw, &r))
        overflow();
    return fromRaw(r);
}

Currency Currency::operator-() const
{
    if (m_raw == std::numeric_limits<qint64>::min())
        overflow();
    return fromRaw(-m_raw);
}

Currency Currency::operator*(qint64 factor) const
{
    qint64 r;
    if (__builtin_mul_overflow(m_raw, factor, &r))
        overflow();
    return fromRaw(r);
}

} // namespace db
