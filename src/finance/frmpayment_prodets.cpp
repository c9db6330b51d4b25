/*
 * Shows the lines of one goods-in record, read into Temp_ProductEnter, with preview and print
 * buttons for its voucher. Both buttons first run PrepareProEntReport, which fills the voucher
 * from the record. The two ShowProductEnterDets overloads set the record and its lines before Load
 * and show the viewer modally.
 */
#include "frmpayment_prodets.h"

#include "company.h"
#include "drproductenter.h"
#include "errenum.h"
#include "format.h"
#include "globals.h"
#include "modal.h"
#include "pointer.h"
#include "supplier.h"
#include "textvalues.h"

#include <QPushButton>

namespace finance {

frmPayment_ProDets::frmPayment_ProDets(QWidget *owner)
    : ProDetsViewer({QStringLiteral("frmPayment_ProDets"), 4815, QStringLiteral("Temp_ProductEnter"), 9,
                     {8880, 5040, 1575, 375}},
                    owner)
{
    cmdPreview = button(QStringLiteral("cmdPreview"), QStringLiteral("打印预览(&V)"), {3840, 5040, 1575, 375});
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("打印(&P)"), {5760, 5040, 1575, 375});
    // Preview and print fill the voucher again on each click, so the voucher always reflects the
    // record now held.
    onClick(cmdPreview, [this] {
        PrepareProEntReport();
        goodsin::Voucher().Show(this);
    });
    onClick(cmdPrint, [this] {
        PrepareProEntReport();
        goodsin::Voucher().PrintReport();
    });
}

void frmPayment_ProDets::PrepareProEntReport()
{
    // A missing record is raised as ekProductEnterRecordNotFound before any voucher field is set.
    if (!CProductEnterRecord)
        biz::raise(biz::ProductEnterRecordErr::ekProductEnterRecordNotFound);
    // Show and PrintReport reach the voucher through a separate Voucher() call. The fields set
    // here only take effect if both calls return the same object.
    goodsin::drProductEnter &voucher = goodsin::Voucher();
    // With no current company, the company name is left empty.
    voucher.CompanName = shell::CurrentCompany() ? shell::CurrentCompany()->Name() : QString();
    voucher.SupplierName = CProductEnterRecord->Supplier()->Name();
    voucher.ProductEnterDate = ui::ShortDate(CProductEnterRecord->EnterDate());
    // The mask pads the number to ten digits; for example, 42 gives 0000000042.
    voucher.ProductEnterID = ui::Format(CProductEnterRecord->ID(), QStringLiteral("0000000000"));
    voucher.OperatorName = CProductEnterRecord->Operator()->Name();
    voucher.Init();
}

db::DataSource *frmPayment_ProDets::openLines()
{
    // Reads the record's lines into the scratch table and returns the same lines object as the
    // data source. The lines stay owned by CProductEnterRecordDets.
    CProductEnterRecordDets->GetTempProductEnterRecorderDet();
    return CProductEnterRecordDets.get();
}

void ShowProductEnterDets(QWidget *owner, const std::shared_ptr<biz::ProductEnterRecord> &record)
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    frmPayment_ProDets viewer(owner);
    viewer.CProductEnterRecordDets = record->ProductEnterRecordDets();
    viewer.CProductEnterRecord = record;
    viewer.Load();
    ui::showModal(viewer, owner);
}

void ShowProductEnterDets(QWidget *owner, qint32 recordID)
{
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The table is emptied before the new record is read, so its lines alone fill it on the first
    // read.
    biz::ProductEnterRecordDets().DeletTempProductEnterRecorderDet();
    auto record = std::make_shared<biz::ProductEnterRecord>();
    record->GetData(recordID);
    ShowProductEnterDets(owner, record);
}

} // namespace finance
