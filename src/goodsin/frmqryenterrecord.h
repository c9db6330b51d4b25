#pragma once

#include "documentquery.h"
#include "productenterrecords.h"

namespace goodsin {

// The goods-in query: saved goods-in records by one condition within a range of goods-in
// dates, the lines of one, and the printed list.
class frmQryEnterRecord : public shell::DocumentQueryForm {
    Q_OBJECT
public:
    explicit frmQryEnterRecord(QWidget *owner = nullptr);

    // The records of the last query that succeeded.
    std::shared_ptr<biz::ProductEnterRecords> mProductEnterRecords;

protected:
    shell::DocumentQueryResult runQuery(const QString &field, QString &operat, QVariant &value, const QString &sort,
                                        const QDate &start, const QDate &end) override;
    shell::QueryListReport &listReport() override;
    void formUnload() override;
};

} // namespace goodsin
