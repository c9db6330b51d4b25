#pragma once

#include "order.h"
#include "registrationform.h"

#include <memory>

namespace finance {

// A receipt from the customer of a sales order.
class frmIncome : public RegistrationForm {
    Q_OBJECT
public:
    explicit frmIncome(QWidget *owner = nullptr);

    // The sales order on screen.
    std::shared_ptr<biz::Order> COrder;

protected:
    biz::Document *document() const override { return COrder.get(); }
    void holdNewDocument() override { COrder = std::make_shared<biz::Order>(); }
    void releaseDocument() override { COrder.reset(); }
    QString partnerName() override;
    db::Currency settled() const override { return COrder->ActualIncome(); }
    void emptyScratchTable() override;
    void save(const MoneyEntry &entry) override;
    void showDetails() override;
    void showHistory() override;
};

} // namespace finance
