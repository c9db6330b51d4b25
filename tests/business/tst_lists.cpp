#include "asserts.h"
#include "dbtool.h"
#include "dereport.h"
#include "documents.h"
#include "errenum.h"
#include "rowtext.h"
#include "stockproduct.h"
#include "testfolder.h"

#include <QtTest>
#include <memory>

using namespace biz;
using namespace docs;

namespace {

const QDate kToday(2024, 6, 15);

QString ids(const db::RecordsetPtr &rs, bool sorted = false)
{
    QStringList out;
    for (int r = 0; rs && r < rs->RecordCount(); ++r)
        out << render(rs->valueAt(r, 0));
    if (sorted)
        std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return out.join(QLatin1Char(','));
}

// Lots 1 to 5, in this order: 产品一 10 at 12.5 expiring 2024-07-01 (inside its 30 warning
// days), 产品一 5 at 12 without expiry, 产品二 100 at 13 from 供应商乙 without expiry,
// 产品三 3 at 0.1 expired on 2024-01-01, and O'Neil 2 at 7.25 expiring 2025-01-01.
// Stock: 120 pieces worth 1499.8.
void fillStock()
{
    testdb::execute(QStringLiteral("INSERT INTO productDes(productDesID, suo, name, manufacturerID) VALUES (4, 'ON', ?, 1)"),
                    {QStringLiteral("O'Neil")});
    testdb::execute(QStringLiteral("UPDATE productDes SET ExpLimit = 30 WHERE productDesID = 1"));
    goodsIn({{1, 10, "12.5", QDate(2024, 7, 1), QStringLiteral("A1")}, {1, 5, "12", {}, QStringLiteral("A2")}});
    goodsIn({{2, 100, "13", {}, QStringLiteral("B1")}}, 2);
    goodsIn({{3, 3, "0.1", QDate(2024, 1, 1), QStringLiteral("C1")}, {4, 2, "7.25", QDate(2025, 1, 1), QStringLiteral("D1")}});
}

} // namespace

Q_DECLARE_METATYPE(ProType)

// The stock lists, totals and stock query, and the order and goods-in lists, sums and queries.
class TstLists : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<FixedClock> m_clock;

