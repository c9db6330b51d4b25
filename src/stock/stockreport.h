#pragma once

#include "dereport.h"
#include "report.h"

#include <QList>
#include <QString>

namespace stock {

// A column of a stock report: its caption in the page header and the field its detail box
// shows, at one left and width for both.
struct StockReportColumn {
    QString caption;
    QString field;
    int left = 0;
    int width = 0;
    report::Style style = {};
    int captionTop = -1; // below the rules unless set
};

// What tells one stock report from another.
struct StockReportDesign {
    QString name;
    QString caption; // of the preview window
    QString title;
    QString command; // of the report data environment, also the data member
    void (biz::DataEnvironment::*run)() = nullptr;
    QList<StockReportColumn> columns;
    QString amountField; // summed into "库存总值："
    ui::Place titlePlace{1185, 585, 7365, 375};
    // A page header that starts with "查询条件：" and the condition (rptLblWhereDes).
    bool condition = false;
};

// The stock reports share one shape: the company name and the title, ruled column captions on
// every page, each row boxed by rules, "页：n/m" at the foot, and after the last row the
// number of rows, the total quantity and value and the day of printing.
class StockReport : public report::Report {
public:
    // Closes the command's result set and runs the command again, so a preview or a print
    // shows the rows as the database holds them now.
    virtual void Init();

protected:
    explicit StockReport(StockReportDesign design);

    const StockReportDesign &design() const { return m_design; }

private:
    StockReportDesign m_design;
};

// The amount format of the stock reports: ￥1,234.50.
inline const QString kAmountFormat = QStringLiteral("\"￥\"#,##0.00");

// The one instance of a report for the whole run, made on first use.
template <class R>
R &Instance()
{
    static R report;
    return report;
}

} // namespace stock
