// Two copies of the program on one folder, each at its windows: the line grids, line viewers
// and vouchers of one copy show its own documents, whatever the other copy does meanwhile.
#include "allwindows.h"
#include "arrearsform.h"
#include "datagrid.h"
#include "dbtool.h"
#include "documents.h"
#include "drorder.h"
#include "drproductenter.h"
#include "pagemodel.h"
#include "printtest.h"
#include "programfolder.h"
#include "testfolder.h"
#include "uitest.h"
#include "windowregistry.h"
#include "windowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace wintest;

enum class Kind { Orders, GoodsIn };
// What copy B does while copy A enters its document.
enum class Meanwhile { Entry, Registration, Viewer, Arrears };

// The documents every case starts from, neither paid: goods-in record 1 from supplier 1
// (产品一, 产品二 and 产品三, 100 each at 2.5, 3 and 4: 950), and order 1 to customer 1 out of
// its lots (产品三×5 at 9 and 产品二×4 at 7: 73).
struct Fixture {
    qint32 record = 0, order = 0;
};

Fixture makeFixture()
{
    Fixture f;
    f.record = docs::goodsIn({{1, 100, "2.5", {}, QStringLiteral("A1")},
                              {2, 100, "3", {}, QStringLiteral("B1")},
                              {3, 100, "4", {}, QStringLiteral("C1")}});
    f.order = docs::order({docs::saleLine(docs::lotOf(3), 5, "9"), docs::saleLine(docs::lotOf(2), 4, "7")})->Save();
    return f;
}

const QString kRecordLines = QStringLiteral("产品一×100|产品二×100|产品三×100");
const QString kRecordVoucher = kRecordLines + QStringLiteral(" ￥950.00 玖佰伍拾圆整");
const QString kOrderLines = QStringLiteral("产品三×5|产品二×4");
const QString kOrderVoucher = kOrderLines + QStringLiteral(" ￥73.00 柒拾叁圆整");

// A grid's lines as "product×quantity", in grid order.
QString gridLines(const ui::DataGrid *grid)
{
    if (!grid)
        return QStringLiteral("<no grid>");
    int name = -1, quantity = -1;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->columnCaption(c) == QStringLiteral("产品名称"))
            name = c;
        else if (grid->columnCaption(c) == QStringLiteral("数量"))
            quantity = c;
    }
    QStringList lines;
    for (int r = 0; r < grid->rowCount(); ++r)
        lines << grid->model()->index(r, name).data().toString() + QStringLiteral("×")
                     + grid->model()->index(r, quantity).data().toString();
    return lines.join(QLatin1Char('|'));
}

// A printed voucher's lines, total and amount in words.
QString voucherText(const report::PageModel &m)
{
    QStringList names, quantities;
    QString total, words;
    for (const report::Page &p : m.pages) {
        names << p.textsOf(QStringLiteral("txt产品名称"));
        quantities << p.textsOf(QStringLiteral("txt数量"));
        if (const report::PageText *t = p.find(QStringLiteral("Function1")))
            total = t->text;
        if (const report::PageText *t = p.find(QStringLiteral("rptLblCurrCHA")))
            words = t->text;
    }
    QStringList lines;
    for (int i = 0; i < names.size(); ++i)
        lines << names[i] + QStringLiteral("×") + quantities.value(i);
    return QStringLiteral("%1 %2 %3").arg(lines.join(QLatin1Char('|')), total, words);
}

QString vouchersText(const QList<report::PageModel> &printed)
{
    QStringList texts;
    for (const report::PageModel &m : printed)
        texts << voucherText(m);
    return texts.join(QStringLiteral(" / "));
}

report::Report &voucherOf(Kind kind)
{
    if (kind == Kind::Orders)
        return sales::Voucher();
    return goodsin::Voucher();
}

// A window as the main window makes it, shown and active.
std::unique_ptr<ui::Form> openWindow(const QString &name)
{
    std::unique_ptr<ui::Form> w(static_cast<ui::Form *>(shell::windowEntry(name)->create(nullptr)));
    if (!uitest::showActive(w.get()))
        qWarning("%s did not become active", qPrintable(name));
    return w;
}

