/*
 * Turns statistics values into exact currency figures and fills a chart with them, either one
 * column across all rows or the columns of the current row, returning the total of what was drawn.
 * Both fill functions run inside asUnknownError, so any std::exception thrown on the way comes out
 * as the one UnkownErr error. The output lists are written only after the chart has its data, so a
 * failure part way through leaves the caller's lists untouched. SharePercent turns a part and a
 * total from these fills into percent text.
 */
#include "charthelpers.h"

#include "errenum.h"
#include "format.h"
#include "recordset.h"

namespace shell {

namespace {

[[noreturn]] void unknownError()
{
    // Being [[noreturn]] lets ChartFigure's default case and asUnknownError's catch end without
    // returning a value.
    throw db::AppError(biz::AppErr::UnkownErr, QStringLiteral("出现错误"));
}

} // namespace

db::Currency ChartFigure(const QVariant &value)
{
    // Null is checked before the type, so a Null of any metatype gives the default Currency.
    if (db::Recordset::isNullValue(value))
        return {};
    // A value that already holds a Currency is returned as it is; its id is registered at run
    // time, so it cannot be a case label below.
    if (value.metaType() == QMetaType::fromType<db::Currency>())
        return value.value<db::Currency>();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        // Both integer kinds are widened to long long and go through fromInt.
        return db::Currency::fromInt(value.toLongLong());
    case QMetaType::Double:
        return db::Currency::fromDouble(value.toDouble());
    case QMetaType::QString:
        return db::Currency::fromString(value.toString());
    default:
        // Any other type, such as a bool or a date, raises the error.
        unknownError();
    }
}

namespace {

bool hasNoRow(const db::Recordset &results)
{
    // BOF and EOF both true means there is no current row, that is, no rows at all.
    return results.isBOF() && results.isEOF();
}

void clearChart(ui::Chart &chart)
{
    chart.setChartData(ui::ChartTable{});
    chart.setEnabled(false);
}

// Runs a fill so that every failure reaches the caller as UnkownErr.
template <class F>
db::Currency asUnknownError(F fill)
{
    try {
        return fill();
    } catch (const std::exception &) {
        unknownError();
    }
}

} // namespace

db::Currency FillChartFromRecordset(ui::Chart &chart, db::Recordset &results, int valueColumn, int labelColumn,
                                    QStringList &labels, const QString &title, QList<db::Currency> &data)
{
    return asUnknownError([&] {
        if (hasNoRow(results)) {
            clearChart(chart);
            labels.clear();
            data.clear();
            return db::Currency();
        }
        // Gathered locally and copied to data and labels only at the end.
        QList<db::Currency> values;
        QStringList names;
        db::Currency total;
        // Runs from the first row to EOF, which is where the result set is left.
        for (results.MoveFirst(); !results.isEOF(); results.MoveNext()) {
            values.append(ChartFigure(results.value(valueColumn)));
            names.append(results.value(labelColumn).toString());
            total += values.last();
        }
        chart.setChartData(values);
        chart.setRowLabel(title);
        // Chart columns count from 1 while names count from 0: three rows give columns 1, 2 and 3,
        // labelled names[0], names[1] and names[2].
        for (int i = 1; i <= names.size(); ++i) {
            chart.setColumn(i);
            chart.setColumnLabel(names[i - 1]);
        }
        chart.setEnabled(true);
        data = values;
        labels = names;
        return total;
    });
}

db::Currency FillChartFromCurrentRow(ui::Chart &chart, db::Recordset &results, ui::ChartTable &data,
                                     const QString &title)
{
    return asUnknownError([&] {
        if (hasNoRow(results)) {
            clearChart(chart);
            data.clear();
            return db::Currency();
        }
        ui::ChartTable points;
        db::Currency total;
        // Starts at 1 because column 0 holds the row's own text, which goes into the heading:
        // fields (name, A, B) give the two points A and B.
        for (int i = 1; i < results.fieldCount(); ++i) {
            points.append({results.fieldName(i), {ChartFigure(results.value(i))}});
            // Each point has exactly one value, the one just appended.
            total += points.last().values.first();
        }
        const QString heading = results.value(0).toString() + title;
        chart.setChartData(points);
        chart.setTitleText(heading);
        chart.setEnabled(true);
        data = points;
        return total;
    });
}

std::optional<QString> SharePercent(db::Currency part, db::Currency total)
{
    // A zero total gives nothing rather than dividing by zero.
    if (total.isZero())
        return std::nullopt;
    // The ratio is taken in double: 50 of 150 gives 33.333…, written "33.33".
    return ui::Format(part.toDouble() / total.toDouble() * 100, QStringLiteral("##.##"));
}

} // namespace shell
