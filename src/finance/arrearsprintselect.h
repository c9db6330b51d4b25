#pragma once

#include "form.h"
#include "layout.h"

#include <QDate>

class QPushButton;
class QRadioButton;

namespace finance {

class ArrearsForm;
class ArrearsReport;

// What tells the two print-choice windows apart.
struct PrintSelectDesign {
    QString name;
    QString caption;
    int height;
    QString currentOption; // its name
    QString currentCaption;
    QString allCaption;
    QString noPartnerText; // "current" chosen with no partner chosen in the tree
};

// Previews or prints the arrears report of the partner chosen in the arrears window, or of
// all partners, over the range on that window's pickers.
class ArrearsPrintSelect : public ui::Form {
    Q_OBJECT
public:
    ui::Frame *framPrint;
    QRadioButton *optCurrent;
    QRadioButton *optPrintAll;
    QPushButton *cmdPreview;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

protected:
    ArrearsPrintSelect(const PrintSelectDesign &design, ArrearsForm &opener);

    // The "current" and the "all" report; preview true shows it, false prints it.
    virtual void processCurrent(bool preview) = 0;
    virtual void processAll(bool preview) = 0;

    // Sets the report's range from the arrears window, runs its command and shows or prints it.
    void present(ArrearsReport &report, bool preview);
    // The "current" choice without a partner: tells the operator what to choose instead.
    void askForPartner();

    void formLoad() override;
    void formResize() override;

private:
    void run(bool preview);

    const PrintSelectDesign &m_design;
    const ArrearsForm &m_opener;
    ui::ControlRatios ControlRatios;
};

} // namespace finance
