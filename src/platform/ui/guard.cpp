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
            const QString what = QString::fromUtf8(e.what());
            ShowError(db::AppError(db::RuntimeErr::GenericFailure, what.isEmpty() ? QStringLiteral("未指定的错误") : what),
                      style);
        } catch (...) {
            ShowError(db::AppError(db::RuntimeErr::GenericFailure, QStringLiteral("未指定的错误")), style);
        }
    } catch (...) {
        // Nothing is left to report to.
    }
}

} // namespace ui
