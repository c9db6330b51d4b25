#pragma once

namespace ui {

enum class MousePointer { Default, Hourglass };

// The screen's mouse pointer. Setting the hourglass twice needs one reset only: it never stacks.
void setMousePointer(MousePointer pointer);
MousePointer mousePointer();

// The hourglass while it lives; on every way out the pointer goes back to what it was.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    MousePointer m_before;
};

} // namespace ui
