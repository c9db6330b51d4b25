/*
 * Test doubles for message boxes and modal windows, an application-wide event filter, and mouse
 * helpers for charts. ScriptedMessages and ScriptedModals each install themselves in their
 * constructor in place of the ui layer's current service, remember that service, and put it back
 * in their destructor. Each holds a first-in, first-out script that expect() fills and that show()
 * or opened() consumes. Any mismatch, and any step still left when the double is destroyed, fails
 * the running test. Environment owns one double of each kind and also checks every Show event for
 * modal windows that did not come through the modal service.
 */
#include "uitest.h"

#include "chart.h"
#include "form.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace uitest {

namespace {

// Formats a request as "[title] text" for failure messages. For example, title "A" and text "B"
// give "[A] B".
QString describe(const ui::MsgRequest &r)
{
    return QStringLiteral("[%1] %2").arg(r.title, r.text);
}

// Picks the answer that declines. OK-only boxes can only be answered Ok, yes/no boxes get No, and
// every other button set falls to Cancel.
ui::MsgAnswer harmlessAnswer(ui::MsgButtons buttons)
{
    switch (buttons) {
    case ui::MsgButtons::OkOnly: return ui::MsgAnswer::Ok;
    case ui::MsgButtons::YesNo: return ui::MsgAnswer::No;
    default: return ui::MsgAnswer::Cancel;
    }
}

} // namespace

// The current service is captured before it is replaced. Nested doubles therefore restore each
// other in reverse order of construction.
ScriptedMessages::ScriptedMessages()
    : m_previous(&ui::messageService())
{
    ui::setMessageService(this);
}

ScriptedMessages::~ScriptedMessages()
{
    // The previous service is restored before leftover steps are reported, so failure handling
    // does not reach this double, which is about to go.
    ui::setMessageService(m_previous);
    for (const Step &step : std::as_const(m_script))
        QTest::qFail(qPrintable(QStringLiteral("expected message box \"%1\" never came").arg(step.text)), __FILE__, __LINE__);
}

ScriptedMessages &ScriptedMessages::expect(const QString &text, ui::MsgAnswer answer)
{
    // Steps are appended here and show() takes them from the front, so boxes must come in the
    // order of the expect() calls. Returning *this lets calls chain.
    m_script.append(Step{text, answer});
    return *this;
}

// A stand-in box window: it becomes the active window, as a real box does, until it closes.
void ScriptedMessages::takeFocus(const QString &text)
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    QDialog box;
    box.setWindowTitle(text);
    auto *ok = new QPushButton(QStringLiteral("确定"), &box);
    ok->setFocus();
    box.show();
    box.activateWindow();
    // qFail records the failure but does not return from this function. The box is still hidden
    // and focus is still handed back.
    if (!QTest::qWaitForWindowActive(&box))
        QTest::qFail("the stand-in message box did not become active", __FILE__, __LINE__);
    box.hide();
    if (previous) {
        previous->activateWindow();
        // The focus goes back as far as the window manager lets it; a test checks it where it matters.
        (void)QTest::qWaitForWindowActive(previous);
    }
}

ui::MsgAnswer ScriptedMessages::show(const ui::MsgRequest &request)
{
    // Every request is recorded before any check, so shown() and last() include unexpected and
    // mismatched boxes too.
    m_shown.append(ShownBox{request.text, request.buttons, request.icon, request.title});
    // Focus is taken before the script is checked, so even an unexpected box moves focus as a real
    // one would.
    if (m_takesFocus)
        takeFocus(request.text);
    if (m_script.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box %1").arg(describe(request))), __FILE__, __LINE__);
        // The test is already failed; the harmless answer lets the code under test go on without
        // acting on the box.
        return harmlessAnswer(request.buttons);
    }
    // The expected step is consumed even when the text does not match. A later box is then
    // compared against the step after it.
    const Step step = m_script.takeFirst();
    if (step.text != request.text) {
        QTest::qFail(qPrintable(QStringLiteral("message box %1 shown where \"%2\" was expected")
                                    .arg(describe(request), step.text)),
                     __FILE__, __LINE__);
        return harmlessAnswer(request.buttons);
    }
    return step.answer;
}

