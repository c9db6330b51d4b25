/*
 * Declares the customer arrears window. It gives the base's tree and total box its own names, and
 * keeps the customer list and the chosen customer as shared pointers, which the source file fills,
 * reads and resets.
 */
#pragma once

#include "arrearsform.h"
#include "customer.h"

#include <memory>

namespace finance {

// What customers still owe on their sales orders of a date range.
class frmQryCusArrearage : public ArrearsForm {
    Q_OBJECT
public:
    explicit frmQryCusArrearage(QWidget *owner = nullptr);

    std::shared_ptr<biz::Customers> CCuss;
    // Null until a customer is chosen, and again after releasePartners; printChoice copies it as
    // it is.
    std::shared_ptr<biz::Customer> CCus;
    ui::TreeView *trevCuss;
    QLineEdit *txtOrdersArrearage;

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
