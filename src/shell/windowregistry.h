#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace ui {
class Form;
}

namespace shell {

// The windows of the other subsystems that the main window opens, by name. A subsystem
// registers each window as it is built; the main window disables the items of windows that
// are not registered.
enum class OpenMode { Modal, Modeless };

struct WindowEntry {
    // Makes the window; the main window owns it while it is open.
    std::function<ui::Form *(QWidget *owner)> create;
    OpenMode mode = OpenMode::Modal;
};

void registerWindow(const QString &name, WindowEntry entry);
bool isWindowRegistered(const QString &name);
const WindowEntry *windowEntry(const QString &name);
// The names of the windows registered, in alphabetical order.
QStringList registeredWindows();

} // namespace shell
