#include "asserts.h"
#include "currencycha.h"

#include <QtTest>

class TestQuorlix : public QObject {
    Q_OBJECT

private slots:
    void convertsThroughTheLibrary();
};

void TestQuorlix::convertsThroughTheLibrary()
{
    biz::CurrencyCHA cha;
    QCOMPARE(cha.Convert(db::Currency::fromString(QStringLiteral("20000000.08"))),
             QStringLiteral("贰仟万圆零角捌分"));
    // The error has to cross the library boundary as the type that clients catch.
    QVERIFY_RAISES_TEXT(cha.Convert(db::Currency::fromString(QStringLiteral("0.5"))), -2147200503,
                        QStringLiteral("将阿拉伯数字式的货币转换为中文的大写格式时发生错误"));
}

QTEST_GUILESS_MAIN(TestQuorlix)
#include "tst_quorlix.moc"
