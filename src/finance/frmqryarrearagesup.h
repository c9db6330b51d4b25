/*
 * Declares the supplier arrears window. It gives the base's tree and total box its own names, and
 * keeps the supplier list and the chosen supplier as shared pointers, which the source file fills,
 * reads and resets.
 */
#pragma once

#include "arrearsform.h"
#include "supplier.h"

#include <memory>

namespace finance {

// What the company still owes its suppliers on goods-in records of a date range.
class frmQryArrearageSup : public ArrearsForm {
    Q_OBJECT
public:
    explicit frmQryArrearageSup(QWidget *owner = nullptr);

    std::shared_ptr<biz::Suppliers> CSups;
    // Null until a supplier is chosen, and again after releasePartners; printChoice copies it as
    // it is.
    std::shared_ptr<biz::Supplier> CSup;
    ui::TreeView *trevSups;
    QLineEdit *txtProEntRecsArrearage;

protected:
    QList<Partner> loadPartners() override;
    void choosePartner(qint32 id) override;
    db::Currency partnerArrearage(const QDate &start, const QDate &end) override;
    QList<Document> partnerDocuments(qint32 partnerID, const QDate &start, const QDate &end) override;
    std::pair<QDate, db::Currency> documentFigures(qint32 id) override;
    db::Currency totalArrearage(const QDate &start, const QDate &end) override;
    void emptyScratch() override;
    void showDetails(qint32 id) override;
    std::unique_ptr<ArrearsPrintSelect> printChoice() override;
    void releasePartners() override;
};

} // namespace finance
