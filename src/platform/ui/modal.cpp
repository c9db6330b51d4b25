/*
 * Shows forms modally or modelessly after loading them and putting them under an owner. A single
 * global ModalHook gets to see each modal window once that window's event loop is running.
 */
#include "modal.h"

#include "form.h"

#include <QPointer>

namespace ui {

namespace {
ModalHook *g_hook = nullptr;

void setOwner(Form &window, QWidget *owner)
{
    // A null owner, or an owner that is already the parent, leaves the window alone. setParent is
    // passed the current flags so the window keeps its window kind.
    if (owner && window.parentWidget() != owner)
        window.setParent(owner, window.windowFlags());
}
} // namespace

void setModalHook(ModalHook *hook)
{
    g_hook = hook;
}

ModalHook *modalHook()
{
    return g_hook;
}

void showModal(Form &window, QWidget *owner)
{
    window.Load();
    setOwner(window, owner);
    window.setProperty(kModalServiceProperty, true);
    if (g_hook) {
        QPointer<Form> w(&window);
        // The call is queued so it runs only after exec has started its loop. The QPointer and the
        // isVisible check skip the hook when the window has already been deleted or closed.
        QMetaObject::invokeMethod(
            &window,
            [w] {
                if (w && g_hook && w->isVisible())
                    g_hook->opened(*w);
            },
            Qt::QueuedConnection);
    }
    window.exec();
}

void showModeless(Form &window, QWidget *owner)
{
    window.Load();
    setOwner(window, owner);
    window.setWindowModality(Qt::NonModal);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace ui