// Mirrors ScriptedMessages: the current hook is kept and this double becomes the hook until
// destruction.
ScriptedModals::ScriptedModals()
    : m_previous(ui::modalHook())
{
    ui::setModalHook(this);
}

ScriptedModals::~ScriptedModals()
{
    ui::setModalHook(m_previous);
    for (const Step &step : std::as_const(m_script))
        QTest::qFail(qPrintable(QStringLiteral("expected modal window %1 never came").arg(step.name)), __FILE__, __LINE__);
}

ScriptedModals &ScriptedModals::expect(const QString &windowName, Driver driver)
{
    m_script.append(Step{windowName, std::move(driver)});
    return *this;
}

void ScriptedModals::opened(ui::Form &window)
{
    const QString name = window.objectName();
    // Every opened window's name is recorded, expected or not, so seen() shows the full sequence.
    m_seen.append(name);
    if (m_script.isEmpty() || m_script.first().name != name) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected modal window %1").arg(name)), __FILE__, __LINE__);
        // Unloading ends the modal window so the test does not wait forever on a window nobody
        // drives.
        window.Unload();
        return;
    }
    const Step step = m_script.takeFirst();
    // The driver may destroy the window. The QPointer lets the visibility check below skip a
    // window that is gone.
    QPointer<ui::Form> alive(&window);
    // Only std::exception is caught and turned into a failure. Other exception types still
    // propagate out of opened().
    try {
        step.driver(window);
    } catch (const std::exception &e) {
        QTest::qFail(qPrintable(QStringLiteral("driver of %1 threw: %2").arg(name, QString::fromUtf8(e.what()))),
                     __FILE__, __LINE__);
    }
    // A driver must close its window. One still visible is reported and unloaded so the modal wait
    // returns.
    if (alive && alive->isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("modal window %1 left open").arg(name)), __FILE__, __LINE__);
        alive->Unload();
    }
}

Environment::Environment()
    : m_messages(std::make_unique<ScriptedMessages>()), m_modals(std::make_unique<ScriptedModals>())
{
    // Filtering on qApp sees events for every object in the application, so every window that gets
    // shown is checked.
    qApp->installEventFilter(this);
}

Environment::~Environment()
{
    qApp->removeEventFilter(this);
}

bool Environment::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // Windows opened through the modal service carry kModalServiceProperty. Any other visible
        // modal top-level window counts as stray.
        if (w->isWindow() && w->isModal() && !w->property(ui::kModalServiceProperty).toBool()) {
            QTest::qFail(qPrintable(QStringLiteral("stray modal window %1 (%2)").arg(w->objectName(), w->windowTitle())),
                         __FILE__, __LINE__);
            QPointer<QWidget> stray(w);
            // Closing is queued until the event loop next runs, not done inside the window's own
            // Show event. The QPointer guards against the window being deleted before then; a
            // QDialog is rejected so its exec() returns.
            QMetaObject::invokeMethod(
                qApp,
                [stray] {
                    if (auto *d = qobject_cast<QDialog *>(stray.data()))
                        d->reject();
                    else if (stray)
                        stray->close();
                },
                Qt::QueuedConnection);
        }
    }
    // The base class returns false here, so the Show event still reaches the window whether or not
    // it was stray.
    return QObject::eventFilter(watched, event);
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    // Returns false when the window system does not activate the window within QTest's timeout.
    return QTest::qWaitForWindowActive(window);
}

void clickChart(ui::Chart &chart, int row, int column)
{
    // Pending events are processed first, so the chart's layout and positionOf() reflect its
    // current geometry.
    QCoreApplication::processEvents();
    const QPoint at = chart.positionOf(row, column);
    QWidget *target = chart.childAt(at);
    // The click goes to the topmost child under the point. The point is converted from chart
    // coordinates into that child's own coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&chart, at));
}

void doubleClickChart(ui::Chart &chart)
{
    QCoreApplication::processEvents();
    // Double-clicks the centre of the first QGraphicsView's viewport found under the chart.
    QWidget *view = chart.findChild<QGraphicsView *>()->viewport();
    QTest::mouseDClick(view, Qt::LeftButton, {}, view->rect().center());
}

} // namespace uitest
