#include "currencycha.h"

namespace biz {

namespace {

[[noreturn]] void convertFailed()
{
    raise(CurrencyToCHAErr::CurrencyConvertCHAErr);
}

// A qint64 count of ten-thousandths has at most 15 integer digits: 万亿 is the largest group needed.
constexpr int kMaxIntegerDigits = 15;

} // namespace

CurrencyCHA::CurrencyCHA()
{
    InitNumberTables();
}

void CurrencyCHA::InitNumberTables()
{
    const QString digits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    for (int d = 0; d < 10; ++d)
        m_digitWords[d] = digits.at(d);
    m_placeWords[0] = QString();
    m_placeWords[1] = QStringLiteral("拾");
    m_placeWords[2] = QStringLiteral("佰");
    m_placeWords[3] = QStringLiteral("仟");
}

QString CurrencyCHA::Convert(const db::Currency &pCurrency) const
{
    // Work on the exact count: a double would misread the fraction of large amounts.
    const qint64 raw = pCurrency.raw();
    if (raw < db::Currency::kScale)
        convertFailed();

    // digit[p - 1] is the digit at place p, counted from 1 at the units.
    int digit[kMaxIntegerDigits] = {};
    int count = 0;
    for (qint64 rest = raw / db::Currency::kScale; rest > 0; rest /= 10)
        digit[count++] = int(rest % 10);

    const auto groupHasDigits = [&](int firstPlace) {
        for (int p = firstPlace; p < firstPlace + 4 && p <= count; ++p) {
            if (digit[p - 1] != 0)
                return true;
        }
        return false;
    };

    QString words;
    for (int p = 1; p <= count; ++p) {
        const int d = digit[p - 1];
        if (d == 0 && p > 1 && digit[p - 2] != 0)
            words.prepend(QStringLiteral("零"));
        // 万 also stands over the 亿 group, so that 10^12 reads 壹万亿, not 壹亿.
        if ((p == 5 || p == 13) && groupHasDigits(p))
            words.prepend(QStringLiteral("万"));
        if (p == 9)
            words.prepend(QStringLiteral("亿"));
        if (d != 0)
            words.prepend(m_digitWords[d] + m_placeWords[(p - 1) % 4]);
    }
    words += QStringLiteral("圆");

    const int fraction = int(raw % db::Currency::kScale);
    const int tenths = fraction / 1000;
    const int hundredths = fraction / 100 % 10;
    if (fraction == 0)
        words += QStringLiteral("整");
    else if (fraction % 1000 == 0)
        words += m_digitWords[tenths] + QStringLiteral("角零分");
    else
        words += m_digitWords[tenths] + QStringLiteral("角") + m_digitWords[hundredths] + QStringLiteral("分");
    return words;
}

} // namespace biz
