/*
 * Fits the shared document-query window to saved goods-in records. design() fills in the captions,
 * the query fields, three pick lists, the result data member, the viewer for one record's lines
 * and the places of the controls. runQuery runs each query on a new ProductEnterRecords and
 * returns its recordset, its SQL and its two totals to the base form. listReport names the printed
 * list, and unload releases the kept records after the base form's own unload.
 */
#include "frmqryenterrecord.h"

#include "drproentrecsby.h"
#include "fundstate.h"
#include "operator.h"
#include "supplier.h"

namespace goodsin {

namespace {
shell::DocumentQueryDesign design()
{
    shell::DocumentQueryDesign d;
    d.name = QStringLiteral("frmQryEnterRecord");
    d.caption = QStringLiteral("进货单信息查询");
    d.dateFrameCaption = QStringLiteral("进货时间");
    d.fields = &biz::ProductEnterRecords::QueryFields();
    // Each entry names a list type and the call that fills it.
    d.pickLists = {
        shell::pickList<biz::Suppliers>(1, QStringLiteral("All"), [](biz::Suppliers &l) { l.GetAll(); }),
        shell::pickList<biz::FundStates>(5, QStringLiteral("FundStateEnterOrder"),
                                         [](biz::FundStates &l) { l.GetFundStatesEnterRecord(); }),
        shell::pickList<biz::Operators>(8, QStringLiteral("All"), [](biz::Operators &l) { l.GetAll(); }),
    };
    d.resultDataMember = QStringLiteral("ProductEnterRecordQuery");
    d.paidLabel = QStringLiteral("符合条件进货单实付总金额");
    d.amountLabel = QStringLiteral("符合条件进货单总金额");
    d.viewer = QStringLiteral("frmPayment_ProDets");
    d.detCaption = QStringLiteral("进货单明细(&I)");
    d.picture1 = {-240, 1320, 15135, 9015};
    d.dgStoPros = {240, 0, 15015, 8055};
    d.cmdDet = {5160, 10560, 1575, 375};
    d.cmdPreview = {6960, 10560, 1575, 375};
    d.cmdPrint = {8760, 10560, 1575, 375};
    return d;
}
} // namespace

frmQryEnterRecord::frmQryEnterRecord(QWidget *owner)
    : DocumentQueryForm(design(), owner)
{
}

shell::DocumentQueryResult frmQryEnterRecord::runQuery(const QString &field, QString &operat, QVariant &value,
                                                       const QString &sort, const QDate &start, const QDate &end)
{
    // The new object is kept only once the query returns, so a query that throws leaves the
    // records of the previous one in place.
    auto records = std::make_shared<biz::ProductEnterRecords>();
    records->ProductEnterRecordQuery(field, operat, value, sort, start, end);
    mProductEnterRecords = records;
    // The full total comes before the total actually paid.
    return {records, records->Recordset(), records->ProductEnterRecordQuerySQL(),
            records->CurrentQueryEnterRecordsSumTotal(), records->CurrentQueryEnterRecordsActualSumTotal()};
}

shell::QueryListReport &frmQryEnterRecord::listReport()
{
    return ProEntRecsByReport();
}

void frmQryEnterRecord::formUnload()
{
    // The base form unloads first, while the records it may still show are alive.
    DocumentQueryForm::formUnload();
    mProductEnterRecords.reset();
}

} // namespace goodsin
