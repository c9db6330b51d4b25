#pragma once

#include "arrearsprintselect.h"
#include "customer.h"

#include <memory>

namespace finance {

class frmQryCusArrearage;

// Prints the open orders of the customer chosen in the customer arrears tree, or of all
// customers.
class frmQryCusArrPrintSelect : public ArrearsPrintSelect {
    Q_OBJECT
public:
    explicit frmQryCusArrPrintSelect(frmQryCusArrearage &opener);

    std::shared_ptr<biz::Customer> CCustomer;
    QRadioButton *optCurCus;

    void ProcessCurCusOrders(bool preview);
    void ProcessCussOrders(bool preview);

protected:
    void processCurrent(bool preview) override { ProcessCurCusOrders(preview); }
    void processAll(bool preview) override { ProcessCussOrders(preview); }
    void formUnload() override { CCustomer.reset(); }
};

} // namespace finance
