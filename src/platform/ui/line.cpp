#include "line.h"

#include "controls.h"

#include <QPainter>

namespace ui {

Line::Line(QWidget *container)
    : QWidget(container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    place();
}

int Line::toTwipsX(const QPoint &p) { return toTwips(p.x()); }
int Line::toTwipsY(const QPoint &p) { return toTwips(p.y()); }

void Line::setX1(double twips) { m_p1.setX(toPixels(twips)); place(); }
void Line::setY1(double twips) { m_p1.setY(toPixels(twips)); place(); }
void Line::setX2(double twips) { m_p2.setX(toPixels(twips)); place(); }
void Line::setY2(double twips) { m_p2.setY(toPixels(twips)); place(); }

void Line::setEnds(double x1, double y1, double x2, double y2)
{
    m_p1 = QPoint(toPixels(x1), toPixels(y1));
    m_p2 = QPoint(toPixels(x2), toPixels(y2));
    place();
}

void Line::setBorderColor(const QColor &color)
{
    m_color = color;
    update();
}

// The widget covers the two end points (one pixel wide at least), so the line is drawn
// inside it whatever its direction.
void Line::place()
{
    setGeometry(QRect(m_p1, m_p2).normalized());
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_color, 1));
    const QPoint origin = geometry().topLeft();
    p.drawLine(m_p1 - origin, m_p2 - origin);
}

} // namespace ui
