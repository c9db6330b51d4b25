#include "document.h"

#include "connection.h"
#include "dbtool.h"
#include "errenum.h"
#include "savescope.h"

namespace biz {

void MoneyRow::setProcesser(const QString &value)
{
    m_processer = checkedText(value, {6, m_processerOverErr, 0, TextRule::Store::AsIs});
}

Table::Def MoneyRow::tableOf(const QString &name, Column documentKey, const QString &amount, const QString &date,
                             const QString &saveErrText)
{
    // The operator is required: money that nobody registered is not booked.
    Column operatorKey = col::refKey(QStringLiteral("operatorID"), &MoneyRow::m_operator);
    operatorKey.value = [](Row &r) {
        const QString &key = static_cast<MoneyRow &>(r).m_operator.key();
        if (key.isEmpty())
            raise(OperatorErr::ekOperatorNotFound);
        return QVariant(key);
    };
    return {name,
            {},
            {std::move(documentKey), col::money(amount, &MoneyRow::m_amount), col::day(date, &MoneyRow::m_date),
             col::text(QStringLiteral("processer"), &MoneyRow::m_processer), std::move(operatorKey),
             col::day(QStringLiteral("systemDate"), &MoneyRow::m_systemDate)},
            QString(),
            0,
            saveErrText};
}

void Document::setRemark(const QString &value)
{
    m_remark = checkedText(value, kRemarkRule);
}

db::Currency Document::Arrearage()
{
    GetData(ID());
    return SumTotal() - m_settled;
}

qint32 Document::saveWith(const std::shared_ptr<MoneyRow> &money)
{
    const db::Currency settledBefore = m_settled;
    const auto stateBefore = m_fundState;
    if (money) {
        const Settling &s = settling();
        if (money->amount() <= db::Currency())
            raise(s.refusedErr, s.notPositiveText);
        // The lines of a saved document never change, so their total may be read before the save.
        m_total = SumTotal();
    }
    m_money = money;
    m_savingNew = ID() == 0;
    try {
        Entity::Save();
    } catch (...) {
        m_settled = settledBefore;
        m_fundState = stateBefore;
        m_money.reset();
        throw;
    }
    m_money.reset();
    return ID();
}

void Document::beforeWrite()
{
    if (m_savingNew) {
        saveLines();
        SaveScope::storable([&] { return SumTotal(); });
    }
    if (m_money) {
        settle();
        m_money->setDocumentID(ID());
        m_money->Save();
    }
}

void Document::settle()
{
    const Settling &s = settling();
    // Read under the save's write lock, taken when its transaction began: no other copy of the
    // program can book money on this document between this read and the write.
    const QVariant stored = m_savingNew ? QVariant() : SharedConnection().scalar(s.storedSql, {ID()});
    const db::Currency settled = (stored.isValid() ? col::moneyOf(stored) : db::Currency()) + m_money->amount();
    if (settled > m_total)
        SaveScope::refuse(s.refusedErr, s.overText);
    m_settled = settled;
    m_fundState.setKey(settled == m_total ? s.fullState : s.partState);
}

} // namespace biz
