#pragma once

#include "productenterrecord.h"
#include "prodetsviewer.h"

#include <memory>

namespace finance {

// The lines of one saved goods-in record, with the preview and print of its voucher.
class frmPayment_ProDets : public ProDetsViewer {
    Q_OBJECT
public:
    explicit frmPayment_ProDets(QWidget *owner = nullptr);

    // Set by the opener before the window loads.
    std::shared_ptr<biz::ProductEnterRecordDets> CProductEnterRecordDets;
    std::shared_ptr<biz::ProductEnterRecord> CProductEnterRecord;

    QPushButton *cmdPreview;
    QPushButton *cmdPrint;

protected:
    bool hasDocument() const override { return CProductEnterRecord != nullptr; }
    db::DataSource *openLines() override;

private:
    // The voucher of the record as saved: its supplier, date, number and registering
    // operator, its lines from the scratch table.
    void PrepareProEntReport();
};

// Shows the lines of a loaded goods-in record in a new viewer, modally over the owner. Reading
// the record's lines copies them into Temp_ProductEnter on the first read only, so the table
// holds each line once however often the record is shown; it must hold no other record's
// lines before.
void ShowProductEnterDets(QWidget *owner, const std::shared_ptr<biz::ProductEnterRecord> &record);
// The same for a saved record by its number: Temp_ProductEnter is emptied and the record
// loaded first (9006 when there is no such record).
void ShowProductEnterDets(QWidget *owner, qint32 recordID);

} // namespace finance
