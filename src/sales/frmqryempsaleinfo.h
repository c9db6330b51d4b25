#pragma once

#include "analysisform.h"

namespace sales {

// Sales per salesman: orders and sales over a date range, and by month or quarter of a year.
class frmQryEmpSaleInfo : public shell::AnalysisForm {
    Q_OBJECT
public:
    explicit frmQryEmpSaleInfo(QWidget *owner = nullptr);
};

} // namespace sales
