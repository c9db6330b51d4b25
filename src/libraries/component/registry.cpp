#include "registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace component::registry {

QString file()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/components/registry.json");
}

namespace {
// False for a file that is there but holds no registry: it is never written over.
bool readInto(const QString &path, QJsonObject *registry)
{
    QFile f(path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    *registry = doc.object();
    return doc.isObject();
}
} // namespace

QJsonObject read()
{
    QJsonObject registry;
    readInto(file(), &registry);
    return registry;
}

bool update(const std::function<void(QJsonObject &)> &edit)
{
    const QString path = file();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Two registrations at once must not lose each other's entries.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.lock())
        return false;
    QJsonObject registry;
    if (!readInto(path, &registry))
        return false;
    edit(registry);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QJsonDocument(registry).toJson());
    return out.commit();
}

} // namespace component::registry
