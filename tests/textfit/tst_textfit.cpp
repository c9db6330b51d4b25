/*
 * Checks that texts fit their boxes in every registered window, every listed dialog and every
 * report, using data with long realistic texts. initTestCase registers the windows, signs in on a
 * fresh folder and fills that data. windows() shows each window and gathers clipped texts and
 * texts crossed by ruling lines through inkcheck, a second time after typing a quick code where
 * pickersOpen() has a step. reports() lays out each report and compares each drawn text's ink with
 * its control's box. dialogs() and allReports() are named factory tables, read both by the _data
 * functions to make rows and by the test functions to build the object.
 */
#include "allwindows.h"
#include "arrearsreports.h"
#include "datagrid.h"
#include "documents.h"
#include "drorder.h"
#include "drordersby.h"
#include "drordincrecord.h"
#include "drproductenter.h"
#include "drproentpayrecord.h"
#include "drproentrecsby.h"
#include "form.h"
#include "frmchangepsw.h"
#include "frmchart.h"
#include "frmcus.h"
#include "frmcusadd.h"
#include "frmemp.h"
#include "frmempadd.h"
#include "frmid.h"
#include "frmincome_prodets.h"
#include "frmlogin.h"
#include "frmmanu.h"
#include "frmmanuadd.h"
#include "frmmsg.h"
#include "frmoper.h"
#include "frmoperadd.h"
#include "frmorddetlogin.h"
#include "frmordincdets.h"
#include "frmordprisel.h"
#include "frmordrec.h"
#include "frmpayment_prodets.h"
#include "frmpro.h"
#include "frmproadd.h"
#include "frmproenter.h"
#include "frmproentrecpaydets.h"
#include "frmprologin.h"
#include "frmqryarrearagesup.h"
#include "frmqryarrsupprintselect.h"
#include "frmqrycusarrearage.h"
#include "frmqrycusarrprintselect.h"
#include "frmqrystoproinfo.h"
#include "frmsup.h"
#include "frmsupadd.h"
#include "inkcheck.h"
#include "line.h"
#include "mdimainform.h"
#include "orders.h"
#include "productenterrecords.h"
#include "stockproduct.h"
#include "stockreports.h"
#include "testfolder.h"
#include "uitest.h"
#include "windowregistry.h"
#include "windowtest.h"

#include <QHeaderView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Texts as long as a medical-device trader's: company and partner names of a dozen characters
// and more, long product names, lots of eleven characters, part payments.
void fillTypicalData()
{
    // Rewrites rows with ID 1, and productDes 2, from the master data SignedInFolder filled. An
    // UPDATE whose ID is missing changes nothing, and the companyInfo update has no WHERE, so it
    // changes every row.
    testdb::executeScript(QStringLiteral(
        "UPDATE manufacturer SET name = '上海康华医疗器械股份有限公司', address = '上海市浦东新区张江路1188号', "
        "linkman = '王建国', tel = '021-58881234', juridicalPerson = '李德明', produceLicenseCode = '沪食药监械生产许20010123号' "
        "WHERE manufacturerID = 1;"
        "UPDATE productDes SET name = '一次性使用无菌注射器', stands = '5ml 带针', registerCode = '国械注准20153150123' "
        "WHERE productDesID = 1;"
        "UPDATE productDes SET name = '医用脱脂纱布块', stands = '8cm×10cm-8P' WHERE productDesID = 2;"
        "UPDATE supplier SET name = '江苏华信医药物流有限公司', tel = '025-84561234' WHERE supplierID = 1;"
        "UPDATE customer SET name = '北京市朝阳区第二人民医院', address = '北京市朝阳区建国路99号', tel = '010-65432100' "
        "WHERE customerID = 1;"
        "UPDATE employee SET name = '欧阳晓明' WHERE employeeID = 1;"
        "UPDATE companyInfo SET name = '北京康泰医疗器械贸易有限公司';"));
    // Prices are passed as strings. The lot codes are eleven characters long, the width the grids
    // must show whole.
    docs::goodsIn({{1, 200, "12.5", QDate(2026, 11, 5), QStringLiteral("L2026110501")},
                   {2, 1500, "3.35", QDate(2027, 3, 1), QStringLiteral("L2027030112")}});
    // The record is built and then saved with a payment. Its one line is 50 x 12.8 = 640, so a
    // payment of 300 leaves it partly paid.
    auto part = docs::goodsInRecord({{1, 50, "12.8", QDate(2026, 12, 1), QStringLiteral("L2026120103")}}, 2);
    part->Save(docs::payment("300"));
    // Sells from the lots docs::lotOf gives: 20 x 16.8 = 336 plus 100 x 4.5 = 450, 786 in all.
    docs::order({docs::saleLine(docs::lotOf(1), 20, "16.8"), docs::saleLine(docs::lotOf(2), 100, "4.5")})->Save();
}

