#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace biz {

// A reference to another entity: the foreign key and an object loaded on first use.
// Key is the type of the referenced entity's ID (an operator is held by its text code).
template <class T, class Key = qint32>
class EntityRef {
public:
    const Key &key() const { return m_key; }
    void setKey(const Key &key)
    {
        m_key = key;
        if (m_object && m_object->ID() != key)
            m_object.reset();
    }
    // The referenced object, loaded by the key unless it is loaded already.
    std::shared_ptr<T> get()
    {
        if (!m_object)
            m_object = std::make_shared<T>();
        if (!m_object->IsGetData())
            m_object->GetData(m_key);
        return m_object;
    }
    void set(const std::shared_ptr<T> &object)
    {
        m_object = object;
        m_key = object ? object->ID() : Key{};
    }
    // The object as held, without loading it.
    const std::shared_ptr<T> &held() const { return m_object; }

private:
    Key m_key{};
    std::shared_ptr<T> m_object;
};

} // namespace biz
