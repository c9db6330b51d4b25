/*
 * Holds a component library's own entry points and builds them from its LibraryEntry and the Qt
 * meta-objects of its interfaces. registerServer writes one Interface entry per class, plus
 * Classes and CLSID entries for creatable classes, and one TypeLib entry with a JSON description
 * of every member and enumeration. unregisterServer removes the same keys. getClassObject finds a
 * creatable class by recomputing classId and hands out a Factory that makes objects through the
 * entry's create function. g_alive counts live objects and server locks, and canUnloadNow reports
 * Ok only at zero. Lookups rely on nameId giving the same identifier for the same name at
 * registration and at creation.
 */
#include "server.h"

#include "registry.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QMetaEnum>
#include <QMetaMethod>
#include <dlfcn.h>

namespace component::server {

namespace {

// Raised by objectCreated and lowered by objectDestroyed from any thread, hence atomic; LockServer
// moves it too.
std::atomic<int> g_alive{0};

QString braced(const QUuid &id)
{
    return id.toString(QUuid::WithBraces);
}

// "Brenmark::_Customers" is the interface "_Customers" of "Brenmark".
QString shortName(const QMetaObject &interface)
{
    // Without a namespace lastIndexOf gives -1 and mid(0) keeps the whole name.
    const QString name = QString::fromLatin1(interface.className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// The file of the library this code is linked into, as the loader found it.
QString libraryPath()
{
    // dladdr on a function of this library names the file it was mapped from; an unresolved or
    // vanished file yields an empty path, which makes registration fail.
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&registerServer), &info) || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

// Class factory for one creatable class; m_create is the ClassEntry's create function.
class Factory final : public Counted<Factory, ClassFactory> {
public:
    explicit Factory(Dispatch *(*create)()) : m_create(create) {}

    // Answers only Unknown and ClassFactory; any other iid hands out null through handOut.
    Result QueryInterface(const QUuid &iid, void **object) override
    {
        const bool known = iid == iidOf<Unknown>() || iid == iidOf<ClassFactory>();
        return handOut(object, known ? static_cast<ClassFactory *>(this) : nullptr);
    }

    // Aggregation is refused and exceptions from m_create become Failed. Release drops the
    // reference from m_create, leaving the caller with only what QueryInterface handed out; on a
    // failed query the caller gets nothing.
    Result CreateInstance(Unknown *outer, const QUuid &iid, void **object) override
    {
        if (!object)
            return Results::InvalidPointer;
        *object = nullptr;
        if (outer)
            return Results::NoAggregation;
        Dispatch *created = nullptr;
        try {
            created = m_create();
        } catch (...) {
            return Results::Failed;
        }
        const Result result = created->QueryInterface(iid, object);
        created->Release();
        return result;
    }
    // A lock counts as a live object, so canUnloadNow answers False until each lock is matched by
    // an unlock.
    Result LockServer(bool lock) override
    {
        lock ? objectCreated() : objectDestroyed();
        return Results::Ok;
    }

private:
    Dispatch *(*m_create)();
};

// A setter "setX" writes the property X (or x); the rest of its name when there is none.
QString writtenProperty(const QMetaObject &interface, const QString &setter)
{
    // "setOrderDate" gives "OrderDate" when that property exists, else "orderDate" if that one
    // does, else "OrderDate" unchanged.
    QString name = setter.mid(3);
    if (interface.indexOfProperty(name.toLatin1().constData()) < 0) {
        const QString lowered = name.left(1).toLower() + name.mid(1);
        if (interface.indexOfProperty(lowered.toLatin1().constData()) >= 0)
            name = lowered;
    }
    return name;
}

// Kind is "set" for a one-argument setter taking an object pointer, "let" for one taking a value,
// "get" for a no-argument method named as a property, and "method" otherwise; the interface's
// DefaultMember class info marks one member as Default.
QJsonObject describeMember(const QMetaObject &interface, const QMetaMethod &method)
{
    const QString name = QString::fromLatin1(method.name());
    QJsonObject member{{QStringLiteral("Name"), name}, {QStringLiteral("Kind"), QStringLiteral("method")},
                       {QStringLiteral("Type"), QString::fromLatin1(method.typeName())}};
    if (name.size() > 3 && name.startsWith(QLatin1String("set")) && name.at(3).isUpper() && method.parameterCount() == 1) {
        const bool object = method.parameterTypeName(0).endsWith('*');
        member[QStringLiteral("Name")] = writtenProperty(interface, name);
        member[QStringLiteral("Kind")] = object ? QStringLiteral("set") : QStringLiteral("let");
    } else if (method.parameterCount() == 0 && interface.indexOfProperty(method.name().constData()) >= 0) {
        member[QStringLiteral("Kind")] = QStringLiteral("get");
    }
    const int info = interface.indexOfClassInfo("DefaultMember");
    if (info >= 0 && name == QLatin1String(interface.classInfo(info).value()))
        member[QStringLiteral("Default")] = true;
    QJsonArray arguments;
    const QList<QByteArray> names = method.parameterNames();
    for (int i = 0; i < method.parameterCount(); ++i) {
        QByteArray type = method.parameterTypeName(i);
        const bool byRef = type.endsWith('&');
        if (byRef)
            type.chop(1);
        // An unnamed parameter gets an empty name from names.value, and "&" is stripped from the
        // type and reported as ByRef.
        arguments.append(QJsonObject{{QStringLiteral("Name"), QString::fromLatin1(names.value(i))},
                                     {QStringLiteral("Type"), QString::fromLatin1(type)},
                                     {QStringLiteral("ByRef"), byRef}});
    }
    member[QStringLiteral("Arguments")] = arguments;
    return member;
}

} // namespace

void objectCreated()
{
    ++g_alive;
}

void objectDestroyed()
{
    --g_alive;
}

Result canUnloadNow()
{
    return g_alive.load() == 0 ? Results::Ok : Results::False;
}

// The string is the library's name, a dot and the class's name, the same text entriesOf writes as
// the ProgID.
QUuid classId(const LibraryEntry &library, const ClassEntry &entry)
{
    return nameId(QString::fromLatin1(library.name) + QLatin1Char('.') + QString::fromLatin1(entry.name));
}

// "Brenmark::_Customers" becomes "Brenmark._Customers" before nameId.
QUuid interfaceId(const QMetaObject &interface)
{
    return nameId(QString::fromLatin1(interface.className()).replace(QStringLiteral("::"), QStringLiteral(".")));
}

QJsonObject typeDescription(const LibraryEntry &library)
{
    QJsonArray classes;
    for (const ClassEntry &entry : library.classes) {
        const QMetaObject &interface = *entry.interface;
        QJsonArray members;
        // Starting at methodOffset lists only the interface's own members, not those of its base
        // classes.
        for (int i = interface.methodOffset(); i < interface.methodCount(); ++i) {
            const QMetaMethod method = interface.method(i);
            // A default argument adds a shorter copy of its method: one member all the same.
            if (!(method.attributes() & QMetaMethod::Cloned))
                members.append(describeMember(interface, method));
        }
        QJsonObject description{{QStringLiteral("Name"), QString::fromLatin1(entry.name)},
                                {QStringLiteral("Creatable"), entry.create != nullptr},
                                {QStringLiteral("Interface"), shortName(interface)},
                                {QStringLiteral("IID"), braced(interfaceId(interface))},
                                {QStringLiteral("Members"), members}};
        // Only classes with a create function get a CLSID; the others are described with Creatable
        // false.
        if (entry.create)
            description[QStringLiteral("CLSID")] = braced(classId(library, entry));
        classes.append(description);
    }
    QJsonArray enumerations;
    // The enumerations come from the library's enumerations meta-object, its own enumerators only.
    const QMetaObject &space = *library.enumerations;
    for (int i = space.enumeratorOffset(); i < space.enumeratorCount(); ++i) {
        const QMetaEnum e = space.enumerator(i);
        QJsonArray values;
        for (int k = 0; k < e.keyCount(); ++k)
            values.append(QJsonObject{{QStringLiteral("Name"), QString::fromLatin1(e.key(k))}, {QStringLiteral("Value"), e.value(k)}});
        enumerations.append(QJsonObject{{QStringLiteral("Name"), QString::fromLatin1(e.name())}, {QStringLiteral("Members"), values}});
    }
    return QJsonObject{{QStringLiteral("Name"), QString::fromLatin1(library.name)},
                       {QStringLiteral("Version"), QString::fromLatin1(library.version)},
                       {QStringLiteral("Classes"), classes},
                       {QStringLiteral("Enumerations"), enumerations}};
}

namespace {

// The entries registration writes: section -> key -> value.
using Entries = QList<std::tuple<QString, QString, QJsonObject>>;

// The same list drives registration and removal, so unregistering deletes exactly the keys
// registration wrote. A class without a create function gets only its Interface entry, and can
// then be reached through another object but never created by name.
Entries entriesOf(const LibraryEntry &library, const QString &path)
{
    const QString libId = braced(nameId(QString::fromLatin1(library.name)));
    Entries entries;
    for (const ClassEntry &entry : library.classes) {
        const QString iid = braced(interfaceId(*entry.interface));
        const QString interface = shortName(*entry.interface);
        entries.append({QStringLiteral("Interface"), iid,
                        QJsonObject{{QStringLiteral("Name"), interface}, {QStringLiteral("TypeLib"), libId}}});
        if (!entry.create)
            continue;
        const QString progId = QString::fromLatin1(library.name) + QLatin1Char('.') + QString::fromLatin1(entry.name);
        const QString clsid = braced(classId(library, entry));
        entries.append({QStringLiteral("Classes"), progId, QJsonObject{{QStringLiteral("CLSID"), clsid}}});
        entries.append({QStringLiteral("CLSID"), clsid,
                        QJsonObject{{QStringLiteral("ProgID"), progId},
                                    {QStringLiteral("InprocServer"), path},
                                    {QStringLiteral("ThreadingModel"), QStringLiteral("Apartment")},
                                    {QStringLiteral("Interface"), interface},
                                    {QStringLiteral("IID"), iid},
                                    {QStringLiteral("TypeLib"), libId}}});
    }
    entries.append({QStringLiteral("TypeLib"), libId,
                    QJsonObject{{QStringLiteral("Name"), QString::fromLatin1(library.name)},
                                {QStringLiteral("Version"), QString::fromLatin1(library.version)},
                                {QStringLiteral("Path"), path},
                                {QStringLiteral("Description"), typeDescription(library)}}});
    return entries;
}

// Writes (or, without a value, removes) each entry in its section.
bool writeEntries(const Entries &entries, bool remove)
{
    // Each section is read, edited and put back, since value() returns a copy; when removing, the
    // entry's value is ignored.
    return registry::update([&](QJsonObject &registry) {
        for (const auto &[section, key, value] : entries) {
            QJsonObject s = registry.value(section).toObject();
            if (remove)
                s.remove(key);
            else
                s.insert(key, value);
            registry.insert(section, s);
        }
    });
}

} // namespace

// Without a path nothing is written, as a CLSID entry without a library could not be loaded.
Result registerServer(const LibraryEntry &library)
{
    const QString path = libraryPath();
    if (path.isEmpty())
        return Results::RegistrationFailed;
    return writeEntries(entriesOf(library, path), false) ? Results::Ok : Results::RegistrationFailed;
}

Result unregisterServer(const LibraryEntry &library)
{
    // An empty path is allowed here, since removal uses only the keys.
    return writeEntries(entriesOf(library, libraryPath()), true) ? Results::Ok : Results::RegistrationFailed;
}

Result getClassObject(const LibraryEntry &library, const QUuid &clsid, const QUuid &iid, void **object)
{
    if (!object)
        return Results::InvalidPointer;
    *object = nullptr;
    // Classes without a create function never match, so a CLSID can only name a creatable class.
    for (const ClassEntry &entry : library.classes) {
        if (!entry.create || classId(library, entry) != clsid)
            continue;
        // The new Factory is released right after QueryInterface, so only the caller's reference
        // keeps it.
        auto *factory = new Factory(entry.create);
        const Result result = factory->QueryInterface(iid, object);
        factory->Release();
        return result;
    }
    // No creatable class of this library has that identifier.
    return Results::ClassNotAvailable;
}

} // namespace component::server