// Texts cut off by their controls, and texts a line control runs through.
QStringList clippedIn(QWidget *window)
{
    QStringList out;
    // Texts and lines from every widget gather here in window coordinates, so a line in one widget
    // can be tested against text drawn by another.
    inkcheck::Drawing all; // in the window's coordinates, for the lines
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        // Widgets hidden relative to the window, or of zero size, draw nothing on screen and are
        // skipped.
        if (!w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0)
            continue;
        // Data rows may be shortened, as grids do.
        auto *view = qobject_cast<QAbstractItemView *>(w->parentWidget());
        // QHeaderView is itself an item view. Only the viewports of non-header views, the data
        // cells, are skipped; header cells are still checked.
        if (view && w == view->viewport() && !qobject_cast<QHeaderView *>(view))
            continue;
        // A header's sections reach past its end where the grid scrolls sideways.
        const QRectF bounds = view && w == view->viewport() ? QRectF() : QRectF(w->rect());
        const inkcheck::Drawing d = inkcheck::drawingOf(w);
        for (const QString &c : inkcheck::clippedTexts(d, bounds))
            out << QStringLiteral("%1/%2 %3: %4").arg(window->objectName(), w->objectName(),
                                                      QString::fromLatin1(w->metaObject()->className()), c);
        // The widget's origin in window coordinates, used to move its texts and lines into the
        // shared drawing.
        const QPointF at = w->mapTo(window, QPoint());
        for (inkcheck::DrawnText t : d.texts) {
            // The ink is cut to the text's clip, if it has one, and to the widget, then moved. For
            // example, ink 0–120 in a widget 100 wide at x = 40 becomes 40–140. The clip is
            // cleared because it has already been applied.
            t.ink = (t.clip.isNull() ? t.ink : t.ink & t.clip) & QRectF(w->rect());
            t.ink.translate(at);
            t.clip = QRectF();
            all.texts << t;
        }
        // Only lines drawn by ui::Line widgets are collected, so borders and frames of other
        // controls never count as rules.
        if (qobject_cast<ui::Line *>(w))
            for (inkcheck::DrawnLine l : d.lines) {
                l.line.translate(at);
                all.lines << l;
            }
    }
    // Of crossedTexts' findings, only those with "crossed by the rule" are kept; any other kind of
    // finding is ignored here.
    for (const QString &c : inkcheck::crossedTexts(all))
        if (c.contains(QLatin1String("crossed by the rule")))
            out << QStringLiteral("%1: %2").arg(window->objectName(), c);
    return out;
}

// A dialog made as its opener makes it; the opener, when it has one, lives as long as the dialog.
struct Opened {
    // Null for dialogs built without an opener.
    std::shared_ptr<ui::Form> opener;
    std::shared_ptr<ui::Form> dialog;
};

// Types a quick code, so that the picker grid under the box shows its matches.
void typeCode(ui::Form &w, const char *box, const char *code)
{
    // The grids are listed once before typing. A picker counts as opened when more of them are
    // visible afterwards than before.
    const QList<ui::DataGrid *> grids = w.findChildren<ui::DataGrid *>();
    const auto shown = [&] { return std::count_if(grids.begin(), grids.end(), [](auto *g) { return g->isVisible(); }); };
    const auto before = shown();
    QTest::keyClicks(wintest::box(w, QString::fromLatin1(box)), QString::fromLatin1(code));
    // Lets the quick-code handling show its picker grid before the count is taken again.
    QCoreApplication::processEvents();
    // QVERIFY2 returns only from typeCode. The failure is recorded, and windows() still runs its
    // final check.
    QVERIFY2(shown() > before, box);
}

