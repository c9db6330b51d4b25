// Printed reports to PDF on the large database of bigdata.sql: the sales order list of 100,000
// orders (the query window's list of 2004-01-01 to 2004-10-18) and the arrears report of all
// customers over 2004 and 2005 (166,666 open orders of 100,000 customers) and over 2004 alone
// (half the pages), each made by its report as the program prints it, against the same rows
// read by a hand-written statement from the tables (money in whole ten-thousandths, added as
// integers), on a handle opened as the program opens its database, and painted straight onto
// a PDF writer (glyph runs per page, read once to count the pages and once to paint them).
// The preview of the two years' arrears opens and turns to its last page, against that last
// page laid out by the same hand-written side (the pages before it counted, not drawn) and
// shown in a plain window. The sides take turns, each run in a process of its own, three
// times (the preview once); the best time counts, and the peak memory of that process. Both
// sides' page counts must agree after every round, before the line is printed.
// Usage: bench_report [FOLDER made by bench_bigdata]
#include "arrearsreports.h"
#include "bigdata.h"
#include "dbvalues.h"
#include "drordersby.h"
#include "orders.h"
#include "rawsqlite.h"
#include "report.h"
#include "reportpreview.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <tuple>
#include <utility>

namespace {

const QDate kListStart(2004, 1, 1), kListEnd(2004, 10, 18);
const QDate kArrearsStart(2004, 1, 1);
// The arrears report over two years, or over the first alone (half the pages).
QDate arrearsEnd(bool oneYear) { return oneYear ? QDate(2004, 12, 31) : QDate(2005, 12, 31); }

// The peak of the process's resident memory, in megabytes.
double peakMegabytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// ---- the raw side ---------------------------------------------------------------------

enum class Align { Left, Center, Right };

// Texts as glyph runs of 宋体's stand-in, one run per font and page; rules as lines; in twips.
// Every page goes to a PDF, or one page is kept for a window to paint.
class RawPages {
public:
    explicit RawPages(const QString &pdf) : m_writer(std::make_unique<QPdfWriter>(pdf))
    {
        m_writer->setPageSize(QPageSize(QPageSize::A4));
        m_writer->setPageMargins(QMarginsF());
        m_painter.begin(m_writer.get());
        startPage();
    }
    RawPages() = default;
    ~RawPages() { finish(); }

    void finish()
    {
        flush();
        if (m_painter.isActive())
            m_painter.end();
    }

    void newPage()
    {
        flush();
        m_writer->newPage();
        startPage();
    }

    void line(int x1, int y1, int x2, int y2)
    {
        if (m_writer)
            m_painter.drawLine(x1, y1, x2, y2);
        else
            m_lines.append(QLine(x1, y1, x2, y2));
    }

    void text(const QString &s, int left, int top, int width, Align align = Align::Left, double size = 9, bool bold = false)
    {
        Font &f = font(size, bold);
        qreal x = left, used = 0;
        const int start = int(f.indexes.size());
        for (QChar c : s) {
            auto it = f.chars.constFind(c.unicode());
            if (it == f.chars.constEnd()) {
                quint32 glyph = 0;
                int count = 1;
                f.raw.glyphIndexesForChars(&c, 1, &glyph, &count);
                QPointF advance;
                f.raw.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
                it = f.chars.insert(c.unicode(), {glyph, advance.x()});
            }
            if (used + it->second > width)
                break;
            f.indexes.append(it->first);
            f.positions.append(QPointF(x + used, top + f.ascent));
            used += it->second;
        }
        const qreal shift = align == Align::Center ? (width - used) / 2 : align == Align::Right ? width - used : 0;
        if (shift > 0)
            for (int i = start; i < f.positions.size(); ++i)
                f.positions[i].rx() += shift;
    }

