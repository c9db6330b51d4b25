#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

// Buttons whose caption, where the style would cut it off, is fitted into the button instead
// (see fitLine): an option button of the design's 12 pixels, a picture button showing its
// caption. A caption that fits is drawn by the style as always.
class PushButton : public QPushButton {
public:
    explicit PushButton(const QString &caption, QWidget *parent = nullptr) : QPushButton(caption, parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

class OptionButton : public QRadioButton {
public:
    explicit OptionButton(const QString &caption, QWidget *parent = nullptr) : QRadioButton(caption, parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

class CheckBox : public QCheckBox {
public:
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr) : QCheckBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
