// Printed reports to PDF on the large database of bigdata.sql: the sales order list of 100,000
// orders (the query window's list of 2004-01-01 to 2004-10-18) and the arrears report of all
// customers over 2004 and 2005 (166,666 open orders of 100,000 customers) and over 2004 alone
// (half the pages), each made by its report as the program prints it, against the same rows
// read by a hand-written statement from the tables, on a handle opened as the program opens
// its database, and painted straight onto a PDF writer (glyph runs per page, read once to
// count the pages and once to paint them); both sides' page counts are printed and must
// agree. Each side runs in a process of its own, three times; the best time counts, and the
// peak memory of that process. The preview of the arrears report opens and turns to its last
// page in a process of its own too.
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
#include <cmath>
#include <cstdio>
#include <functional>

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
class RawPdf {
public:
    explicit RawPdf(const QString &path) : m_writer(path)
    {
        m_writer.setPageSize(QPageSize(QPageSize::A4));
        m_writer.setPageMargins(QMarginsF());
        m_painter.begin(&m_writer);
        startPage();
    }
    ~RawPdf() { finish(); }

    void finish()
    {
        if (!m_painter.isActive())
            return;
        flush();
        m_painter.end();
    }

    void newPage()
    {
        flush();
        m_writer.newPage();
        startPage();
    }

    void line(int x1, int y1, int x2, int y2) { m_painter.drawLine(x1, y1, x2, y2); }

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
        m_painter.scale(m_writer.logicalDpiX() / 1440.0, m_writer.logicalDpiY() / 1440.0);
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
            m_painter.drawGlyphRun(QPointF(), run);
            f.indexes.clear();
            f.positions.clear();
        }
    }

    QPdfWriter m_writer;
    QPainter m_painter;
    QHash<int, Font> m_fonts;
};

QString text(sqlite3_stmt *s, int c)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
}

// "#,##0.00", with a prefix.
QString money(double v, const QString &prefix = {})
{
    const qint64 cents = qint64(std::llround(std::fabs(v) * 100));
    QString whole = QString::number(cents / 100);
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    return (v < 0 ? QStringLiteral("-") : QString()) + prefix + whole + QLatin1Char('.')
           + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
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
    RawPdf &out;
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
void pageNumbers(RawPdf &out, int y, const int (&place)[4][3], int page, const QString &pages)
{
    const QString texts[4] = {QStringLiteral("页："), QString::number(page), QStringLiteral("/"), pages};
    for (int i = 0; i < 4; ++i)
        out.text(texts[i], place[i][0], y + place[i][2], place[i][1]);
}

const char *const kOrdersSql =
    "SELECT o.orderID, c.name, o.orderDate, (SELECT ROUND(SUM(d.price * d.quantity), 4) FROM orderDet d WHERE d.orderID = o.orderID), "
    "o.actualIncome, f.stateDes, e.name, p.name, o.systemDate "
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
    RawPdf out(pdf);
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
    double amount = 0, paid = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        sheet.place(435);
        out.text(text(s, 0), left + 30, y + 75, 1005, Align::Center);
        out.text(text(s, 1), left + 1140, y + 75, 1740);
        out.text(text(s, 2).left(10), left + 2895, y + 75, 1035);
        out.text(text(s, 6), left + 3915, y + 75, 825);
        out.text(money(sqlite3_column_double(s, 3)), left + 4755, y + 75, 1260);
        out.text(money(sqlite3_column_double(s, 4)), left + 6030, y + 75, 1275);
        out.text(text(s, 5), left + 7305, y + 75, 780);
        out.text(text(s, 7), left + 8115, y + 75, 780);
        out.text(dateTime(text(s, 8)), left + 8925, y + 75, 960);
        out.line(left, y + 420, left + 9930, y + 420);
        out.line(left, y, left, y + 435);
        out.line(left + 9930, y, left + 9930, y + 435);
        amount += sqlite3_column_double(s, 3);
        paid += sqlite3_column_double(s, 4);
        y += 435;
    }
    sheet.place(1941);
    out.text(QStringLiteral("记录条数："), left + 567, y + 567, 1005);
    out.text(QString::number(rows), left + 1701, y + 567, 840, Align::Left, 10.5, true);
    out.text(QStringLiteral("销售总额："), left + 2835, y + 567, 960);
    out.text(QString::number(amount, 'f', 2), left + 3969, y + 567, 1680, Align::Left, 10.5, true);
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
    "WITH doc AS MATERIALIZED (SELECT o.orderID, o.orderDate, o.customerID, o.employeeID, o.actualIncome, "
    "(SELECT ROUND(TOTAL(d.price * d.quantity), 4) FROM orderDet d WHERE d.orderID = o.orderID) AS sumTotal "
    "FROM \"order\" o WHERE o.orderDate BETWEEN '2004-01-01' AND ?1 || ' 23:59:59') "
    "SELECT doc.customerID, c.name, doc.orderID, doc.orderDate, e.name, doc.sumTotal, ROUND(doc.sumTotal - doc.actualIncome, 4) "
    "FROM doc CROSS JOIN customer c ON c.customerID = doc.customerID CROSS JOIN employee e ON e.employeeID = doc.employeeID "
    "WHERE ROUND(doc.sumTotal - doc.actualIncome, 4) <> 0 ORDER BY c.name DESC, doc.orderDate DESC, doc.orderID DESC";