    // The kept page, onto a painter scaled to twips.
    void paint(QPainter &painter) const
    {
        painter.setPen(QPen(Qt::black, 15));
        painter.drawLines(m_lines);
        for (const QGlyphRun &run : m_runs)
            painter.drawGlyphRun(QPointF(), run);
    }

private:
    struct Font {
        QRawFont raw;
        qreal ascent = 0;
        QHash<char16_t, std::pair<quint32, qreal>> chars;
        QVector<quint32> indexes;
        QVector<QPointF> positions;
    };

    Font &font(double size, bool bold)
    {
        const int key = int(size * 100) * 2 + bold;
        auto it = m_fonts.find(key);
        if (it == m_fonts.end()) {
            Font f;
            f.raw = QRawFont::fromFont(report::reportFont(size, bold));
            f.ascent = f.raw.ascent();
            it = m_fonts.insert(key, f);
        }
        return *it;
    }

    void startPage()
    {
        m_painter.resetTransform();
        m_painter.scale(m_writer->logicalDpiX() / 1440.0, m_writer->logicalDpiY() / 1440.0);
        m_painter.setPen(QPen(Qt::black, 15));
    }

    void flush()
    {
        for (Font &f : m_fonts) {
            if (f.indexes.isEmpty())
                continue;
            QGlyphRun run;
            run.setRawFont(f.raw);
            run.setGlyphIndexes(f.indexes);
            run.setPositions(f.positions);
            if (m_writer)
                m_painter.drawGlyphRun(QPointF(), run);
            else
                m_runs.append(run);
            f.indexes.clear();
            f.positions.clear();
        }
    }

    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    QHash<int, Font> m_fonts;
    QList<QGlyphRun> m_runs;
    QVector<QLine> m_lines;
};

// The kept page at the width of the window, on grey with a margin, its top in view: what a
// preview turned to that page shows.
class RawPageWindow : public QWidget {
public:
    explicit RawPageWindow(const RawPages &page) : m_page(page) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QSizeF paper(11906, 16838); // A4 in twips
        const double margin = width() * 0.05, scale = (width() - 2 * margin) / paper.width();
        QPainter painter(this);
        painter.fillRect(rect(), Qt::gray);
        const QRectF sheet(margin, margin, paper.width() * scale, paper.height() * scale);
        painter.fillRect(sheet, Qt::white);
        painter.setClipRect(sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(sheet.topLeft());
        painter.scale(scale, scale);
        m_page.paint(painter);
    }

private:
    const RawPages &m_page;
};

QString text(sqlite3_stmt *s, int c)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
}

// Money as the raw side reads it: whole ten-thousandths, added as integers.
quint64 magnitude(qint64 tenThousandths)
{
    return tenThousandths < 0 ? 0 - quint64(tenThousandths) : quint64(tenThousandths);
}