// What a window shows after the operator has begun: its quick-code pickers open.
const QHash<QString, std::function<void(ui::Form &)>> &pickersOpen()
{
    // Built once on first call. Keys are the row names from windows_data, and names without an
    // entry get no picker step.
    static const QHash<QString, std::function<void(ui::Form &)>> steps{
        {QStringLiteral("frmOrdRec"), [](ui::Form &w) { typeCode(w, "txtCusSuo", "C"); }},
        {QStringLiteral("frmOrdDetLogin"), [](ui::Form &w) { typeCode(w, "txtStoProSuo", "P"); }},
        {QStringLiteral("frmProEnter"), [](ui::Form &w) { typeCode(w, "txtSupSuo", "S"); }},
        {QStringLiteral("frmProLogin"), [](ui::Form &w) { typeCode(w, "txtProSuo", "P"); }},
        {QStringLiteral("frmProAdd"), [](ui::Form &w) { typeCode(w, "txtPro(6)", "M"); }},
    };
    return steps;
}

using DialogMaker = std::function<Opened()>;

template <class Opener>
std::shared_ptr<Opener> registered(const QString &name)
{
    // create() returns a raw pointer, which the shared_ptr takes over after a static_cast. The
    // registry entry must exist and build an Opener. The opener is loaded before any dialog is
    // made from it.
    auto w = std::shared_ptr<Opener>(static_cast<Opener *>(shell::windowEntry(name)->create(nullptr)));
    w->Load();
    return w;
}

template <class Dialog, class Opener>
Opened withOpener(const QString &opener)
{
    // The dialog's constructor takes a pointer to its opener; withOpenerRef below is for dialogs
    // whose constructor takes a reference.
    auto o = registered<Opener>(opener);
    return {o, std::make_shared<Dialog>(o.get())};
}

template <class Dialog, class Opener>
Opened withOpenerRef(const QString &opener)
{
    auto o = registered<Opener>(opener);
    return {o, std::make_shared<Dialog>(*o)};
}

