#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace ui {

// A line control: drawn from (X1, Y1) to (X2, Y2), in twips of its container. It has end
// points instead of a place and a size, and lets every mouse event through.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget *container);

    int X1() const { return toTwipsX(m_p1); }
    int Y1() const { return toTwipsY(m_p1); }
    int X2() const { return toTwipsX(m_p2); }
    int Y2() const { return toTwipsY(m_p2); }
    void setX1(double twips);
    void setY1(double twips);
    void setX2(double twips);
    void setY2(double twips);
    void setEnds(double x1, double y1, double x2, double y2);

    void setBorderColor(const QColor &color);
    QColor borderColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    static int toTwipsX(const QPoint &p);
    static int toTwipsY(const QPoint &p);
    void place();

    QPoint m_p1;
    QPoint m_p2;
    QColor m_color = Qt::black;
};

} // namespace ui