// "#,##0.00", rounded half away from zero as the reports round, with a prefix after any sign.
QString money(qint64 tenThousandths, const QString &prefix = {})
{
    const quint64 cents = (magnitude(tenThousandths) + 50) / 100;
    QString whole = QString::number(cents / 100);
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    return (tenThousandths < 0 && cents != 0 ? QStringLiteral("-") : QString()) + prefix + whole + QLatin1Char('.')
           + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// The shortest exact decimal ("12.5", "3"), as a sum in "General Number" reads.
QString plain(qint64 tenThousandths)
{
    const quint64 m = magnitude(tenThousandths);
    QString text = QString::number(m / 10000);
    if (m % 10000 != 0) {
        QString digits = QStringLiteral("%1").arg(m % 10000, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return (tenThousandths < 0 ? QStringLiteral("-") : QString()) + text;
}

// A date stored as text: the day alone at midnight, else day and time.
QString dateTime(const QString &stored)
{
    return stored.endsWith(QLatin1String(" 00:00:00")) ? stored.left(10) : stored;
}

// The pages a band sequence takes: a band opens a new page when it does not fit.
struct Pager {
    int top, bottom, pageHeader;
    int y = 0, pages = 1;
    bool used = false;
    bool fits(int h) const { return !used || y + h <= bottom; }
    void add(int h)
    {
        if (!fits(h)) {
            ++pages;
            y = top + pageHeader;
        }
        y += h;
        used = true;
    }
};

// The page being filled: a band that does not fit ends the page (its footer) and opens the
// next one (its header).
struct Sheet {
    RawPages &out;
    int top, bottom;
    std::function<void(Sheet &)> header, footer;
    int page = 1, y = 0;
    bool used = false;

    void start(int reportHeader)
    {
        y = top + reportHeader;
        header(*this);
    }
    void place(int h)
    {
        if (used && y + h > bottom) {
            footer(*this);
            out.newPage();
            ++page;
            y = top;
            header(*this);
        }
        used = true;
    }
};

// "页：n/N" at the foot of a page: each of the four texts' left, width and top below y.
void pageNumbers(RawPages &out, int y, const int (&place)[4][3], int page, const QString &pages)
{
    const QString texts[4] = {QStringLiteral("页："), QString::number(page), QStringLiteral("/"), pages};
    for (int i = 0; i < 4; ++i)
        out.text(texts[i], place[i][0], y + place[i][2], place[i][1]);
}

const char *const kOrdersSql =
    "SELECT o.orderID, c.name, o.orderDate, "
    "(SELECT SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity) FROM orderDet d WHERE d.orderID = o.orderID), "
    "CAST(ROUND(o.actualIncome * 10000) AS INTEGER), f.stateDes, e.name, p.name, o.systemDate "
    "FROM \"order\" o JOIN customer c ON c.customerID = o.customerID JOIN employee e ON e.employeeID = o.employeeID "
    "JOIN fundState f ON f.fundStateID = o.fundStateID JOIN operator p ON p.operatorID = o.operatorID "
    "WHERE o.orderDate BETWEEN '2004-01-01 00:00:00' AND '2004-10-18 00:00:00' AND o.orderID > 0 "
    "AND EXISTS (SELECT 1 FROM orderDet d WHERE d.orderID = o.orderID) ORDER BY o.orderID";

// The order list: the page header's headings and rules, a boxed row per order, 页：n/N.
int rawOrders(const QString &db, const QString &pdf, double &seconds, QElapsedTimer &clock)
{
    Raw raw(db, Raw::Open::AsProgram);
    sqlite3_stmt *s = raw.prepare(kOrdersSql);
    const int left = 720, top = 720, footer = 495, bottom = 16838 - 720 - footer;
    Pager pager{top, bottom, 1110};
    pager.y = top + 1155 + 1110;
    int rows = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        pager.add(435);
        ++rows;
    }
    pager.add(1941);
    sqlite3_reset(s);
    const QString pages = QString::number(pager.pages);
    RawPages out(pdf);
    Sheet sheet{out, top, bottom, {}, {}};
    int &y = sheet.y;
    sheet.header = [&](Sheet &) {
        out.text(QStringLiteral("查询条件："), left + 15, y + 105, 990);
        out.text(QStringLiteral("销售单编号 > 0"), left + 1170, y + 75, 4035, Align::Left, 9, true);
        out.line(left, y + 420, left + 9945, y + 420);
        out.line(left, y + 465, left + 9945, y + 465);
        const int heads[9][2] = {{0, 1200}, {1140, 1020}, {2895, 990}, {3915, 825}, {4755, 1095}, {6030, 825}, {7305, 510}, {8115, 1290}, {8925, 975}};
        const char *names[9] = {"销售单编号", "购货单位", "购货时间", "业务员", "金额", "实收款", "收款", "操作员", "开票时间"};
        for (int i = 0; i < 9; ++i)
            out.text(QString::fromUtf8(names[i]), left + heads[i][0], y + 780, heads[i][1], Align::Left, 10.5, true);
        out.line(left, y + 1110, left + 9930, y + 1110);
        y += 1110;
    };
    const int numbers[4][3] = {{left + 8310, 435, 255}, {left + 8745, 360, 285}, {left + 8955, 270, 285}, {left + 9180, 465, 255}};
    sheet.footer = [&](Sheet &) { pageNumbers(out, bottom, numbers, sheet.page, pages); };
    out.text(QStringLiteral("医疗器械贸易有限公司"), left + 810, top + 255, 8250, Align::Center, 12);
    out.text(QStringLiteral("销售单"), left + 4410, top + 630, 2895, Align::Left, 14.25, true);
    sheet.start(1155);
    qint64 amount = 0, paid = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const qint64 orderAmount = sqlite3_column_int64(s, 3), orderPaid = sqlite3_column_int64(s, 4);
        sheet.place(435);
        out.text(text(s, 0), left + 30, y + 75, 1005, Align::Center);
        out.text(text(s, 1), left + 1140, y + 75, 1740);
        out.text(text(s, 2).left(10), left + 2895, y + 75, 1035);
        out.text(text(s, 6), left + 3915, y + 75, 825);
        out.text(money(orderAmount), left + 4755, y + 75, 1260);
        out.text(money(orderPaid), left + 6030, y + 75, 1275);
        out.text(text(s, 5), left + 7305, y + 75, 780);
        out.text(text(s, 7), left + 8115, y + 75, 780);
        out.text(dateTime(text(s, 8)), left + 8925, y + 75, 960);
        out.line(left, y + 420, left + 9930, y + 420);
        out.line(left, y, left, y + 435);
        out.line(left + 9930, y, left + 9930, y + 435);
        amount += orderAmount;
        paid += orderPaid;
        y += 435;
    }
    sheet.place(1941);
    out.text(QStringLiteral("记录条数："), left + 567, y + 567, 1005);
    out.text(QString::number(rows), left + 1701, y + 567, 840, Align::Left, 10.5, true);
    out.text(QStringLiteral("销售总额："), left + 2835, y + 567, 960);
    out.text(plain(amount), left + 3969, y + 567, 1680, Align::Left, 10.5, true);
    out.text(QStringLiteral("实收总额："), left + 6236, y + 567, 1140);
    out.text(money(paid, QStringLiteral("￥")), left + 7370, y + 567, 2145, Align::Left, 10.5, true);
    out.text(QStringLiteral("打印时间："), left + 7110, y + 1680, 870);
    out.text(QDate::currentDate().toString(QStringLiteral("yyyy年M月d日")), left + 8504, y + 1701, 1440);
    sheet.footer(sheet);
    out.finish();
    seconds = clock.nsecsElapsed() / 1e9;
    sqlite3_finalize(s);
    return pager.pages;
}

const char *const kArrearsSql =
    "WITH doc AS MATERIALIZED (SELECT o.orderID, o.orderDate, o.customerID, o.employeeID, "
    "(SELECT COALESCE(SUM(CAST(ROUND(d.price * 10000) AS INTEGER) * d.quantity), 0) FROM orderDet d WHERE d.orderID = o.orderID) AS total, "
    "CAST(ROUND(o.actualIncome * 10000) AS INTEGER) AS paid "
    "FROM \"order\" o WHERE o.orderDate BETWEEN '2004-01-01' AND ?1 || ' 23:59:59') "
    "SELECT doc.customerID, c.name, doc.orderID, doc.orderDate, e.name, doc.total, doc.total - doc.paid "
    "FROM doc CROSS JOIN customer c ON c.customerID = doc.customerID CROSS JOIN employee e ON e.employeeID = doc.employeeID "
    "WHERE doc.total <> doc.paid ORDER BY c.name DESC, doc.orderDate DESC, doc.orderID DESC";

// The arrears report: a group per customer (its name and the headings, its orders, its sums).
// Its bands, each drawn at the top y of its place.
namespace arrears {
constexpr int left = 1440, top = 1440, bottom = 16838 - 1440 - 615;
constexpr int reportHeader = 1170, pageHeader = 345, groupHeader = 1065, detail = 240, groupFooter = 630, reportFooter = 1305;

void drawReportHeader(RawPages &out, const QString &end)
{
    out.text(QStringLiteral("医疗器械贸易有限公司"), left + 570, top + 240, 7365, Align::Center, 12);
    out.text(QStringLiteral("客户欠款报表"), left + 3435, top + 555, 2385, Align::Center, 14.25, true);
    out.text(QStringLiteral("2004-01-01到") + end, left + 5040, top + 945, 2295);
}

void drawPageHeader(RawPages &out, int y)
{
    out.line(left + 15, y + 60, left + 8478, y + 60);
    out.line(left, y + 90, left + 8460, y + 90);
}

void drawPageFooter(RawPages &out, int page, const QString &pages)
{
    const int numbers[4][3] = {{left + 7005, 435, 210}, {left + 7440, 210, 210}, {left + 7650, 225, 210}, {left + 7875, 300, 210}};
    pageNumbers(out, bottom, numbers, page, pages);
}

void drawGroupHeader(RawPages &out, int y, const QString &customer)
{
    out.line(left + 435, y + 90, left + 8265, y + 90);
    out.text(QStringLiteral("购货单位："), left + 555, y + 270, 1065);
    out.text(customer, left + 1455, y + 255, 1995, Align::Left, 10.5);
    out.line(left + 435, y + 570, left + 8265, y + 570);
    const int heads[5][2] = {{2010, 1260}, {3480, 840}, {4695, 675}, {5550, 615}, {6930, 570}};
    const char *names[5] = {"销售单编号", "购货时间", "业务员", "金额", "余款"};
    for (int i = 0; i < 5; ++i)
        out.text(QString::fromUtf8(names[i]), left + heads[i][0], y + 720, heads[i][1], Align::Left, 9, true);
}

void drawDetail(RawPages &out, int y, const QString &order, const QString &date, const QString &employee, qint64 amount,
                qint64 owed)
{
    out.text(order, left + 2055, y, 945, Align::Center);
    out.text(dateTime(date), left + 3510, y, 930);
    out.text(employee, left + 4755, y, 600);
    out.text(money(amount, QStringLiteral("￥")), left + 5535, y, 1020);
    out.text(money(owed, QStringLiteral("￥")), left + 6930, y, 1080);
}

void drawGroupFooter(RawPages &out, int y, qint64 amount, qint64 owed)
{
    out.line(left + 5550, y + 45, left + 8175, y + 45);
    out.text(QStringLiteral("总额："), left + 6015, y + 105, 615);
    out.text(money(amount, QStringLiteral("￥")), left + 6660, y + 90, 1410, Align::Left, 9, true);
    out.text(QStringLiteral("欠款："), left + 6000, y + 375, 630);
    out.text(money(owed, QStringLiteral("￥")), left + 6645, y + 360, 1410, Align::Left, 9, true);
}

void drawReportFooter(RawPages &out, int y, qint64 amount, qint64 owed)
{
    out.text(QStringLiteral("总销售额："), left + 5070, y + 330, 1140);
    out.text(money(amount, QStringLiteral("￥")), left + 6015, y + 315, 2010, Align::Left, 10.5, true);
    out.text(QStringLiteral("总共欠款："), left + 5085, y + 645, 975);
    out.text(money(owed, QStringLiteral("￥")), left + 6045, y + 615, 1995, Align::Left, 10.5, true);
}

sqlite3_stmt *statement(const Raw &raw, bool oneYear)
{
    sqlite3_stmt *s = raw.prepare(kArrearsSql);
    const QByteArray end = db::dateText(arrearsEnd(oneYear)).toLatin1();
    sqlite3_bind_text(s, 1, end.constData(), int(end.size()), SQLITE_TRANSIENT);
    return s;
}
} // namespace arrears

// The arrears report onto a PDF: the statement read once for the page breaks, once to draw.
int rawArrears(const QString &db, const QString &pdf, double &seconds, QElapsedTimer &clock, bool oneYear)
{
    using namespace arrears;
    Raw raw(db, Raw::Open::AsProgram);
    sqlite3_stmt *s = statement(raw, oneYear);
    Pager pager{top, bottom, pageHeader};
    pager.y = top + reportHeader + pageHeader;
    qint64 last = -1;
    bool any = false;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const qint64 customer = sqlite3_column_int64(s, 0);
        if (customer != last) {
            if (any)
                pager.add(groupFooter);
            pager.add(groupHeader);
            last = customer;
            any = true;
        }
        pager.add(detail);
    }
    if (any)
        pager.add(groupFooter);
    pager.add(reportFooter);
    sqlite3_reset(s);

    const QString pages = QString::number(pager.pages);
    RawPages out(pdf);
    Sheet sheet{out, top, bottom, {}, {}};
    int &y = sheet.y;
    sheet.header = [&](Sheet &) {
        drawPageHeader(out, y);
        y += pageHeader;
    };
    sheet.footer = [&](Sheet &) { drawPageFooter(out, sheet.page, pages); };
    drawReportHeader(out, db::dateText(arrearsEnd(oneYear)));
    sheet.start(reportHeader);
    qint64 groupAmount = 0, groupOwed = 0, amount = 0, owed = 0;
    const auto closeGroup = [&] {
        sheet.place(groupFooter);
        drawGroupFooter(out, y, groupAmount, groupOwed);
        y += groupFooter;
    };
    last = -1;
    any = false;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const qint64 customer = sqlite3_column_int64(s, 0);
        if (customer != last) {
            if (any)
                closeGroup();
            sheet.place(groupHeader);
            drawGroupHeader(out, y, text(s, 1));
            y += groupHeader;
            last = customer;
            any = true;
            groupAmount = groupOwed = 0;
        }
        const qint64 orderAmount = sqlite3_column_int64(s, 5), orderOwed = sqlite3_column_int64(s, 6);
        sheet.place(detail);
        drawDetail(out, y, text(s, 2), text(s, 3), text(s, 4), orderAmount, orderOwed);
        groupAmount += orderAmount;
        groupOwed += orderOwed;
        amount += orderAmount;
        owed += orderOwed;
        y += detail;
    }
    if (any)
        closeGroup();
    sheet.place(reportFooter);
    drawReportFooter(out, y, amount, owed);
    sheet.footer(sheet);
    out.finish();
    seconds = clock.nsecsElapsed() / 1e9;
    sqlite3_finalize(s);
    return pager.pages;
}

