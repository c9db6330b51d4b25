#pragma once

#include "apperror.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <memory>

namespace biz {

[[noreturn]] void raiseKeyExists();
[[noreturn]] void raiseBadIndex();
[[noreturn]] void raiseBadKey();

// The key of an item: a numeric ID as decimal text, a text ID as it is.
inline QString itemKey(qint32 id) { return QString::number(id); }
inline QString itemKey(const QString &id) { return id; }

// The item list of a collection: items in the order added, keyed by their ID as decimal
// text (or unkeyed, for line, document and operator lists). Positions count from 1.
template <class T>
class ItemList {
public:
    using Ptr = std::shared_ptr<T>;

    explicit ItemList(bool keyed = true) : m_keyed(keyed) {}

    void Add(const Ptr &item)
    {
        // Lines have no ID of their own: their lists are unkeyed.
        if constexpr (requires { itemKey(item->ID()); }) {
            if (m_keyed) {
                const QString key = itemKey(item->ID());
                if (m_keys.contains(key))
                    raiseKeyExists();
                m_keys.insert(key, item.get());
            }
        }
        m_items.push_back(item);
    }
    Ptr Item(int position) const
    {
        if (position < 1 || position > m_items.size())
            raiseBadIndex();
        return m_items[position - 1];
    }
    Ptr Item(const QString &key) const { return m_items[indexOf(key)]; }
    int Count() const { return int(m_items.size()); }
    void Remove(int position)
    {
        if (position < 1 || position > m_items.size())
            raiseBadIndex();
        removeAt(position - 1);
    }
    void Remove(const QString &key) { removeAt(indexOf(key)); }
    void reserve(int count)
    {
        m_items.reserve(count);
        if (m_keyed)
            m_keys.reserve(count);
    }
    void clear()
    {
        m_items.clear();
        m_keys.clear();
    }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    int indexOf(const QString &key) const
    {
        const T *p = m_keyed ? m_keys.value(key, nullptr) : nullptr;
        if (!p)
            raiseBadKey();
        for (int i = 0; i < m_items.size(); ++i)
            if (m_items[i].get() == p)
                return i;
        raiseBadKey();
    }
    void removeAt(int index)
    {
        if (m_keyed)
            for (auto it = m_keys.begin(); it != m_keys.end(); ++it)
                if (it.value() == m_items[index].get()) {
                    m_keys.erase(it);
                    break;
                }
        m_items.remove(index);
    }

    bool m_keyed;
    QVector<Ptr> m_items;
    QHash<QString, const T *> m_keys;
};

} // namespace biz
