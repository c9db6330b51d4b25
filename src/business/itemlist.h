#pragma once

#include "apperror.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace biz {

// The key of an item: a numeric ID as decimal text, a text ID as it is.
inline QString itemKey(qint32 id) { return QString::number(id); }
inline QString itemKey(const QString &id) { return id; }

// The item list of a collection: items in the order added, keyed by their ID as decimal
// text (or unkeyed, for line, document and operator lists). Positions count from 1.
//
// A list read from a query may hold its items as IDs only until one of them is asked for:
// a window shows a list of 100,000 customers from its result set and never needs the objects.
template <class T>
class ItemList {
public:
    using Ptr = std::shared_ptr<T>;

    explicit ItemList(bool keyed = true) : m_keyed(keyed) {}

    // Replaces the items by one object per ID, in order, each holding only its ID; they are
    // made when the list is first used (its count excepted).
    template <class Id>
    void setIds(QVector<Id> ids)
    {
        clear();
        m_pending = ids.size();
        m_make = [ids = std::move(ids)](ItemList &list) {
            list.reserve(int(ids.size()));
            for (const Id &id : ids) {
                auto item = std::make_shared<T>();
                item->setID(id);
                list.Add(item);
            }
        };
    }

    void Add(const Ptr &item)
    {
        make();
        // Lines have no ID of their own: their lists are unkeyed.
        if constexpr (requires { itemKey(item->ID()); }) {
            if (m_keyed) {
                const QString key = itemKey(item->ID());
                if (m_keys.contains(key))
                    db::raiseKeyAlreadyAssociated();
                m_keys.insert(key, item.get());
            }
        }
        m_items.push_back(item);
    }
    Ptr Item(int position) const
    {
        make();
        if (position < 1 || position > m_items.size())
            db::raiseSubscriptOutOfRange();
        return m_items[position - 1];
    }
    Ptr Item(const QString &key) const
    {
        make();
        return m_items[indexOf(key)];
    }
    int Count() const { return m_make ? m_pending : int(m_items.size()); }
    void Remove(int position)
    {
        make();
        if (position < 1 || position > m_items.size())
            db::raiseSubscriptOutOfRange();
        removeAt(position - 1);
    }
    void Remove(const QString &key)
    {
        make();
        removeAt(indexOf(key));
    }
    void reserve(int count)
    {
        m_items.reserve(count);
        if (m_keyed)
            m_keys.reserve(count);
    }
    void clear()
    {
        m_make = nullptr;
        m_pending = 0;
        m_items.clear();
        m_keys.clear();
    }
    auto begin() const
    {
        make();
        return m_items.begin();
    }
    auto end() const
    {
        make();
        return m_items.end();
    }

private:
    void make() const
    {
        if (!m_make)
            return;
        const auto make = std::move(m_make);
        m_make = nullptr;
        m_pending = 0;
        make(const_cast<ItemList &>(*this));
    }

    int indexOf(const QString &key) const
    {
        const T *p = m_keyed ? m_keys.value(key, nullptr) : nullptr;
        if (!p)
            db::raiseInvalidProcedureCall();
        for (int i = 0; i < m_items.size(); ++i)
            if (m_items[i].get() == p)
                return i;
        db::raiseInvalidProcedureCall();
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
    mutable std::function<void(ItemList &)> m_make; // makes the items still held as IDs
    mutable int m_pending = 0;                      // their number
};

} // namespace biz
