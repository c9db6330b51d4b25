#pragma once

#include "collection.h"
#include "currency.h"
#include "entity.h"
#include "querybuilder.h"

#include <QDate>
#include <QHash>

namespace biz {

// What tells the two document lists apart: their saved queries, their query and its columns.
struct DocumentListKind {
    QString partnerQuery;     // a partner's documents of a date range
    QString partnerParameter; // the partner's ID parameter
    QString idColumn;
    QString sumQuery, sumColumn;   // the amount of the range's documents
    QString paidQuery, paidColumn; // what came in or was paid on them
    int notFoundErr;               // a range without documents
    QString select;     // the query's grouped selection, without condition
    QString dateColumn; // the column the query's date range filters
    QList<QueryField> fields;
    QStringList moneyColumns;
    int amountColumn, paidAmountColumn; // what the running totals add up
    // Each document of a partner and range (the partner list's parameters) with what is still
    // owed on it, in ten-thousandths: columns id and owed.
    QString arrearageSql;
};

// Sum of the documents' amounts of the range: no row gives 0, a Null sum (no document)
// raises the kind's not-found error.
db::Currency documentsTotal(const DocumentListKind &kind, const QDate &start, const QDate &end);
// What came in or was paid on them: the two outcomes the other way round (no row raises,
// Null gives 0).
db::Currency paidTotal(const DocumentListKind &kind, const QDate &start, const QDate &end);
// The query's statement: the selection, the date range (none when both dates are the zero
// date) and the condition (see queryCondition).
QString documentQuery(const DocumentListKind &kind, const QString &field, QString &operat, QVariant &value,
                      const QString &sort, const QDate &start, const QDate &end);
// The documents of one partner in a date range: StartDate, EndDate, the partner's ID.
QList<db::Parameter> partnerParameters(const DocumentListKind &kind, qint32 partnerID, const QDate &start,
                                       const QDate &end);
// What is still owed on each of a partner's documents of a range, by the document's ID: the
// figure of the document's own Arrearage, for all of them in one query.
QHash<qint32, db::Currency> partnerArrearages(const DocumentListKind &kind, qint32 partnerID, const QDate &start,
                                              const QDate &end);

// Sales orders or goods-in records: a partner's documents of a range (each item carries only
// its ID, unkeyed), the sums of a range and the query window's query. The running totals add
// up every query run on the object.
template <class T>
class DocumentCollection : public EntityCollection<T> {
public:
    void setRecordset(db::RecordsetPtr recordset) { this->m_recordset = std::move(recordset); }

protected:
    DocumentCollection(const DocumentListKind &kind, QStringList dataMembers)
        : EntityCollection<T>(std::move(dataMembers), QueryCollection::OnRequest::AsIs), m_kind(kind)
    {
        this->m_items = ItemList<T>(false);
    }

    void getByPartner(qint32 partnerID, const QDate &start, const QDate &end)
    {
        this->runList(m_kind.partnerQuery, m_kind.idColumn, partnerParameters(m_kind, partnerID, start, end));
    }
    QHash<qint32, db::Currency> arrearagesByPartner(qint32 partnerID, const QDate &start, const QDate &end) const
    {
        return partnerArrearages(m_kind, partnerID, start, end);
    }
    db::Currency total(const QDate &start, const QDate &end) const { return documentsTotal(m_kind, start, end); }
    db::Currency paid(const QDate &start, const QDate &end) const { return paidTotal(m_kind, start, end); }
    // What remains after what came in; a range without documents raises from the total.
    db::Currency arrearage(const QDate &start, const QDate &end) const
    {
        const db::Currency in = paid(start, end);
        return total(start, end) - in;
    }
    // Builds and runs the query; a failure leaves the statement and the totals as they were.
    void query(const QString &field, QString &operat, QVariant &value, const QString &sort, const QDate &start,
               const QDate &end)
    {
        const QString sql = documentQuery(m_kind, field, operat, value, sort, start, end);
        this->m_recordset.reset();
        this->m_recordset = openBuiltQuery(sql, m_kind.moneyColumns);
        m_querySql = sql;
        db::Currency amount, paid;
        for (int row = 0; row < this->m_recordset->RecordCount(); ++row) {
            amount += col::moneyOf(this->m_recordset->valueAt(row, m_kind.amountColumn));
            paid += col::moneyOf(this->m_recordset->valueAt(row, m_kind.paidAmountColumn));
        }
        m_amountTotal += amount;
        m_paidTotal += paid;
    }

    const DocumentListKind &m_kind;
    QString m_querySql;
    db::Currency m_amountTotal, m_paidTotal;
};

} // namespace biz
