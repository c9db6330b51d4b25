#pragma once

#include "report.h"

#include <QString>

namespace sales {

// The sales voucher: the lines of the order on screen (the scratch table), under the company,
// the customer, the date and the number, with the total in figures and in words. Four copies
// of one layout differ only in the copy caption.
class drOrder : public report::Report {
public:
    drOrder();

    // Set by the caller before Init.
    QString CompanName;
    QString CustomerName;
    QString OrderDate;
    QString OrderID;
    QString OperatorName;

    // 1 to 4: "第一联：开单存档" to "第四联：库房".
    void SetOrderReportType(qint16 pOrderReportType);
    // Reads the scratch table again and writes the fields and the copy caption into the
    // report. The total in words is that of the lines read, the very lines the report sums
    // in figures, so the two always agree.
    void Init();

private:
    qint16 m_type = 1;
    QString m_captions[5];
};

// The one voucher object, made on first use.
drOrder &Voucher();

} // namespace sales
