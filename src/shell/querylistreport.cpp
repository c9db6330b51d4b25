/*
 * Binds a report to a named command of the shared report data environment. Init swaps in the
 * caller's statement, reruns the command through the stored member pointer and shows the condition
 * text.
 */
#include "querylistreport.h"

#include "company.h"
#include "dereport.h"
#include "globals.h"

namespace shell {

QueryListReport::QueryListReport(const QString &name, const QString &command, void (biz::DataEnvironment::*run)())
    : Report(name), m_command(command), m_run(run)
{
    setDataSource(&biz::deReport(), command);
}

void QueryListReport::setCompanyName()
{
    // With no company loaded, the header label keeps whatever caption the report declared.
    if (const auto &company = CurrentCompany())
        Sections(QStringLiteral("ReportHeader")).Controls(QStringLiteral("rptLblName")).caption = company->Name();
}

void QueryListReport::Init()
{
    biz::DataEnvironment &env = biz::deReport();
    biz::ReportCommand &command = env.Commands(m_command);
    // An open recordset is closed before its command text is replaced and the command rerun.
    if (command.Recordset && command.Recordset->isOpen())
        command.Recordset->Close();
    command.CommandText = WhereExpression;
    (env.*m_run)();
    Sections(QStringLiteral("PageHeader")).Controls(QStringLiteral("rptLblWhereDes")).caption = WhereDes;
}

} // namespace shell
