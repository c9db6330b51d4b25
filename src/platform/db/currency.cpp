/*
 * Implements the fixed-point money type: a signed 64-bit count of ten-thousandths. Text and
 * doubles both go through one decimal parser that rounds half to even. A double is first written
 * in its shortest text, so the decimal it prints as, not its binary value, is what gets rounded.
 * Arithmetic uses overflow-checked builtins or 128-bit intermediates and raises overflow (6) when
 * a result leaves the 64-bit range. Converters registered at load let a variant holding Currency
 * convert to double or QString.
 */
#include "currency.h"

#include "apperror.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace db {

namespace {

// Range becomes overflow (6) and Syntax becomes type mismatch (13) in fromString.
enum class Parse { Ok, Syntax, Range };

// Parses [sign] digits [. digits] [e [sign] digits] and rounds to four decimals, half to even.
Parse parseDecimal(std::string_view s, qint64 *out)
{
    // For example, "-012.34567" keeps digits 1234567 with intDigits 2, so keep is 6 and acc is
    // 123456. The next digit, 7, rounds it up to 123457, and the result is -123457.
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    // Significant digits without leading zeros, and the place of the decimal point among them.
    char digits[40];
    int count = 0;
    int pointPos = -1;
    int intDigits = 0;  // digits before the point, leading zeros dropped
    bool any = false;
    bool droppedNonZero = false; // digits past what we keep (beyond 40 significant)
    for (; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch >= '0' && ch <= '9') {
            any = true;
            // A leading zero after the point lowers the magnitude: "0.005" gives intDigits -2,
            // keep 2, and acc 50, so raw 50.
            if (count == 0 && ch == '0') {
                if (pointPos >= 0)
                    --intDigits; // a zero after the point moves the value down
                continue;
            }
            // Digits beyond the forty kept still count toward intDigits, so the magnitude stays
            // right; only whether a dropped one was nonzero matters, to break rounding ties.
            if (count < int(sizeof digits))
                digits[count++] = ch;
            else if (ch != '0')
                droppedNonZero = true;
            if (pointPos < 0)
                ++intDigits;
        } else if (ch == '.' && pointPos < 0) {
            pointPos = 0;
        } else {
            break;
        }
    }
    // Text with no digit at all, such as "", "-" or ".", is Syntax.
    if (!any)
        return Parse::Syntax;
    // The sign is taken here because from_chars accepts no leading '+'. An exponent too large for
    // int gives zero when negative and Range when positive. The clamp keeps intDigits from
    // overflowing.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
            expNegative = s[i] == '-';
            ++i;
        }
        int exponent = 0;
        const auto res = std::from_chars(s.data() + i, s.data() + s.size(), exponent);
        if (res.ec == std::errc::result_out_of_range)
            return expNegative ? (*out = 0, Parse::Ok) : Parse::Range;
        if (res.ec != std::errc() || res.ptr == s.data() + i)
            return Parse::Syntax;
        i = size_t(res.ptr - s.data());
        if (exponent > 100000)
            exponent = 100000;
        intDigits += expNegative ? -exponent : exponent;
    }
    if (i != s.size())
        return Parse::Syntax;
    // All digits were zeros, so the value is zero whatever the exponent.
    if (count == 0) {
        *out = 0;
        return Parse::Ok;
    }
    // value = 0.d1d2d3... * 10^intDigits; keep the digits down to the fourth decimal.
    const int keep = intDigits + 4;
    if (keep > 19)
        return Parse::Range;
    // 128 bits hold up to 19 digits plus a rounding carry without wrapping. The magnitude is
    // capped at qint64's maximum, so a negative result stops at -max, matching Currency::min().
    unsigned __int128 acc = 0;
    for (int k = 0; k < keep; ++k)
        acc = acc * 10 + unsigned(k < count ? digits[k] - '0' : 0);
    // Half to even on the first dropped digit: "1.00005" stays 10000, and "1.00015" becomes 10002.
    // When keep is 0, as in "0.00007", a digit above 5 rounds to raw 1.
    if (keep >= 0 && keep < count) {
        const int first = digits[keep] - '0';
        bool rest = droppedNonZero;
        for (int k = keep + 1; k < count && !rest; ++k)
            rest = digits[k] != '0';
        if (first > 5 || (first == 5 && (rest || (acc % 2) != 0)))
            acc += 1;
    }
    // keep < 0: every digit lies below half of the last place, so the value rounds to zero.
    if (acc > static_cast<unsigned __int128>(std::numeric_limits<qint64>::max()))
        return Parse::Range;
    *out = negative ? -qint64(acc) : qint64(acc);
    return Parse::Ok;
}

// Raises overflow, for example when fromInt gets 10^15, since 10^15 × 10000 passes qint64's
// maximum.
qint64 checkedMul(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_mul_overflow(a, b, &r))
        raiseOverflow();
    return r;
}

