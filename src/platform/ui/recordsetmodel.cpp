#include "recordsetmodel.h"

#include "currency.h"

namespace ui {

RecordsetModel::RecordsetModel(db::RecordsetPtr recordset, QObject *parent)
    : QAbstractTableModel(parent), m_rs(std::move(recordset))
{
    if (!m_rs)
        return;
    // The result set reports after the fact, so every change of its rows is a reset.
    connect(m_rs.get(), &db::Recordset::rowsReset, this, &RecordsetModel::refresh);
    connect(m_rs.get(), &db::Recordset::rowsInserted, this, &RecordsetModel::refresh);
    connect(m_rs.get(), &db::Recordset::rowsRemoved, this, &RecordsetModel::refresh);
    connect(m_rs.get(), &db::Recordset::rowChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

int RecordsetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_rs || !m_rs->isOpen())
        return 0;
    return m_rs->RecordCount();
}

int RecordsetModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_rs)
        return 0;
    return m_rs->fieldCount();
}

QString RecordsetModel::displayText(const QVariant &v, const QString &dateFormat)
{
    if (db::Recordset::isNullValue(v))
        return QString();
    if (v.metaType() == QMetaType::fromType<db::Currency>())
        return v.value<db::Currency>().toString();
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        if (!d.isValid())
            return QString();
        if (!dateFormat.isEmpty())
            return d.toString(dateFormat);
        return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("yyyy-MM-dd"))
                                        : d.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? d.toString(dateFormat.isEmpty() ? QStringLiteral("yyyy-MM-dd") : dateFormat) : QString();
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

QVariant RecordsetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_rs)
        return {};
    const QVariant v = m_rs->valueAt(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return displayText(v, m_formats.value(index.column()));
    if (role == Qt::TextAlignmentRole) {
        const bool number = v.metaType() == QMetaType::fromType<db::Currency>() || v.typeId() == QMetaType::LongLong
                            || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_rs)
        return {};
    if (m_captions.contains(section))
        return m_captions.value(section);
    if (section < 0 || section >= m_rs->fieldCount())
        return {};
    return m_rs->fieldName(section);
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void RecordsetModel::setCaption(int column, const QString &caption)
{
    m_captions.insert(column, caption);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void RecordsetModel::setDateFormat(int column, const QString &format)
{
    m_formats.insert(column, format);
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void RecordsetModel::refresh()
{
    beginResetModel();
    endResetModel();
}

} // namespace ui
