/*
 * Tests the report engine from layout to paper. Report designs are built from bands and controls,
 * laid out into page models, and checked for positions, texts, formatted values and totals. The
 * same designs are then checked for errors, fonts, PDF export, printing through a scoped printer
 * or a print queue, and the preview window's paging and zoom. Data comes from temp tables made
 * once in initTestCase and reaches each report through a Rows source, whose recordset a test
 * replaces before building its report. Helpers outside the test class count PDF pages, record the
 * fonts a painter uses and gather every character the program's texts hold.
 */
#include "asserts.h"
#include "datasource.h"
#include "dbtool.h"
#include "dbvalues.h"
#include "format.h"
#include "printer.h"
#include "printtest.h"
#include "recordset.h"
#include "report.h"
#include "reportpreview.h"
#include "testfolder.h"
#include "textvalues.h"
#include "uitest.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPaintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <numeric>

using printtest::PrinterScope;
using report::Align;

namespace {


// The rows a test report prints, served under any data member.
struct Rows : db::DataSource {
    // The recordset handed out for every data member name; the tests swap it between layouts and
    // the report reads whatever is set when it lays out.
    db::RecordsetPtr rows;
    // Field names the source reports as grouping fields; left empty, a report gets no grouping
    // from this source.
    QStringList grouping;
    // The member name is ignored, so one Rows serves a report whatever data member it was bound
    // to.
    db::RecordsetPtr GetDataMember(const QString &) override { return rows; }
    QStringList GroupingFields(const QString &) override { return grouping; }
};

// Money format: a quoted yuan sign as literal text, then a digit-grouped number with two decimals,
// as the format rows show (1234.5 prints ￥1,234.50).
const QString kMoney = QStringLiteral("\"￥\"#,##0.00");

// A list over one table: company and title once, column headings on every page, one ruled
// line per row, 页：n/m at the foot, the count and two sums after the last row.
class ListReport : public report::Report {
public:
    // Coordinates below are in the report's design units, relative to each band; layout offsets
    // them by the page margins, which the tests take as 720.
    explicit ListReport(db::DataSource *source)
        : Report(QStringLiteral("drList"))
    {
        setCaption(QStringLiteral("清单打印预览"));
        setReportWidth(9000);
        setDataSource(source, QStringLiteral("List"));
        // The report header is 1000 tall; rptLblName has no caption here and tests set it through
        // Sections/Controls before laying out.
        reportHeader(1000)
            .label(QStringLiteral("rptLblName"), {}, {0, 0, 9000, 330}, report::font(12).centred())
            .label(QStringLiteral("Label1"), QStringLiteral("清 单"), {3000, 400, 3000, 375}, report::font(14.25, true));
        // Page header 500 tall; its headings and rule repeat at the top of every page.
        pageHeader(500)
            .label(QStringLiteral("Label2"), QStringLiteral("编号"), {0, 100, 1000, 240}, report::font(9, true))
            .label(QStringLiteral("Label3"), QStringLiteral("名称"), {1000, 100, 3000, 240}, report::font(9, true))
            .line(QStringLiteral("Line1"), {0, 450, 9000, 0});
        // Detail band, one 240-high band per row, bound by field name; the two lines rule each
        // row's bottom and left edge.
        detail(QStringLiteral("List_Detail"), 240)
            .textBox(QStringLiteral("txt编号"), QStringLiteral("编号"), {0, 0, 1000, 240}, report::centred())
            .textBox(QStringLiteral("txt名称"), QStringLiteral("名称"), {1000, 0, 3000, 240})
            .textBox(QStringLiteral("txt金额"), QStringLiteral("金额"), {4000, 0, 2000, 240}, report::format(kMoney).right())
            .textBox(QStringLiteral("txt数量"), QStringLiteral("数量"), {6000, 0, 1000, 240})
            .line(QStringLiteral("Line2"), {0, 235, 9000, 0})
            .line(QStringLiteral("Line3"), {0, 0, 0, 240});
        // %p and %P are replaced at layout by the current page number and the page count, so the
        // four labels read 页：n/m.
        pageFooter(300)
            .label(QStringLiteral("Label4"), QStringLiteral("页："), {7000, 30, 500, 210})
            .label(QStringLiteral("Label5"), QStringLiteral("%p"), {7500, 30, 400, 210})
            .label(QStringLiteral("Label6"), QStringLiteral("/"), {7900, 30, 200, 210})
            .label(QStringLiteral("Label7"), QStringLiteral("%P"), {8100, 30, 400, 210});
        // Count and sums run over all detail rows; %D prints the current date in the long form
        // that ui::LongDate gives.
        reportFooter(900)
            .label(QStringLiteral("Label8"), QStringLiteral("记录条数："), {0, 100, 1000, 240})
            .count(QStringLiteral("Function1"), QStringLiteral("编号"), {1000, 100, 800, 240}, report::font(10.5, true))
            .sum(QStringLiteral("Function2"), QStringLiteral("金额"), {2000, 100, 2000, 240}, report::format(kMoney))
            .sum(QStringLiteral("Function3"), QStringLiteral("数量"), {4000, 100, 1000, 240})
            .label(QStringLiteral("Label9"), QStringLiteral("%D"), {6000, 500, 3000, 240});
    }
};

// Payments grouped by document: the number once in the group header, the payments, their
// sum in the group footer and the grand sum after the last group.
class PaymentsReport : public report::Report {
public:
    // Unlike ListReport, this one sets its margins to 1440, so its positions start at 1440 rather
    // than 720.
    explicit PaymentsReport(db::DataSource *source)
        : Report(QStringLiteral("drPayments"))
    {
        setCaption(QStringLiteral("付款记录"));
        setReportWidth(8487);
        setMargins(1440);
        setDataSource(source, QStringLiteral("Pay_Group"));
        reportHeader(1092).label(QStringLiteral("rptLblName"), QStringLiteral("公司"), {570, 210, 7365, 330}, report::font(12).centred());
        pageHeader(255).line(QStringLiteral("Line1"), {0, 60, 8460, 0});
        // Group header, printed once for each distinct 进货单编号 value before that group's rows.
        groupHeader(QStringLiteral("Pay_Group_Header"), 900)
            .label(QStringLiteral("Label1"), QStringLiteral("进货单编号："), {870, 150, 1185, 240})
            .textBox(QStringLiteral("txt进货单编号"), QStringLiteral("进货单编号"), {1965, 120, 1470, 240}, report::font(10.5, true))
            .label(QStringLiteral("rptLblSupName"), {}, {4605, 120, 2445, 255});
        detail(QStringLiteral("Pay_Detail"), 240)
            .textBox(QStringLiteral("txt付款日期"), QStringLiteral("付款日期"), {1005, 0, 1125, 240}, report::format(QStringLiteral("yyyy-MM-dd")))
            .textBox(QStringLiteral("txt金额"), QStringLiteral("金额"), {2400, 0, 1440, 240}, report::format(kMoney));
        // Function1 in the group footer sums only the current group's 金额, while Function2 in the
        // report footer sums every row.
        groupFooter(QStringLiteral("Pay_Group_Footer"), 495)
            .label(QStringLiteral("Label2"), QStringLiteral("付款合计："), {4920, 90, 945, 270})
            .sum(QStringLiteral("Function1"), QStringLiteral("金额"), {5985, 120, 1305, 270}, report::format(kMoney));
        pageFooter(270).label(QStringLiteral("Label3"), QStringLiteral("%p/%P"), {7005, 0, 1000, 240});
        reportFooter(600).sum(QStringLiteral("Function2"), QStringLiteral("金额"), {5985, 120, 1305, 270}, report::format(kMoney));
    }
};

// Lines of text, each printed in the regular and the bold face.
class TextReport : public report::Report {
public:
    // Both text boxes bind the same field, so each row's text is drawn twice, regular then bold,
    // 300 units apart.
    explicit TextReport(db::DataSource *source)
        : Report(QStringLiteral("drText"))
    {
        setReportWidth(9000);
        setDataSource(source, QStringLiteral("Text"));
        // Detail is 600 tall to hold the two 280-high boxes stacked at 0 and 300.
        detail(QStringLiteral("Text_Detail"), 600)
            .textBox(QStringLiteral("txtRegular"), QStringLiteral("line"), {0, 0, 9000, 280})
            .textBox(QStringLiteral("txtBold"), QStringLiteral("line"), {0, 300, 9000, 280}, report::font(9, true));
    }
};

// Every character the program's own texts and captions hold: what its sources and shipped
// data have beyond ASCII, and printable ASCII.
QList<char32_t> programCharacters()
{
    // A set so that characters found in many files are kept once.
    QSet<char32_t> found;
    // Seeds printable ASCII from 0x21 up to 0x7E, leaving out space and control characters.
    for (char32_t c = 0x21; c < 0x7F; ++c)
        found.insert(c);
    // Reads only source, SQL and ini files under the source tree's src and data folders, recursing
    // into subfolders; a file that cannot be opened is skipped.
    for (const char *folder : {"/src", "/data"}) {
        QDirIterator files(QStringLiteral(TAVRINO_SOURCE_DIR) + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.sql"), QStringLiteral("*.ini")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // Beyond ASCII, only printable characters that are not whitespace are kept, since
            // whitespace would not show up as a drawn glyph in the PDF.
            for (char32_t c : QString::fromUtf8(f.readAll()).toUcs4())
                if (c >= 0x80 && QChar::isPrint(c) && !QChar::isSpace(c))
                    found.insert(c);
        }
    }
    // Sorted so the characters go into the test rows in a stable order from run to run.
    QList<char32_t> all(found.begin(), found.end());
    std::sort(all.begin(), all.end());
    return all;
}

report::PrinterFactory pdfPrinter(const QString &path)
{
    // Returns a factory rather than a printer, so each print job gets a fresh high-resolution
    // printer writing PDF to the same path.
    return [path] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(path);
        return p;
    };
}

