/*
 * Fits ArrearsForm to suppliers and goods-in records. design supplies the captions, tree node keys
 * and not-found error, and each override answers one question of the base from the supplier and
 * record objects. CSups holds the loaded list and CSup the chosen supplier between calls.
 * choosePartner must run before partnerArrearage, and printChoice passes CSup on whether or not a
 * supplier was chosen. releasePartners drops both.
 */
#include "frmqryarrearagesup.h"

#include "errenum.h"
#include "frmpayment_prodets.h"
#include "frmqryarrsupprintselect.h"
#include "productenterrecorddet.h"
#include "productenterrecords.h"

namespace finance {

namespace {

const ArrearsDesign &design()
{
    // Built on the first call and returned by reference, so every supplier arrears form shares
    // this one design.
    static const ArrearsDesign d{
        QStringLiteral("frmQryArrearageSup"),
        QStringLiteral("公司欠款(供应商)"),
        QStringLiteral("txtProEntRecsArrearage"),
        QStringLiteral("欠款总金额"),
        QStringLiteral("trevSups"),
        QStringLiteral("Suppliers"),
        QStringLiteral("供应商列表"),
        QStringLiteral("Supplier"),
        QStringLiteral("ProductEnterRecord"),
        QStringLiteral("ProductEnterRecord:"),
        QStringLiteral("进货单编号: "),
        QStringLiteral("没有进货入库]"),
        biz::ProductEnterRecordsErr::ekProductEnterReocrdsNotFoud,
        false,
        2040,
        3960,
    };
    return d;
}

} // namespace

frmQryArrearageSup::frmQryArrearageSup(QWidget *owner)
    : ArrearsForm(design(), owner), trevSups(trev), txtProEntRecsArrearage(txtTotal)
{
}

QList<ArrearsForm::Partner> frmQryArrearageSup::loadPartners()
{
    auto suppliers = std::make_shared<biz::Suppliers>();
    suppliers->GetAll();
    // CSups keeps the suppliers alive after this returns, so the recordset read by partnersOf
    // stays owned by the form.
    CSups = suppliers;
    return partnersOf(*CSups->Recordset());
}

void frmQryArrearageSup::choosePartner(qint32 id)
{
    CSup = std::make_shared<biz::Supplier>();
    // Only the ID is set and nothing is loaded; Arrearage and the print choice receive just this.
    CSup->setID(id);
}

db::Currency frmQryArrearageSup::partnerArrearage(const QDate &start, const QDate &end)
{
    return CSup->Arrearage(*CSup, start, end);
}

QList<ArrearsForm::Document> frmQryArrearageSup::partnerDocuments(qint32 partnerID, const QDate &start,
                                                                  const QDate &end)
{
    biz::Supplier supplier;
    // A local supplier is built from partnerID rather than from CSup, so this works for any
    // supplier node the base asks about.
    supplier.setID(partnerID);
    biz::ProductEnterRecords records;
    records.GetBySupplier(supplier, start, end);
    // An empty result returns no documents, and ArrearageBySupplier is then never queried.
    if (records.Count() == 0)
        return {};
    return documentsOf(records, records.ArrearageBySupplier(supplier, start, end));
}

std::pair<QDate, db::Currency> frmQryArrearageSup::documentFigures(qint32 id)
{
    biz::ProductEnterRecord record;
    // Each call loads the record again by number and returns its enter date and remaining
    // arrearage.
    record.GetData(id);
    return {record.EnterDate(), record.Arrearage()};
}

db::Currency frmQryArrearageSup::totalArrearage(const QDate &start, const QDate &end)
{
    return biz::ProductEnterRecords().ProductEnterRecordsArrearage(start, end);
}

void frmQryArrearageSup::emptyScratch()
{
    biz::ProductEnterRecordDets().DeletTempProductEnterRecorderDet();
}

void frmQryArrearageSup::showDetails(qint32 id)
{
    auto record = std::make_shared<biz::ProductEnterRecord>();
    record->GetData(id);
    ShowProductEnterDets(this, record);
}

std::unique_ptr<ArrearsPrintSelect> frmQryArrearageSup::printChoice()
{
    auto choice = std::make_unique<frmQryArrSupPrintSelect>(*this);
    // CSup goes in as it stands, null when no supplier was chosen; the print dialog then asks for
    // one.
    choice->CSupplier = CSup;
    return choice;
}

void frmQryArrearageSup::releasePartners()
{
    CSups.reset();
    CSup.reset();
}

} // namespace finance