// The preview's other side: the two years' arrears read once, keeping only the bands of the
// page being filled (where each goes and what it shows), so that at the end they are the last
// page's; that page drawn in a window of the preview's size (12,000 by 9,000 twips).
int rawPreview(const QString &db, double &seconds, QElapsedTimer &clock)
{
    using namespace arrears;
    struct Band {
        enum Kind { GroupHeader, Detail, GroupFooter } kind;
        int y;
        QString texts[3];
        qint64 amount = 0, owed = 0;
    };
    Raw raw(db, Raw::Open::AsProgram);
    sqlite3_stmt *s = statement(raw, false);
    std::vector<Band> page;
    int pages = 1, y = top + reportHeader + pageHeader;
    bool used = false;
    const auto place = [&](int h) {
        if (used && y + h > bottom) {
            ++pages;
            page.clear();
            y = top + pageHeader;
        }
        used = true;
    };
    qint64 last = -1, groupAmount = 0, groupOwed = 0, amount = 0, owed = 0;
    bool any = false;
    const auto closeGroup = [&] {
        place(groupFooter);
        page.push_back({Band::GroupFooter, y, {}, groupAmount, groupOwed});
        y += groupFooter;
    };
    while (sqlite3_step(s) == SQLITE_ROW) {
        const qint64 customer = sqlite3_column_int64(s, 0);
        if (customer != last) {
            if (any)
                closeGroup();
            place(groupHeader);
            page.push_back({Band::GroupHeader, y, {text(s, 1)}});
            y += groupHeader;
            last = customer;
            any = true;
            groupAmount = groupOwed = 0;
        }
        const qint64 orderAmount = sqlite3_column_int64(s, 5), orderOwed = sqlite3_column_int64(s, 6);
        place(detail);
        page.push_back({Band::Detail, y, {text(s, 2), text(s, 3), text(s, 4)}, orderAmount, orderOwed});
        groupAmount += orderAmount;
        groupOwed += orderOwed;
        amount += orderAmount;
        owed += orderOwed;
        y += detail;
    }
    sqlite3_finalize(s);
    if (any)
        closeGroup();
    place(reportFooter);

    RawPages out;
    if (pages == 1)
        drawReportHeader(out, db::dateText(arrearsEnd(false)));
    drawPageHeader(out, pages == 1 ? top + reportHeader : top);
    for (const Band &b : page) {
        switch (b.kind) {
        case Band::GroupHeader: drawGroupHeader(out, b.y, b.texts[0]); break;
        case Band::Detail: drawDetail(out, b.y, b.texts[0], b.texts[1], b.texts[2], b.amount, b.owed); break;
        case Band::GroupFooter: drawGroupFooter(out, b.y, b.amount, b.owed); break;
        }
    }
    drawReportFooter(out, y, amount, owed);
    drawPageFooter(out, pages, QString::number(pages));
    out.finish();
    RawPageWindow window(out);
    window.resize(800, 600);
    window.show();
    QCoreApplication::processEvents();
    window.grab();
    seconds = clock.nsecsElapsed() / 1e9;
    return pages;
}

