#pragma once

#include "msgbox.h"

#include <exception>

namespace ui {

// Shows the exception as "[" number "] " description in the given style, after putting the
// pointer back to the default. Never throws.
void reportUnexpected(std::exception_ptr error, const BoxStyle &style = kFailureNumbered) noexcept;

// Runs a handler so that no exception leaves it: whatever it throws is shown, and the
// window stays usable. Handlers fail as failures ("系统警告"); a window's load as its
// window says (Form::setLoadErrorStyle).
template <class F>
void guard(F &&handler, const BoxStyle &style = kFailureNumbered) noexcept
{
    try {
        handler();
    } catch (...) {
        reportUnexpected(std::current_exception(), style);
    }
}

} // namespace ui
