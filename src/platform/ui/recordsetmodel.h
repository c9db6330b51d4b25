#pragma once

#include "recordset.h"

#include <QAbstractTableModel>
#include <QVector>

namespace ui {

// The rows of a result set as a read-only table. Its columns are either the result set's
// fields, headed by their names, or columns declared at design time, each bound to a field
// by name and kept while there is no result set or no such field. It shares ownership of the
// result set and follows its changes.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(QObject *parent = nullptr);

    const db::RecordsetPtr &recordset() const { return m_rs; }
    // Shows another result set. The columns stay as they were (captions, formats) when they
    // are declared or the new result set has the same fields; otherwise they are made afresh
    // from its fields, and false comes back.
    bool setRecordset(db::RecordsetPtr recordset);

    // Declares a column at the end; from the first one on, the model shows declared columns only.
    void declareColumn(const QString &caption, const QString &field, const QString &format);
    bool hasDeclaredColumns() const { return m_declared; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setCaption(int column, const QString &caption);
    // A display format of the forms language ("\"￥\"#,##0.00", "yyyy-mm-dd"); empty for the usual form.
    void setFormat(int column, const QString &format);
    // The field of the result set a column shows, or -1.
    int sourceField(int column) const;
    // The value of a cell as the result set holds it.
    QVariant value(int row, int column) const;
    // Shown when the mouse rests on any cell.
    void setToolTip(const QString &text) { m_toolTip = text; }
    void refresh();

    // A value as a grid shows it without a format: Null and the zero date empty, money as
    // its decimal text.
    static QString displayText(const QVariant &value);

private:
    struct Column {
        QString field;
        QString caption;
        QString format;
        int source = -1;
    };
    void follow(const db::RecordsetPtr &rs);
    void resolveSources();

    db::RecordsetPtr m_rs;
    QVector<Column> m_columns;
    QList<QMetaObject::Connection> m_links;
    QString m_toolTip;
    bool m_declared = false;
};

} // namespace ui