// Pages of a PDF document as its page objects count them.
int pdfPages(const QByteArray &pdf)
{
    // Anything not starting with the PDF header, such as an empty read, counts as -1 so that a
    // comparison with a page count fails.
    if (!pdf.startsWith("%PDF-"))
        return -1;
    // Matches page objects only; the negative lookahead skips /Type /Pages, the page-tree node,
    // which would otherwise be counted as an extra page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

int pdfPages(const QString &path)
{
    // A file that cannot be opened also gives -1.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? pdfPages(f.readAll()) : -1;
}

// Records the font of every text a painter draws.
class FontRecorder : public QPaintEngine {
public:
    // Font family of each drawn text item, in drawing order, kept in step with texts.
    QStringList families;
    QStringList texts;
    FontRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // begin must return true or QPainter refuses to paint on the device.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    // Only text items are recorded; pixmaps, polygons and state changes are accepted and dropped.
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        families << item.font().family();
        texts << item.text();
    }
    // User type so QPainter treats this as a custom engine.
    Type type() const override { return QPaintEngine::User; }
};

// A paint device with no pixels, whose painting goes to the FontRecorder, so a page can be painted
// without any screen or printer.
class RecordingDevice : public QPaintDevice {
public:
    // Mutable because paintEngine is const yet must return a writable engine.
    mutable FontRecorder engine;
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    // Reports an A4 sheet at 96 dpi: 210 × 297 mm, which at 96 dpi is 794 × 1123 pixels.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 794;
        case PdmHeight: return 1123;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        // All four resolutions report 96, matching the pixel size above.
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        // Qt expects the scaled ratio to be the ratio times devicePixelRatioFScale, here a ratio
        // of 1.
        case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
        }
        // Any other metric reports 0.
        return 0;
    }
};

} // namespace

