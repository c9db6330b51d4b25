// The database services (DBTool), the enumerations' carrier (ErrEnum), and what the classes
// hand out of their result sets and connection.

#include "objects.h"

#include "connection.h"
#include "dbtool.h"

namespace brenmark {

namespace {

// All calls except setConnectionString, DBConnection and the inherited ones go through guard
// around the business DBTool.
class DBToolObject : public BizObject<Brenmark::_DBTool, biz::DBTool> {
public:
    using BizObject::BizObject;
    void setConnectionString(const QString &value) override { biz().setConnectionString(value); }
    // A new connection object on each call, or null while the business tool has no connection.
    Brenmark::_Connection *DBConnection() override { return biz().DBConnection() ? wrapSharedConnection() : nullptr; }
    void OpenConnection(const QVariant &pConnectionString) override { guard([&] { biz().OpenConnection(pConnectionString); }); }
    void CloseDBConnection() override { guard([&] { biz().CloseDBConnection(); }); }
    void Synchronize(const QString &pBackupfileName) override { guard([&] { biz().Synchronize(pBackupfileName); }); }
    void FixDatabase(const QString &pOldDatabaseName, const QString &pFixedDatabaseName) override
    {
        guard([&] { biz().FixDatabase(pOldDatabaseName, pFixedDatabaseName); });
    }
    void MakeDBReplicable(const QString &pDatabasePath, const QString &pDatabaseName) override
    {
        guard([&] { biz().MakeDBReplicable(pDatabasePath, pDatabaseName); });
    }
};

class ErrEnumObject : public component::server::Object<Brenmark::_ErrEnum> {
};

class RecordsetObject : public BizObject<Brenmark::_Recordset, db::Recordset> {
public:
    using BizObject::BizObject;
    bool isBOF() override { return guard([&] { return biz().isBOF(); }); }
    bool isEOF() override { return guard([&] { return biz().isEOF(); }); }
    qint32 RecordCount() override { return guard([&] { return biz().RecordCount(); }); }
    void MoveFirst() override { guard([&] { biz().MoveFirst(); }); }
    void MoveNext() override { guard([&] { biz().MoveNext(); }); }
    void MovePrevious() override { guard([&] { biz().MovePrevious(); }); }
    void MoveLast() override { guard([&] { biz().MoveLast(); }); }
    // The only member here that does not go through guard.
    qint32 FieldCount() override { return biz().fieldCount(); }
    QString FieldName(qint32 index) override { return guard([&] { return biz().fieldName(index); }); }
    QVariant Value(const QVariant &field) override
    {
        return guard([&] {
            // A string selects the field by name and anything else by its int index, so "Name"
            // reads by name and 2 reads the third field.
            const QVariant v = field.typeId() == QMetaType::QString ? biz().value(field.toString()) : biz().value(field.toInt());
            // Money leaves the library in the clients' money type.
            return v.metaType() == QMetaType::fromType<db::Currency>() ? QVariant::fromValue(money(v.value<db::Currency>())) : v;
        });
    }
};

// Stands for the thread's shared connection, whichever it is when asked.
class ConnectionObject : public component::server::Object<Brenmark::_Connection> {
public:
    // The slot is read on each call, so the answer follows the connection current at that moment:
    // 1 when it exists and is open, else 0.
    qint32 State() override
    {
        const auto &connection = biz::SharedConnectionSlot();
        return connection && connection->isOpen() ? 1 : 0;
    }
    QString ConnectionString() override
    {
        const auto &connection = biz::SharedConnectionSlot();
        return connection ? connection->path() : QString();
    }
};

class EnumeratorObject : public component::server::Object<Brenmark::_Enumerator> {
public:
    explicit EnumeratorObject(QList<component::Ref<component::Dispatch>> items) : m_items(std::move(items)) {}
    // Hands out the item at m_next and moves past it; once all are given out it returns null until
    // Reset.
    component::Dispatch *Next() override
    {
        return m_next < m_items.size() ? component::Ref<component::Dispatch>(m_items[m_next++]).release() : nullptr;
    }
    void Reset() override { m_next = 0; }

private:
    QList<component::Ref<component::Dispatch>> m_items;
    qsizetype m_next = 0;
};

} // namespace

// A null recordset gives a null wrapper.
Brenmark::_Recordset *wrap(const db::RecordsetPtr &o) { return o ? new RecordsetObject(o) : nullptr; }

db::RecordsetPtr recordsetOf(Brenmark::_Recordset *value)
{
    return unwrap<db::Recordset>(value);
}

Brenmark::_Connection *wrapSharedConnection()
{
    // Holds no state, so a new object on each call behaves the same as any earlier one.
    return new ConnectionObject();
}

Brenmark::_Enumerator *enumerate(QList<component::Ref<component::Dispatch>> items)
{
    return new EnumeratorObject(std::move(items));
}

QList<component::server::ClassEntry> dataAccessClasses()
{
    // The last three entries have no factory, so clients cannot create them; they only come back
    // from other calls.
    return {
        {"DBTool", &Brenmark::_DBTool::staticMetaObject, create<DBToolObject>},
        {"ErrEnum", &Brenmark::_ErrEnum::staticMetaObject, []() -> component::Dispatch * { return new ErrEnumObject(); }},
        // Stand-ins for the data-access objects the classes hand out.
        {"Recordset", &Brenmark::_Recordset::staticMetaObject, nullptr},
        {"Connection", &Brenmark::_Connection::staticMetaObject, nullptr},
        {"Enumerator", &Brenmark::_Enumerator::staticMetaObject, nullptr},
    };
}

} // namespace brenmark
