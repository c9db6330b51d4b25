#pragma once

#include "pagemodel.h"
#include "printer.h"
#include "report.h"

#include <QFile>
#include <QList>
#include <QPrinter>
#include <QProcess>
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

// Stands in for the print system while it lives: a default printer whose queue takes each
// job, noting its title and keeping its document, or refuses every job, as a queue that
// rejects jobs does.
class PrintQueue : public report::PrintSystem {
public:
    enum Mode { Takes, Refuses };
    explicit PrintQueue(Mode mode = Takes) : m_mode(mode) { report::setPrintSystem(this); }
    ~PrintQueue() override { report::setPrintSystem(nullptr); }
    PrintQueue(const PrintQueue &) = delete;
    PrintQueue &operator=(const PrintQueue &) = delete;

    QStringList titles;
    QList<QByteArray> documents;

    QString defaultPrinter() override { return QStringLiteral("queue"); }
    int submit(const QString &printer, const QString &pdfFile, const QString &title) override
    {
        if (m_mode == Refuses || printer != defaultPrinter())
            return 0;
        QFile f(pdfFile);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        titles << title;
        documents << f.readAll();
        return int(titles.size());
    }
    QString refusal() override { return QStringLiteral("不接受打印任务"); }

private:
    Mode m_mode;
};

// The text of a PDF file as a reader copies it, blanks and line ends left out; poppler-utils'
// pdftotext reads it.
inline QString pdfText(const QString &path)
{
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!extract.waitForFinished() || extract.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(extract.errorString());
    QString text = QString::fromUtf8(extract.readAllStandardOutput());
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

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
