#pragma once

#include <QGroupBox>

namespace ui {

// A frame: an etched border with its caption on the top edge. Controls inside keep their
// places from the frame's top left; the caption is drawn in the band above them, and the
// border runs through the middle of the caption.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

    // Without a border only the controls inside show.
    void setBorder(bool on);
    bool hasBorder() const { return m_border; }
    // Height in pixels of the band the caption takes at the top.
    int captionBand() const;
    // The caption's colour alone: the controls inside keep their own.
    void setCaptionColor(const QColor &color);
    QColor captionColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_border = true;
    QColor m_captionColor;
};

} // namespace ui
