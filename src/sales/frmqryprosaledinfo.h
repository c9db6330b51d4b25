#pragma once

#include "analysisform.h"

namespace sales {

// What each product sold: over a date range, and month by month over a year.
class frmQryProSaledInfo : public shell::AnalysisForm {
    Q_OBJECT
public:
    explicit frmQryProSaledInfo(QWidget *owner = nullptr);
};

} // namespace sales
