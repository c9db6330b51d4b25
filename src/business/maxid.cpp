#include "maxid.h"

#include "dbtool.h"
#include "errenum.h"
#include "recordset.h"

namespace biz {

namespace {
const QString kSelect = QStringLiteral("SELECT tableName,maxID FROM MAX_ID WHERE tableName=?");
}

qint32 MaxID::GetMaxID() const
{
    if (ClassName.isEmpty())
        raise(kMaxIDClassNameEmpty);
    auto rs = db::Recordset::open(SharedConnection(), kSelect, {ClassName}, 1);
    if (rs->isBOF() && rs->isEOF())
        raise(kMaxIDNoRow);
    return rs->intValue(QStringLiteral("maxID"));
}

void MaxID::IncreaseMaxID() const
{
    if (ClassName.isEmpty())
        raise(kMaxIDClassNameEmpty);
    auto rs = db::Recordset::openForUpdate(SharedConnection(), QStringLiteral("MAX_ID"), QStringLiteral("tableName=?"),
                                           {ClassName}, {}, 1);
    if (rs->isBOF() && rs->isEOF())
        raise(kMaxIDNoRow);
    const qint64 next = qint64(rs->intValue(QStringLiteral("maxID"))) + 1;
    if (next > std::numeric_limits<qint32>::max())
        throw db::AppError(db::RuntimeErr::Overflow, QStringLiteral("溢出"));
    rs->setValue(QStringLiteral("maxID"), QVariant(next));
    rs->UpdateBatch();
}

} // namespace biz
