/*
 * Keeps a collection's last result set and hands it out by data-member name. Saved queries run as
 * stored-procedure commands on the shared connection. The statistics helpers store the query's
 * result as the collection's result set, so the next GetDataMember serves it.
 */
#include "collection.h"

#include "command.h"

#include "dbtool.h"
#include "dbvalues.h"
#include "errenum.h"
#include "statistics.h"

namespace biz {

QueryCollection::QueryCollection(QStringList dataMembers, OnRequest onRequest, QString unknownMemberText)
    : m_dataMembers(std::move(dataMembers)), m_onRequest(onRequest), m_unknownMemberText(std::move(unknownMemberText))
{
}

db::RecordsetPtr QueryCollection::GetDataMember(const QString &DataMember)
{
    // With Requery, an open result set is run again on every request, even one for an empty or
    // unknown name, before the name is checked.
    if (m_onRequest == OnRequest::Requery && m_recordset && m_recordset->isOpen())
        m_recordset->Requery();
    if (DataMember.isEmpty())
        return nullptr;
    if (m_dataMembers.contains(DataMember))
        return m_recordset;
    // An unknown name raises the unknown-error code with the collection's own text.
    raise(AppErr::UnkownErr, m_unknownMemberText);
}

db::RecordsetPtr openSavedQuery(const QString &name, const QList<db::Parameter> &params)
{
    db::Command cmd;
    cmd.ActiveConnection = &SharedConnection();
    cmd.type = db::CommandType::StoredProc;
    cmd.CommandText = name;
    cmd.Parameters = params;
    return cmd.Execute();
}

db::RecordsetPtr QueryCollection::runSavedQuery(const QString &name, const QList<db::Parameter> &params)
{
    // The new result set replaces the old one, even when it has no rows.
    m_recordset = openSavedQuery(name, params);
    return m_recordset;
}

void QueryCollection::keepStatistics(const QString &query, const QDate &start, const QDate &end)
{
    runSavedQuery(query, rangeParameters(start, end));
}

void QueryCollection::keepYearStatistics(const QString &query, const QString &year)
{
    try {
        if (const auto range = yearRange(year))
            runSavedQuery(query, rangeParameters(range->start, range->end));
    } catch (const std::exception &) {
        // The year analyses report nothing: the window shows what the result set holds.
    }
}

// The parameter is always named "X" and sized by the caller; only the blanks are trimmed from the
// code.
db::Parameter QueryCollection::suoParameter(const QString &suo, int size)
{
    return db::Parameter{QStringLiteral("X"), db::DataType::Text, size, db::trimBlanks(suo)};
}

} // namespace biz
