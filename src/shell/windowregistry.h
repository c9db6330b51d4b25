#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace ui {
class Form;
}

namespace shell {

// Every window that is opened from outside its own subsystem, by name: the main window opens
// those of its menus and tool bar, and a query window opens the viewer of one saved document
// without knowing the subsystem that builds it. Each subsystem registers its windows as it is
// built, through registerWindow<Window>; the main window disables the items of windows that
// are not registered.
enum class OpenMode { Modal, Modeless };

// Shows the saved document of that number in its viewer, modally over owner.
using DocumentOpener = std::function<void(QWidget *owner, qint32 id)>;

struct WindowEntry {
    // Makes the window, unloaded; whoever opens it owns it while it is open.
    std::function<ui::Form *(QWidget *owner)> create;
    OpenMode mode = OpenMode::Modal;
    // Set for the viewer of one saved document only.
    DocumentOpener showDocument;
};

void registerWindow(const QString &name, WindowEntry entry);

// The one way a subsystem registers a window: its class, the name it answers to and, for a
// document viewer, how it shows a document by its number.
template <class Window>
void registerWindow(const QString &name, OpenMode mode = OpenMode::Modal, DocumentOpener showDocument = {})
{
    registerWindow(name, WindowEntry{[](QWidget *owner) -> ui::Form * { return new Window(owner); }, mode,
                                     std::move(showDocument)});
}

bool isWindowRegistered(const QString &name);
const WindowEntry *windowEntry(const QString &name);
// The names of every registered window, sorted.
QStringList registeredWindows();

// Shows the document of that number in the registered viewer of that name; does nothing when no
// such viewer is registered.
void showDocument(const QString &viewer, QWidget *owner, qint32 id);

} // namespace shell