QList<std::pair<QString, DialogMaker>> dialogs()
{
    using namespace masterdata;
    // Each name is the row name used in windows(). For names also in the registry, this factory is
    // used instead of a bare create().
    return {
        {"frmCusAdd", [] { return withOpener<frmCusAdd, frmCus>("frmCus"); }},
        {"frmEmpAdd", [] { return withOpener<frmEmpAdd, frmEmp>("frmEmp"); }},
        {"frmManuAdd", [] { return withOpener<frmManuAdd, frmManu>("frmManu"); }},
        {"frmProAdd", [] { return withOpener<frmProAdd, frmPro>("frmPro"); }},
        {"frmSupAdd", [] { return withOpener<frmSupAdd, frmSup>("frmSup"); }},
        {"frmOrdDetLogin", [] { return withOpener<sales::frmOrdDetLogin, sales::frmOrdRec>("frmOrdRec"); }},
        {"frmProLogin", [] { return withOpener<goodsin::frmProLogin, goodsin::frmProEnter>("frmProEnter"); }},
        {"frmQryCusArrPrintSelect",
         [] { return withOpenerRef<finance::frmQryCusArrPrintSelect, finance::frmQryCusArrearage>("frmQryCusArrearage"); }},
        {"frmQryArrSupPrintSelect",
         [] { return withOpenerRef<finance::frmQryArrSupPrintSelect, finance::frmQryArrearageSup>("frmQryArrearageSup"); }},
        {"frmOrdPriSel",
         [] {
             auto d = std::make_shared<sales::frmOrdPriSel>();
             // These dialogs are given the business object they show by setting their public
             // fields directly, without an opener window.
             d->COrder = docs::loaded<biz::Order>(1);
             return Opened{nullptr, d};
         }},
        {"frmIncome_ProDets",
         [] {
             auto d = std::make_shared<finance::frmIncome_ProDets>();
             d->COrder = docs::loaded<biz::Order>(1);
             // Besides the order, this dialog needs the order's line list filled in.
             d->COrderDets = d->COrder->OrderDets();
             return Opened{nullptr, d};
         }},
        {"frmPayment_ProDets",
         [] {
             auto d = std::make_shared<finance::frmPayment_ProDets>();
             d->CProductEnterRecord = docs::loaded<biz::ProductEnterRecord>(2);
             d->CProductEnterRecordDets = d->CProductEnterRecord->ProductEnterRecordDets();
             return Opened{nullptr, d};
         }},
        {"frmOrdIncDets",
         [] {
             auto d = std::make_shared<finance::frmOrdIncDets>();
             d->COrder = docs::loaded<biz::Order>(1);
             return Opened{nullptr, d};
         }},
        {"frmProEntRecPayDets",
         [] {
             auto d = std::make_shared<finance::frmProEntRecPayDets>();
             d->CProEntRecord = docs::loaded<biz::ProductEnterRecord>(2);
             return Opened{nullptr, d};
         }},
        {"frmQryStoProInfo",
         [] {
             auto d = std::make_shared<stock::frmQryStoProInfo>();
             d->CStoPro = docs::loaded<biz::StockProduct>(docs::lotOf(1));
             return Opened{nullptr, d};
         }},
        {"frmChart", [] { return Opened{nullptr, std::make_shared<frmChart>()}; }},
        {"frmID",
         [] {
             auto d = std::make_shared<frmID>();
             d->setWindowTitle(QStringLiteral("出货单编号"));
             ui::setTextOf(d->control(QStringLiteral("lbl")), QStringLiteral("请记下出货单编号"));
             ui::setTextOf(d->control(QStringLiteral("Text1")), QStringLiteral("1234567890"));
             return Opened{nullptr, d};
         }},
        {"frmMsg",
         [] {
             auto d = std::make_shared<frmMsg>();
             d->Load();
             // The title is set after Load, and it is a long one, to test whether the caption
             // fits.
             d->setWindowTitle(QStringLiteral("你是第一次启动本程序，系统将进行一些初始化工作，请稍等......."));
             return Opened{nullptr, d};
         }},
        {"frmLogin", [] { return Opened{nullptr, std::make_shared<frmLogin>()}; }},
        {"MDIMainForm",
         [] {
             // Its loading asks for a login.
             auto d = std::make_shared<MDIMainForm>();
             // The double lives while Load runs. If Load does not open frmLogin, the double fails
             // the test when the lambda ends.
             uitest::ScriptedModals login;
             login.expect(QStringLiteral("frmLogin"), [](ui::Form &f) {
                 auto &l = static_cast<frmLogin &>(f);
                 l.txtCode->setText(QStringLiteral("admin"));
                 // Enter in the code box comes before the password, as an operator would type.
                 QTest::keyClick(l.txtCode, Qt::Key_Return);
                 l.txtPassword->setText(QStringLiteral("admin"));
                 l.cmdOK->click();
             });
             d->Load();
             return Opened{nullptr, d};
         }},
        {"frmChangePsw", [] { return Opened{nullptr, std::make_shared<frmChangePsw>()}; }},
        {"frmOper", [] { return Opened{nullptr, std::make_shared<frmOper>()}; }},
        {"frmOperAdd",
         [] {
             // The operator list is loaded and kept in Opened, so the add dialog's opener outlives
             // it.
             auto o = std::make_shared<frmOper>();
             o->Load();
             return Opened{o, std::make_shared<frmOperAdd>(o.get())};
         }},
    };
}

using ReportMaker = std::function<const report::Report &()>;

template <class R>
const report::Report &inited(R &r)
{
    // Init runs before the report is handed back as its base type, so layout() sees prepared data.
    r.Init();
    return r;
}

