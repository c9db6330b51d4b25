#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QTemporaryFile;

namespace report {

class PageSource;

// What stands for the default printer: a printer ready to print on, or none when there is
// no printer. Tests put a PDF file, or no printer, in its place.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
// An empty factory restores the system's default printer.
void setDefaultPrinter(PrinterFactory factory);

// The print system behind the system's default printer: it names that printer and takes
// finished documents into its queue.
class PrintSystem {
public:
    virtual ~PrintSystem() = default;
    // The default printer's name; empty when there is none.
    virtual QString defaultPrinter() = 0;
    // Queues the PDF file on the printer as a job of that title: the job's number, or 0 when
    // the print system refused it.
    virtual int submit(const QString &printer, const QString &pdfFile, const QString &title) = 0;
    // Why the last job was refused.
    virtual QString refusal() = 0;
};
// Tests put a stand-in in the system's place; nullptr restores the system's.
void setPrintSystem(PrintSystem *system);

// One job on the default printer, without a dialog: the pages are painted on printer(), then
// submit() hands the document over. No printer raises 482 when the job is made.
class PrintJob {
public:
    explicit PrintJob(const QString &title);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    QPrinter &printer() { return *m_printer; }
    // After the painter has ended: a printer in an error state or a print system that
    // refuses the job raises 482.
    void submit();

private:
    std::unique_ptr<QPrinter> m_printer;
    QString m_queue; // the system printer the document is spooled for; empty for a stand-in printer
    std::unique_ptr<QTemporaryFile> m_spool;
    QString m_title;
};

// Every page on the default printer, without a dialog, as a job titled with the pages'
// title. No printer, a printer that refuses a page, or a print system that refuses the job
// raises the printer error (482).
void printOnDefaultPrinter(const PageSource &pages);
// Every page into a PDF file; a file that cannot be written raises 75.
void writePdf(const PageSource &pages, const QString &path);

} // namespace report
