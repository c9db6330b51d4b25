#pragma once

#include "report.h"

#include <QString>

namespace biz {
class DataEnvironment;
}

namespace shell {

// The printed list of a document query: its rows are those of the statement the query window
// ran, its page header repeats the condition that selected them.
class QueryListReport : public report::Report {
public:
    // Set by the caller before Init: the query's complete statement and its condition in words.
    QString WhereExpression;
    QString WhereDes;

    // Runs WhereExpression as the report's command and puts WhereDes into the page header
    // (rptLblWhereDes).
    void Init();

protected:
    // The command of the report data environment that the list replaces the text of, and its
    // run; the command is also the report's data member. The company's name heads the report
    // (rptLblName of the report header, which the report declares).
    QueryListReport(const QString &name, const QString &command, void (biz::DataEnvironment::*run)());
    void setCompanyName();

private:
    QString m_command;
    void (biz::DataEnvironment::*m_run)();
};

} // namespace shell
