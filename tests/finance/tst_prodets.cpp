#include "company.h"
#include "datagrid.h"
#include "dereport.h"
#include "documents.h"
#include "drproductenter.h"
#include "errenum.h"
#include "frmincome_prodets.h"
#include "frmordprisel.h"
#include "frmpayment_prodets.h"
#include "globals.h"
#include "pagemodel.h"
#include "pointer.h"
#include "printer.h"
#include "testfolder.h"
#include "uitest.h"
#include "windowtest.h"

#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtTest>

#include "asserts.h"

namespace {

// Two orders and two goods-in records: the first of each with a line without expiry between
// two with one, the second with one line.
struct Documents {
    qint32 order1, order2, record1, record2;
};

Documents makeDocuments()
{
    Documents d{};
    d.record1 = docs::goodsIn({{1, 10, "2.5", QDate(2025, 1, 31), QStringLiteral("L1")},
                               {2, 5, "3", QDate(), QStringLiteral("L2")},
                               {3, 4, "4", QDate(2025, 6, 1), QStringLiteral("L3")}});
    d.record2 = docs::goodsIn({{1, 1, "7"}}, 2);
    const qint32 p1 = docs::lotOf(1), p2 = docs::lotOf(2), p3 = docs::lotOf(3);
    d.order1 = docs::order({docs::saleLine(p1, 2, "3"), docs::saleLine(p2, 1, "4"), docs::saleLine(p3, 1, "5")})->Save();
    d.order2 = docs::order({docs::saleLine(p1, 1, "3")})->Save();
    return d;
}

struct Seen {
    int rows = -1;
    int columns = -1;
    QList<bool> visible;
    QStringList expiry; // the expiry cell of every row, as shown
    bool editable = true;
    QString caption;
};

Seen look(ui::Form &f)
{
    Seen s;
    auto *grid = f.findChild<ui::DataGrid *>(QStringLiteral("dgProDets"));
    s.caption = f.windowTitle();
    s.rows = grid->rowCount();
    s.columns = grid->columnCount();
    for (int c = 0; c < s.columns; ++c)
        s.visible << grid->isColumnVisible(c);
    for (int r = 0; r < s.rows; ++r)
        s.expiry << grid->model()->index(r, 6).data().toString();
    s.editable = grid->editTriggers() != QAbstractItemView::NoEditTriggers;
    return s;
}

// Opens a viewer through `open` and looks at it; Esc closes it.
Seen viewerOf(const QString &name, const std::function<void()> &open)
{
    Seen seen;
    uitest::ScriptedModals modals;
    modals.expect(name, [&](ui::Form &f) {
        seen = look(f);
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    });
    open();
    return seen;
}

QList<bool> shownExcept(int columns, int hidden)
{
    QList<bool> v(columns, true);
    v[hidden] = false;
    return v;
}

} // namespace

class TstProDets : public QObject {
    Q_OBJECT
    FixedClock m_clock;
    uitest::Environment m_env;
    std::unique_ptr<wintest::SignedInFolder> m_folder;
    Documents m_docs{};

private slots:
    void init()
    {
        m_folder = std::make_unique<wintest::SignedInFolder>();
        m_docs = makeDocuments();
    }
    void cleanup() { m_folder.reset(); }

    void orderLines();
    void goodsInLines();
    void openedTwice();
    void noDocument();
    void documentGone();
    void reprintChoosesFirstCopy();
    void goodsInVoucher();
};

// A saved order by its number: its lines once each, the stock lot's key hidden, every line
// without expiry blank, nothing editable; the lines stay in the scratch table after Esc.
void TstProDets::orderLines()
{
    testdb::execute(QStringLiteral("INSERT INTO Temp_OrderDet(ID, proDesName) VALUES (1, 'left over')"));
    const Seen s = viewerOf(QStringLiteral("frmIncome_ProDets"), [&] { finance::ShowOrderDets(nullptr, m_docs.order1); });
    QCOMPARE(s.caption, QStringLiteral("产品明细"));
    QCOMPARE(s.rows, 3);
    QCOMPARE(s.columns, 11);
    QCOMPARE(s.visible, shownExcept(11, 10));
    QCOMPARE(s.expiry, (QStringList{"2025-01-31", "", "2025-06-01"}));
    QVERIFY(!s.editable);
    QCOMPARE(docs::rowsOf(QStringLiteral("Temp_OrderDet")), 3);
}

void TstProDets::goodsInLines()
{
    const Seen s = viewerOf(QStringLiteral("frmPayment_ProDets"),
                            [&] { finance::ShowProductEnterDets(nullptr, m_docs.record1); });
    QCOMPARE(s.caption, QStringLiteral("产品明细"));
    QCOMPARE(s.rows, 3);
    QCOMPARE(s.columns, 10);
    QCOMPARE(s.visible, shownExcept(10, 9));
    QCOMPARE(s.expiry, (QStringList{"2025-01-31", "", "2025-06-01"}));
    QVERIFY(!s.editable);
    QCOMPARE(docs::rowsOf(QStringLiteral("Temp_ProductEnter")), 3);
}

// The same loaded document shown twice (as the payment windows do), and another one by its
// number after it: each line listed once.
void TstProDets::openedTwice()
{
    biz::OrderDets().DeletTempOrderDet();
    const auto order = docs::loaded<biz::Order>(m_docs.order1);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(viewerOf(QStringLiteral("frmIncome_ProDets"), [&] { finance::ShowOrderDets(nullptr, order); }).rows, 3);
    QCOMPARE(viewerOf(QStringLiteral("frmIncome_ProDets"), [&] { finance::ShowOrderDets(nullptr, m_docs.order2); }).rows, 1);

    biz::ProductEnterRecordDets().DeletTempProductEnterRecorderDet();
    const auto record = docs::loaded<biz::ProductEnterRecord>(m_docs.record1);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(viewerOf(QStringLiteral("frmPayment_ProDets"), [&] { finance::ShowProductEnterDets(nullptr, record); }).rows, 3);
    QCOMPARE(viewerOf(QStringLiteral("frmPayment_ProDets"), [&] { finance::ShowProductEnterDets(nullptr, m_docs.record2); }).rows, 1);
}

