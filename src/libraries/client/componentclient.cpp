/*
 * Lets a program create objects from shared libraries listed in the per-user registry and call
 * their members by name through Qt's meta-object system. CreateObject finds a registered name's
 * class identifier and library path with findClass, then loads the library through loaded().
 * loaded() keeps one Library per path in g_loaded, shared by all threads under g_loadedLock. The
 * class factory from the library's DllGetClassObject then creates the object as a Dispatch.
 * Object::invoke finds a member by name and argument count, stores each argument in a Slot of the
 * member's own type, calls qt_metacall, and copies by-reference values back. FreeUnusedLibraries
 * drops cached libraries that report they can be unloaded.
 */
#include "componentclient.h"

#include "registry.h"

#include <QFile>
#include <QHash>
#include <QMetaMethod>
#include <QMutex>
#include <dlfcn.h>
#include <memory>
#include <vector>

namespace component {

namespace {

// Every error in this file ends here by throwing Error with a CallErr number, so none of the
// callers returns on failure.
[[noreturn]] void fail(qint32 number, const QString &description)
{
    throw Error(number, description);
}

[[noreturn]] void failTypeMismatch()
{
    fail(CallErr::TypeMismatch, QStringLiteral("类型不匹配"));
}

// These indices must follow the order of kEntryPoints, since Library stores each symbol in m_entry
// at the same index and the calls below cast by index.
enum Entry { Register, Unregister, GetClassObject, CanUnloadNow };
// Library requires all four symbols; one missing makes the load fail.
const char *const kEntryPoints[] = {"DllRegisterServer", "DllUnregisterServer", "DllGetClassObject", "DllCanUnloadNow"};
using Plain = Result (*)();
using ClassObject = Result (*)(const QUuid &clsid, const QUuid &iid, void **object);

// The braced form is the one used for keys in the registry file and in error messages.
QString braced(const QUuid &id)
{
    return id.toString(QUuid::WithBraces);
}

// The libraries CreateObject loaded, by path; shared by every thread of the program.
QMutex g_loadedLock;
QHash<QString, std::shared_ptr<Library>> g_loaded;

// The entry is made on first request while the lock is held, so two threads asking for one path
// share one Library instead of opening it twice.
std::shared_ptr<Library> loaded(const QString &path)
{
    QMutexLocker locker(&g_loadedLock);
    auto &library = g_loaded[path];
    if (!library)
        library = std::make_shared<Library>(path);
    return library;
}

// Whether an object's class is, or derives from, the named interface.
bool implements(const QMetaObject *meta, const QByteArray &className)
{
    // Walks up the superclass chain comparing full names, so "Brenmark::_Customer" only matches a
    // class whose own name or an ancestor's is written exactly that way, namespace included.
    for (; meta; meta = meta->superClass())
        if (className == meta->className())
            return true;
    return false;
}

// The storage of one argument or result of a call by name, in the member's own type.
class Slot {
public:
    // Slots are not copyable because each owns m_data and destroys it once; invoke keeps them
    // behind unique_ptr so the addresses passed in argv stay fixed while the vector grows.
    Slot() = default;
    Slot(const Slot &) = delete;
    Slot &operator=(const Slot &) = delete;
    ~Slot()
    {
        if (m_data)
            m_type.destroy(m_data);
    }

