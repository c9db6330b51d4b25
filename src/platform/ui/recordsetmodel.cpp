/*
 * Presents a shared result set as a read-only Qt table model whose columns are either copied from
 * the result set's fields or declared one by one and bound by field name. Column.source caches
 * each column's field index. resolveSources must run after every change to the result set or the
 * columns, because value and sourceField read only that cache. The model listens to the result
 * set's rowsReset and rowChanged signals and drops those connections whenever another result set
 * is set.
 */
#include "recordsetmodel.h"

#include "currency.h"
#include "format.h"
#include "textvalues.h"

namespace ui {

RecordsetModel::RecordsetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

bool RecordsetModel::setRecordset(db::RecordsetPtr recordset)
{
    beginResetModel();
    // The old connections are dropped first, so a replaced result set can no longer reset or
    // repaint this model.
    for (const QMetaObject::Connection &c : std::as_const(m_links))
        disconnect(c);
    m_links.clear();
    m_rs = std::move(recordset);
    if (m_rs)
        follow(m_rs);
    bool kept = true;
    // Only undeclared columns are compared. Example: fields (id, name) against columns (id, name)
    // keep their captions and formats, while fields (id, name, qty) rebuild all three columns with
    // the field names as captions and return false.
    if (!m_declared) {
        QStringList fields;
        // A null result set gives an empty field list, which clears any undeclared columns.
        for (int i = 0; m_rs && i < m_rs->fieldCount(); ++i)
            fields << m_rs->fieldName(i);
        QStringList current;
        for (const Column &c : std::as_const(m_columns))
            current << c.field;
        if (fields != current) {
            m_columns.clear();
            for (const QString &f : std::as_const(fields))
                m_columns.append(Column{f, f, QString(), -1});
            kept = false;
        }
    }
    resolveSources();
    endResetModel();
    return kept;
}

// The result set reports after the fact, so every change of its rows is a reset.
void RecordsetModel::follow(const db::RecordsetPtr &rs)
{
    m_links << connect(rs.get(), &db::Recordset::rowsReset, this, &RecordsetModel::refresh)
            << connect(rs.get(), &db::Recordset::rowChanged, this, [this](int row) {
                   // One changed row is reported as a single dataChanged across its columns rather
                   // than as a reset.
                   emit dataChanged(index(row, 0), index(row, columnCount() - 1));
               });
}

void RecordsetModel::resolveSources()
{
    for (int i = 0; i < m_columns.size(); ++i)
        m_columns[i].source = !m_rs ? -1 : m_declared ? m_rs->fieldIndex(m_columns[i].field) : i;
}

void RecordsetModel::declareColumn(const QString &caption, const QString &field, const QString &format)
{
    beginResetModel();
    // The first declaration throws away the columns built from fields; later declarations only
    // append.
    if (!m_declared)
        m_columns.clear();
    m_declared = true;
    m_columns.append(Column{field, caption, format, -1});
    resolveSources();
    endResetModel();
}

int RecordsetModel::rowCount(const QModelIndex &parent) const
{
    // A closed result set shows no rows, though its columns remain.
    if (parent.isValid() || !m_rs || !m_rs->isOpen())
        return 0;
    return m_rs->RecordCount();
}

int RecordsetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

int RecordsetModel::sourceField(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns[column].source : -1;
}

QVariant RecordsetModel::value(int row, int column) const
{
    const int field = sourceField(column);
    // A column bound to no field, or a model with no result set, gives an empty QVariant.
    return field < 0 || !m_rs ? QVariant() : m_rs->valueAt(row, field);
}

QString RecordsetModel::displayText(const QVariant &v)
{
    if (db::Recordset::isNullValue(v))
        return QString();
    if (v.metaType() == QMetaType::fromType<db::Currency>())
        return v.value<db::Currency>().toString();
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return GeneralDate(v.toDateTime());
    case QMetaType::QDate:
        return ShortDate(v.toDate());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        // Doubles keep 15 significant digits, so 1234567.5 shows in full rather than as
        // 1.23457e+06.
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

QVariant RecordsetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::ToolTipRole)
        return m_toolTip.isEmpty() ? QVariant() : QVariant(m_toolTip);
    const QVariant v = value(index.row(), index.column());
    if (role == Qt::DisplayRole) {
        // A non-empty format replaces displayText for every value of the column.
        const QString &format = m_columns[index.column()].format;
        return format.isEmpty() ? displayText(v) : Format(v, format);
    }
    if (role == Qt::TextAlignmentRole) {
        // Money, integer and double values are right-aligned; everything else is left-aligned.
        const bool number = v.metaType() == QMetaType::fromType<db::Currency>() || v.typeId() == QMetaType::LongLong
                            || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    return m_columns[section].caption;
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void RecordsetModel::setCaption(int column, const QString &caption)
{
    // column is not range-checked here, so it must be an existing column.
    m_columns[column].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void RecordsetModel::setFormat(int column, const QString &format)
{
    m_columns[column].format = format;
    // With no rows nothing is emitted, since a range from row 0 to row -1 would not be a valid
    // range.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void RecordsetModel::refresh()
{
    // An empty reset makes views re-read the row count and every cell after the result set has
    // changed.
    beginResetModel();
    endResetModel();
}

} // namespace ui