// Shown without a document, a viewer opens empty and lays its grid out without a complaint.
void TstProDets::noDocument()
{
    finance::frmIncome_ProDets income;
    finance::frmPayment_ProDets payment;
    for (ui::Form *w : std::initializer_list<ui::Form *>{&income, &payment}) {
        QVERIFY(uitest::showActive(w));
        w->resize(w->width() + 30, w->height() + 30);
        QCOMPARE(look(*w).rows, 0);
        QCOMPARE(ui::mousePointer(), ui::MousePointer::Default);
    }
}

// A number without a document raises its class's not-found error and opens nothing.
void TstProDets::documentGone()
{
    QVERIFY_RAISES(finance::ShowOrderDets(nullptr, 99), biz::OrderErr::ekOrderNotFound);
    QVERIFY_RAISES(finance::ShowProductEnterDets(nullptr, 99), biz::ProductEnterRecordErr::ekProductEnterRecordNotFound);
}

// The order viewer's print button opens the copy choice for its order, the first copy chosen.
void TstProDets::reprintChoosesFirstCopy()
{
    uitest::ScriptedModals modals;
    modals.expect(QStringLiteral("frmIncome_ProDets"), [&](ui::Form &viewer) {
        uitest::ScriptedModals inner;
        inner.expect(QStringLiteral("frmOrdPriSel"), [&](ui::Form &f) {
            auto &reprint = static_cast<sales::frmOrdPriSel &>(f);
            QVERIFY(reprint.opt1->isChecked());
            QCOMPARE(reprint.COrder->ID(), m_docs.order1);
            reprint.Unload();
        });
        QTest::mouseClick(viewer.findChild<QPushButton *>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        QCOMPARE(inner.pending(), 0);
        viewer.Unload();
    });
    finance::ShowOrderDets(nullptr, m_docs.order1);
    QCOMPARE(modals.pending(), 0);
}

// The voucher of a saved record: its number in ten digits, its own goods-in date, the
// operator who registered it (not the one logged in), and the total of its lines in words
// whatever has been paid. A missing printer is told as a failure and the viewer stays.
void TstProDets::goodsInVoucher()
{
    testdb::execute(QStringLiteral("INSERT INTO operator VALUES ('op2', '王五', 'x', 1)"));
    testdb::execute(QStringLiteral("UPDATE productEnterRecord SET operatorID = 'op2' WHERE productEnterRecordID = ?"),
                    {m_docs.record1});
    const auto record = docs::loaded<biz::ProductEnterRecord>(m_docs.record1);
    biz::ProductEnterRecordDets().DeletTempProductEnterRecorderDet();

    report::PageModel shown;
    QList<report::PageModel> printed;
    QTemporaryDir dir;
    uitest::ScriptedModals modals;
    modals.expect(QStringLiteral("frmPayment_ProDets"), [&](ui::Form &viewer) {
        uitest::ScriptedModals inner;
        inner.expect(QStringLiteral("drProductEnter"), [&](ui::Form &preview) {
            shown = goodsin::Voucher().layout();
            preview.Unload();
        });
        QTest::mouseClick(viewer.findChild<QPushButton *>(QStringLiteral("cmdPreview")), Qt::LeftButton);
        {
            report::setDefaultPrinter([&] {
                printed << goodsin::Voucher().layout();
                auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(dir.filePath(QStringLiteral("voucher.pdf")));
                return p;
            });
            QTest::mouseClick(viewer.findChild<QPushButton *>(QStringLiteral("cmdPrint")), Qt::LeftButton);
            report::setDefaultPrinter([] { return std::unique_ptr<QPrinter>(); });
            uitest::ScriptedMessages box;
            box.expect(QStringLiteral("[482] 打印机错误：没有可用的打印机"));
            QTest::mouseClick(viewer.findChild<QPushButton *>(QStringLiteral("cmdPrint")), Qt::LeftButton);
            QCOMPARE(box.last().title, QStringLiteral("系统警告"));
            QCOMPARE(box.last().icon, ui::MsgIcon::Critical);
            report::setDefaultPrinter({});
        }
        QVERIFY(viewer.isVisible());
        viewer.Unload();
    });
    finance::ShowProductEnterDets(nullptr, record);
    QCOMPARE(modals.pending(), 0);

    const auto text = [&](const QString &control) {
        const report::PageText *t = shown.pages.value(0).find(control);
        return t ? t->text : QString();
    };
    QCOMPARE(text(QStringLiteral("rptLblProEnterID")), QStringLiteral("%1").arg(m_docs.record1, 10, 10, QLatin1Char('0')));
    QCOMPARE(text(QStringLiteral("rptLblEnterDate")), QStringLiteral("2024-05-06"));
    QCOMPARE(text(QStringLiteral("rptLblSupName")), QStringLiteral("供应商甲"));
    QCOMPARE(text(QStringLiteral("rptLblOperat")), QStringLiteral("王五"));
    QCOMPARE(text(QStringLiteral("rptLblCurrCHA")), QStringLiteral("伍拾陆圆整"));
    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed[0].pages.value(0).find(QStringLiteral("rptLblOperat"))->text, QStringLiteral("王五"));
}

QTEST_MAIN(TstProDets)
#include "tst_prodets.moc"