// The QVariant conversions, so that a money value in a variant reads as a number or a text.
[[maybe_unused]] const bool kConvertersRegistered = [] {
    // Runs once, when this variable is initialized at load.
    QMetaType::registerConverter<Currency, double>(&Currency::toDouble);
    QMetaType::registerConverter<Currency, QString>([](const Currency &c) { return c.toString(); });
    return true;
}();

} // namespace

Currency Currency::fromInt(qint64 units)
{
    return fromRaw(checkedMul(units, kScale));
}

// NaN and infinities raise overflow. 0.1 prints as "0.1" and gives raw 1000 exactly. 1e20 prints
// as "1e+20", and keep of 25 makes it Range and so overflow.
Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        raiseOverflow();
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    qint64 raw = 0;
    if (res.ec != std::errc() || parseDecimal(std::string_view(buf, size_t(res.ptr - buf)), &raw) != Parse::Ok)
        raiseOverflow();
    return fromRaw(raw);
}

// Exponent letters are refused before parsing, so "1e3" raises type mismatch although the parser
// would take it. Characters outside Latin-1 become '?' and fail as Syntax. "1234567890123456"
// gives keep 20 and so overflow.
Currency Currency::fromString(const QString &text)
{
    const QByteArray b = text.trimmed().toLatin1();
    if (b.isEmpty() || b.contains('e') || b.contains('E'))
        raiseTypeMismatch();
    qint64 raw = 0;
    switch (parseDecimal(std::string_view(b.constData(), size_t(b.size())), &raw)) {
    case Parse::Ok: return fromRaw(raw);
    case Parse::Range: raiseOverflow();
    case Parse::Syntax: break;
    }
    raiseTypeMismatch();
}

// Below 2^53 the raw count converts to double exactly, so the one division is correctly rounded; a
// larger count would lose bits before dividing.
double Currency::toDouble() const
{
    // Below 2^53 the division is exact to the nearest double; beyond, go through the text.
    constexpr qint64 exact = qint64(1) << 53;
    if (m_raw > -exact && m_raw < exact)
        return double(m_raw) / double(kScale);
    return toString().toDouble();
}

// Division truncates toward zero and the remainder keeps the sign of raw. Raw -25000 is an exact
// half with q -2 even, so it stays -2; raw 35000 has q 3 odd and becomes 4.
qint64 Currency::toWhole() const
{
    qint64 q = m_raw / kScale;
    const qint64 r = m_raw % kScale;
    const qint64 twice = 2 * (r < 0 ? -r : r);
    if (twice > kScale || (twice == kScale && (q % 2) != 0))
        q += m_raw < 0 ? -1 : 1;
    return q;
}

// Raw 125000 formats as "12.5000" and is trimmed to "12.5"; raw 30000 trims all the way to "3".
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

// The magnitude is worked in 128 bits, so negating qint64's minimum cannot overflow, and div is
// 10^(4-decimals). Raw 150 with two decimals is a tie with q 1 odd, giving "0.02". The sign is
// added only to a nonzero rounded result, so raw -1 gives "0.00".
QString Currency::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    __int128 v = m_raw;
    const bool negative = v < 0;
    if (negative)
        v = -v;
    __int128 div = 1;
    for (int k = decimals; k < 4; ++k)
        div *= 10;
    __int128 q = v / div;
    const __int128 r = v % div;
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
        raiseOverflow();
    return fromRaw(r);
}

Currency Currency::operator-(Currency o) const
{
    qint64 r;
    if (__builtin_sub_overflow(m_raw, o.m_raw, &r))
        raiseOverflow();
    return fromRaw(r);
}

Currency Currency::operator-() const
{
    if (m_raw == std::numeric_limits<qint64>::min())
        raiseOverflow();
    return fromRaw(-m_raw);
}

// Exact: raw 12345 (1.2345) times 3 is raw 37035, or overflow.
Currency Currency::operator*(qint64 quantity) const
{
    return fromRaw(checkedMul(m_raw, quantity));
}

// The 128-bit product of two raw counts cannot overflow; it has eight decimals and is rounded back
// to four. 1.5 × 0.0001 is raw 15000 × 1, a tie at q 1 odd, so raw 2 (0.0002).
Currency Currency::operator*(Currency factor) const
{
    // Eight decimal places exactly, then back to four.
    const __int128 product = __int128(m_raw) * factor.m_raw;
    __int128 q = product / kScale;
    const __int128 r = product % kScale;
    const __int128 twice = 2 * (r < 0 ? -r : r);
    if (twice > kScale || (twice == kScale && (q % 2) != 0))
        q += product < 0 ? -1 : 1;
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        raiseOverflow();
    return fromRaw(qint64(q));
}

} // namespace db