// The arrears report: a group per customer (its name and the headings, its orders, its sums).
int rawArrears(const QString &db, const QString &pdf, double &seconds, QElapsedTimer &clock, bool oneYear)
{
    Raw raw(db, Raw::Open::AsProgram);
    sqlite3_stmt *s = raw.prepare(kArrearsSql);
    const QByteArray end = db::dateText(arrearsEnd(oneYear)).toLatin1();
    sqlite3_bind_text(s, 1, end.constData(), -1, SQLITE_STATIC);
    const int left = 1440, top = 1440, footer = 615, bottom = 16838 - 1440 - footer;
    const int groupHeader = 1065, detail = 240, groupFooter = 630, reportFooter = 1305;
    // First pass: the page breaks, from the groups' sizes.
    Pager pager{top, bottom, 345};
    pager.y = top + 1170 + 345;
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
    RawPdf out(pdf);
    Sheet sheet{out, top, bottom, {}, {}};
    int &y = sheet.y;
    sheet.header = [&](Sheet &) {
        out.line(left + 15, y + 60, left + 8478, y + 60);
        out.line(left, y + 90, left + 8460, y + 90);
        y += 345;
    };
    const int numbers[4][3] = {{left + 7005, 435, 210}, {left + 7440, 210, 210}, {left + 7650, 225, 210}, {left + 7875, 300, 210}};
    sheet.footer = [&](Sheet &) { pageNumbers(out, bottom, numbers, sheet.page, pages); };
    out.text(QStringLiteral("医疗器械贸易有限公司"), left + 570, top + 240, 7365, Align::Center, 12);
    out.text(QStringLiteral("客户欠款报表"), left + 3435, top + 555, 2385, Align::Center, 14.25, true);
    out.text(QStringLiteral("2004-01-01到") + QString::fromLatin1(end), left + 5040, top + 945, 2295);
    sheet.start(1170);
    double groupAmount = 0, groupOwed = 0, amount = 0, owed = 0;
    const auto closeGroup = [&] {
        sheet.place(groupFooter);
        out.line(left + 5550, y + 45, left + 8175, y + 45);
        out.text(QStringLiteral("总额："), left + 6015, y + 105, 615);
        out.text(money(groupAmount, QStringLiteral("￥")), left + 6660, y + 90, 1410, Align::Left, 9, true);
        out.text(QStringLiteral("欠款："), left + 6000, y + 375, 630);
        out.text(money(groupOwed, QStringLiteral("￥")), left + 6645, y + 360, 1410, Align::Left, 9, true);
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
            out.line(left + 435, y + 90, left + 8265, y + 90);
            out.text(QStringLiteral("购货单位："), left + 555, y + 270, 1065);
            out.text(text(s, 1), left + 1455, y + 255, 1995, Align::Left, 10.5);
            out.line(left + 435, y + 570, left + 8265, y + 570);
            const int heads[5][2] = {{2010, 1260}, {3480, 840}, {4695, 675}, {5550, 615}, {6930, 570}};
            const char *names[5] = {"销售单编号", "购货时间", "业务员", "金额", "余款"};
            for (int i = 0; i < 5; ++i)
                out.text(QString::fromUtf8(names[i]), left + heads[i][0], y + 720, heads[i][1], Align::Left, 9, true);
            y += groupHeader;
            last = customer;
            any = true;
            groupAmount = groupOwed = 0;
        }
        sheet.place(detail);
        out.text(text(s, 2), left + 2055, y, 945, Align::Center);
        out.text(dateTime(text(s, 3)), left + 3510, y, 930);
        out.text(text(s, 4), left + 4755, y, 600);
        out.text(money(sqlite3_column_double(s, 5), QStringLiteral("￥")), left + 5535, y, 1020);
        out.text(money(sqlite3_column_double(s, 6), QStringLiteral("￥")), left + 6930, y, 1080);
        groupAmount += sqlite3_column_double(s, 5);
        groupOwed += sqlite3_column_double(s, 6);
        amount += sqlite3_column_double(s, 5);
        owed += sqlite3_column_double(s, 6);
        y += detail;
    }
    if (any)
        closeGroup();
    sheet.place(reportFooter);
    out.text(QStringLiteral("总销售额："), left + 5070, y + 330, 1140);
    out.text(money(amount, QStringLiteral("￥")), left + 6015, y + 315, 2010, Align::Left, 10.5, true);
    out.text(QStringLiteral("总共欠款："), left + 5085, y + 645, 975);
    out.text(money(owed, QStringLiteral("￥")), left + 6045, y + 615, 1995, Align::Left, 10.5, true);
    sheet.footer(sheet);
    out.finish();
    seconds = clock.nsecsElapsed() / 1e9;
    sqlite3_finalize(s);
    return pager.pages;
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

