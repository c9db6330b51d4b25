#pragma once

#include "documentquery.h"
#include "orders.h"

namespace sales {

// The sales order query: saved orders by one condition within a range of order dates, the
// lines of one, and the printed list.
class frmQryOrder : public shell::DocumentQueryForm {
    Q_OBJECT
public:
    explicit frmQryOrder(QWidget *owner = nullptr);

    // The orders of the last query that succeeded.
    std::shared_ptr<biz::Orders> mOrders;

protected:
    shell::DocumentQueryResult runQuery(const QString &field, QString &operat, QVariant &value, const QString &sort,
                                        const QDate &start, const QDate &end) override;
    shell::QueryListReport &listReport() override;
    void formUnload() override;
};

} // namespace sales
