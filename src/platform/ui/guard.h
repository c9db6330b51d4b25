#pragma once

#include <exception>

namespace ui {

// What a handler was doing when it failed: loading a window is reported as a note
// ("系统提示", information icon), any other handler as a failure ("系统警告", error icon).
enum class GuardKind { Event, Load };

// Shows "[" number "] " description of the exception and puts the pointer back to the default.
// Never throws.
void reportUnexpected(std::exception_ptr error, GuardKind kind = GuardKind::Event) noexcept;

// Runs a handler so that no exception leaves it: whatever it throws is shown, and the
// window stays usable.
template <class F>
void guard(F &&handler, GuardKind kind = GuardKind::Event) noexcept
{
    try {
        handler();
    } catch (...) {
        reportUnexpected(std::current_exception(), kind);
    }
}

} // namespace ui