Run bestOf(const QString &which, const QString &folder, const QString &pdf, int rounds)
{
    Run best;
    for (int i = 0; i < rounds; ++i) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), which, folder, pdf});
        if (!p.waitForFinished(-1) || p.exitCode() != 0) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(which), p.readAllStandardError().constData());
            std::exit(1);
        }
        QHash<QString, QString> v;
        for (const QString &kv : QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(QLatin1Char(' ')))
            v.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
        const double seconds = v.value(QStringLiteral("seconds")).toDouble();
        if (seconds < best.seconds)
            best = {seconds, v.value(QStringLiteral("peak_mb")).toDouble(), v.value(QStringLiteral("pages")).toInt()};
    }
    return best;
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
    for (const char *name : {"orders", "arrears_1year", "arrears"}) {
        const QString which = QString::fromLatin1(name);
        const Run project = bestOf(which + QStringLiteral("-project"), dir.path(), pdf, 3);
        const Run raw = bestOf(which + QStringLiteral("-raw"), dir.path(), pdf, 3);
        std::printf("report_%s_pdf: project=%.3fs raw=%.3fs ratio=%.2f project_peak=%.0fMB raw_peak=%.0fMB peak_ratio=%.2f "
                    "pages=%d raw_pages=%d\n",
                    name, project.seconds, raw.seconds, project.seconds / raw.seconds, project.peak, raw.peak,
                    project.peak / raw.peak, project.pages, raw.pages);
        std::fflush(stdout);
        if (project.pages != raw.pages) {
            std::fprintf(stderr, "report_%s_pdf: the raw side lays out other pages than the program\n", name);
            return 1;
        }
    }
    const Run preview = bestOf(QStringLiteral("preview-project"), dir.path(), pdf, 1);
    std::printf("report_arrears_preview: seconds=%.3f peak=%.0fMB pages=%d\n", preview.seconds, preview.peak, preview.pages);
    return 0;
}
