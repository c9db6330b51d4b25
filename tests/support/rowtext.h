#pragma once

#include "dbvalues.h"
#include "recordset.h"

#include <QStringList>

// Values of result sets as tests compare them: Null as "Null", money in its plain form, dates
// as stored text.
inline QString render(const QVariant &v)
{
    if (db::Recordset::isNullValue(v))
        return QStringLiteral("Null");
    if (v.metaType() == QMetaType::fromType<db::Currency>())
        return v.value<db::Currency>().toString();
    switch (v.typeId()) {
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return db::toDbText(v.toDateTime());
    default: return v.toString();
    }
}

inline QStringList columnNames(const db::Recordset &rs)
{
    QStringList names;
    for (int c = 0; c < rs.fieldCount(); ++c)
        names << rs.fieldName(c);
    return names;
}

// The steps of an EXPLAIN QUERY PLAN, one per row.
inline QStringList planSteps(const db::Recordset &plan)
{
    QStringList steps;
    const int detail = plan.fieldIndex(QStringLiteral("detail"));
    for (int r = 0; r < plan.RecordCount(); ++r)
        steps << plan.valueAt(r, detail).toString();
    return steps;
}
