#include "entity.h"

#include "dbtool.h"
#include "dbvalues.h"
#include "errenum.h"
#include "savescope.h"

#include <type_traits>

namespace biz {

const TextRule kRemarkRule{25, AppErr::RemarkOver, 0, TextRule::Store::AsIs};

QString checkedText(const QString &value, const TextRule &rule)
{
    const QString trimmed = db::trimBlanks(value);
    if (rule.emptyErr != 0 && trimmed.isEmpty())
        raise(rule.emptyErr);
    const qsizetype length = rule.countUntrimmed ? value.size() : trimmed.size();
    if (length > rule.limit)
        raise(rule.overErr);
    switch (rule.store) {
    case TextRule::Store::Trimmed: return trimmed;
    case TextRule::Store::Upper: return trimmed.toUpper();
    case TextRule::Store::AsIs: return value;
    }
    return value;
}

template <class Key>
void StoredRow<Key>::load(const Key &id)
{
    const Table &t = table();
    auto rs = db::Recordset::open(SharedConnection(),
                                  QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(t.columns, t.name, t.key),
                                  {QVariant::fromValue(id)}, 1);
    if (rs->isEOF())
        raise(t.notFoundErr);
    readRow(*rs);
    m_id = id;
    m_isGetData = true;
}

template <class Key>
void BasicEntity<Key>::Save()
{
    const TableDef &t = this->table();
    SaveScope::run(t.saveErrText, [&] {
        QString tableName = t.name;
        tableName.remove(QLatin1Char('"'));
        Key &id = this->m_id;
        auto rs = db::Recordset::openForUpdate(SharedConnection(), tableName, t.key + QStringLiteral("=?"),
                                               {QVariant::fromValue(id)});
        if constexpr (std::is_same_v<Key, qint32>) {
            if (id == 0) {
                rs->AddNew();
                SaveScope::newId(t.maxIdKey, id);
                rs->setValue(t.key, id);
            }
        } else {
            static_assert(std::is_same_v<Key, QString>);
            if (rs->isEOF()) {
                rs->AddNew();
                rs->setValue(t.key, id);
            }
        }
        beforeWrite();
        writeRow(*rs);
        rs->UpdateBatch();
    });
}

template class StoredRow<qint16>;
template class StoredRow<qint32>;
template class StoredRow<QString>;
template class BasicEntity<qint32>;
template class BasicEntity<QString>;

} // namespace biz
