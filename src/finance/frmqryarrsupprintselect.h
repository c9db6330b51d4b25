#pragma once

#include "arrearsprintselect.h"
#include "supplier.h"

#include <memory>

namespace finance {

class frmQryArrearageSup;

// Prints the unpaid goods-in records of the supplier chosen in the supplier arrears tree, or
// of all suppliers.
class frmQryArrSupPrintSelect : public ArrearsPrintSelect {
    Q_OBJECT
public:
    explicit frmQryArrSupPrintSelect(frmQryArrearageSup &opener);

    std::shared_ptr<biz::Supplier> CSupplier;
    QRadioButton *optCurSup;

    void ProcessCurSupProEnts(bool preview);
    void ProcessSupsProEnts(bool preview);

protected:
    void processCurrent(bool preview) override { ProcessCurSupProEnts(preview); }
    void processAll(bool preview) override { ProcessSupsProEnts(preview); }
    void formUnload() override { CSupplier.reset(); }
};

} // namespace finance