// An entry window of either kind, driven as an operator does.
class Entry {
public:
    explicit Entry(Kind kind) : m_kind(kind)
    {
        m_window = openWindow(kind == Kind::Orders ? QStringLiteral("frmOrdRec") : QStringLiteral("frmProEnter"));
    }
    ~Entry()
    {
        if (m_window)
            m_window->Unload();
    }

    // The customer and the salesman, or the supplier.
    void choose(int partner)
    {
        if (m_kind == Kind::Orders) {
            typeAndTake(box(*m_window, QStringLiteral("txtCusSuo")), QStringLiteral("c%1").arg(partner));
            typeAndTake(box(*m_window, QStringLiteral("txtEmpSuo")), QStringLiteral("e1"));
        } else {
            typeAndTake(box(*m_window, QStringLiteral("txtSupSuo")), QStringLiteral("s%1").arg(partner));
        }
    }

    // One line through the line dialog: the product's first lot (orders) or its lot of that
    // name without expiry (goods-in), the quantity and the price.
    void list(int product, int quantity, const char *price)
    {
        const bool orders = m_kind == Kind::Orders;
        inDialog(*m_window, QStringLiteral("cmdProLogin"), orders ? QStringLiteral("frmOrdDetLogin") : QStringLiteral("frmProLogin"),
                 [&](ui::Form &f) {
                     const QString code = QStringLiteral("P%1").arg(product);
                     if (orders) {
                         QLineEdit *suo = box(f, QStringLiteral("txtStoProSuo"));
                         suo->clear();
                         QTest::keyClicks(suo, code);
                         box(f, QStringLiteral("txtOrdDetInput(0)"))->setText(QString::number(quantity));
                         box(f, QStringLiteral("txtOrdDetInput(1)"))->setText(QString::fromLatin1(price));
                     } else {
                         typeAndTake(box(f, QStringLiteral("txtProSuo")), code);
                         box(f, QStringLiteral("txtInput(1)"))->setText(QStringLiteral("L%1").arg(product));
                         box(f, QStringLiteral("txtInput(2)"))->setText(QString());
                         box(f, QStringLiteral("txtInput(3)"))->setText(QString::number(quantity));
                         box(f, QStringLiteral("txtInput(4)"))->setText(QString::fromLatin1(price));
                     }
                     click(f, QStringLiteral("cmdYes"));
                 });
    }

    QString grid() const
    {
        return gridLines(wintest::grid(*m_window, m_kind == Kind::Orders ? QStringLiteral("dgOrdDets")
                                                                          : QStringLiteral("dgProEntRecDets")));
    }

    // Save and print; the number the save took.
    QString saveAndPrint()
    {
        uitest::ScriptedMessages boxes;
        const Saved saved = pressSave(*m_window, QStringLiteral("cmdPrint"), boxes);
        return saved.number;
    }

private:
    Kind m_kind;
    std::unique_ptr<ui::Form> m_window;
};

// The nodes of partner 1's documents.
QString documentsOf(finance::ArrearsForm &w)
{
    const ui::TreeNode partner = w.trev->Node(QStringLiteral("1ID"));
    QStringList keys;
    for (int i = 0; i < partner.Children(); ++i)
        keys << partner.Child(i).Key();
    return keys.join(QLatin1Char('|'));
}

const char *const kReport = "copy B: ";

} // namespace

// Copy B: signed in on copy A's folder, it runs its part of one case step by step, each step
// when copy A says "go" on its input, and reports what it saw after each on its output.
class CopyB : public QObject {
    Q_OBJECT
    FixedClock m_clock; // the day of copy A
    uitest::Environment m_env;
    QTemporaryDir m_dir;
    QList<report::PageModel> m_printed;

public:
    CopyB(const QString &folder, Kind kind, Meanwhile meanwhile, const Fixture &f)
        : m_folder(folder), m_kind(kind), m_meanwhile(meanwhile), m_fixture(f)
    {
    }

private slots:
    void initTestCase()
    {
        db::ProgramFolder::setForTesting(m_folder);
        biz::EnsureConnection();
        biz::deReport().Initialize();
        shell::CurrentOperator() = docs::loaded<biz::Operator>(QStringLiteral("admin"));
        shell::CurrentCompany() = std::make_shared<biz::Company>();
        shell::CurrentCompany()->GetData();
        program::registerAllWindows();
    }