QList<std::pair<QString, ReportMaker>> allReports()
{
    return {
        {"drOrder",
         [] {
             // Temporary order lines are deleted first, so lines left by other rows do not add to
             // this voucher. The two lines are 20 x 16.8 = 336 and 150 x 3.35 = 502.5.
             biz::OrderDets().DeletTempOrderDet();
             docs::saleLine(docs::lotOf(1), 20, "16.8")->SaveTemp();
             docs::saleLine(docs::lotOf(2), 150, "3.35")->SaveTemp();
             // The voucher is a shared instance. Its fields are set before Init so the header
             // shows these values.
             sales::drOrder &v = sales::Voucher();
             v.CompanName = shell::CurrentCompany()->Name();
             v.CustomerName = docs::loaded<biz::Customer>(1)->Name();
             v.OrderDate = QStringLiteral("2024-06-15");
             v.OrderID = QStringLiteral("0000000001");
             v.OperatorName = QStringLiteral("系统管理员");
             v.SetOrderReportType(3);
             v.Init();
             // std::cref keeps the shared instance by reference and converts to the const Report&
             // the factory returns.
             return std::cref(v);
         }},
        {"drProductEnter",
         [] {
             biz::ProductEnterRecordDets().DeletTempProductEnterRecorderDet();
             // The record is only built, not saved. Its lines, numbered from 1 to Count, are saved
             // to the temporary table the voucher reads.
             auto lines = docs::goodsInRecord({{1, 200, "12.5", QDate(2026, 11, 5), QStringLiteral("L2026110501")},
                                               {2, 1500, "3.35", QDate(2027, 3, 1), QStringLiteral("L2027030112")}})
                              ->ProductEnterRecordDets();
             for (int i = 1; i <= lines->Count(); ++i)
                 lines->Item(i)->SaveTemp();
             goodsin::drProductEnter &v = goodsin::Voucher();
             v.CompanName = shell::CurrentCompany()->Name();
             v.SupplierName = docs::loaded<biz::Supplier>(1)->Name();
             v.ProductEnterDate = QStringLiteral("2024-06-15");
             v.ProductEnterID = QStringLiteral("0000000001");
             v.OperatorName = QStringLiteral("系统管理员");
             v.Init();
             return std::cref(v);
         }},
        {"drOrdersBy",
         [] {
             biz::Orders orders;
             QString op = QStringLiteral(">");
             QVariant value = 0;
             // Runs the first query field with "> 0". The resulting SQL becomes the report's
             // condition, and WhereDes is the text the report shows for it.
             orders.OrderQuery(biz::Orders::QueryFields().at(0).expression, op, value, QString());
             sales::drOrdersBy &r = sales::OrdersByReport();
             r.WhereExpression = orders.OrderQuerySQL();
             r.WhereDes = QStringLiteral("销售单编号>0");
             r.Init();
             return std::cref(r);
         }},
        {"drProEntRecsBy",
         [] {
             biz::ProductEnterRecords records;
             QString op = QStringLiteral(">");
             QVariant value = 0;
             records.ProductEnterRecordQuery(biz::ProductEnterRecords::QueryFields().at(0).expression, op, value, QString());
             goodsin::drProEntRecsBy &r = goodsin::ProEntRecsByReport();
             r.WhereExpression = records.ProductEnterRecordQuerySQL();
             r.WhereDes = QStringLiteral("进货单编号>0");
             r.Init();
             return std::cref(r);
         }},
        {"drOrdIncRecord",
         [] {
             auto &r = finance::drOrdIncRecord::instance();
             r.Init(docs::loaded<biz::Order>(1));
             return std::cref(r);
         }},
        {"drProEntPayRecord",
         [] {
             auto &r = finance::drProEntPayRecord::instance();
             r.Init(docs::loaded<biz::ProductEnterRecord>(2));
             return std::cref(r);
         }},
        {"drCussOrdsArrearage",
         [] {
             // arrearsReport returns a shared instance. StartDate and EndDate span one calendar
             // year and are set before inited() calls Init.
             auto &r = finance::arrearsReport<finance::drCussOrdsArrearage>();
             r.StartDate = QDate(2024, 1, 1);
             r.EndDate = QDate(2024, 12, 31);
             return std::cref(inited(r));
         }},
        {"drCurCusOrdsArrearage",
         [] {
             auto &r = finance::arrearsReport<finance::drCurCusOrdsArrearage>();
             // The single-customer and single-supplier variants also need the business partner set
             // before Init.
             r.Customer = docs::loaded<biz::Customer>(1);
             r.StartDate = QDate(2024, 1, 1);
             r.EndDate = QDate(2024, 12, 31);
             return std::cref(inited(r));
         }},
        {"drPayToSupsArrearage",
         [] {
             auto &r = finance::arrearsReport<finance::drPayToSupsArrearage>();
             r.StartDate = QDate(2024, 1, 1);
             r.EndDate = QDate(2024, 12, 31);
             return std::cref(inited(r));
         }},
        {"drPayToSupArrearage",
         [] {
             auto &r = finance::arrearsReport<finance::drPayToSupArrearage>();
             r.Supplier = docs::loaded<biz::Supplier>(2);
             r.StartDate = QDate(2024, 1, 1);
             r.EndDate = QDate(2024, 12, 31);
             return std::cref(inited(r));
         }},
        {"drStoProsBy",
         [] {
             auto &r = stock::Instance<stock::drStoProsBy>();
             r.WhereExpression = biz::StockProducts::AllStockProductsSQL();
             r.WhereDes = QStringLiteral("所有库存");
             return std::cref(inited(r));
         }},
        {"drStockProductExpState", [] { return std::cref(inited(stock::Instance<stock::drStockProductExpState>())); }},
        {"drStockProductDisableExp", [] { return std::cref(inited(stock::Instance<stock::drStockProductDisableExp>())); }},
        {"drStockProductHasEnterExpLimit",
         [] { return std::cref(inited(stock::Instance<stock::drStockProductHasEnterExpLimit>())); }},
        {"drStoProPan", [] { return std::cref(inited(stock::Instance<stock::drStoProPan>())); }},
    };
}

