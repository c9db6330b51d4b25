#pragma once

#include <QLabel>

namespace ui {

// A label. An access key in its caption ("用户代码(&C)：") is shown underlined, and Alt with
// that key puts the focus on the next control of the tab order that can take it. A caption of
// one line is fitted into the label (see fitLine); a caption that wraps onto lines the label has
// room for keeps its lines.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString &caption, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
