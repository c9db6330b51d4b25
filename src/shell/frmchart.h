#pragma once

#include "chart.h"
#include "form.h"
#include "layout.h"

#include <QStringList>
#include <variant>

class QPushButton;

// The enlarged chart: the caller loads it, sets its caption and chart1, hands the data over
// (SetChartData, or SetChartData2 after setting chart1 itself), sets the chart type and
// shows it modally. Clicking a slice or a point explains it in the tooltip.
class frmChart : public ui::Form {
    Q_OBJECT
public:
    explicit frmChart(QWidget *owner = nullptr);

    // Keeps data, total and labels for the tooltips, gives chart1 the data, labels its
    // current row when a row label is given, then its columns in order. A step that fails
    // is passed over and the next one runs.
    void SetChartData(const QList<db::Currency> &pData, db::Currency pDataSum, const QStringList &pColumnsLabel,
                      const QString &pRowLabel = {});
    void SetChartData(const ui::ChartTable &pData, db::Currency pDataSum, const QStringList &pColumnsLabel,
                      const QString &pRowLabel = {});
    // Keeps a copy of the points for the tooltips; the chart is left as it is.
    void SetChartData2(const ui::ChartTable &pData);

    ui::Chart *chart1;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

protected:
    void formLoad() override;
    void formResize() override;

private:
    void giveChart(const QStringList &pColumnsLabel, const QString &pRowLabel);
    void chart1_SeriesSelected(int series);
    void chart1_PointSelected(int series, int dataPoint);
    void cmdPrint_Click();

    std::variant<QList<db::Currency>, ui::ChartTable> m_data;
    db::Currency m_total;
    QStringList m_labels;
    ui::ControlRatios ControlRatios;
};
