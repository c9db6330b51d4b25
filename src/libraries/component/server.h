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

// The reference count of an object of a library, which counts among the library's live
// objects while it exists; Self is the class deleted with the last reference. Objects are used
// on the thread that created them, so the count needs no lock.
template <class Self, class Base>
class Counted : public Base {
public:
    Counted() { objectCreated(); }
    Counted(const Counted &) = delete;
    Counted &operator=(const Counted &) = delete;

    quint32 AddRef() override { return ++m_refs; }
    quint32 Release() override
    {
        const quint32 left = --m_refs;
        if (left == 0)
            delete static_cast<Self *>(this);
        return left;
    }

protected:
    ~Counted() { objectDestroyed(); }
    // Hands the object out as `as` (one of its interfaces), or answers that it has none.
    Result handOut(void **object, void *as)
    {
        if (!object)
            return Results::InvalidPointer;
        *object = as;
        if (!as)
            return Results::NoInterface;
        AddRef();
        return Results::Ok;
    }

private:
    quint32 m_refs = 1;
};

// Every object a library hands out: its default interface I, which is also its Dispatch.
template <class I>
class Object : public Counted<Object<I>, I> {
public:
    Result QueryInterface(const QUuid &iid, void **object) override
    {
        void *as = nullptr;
        if (iid == iidOf<I>() || iid == iidOf<Dispatch>())
            as = static_cast<I *>(this);
        else if (iid == iidOf<Unknown>())
            as = static_cast<Unknown *>(this);
        return this->handOut(object, as);
    }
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