    // An interface pointer: its address is the object's, as every interface derives from
    // Dispatch alone and Dispatch from QObject first.
    void setObject(QObject *object) { m_object = object; }
    // A null copy default-constructs the value, which invoke uses to make room for a non-pointer
    // result.
    void setValue(QMetaType type, const void *copy)
    {
        m_type = type;
        m_data = type.create(copy);
    }
    // With no value stored, the address of m_object itself is handed out, so qt_metacall reads or
    // writes the interface pointer there.
    void *address() { return m_data ? m_data : static_cast<void *>(&m_object); }
    // A QVariant parameter or result comes back as that QVariant, not wrapped in another; an
    // object slot becomes an Object, holding null if nothing was written.
    QVariant value() const
    {
        if (m_data && m_type == QMetaType::fromType<QVariant>())
            return *static_cast<const QVariant *>(m_data);
        if (m_data)
            return QVariant(m_type, m_data);
        auto *d = reinterpret_cast<Dispatch *>(m_object);
        return QVariant::fromValue(Object(Ref<Dispatch>(d)));
    }

private:
    QMetaType m_type;
    void *m_data = nullptr;
    QObject *m_object = nullptr;
};

// The type of a parameter or result as written in its member, without "&".
QByteArray baseType(QByteArray name, bool *byRef = nullptr)
{
    // For example "QDate&" gives "QDate" with byRef true, and "Brenmark::_Customer*&" gives
    // "Brenmark::_Customer*", which is then treated as an object.
    const bool ref = name.endsWith('&');
    if (ref)
        name.chop(1);
    if (byRef)
        *byRef = ref;
    return name;
}

// Fills one argument slot: object parameters take an Object or an invalid QVariant (a null object)
// and must implement the named interface, QVariant parameters take the argument whole, and every
// other type is converted.
void fillArgument(Slot &slot, const QMetaMethod &method, int index, const QVariant &argument)
{
    bool byRef = false;
    const QByteArray type = baseType(method.parameterTypeName(index), &byRef);
    if (type.endsWith('*')) {
        QObject *object = nullptr;
        if (argument.metaType() == QMetaType::fromType<Object>())
            object = argument.value<Object>().dispatch();
        else if (argument.isValid())
            failTypeMismatch();
        if (object && !implements(object->metaObject(), type.chopped(1)))
            failTypeMismatch();
        slot.setObject(object);
        return;
    }
    if (type == "QVariant") {
        slot.setValue(QMetaType::fromType<QVariant>(), &argument);
        return;
    }
    // A type taken by reference is known by its name only; an enumeration that is not
    // registered goes as its 32-bit value.
    QMetaType meta = byRef ? QMetaType::fromName(type) : method.parameterMetaType(index);
    if (!meta.isValid())
        meta = QMetaType::fromType<qint32>();
    // The conversion works on a copy so the caller's argument keeps its type; for example a
    // QString "12" converts to qint32, while text that cannot convert raises a type mismatch.
    QVariant converted = argument;
    if (converted.metaType() != meta && !converted.convert(meta))
        failTypeMismatch();
    slot.setValue(meta, converted.constData());
}

} // namespace

// RTLD_NOW resolves all symbols at load, so a broken library fails here rather than mid-call, and
// RTLD_LOCAL keeps each library's entry points from clashing with another's.
Library::Library(const QString &path)
{
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        fail(CallErr::CannotCreateObject, QString::fromLocal8Bit(dlerror()));
    // The handle is closed before throwing because a constructor that throws never runs the
    // destructor.
    for (int i = 0; i < 4; ++i) {
        m_entry[i] = dlsym(m_handle, kEntryPoints[i]);
        if (!m_entry[i]) {
            dlclose(m_handle);
            fail(CallErr::CannotCreateObject, path + QStringLiteral(": ") + QString::fromLatin1(kEntryPoints[i]));
        }
    }
}

Library::~Library()
{
    dlclose(m_handle);
}

Result Library::registerServer() const
{
    return reinterpret_cast<Plain>(m_entry[Register])();
}

Result Library::unregisterServer() const
{
    return reinterpret_cast<Plain>(m_entry[Unregister])();
}

Result Library::canUnloadNow() const
{
    return reinterpret_cast<Plain>(m_entry[CanUnloadNow])();
}

// Asks the library for its ClassFactory interface; a failing Result becomes the error number of
// the thrown Error.
Ref<ClassFactory> Library::classObject(const QUuid &clsid) const
{
    void *factory = nullptr;
    const Result result = reinterpret_cast<ClassObject>(m_entry[GetClassObject])(clsid, iidOf<ClassFactory>(), &factory);
    if (result != Results::Ok)
        fail(result, QStringLiteral("部件不能创建对象 ") + braced(clsid));
    return Ref<ClassFactory>(static_cast<ClassFactory *>(factory));
}

QString registryFile()
{
    return registry::file();
}

// Two lookups: Classes maps the name to a CLSID, and that CLSID's entry gives the library path. A
// gap anywhere reads as an empty string through the toObject and toString chain and ends in
// CannotCreateObject; Interface may be absent and comes back empty.
Registration findClass(const QString &progId)
{
    const QJsonObject registry = registry::read();
    const QString clsid = registry.value(QStringLiteral("Classes")).toObject().value(progId).toObject().value(QStringLiteral("CLSID")).toString();
    const QJsonObject entry = registry.value(QStringLiteral("CLSID")).toObject().value(clsid).toObject();
    const QString library = entry.value(QStringLiteral("InprocServer")).toString();
    if (clsid.isEmpty() || library.isEmpty())
        fail(CallErr::CannotCreateObject, QStringLiteral("部件不能创建对象: ") + progId);
    return {QUuid(clsid), library, entry.value(QStringLiteral("Interface")).toString()};
}

// The key is nameId of the library's name, braced, which is the same key server registration
// writes under TypeLib; an unregistered library gives an empty object.
QJsonObject typeDescription(const QString &libraryName)
{
    return registry::read()
        .value(QStringLiteral("TypeLib"))
        .toObject()
        .value(braced(nameId(libraryName)))
        .toObject()
        .value(QStringLiteral("Description"))
        .toObject();
}

// The library stays cached in g_loaded after this returns, so later objects from the same path
// reuse it without a new dlopen.
Object CreateObject(const QString &progId)
{
    const Registration registration = findClass(progId);
    const Ref<ClassFactory> factory = loaded(registration.library)->classObject(registration.clsid);
    void *object = nullptr;
    const Result result = factory->CreateInstance(nullptr, iidOf<Dispatch>(), &object);
    if (result != Results::Ok)
        fail(CallErr::CannotCreateObject, QStringLiteral("部件不能创建对象: ") + progId);
    return Object(Ref<Dispatch>(static_cast<Dispatch *>(object)));
}

// Each cached library is asked in turn; erase returns the next iterator, and removing the
// shared_ptr closes the library once no other holder is left.
void FreeUnusedLibraries()
{
    QMutexLocker locker(&g_loadedLock);
    for (auto it = g_loaded.begin(); it != g_loaded.end();)
        it = it.value()->canUnloadNow() == Results::Ok ? g_loaded.erase(it) : std::next(it);
}

// The arguments are copied so invoke can write by-reference results into the copy; callers of call
// never see them.
QVariant Object::call(const char *member, const QVariantList &arguments) const
{
    QVariantList copy = arguments;
    return invoke(member, copy);
}

QVariant Object::invoke(const char *member, QVariantList &arguments) const
{
    if (!m_object)
        fail(CallErr::ObjectNotSet, QStringLiteral("对象变量未设置"));
    QObject *object = m_object.get();
    const QMetaObject *meta = object->metaObject();
    // Only the members of the interfaces: none of QObject's.
    int index = -1;
    // Searches from the last method down, skipping QObject's own, and stops at the first plain
    // method with the same name and argument count, so a later declaration wins over an earlier
    // one with the same signature length.
    for (int i = meta->methodCount() - 1; i >= QObject::staticMetaObject.methodCount() && index < 0; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Method && m.name() == member && m.parameterCount() == arguments.size())
            index = i;
    }
    if (index < 0)
        fail(CallErr::MemberNotSupported, QStringLiteral("对象不支持该属性或方法: ") + QString::fromLatin1(member));
    const QMetaMethod method = meta->method(index);

