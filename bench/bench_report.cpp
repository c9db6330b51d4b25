// Lays out a 10,000-row list report and writes it to PDF; against the same texts and rules
// painted straight onto a PDF writer.
#include "connection.h"
#include "databasebuilder.h"
#include "datasource.h"
#include "query.h"
#include "recordset.h"
#include "report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Rows : db::DataSource {
    db::RecordsetPtr rows;
    db::RecordsetPtr GetDataMember(const QString &) override { return rows; }
};

const QString kMoney = QStringLiteral("\"￥\"#,##0.00");

// Shaped like the order query's list: nine columns, each row ruled and boxed.
class ListReport : public report::Report {
public:
    explicit ListReport(db::DataSource *source) : Report(QStringLiteral("drBench"))
    {
        setReportWidth(9945);
        setDataSource(source, QStringLiteral("OrdersBy"));
        reportHeader(1155)
            .label(QStringLiteral("rptLblName"), QStringLiteral("医疗器械贸易有限公司"), {810, 255, 8250, 330}, report::font(12).centred())
            .label(QStringLiteral("Label4"), QStringLiteral("销售单"), {4410, 630, 2895, 375}, report::font(14.25, true));
        auto &ph = pageHeader(1110);
        ph.label(QStringLiteral("Label13"), QStringLiteral("查询条件："), {15, 105, 990, 225})
            .line(QStringLiteral("Line4"), {0, 420, 9945, 0})
            .line(QStringLiteral("Line1"), {0, 465, 9945, 0})
            .line(QStringLiteral("Line6"), {0, 1110, 9930, 0});
        const QStringList heads{"销售单编号", "购货单位", "购货时间", "业务员", "金额", "实收款", "收款", "操作员", "开票时间"};
        const int lefts[] = {0, 1140, 2895, 3915, 4755, 6030, 7305, 8115, 8925};
        for (int i = 0; i < heads.size(); ++i)
            ph.label(QStringLiteral("Label%1").arg(i + 1), heads[i], {lefts[i], 780, 1000, 240}, report::font(10.5, true));
        detail(QStringLiteral("OrdersBy_Detail"), 435)
            .textBox(QStringLiteral("txt销售单编号"), QStringLiteral("销售单编号"), {30, 75, 1005, 240}, report::centred())
            .textBox(QStringLiteral("txt购货单位"), QStringLiteral("购货单位"), {1140, 75, 1740, 240})
            .textBox(QStringLiteral("txt购货时间"), QStringLiteral("购货时间"), {2895, 75, 1035, 240}, report::format(QStringLiteral("yyyy-MM-dd")))
            .textBox(QStringLiteral("txt业务员"), QStringLiteral("业务员"), {3915, 75, 825, 240})
            .textBox(QStringLiteral("txt销售单金额"), QStringLiteral("销售单金额"), {4755, 75, 1260, 240}, report::format(QStringLiteral("#,##0.00")))
            .textBox(QStringLiteral("txt实收款"), QStringLiteral("实收款"), {6030, 75, 1275, 240}, report::format(QStringLiteral("#,##0.00")))
            .textBox(QStringLiteral("txt收款情况"), QStringLiteral("收款情况"), {7305, 75, 780, 240})
            .textBox(QStringLiteral("txt操作员"), QStringLiteral("操作员"), {8115, 75, 780, 240})
            .textBox(QStringLiteral("txt开票时间"), QStringLiteral("开票时间"), {8925, 75, 960, 240})
            .line(QStringLiteral("Line2"), {0, 420, 9930, 0})
            .line(QStringLiteral("Line5"), {0, 0, 0, 435})
            .line(QStringLiteral("Line3"), {9930, 0, 0, 435});
        pageFooter(495)
            .label(QStringLiteral("Label20"), QStringLiteral("页："), {8310, 255, 435, 210})
            .label(QStringLiteral("Label11"), QStringLiteral("%p"), {8745, 285, 360, 180})
            .label(QStringLiteral("Label16"), QStringLiteral("/"), {8955, 285, 270, 180})
            .label(QStringLiteral("Label12"), QStringLiteral("%P"), {9180, 255, 465, 240});
        reportFooter(1941)
            .count(QStringLiteral("Function1"), QStringLiteral("销售单编号"), {1701, 567, 840, 255}, report::font(10.5, true))
            .sum(QStringLiteral("sumTotal"), QStringLiteral("销售单金额"), {3969, 567, 1680, 255}, report::font(10.5, true))
            .sum(QStringLiteral("Function2"), QStringLiteral("实收款"), {7370, 567, 2145, 240}, report::font(10.5, true).withFormat(kMoney))
            .label(QStringLiteral("Label14"), QStringLiteral("%D"), {8504, 1701, 1440, 240});
    }
};

// The same pages painted without the engine: every text and rule of the model.
double rawSeconds(const report::PageModel &model, const QString &path)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    QPainter p(&writer);
    const QFont f = report::reportFont(9, false);
    for (int i = 0; i < model.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        p.resetTransform();
        p.scale(writer.logicalDpiX() / 1440.0, writer.logicalDpiY() / 1440.0);
        p.setPen(QPen(Qt::black, 15));
        for (const report::PageLine &l : model.pages[i].lines)
            p.drawLine(l.line);
        p.setFont(f);
        for (const report::PageText &x : model.pages[i].texts)
            p.drawText(x.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, x.text);
    }
    p.end();
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    db::DatabaseBuilder::build(dir.path());
    db::Connection conn;
    conn.Open(dir.filePath(QStringLiteral("data/data.mdb")));
    conn.ExecuteScript(QStringLiteral(
        "CREATE TEMP TABLE bench (id INTEGER, customer TEXT, day DATETIME, employee TEXT, amount MONEY,"
        " paid MONEY, state TEXT, operator TEXT, systemDate DATETIME);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO temp.bench SELECT i, '客户' || (i % 97), '2003-03-05 00:00:00', '业务员' || (i % 7),"
        " ROUND(i * 12.35, 2), ROUND(i * 6.5, 2), '部分收款', '管理员', '2003-03-05 09:30:00' FROM n;"));
    Rows source;
    source.rows = db::query(conn, QStringLiteral(
        "SELECT id AS 销售单编号, customer AS 购货单位, day AS 购货时间, employee AS 业务员, amount AS 销售单金额,"
        " paid AS 实收款, state AS 收款情况, operator AS 操作员, systemDate AS 开票时间 FROM temp.bench"));
    ListReport r(&source);

    QElapsedTimer t;
    t.start();
    const report::PageModel model = r.layout();
    const double layout = t.nsecsElapsed() / 1e9;
    r.ExportPdf(dir.filePath(QStringLiteral("bench.pdf")));
    const double project = t.nsecsElapsed() / 1e9 - layout;
    const double raw = rawSeconds(model, dir.filePath(QStringLiteral("raw.pdf")));
    // The export lays the rows out again: its time is the whole job.
    std::printf("report_pdf_10k: seconds=%.3f pages=%d pages_per_second=%.0f layout_seconds=%.3f project=%.3f raw=%.3f ratio=%.2f\n",
                project, model.pageCount(), model.pageCount() / project, layout, project, raw, project / raw);
    return 0;
}
