/*
 * Keeps one flag for whether the wait cursor is set, so Qt's override-cursor stack is pushed at
 * most once and popped only when something was pushed. BusyPointer saves the pointer in force when
 * it is made and restores it when it is destroyed.
 */
#include "pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

namespace {
bool g_hourglass = false;
}

void setMousePointer(MousePointer pointer)
{
    const bool want = pointer == MousePointer::Hourglass;
    // Asking for the pointer already shown does nothing.
    if (want == g_hourglass)
        return;
    g_hourglass = want;
    if (want)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

MousePointer mousePointer()
{
    return g_hourglass ? MousePointer::Hourglass : MousePointer::Default;
}

} // namespace ui

namespace ui {

BusyPointer::BusyPointer()
    : m_before(mousePointer())
{
    setMousePointer(MousePointer::Hourglass);
}

BusyPointer::~BusyPointer()
{
    setMousePointer(m_before);
}

} // namespace ui
