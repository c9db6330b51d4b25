/*
 * Hands out the printer to print on. A factory set through setDefaultPrinter takes precedence over
 * the system default, and when neither yields a printer, the printer error is raised.
 */
#include "printer.h"

#include "apperror.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

namespace {

PrinterFactory &factory()
{
    static PrinterFactory f;
    return f;
}

} // namespace

void setDefaultPrinter(PrinterFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<QPrinter> defaultPrinter()
{
    std::unique_ptr<QPrinter> printer;
    // When a factory is set, the system printer is never consulted, so a factory that returns null
    // also raises the error.
    if (factory()) {
        printer = factory()();
    } else if (const QPrinterInfo info = QPrinterInfo::defaultPrinter(); !info.isNull()) {
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    if (!printer)
        throw db::AppError(db::RuntimeErr::PrinterError, QStringLiteral("打印机错误：没有可用的打印机"));
    return printer;
}

} // namespace ui
