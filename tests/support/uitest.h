#pragma once

#include "modal.h"
#include "msgbox.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace ui {
class Chart;
class Form;
}

namespace uitest {

struct ShownBox {
    QString text;
    ui::MsgButtons buttons;
    ui::MsgIcon icon;
    QString title;
};

// Stands in for message boxes while it lives: each box must be the next one the script
// expects, and gets the scripted answer. A box the script does not expect fails the running
// test and is answered with the button that changes nothing (Cancel, No, or OK); so does a
// box that was expected and never came, when the double goes.
class ScriptedMessages : public ui::MessageService {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;

    ScriptedMessages &expect(const QString &text, ui::MsgAnswer answer = ui::MsgAnswer::Ok);
    // Each box then takes the focus while it is shown, as a real one does, and gives it back.
    void setTakesFocus(bool on) { m_takesFocus = on; }
    const QList<ShownBox> &shown() const { return m_shown; }
    const ShownBox &last() const { return m_shown.last(); }
    // Expected boxes not shown yet.
    int pending() const { return int(m_script.size()); }

    ui::MsgAnswer show(const ui::MsgRequest &request) override;

private:
    struct Step {
        QString text;
        ui::MsgAnswer answer;
    };
    void takeFocus(const QString &text);

    ui::MessageService *m_previous;
    QList<Step> m_script;
    QList<ShownBox> m_shown;
    bool m_takesFocus = false;
};

// Drives the modal windows that open while it lives, in the order scripted. A window the
// script does not expect, or one its driver leaves open, fails the running test and is
// unloaded, so the test goes on instead of waiting; a window that was expected and never
// came fails the test when the double goes.
class ScriptedModals : public ui::ModalHook {
public:
    using Driver = std::function<void(ui::Form &)>;

    ScriptedModals();
    ~ScriptedModals() override;
    ScriptedModals(const ScriptedModals &) = delete;
    ScriptedModals &operator=(const ScriptedModals &) = delete;

    ScriptedModals &expect(const QString &windowName, Driver driver);
    const QStringList &seen() const { return m_seen; }
    int pending() const { return int(m_script.size()); }

    void opened(ui::Form &window) override;

private:
    struct Step {
        QString name;
        Driver driver;
    };
    ui::ModalHook *m_previous;
    QList<Step> m_script;
    QStringList m_seen;
};

// What every window test runs under: no box and no modal window unless a test scripts it,
// and any other modal window (one not opened through ui::showModal) fails and is closed.
class Environment : public QObject {
    Q_OBJECT
public:
    Environment();
    ~Environment() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<ScriptedModals> m_modals;
};

// Shows a window and waits until it is the active one, so that focus moves as it would.
bool showActive(QWidget *window);

// A click on a chart shown on screen, where the slice or point of the row and column is drawn.
void clickChart(ui::Chart &chart, int row, int column);
// A double-click on a chart shown on screen.
void doubleClickChart(ui::Chart &chart);

} // namespace uitest
