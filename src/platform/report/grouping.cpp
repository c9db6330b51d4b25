/*
 * Splits a result set's rows into groups that share the same values in the given fields. Groups
 * come in order of first appearance, each a list of row numbers as valueAt takes them, so rows
 * (1,x),(2,y),(1,x) give [[0,2],[1]].
 */
#include "grouping.h"

#include "apperror.h"
#include "format.h"

#include <QHash>

namespace report {

QVector<QVector<int>> groupRows(const db::Recordset &rows, const QStringList &fields)
{
    QVector<int> columns;
    for (const QString &f : fields) {
        const int c = rows.fieldIndex(f);
        if (c < 0)
            db::raiseItemNotFound(f);
        columns.append(c);
    }
    const int count = rows.isOpen() ? rows.RecordCount() : 0;
    QVector<QVector<int>> groups;
    QHash<QString, int> byKey;
    for (int r = 0; r < count; ++r) {
        // Type and text of each value; Null stays apart from "".
        QString key;
        for (int c : columns) {
            const QVariant v = rows.valueAt(r, c);
            // The type id keeps integer 1 apart from text "1", and the separators keep "a"+"bc"
            // apart from "ab"+"c".
            key += QString::number(db::Recordset::isNullValue(v) ? -1 : v.typeId()) + QLatin1Char('\x1f')
                   + ui::Format(v) + QLatin1Char('\x1e');
        }
        auto it = byKey.find(key);
        if (it == byKey.end()) {
            it = byKey.insert(key, int(groups.size()));
            groups.append(QVector<int>());
        }
        groups[*it].append(r);
    }
    return groups;
}

} // namespace report
