#pragma once

#include <functional>
#include <memory>

class QPrinter;

namespace ui {

// What stands for the default printer: a printer ready to print on, or none when there is
// no printer. Tests put a PDF file, or no printer, in its place.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
// An empty factory restores the system's default printer.
void setDefaultPrinter(PrinterFactory factory);

// The default printer, to print on without a dialog; none raises the printer error (482).
std::unique_ptr<QPrinter> defaultPrinter();

} // namespace ui
