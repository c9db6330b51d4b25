#include "guard.h"

#include "apperror.h"
#include "msgbox.h"
#include "pointer.h"

#include <QString>

namespace ui {

void reportUnexpected(std::exception_ptr error, GuardKind kind) noexcept
{
    try {
        QString text;
        try {
            std::rethrow_exception(error);
        } catch (const db::AppError &e) {
            text = e.display();
        } catch (const std::exception &e) {
            const QString what = QString::fromUtf8(e.what());
            text = db::AppError(db::RuntimeErr::GenericFailure, what.isEmpty() ? QStringLiteral("未指定的错误") : what).display();
        } catch (...) {
            text = db::AppError(db::RuntimeErr::GenericFailure, QStringLiteral("未指定的错误")).display();
        }
        setMousePointer(MousePointer::Default);
        if (kind == GuardKind::Load)
            MsgBox(text, MsgButtons::OkOnly, MsgIcon::Information, kTitleTip);
        else
            MsgBox(text, MsgButtons::OkOnly, MsgIcon::Critical, kTitleWarn);
    } catch (...) {
        // Nothing is left to report to.
    }
}

} // namespace ui
