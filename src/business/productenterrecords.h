#pragma once

#include "documentcollection.h"
#include "productenterrecord.h"
#include "supplier.h"

namespace biz {

// Goods-in records: a supplier's records of a date range, the sums of a range and the
// goods-in query.
class ProductEnterRecords : public DocumentCollection<ProductEnterRecord> {
public:
    ProductEnterRecords();

    // The supplier's records whose goods-in date lies in the range.
    void GetBySupplier(const Supplier &pSupplier, const QDate &pStartDate, const QDate &pEndDate)
    {
        getByPartner(pSupplier.ID(), pStartDate, pEndDate);
    }
    // What is still owed on each of the supplier's records of the range, by record number: each
    // record's Arrearage, from one query.
    QHash<qint32, db::Currency> ArrearageBySupplier(const Supplier &pSupplier, const QDate &pStartDate,
                                                    const QDate &pEndDate) const
    {
        return arrearagesByPartner(pSupplier.ID(), pStartDate, pEndDate);
    }
    // The amount of the range's records; none raises 16001 "在这段时间没有进货单".
    db::Currency ProductEnterRecsSumTotal(const QDate &pStartDate, const QDate &pEndDate) const
    {
        return total(pStartDate, pEndDate);
    }
    // What was paid on them; 0 when there is none.
    db::Currency ProductEnterRecordsActualIncomeSumToal(const QDate &pStartDate, const QDate &pEndDate) const
    {
        return paid(pStartDate, pEndDate);
    }
    // What is still owed on them.
    db::Currency ProductEnterRecordsArrearage(const QDate &pStartDate, const QDate &pEndDate) const
    {
        return arrearage(pStartDate, pEndDate);
    }
    // "<field> <operator> <value> ORDER BY <field> <sort>" over the records, within the
    // goods-in dates of the range unless both are the zero date (see queryCondition).
    void ProductEnterRecordQuery(const QString &pField, QString &pOperat, QVariant &pValue, const QString &pSort,
                                 const QDate &pStartDate = {}, const QDate &pEndDate = {})
    {
        query(pField, pOperat, pValue, pSort, pStartDate, pEndDate);
    }
    const QString &ProductEnterRecordQuerySQL() const { return m_querySql; }
    db::Currency CurrentQueryEnterRecordsSumTotal() const { return m_amountTotal; }
    db::Currency CurrentQueryEnterRecordsActualSumTotal() const { return m_paidTotal; }

    // The fields of the goods-in query window, in list order.
    static const QList<QueryField> &QueryFields();
    // The goods-in query's selection, without condition.
    static const QString &QuerySelect();
};

} // namespace biz