// ---- the program's side ---------------------------------------------------------------

void openProgram(const QString &folder)
{
    db::ProgramFolder::setForTesting(folder);
    biz::SharedDBTool() = std::make_unique<biz::DBTool>();
    biz::SharedDBTool()->setConnectionString(folder + QStringLiteral("/data/data.mdb"));
    biz::SharedDBTool()->OpenConnection();
    biz::deReport().Initialize();
}

int projectOrders(const QString &folder, const QString &pdf, double &seconds, QElapsedTimer &clock)
{
    openProgram(folder);
    sales::drOrdersBy &r = sales::OrdersByReport();
    {
        // The query's statement, as the query window hands it to its list.
        biz::Orders orders;
        QString op = QStringLiteral(">");
        QVariant v = 0;
        orders.OrderQuery(QStringLiteral("order.orderID"), op, v, QString(), kListStart, kListEnd);
        r.WhereExpression = orders.OrderQuerySQL();
    }
    clock.restart(); // the window ran its query before the list is asked for
    r.WhereDes = QStringLiteral("销售单编号 > 0");
    r.Init();
    r.ExportPdf(pdf);
    seconds = clock.nsecsElapsed() / 1e9;
    return r.pages()->pageCount();
}

finance::drCussOrdsArrearage &arrearsReport(bool oneYear)
{
    auto &r = finance::arrearsReport<finance::drCussOrdsArrearage>();
    r.StartDate = kArrearsStart;
    r.EndDate = arrearsEnd(oneYear);
    r.Init();
    return r;
}

