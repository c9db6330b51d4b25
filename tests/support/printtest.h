#pragma once

#include "pagemodel.h"
#include "printer.h"
#include "report.h"

#include <QList>
#include <QPrinter>
#include <memory>

// Printing in tests: what the default printer stands for while a scope lives, and the page
// models a report printed.
namespace printtest {

struct PrinterScope {
    explicit PrinterScope(report::PrinterFactory f) { report::setDefaultPrinter(std::move(f)); }
    ~PrinterScope() { report::setDefaultPrinter({}); }
    PrinterScope(const PrinterScope &) = delete;
    PrinterScope &operator=(const PrinterScope &) = delete;
};

// A printer that notes the page model of the report each time it is asked for, and prints
// into a PDF file of the folder.
inline report::PrinterFactory recordingPrinter(QList<report::PageModel> &printed, const report::Report &printing,
                                               const QString &folder)
{
    return [&printed, &printing, folder] {
        printed << printing.layout();
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(folder + QStringLiteral("/copy%1.pdf").arg(printed.size()));
        return p;
    };
}

// The text of a control on a page; empty when the page does not show it.
inline QString pageText(const report::PageModel &m, const QString &control, int page = 0)
{
    const report::PageText *t = m.pages.value(page).find(control);
    return t ? t->text : QString();
}

} // namespace printtest
