#pragma once

#include "form.h"
#include "layout.h"

#include <QDate>
#include <QStringList>
#include <memory>

class QLineEdit;
class QPushButton;

namespace biz {
class Company;
}

namespace ui {
class DataGrid;
}

namespace finance {

// The company's income against its payments: per day of a range with the range's totals,
// and per month or quarter of a year with the year's totals; each list also as a line chart.
class frmQryIncomeAndPayment : public ui::Form {
    Q_OBJECT
public:
    explicit frmQryIncomeAndPayment(QWidget *owner = nullptr);

    ui::DatePicker *dtpStartDate;
    ui::DatePicker *dtpEndDate;
    QPushButton *cmdRefsh1;
    QPushButton *Command3;
    ui::DataGrid *dgIncAndPay;
    QLineEdit *txtIncomeTotal;
    QLineEdit *txtPaymentTotal;
    QLineEdit *txtChaE;
    QLineEdit *txtYear;
    QPushButton *Command1;
    QPushButton *Command4;
    QLineEdit *txtYear2;
    QPushButton *Command2;
    QPushButton *Command5;
    ui::DataGrid *dgIncAndPayMonth;
    ui::DataGrid *dgIncAndPayQuarter;
    QLineEdit *txtIncYear;
    QLineEdit *txtPayYear;
    QLineEdit *txtChEYear;

    void cmdRefsh1_Click();
    // 0: by month (Command1), 1: by quarter (Command2).
    void yearRefresh(int which);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

protected:
    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    // The month list or the quarter list: its statistics, the year they were queried for,
    // its grid and year box, and how it is queried.
    struct YearList {
        std::shared_ptr<biz::Company> &company;
        QString &year;
        ui::DataGrid *grid;
        QLineEdit *box;
        void (biz::Company::*member)(const QString &);
        QString dataMember;
    };
    YearList yearList(int which);

    QLineEdit *totalBox(const QString &name, const QString &caption, const QString &labelName, int left, int top,
                        quint32 backColor);
    void showYearTotals(const std::shared_ptr<biz::Company> &totals);
    void showChart(const std::shared_ptr<biz::Company> &list, const QString &caption, const QString &title,
                   const QStringList &seriesLabels);

    std::shared_ptr<biz::Company> CDayCompany;
    std::shared_ptr<biz::Company> CDayTotalCompany;
    std::shared_ptr<biz::Company> CMonthCompany;
    std::shared_ptr<biz::Company> CQuarterCompany;
    QString m_monthYear, m_quarterYear; // the years the two lists hold
    std::shared_ptr<biz::Company> CYearCompany;
    QDate m_dayStart, m_dayEnd; // the range of the day list
    ui::ControlRatios ControlRatios;
};

} // namespace finance
