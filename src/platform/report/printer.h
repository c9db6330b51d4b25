#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace report {

struct PageModel;

// What stands for the default printer: a printer ready to print on, or none when there is
// no printer. Tests put a PDF file, or no printer, in its place.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
// An empty factory restores the system's default printer.
void setDefaultPrinter(PrinterFactory factory);
// The default printer, to print on without a dialog; no printer raises 482.
std::unique_ptr<QPrinter> defaultPrinter();

// Every page on the default printer, without a dialog. No printer, or a printer that refuses
// a page, raises 482 "打印机错误".
void printOnDefaultPrinter(const PageModel &model);
// Every page into a PDF file; a file that cannot be written raises 75.
void writePdf(const PageModel &model, const QString &path);

} // namespace report