    void cleanupTestCase()
    {
        shell::CurrentOperator().reset();
        shell::CurrentCompany().reset();
        resetSharedConnection();
    }

    void run()
    {
        printtest::PrinterScope printer(printtest::recordingPrinter(m_printed, voucherOf(m_kind), m_dir.path()));
        step(QStringLiteral("ready"));
        switch (m_meanwhile) {
        case Meanwhile::Entry: entry(); break;
        case Meanwhile::Registration: registration(false); break;
        case Meanwhile::Viewer: registration(true); break;
        case Meanwhile::Arrears: arrears(); break;
        }
    }

private:
    // Reports, then waits for the next step.
    void step(const QString &report)
    {
        std::printf("%s%s\n", kReport, report.toUtf8().constData());
        std::fflush(stdout);
        std::string go;
        std::getline(std::cin, go);
    }

    void last(const QString &report)
    {
        std::printf("%s%s\n", kReport, report.toUtf8().constData());
        std::fflush(stdout);
    }

    // Its own document of one line (产品三×1 at 9, then 1 more merged into it), saved and
    // printed before copy A saves.
    void entry()
    {
        Entry w(m_kind);
        w.choose(2);
        w.list(3, 1, "9");
        step(w.grid());
        w.list(3, 1, "9");
        step(w.grid());
        w.saveAndPrint();
        step(vouchersText(m_printed));
        last(QStringLiteral("end"));
    }

    // The receipt or payment window on the fixture's document; with `viewer`, its line viewer
    // too, and the voucher printed again from there.
    void registration(bool viewer)
    {
        const bool orders = m_kind == Kind::Orders;
        auto w = openWindow(orders ? QStringLiteral("frmIncome") : QStringLiteral("frmPayment"));
        QLineEdit *id = box(*w, QStringLiteral("txtID"));
        id->setFocus();
        id->setText(QString::number(orders ? m_fixture.order : m_fixture.record));
        QTest::keyClick(id, Qt::Key_Return);
        step(box(*w, QStringLiteral("txtSum"))->text());
        if (!viewer) {
            step(QString());
            step(QString());
        } else {
            uitest::ScriptedModals modals;
            modals.expect(orders ? QStringLiteral("frmIncome_ProDets") : QStringLiteral("frmPayment_ProDets"),
                          [&](ui::Form &f) {
                              step(gridLines(grid(f, QStringLiteral("dgProDets"))));
                              uitest::ScriptedModals reprint;
                              if (orders)
                                  reprint.expect(QStringLiteral("frmOrdPriSel"), [](ui::Form &choice) {
                                      click(choice, QStringLiteral("cmdPrint"));
                                      choice.Unload();
                                  });
                              click(f, QStringLiteral("cmdPrint"));
                              step(vouchersText(m_printed));
                              f.Unload();
                          });
            click(*w, QStringLiteral("cmdDet"));
        }
        w->Unload();
        last(QStringLiteral("end"));
    }

