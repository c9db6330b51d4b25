/*
 * Keeps the window registry as one name-keyed hash, created on first use inside entries().
 * Registering a name again replaces its entry. Lookups return a pointer into the hash, or null.
 * showDocument calls a viewer only when it has an opener set.
 */
#include "windowregistry.h"

#include <QHash>

#include <algorithm>

namespace shell {

namespace {
QHash<QString, WindowEntry> &entries()
{
    static QHash<QString, WindowEntry> map;
    return map;
}
} // namespace

void registerWindow(const QString &name, WindowEntry entry)
{
    entries().insert(name, std::move(entry));
}

bool isWindowRegistered(const QString &name)
{
    return entries().contains(name);
}

const WindowEntry *windowEntry(const QString &name)
{
    auto it = entries().constFind(name);
    return it == entries().constEnd() ? nullptr : &it.value();
}

QStringList registeredWindows()
{
    QStringList names = entries().keys();
    // keys() comes back in the hash's own unspecified order, so sorting gives callers a stable
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

void showDocument(const QString &viewer, QWidget *owner, qint32 id)
{
    const WindowEntry *entry = windowEntry(viewer);
    if (entry && entry->showDocument)
        entry->showDocument(owner, id);
}

} // namespace shell
