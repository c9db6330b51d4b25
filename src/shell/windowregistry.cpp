#include "windowregistry.h"

#include <QHash>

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
    names.sort();
    return names;
}

} // namespace shell