int projectArrears(const QString &folder, const QString &pdf, double &seconds, QElapsedTimer &clock, bool oneYear)
{
    openProgram(folder);
    auto &r = arrearsReport(oneYear);
    r.ExportPdf(pdf);
    seconds = clock.nsecsElapsed() / 1e9;
    return r.pages()->pageCount();
}

int projectPreview(const QString &folder, const QString &, double &seconds, QElapsedTimer &clock)
{
    openProgram(folder);
    auto &r = arrearsReport(false);
    report::ReportPreview preview(r, r.pages());
    preview.show();
    QCoreApplication::processEvents();
    preview.findChild<QAction *>(QStringLiteral("cmdLast"))->trigger();
    preview.grab();
    seconds = clock.nsecsElapsed() / 1e9;
    return preview.findChild<report::PageView *>(QStringLiteral("preview"))->pageCount();
}

// One run in this process, from the database's opening: "seconds=… peak_mb=… pages=…".
int child(const QString &which, const QString &folder, const QString &pdf)
{
    using Runner = std::function<int(const QString &, const QString &, double &, QElapsedTimer &)>;
    const QString db = folder + QStringLiteral("/data/data.mdb");
    const std::map<QString, Runner> runs{
        {QStringLiteral("orders-project"), projectOrders},
        {QStringLiteral("orders-raw"), [&](const QString &, const QString &p, double &s, QElapsedTimer &c) { return rawOrders(db, p, s, c); }},
        {QStringLiteral("arrears-project"), [](const QString &f, const QString &p, double &s, QElapsedTimer &c) { return projectArrears(f, p, s, c, false); }},
        {QStringLiteral("arrears-raw"), [&](const QString &, const QString &p, double &s, QElapsedTimer &c) { return rawArrears(db, p, s, c, false); }},
        {QStringLiteral("arrears_1year-project"), [](const QString &f, const QString &p, double &s, QElapsedTimer &c) { return projectArrears(f, p, s, c, true); }},
        {QStringLiteral("arrears_1year-raw"), [&](const QString &, const QString &p, double &s, QElapsedTimer &c) { return rawArrears(db, p, s, c, true); }},
        {QStringLiteral("preview-project"), projectPreview},
        {QStringLiteral("preview-raw"), [&](const QString &, const QString &, double &s, QElapsedTimer &c) { return rawPreview(db, s, c); }},
    };
    QElapsedTimer clock;
    clock.start();
    double seconds = 0;
    const int pages = runs.at(which)(folder, pdf, seconds, clock);
    std::printf("seconds=%.3f peak_mb=%.1f pages=%d\n", seconds, peakMegabytes(), pages);
    return 0;
}

