#include "controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace ui {

QRect toPixels(const Place &place)
{
    return QRect(toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height));
}

Place placeOf(const QWidget *control)
{
    const QRect g = control->geometry();
    return Place{toTwips(g.x()), toTwips(g.y()), toTwips(g.width()), toTwips(g.height())};
}

void setPlace(QWidget *control, const Place &place)
{
    control->setGeometry(toPixels(place));
}

QFont songti(double pointSize, bool bold)
{
    QFont f(QString::fromLatin1(kSongtiFamily));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QString textOf(const QObject *control)
{
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *e = qobject_cast<const QPlainTextEdit *>(control))
        return e->toPlainText();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(control))
        return g->title();
    if (auto *d = qobject_cast<const QDateEdit *>(control))
        return d->text();
    if (auto *a = qobject_cast<const QAction *>(control))
        return a->text();
    if (auto *w = qobject_cast<const QWidget *>(control); w && w->isWindow())
        return w->windowTitle();
    return QString();
}

void setTextOf(QObject *control, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(control))
        e->setText(text);
    else if (auto *e = qobject_cast<QPlainTextEdit *>(control))
        e->setPlainText(text);
    else if (auto *c = qobject_cast<QComboBox *>(control)) {
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(text);
    else if (auto *g = qobject_cast<QGroupBox *>(control))
        g->setTitle(text);
    else if (auto *a = qobject_cast<QAction *>(control))
        a->setText(text);
    else if (auto *w = qobject_cast<QWidget *>(control); w && w->isWindow())
        w->setWindowTitle(text);
}

} // namespace ui
