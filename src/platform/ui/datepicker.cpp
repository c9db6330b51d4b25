/*
 * Builds the date picker on the standard date edit: today as the start value, a year-month-day
 * display format, the db date range, and Click raised from presses on its text field, its frame
 * and days picked in the calendar.
 */
#include "datepicker.h"

#include "clock.h"
#include "dbvalues.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>

namespace ui {

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(db::today(), parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setDateRange(db::firstDate(), db::lastDate());
    lineEdit()->installEventFilter(this);
    connect(calendarWidget(), &QCalendarWidget::clicked, this, &DatePicker::Click);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // The text field takes presses on the typed text itself, so they never reach mousePressEvent;
    // this filter raises Click for them and leaves the rest to the date edit.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        emit Click();
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit Click();
    QDateEdit::mousePressEvent(event);
}

} // namespace ui
