#pragma once

// How both sides of the start-up bench say that their window stands: once the window is
// visible and exposed, one line "shown" on standard output.
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>

inline void sayShownWhenExposed(QWidget &window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("shown\n");
    std::fflush(stdout);
}
