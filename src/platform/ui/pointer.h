#pragma once

namespace ui {

enum class MousePointer { Default, Hourglass };

// The screen's mouse pointer. Setting the hourglass twice needs one reset only: it never stacks.
void setMousePointer(MousePointer pointer);
MousePointer mousePointer();

} // namespace ui
