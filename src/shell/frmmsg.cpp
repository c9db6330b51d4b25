#include "frmmsg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

frmMsg::frmMsg(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmMsg"));
    // A tool window stays out of the task bar; without a frame it has no control box and
    // cannot be moved, so it draws its caption bar itself.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setStartPosition(ui::StartPosition::CenterScreen);
    setCursor(Qt::WaitCursor);

    m_captionBar = new QLabel(client());
    m_captionBar->setObjectName(QStringLiteral("captionBar"));
    m_captionBar->setTextFormat(Qt::PlainText);
    m_captionBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_captionBar->setIndent(6);
    m_captionBar->setFont(ui::songti(9, true));
    ui::setBackColor(m_captionBar, ui::vbColor(ui::SysColor::Highlight));
    ui::setForeColor(m_captionBar, ui::vbColor(ui::SysColor::TitleBarText));

    setWindowTitle(QStringLiteral("正在执行,请稍候...."));
}

void frmMsg::formLoad()
{
    setClientSize(kWidth, kHeight);
}

// A message longer than the bar widens the window, within the screen, so that it reads whole.
void frmMsg::fitToMessage()
{
    const int need = m_captionBar->indent() * 2 + m_captionBar->fontMetrics().horizontalAdvance(windowTitle()) + 4;
    int width = std::max(ui::toPixels(kWidth), need);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    if (width == client()->width())
        return;
    const QPoint centre = frameGeometry().center();
    setClientSize(ui::toTwips(width), kHeight);
    if (isVisible()) {
        QRect r = frameGeometry();
        r.moveCenter(centre);
        move(r.topLeft());
    }
}

void frmMsg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        m_captionBar->setText(windowTitle());
        if (isLoaded())
            fitToMessage();
        if (isVisible())
            m_captionBar->repaint();
    }
    ui::Form::changeEvent(event);
}

void frmMsg::resizeEvent(QResizeEvent *event)
{
    ui::Form::resizeEvent(event);
    m_captionBar->setGeometry(client()->rect());
}

void frmMsg::setVisible(bool visible)
{
    ui::Form::setVisible(visible);
    if (visible) {
        repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}
