#pragma once

#include "report.h"

#include <QDate>
#include <QList>
#include <memory>

namespace biz {
class Customer;
class Supplier;
}

namespace finance {

// A column of an arrears report: its heading in the group header and its field in the detail.
struct ArrearsColumn {
    QString headingName;
    QString heading;
    ui::Place headingPlace;
    QString fieldName;
    QString field;
    int left;
    int width;
    report::Style style;
};

// What tells the four arrears reports apart.
struct ArrearsReportDesign {
    QString name;
    QString command;       // of deReport, also the data member
    QString sectionPrefix; // "CustomersArrearage": its _Group_Header, _Detail, _Group_Footer
    QString title;
    QString groupCaption;
    QString nameField;
    QList<ArrearsColumn> columns;
    QString amountTotalCaption; // "总销售额："
};

// The open documents of a date range, one group per partner with its documents' amounts and
// arrears and their sums, and the two sums over all groups at the end. Each preparation runs
// its command again, so it prints what the database holds at that moment.
class ArrearsReport : public report::Report {
public:
    QDate StartDate;
    QDate EndDate;

    // Closes the command's last result, runs it again and writes the range into the header.
    void Init();

protected:
    explicit ArrearsReport(const ArrearsReportDesign &design);
    virtual void runCommand() = 0;

private:
    QString m_command;
};

// The open sales orders of all customers.
class drCussOrdsArrearage : public ArrearsReport {
public:
    drCussOrdsArrearage();

protected:
    void runCommand() override;
};

// The open sales orders of one customer.
class drCurCusOrdsArrearage : public ArrearsReport {
public:
    drCurCusOrdsArrearage();
    std::shared_ptr<biz::Customer> Customer;

protected:
    void runCommand() override;
};

// The unpaid goods-in records of all suppliers.
class drPayToSupsArrearage : public ArrearsReport {
public:
    drPayToSupsArrearage();

protected:
    void runCommand() override;
};

// The unpaid goods-in records of one supplier.
class drPayToSupArrearage : public ArrearsReport {
public:
    drPayToSupArrearage();
    std::shared_ptr<biz::Supplier> Supplier;

protected:
    void runCommand() override;
};

// Each report is made once, on first use.
template <class R>
R &arrearsReport()
{
    static R report;
    return report;
}

} // namespace finance
