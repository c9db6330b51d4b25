#pragma once

#include "datagrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Finding a window's controls by their names, and pressing them, in window tests.
namespace wintest {

template <class T = QWidget>
T *child(const QObject &w, const QString &name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qWarning("no control %s in %s", qPrintable(name), qPrintable(w.objectName()));
    return found;
}

inline QLineEdit *box(const QObject &w, const QString &name) { return child<QLineEdit>(w, name); }
inline ui::DataGrid *grid(const QObject &w, const QString &name) { return child<ui::DataGrid>(w, name); }
inline QPushButton *button(const QObject &w, const QString &name) { return child<QPushButton>(w, name); }

inline void click(const QObject &w, const QString &name)
{
    QTest::mouseClick(button(w, name), Qt::LeftButton);
}

// On the option's circle: a click beside its caption misses it.
inline void choose(const QObject &w, const QString &option)
{
    auto *o = child<QRadioButton>(w, option);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
}

inline QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace wintest