private slots:
    void init()
    {
        m_clock = std::make_unique<FixedClock>();
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        seedMasterData();
    }
    void cleanup()
    {
        m_folder.reset();
        m_clock.reset();
    }

    // The statement is the selection, the expiry filter, the condition and the order; a text
    // value is quoted by the engine and compares for equality, and both are written back.
    void stockQueryText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<ProType>("filter");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("operatAfter");
        QTest::addColumn<QVariant>("valueAfter");
        QTest::newRow("text, expiry") << "productDes.name " << "<" << QVariant("AB") << "" << isExp
                                      << "  stockProduct.exp IS NOT NULL AND productDes.name =  'AB' ORDER BY productDes.name "
                                      << "=" << QVariant(" 'AB'");
        QTest::newRow("apostrophe, both") << "supplier.name" << "<>" << QVariant("O'Neil") << "DESC" << isBoth
                                          << " supplier.name =  'O''Neil' ORDER BY supplier.name DESC" << "="
                                          << QVariant(" 'O''Neil'");
        QTest::newRow("date, none") << "stockProduct.exp" << "<" << QVariant(QDate(2004, 3, 5)) << "" << isNoExp
                                    << "  stockProduct.exp IS NULL AND stockProduct.exp < '2004-03-05 00:00:00' "
                                       "ORDER BY stockProduct.exp "
                                    << "<" << QVariant("'2004-03-05 00:00:00'");
        QTest::newRow("date and time") << "stockproduct.enterDate" << ">" << QVariant(QDateTime(QDate(2004, 3, 5), QTime(9, 30)))
                                       << "" << isBoth
                                       << " stockProduct.enterDate > '2004-03-05 00:00:00' ORDER BY stockProduct.enterDate "
                                       << ">" << QVariant("'2004-03-05 00:00:00'");
        const QVariant twelveAndAHalf = QVariant::fromValue(money("12.5"));
        QTest::newRow("money") << "stockProduct.price " << "=" << twelveAndAHalf << "" << isBoth
                               << " ROUND(stockProduct.price, 4) = 12.5 ORDER BY ROUND(stockProduct.price, 4) " << "="
                               << twelveAndAHalf;
        QTest::newRow("double on money") << "stockProduct.price " << ">" << QVariant(0.1) << "" << isBoth
                                         << " ROUND(stockProduct.price, 4) > 0.1 ORDER BY ROUND(stockProduct.price, 4) "
                                         << ">" << QVariant(0.1);
        QTest::newRow("whole number") << "stockProduct.stockQuantity" << ">" << QVariant(100) << "desc" << isBoth
                                      << " stockProduct.stockQuantity > 100 ORDER BY stockProduct.stockQuantity DESC"
                                      << ">" << QVariant(100);
        QTest::newRow("quick code in any case") << "producTDes.suo " << "=" << QVariant("p1") << "" << isBoth
                                                << " productDes.suo =  'p1' ORDER BY productDes.suo " << "="
                                                << QVariant(" 'p1'");
    }
    void stockQueryText()
    {
        QFETCH(QString, field);
        QFETCH(QString, operat);
        QFETCH(QVariant, value);
        QFETCH(QString, sort);
        QFETCH(ProType, filter);
        QFETCH(QString, tail);
        QFETCH(QString, operatAfter);
        QFETCH(QVariant, valueAfter);
        StockProducts lots;
        lots.StockProductQuery(field, operat, value, sort, filter);
        QCOMPARE(lots.StockProductQuerySQL(), StockProducts::QuerySelect() + " WHERE" + tail);
        QCOMPARE(operat, operatAfter);
        QCOMPARE(value, valueAfter);
        QCOMPARE(lots.Count(), 0);
    }

    // What the query finds; a text value holding an apostrophe finds its row, and one that
    // tries to leave its quotes finds nothing.
    void stockQueryRows_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<ProType>("filter");
        QTest::addColumn<QString>("lots");
        QTest::newRow("price 12.5") << "stockProduct.price " << "=" << QVariant::fromValue(money("12.5")) << isBoth << "1";
        QTest::newRow("price 0.1 as double") << "stockProduct.price " << "=" << QVariant(0.1) << isBoth << "4";
        QTest::newRow("text forces =") << "productDes.name " << "<" << QVariant("产品二") << isBoth << "3";
        QTest::newRow("quick code without case") << "producTDes.suo " << "=" << QVariant("p1") << isBoth << "1,2";
        QTest::newRow("quick code, expiry only") << "producTDes.suo " << "=" << QVariant("P1") << isExp << "1";
        QTest::newRow("quick code, no expiry") << "producTDes.suo " << "=" << QVariant("P1") << isNoExp << "2";
        QTest::newRow("supplier") << "supplier.name" << "=" << QVariant("供应商乙") << isBoth << "3";
        QTest::newRow("maker") << "manufacturer.name" << "=" << QVariant("生产商甲") << isExp << "1,4,5";
        QTest::newRow("apostrophe") << "productDes.name " << "=" << QVariant("O'Neil") << isBoth << "5";
        QTest::newRow("injection") << "productDes.name " << "=" << QVariant("x' OR '1'='1") << isBoth << "";
        QTest::newRow("comment") << "productDes.name " << "=" << QVariant("O'Neil' --") << isBoth << "";
        QTest::newRow("expiry date") << "stockProduct.exp" << "=" << QVariant(QDate(2024, 7, 1)) << isBoth << "1";
        QTest::newRow("before expiry date") << "stockProduct.exp" << "<" << QVariant(QDate(2024, 7, 1)) << isExp << "4";
        QTest::newRow("entry day") << "stockproduct.enterDate" << "=" << QVariant(kDay) << isNoExp << "2,3";
        QTest::newRow("quantity") << "stockProduct.stockQuantity" << ">" << QVariant(4) << isNoExp << "2,3";
    }
    void stockQueryRows()
    {
        QFETCH(QString, field);
        QFETCH(QString, operat);
        QFETCH(QVariant, value);
        QFETCH(ProType, filter);
        QFETCH(QString, lots);
        fillStock();
        StockProducts stock;
        stock.StockProductQuery(field, operat, value, QString(), filter);
        QCOMPARE(ids(stock.Recordset(), true), lots);
        // The list report runs the stored statement again and finds the same rows.
        deReport().Commands(QStringLiteral("StockProductsBy")).CommandText = stock.StockProductQuerySQL();
        deReport().StockProductsBy();
        QCOMPARE(ids(deReport().Recordsets(QStringLiteral("rsStockProductsBy")), true), lots);
    }

    // Thirteen columns in order, sorted on the field either way.
    void stockQueryColumnsAndOrder()
    {
        fillStock();
        QString op = QStringLiteral(">");
        QVariant value = 0;
        StockProducts desc;
        desc.StockProductQuery(QStringLiteral("stockProduct.stockQuantity"), op, value, QStringLiteral("DESC"), isBoth);
        QCOMPARE(columnNames(*desc.Recordset()),
                 (QStringList{"库存编号", "产品名称", "产品快捷码", "规格", "单价", "库存量", "金额", "单位", "批号", "效期",
                              "入库日期", "供应商", "生产厂家"}));
        QCOMPARE(ids(desc.Recordset()), QStringLiteral("3,1,2,4,5"));
        QCOMPARE(desc.Recordset()->AbsolutePosition(), 1);
        QCOMPARE(desc.Recordset()->currency(QStringLiteral("金额")), money("1300"));
        StockProducts asc;
        asc.StockProductQuery(QStringLiteral("stockProduct.stockQuantity"), op, value, QString(), isBoth);
        QCOMPARE(ids(asc.Recordset()), QStringLiteral("5,4,2,1,3"));
    }

    // Field, operator and sort come only from the window's lists, and the value must be a
    // text, a date or a number: anything else raises and runs nothing.
    void stockQueryRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("operat");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<int>("error");
        const int unknown = AppErr::UnkownErr;
        QTest::newRow("field outside the list") << "productDes.remark" << "=" << QVariant("x") << "" << unknown;
        QTest::newRow("field with SQL") << "productDes.name = productDes.name OR 1" << "=" << QVariant("x") << "" << unknown;
        QTest::newRow("operator outside the list") << "productDes.name " << "LIKE" << QVariant("x") << "" << unknown;
        QTest::newRow("operator with SQL") << "stockProduct.stockQuantity" << "> 0 OR 1 >" << QVariant(1) << "" << unknown;
        QTest::newRow("sort outside the list") << "productDes.name " << "=" << QVariant("x") << "ASC, 1" << unknown;
        QTest::newRow("Null value") << "productDes.name " << "=" << QVariant() << "" << int(db::RuntimeErr::TypeMismatch);
        QTest::newRow("yes/no value") << "productDes.name " << "=" << QVariant(true) << "" << int(db::RuntimeErr::TypeMismatch);
        QTest::newRow("not a number") << "stockProduct.stockQuantity" << "=" << QVariant(qQNaN()) << ""
                                      << int(db::RuntimeErr::Overflow);
    }
    void stockQueryRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, operat);
        QFETCH(QVariant, value);
        QFETCH(QString, sort);
        QFETCH(int, error);
        fillStock();
        StockProducts stock;
        QString op = QStringLiteral("=");
        QVariant first = QStringLiteral("产品二");
        stock.StockProductQuery(QStringLiteral("productDes.name "), op, first, QString(), isBoth);
        const db::RecordsetPtr before = stock.Recordset();
        const QString sql = stock.StockProductQuerySQL();
        const QString operatBefore = operat;
        const QVariant valueBefore = value;
        QVERIFY_RAISES(stock.StockProductQuery(field, operat, value, sort, isBoth), error);
        QCOMPARE(stock.Recordset(), before);
        QCOMPARE(stock.StockProductQuerySQL(), sql);
        QCOMPARE(stock.CurrentQueryProductAmount(), 100);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), money("1300"));
        QCOMPARE(operat, operatBefore);
        QCOMPARE(value.isValid(), valueBefore.isValid());
    }

    // The running totals add every query and stock-taking list run on the object, exactly;
    // a query without rows stores its statement, leaves an open empty result and adds nothing.
    void runningTotals()
    {
        fillStock();
        StockProducts stock;
        QCOMPARE(stock.CurrentQueryProductAmount(), 0);
        QVERIFY(stock.StockProductQuerySQL().isEmpty());
        QString op = QStringLiteral("=");
        QVariant value = QStringLiteral("nothing");
        stock.StockProductQuery(QStringLiteral("productDes.name "), op, value, QString(), isBoth);
        QVERIFY(stock.Recordset()->isOpen());
        QCOMPARE(stock.Recordset()->RecordCount(), 0);
        QCOMPARE(stock.Recordset()->fieldCount(), 13);
        QVERIFY(stock.StockProductQuerySQL().contains(QStringLiteral("'nothing'")));
        QCOMPARE(stock.CurrentQueryProductAmount(), 0);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), db::Currency());

        value = QStringLiteral("P3");
        stock.StockProductQuery(QStringLiteral("producTDes.suo "), op, value, QString(), isBoth);
        QCOMPARE(stock.CurrentQueryProductAmount(), 3);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), money("0.3"));
        op = QStringLiteral(">");
        value = QVariant::fromValue(money("12"));
        stock.StockProductQuery(QStringLiteral("stockProduct.price "), op, value, QString(), isBoth);
        QCOMPARE(stock.CurrentQueryProductAmount(), 113);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), money("1425.3"));
        stock.StockProductPanDian();
        QCOMPARE(stock.CurrentQueryProductAmount(), 233);
        QCOMPARE(stock.CurrentQueryProductSumTotal(), money("2925.1"));
        QCOMPARE(stock.Recordset()->fieldCount(), 9);
        QCOMPARE(stock.Count(), 0);
    }

    // The lists of lots: one item per row holding its ID; an empty expiry or stock-taking list
    // leaves no result set, an empty full list an empty one.
    void lists_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("lots");
        QTest::addColumn<bool>("resultSet");
        const auto row = [](const char *name, bool filled, const char *member, const char *lots, bool rs) {
            QTest::newRow(name) << filled << QString::fromLatin1(member) << QString::fromLatin1(lots) << rs;
        };
        row("all", true, "All", "1,2,3,4,5", true);
        row("all of nothing", false, "All", "", true);
        row("expiry state", true, "StockProductExpState", "1,4,5", true);
        row("expired", true, "StockProductDisableExp", "4", true);
        row("warning period", true, "StockProductHasEnterExpLimit", "1", true);
        row("expiry state of nothing", false, "StockProductExpState", "", false);
        row("expired of nothing", false, "StockProductDisableExp", "", false);
        row("warning period of nothing", false, "StockProductHasEnterExpLimit", "", false);
        row("stock-taking of nothing", false, "StockProductPan", "", false);
    }
    void lists()
    {
        QFETCH(bool, filled);
        QFETCH(QString, member);
        QFETCH(QString, lots);
        QFETCH(bool, resultSet);
        if (filled)
            fillStock();
        StockProducts stock;
        if (member == QLatin1String("All"))
            stock.GetAll();
        else if (member == QLatin1String("StockProductExpState"))
            stock.GetStockProductsExpState();
        else if (member == QLatin1String("StockProductDisableExp"))
            stock.GetStockProductDisableExp();
        else if (member == QLatin1String("StockProductHasEnterExpLimit"))
            stock.GetStockProductHasEnterExpLimit();
        else
            stock.StockProductPanDian();
        QStringList items;
        for (const auto &lot : stock)
            items << QString::number(lot->ID());
        QCOMPARE(items.join(QLatin1Char(',')), lots);
        QCOMPARE(bool(stock.GetDataMember(member)), resultSet);
        if (resultSet)
            QCOMPARE(ids(stock.Recordset()), lots);
        if (!lots.isEmpty()) {
            const QString first = lots.section(QLatin1Char(','), 0, 0);
            QCOMPARE(stock.Item(first)->ID(), first.toInt());
            QCOMPARE(stock.Recordset()->AbsolutePosition(), 1);
        }
    }

    // The stock totals: value, quantity and number of lots; 0 for an empty stock, the totals
    // row kept as the result set either way.
    void stockTotals()
    {
        StockProducts empty;
        QCOMPARE(empty.AllStockProductSumTotal(), db::Currency());
        QCOMPARE(empty.AllStockProductAmountTotal(), 0);
        QCOMPARE(empty.Recordset()->intValue(QStringLiteral("stockProductCount")), 0);
        fillStock();
        StockProducts stock;
        stock.GetAll();
        QCOMPARE(stock.AllStockProductSumTotal(), money("1499.8"));
        QCOMPARE(stock.AllStockProductAmountTotal(), 120);
        QCOMPARE(stock.Recordset()->intValue(QStringLiteral("stockProductCount")), 5);
        QCOMPARE(stock.Count(), 5);
    }

    // The seven data members serve the current result set; the empty name nothing; any
    // other name raises.
    void dataMembers()
    {
        fillStock();
        StockProducts stock;
        stock.GetAll();
        for (const char *name : {"Qry_StoProBySuo", "All", "QueryStoByWhere", "StockProductExpState", "StockProductDisableExp",
                                 "StockProductHasEnterExpLimit", "StockProductPan"})
            QCOMPARE(stock.GetDataMember(QString::fromLatin1(name)), stock.Recordset());
        QVERIFY(!stock.GetDataMember(QString()));
        QVERIFY_RAISES_TEXT(stock.GetDataMember(QStringLiteral("Nope")), AppErr::UnkownErr, "请求的数据成员没有找到");
    }
};

QTEST_GUILESS_MAIN(TstLists)
#include "tst_lists.moc"