    // argv follows Qt's layout: slot 0 holds the result (left null for void) and the arguments sit
    // at 1..n.
    std::vector<std::unique_ptr<Slot>> storage;
    std::vector<void *> argv(size_t(arguments.size()) + 1, nullptr);
    const QByteArray returned = method.typeName();
    if (returned != "void") {
        storage.push_back(std::make_unique<Slot>());
        // A pointer result gets no value storage, so its slot receives the interface pointer in
        // m_object.
        if (!returned.endsWith('*'))
            storage.back()->setValue(method.returnMetaType(), nullptr);
        argv[0] = storage.back()->address();
    }
    // first is 1 when a result slot exists and 0 for void, and it offsets argument slots in
    // storage.
    const size_t first = storage.size();
    for (int i = 0; i < arguments.size(); ++i) {
        storage.push_back(std::make_unique<Slot>());
        fillArgument(*storage.back(), method, i, arguments[i]);
        argv[size_t(i) + 1] = storage.back()->address();
    }
    object->qt_metacall(QMetaObject::InvokeMetaMethod, index, argv.data());
    for (int i = 0; i < arguments.size(); ++i) {
        bool byRef = false;
        const QByteArray type = baseType(method.parameterTypeName(i), &byRef);
        // Only by-reference non-object parameters are copied back; for example the qint32&
        // quantity of a stock Out call returns its written value in arguments[1].
        if (byRef && !type.endsWith('*'))
            arguments[i] = storage[first + size_t(i)]->value();
    }
    // A void member returns an invalid QVariant.
    if (first == 0)
        return {};
    // A returned interface is a new reference, which the Object takes over.
    return storage[0]->value();
}

// Builds the setter name by capitalising the property's first letter: "price" calls "setPrice"
// with the one value.
void Object::set(const char *property, const QVariant &value) const
{
    QByteArray setter = QByteArray("set") + property;
    setter[3] = QChar::toUpper(uchar(setter[3]));
    call(setter.constData(), {value});
}

} // namespace component
