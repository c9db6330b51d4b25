#pragma once

#include "apperror.h"
#include "parameter.h"
#include "datasource.h"
#include "itemlist.h"
#include "recordset.h"

#include <QDate>
#include <QStringList>
#include <type_traits>

namespace biz {

// Runs a saved query on the shared connection; the caller keeps the result set.
db::RecordsetPtr openSavedQuery(const QString &name, const QList<db::Parameter> &params = {});

// A collection's result set of its last query, handed to grids and reports by data-member name.
class QueryCollection : public db::DataSource {
public:
    enum class OnRequest { Requery, AsIs };

    db::RecordsetPtr Recordset() const { return m_recordset; }
    db::RecordsetPtr GetDataMember(const QString &DataMember) override;

protected:
    QueryCollection(QStringList dataMembers, OnRequest onRequest,
                    QString unknownMemberText = QStringLiteral("请求的数据成员没有找到"));
    // Runs a saved query on the shared connection and keeps its result set.
    db::RecordsetPtr runSavedQuery(const QString &name, const QList<db::Parameter> &params = {});
    // One text parameter "X": the typed quick code, blanks trimmed.
    static db::Parameter suoParameter(const QString &suo, int size);
    // A statistics query over a date range: its result becomes the result set, rows or none;
    // failures reach the caller.
    void keepStatistics(const QString &query, const QDate &start, const QDate &end);
    // A statistics query over the year typed as text: the same, except that any failure (a
    // text that makes no date among them) ends it quietly, the result set as it was.
    void keepYearStatistics(const QString &query, const QString &year);

    db::RecordsetPtr m_recordset;

private:
    QStringList m_dataMembers;
    OnRequest m_onRequest;
    QString m_unknownMemberText;
};

// A collection of entities that carry only their ID until somebody loads them.
template <class T>
class EntityCollection : public QueryCollection {
public:
    using Ptr = std::shared_ptr<T>;

    void Add(const Ptr &item) { m_items.Add(item); }
    Ptr Item(int position) const { return m_items.Item(position); }
    Ptr Item(const QString &key) const { return m_items.Item(key); }
    int Count() const { return m_items.Count(); }
    void Remove(int position) { m_items.Remove(position); }
    void Remove(const QString &key) { m_items.Remove(key); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

protected:
    using QueryCollection::QueryCollection;

    // Replaces the items and the result set by those of a saved query; one item per row,
    // its ID from the key column (made when first asked for); the result set is left on its
    // first row.
    void runList(const QString &queryName, const QString &keyColumn, const QList<db::Parameter> &params = {})
    {
        m_items.clear();
        runSavedQuery(queryName, params);
        const db::Recordset &rows = *m_recordset;
        const int count = rows.RecordCount();
        if (count == 0)
            return;
        const int column = rows.fieldIndex(keyColumn);
        if (column < 0)
            db::raiseItemNotFound();
        using Id = std::decay_t<decltype(std::declval<T &>().ID())>;
        QVector<Id> ids(count);
        for (int row = 0; row < count; ++row) {
            const QVariant v = rows.valueAt(row, column);
            if constexpr (std::is_same_v<Id, QString>) {
                ids[row] = db::Recordset::isNullValue(v) ? QString() : v.toString();
            } else {
                if (db::Recordset::isNullValue(v))
                    db::raiseInvalidUseOfNull();
                ids[row] = Id(v.toLongLong());
            }
        }
        m_items.setIds(std::move(ids));
    }

    ItemList<T> m_items;
};

// A master-data list: every row (GetAll) or the rows matching a typed quick code (GetBySuo),
// each over its own saved query.
template <class T>
class SuoCollection : public EntityCollection<T> {
public:
    void GetAll() { this->runList(m_queries.all, m_queries.keyColumn); }
    // The code is trimmed, not upper-cased: matching is the saved query's business.
    void GetBySuo(const QString &tmpSuo)
    {
        this->runList(m_queries.bySuo, m_queries.keyColumn, {QueryCollection::suoParameter(tmpSuo, m_queries.suoSize)});
    }

protected:
    struct Queries {
        QString all;
        QString bySuo;
        QString keyColumn;
        int suoSize = 6; // declared size of the parameter "X"
    };
    SuoCollection(QStringList dataMembers, QueryCollection::OnRequest onRequest, Queries queries)
        : EntityCollection<T>(std::move(dataMembers), onRequest), m_queries(std::move(queries))
    {
    }

private:
    Queries m_queries;
};

} // namespace biz
