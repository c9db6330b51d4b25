/*
 * Sends pages to the default printer without a dialog, or writes them into a PDF file. A PrintJob
 * picks its printer when made: a factory set by setDefaultPrinter comes first; otherwise the print
 * system's default printer gets a QPrinter writing PDF into a temporary spool file, which submit()
 * then queues through the print system (CUPS, unless setPrintSystem put another in its place).
 */
#include "printer.h"

#include "apperror.h"
#include "pagemodel.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace report {

namespace {

// The print system of the machine. Its own print engine does not tell whether the queue took
// the job, so the program spools the document itself and queues it here.
class Cups : public PrintSystem {
public:
    QString defaultPrinter() override { return QPrinterInfo::defaultPrinterName(); }

    // The queue is the name before the first slash, passed with no options; cupsPrintFile returns
    // the job id, or 0 on failure, as submit() promises.
    int submit(const QString &printer, const QString &pdfFile, const QString &title) override
    {
        // A printer's instance ("queue/instance") is a set of options on its queue.
        return cupsPrintFile(printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit().constData(),
                             QFile::encodeName(pdfFile).constData(), title.toUtf8().constData(), 0, nullptr);
    }

    // Reads the error CUPS kept from its last call, so it is asked right after a refused submit; a
    // queue not accepting jobs gets its own message, any other error CUPS's own text.
    QString refusal() override
    {
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
            return QStringLiteral("打印机暂不接受打印任务");
        return QString::fromUtf8(cupsLastErrorString());
    }
};

PrinterFactory &factory()
{
    static PrinterFactory f;
    return f;
}

PrintSystem *&standIn()
{
    static PrintSystem *s = nullptr;
    return s;
}

PrintSystem &printSystem()
{
    static Cups cups;
    return standIn() ? *standIn() : cups;
}

} // namespace

void setDefaultPrinter(PrinterFactory f)
{
    factory() = std::move(f);
}

void setPrintSystem(PrintSystem *system)
{
    standIn() = system;
}

PrintJob::PrintJob(const QString &title)
    : m_title(title)
{
    // A set factory is used even when it yields no printer; the check below then raises.
    if (factory()) {
        m_printer = factory()();
    } else if (const QString name = printSystem().defaultPrinter(); !name.isEmpty()) {
        // The job owns the spool file, so it is kept until the job is destroyed, after submit()
        // has queued it.
        m_spool = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tavrino-XXXXXX.pdf"));
        if (!m_spool->open())
            db::raisePrinterError();
        m_queue = name;
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(m_spool->fileName());
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (!info.isNull())
            m_printer->setPageSize(info.defaultPageSize());
    }
    if (!m_printer)
        db::raisePrinterError(QStringLiteral("没有可用的打印机"));
    m_printer->setDocName(title);
    m_printer->setCreator(QStringLiteral("Tavrino"));
}

PrintJob::~PrintJob() = default;

void PrintJob::submit()
{
    if (m_printer->printerState() == QPrinter::Error)
        db::raisePrinterError();
    if (!m_queue.isEmpty() && printSystem().submit(m_queue, m_spool->fileName(), m_title) == 0)
        db::raisePrinterError(QStringLiteral("“%1”未能送到打印机%2：%3").arg(m_title, m_queue, printSystem().refusal()));
}

void printOnDefaultPrinter(const PageSource &pages)
{
    // The job is made first, so a missing printer raises before any page is laid out.
    PrintJob job(pages.documentTitle());
    if (!pages.paint(job.printer()))
        db::raisePrinterError();
    job.submit();
}

void writePdf(const PageSource &pages, const QString &path)
{
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Tavrino"));
    writer.setTitle(pages.documentTitle());
    if (!pages.paint(writer))
        db::raisePathFileAccessError();
}

} // namespace report
