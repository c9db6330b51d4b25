#pragma once

#include "form.h"
#include "pagemodel.h"

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QToolBar;

namespace report {

class Report;

// The preview of a laid-out report: its pages at the width of the window, turned with the
// page buttons, printed as shown with the print button. Named after its report and captioned
// with the report's caption; shown modally through the window layer.
class ReportPreview : public ui::Form {
    Q_OBJECT
public:
    ReportPreview(const Report &report, PageModel model, QWidget *owner = nullptr);
    ~ReportPreview() override;

private:
    QAction *action(const QString &name, const QString &caption);
    void showPage(int page);
    void updatePageLabel();

    PageModel m_model;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_preview = nullptr;
    QLabel *m_page = nullptr;
    QToolBar *m_bar = nullptr;
};

} // namespace report
