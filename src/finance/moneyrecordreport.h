#pragma once

#include "dereport.h"
#include "report.h"

#include <QString>

namespace finance {

// What tells the payment history report from the receipt history report.
struct MoneyRecordDesign {
    QString name;
    QString caption; // of the preview window
    QString title;
    int headerHeight;
    ui::Place titlePlace;
    ui::Place namePlace;
    QString command; // of the report data environment, also the data member
    void (biz::DataEnvironment::*run)(qint32);
    QString detail; // the command's detail rows
    QString numberField;
    QString numberCaption;
    QString partnerCaption;
    QString partnerLabel;
    QString dateField;
    QString totalCaption;
    int footerHeight;
    ui::Place totalCaptionPlace;
};

// The money booked against one document, printed: the company and the title, then per
// document its number and partner over ruled column captions, a line per payment or receipt
// and their sum.
class MoneyRecordReport : public report::Report {
public:
    // Runs the command again for the document, so that a preview or a print shows the rows as
    // the database holds them now, and puts the partner's name into the group header.
    // Failures reach the caller.
    void Init(qint32 documentNumber, const QString &partnerName);

protected:
    explicit MoneyRecordReport(MoneyRecordDesign design);

private:
    MoneyRecordDesign m_design;
};

// The money format of the histories: ￥1,234.50.
inline const QString kMoneyFormat = QStringLiteral("\"￥\"#,##0.00");

} // namespace finance
