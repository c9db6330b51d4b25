#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <compare>
#include <limits>

namespace db {

// Money: an exact count of ten-thousandths. All money arithmetic goes through it; every
// result out of range raises overflow (6).
class Currency {
public:
    static constexpr qint64 kScale = 10000;
    // The database keeps money as a double: every amount below 2^39 (about 5.5e11) comes
    // back exactly; a larger one is refused on write rather than rounded.
    static constexpr qint64 kStorableRaw = (qint64(1) << 39) * kScale;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(qint64 tenThousandths) { Currency c; c.m_raw = tenThousandths; return c; }
    static Currency fromInt(qint64 units);
    // Rounds the decimal value the double stands for (its shortest text), half to even.
    static Currency fromDouble(double value);
    // Plain decimal text ("-12.3456"); more than four decimals round half to even.
    // Other text raises type mismatch (13); a number out of range raises overflow (6).
    static Currency fromString(const QString &text);
    static Currency max() { return fromRaw(std::numeric_limits<qint64>::max()); }
    static Currency min() { return fromRaw(std::numeric_limits<qint64>::min() + 1); }

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const;
    // Whole units, rounded half to even.
    qint64 toWhole() const;
    bool isZero() const { return m_raw == 0; }
    bool isStorable() const { return m_raw > -kStorableRaw && m_raw < kStorableRaw; }
    // Shortest form: "12.5", "3", "-0.0001".
    QString toString() const;
    // Fixed number of decimals (0 to 4), rounded half to even when fewer than four.
    QString toString(int decimals) const;

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    // Times a whole quantity: exact.
    Currency operator*(qint64 quantity) const;
    // Times a decimal of up to four places (a rate): rounded half to even to four places.
    Currency operator*(Currency factor) const;
    Currency &operator+=(Currency o) { return *this = *this + o; }
    Currency &operator-=(Currency o) { return *this = *this - o; }

    constexpr auto operator<=>(const Currency &) const = default;

private:
    qint64 m_raw = 0;
};

} // namespace db

Q_DECLARE_METATYPE(db::Currency)