    // The partner's arrears: every document of the partner read, then the fixture's document
    // in its viewer.
    void arrears()
    {
        const bool orders = m_kind == Kind::Orders;
        auto form = openWindow(orders ? QStringLiteral("frmQryCusArrearage") : QStringLiteral("frmQryArrearageSup"));
        auto &w = static_cast<finance::ArrearsForm &>(*form);
        clickNode(*w.trev, orders ? QStringLiteral("Customers") : QStringLiteral("Suppliers"));
        clickNode(*w.trev, QStringLiteral("1ID"));
        step(documentsOf(w));
        clickNode(*w.trev, orders ? QStringLiteral("Order:%1ID").arg(m_fixture.order)
                            : QStringLiteral("ProductEnterRecord:%1ID").arg(m_fixture.record));
        QString lines;
        uitest::ScriptedModals modals;
        modals.expect(orders ? QStringLiteral("frmIncome_ProDets") : QStringLiteral("frmPayment_ProDets"), [&](ui::Form &f) {
            lines = gridLines(grid(f, QStringLiteral("dgProDets")));
            f.Unload();
        });
        click(w, QStringLiteral("cmdDets"));
        step(lines);
        clickNode(*w.trev, QStringLiteral("1ID"));
        step(documentsOf(w));
        w.Unload();
        last(QStringLiteral("end"));
    }

    QString m_folder;
    Kind m_kind;
    Meanwhile m_meanwhile;
    Fixture m_fixture;
};

namespace {

// Copy B as a process of its own; each step runs when asked for, and its report comes back.
class OtherCopy {
public:
    OtherCopy(const QString &folder, Kind kind, Meanwhile meanwhile, const Fixture &f) : m_log(folder + QStringLiteral("/copy-b.txt"))
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--copy-b"), folder, QString::number(int(kind)), QString::number(int(meanwhile)),
                         QString::number(f.order), QString::number(f.record), m_log});
        m_ready = report();
    }
    ~OtherCopy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    const QString &ready() const { return m_ready; }

    // Copy B's next step and what it reports.
    QString next()
    {
        m_process.write("go\n");
        m_process.waitForBytesWritten(30000);
        return report();
    }

    // Its end: its exit status, with its test log when it failed.
    QString finished()
    {
        if (!m_process.waitForFinished(60000))
            return QStringLiteral("copy B still runs");
        if (m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0)
            return QStringLiteral("passed");
        QFile log(m_log);
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("failed: ") + QString::fromUtf8(log.readAll());
    }

private:
    QString report()
    {
        for (;;) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
                if (line.startsWith(QLatin1String(kReport)))
                    return line.mid(int(qstrlen(kReport)));
            }
            if (!m_process.waitForReadyRead(60000))
                return QStringLiteral("<no report: %1>").arg(finished());
        }
    }

    QString m_log;
    QProcess m_process;
    QString m_ready;
};

} // namespace

class TstTwoCopiesPrint : public QObject {
    Q_OBJECT
    FixedClock m_clock; // today is 2024-06-15
    uitest::Environment m_env;
    std::unique_ptr<SignedInFolder> m_folder;
    Fixture m_fixture;

private slots:
    void init()
    {
        m_folder = std::make_unique<SignedInFolder>();
        m_fixture = makeFixture();
        program::registerAllWindows();
    }
    void cleanup() { m_folder.reset(); }

    void whileTheOtherCopyWorks_data();
    void whileTheOtherCopyWorks();
};

void TstTwoCopiesPrint::whileTheOtherCopyWorks_data()
{
    QTest::addColumn<int>("kindRow");
    QTest::addColumn<int>("meanwhileRow");
    // What copy B reports after each of its steps.
    QTest::addColumn<QStringList>("seen");
    const QString orderTotal = QStringLiteral("73"), recordTotal = QStringLiteral("950");
    const QString ownDocument = QStringLiteral("产品三×2 ￥18.00 壹拾捌圆整");
    QTest::newRow("orders: B enters and saves first")
        << int(Kind::Orders) << int(Meanwhile::Entry)
        << QStringList{"产品三×1", "产品三×2", QStringList(4, ownDocument).join(QStringLiteral(" / ")), "end"};
    QTest::newRow("orders: B's receipt window")
        << int(Kind::Orders) << int(Meanwhile::Registration) << QStringList{orderTotal, "", "", "end"};
    QTest::newRow("orders: B's line viewer and reprint")
        << int(Kind::Orders) << int(Meanwhile::Viewer) << QStringList{orderTotal, kOrderLines, kOrderVoucher, "end"};
    QTest::newRow("orders: B's customer arrears")
        << int(Kind::Orders) << int(Meanwhile::Arrears) << QStringList{"Order:1ID", kOrderLines, "Order:1ID", "end"};
    QTest::newRow("goods-in: B enters and saves first")
        << int(Kind::GoodsIn) << int(Meanwhile::Entry)
        << QStringList{"产品三×1", "产品三×2", ownDocument, "end"};
    QTest::newRow("goods-in: B's payment window")
        << int(Kind::GoodsIn) << int(Meanwhile::Registration) << QStringList{recordTotal, "", "", "end"};
    QTest::newRow("goods-in: B's line viewer and reprint")
        << int(Kind::GoodsIn) << int(Meanwhile::Viewer) << QStringList{recordTotal, kRecordLines, kRecordVoucher, "end"};
    QTest::newRow("goods-in: B's supplier arrears")
        << int(Kind::GoodsIn) << int(Meanwhile::Arrears)
        << QStringList{"ProductEnterRecord:1ID", kRecordLines, "ProductEnterRecord:1ID", "end"};
}

