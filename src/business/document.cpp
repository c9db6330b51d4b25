#include "document.h"

#include "connection.h"
#include "dbtool.h"
#include "errenum.h"

namespace biz {

void MoneyRow::setProcesser(const QString &value)
{
    m_processer = checkedText(value, {6, m_processerOverErr, 0, TextRule::Store::AsIs});
}

Table::Def MoneyRow::tableOf(const QString &name, Column documentKey, const QString &amount, const QString &date,
                             const QString &saveErrText)
{
    return {name,
            {},
            {std::move(documentKey), col::money(amount, &MoneyRow::m_amount), col::day(date, &MoneyRow::m_date),
             col::text(QStringLiteral("processer"), &MoneyRow::m_processer),
             col::refKey(QStringLiteral("operatorID"), &MoneyRow::m_operator),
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
        const db::Currency amount = money->amount();
        if (amount <= db::Currency())
            raise(s.refusedErr, s.notPositiveText);
        const QVariant stored = ID() == 0 ? QVariant() : SharedConnection().scalar(s.storedSql, {ID()});
        const db::Currency settled = (stored.isValid() ? col::moneyOf(stored) : db::Currency()) + amount;
        const db::Currency total = SumTotal();
        if (settled > total)
            raise(s.refusedErr, s.overText);
        m_settled = settled;
        m_fundState.setKey(settled == total ? s.fullState : s.partState);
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
    if (m_savingNew)
        saveLines();
    if (m_money) {
        m_money->setDocumentID(ID());
        m_money->Save();
    }
}

} // namespace biz
