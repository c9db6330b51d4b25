#pragma once

class QWidget;

namespace ui {

class Form;

// Called once a modal window stands open, from inside its wait; tests use it to drive the
// window and to close it. Without a hook the window waits for the operator.
class ModalHook {
public:
    virtual ~ModalHook() = default;
    virtual void opened(Form &window) = 0;
};

void setModalHook(ModalHook *hook);
ModalHook *modalHook();

// Loads the window if needed, shows it modally over its owner and returns once it has closed.
void showModal(Form &window, QWidget *owner);
// Loads the window if needed, shows it beside the others and brings it to the front.
void showModeless(Form &window, QWidget *owner = nullptr);

// The property that marks a window shown through showModal (the test watchdog lets such
// windows be; any other modal window is a stray one).
inline constexpr char kModalServiceProperty[] = "tavrino_modal";

} // namespace ui
