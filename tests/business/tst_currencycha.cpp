#include "asserts.h"
#include "currencycha.h"

#include <QtTest>

using biz::CurrencyCHA;
using db::Currency;

class TestCurrencyCHA : public QObject {
    Q_OBJECT

    // One object for every row: a conversion must leave nothing behind for the next one.
    CurrencyCHA m_cha;

private slots:
    void convert_data();
    void convert();
    void belowOneFails_data();
    void belowOneFails();
};

namespace {
void row(const char *amount, const char *words)
{
    QTest::newRow(amount) << Currency::fromString(QString::fromLatin1(amount)) << QString::fromUtf8(words);
}
} // namespace

void TestCurrencyCHA::convert_data()
{
    QTest::addColumn<Currency>("amount");
    QTest::addColumn<QString>("words");

    // The voucher wording, digit by digit.
    row("1", "壹圆整");
    row("10", "壹拾圆整");
    row("12", "壹拾贰圆整");
    row("150", "壹佰伍拾圆整");
    row("123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖圆整");

    // One 零 for a run of zeros, none for trailing zeros, none for an empty 万 group.
    row("105", "壹佰零伍圆整");
    row("1010", "壹仟零壹拾圆整");
    row("1100", "壹仟壹佰圆整");
    row("10500", "壹万零伍佰圆整");
    row("101000", "壹拾万零壹仟圆整");
    row("1000500", "壹佰万零伍佰圆整");
    row("100000000", "壹亿圆整");
    row("100000500", "壹亿零伍佰圆整");
    row("100010000", "壹亿零壹万圆整");
    row("1000000001", "壹拾亿零壹圆整");

    // Fractions: two places at most, the rest dropped, not rounded.
    row("12.5", "壹拾贰圆伍角零分");
    row("12.05", "壹拾贰圆零角伍分");
    row("12.345", "壹拾贰圆叁角肆分");
    row("1.9999", "壹圆玖角玖分");
    row("12.0001", "壹拾贰圆零角零分");
    row("20000000.08", "贰仟万圆零角捌分");
    row("999999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖圆玖角玖分");

    // 13 digits and up: 万 over the 亿 group.
    row("1000000000000", "壹万亿圆整");
    row("1000000000001", "壹万亿零壹圆整");
    row("1000010000000", "壹万亿零壹仟万圆整");
    row("1000100000000", "壹万零壹亿圆整");
    row("10100000000000", "壹拾万零壹仟亿圆整");
    QTest::newRow("largest") << Currency::max()
                             << QStringLiteral("玖佰贰拾贰万叁仟叁佰柒拾贰亿零叁佰陆拾捌万伍仟肆佰柒拾柒圆伍角捌分");
}

void TestCurrencyCHA::convert()
{
    QFETCH(Currency, amount);
    QFETCH(QString, words);
    QCOMPARE(m_cha.Convert(amount), words);
}

void TestCurrencyCHA::belowOneFails_data()
{
    QTest::addColumn<Currency>("amount");
    QTest::newRow("0") << Currency();
    QTest::newRow("0.5") << Currency::fromString(QStringLiteral("0.5"));
    QTest::newRow("0.9999") << Currency::fromString(QStringLiteral("0.9999"));
    QTest::newRow("-0.5") << Currency::fromString(QStringLiteral("-0.5"));
    QTest::newRow("-3") << Currency::fromInt(-3);
    QTest::newRow("smallest") << Currency::min();
}

void TestCurrencyCHA::belowOneFails()
{
    QFETCH(Currency, amount);
    // CurrencyConvertCHAErr: offset 21001 on the interface-error base.
    QVERIFY_RAISES_TEXT(m_cha.Convert(amount), -2147200503,
                        QStringLiteral("将阿拉伯数字式的货币转换为中文的大写格式时发生错误"));
}

QTEST_GUILESS_MAIN(TestCurrencyCHA)
#include "tst_currencycha.moc"
