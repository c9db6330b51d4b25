#pragma once

// The server half of the component model, shared by the libraries: their class tables, the
// four entry points' work, the type description, and the reference counting of their objects.

#include "component.h"

#include <QJsonObject>
#include <QList>
#include <atomic>
#include <type_traits>

namespace component::server {

// One class of a library.
struct ClassEntry {
    const char *name;              // registered as "<library>.<name>"
    const QMetaObject *interface;  // its default interface
    Dispatch *(*create)();         // null for a class that is only handed out
};

struct LibraryEntry {
    const char *name;
    const char *version;
    const QMetaObject *enumerations; // the library's namespace
    QList<ClassEntry> classes;
};

QUuid classId(const LibraryEntry &library, const ClassEntry &entry);
QUuid interfaceId(const QMetaObject &interface);
// Classes with their members in slot order (arguments with their names and whether they are
// passed by reference) and the enumerations with their values.
QJsonObject typeDescription(const LibraryEntry &library);

Result registerServer(const LibraryEntry &library);
Result unregisterServer(const LibraryEntry &library);
Result getClassObject(const LibraryEntry &library, const QUuid &clsid, const QUuid &iid, void **object);
Result canUnloadNow();

// Objects alive and locks held; the library may be unloaded when both are none.
void objectCreated();
void objectDestroyed();

// Reference counting and interface lookup of every object a library hands out. Objects are
// used on the thread that created them, so the count needs no lock.
template <class I>
class Object : public I {
public:
    Object() { objectCreated(); }
    ~Object() override { objectDestroyed(); }
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    Result QueryInterface(const QUuid &iid, void **object) override
    {
        if (!object)
            return Results::InvalidPointer;
        if (iid == iidOf<I>() || iid == iidOf<Dispatch>())
            *object = static_cast<I *>(this);
        else if (iid == iidOf<Unknown>())
            *object = static_cast<Unknown *>(this);
        else {
            *object = nullptr;
            return Results::NoInterface;
        }
        AddRef();
        return Results::Ok;
    }
    quint32 AddRef() override { return ++m_refs; }
    quint32 Release() override
    {
        const quint32 left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

private:
    quint32 m_refs = 1;
};

} // namespace component::server

// The four entry points of a library, over its class table; the only symbols it exports.
#define COMPONENT_SERVER_ENTRY_POINTS(library) \
    extern "C" { \
    component::Result DllRegisterServer() { return component::server::registerServer(library); } \
    component::Result DllUnregisterServer() { return component::server::unregisterServer(library); } \
    component::Result DllGetClassObject(const QUuid &clsid, const QUuid &iid, void **object) \
    { \
        return component::server::getClassObject(library, clsid, iid, object); \
    } \
    component::Result DllCanUnloadNow() { return component::server::canUnloadNow(); } \
    }