// Copy A lists its lines (产品一×2, then 产品二×1, then 产品一×1 more, merged into the first line)
// with one step of copy B between each two; its grid shows its own lines throughout, and every
// printed copy of its voucher shows them, their total and its words. What copy B shows and
// prints meanwhile is its own document.
void TstTwoCopiesPrint::whileTheOtherCopyWorks()
{
    QFETCH(int, kindRow);
    QFETCH(int, meanwhileRow);
    QFETCH(QStringList, seen);
    const Kind kind = Kind(kindRow);
    const Meanwhile meanwhile = Meanwhile(meanwhileRow);
    QTemporaryDir dir;
    QList<report::PageModel> printed;
    printtest::PrinterScope printer(printtest::recordingPrinter(printed, voucherOf(kind), dir.path()));

    Entry a(kind);
    a.choose(1);
    a.list(1, 2, "2.5");
    QCOMPARE(a.grid(), QStringLiteral("产品一×2"));
    OtherCopy b(db::ProgramFolder::path(), kind, meanwhile, m_fixture);
    QCOMPARE(b.ready(), QStringLiteral("ready"));
    QStringList reports{b.next()};
    a.list(2, 1, "3");
    QCOMPARE(a.grid(), QStringLiteral("产品一×2|产品二×1"));
    reports << b.next();
    a.list(1, 1, "2.5");
    QCOMPARE(a.grid(), QStringLiteral("产品一×3|产品二×1"));
    reports << b.next();
    const QString number = a.saveAndPrint();
    reports << b.next();
    QCOMPARE(b.finished(), QStringLiteral("passed"));
    QCOMPARE(reports, seen);

    const QString own = QStringLiteral("产品一×3|产品二×1 ￥10.50 壹拾圆伍角零分");
    QCOMPARE(printed.size(), kind == Kind::Orders ? 4 : 1);
    QCOMPARE(vouchersText(printed), QStringList(int(printed.size()), own).join(QStringLiteral(" / ")));
    for (const report::PageModel &copy : printed)
        QCOMPARE(printtest::pageText(copy, kind == Kind::Orders ? QStringLiteral("rptLblOrdID") : QStringLiteral("rptLblProEnterID")),
                 number.rightJustified(10, QLatin1Char('0')));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 8 && qstrcmp(argv[1], "--copy-b") == 0) {
        const Fixture f{QByteArray(argv[6]).toInt(), QByteArray(argv[5]).toInt()};
        CopyB copy(QString::fromLocal8Bit(argv[2]), Kind(QByteArray(argv[3]).toInt()), Meanwhile(QByteArray(argv[4]).toInt()), f);
        // Its test log goes to a file: its output carries the reports.
        return QTest::qExec(&copy, {QString::fromLocal8Bit(argv[0]), QStringLiteral("-o"),
                                    QString::fromLocal8Bit(argv[7]) + QStringLiteral(",txt")});
    }
    TstTwoCopiesPrint test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twocopiesprint.moc"
