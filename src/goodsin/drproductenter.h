#pragma once

#include "report.h"

#include <QString>

namespace goodsin {

// The goods-in voucher: the lines of the record on screen (the goods-in scratch table), under
// the company, the supplier, the entry date and the number, with the total in words and in
// figures, the operator and the signature lines; the page number at the foot of every page.
class drProductEnter : public report::Report {
public:
    drProductEnter();

    // Set by the caller before Init.
    QString CompanName;
    QString SupplierName;
    QString ProductEnterDate;
    QString ProductEnterID;
    QString OperatorName;

    // Reads the scratch table again and writes the fields into the report. The total in words
    // is that of the lines read, the very lines the report sums in figures, so the two always
    // agree; no caller hands a total over.
    void Init();
};

// The one voucher object, made on first use.
drProductEnter &Voucher();

} // namespace goodsin
