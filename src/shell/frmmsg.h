#pragma once

#include "form.h"

class QLabel;

// The busy window: its caption is the message, shown while a long job runs on the user
// interface thread. It is only a caption bar: no border to move it by, no buttons.
class frmMsg : public ui::Form {
    Q_OBJECT
public:
    explicit frmMsg(QWidget *owner = nullptr);

    // Shows at once: the job that follows keeps the event loop from painting it.
    void setVisible(bool visible) override;

protected:
    void formLoad() override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kWidth = 5000; // twips
    static constexpr int kHeight = 405;
    void fitToMessage();

    QLabel *m_captionBar;
};
