#pragma once

#include "recordset.h"

#include <QAbstractTableModel>
#include <QHash>

namespace ui {

// The rows of a result set as a read-only table, headed by its field names.
// It shares ownership of the result set and follows its changes.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(db::RecordsetPtr recordset, QObject *parent = nullptr);

    const db::RecordsetPtr &recordset() const { return m_rs; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setCaption(int column, const QString &caption);
    // A date format for a column ("yyyy-MM-dd"); empty for the usual form.
    void setDateFormat(int column, const QString &format);
    void refresh();

    // A value as a grid shows it: Null and the zero date empty, money as its decimal text.
    static QString displayText(const QVariant &value, const QString &dateFormat = {});

private:
    db::RecordsetPtr m_rs;
    QHash<int, QString> m_captions;
    QHash<int, QString> m_formats;
};

} // namespace ui