// The test cases run in declaration order on one connection; the temp tables made in initTestCase
// last for the whole run.
class TstReport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolder> m_folder;
    // Shared by most tests; each one sets rows before building its ListReport, so no test depends
    // on what the previous one left.
    Rows m_list;

    // 100 rows: 编号 1..100, 名称 产品n, 金额 n × 1.25 (money), 数量 n.
    db::RecordsetPtr listRows(int count)
    {
        // Returns the rows whose id is at most count, in id order; temp.list holds 100, so count 0
        // gives an empty recordset and 100 gives every row.
        return testdb::query(QStringLiteral("SELECT id AS 编号, name AS 名称, amount AS 金额, qty AS 数量 "
                                                         "FROM temp.list WHERE id <= ? ORDER BY id"),
                                   {count});
    }

private slots:
    // The folder must be connected before any testdb call, since every query and table below needs
    // the connection.
    void initTestCase()
    {
        m_folder = std::make_unique<TestFolder>();
        m_folder->connect();
        // Fills temp.list with ids 1..100 through a recursive count, name 产品n, amount n × 1.25 and
        // qty n; pay and f start empty.
        testdb::executeScript(QStringLiteral(
            "CREATE TEMP TABLE list (id INTEGER, name TEXT, amount MONEY, qty INTEGER);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
            "INSERT INTO temp.list SELECT i, '产品' || i, i * 1.25, i FROM n;"
            "CREATE TEMP TABLE pay (doc INTEGER, day DATETIME, amount MONEY);"
            "CREATE TEMP TABLE f (m MONEY, d DATETIME, i INTEGER, r REAL, t TEXT);"));
        // Inserted in the order 7, 9, 7, 7, so document 7's payments are not adjacent in rowid
        // order and grouping has to gather them.
        testdb::execute(QStringLiteral("INSERT INTO temp.pay VALUES (7, '2003-03-06 00:00:00', 100), "
                                      "(9, '2003-03-01 00:00:00', 50), (7, '2003-04-06 00:00:00', 200.5), "
                                      "(7, '2003-05-06 00:00:00', 300.25)"));
    }

    // Releases the test folder after the last test.
    void cleanupTestCase() { m_folder.reset(); }

    // A flat list of 100 rows over two pages.
    void listOverTwoPages()
    {
        m_list.rows = listRows(100);
        ListReport r(&m_list);
        // Sets the caption after construction; layout must read controls at layout time for this
        // to print.
        r.Sections(QStringLiteral("ReportHeader")).Controls(QStringLiteral("rptLblName")).caption = QStringLiteral("某某医疗器械公司");
        // The date is read on both sides of layout, so a run that crosses midnight still matches
        // one of them.
        const QString dayBefore = ui::LongDate(QDate::currentDate());
        const report::PageModel m = r.layout();
        const QString dayAfter = ui::LongDate(QDate::currentDate());

        QCOMPARE(m.pageCount(), 2);
        const report::Page &p1 = m.pages[0];
        const report::Page &p2 = m.pages[1];
        // Report header on the first page only, page header on both.
        QCOMPARE(p1.textsOf("rptLblName"), QStringList{"某某医疗器械公司"});
        QVERIFY(!p2.find("rptLblName") && !p2.find("Label1"));
        QCOMPARE(p1.textsOf("Label2"), QStringList{"编号"});
        QCOMPARE(p2.textsOf("Label2"), QStringList{"编号"});
        QVERIFY(p1.hasLine("Line1") && p2.hasLine("Line1"));
        // Design position (0, 0) lands at the 720 margin on both axes.
        QCOMPARE(p1.find("rptLblName")->rect, QRect(720, 720, 9000, 330));
        // The page header follows the 1000-high report header on page 1, and sits right at the
        // margin on page 2.
        QCOMPARE(p1.find("Label2")->rect.top(), 720 + 1000 + 100);
        QCOMPARE(p2.find("Label2")->rect.top(), 720 + 100);

        // Every row once, in order, the pages filled down to the page footer.
        const QStringList rows = p1.textsOf("txt编号") + p2.textsOf("txt编号");
        QCOMPARE(rows.size(), 100);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(rows[i], QString::number(i + 1));
        // The page footer's top: page height 16838 less the 720 bottom margin less the 300 footer,
        // that is 15818.
        const int footerTop = 16838 - 720 - 300;
        // Rows that fit between the headers and the footer: (15818 − 720 − 1000 − 500) / 240 =
        // 13598 / 240, which is 56, leaving 44 rows for page 2.
        const int bodyRows1 = (footerTop - 720 - 1000 - 500) / 240;
        QCOMPARE(p1.textsOf("txt编号").size(), bodyRows1);
        QCOMPARE(p1.find("txt编号")->rect.top(), 720 + 1000 + 500);
        QCOMPARE(p2.find("txt编号")->rect.top(), 720 + 500);
        QCOMPARE(p1.find("txt金额")->text, QStringLiteral("￥1.25"));
        QCOMPARE(p1.find("txt编号")->align, Align::Center);

        // 页：n/m at the foot of each page.
        for (int i = 0; i < 2; ++i) {
            const report::Page &p = m.pages[i];
            QCOMPARE(p.find("Label4")->rect.top(), footerTop + 30);
            QCOMPARE(p.textsOf("Label4").join("") + p.textsOf("Label5").join("") + p.textsOf("Label6").join("")
                         + p.textsOf("Label7").join(""),
                     QStringLiteral("页：%1/2").arg(i + 1));
        }

        // The totals after the last row, and only there; they agree with the rows.
        QVERIFY(!p1.find("Function1"));
        // The bottom of the last row on page 2: 44 rows from 1220 put the last top at 11540, so
        // its bottom is 11780.
        int lastRowBottom = 0;
        for (const report::PageText &t : p2.texts)
            if (t.control == "txt编号")
                lastRowBottom = std::max(lastRowBottom, t.rect.top() + 240);
        // The report footer follows straight after the last row, with Label8's own offset of 100.
        QCOMPARE(p2.find("Label8")->rect.top(), lastRowBottom + 100);
        QCOMPARE(p2.textsOf("Function1"), QStringList{"100"});
        // Sum of n × 1.25 for n = 1..100 is 1.25 × 5050 = 6312.5; the sum of 数量 is 5050 and the
        // count is 100.
        QCOMPARE(p2.textsOf("Function2"), QStringList{"￥6,312.50"});
        QCOMPARE(p2.textsOf("Function3"), QStringList{"5050"});
        // The count's font settings from the design carry through to the laid-out text.
        QCOMPARE(p2.find("Function1")->size, 10.5);
        QVERIFY(p2.find("Function1")->bold);
        const QString printed = p2.find("Label9")->text;
        QVERIFY2(printed == dayBefore || printed == dayAfter, qPrintable(printed));
    }

    // No rows: the headers, the report footer with zero totals and the page footer, on one page.
    void emptyList()
    {
        // An empty recordset still gives one page with every non-detail band.
        m_list.rows = listRows(0);
        ListReport r(&m_list);
        const report::PageModel m = r.layout();
        QCOMPARE(m.pageCount(), 1);
        QVERIFY(m.pages[0].find("Label1") && m.pages[0].find("Label2") && m.pages[0].find("Label4"));
        QVERIFY(!m.pages[0].find("txt编号"));
        // Over no rows, the count is 0 and the sum prints 0 through the money format.
        QCOMPARE(m.pages[0].textsOf("Function1"), QStringList{"0"});
        QCOMPARE(m.pages[0].textsOf("Function2"), QStringList{"￥0.00"});
        QCOMPARE(m.pages[0].textsOf("Label7"), QStringList{"1"});
    }

    // One document paid in three parts and one paid once: the number once per group, the
    // payments in their order, group sums and the grand sum.
    void groupedPayments()
    {
        Rows source;
        source.rows = testdb::query(QStringLiteral("SELECT doc AS 进货单编号, day AS 付款日期, amount AS 金额 "
                                                                "FROM temp.pay ORDER BY rowid"));
        // Groups on the document number, which the group header and footer depend on.
        source.grouping = QStringList{"进货单编号"};
        PaymentsReport r(&source);
        r.Sections(QStringLiteral("Pay_Group_Header")).Controls(QStringLiteral("rptLblSupName")).caption = QStringLiteral("供应商甲");
        const report::PageModel m = r.layout();
        QCOMPARE(m.pageCount(), 1);
        const report::Page &p = m.pages[0];
        // Groups in order of first appearance, each with its rows in query order.
        QCOMPARE(p.textsOf("txt进货单编号"), (QStringList{"7", "9"}));
        QCOMPARE(p.textsOf("rptLblSupName").size(), 2);
        // Document 7's three payments come first in rowid order, then document 9's one, although 9
        // was inserted second.
        QCOMPARE(p.textsOf("txt付款日期"), (QStringList{"2003-03-06", "2003-04-06", "2003-05-06", "2003-03-01"}));
        QCOMPARE(p.textsOf("txt金额"), (QStringList{"￥100.00", "￥200.50", "￥300.25", "￥50.00"}));
        // Group sums are 100 + 200.5 + 300.25 = 600.75 for 7 and 50 for 9; the grand sum is
        // 650.75.
        QCOMPARE(p.textsOf("Function1"), (QStringList{"￥600.75", "￥50.00"}));
        QCOMPARE(p.textsOf("Function2"), QStringList{"￥650.75"});
        QCOMPARE(p.textsOf("Label3"), QStringList{"1/1"});
        // Band order down the page: header, three rows, footer, then the next group.
        const int top = 1440 + 1092 + 255;
        QCOMPARE(p.find("txt进货单编号")->rect.top(), top + 120);
        QCOMPARE(p.find("txt付款日期")->rect.top(), top + 900);
        // The group footer comes after the 900 group header and three 240 rows, plus Function1's
        // 120 offset: 2787 + 900 + 720 + 120 = 4527.
        QCOMPARE(p.find("Function1")->rect.top(), top + 900 + 3 * 240 + 120);
        QCOMPARE(p.find("txt进货单编号")->rect.left(), 1440 + 1965);

        // A range without rows has no groups: only the report's own bands.
        source.rows = testdb::query(QStringLiteral("SELECT doc AS 进货单编号, day AS 付款日期, amount AS 金额 "
                                                                "FROM temp.pay WHERE doc = 0"));
        // Lays out the same report again with the new recordset, so layout rereads the source each
        // time.
        const report::PageModel none = r.layout();
        QCOMPARE(none.pageCount(), 1);
        QVERIFY(!none.pages[0].find("txt进货单编号") && !none.pages[0].find("Label1") && !none.pages[0].find("Function1"));
        QCOMPARE(none.pages[0].textsOf("Function2"), QStringList{"￥0.00"});
    }

    // Each row writes one value to one typed column of temp.f and names the format a text box
    // applies to it and the text expected.
    void formats_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        const auto money = [](const char *v) { return QVariant::fromValue(db::Currency::fromString(QString::fromLatin1(v))); };
        const QVariant day = QDateTime(QDate(2003, 7, 20), QTime(14, 30));

        // The column picks the type: m money, d datetime, i integer, r real, t text.
        QTest::newRow("yuan 12.5") << "m" << money("12.5") << kMoney << "￥12.50";
        QTest::newRow("yuan thousands") << "m" << money("1234.5") << kMoney << "￥1,234.50";
        QTest::newRow("yuan millions") << "m" << money("1234567.891") << kMoney << "￥1,234,567.89";
        // A half at the second decimal rounds up: 0.005 prints ￥0.01.
        QTest::newRow("yuan half up") << "m" << money("0.005") << kMoney << "￥0.01";
        // The minus sign goes before the quoted yuan sign, not between it and the digits.
        QTest::newRow("yuan negative") << "m" << money("-1234.5") << kMoney << "-￥1,234.50";
        QTest::newRow("yuan round double") << "r" << QVariant(100000.0) << kMoney << "￥100,000.00";
        QTest::newRow("yuan unquoted") << "m" << money("1234.5") << "￥#,##0.00" << "￥1,234.50";
        QTest::newRow("thousands") << "m" << money("1234.5") << "#,##0.00" << "1,234.50";
        QTest::newRow("date") << "d" << day << "yyyy-MM-dd" << "2003-07-20";
        // With two sections split by ';', the second formats negatives and the sign is dropped, so
        // -42 prints (42).
        QTest::newRow("id positive") << "i" << QVariant(42) << "0;(0)" << "42";
        QTest::newRow("id negative") << "i" << QVariant(-42) << "0;(0)" << "(42)";
        QTest::newRow("ten digits") << "i" << QVariant(123) << "0000000000" << "0000000123";
        QTest::newRow("ten digits text") << "t" << QVariant("17") << "0000000000" << "0000000017";
        // A half rounds up at zero decimals as well: 7.5 prints 8.
        QTest::newRow("whole") << "r" << QVariant(7.5) << "0" << "8";
        QTest::newRow("general number") << "m" << money("1234.5") << "General Number" << "1234.5";
        // An empty format prints the value in its general form: money without grouping or padding,
        // and datetimes with seconds.
        QTest::newRow("general money") << "m" << money("12.5") << "" << "12.5";
        QTest::newRow("general date") << "d" << day << "" << "2003-07-20 14:30:00";
        QTest::newRow("text kept") << "t" << QVariant("abc") << "0000000000" << "abc";
        // A null value prints as empty text, even under a money format.
        QTest::newRow("null") << "m" << QVariant() << kMoney << "";
    }

    // Each format as a bound text box prints it.
    void formats()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        // Clears temp.f so the single query below sees only this row's value.
        testdb::execute(QStringLiteral("DELETE FROM temp.f"));
        testdb::execute(QStringLiteral("INSERT INTO temp.f (%1) VALUES (?)").arg(column), {value});
        Rows source;
        // Aliases the chosen column as v, the field the text box binds to.
        source.rows = testdb::query(QStringLiteral("SELECT %1 AS v FROM temp.f").arg(column));
        report::Report r(QStringLiteral("drFormat"));
        r.setDataSource(&source, QStringLiteral("f"));
        // Uses a plain Report with only a detail band, so no other text lands on the page.
        r.detail(QStringLiteral("f_Detail"), 240).textBox(QStringLiteral("txtV"), QStringLiteral("v"), {0, 0, 2000, 240}, report::format(format));
        const report::PageModel m = r.layout();
        const report::PageText *t = m.pages[0].find("txtV");
        // A missing text box compares as an empty string, so the failure shows the expected text
        // rather than a crash.
        QCOMPARE(t ? t->text : QString(), expected);
    }

    // Faults of a design or its data are errors of their own, not an empty page.
    void errors()
    {
        m_list.rows = listRows(3);
        ListReport r(&m_list);
        // Unknown section or control names raise subscript out of range rather than returning an
        // empty object.
        QVERIFY_RAISES(r.Sections(QStringLiteral("Nope")), db::RuntimeErr::SubscriptOutOfRange);
        QVERIFY_RAISES(r.Sections(QStringLiteral("PageHeader")).Controls(QStringLiteral("Nope")), db::RuntimeErr::SubscriptOutOfRange);

        // This query has no 数量 column, which txt数量 and Function3 bind to, so layout raises error
        // 3265.
        m_list.rows = testdb::query(QStringLiteral("SELECT id AS 编号, name AS 名称, amount AS 金额 FROM temp.list"));
        QVERIFY_RAISES(r.layout(), 3265);

        m_list.rows = listRows(3);
        // Laying out over a closed recordset raises error 3704.
        m_list.rows->Close();
        QVERIFY_RAISES(r.layout(), 3704);

        m_list.rows = listRows(3);
        // A report width beyond what the page holds raises invalid procedure call.
        r.setReportWidth(11000);
        QVERIFY_RAISES(r.layout(), db::RuntimeErr::InvalidProcedureCall);
    }

    // Chinese text is drawn in 宋体's stand-in, the installed Simplified Chinese serif.
    void chineseFont()
    {
        // The family is checked through QFontInfo, which gives the font actually matched, not the
        // one requested.
        const QFont f = report::reportFont(9, false);
        QCOMPARE(QFontInfo(f).family(), QStringLiteral("Noto Serif CJK SC"));
        QVERIFY(QFontDatabase::writingSystems(QFontInfo(f).family()).contains(QFontDatabase::SimplifiedChinese));
        QCOMPARE(QFontInfo(report::reportFont(14.25, true)).family(), QStringLiteral("Noto Serif CJK SC"));

        m_list.rows = listRows(2);
        ListReport r(&m_list);
        const report::PageModel m = r.layout();
        // Paints page 1 onto the recording device so every drawn text and its font family can be
        // checked.
        RecordingDevice device;
        QPainter painter(&device);
        m.pages[0].paint(painter);
        painter.end();
        QVERIFY(device.engine.texts.contains("清 单"));
        QVERIFY(!device.engine.families.isEmpty());
        // Every text on the page, Latin digits included, is drawn in the one Chinese serif family.
        for (const QString &family : device.engine.families)
            QCOMPARE(family, QStringLiteral("Noto Serif CJK SC"));
    }

    void pdfFile()
    {
        QTemporaryDir dir;
        m_list.rows = listRows(100);
        ListReport r(&m_list);
        const QString path = dir.filePath("list.pdf");
        // 100 rows export to 2 pages, the same count that layout gives.
        r.ExportPdf(path);
        QCOMPARE(pdfPages(path), 2);
        // Its Chinese is set in the Simplified Chinese serif, embedded in the file.
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The embedded font's name appears in the file's bytes when the font is embedded.
        QVERIFY(pdf.readAll().contains("NotoSerifCJKsc-Regular"));
        // Export into a directory that does not exist raises error 75.
        QVERIFY_RAISES(r.ExportPdf(dir.filePath("missing/list.pdf")), 75);
    }

    // A reader searching or copying the program's PDFs finds the characters drawn, never
    // look-alikes (the radical ⼀ for 一, the division slash for ／).
    void pdfTextIsTheTextDrawn()
    {
        // Checks that the scan found known non-ASCII characters, so an empty scan cannot pass
        // unnoticed.
        const QList<char32_t> characters = programCharacters();
        QVERIFY(characters.contains(U'一') && characters.contains(U'金') && characters.contains(U'￥'));
        testdb::executeScript(QStringLiteral("CREATE TEMP TABLE text (n INTEGER, line TEXT)"));
        QString drawn;
        // Puts 40 characters on each row; n takes each chunk's start index so that ORDER BY n
        // keeps the chunks in order.
        for (qsizetype i = 0; i < characters.size(); i += 40) {
            const QList<char32_t> part = characters.mid(i, 40);
            const QString line = QString::fromUcs4(part.constData(), part.size());
            testdb::execute(QStringLiteral("INSERT INTO temp.text VALUES (?, ?)"), {i, line});
            // Each row's text is drawn twice, regular then bold, so the text expected from the PDF
            // holds each line twice in succession.
            drawn += line + line;
        }
        Rows lines;
        lines.rows = testdb::query(QStringLiteral("SELECT line FROM temp.text ORDER BY n"));
        TextReport r(&lines);
        QTemporaryDir dir;
        r.ExportPdf(dir.filePath("text.pdf"));
        const QString extracted = printtest::pdfText(dir.filePath("text.pdf"));
        // On a mismatch, finds the first differing position and reports ten characters from there
        // plus that character's code point in hex on both sides.
        if (extracted != drawn) {
            qsizetype at = 0;
            while (at < drawn.size() && at < extracted.size() && drawn[at] == extracted[at])
                ++at;
            QFAIL(qPrintable(QStringLiteral("drawn %1 (U+%2), extracted %3 (U+%4)")
                                 .arg(drawn.mid(at, 10), QString::number(drawn.mid(at, 1).toUcs4().value(0), 16),
                                      extracted.mid(at, 10), QString::number(extracted.mid(at, 1).toUcs4().value(0), 16))));
        }
    }

    // Printing goes to the default printer without a dialog; no printer, or a printer that
    // cannot print, is reported to the caller.
    void printing()
    {
        QTemporaryDir dir;
        m_list.rows = listRows(100);
        ListReport r(&m_list);
        {
            // While the scope lives, printing uses this factory's printer, so the job is written
            // to a PDF whose pages can be counted.
            PrinterScope printer(pdfPrinter(dir.filePath("printed.pdf")));
            r.PrintReport();
            QCOMPARE(pdfPages(dir.filePath("printed.pdf")), 2);
        }
        {
            // A factory giving no printer stands for having no printer, and PrintReport raises 482
            // with the no-printer text.
            PrinterScope none([] { return std::unique_ptr<QPrinter>(); });
            QVERIFY_RAISES_TEXT(r.PrintReport(), 482, "打印机错误：没有可用的打印机");
        }
        {
            // A PDF printer whose output directory is missing cannot print, and PrintReport raises
            // 482 with the printer-error text.
            PrinterScope broken(pdfPrinter(dir.filePath("missing/printed.pdf")));
            QVERIFY_RAISES_TEXT(r.PrintReport(), 482, "打印机错误");
        }
    }

    // The system's printer: each job goes through the print system into the default printer's
    // queue, named by the report's title (its caption unless set); a queue that refuses the
    // job is reported, never passed over.
    void printQueue()
    {
        m_list.rows = listRows(100);
        ListReport r(&m_list);
        {
            // Captures each job's title and document while it is in scope.
            printtest::PrintQueue queue;
            r.PrintReport();
            // The first job took the caption as its title; a title that is set replaces it for
            // later jobs.
            r.setJobTitle(QStringLiteral("清单 0000000007"));
            r.PrintReport();
            QCOMPARE(queue.titles, (QStringList{"清单打印预览", "清单 0000000007"}));
            QCOMPARE(pdfPages(queue.documents.value(0)), 2);
        }
        // A queue that refuses jobs makes PrintReport raise 482, and the message names the job
        // title last set.
        printtest::PrintQueue refusing(printtest::PrintQueue::Refuses);
        QVERIFY_RAISES_TEXT(r.PrintReport(), 482, "打印机错误：“清单 0000000007”未能送到打印机queue：不接受打印任务");
    }

    // A report's pages are laid out as they are asked for: the preview of a long report lays
    // out the pages in sight (turning to the last lays out a few, not every page), and its
    // print button asks for each page once, in order.
    void pagesLaidOutWhenAsked()
    {
        // 20000 rows make a report of more than 300 pages, enough to show whether the preview lays
        // out every page.
        testdb::executeScript(QStringLiteral(
            "CREATE TEMP TABLE longList (id INTEGER, name TEXT, amount MONEY, qty INTEGER);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
            "INSERT INTO temp.longList SELECT i, '产品' || i, i * 1.25, i FROM n;"));
        m_list.rows = testdb::query(QStringLiteral("SELECT id AS 编号, name AS 名称, amount AS 金额, qty AS 数量 "
                                                   "FROM temp.longList ORDER BY id"));
        ListReport r(&m_list);
        // Passes each call through to the report's pages and records every index asked of pageAt.
        struct Counting : report::PageSource {
            std::unique_ptr<report::ReportPages> pages;
            mutable QList<int> asked;
            QString documentTitle() const override { return pages->documentTitle(); }
            QSize paperSize() const override { return pages->paperSize(); }
            int pageCount() const override { return pages->pageCount(); }
            report::Page pageAt(int index) const override
            {
                // asked is mutable because pageAt is const.
                asked << index;
                return pages->pageAt(index);
            }
        };
        auto counting = std::make_unique<Counting>();
        counting->pages = r.pages();
        // A reference kept before the unique_ptr moves into the preview; the object itself stays
        // where it is, so the reference stays valid.
        const Counting &pages = *counting;
        const int count = pages.pageCount();
        QVERIFY(count > 300);
        QCOMPARE(pages.pageAt(count - 1).textsOf(QStringLiteral("Label7")), QStringList{QString::number(count)});
        // Clears the entry for the page fetched just above, so only the preview's own requests are
        // counted.
        pages.asked.clear();

        QTemporaryDir dir;
        // The preview takes ownership of the page source and fetches pages through it.
        report::ReportPreview preview(r, std::move(counting));
        preview.resize(800, 600);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // grab forces a paint after turning to the last page, so the pages in sight are actually
        // fetched.
        qobject_cast<QAction *>(preview.control("cmdLast"))->trigger();
        preview.grab();
        QCOMPARE(qobject_cast<QLabel *>(preview.control("lblPage"))->text(), QStringLiteral("%1 / %1").arg(count));
        QVERIFY(pages.asked.contains(count - 1));
        // Fewer than 10 requests shows that the preview fetched the pages in sight, not the pages
        // leading up to the last.
        QVERIFY2(pages.asked.size() < 10, qPrintable(QString::number(pages.asked.size())));

        pages.asked.clear();
        {
            PrinterScope printer(pdfPrinter(dir.filePath("long.pdf")));
            qobject_cast<QAction *>(preview.control("cmdPrint"))->trigger();
        }
        // Printing must ask for each page exactly once, from 0 up to count − 1, with no repeats
        // and no skips.
        QList<int> inOrder(count);
        std::iota(inOrder.begin(), inOrder.end(), 0);
        QCOMPARE(pages.asked, inOrder);
        QCOMPARE(pdfPages(dir.filePath("long.pdf")), count);
        // Drops the large table so later tests do not pay for it.
        testdb::execute(QStringLiteral("DROP TABLE temp.longList"));
    }

    // However often 放大 and 缩小 are pressed, the page stays between a quarter and eight times
    // the width that fits the view, and each end greys its button. At every step the page
    // turned to stands drawn at the top of the view under its label, and the pages of a long
    // report keep their whole height within the scroll bar's range.
    void zoomStaysInRange()
    {
        // 13000 pages, each with one label holding its number, on A4 paper in the report's units.
        struct ManyPages : report::PageSource {
            QString documentTitle() const override { return QStringLiteral("清单"); }
            QSize paperSize() const override { return {11906, 16838}; }
            // So many pages that their stacked height at eight times zoom runs far beyond what an
            // int holds.
            int pageCount() const override { return 13000; }
            report::Page pageAt(int index) const override
            {
                report::Page page;
                page.texts.append({QStringLiteral("Page"), QStringLiteral("Label1"), {1000, 1000, 4000, 400},
                                   QString::number(index + 1)});
                return page;
            }
        };
        m_list.rows = listRows(1);
        ListReport r(&m_list);
        report::ReportPreview preview(r, std::make_unique<ManyPages>());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto *view = preview.findChild<report::PageView *>("preview");
        auto *label = qobject_cast<QLabel *>(preview.control("lblPage"));
        auto *zoomIn = qobject_cast<QAction *>(preview.control("cmdZoomIn"));
        auto *zoomOut = qobject_cast<QAction *>(preview.control("cmdZoomOut"));
        const auto press = [&](const char *name) { qobject_cast<QAction *>(preview.control(name))->trigger(); };
        // Viewport size at the fitted zoom, the baseline for the width and range checks below.
        const int viewWidth = view->viewport()->width(), viewHeight = view->viewport()->height();
        // Where the page starts down the middle of the view, and how wide it is drawn just
        // below its top: its white sheet, against the grey around the pages.
        struct Sheet {
            int top = -1;
            int width = 0;
        };
        // Scans the centre column downward for the first white pixel, the sheet's top, then
        // measures the white run to the left and right on the row two pixels below; with no white
        // found, top stays -1 and width 0.
        const auto sheetInView = [&] {
            const QImage shot = view->viewport()->grab().toImage();
            const QRgb white = qRgb(255, 255, 255);
            Sheet sheet;
            const int middle = shot.width() / 2;
            for (int y = 0; y < shot.height() && sheet.top < 0; ++y)
                if (shot.pixel(middle, y) == white)
                    sheet.top = y;
            if (sheet.top < 0)
                return sheet;
            // Two pixels below the top skips an edge row that may be blended, clamped to the last
            // row of the image.
            const int y = std::min(sheet.top + 2, shot.height() - 1);
            int left = middle, right = middle;
            while (left > 0 && shot.pixel(left - 1, y) == white)
                --left;
            while (right < shot.width() - 1 && shot.pixel(right + 1, y) == white)
                ++right;
            sheet.width = right - left + 1;
            return sheet;
        };
        // Grey above the page turned to: the gap between pages, a small share of the view.
        const int gap = viewWidth / 10;

        // Six presses of next turn to page 7, which every zoom step must keep in place.
        for (int i = 0; i < 6; ++i)
            press("cmdNext");
        const Sheet fitted = sheetInView();
        QVERIFY(fitted.top >= 0 && fitted.top <= gap);
        QVERIFY(fitted.width > viewWidth / 2 && fitted.width < viewWidth);
        QVERIFY(zoomIn->isEnabled() && zoomOut->isEnabled());

        // 80 presses are enough to reach the zoom limit; the label and the sheet's top are checked
        // after every one.
        for (int i = 0; i < 80; ++i) {
            press("cmdZoomIn");
            QCOMPARE(label->text(), QStringLiteral("7 / 13000"));
            const Sheet sheet = sheetInView();
            QVERIFY2(sheet.top >= 0 && sheet.top <= gap, qPrintable(QStringLiteral("press %1: %2").arg(i + 1).arg(sheet.top)));
        }
        QVERIFY(!zoomIn->isEnabled() && zoomOut->isEnabled());
        QVERIFY(sheetInView().width >= viewWidth - gap);
        // Scroll maximum plus viewport width gives the content width: at least 7 times the fitted
        // sheet and at most 9 times the view, around the eightfold limit.
        const int wide = view->horizontalScrollBar()->maximum() + viewWidth;
        QVERIFY2(wide >= 7 * fitted.width && wide <= 9 * viewWidth, qPrintable(QString::number(wide)));
        // Every page at its size lies within the scroll range.
        const double tall = double(view->verticalScrollBar()->maximum()) + viewHeight;
        QVERIFY2(tall >= 13000.0 * 8 * (fitted.width - 1) * 16838 / 11906, qPrintable(QString::number(tall)));
        press("cmdLast");
        QCOMPARE(label->text(), QStringLiteral("13000 / 13000"));
        // Turning to the last page at full zoom still draws its top within the gap.
        QVERIFY(sheetInView().top >= 0 && sheetInView().top <= gap);
        press("cmdFirst");
        for (int i = 0; i < 6; ++i)
            press("cmdNext");

        for (int i = 0; i < 80; ++i) {
            press("cmdZoomOut");
            QCOMPARE(label->text(), QStringLiteral("7 / 13000"));
            const Sheet sheet = sheetInView();
            QVERIFY2(sheet.top >= 0 && sheet.top <= gap, qPrintable(QStringLiteral("press %1: %2").arg(i + 1).arg(sheet.top)));
        }
        QVERIFY(zoomIn->isEnabled() && !zoomOut->isEnabled());
        // At the lower limit the sheet is a quarter of the fitted width, give or take 2 pixels.
        QVERIFY2(qAbs(sheetInView().width - fitted.width / 4.0) <= 2, qPrintable(QString::number(sheetInView().width)));
        press("cmdZoomIn");
        QVERIFY(zoomIn->isEnabled() && zoomOut->isEnabled());
    }

    // The preview opens modally over its owner under the report's name and caption, turns
    // its pages and prints what it shows.
    void preview()
    {
        QTemporaryDir dir;
        m_list.rows = listRows(100);
        ListReport r(&m_list);
        // Sets where the preview window opens.
        r.setPreviewPlace({60, 345, 11595, 9195});
        QWidget owner;
        // Runs the given callback when a modal form with the expected name opens, so the test can
        // act inside the modal's event loop.
        uitest::ScriptedModals modals;
        uitest::ScriptedMessages boxes;
        // The second print, without a printer, must show this message box rather than raise to the
        // caller.
        boxes.expect("[482] 打印机错误：没有可用的打印机");
        int pages = 0;
        QString caption, label;
        // Runs inside the modal preview: reads its title and page count, turns a page, prints once
        // to PDF and once with no printer, then closes.
        modals.expect("drList", [&](ui::Form &w) {
            caption = w.windowTitle();
            auto *preview = w.findChild<report::PageView *>("preview");
            pages = preview->pageCount();
            qobject_cast<QAction *>(w.control("cmdNext"))->trigger();
            label = qobject_cast<QLabel *>(w.control("lblPage"))->text();
            {
                PrinterScope printer(pdfPrinter(dir.filePath("preview.pdf")));
                qobject_cast<QAction *>(w.control("cmdPrint"))->trigger();
            }
            {
                PrinterScope none([] { return std::unique_ptr<QPrinter>(); });
                qobject_cast<QAction *>(w.control("cmdPrint"))->trigger();
            }
            qobject_cast<QAction *>(w.control("cmdClose"))->trigger();
        });
        // Returns only after the modal callback closes the preview; the checks below then confirm
        // that every expected modal and box was met.
        r.Show(&owner);
        QCOMPARE(modals.pending(), 0);
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(caption, QStringLiteral("清单打印预览"));
        QCOMPARE(pages, 2);
        QCOMPARE(label, QStringLiteral("2 / 2"));
        QCOMPARE(pdfPages(dir.filePath("preview.pdf")), 2);
    }
};

QTEST_MAIN(TstReport)
#include "tst_report.moc"
