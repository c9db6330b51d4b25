#pragma once

#include "analysisform.h"

namespace goodsin {

// What was taken in of each product: over a date range, and month by month over a year.
class frmQryProEnterInfo : public shell::AnalysisForm {
    Q_OBJECT
public:
    explicit frmQryProEnterInfo(QWidget *owner = nullptr);
};

} // namespace goodsin
