#include "printer.h"

#include "apperror.h"
#include "pagemodel.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

namespace {

PrinterFactory &factory()
{
    static PrinterFactory f;
    return f;
}

std::unique_ptr<QPrinter> systemDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

constexpr int kPrinterError = db::RuntimeErr::PrinterError;

} // namespace

void setDefaultPrinter(PrinterFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<QPrinter> defaultPrinter()
{
    std::unique_ptr<QPrinter> printer = factory() ? factory()() : systemDefaultPrinter();
    if (!printer)
        throw db::AppError(kPrinterError, QStringLiteral("打印机错误：没有可用的打印机"));
    return printer;
}

void printOnDefaultPrinter(const PageModel &model)
{
    std::unique_ptr<QPrinter> printer = defaultPrinter();
    if (!model.paint(*printer) || printer->printerState() == QPrinter::Error)
        throw db::AppError(kPrinterError, QStringLiteral("打印机错误"));
}

void writePdf(const PageModel &model, const QString &path)
{
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Tavrino"));
    if (!model.paint(writer))
        throw db::AppError(75, QStringLiteral("路径/文件访问错误"));
}

} // namespace report
