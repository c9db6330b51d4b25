#pragma once

// Creating the classes of the Tavrino libraries by their registered names, and calling them by
// name. Link the library componentclient; the libraries themselves are loaded at run time.
//
//   component::Library("/path/libBrenmark.so.1").registerServer();   // once per user
//   component::Object list = component::CreateObject("Brenmark.Customers");
//   list.call("GetAll");
//   component::Object first = list.call("Item", {1}).value<component::Object>();
//   QString name = first.get("Name").toString();
//   auto early = component::CreateObject<Brenmark::_Customers>("Brenmark.Customers");
//
// Every failure throws component::Error.

#include "component.h"

#include <QJsonObject>
#include <QVariant>
#include <QVariantList>

namespace component {

// The error numbers of failed calls by name and of failed creation.
namespace CallErr {
constexpr qint32 TypeMismatch = 13;           // an argument of another type
constexpr qint32 ObjectNotSet = 91;           // a call on no object
constexpr qint32 CannotCreateObject = 429;    // a class that is not registered or not creatable
constexpr qint32 MemberNotSupported = 438;    // no member of that name and number of arguments
} // namespace CallErr

// A library file opened by its path, with its four entry points. The file stays loaded while
// the object lives.
class Library {
public:
    explicit Library(const QString &path);
    ~Library();
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;

    Result registerServer() const;
    Result unregisterServer() const;
    Result canUnloadNow() const;
    // The class factory of a class, or an error.
    Ref<ClassFactory> classObject(const QUuid &clsid) const;

private:
    void *m_handle = nullptr;
    void *m_entry[4] = {};
};

// The per-user registry: $XDG_CONFIG_HOME/components/registry.json (~/.config/... by default).
QString registryFile();

// What the registry holds of a class registered under its name.
struct Registration {
    QUuid clsid;
    QString library;
    QString interface;
};
// Throws CannotCreateObject when the name is not registered.
Registration findClass(const QString &progId);
// The type description a library registered (empty when it is not registered).
QJsonObject typeDescription(const QString &libraryName);

// A reference to an object, called by name through its interface's meta-object.
class Object {
public:
    Object() = default;
    explicit Object(Ref<Dispatch> object) : m_object(std::move(object)) {}

    Dispatch *dispatch() const { return m_object.get(); }
    explicit operator bool() const { return bool(m_object); }
    // The object's interface T, or nothing.
    template <class T>
    Ref<T> as() const
    {
        return query<T>(m_object.get());
    }

    // Calls the member with those arguments; an object comes back as an Object.
    QVariant call(const char *member, const QVariantList &arguments = {}) const;
    // The same, giving back in arguments what the member wrote into those it takes by reference.
    QVariant invoke(const char *member, QVariantList &arguments) const;
    // A property's value, and a new one (through its setter, "set" and the name).
    QVariant get(const char *property) const { return call(property); }
    void set(const char *property, const QVariant &value) const;

private:
    Ref<Dispatch> m_object;
};

// A new object of a registered class, its library loaded when needed.
Object CreateObject(const QString &progId);
template <class T>
Ref<T> CreateObject(const QString &progId)
{
    Ref<T> object = CreateObject(progId).as<T>();
    if (!object)
        throw Error(CallErr::CannotCreateObject, progId + QStringLiteral(": 不支持该接口"));
    return object;
}
// Closes the libraries that CreateObject loaded and whose objects are all gone.
void FreeUnusedLibraries();

} // namespace component

Q_DECLARE_METATYPE(component::Object)