// The kind of the control that drew a page text.
report::ControlKind kindOf(const report::Report &r, const report::PageText &t)
{
    // A page text carries the indexes of the section and control that drew it. Sections and
    // Controls are reached through a non-const report.
    return const_cast<report::Report &>(r).Sections(t.section).Controls(t.control).kind;
}

} // namespace

class TstTextFit : public QObject {
    Q_OBJECT
private:
    // Built with the test object and kept for every slot, so every slot runs with empty scripts:
    // any message box or modal window fails the test.
    uitest::Environment m_env;
    // Held by pointer so the folder is made in initTestCase, after the windows are registered, and
    // released in cleanupTestCase.
    std::unique_ptr<wintest::SignedInFolder> m_folder;

private slots:
    void initTestCase()
    {
        // Registration comes first because windows_data and windows() look windows up by name.
        program::registerAllWindows();
        m_folder = std::make_unique<wintest::SignedInFolder>();
        fillTypicalData();
        // The company is loaded again because fillTypicalData renamed it, so captions and reports
        // show the long name.
        shell::CurrentCompany() = std::make_shared<biz::Company>();
        shell::CurrentCompany()->GetData();
    }
    void cleanupTestCase() { m_folder.reset(); }

    // The lot numbers of the lines being entered read whole in the line grid.
    void lotNumbersReadWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        QTest::newRow("order") << "frmOrdRec" << "dgOrdDets";
        QTest::newRow("goods-in") << "frmProEnter" << "dgProEntRecDets";
    }

    void lotNumbersReadWhole()
    {
        QFETCH(QString, window);
        QFETCH(QString, grid);
        std::unique_ptr<ui::Form> w(shell::windowEntry(window)->create(nullptr));
        QVERIFY(uitest::showActive(w.get()));
        // Brings the window back to its normal size, so the grid has its design width.
        w->showNormal();
        if (window == QLatin1String("frmOrdRec")) {
            // A temporary line is saved and the window's refresh is called, so the line grid reads
            // it back.
            docs::saleLine(docs::lotOf(1), 2, "16.8")->SaveTemp();
            static_cast<sales::frmOrdRec &>(*w).cmdRefsh_Click();
        } else {
            docs::goodsInRecord({{1, 2, "12.5", QDate(2026, 11, 5), QStringLiteral("L2026110501")}})
                ->ProductEnterRecordDets()
                ->Item(1)
                ->SaveTemp();
            static_cast<goodsin::frmProEnter &>(*w).cmdRefsh_Click();
        }
        QCoreApplication::processEvents();
        QWidget *cells = wintest::grid(*w, grid)->viewport();
        QStringList drawn;
        for (const inkcheck::DrawnText &t : inkcheck::drawingOf(cells).texts)
            drawn << t.text;
        // A shortened lot would be drawn as a different string, so only the whole code passes.
        QVERIFY2(drawn.contains(QStringLiteral("L2026110501")), qPrintable(drawn.join(QLatin1Char('|'))));
    }

    // Every registered window and every dialog at its design size, with the data a trader has
    // and with its quick-code pickers open: no caption, title, option or column header is cut
    // off.
    void windows_data()
    {
        QTest::addColumn<QString>("name");
        // Registered windows plus the dialogs not registered; names already present are skipped,
        // so each name makes one row.
        QStringList names = shell::registeredWindows();
        for (const auto &d : dialogs())
            if (!names.contains(d.first))
                names << d.first;
        for (const QString &name : std::as_const(names))
            QTest::newRow(qPrintable(name)) << name;
    }

    void windows()
    {
        QFETCH(QString, name);
        Opened opened;
        // A dialog factory wins. Only names without one are built bare from the registry.
        for (const auto &[dialog, make] : dialogs())
            if (dialog == name)
                opened = make();
        if (!opened.dialog)
            opened.dialog.reset(shell::windowEntry(name)->create(nullptr));
        ui::Form *w = opened.dialog.get();
        QVERIFY(uitest::showActive(w));
        // Maximized windows are brought back to their design size, where the fit is measured.
        if (w->windowState() & Qt::WindowMaximized)
            w->showNormal();
        QCoreApplication::processEvents();
        QStringList clipped = clippedIn(w);
        // QHash::value gives an empty std::function for names without a step, which tests false.
        // Clipped texts from before and after the picker opens are both kept.
        if (const auto step = pickersOpen().value(name)) {
            step(*w);
            clipped << clippedIn(w);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    // Every report, with the data a trader has: no caption, heading or sum is cut or shrunk out
    // of its box, data too long for its column keeps whole characters inside it, and no rule
    // runs through a text.
    void reports_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto &r : allReports())
            QTest::newRow(qPrintable(r.first)) << r.first;
    }

    void reports()
    {
        QFETCH(QString, name);
        const report::Report *r = nullptr;
        for (const auto &[report, make] : allReports()) {
            if (report == name) {
                try {
                    // A db::AppError from building the report ends this row with the error's
                    // display text.
                    r = &make();
                } catch (const db::AppError &e) {
                    QFAIL(qPrintable(e.display()));
                }
            }
        }
        const report::PageModel m = r->layout();
        QStringList faults;
        for (const report::Page &page : m.pages) {
            const inkcheck::Drawing d = inkcheck::drawingOf(page);
            faults << inkcheck::crossedTexts(d);
            for (const inkcheck::DrawnText &t : d.texts) {
                const report::PageText &source = page.texts[t.source];
                const QRectF box(source.rect);
                // One unit of slack on each side: with box 10–110, ink 9.5–110.8 passes, while ink
                // starting at 8.9 is a fault.
                if (t.ink.left() < box.left() - 1 || t.ink.right() > box.right() + 1)
                    faults << QStringLiteral("%1 \"%2\" leaves its box: %3-%4, ink %5-%6")
                                  .arg(source.control, t.text)
                                  .arg(box.left())
                                  .arg(box.right())
                                  .arg(t.ink.left())
                                  .arg(t.ink.right());
                // Only TextBox controls may draw a text different from their source text. A
                // caption, heading or sum must show its text unchanged.
                if (t.text != source.text && kindOf(*r, source) != report::ControlKind::TextBox)
                    faults << QStringLiteral("%1 \"%2\" shows \"%3\"").arg(source.control, source.text, t.text);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// QTEST_MAIN creates the application before the test object, which m_env's constructor needs to
// install its filter on qApp.
QTEST_MAIN(TstTextFit)
#include "tst_textfit.moc"
