#include "drorder.h"

#include "apperror.h"
#include "company.h"
#include "currencycha.h"
#include "dereport.h"
#include "globals.h"

namespace sales {

namespace {
const QString kMoney = QStringLiteral("\"￥\"#,##0.00");
}

drOrder::drOrder()
    : Report(QStringLiteral("drOrder"))
{
    using report::font;
    setCaption(QStringLiteral("销售单打印预览"));
    setReportWidth(8517);
    setMargins(800);
    setDataSource(&biz::deReport(), QStringLiteral("Order"));

    reportHeader(1305)
        .label(QStringLiteral("rptLblName"), QString(), {1701, 0, 4535, 345}, font(14.25).centred())
        .label(QStringLiteral("Label1"), QStringLiteral("销 售 清 单"), {2865, 330, 2265, 330}, font(12).centred())
        .line(QStringLiteral("Line6"), {2850, 600, 2265, 0})
        .line(QStringLiteral("Line5"), {2850, 630, 2265, 0})
        .label(QStringLiteral("rptLblReportType"), QStringLiteral("联类型"), {6255, 660, 1470, 225})
        .label(QStringLiteral("Label2"), QStringLiteral("购货单位："), {0, 990, 1005, 300})
        .label(QStringLiteral("rptLblCusName"), QStringLiteral("单位"), {870, 990, 2115, 300})
        .label(QStringLiteral("Label3"), QStringLiteral("购货时间："), {2835, 990, 1140, 300}, report::right())
        .label(QStringLiteral("rptLblOrdDate"), QStringLiteral("时间"), {3975, 990, 1125, 300})
        .label(QStringLiteral("Label4"), QStringLiteral("编号："), {5670, 990, 1140, 300}, report::right())
        .label(QStringLiteral("rptLblOrdID"), QStringLiteral("编号"), {6810, 990, 1125, 300});
    pageHeader(525)
        .line(QStringLiteral("Line1"), {0, 0, 7937, 0})
        .line(QStringLiteral("Line2"), {0, 300, 7935, 0})
        .label(QStringLiteral("Label5"), QStringLiteral("序号"), {15, 45, 435, 240})
        .label(QStringLiteral("Label6"), QStringLiteral("产品名称"), {450, 45, 1980, 225})
        .label(QStringLiteral("Label7"), QStringLiteral("生产厂家"), {2445, 45, 1140, 225})
        .label(QStringLiteral("Label8"), QStringLiteral("规格"), {3615, 45, 570, 225})
        .label(QStringLiteral("Label9"), QStringLiteral("数量"), {4230, 45, 555, 225})
        .label(QStringLiteral("Label10"), QStringLiteral("单价"), {4845, 45, 1020, 225})
        .label(QStringLiteral("Label11"), QStringLiteral("金额"), {5925, 45, 1185, 225})
        .label(QStringLiteral("Label12"), QStringLiteral("批号"), {6990, 45, 945, 225}, report::right());
    detail(QStringLiteral("Order_Detail"), 255)
        .textBox(QStringLiteral("txt序号"), QStringLiteral("序号"), {0, 0, 435, 240}, report::centred())
        .textBox(QStringLiteral("txt产品名称"), QStringLiteral("产品名称"), {435, 0, 1980, 240})
        .textBox(QStringLiteral("txt生产商"), QStringLiteral("生产商"), {2430, 0, 1140, 240})
        .textBox(QStringLiteral("txt规格"), QStringLiteral("规格"), {3600, 0, 570, 240})
        .textBox(QStringLiteral("txt数量"), QStringLiteral("数量"), {4170, 15, 555, 240}, report::centred())
        .textBox(QStringLiteral("txt单价"), QStringLiteral("单价"), {4800, 0, 1095, 240}, report::format(kMoney))
        .textBox(QStringLiteral("Text1"), QStringLiteral("金额"), {5910, 0, 1275, 240}, report::format(kMoney))
        .textBox(QStringLiteral("txt批号"), QStringLiteral("批号"), {6975, 0, 960, 240}, report::right());
    pageFooter(0);
    reportFooter(885)
        .line(QStringLiteral("Line3"), {0, 195, 7935, 0})
        .label(QStringLiteral("Label17"), QStringLiteral("金额合计(大写)"), {0, 225, 1830, 225})
        .label(QStringLiteral("rptLblCurrCHA"), QStringLiteral("大写"), {1860, 225, 3585, 225})
        .label(QStringLiteral("Label18"), QStringLiteral("(小写)"), {5610, 255, 615, 225})
        .sum(QStringLiteral("Function1"), QStringLiteral("金额"), {6195, 225, 1695, 225}, report::format(kMoney))
        .line(QStringLiteral("Line4"), {15, 450, 7935, 0})
        .label(QStringLiteral("Label21"), QStringLiteral("审核："), {6165, 600, 1140, 255})
        .label(QStringLiteral("Label19"), QStringLiteral("购货人："), {15, 615, 1140, 270})
        .label(QStringLiteral("Label20"), QStringLiteral("打单："), {2280, 615, 615, 270})
        .label(QStringLiteral("rptLblOperat"), QStringLiteral("操作员"), {2895, 615, 1140, 255})
        .label(QStringLiteral("Label22"), QStringLiteral("发货："), {4635, 615, 1140, 255});

    m_captions[1] = QStringLiteral("第一联：开单存档");
    m_captions[2] = QStringLiteral("第二联：财务");
    m_captions[3] = QStringLiteral("第三联：随货同行");
    m_captions[4] = QStringLiteral("第四联：库房");
    if (const auto &company = shell::CurrentCompany())
        Sections(QStringLiteral("ReportHeader")).Controls(QStringLiteral("rptLblName")).caption = company->Name();
}

void drOrder::SetOrderReportType(qint16 pOrderReportType)
{
    if (pOrderReportType < 1 || pOrderReportType > 4)
        throw db::AppError(db::RuntimeErr::SubscriptOutOfRange, QStringLiteral("下标越界"));
    m_type = pOrderReportType;
}

void drOrder::Init()
{
    biz::deReport().Order();
    const db::RecordsetPtr lines = biz::deReport().Recordsets(QStringLiteral("rsOrder"));
    const int amount = lines->fieldIndex(QStringLiteral("金额"));
    db::Currency total;
    for (int row = 0; row < lines->RecordCount(); ++row)
        total += lines->valueAt(row, amount).value<db::Currency>();

    report::Section &header = Sections(QStringLiteral("ReportHeader"));
    header.Controls(QStringLiteral("rptLblName")).caption = CompanName;
    header.Controls(QStringLiteral("rptLblCusName")).caption = CustomerName;
    header.Controls(QStringLiteral("rptLblOrdDate")).caption = OrderDate;
    header.Controls(QStringLiteral("rptLblOrdID")).caption = OrderID;
    header.Controls(QStringLiteral("rptLblReportType")).caption = m_captions[m_type];
    report::Section &footer = Sections(QStringLiteral("ReportFooter"));
    footer.Controls(QStringLiteral("rptLblCurrCHA")).caption = biz::CurrencyCHA().Convert(total);
    footer.Controls(QStringLiteral("rptLblOperat")).caption = OperatorName;
}

drOrder &Voucher()
{
    static drOrder report;
    return report;
}

} // namespace sales
