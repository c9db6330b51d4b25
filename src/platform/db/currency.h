#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <compare>

namespace db {

// Money: an exact count of ten-thousandths. All money arithmetic goes through it.
class Currency {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(qint64 tenThousandths) { Currency c; c.m_raw = tenThousandths; return c; }
    static Currency fromInt(qint64 units);
    // Rounds the decimal value the double stands for, half to even.
    static Currency fromDouble(double value);
    // Plain decimal text ("-12.3456"); more than four decimals round half to even.
    // Anything else raises type mismatch (13).
    static Currency fromString(const QString &text);
    static bool tryParse(const QString &text, Currency *out);
    static Currency max() { return fromRaw(std::numeric_limits<qint64>::max()); }
    static Currency min() { return fromRaw(std::numeric_limits<qint64>::min() + 1); }

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const;
    bool isZero() const { return m_raw == 0; }
    // Shortest form: "12.5", "3", "-0.0001".
    QString toString() const;
    // Fixed number of decimals (0 to 4), rounded half to even when fewer than four.
    QString toString(int decimals) const;

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency operator*(qint64 factor) const;
    Currency &operator+=(Currency o) { return *this = *this + o; }
    Currency &operator-=(Currency o) { return *this = *this - o; }

    constexpr auto operator<=>(const Currency &) const = default;

private:
    qint64 m_raw = 0;
};

} // namespace db

Q_DECLARE_METATYPE(db::Currency)
