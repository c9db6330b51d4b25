/*
 * Turns any exception into an AppError shown in the given style: AppError as it is, a
 * std::exception or anything else as an unspecified error. The outer catch keeps the noexcept
 * promise if showing fails.
 */
#include "guard.h"

#include "apperror.h"

#include <QString>

namespace ui {

void reportUnexpected(std::exception_ptr error, const BoxStyle &style) noexcept
{
    try {
        try {
            std::rethrow_exception(error);
        } catch (const db::AppError &e) {
            ShowError(e, style);
        } catch (const std::exception &e) {
            ShowError(db::unspecifiedError(e), style);
        } catch (...) {
            ShowError(db::unspecifiedError(), style);
        }
    } catch (...) {
        // Nothing is left to report to.
    }
}

} // namespace ui
