#pragma once

// The component model of the Tavrino libraries on Linux, shared by the libraries and the
// programs that use them. A library exports four C entry points and nothing else:
//
//   Result DllRegisterServer();      writes its classes and type description to the registry
//   Result DllUnregisterServer();    removes exactly those entries
//   Result DllGetClassObject(const QUuid &clsid, const QUuid &iid, void **object);
//   Result DllCanUnloadNow();        Ok when none of its objects is alive, False otherwise
//
// Every object is reference counted (Unknown) and implements its class's default interface,
// an abstract QObject named after the class with a leading underscore ("_Customers"). The
// interface is dual: its members are pure virtual functions (early binding) and Q_INVOKABLE,
// so that its meta-object dispatches them by name. A member that fails throws Error.
// componentclient.h creates classes by their registered names.
//
// An interface's meta-object and type information live in its library alone: a client asks an
// object for an interface with QueryInterface (query below), never with qobject_cast,
// dynamic_cast or typeid, and a client built with UndefinedBehaviorSanitizer leaves out
// -fsanitize=vptr.

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUuid>
#include <exception>
#include <utility>

namespace component {

// The status of a call into a library, with the values of the component model of the platform
// the libraries were first written for.
using Result = qint32;
namespace Results {
constexpr Result Ok = 0;
constexpr Result False = 1;
constexpr Result NoInterface = qint32(0x80004002u);
constexpr Result InvalidPointer = qint32(0x80004003u);
constexpr Result Failed = qint32(0x80004005u);
constexpr Result NoAggregation = qint32(0x80040110u);
constexpr Result ClassNotAvailable = qint32(0x80040111u);
constexpr Result ClassNotRegistered = qint32(0x80040154u);
constexpr Result RegistrationFailed = qint32(0x80040201u);
} // namespace Results

// Every identifier is a name-based UUID in one namespace of ours, so a library and its clients
// agree on it without a table: a class's "Brenmark.Customers", an interface's
// "Brenmark._Customers", a type description's "Brenmark".
inline QUuid nameId(const QString &name)
{
    static const QUuid space(QStringLiteral("{5d0f7a3e-8c1b-4e2a-9f64-3b7c2d1e0a95}"));
    return QUuid::createUuidV5(space, name);
}

// Each interface names itself in InterfaceName, from which iidOf makes its identifier.
class Unknown {
public:
    static constexpr char InterfaceName[] = "component.Unknown";

    virtual Result QueryInterface(const QUuid &iid, void **object) = 0;
    virtual quint32 AddRef() = 0;
    // Deletes the object with its last reference.
    virtual quint32 Release() = 0;

protected:
    ~Unknown() = default;
};

// Hands out new objects of one class (DllGetClassObject).
class ClassFactory : public Unknown {
public:
    static constexpr char InterfaceName[] = "component.ClassFactory";

    // outer must be null: objects are not aggregated.
    virtual Result CreateInstance(Unknown *outer, const QUuid &iid, void **object) = 0;
    // Keeps the library loaded while locked.
    virtual Result LockServer(bool lock) = 0;

protected:
    ~ClassFactory() = default;
};

// The base of every default interface: a QObject whose meta-object dispatches by name.
class Dispatch : public QObject, public Unknown {
    Q_OBJECT
public:
    static constexpr char InterfaceName[] = "component.Dispatch";

protected:
    Dispatch() = default;
    ~Dispatch() override = default;
};

// The identifier of an interface.
template <class T>
const QUuid &iidOf()
{
    static const QUuid id = nameId(QString::fromLatin1(T::InterfaceName));
    return id;
}

// A failed member: the number and description of the error, as the classes raise them.
class Error : public std::exception {
public:
    Error(qint32 number, QString description)
        : m_number(number), m_description(std::move(description)),
          m_what(('[' + QString::number(number) + QStringLiteral("] ") + m_description).toUtf8())
    {
    }
    qint32 number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    qint32 m_number;
    QString m_description;
    QByteArray m_what;
};

// Money as the libraries take and give it: an exact count of ten-thousandths.
struct Currency {
    qint64 tenThousandths = 0;

    static constexpr Currency fromWhole(qint64 units) { return Currency{units * 10000}; }
    // Plain decimal text with at most four decimals ("-12.3456"); ok tells whether it was one.
    static Currency fromString(const QString &text, bool *ok = nullptr)
    {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        const QString whole = point < 0 ? text : text.left(point);
        const QString decimals = point < 0 ? QString() : text.mid(point + 1);
        bool good = !whole.isEmpty() && decimals.size() <= 4 && (point < 0 || !decimals.isEmpty());
        for (const QChar c : decimals)
            good = good && c.isDigit();
        const qint64 units = good ? whole.toLongLong(&good) : 0;
        good = good && units > -922337203685477 && units < 922337203685477;
        if (ok)
            *ok = good;
        if (!good)
            return {};
        const qint64 fraction = decimals.leftJustified(4, QLatin1Char('0')).toLongLong();
        return Currency{units * 10000 + (whole.startsWith(QLatin1Char('-')) ? -fraction : fraction)};
    }
    // Shortest form: "12.5", "3", "-0.0001".
    QString toString() const
    {
        const qint64 whole = tenThousandths / 10000;
        qint64 fraction = tenThousandths % 10000;
        QString text = (tenThousandths < 0 && whole == 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
        if (fraction == 0)
            return text;
        QString digits = QString::number(fraction < 0 ? -fraction : fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        return text + QLatin1Char('.') + digits;
    }
    friend constexpr bool operator==(Currency, Currency) = default;
};

// Holds one reference of an interface and gives it back when it goes.
template <class T>
class Ref {
public:
    Ref() = default;
    // Takes over a reference the caller owns (what a member returns).
    explicit Ref(T *adopted) : m_p(adopted) {}
    Ref(const Ref &other) : m_p(other.m_p)
    {
        if (m_p)
            m_p->AddRef();
    }
    Ref(Ref &&other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    Ref &operator=(Ref other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }
    ~Ref()
    {
        if (m_p)
            m_p->Release();
    }
    // A new reference of an object the caller only borrows.
    static Ref borrow(T *p)
    {
        if (p)
            p->AddRef();
        return Ref(p);
    }

    T *get() const { return m_p; }
    T *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // Hands the reference to the caller.
    T *release() { return std::exchange(m_p, nullptr); }

private:
    T *m_p = nullptr;
};

// The interface T of an object, or nothing.
template <class T, class U>
Ref<T> query(U *object)
{
    void *p = nullptr;
    if (!object || object->QueryInterface(iidOf<T>(), &p) != Results::Ok)
        return {};
    return Ref<T>(static_cast<T *>(p));
}

} // namespace component

Q_DECLARE_METATYPE(component::Currency)
