#include "entity.h"

#include "dbtool.h"
#include "dbvalues.h"
#include "errenum.h"
#include "savescope.h"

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

void Entity::GetData(qint32 id)
{
    if (m_isGetData && id == m_id)
        return;
    const Table &t = table();
    auto rs = db::Recordset::open(SharedConnection(),
                                  QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(t.columns, t.name, t.key), {id}, 1);
    if (rs->isEOF())
        raise(t.notFoundErr);
    readRow(*rs);
    m_id = id;
    m_isGetData = true;
}

void Entity::Save()
{
    const Table &t = table();
    SaveScope::run(t.saveErrText, [&] {
        QString tableName = t.name;
        tableName.remove(QLatin1Char('"'));
        auto rs = db::Recordset::openForUpdate(SharedConnection(), tableName, t.key + QStringLiteral("=?"), {m_id});
        if (m_id == 0) {
            rs->AddNew();
            SaveScope::newId(t.maxIdKey, m_id);
            rs->setValue(t.key, m_id);
        }
        beforeWrite();
        writeRow(*rs);
        rs->UpdateBatch();
    });
}

} // namespace biz