struct Run {
    double seconds = 1e9, peak = 0;
    int pages = 0;
};

// One run in a process of its own.
Run runOnce(const QString &which, const QString &folder, const QString &pdf)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), which, folder, pdf});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(which), p.readAllStandardError().constData());
        std::exit(1);
    }
    QHash<QString, QString> v;
    for (const QString &kv : QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(QLatin1Char(' ')))
        v.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    return {v.value(QStringLiteral("seconds")).toDouble(), v.value(QStringLiteral("peak_mb")).toDouble(),
            v.value(QStringLiteral("pages")).toInt()};
}

// The program's side and the raw side of a case in turn, each keeping its best run. Every
// round first checks that both laid out the same number of pages, so a side that lays out
// others ends the bench after its first run, before its line.
std::pair<Run, Run> bothSides(const char *name, const QString &which, const QString &folder, const QString &pdf, int rounds)
{
    Run project, raw;
    for (int i = 0; i < rounds; ++i) {
        const Run p = runOnce(which + QStringLiteral("-project"), folder, pdf);
        const Run r = runOnce(which + QStringLiteral("-raw"), folder, pdf);
        if (p.pages != r.pages) {
            std::fprintf(stderr, "%s: the raw side lays out %d pages, the program %d\n", name, r.pages, p.pages);
            std::exit(1);
        }
        if (p.seconds < project.seconds)
            project = p;
        if (r.seconds < raw.seconds)
            raw = r;
    }
    return {project, raw};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--child"))
        return child(args.value(2), args.value(3), args.value(4));

    QTemporaryDir dir;
    openBigDatabase(dir.path(), givenFolder());
    biz::SharedDBTool()->CloseDBConnection();
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // Name, case and rounds.
    const std::tuple<const char *, const char *, int> cases[] = {{"report_orders_pdf", "orders", 3},
                                                                 {"report_arrears_1year_pdf", "arrears_1year", 3},
                                                                 {"report_arrears_pdf", "arrears", 3},
                                                                 {"report_arrears_preview", "preview", 1}};
    for (const auto &[name, which, rounds] : cases) {
        const auto [project, raw] = bothSides(name, QString::fromLatin1(which), dir.path(), pdf, rounds);
        std::printf("%s: project=%.3fs raw=%.3fs ratio=%.2f project_peak=%.0fMB raw_peak=%.0fMB peak_ratio=%.2f "
                    "pages=%d raw_pages=%d\n",
                    name, project.seconds, raw.seconds, project.seconds / raw.seconds, project.peak, raw.peak,
                    project.peak / raw.peak, project.pages, raw.pages);
        std::fflush(stdout);
    }
    return 0;
}
