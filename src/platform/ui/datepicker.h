#pragma once

#include <QDateEdit>

namespace ui {

// The date picker: a date without time of day, typed or picked from a drop-down calendar,
// between MinDate and MaxDate (1 January 1601 to 31 December 9999 unless set). Change is
// dateChanged; Click comes with every mouse click on it and with a day picked in its calendar.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);

    QDate Value() const { return date(); }
    void setValue(const QDate &value) { setDate(value); }
    void setMinDate(const QDate &date) { setMinimumDate(date); }
    void setMaxDate(const QDate &date) { setMaximumDate(date); }

signals:
    void Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace ui
