#pragma once

#include "chart.h"
#include "currency.h"
#include "form.h"
#include "layout.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace biz {
class QueryCollection;
}

namespace ui {
class DataGrid;
}

// The analysis windows of sales and goods-in: a date range with its grid and two pies, a
// year with its grid and the trend line of one row, each chart enlarged on a double-click.
namespace shell {

// A year box of an analysis: red 宋体 12 bold, its whole text selected on entry; Enter is
// swallowed, moves the focus to the box's button and runs the button's refresh.
void setUpYearBox(ui::Form &window, QLineEdit *box, QPushButton *button, std::function<void()> refresh);

// The year typed in a box, blanks trimmed. Nothing, without a word, when the text is no
// number; a number that is no year the data can hold ("20031", "2003.5") is told to the
// operator and gives nothing either.
std::optional<QString> typedYear(const QLineEdit *box);

using RangeQuery = std::function<std::shared_ptr<biz::QueryCollection>(const QDate &start, const QDate &end)>;
using YearQuery = std::function<std::shared_ptr<biz::QueryCollection>(const QString &year)>;

// A statistics member run on a new collection, as each refresh runs it.
template <class Collection, void (Collection::*member)(const QDate &, const QDate &)>
std::shared_ptr<biz::QueryCollection> rangeStatistics(const QDate &start, const QDate &end)
{
    auto collection = std::make_shared<Collection>();
    (collection.get()->*member)(start, end);
    return collection;
}
template <class Collection, void (Collection::*member)(const QString &)>
std::shared_ptr<biz::QueryCollection> yearStatistics(const QString &year)
{
    auto collection = std::make_shared<Collection>();
    (collection.get()->*member)(year);
    return collection;
}

// A grid column bound to the result column of that name and headed with it.
struct AnalysisColumn {
    QString field;
    int widthTwips;
    bool money = false; // "\"￥\"#,##0.00"
};

struct AnalysisGrid {
    QString name;
    ui::Place place;
    QList<AnalysisColumn> columns; // none: every column of the result under its own name
};

// A pie of the date range.
struct AnalysisPie {
    ui::Place place;
    int valueColumn;
    QString title; // "%1" stands for the start date, "%2" for the end date
    QString enlargedCaption;
    bool money; // its tooltip puts "￥" before the value
};

// A year refresh (Command1 with txtYear, Command2 with txtYear2).
struct AnalysisYear {
    QString frameCaption;
    YearQuery run;
    QString dataMember;
    int grid = 0;        // which of the year grids it fills
    QString gridCaption; // put on the grid; empty leaves the caption alone
    QString trendTitle;  // follows the year in the trend line's title
};

// What tells one analysis window from another: its control table and its figures.
struct AnalysisDesign {
    QString name, caption;
    bool highlightFrameCaptions = false;

    QString rangeCaption;
    ui::Place dtpEndDate{4320, 240, 2895, 375};
    RangeQuery runRange;
    QString rangeDataMember;
    ui::Place picture1{0, 720, 15135, 4815};
    AnalysisGrid rangeGrid;
    std::array<AnalysisPie, 2> pies; // chartDayAmount, chartDaySumTotal

    QPointF line1From{120, 5760}, line1To{15120, 5760};

    std::array<ui::Place, 2> yearFrames{ui::Place{0, 5880, 5175, 615}, ui::Place{5400, 5880, 5175, 615}};
    std::array<AnalysisYear, 2> years;
    ui::Place picture2{0, 6480, 15135, 4095};
    QList<AnalysisGrid> yearGrids;
    ui::Place chartMonthAmount{8640, 240, 6495, 3735};
    QString trendSeparator; // between a point's label and its value in the tooltip

    ui::Place cmdExit{13440, 10680, 1575, 375};
};

// The window values of the two analyses by product (sales and goods-in).
struct ProductAnalysisValues {
    QString name, caption, rangeCaption, amountYearCaption, quantityYearCaption;
    RangeQuery runRange;
    QString rangeDataMember;
    YearQuery amountsByMonth, quantitiesByMonth;
    QString amountsDataMember, quantitiesDataMember;
    QString amountWord, quantityWord;          // the month grid's caption, the enlarged pies' captions
    QString quantityTitle, amountTitle;        // the pies' titles
};
AnalysisDesign productAnalysis(const ProductAnalysisValues &values);

class AnalysisForm : public ui::Form {
    Q_OBJECT
public:
    ui::DatePicker *dtpStartDate;
    ui::DatePicker *dtpEndDate;
    QPushButton *cmdRefsh;
    ui::DataGrid *dgSaleInfo;
    ui::Chart *chartDayAmount;
    ui::Chart *chartDaySumTotal;
    QLineEdit *txtYear;
    QLineEdit *txtYear2;
    QPushButton *Command1;
    QPushButton *Command2;
    QList<ui::DataGrid *> yearGrids; // dgSaleInfoByMonth, then dgSaleInfoByQuarter where there is one
    ui::Chart *chartMonthAmount;
    QPushButton *cmdExit;

    void cmdRefsh_Click();
    void yearRefresh(int which);

protected:
    AnalysisForm(AnalysisDesign design, QWidget *owner);

    void formLoad() override;
    void formResize() override;

private:
    // A pie's figures as the last date-range refresh left them.
    struct Pie {
        ui::Chart *chart = nullptr;
        QList<db::Currency> values;
        QStringList labels;
        db::Currency total;
        QString title;
    };

    ui::DataGrid *makeGrid(const AnalysisGrid &design, QWidget *container);
    void trend(ui::DataGrid *grid);
    void pieSelected(const Pie &pie, bool money, int series);
    void trendPointSelected(int point);
    void enlargePie(const Pie &pie, const QString &caption);
    void enlargeTrend();

    AnalysisDesign m_design;
    std::array<Pie, 2> m_pies;
    std::shared_ptr<biz::QueryCollection> m_range;
    std::shared_ptr<biz::QueryCollection> m_yearly;
    QString m_trendTitle; // the queried year and its title words
    ui::ChartTable m_trend;
    db::Currency m_trendTotal;
    QString m_trendSeries; // the salesman or product charted
    ui::ControlRatios ControlRatios;
};

} // namespace shell
