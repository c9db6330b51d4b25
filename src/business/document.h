#pragma once

#include "collection.h"
#include "currency.h"
#include "entity.h"
#include "entityref.h"
#include "fundstate.h"
#include "operator.h"

#include <QDate>

namespace biz {

// A receipt or a payment: appended only inside the save of the document it is booked on.
class MoneyRow : public AppendedRow {
public:
    const QString &Processer() const { return m_processer; }
    // Kept with its blanks; more than 6 characters without them raise the class's error.
    void setProcesser(const QString &value);
    std::shared_ptr<biz::Operator> Operator() { return m_operator.get(); }
    void setOperator(const std::shared_ptr<biz::Operator> &value) { m_operator.set(value); }
    const QDate &SystemDate() const { return m_systemDate; }
    void setSystemDate(const QDate &value) { m_systemDate = db::checkedDate(value); }

    db::Currency amount() const { return m_amount; }
    // The key of the document the money is booked on.
    virtual void setDocumentID(qint32 id) = 0;

protected:
    explicit MoneyRow(int processerOverErr) : m_processerOverErr(processerOverErr) {}
    // The table of a kind of money row: the document's key column, then the amount and its
    // date under their names, the processer, the operator and the day it was entered.
    static Table::Def tableOf(const QString &name, Column documentKey, const QString &amount, const QString &date,
                              const QString &saveErrText);

    db::Currency m_amount;
    QDate m_date;
    QString m_processer;
    EntityRef<biz::Operator, QString> m_operator;
    QDate m_systemDate;

private:
    int m_processerOverErr;
};

// A sales order or a goods-in record: a header row with its lines, and the money received or
// paid on it so far with the state that follows from it.
class Document : public Entity {
public:
    std::shared_ptr<biz::FundState> FundState() { return m_fundState.get(); }
    void setFundState(const std::shared_ptr<biz::FundState> &value) { m_fundState.set(value); }
    const QDate &SystemDate() const { return m_systemDate; }
    void setSystemDate(const QDate &value) { m_systemDate = db::checkedDate(value); }
    std::shared_ptr<biz::Operator> Operator() { return m_operator.get(); }
    void setOperator(const std::shared_ptr<biz::Operator> &value) { m_operator.set(value); }
    const QString &Remark() const { return m_remark; }
    void setRemark(const QString &value);

    // The sum of the lines' amounts; a loaded document whose lines are not held reads them
    // first (which appends them to the scratch table). 0 when there are none to read.
    virtual db::Currency SumTotal() = 0;
    // SumTotal less what has come in; loads the document by its ID first.
    db::Currency Arrearage();

protected:
    // How money settles the document.
    struct Settling {
        qint16 fullState;      // the whole total has come in
        qint16 partState;      // some of it
        int refusedErr;        // an amount of nothing or less, or more than is owed
        QString notPositiveText;
        QString overText;
        QString storedSql;     // the amount come in as stored, by the document's ID
    };
    virtual const Settling &settling() const = 0;

    // Saves the header in one transaction: a new document with its lines, then the receipt or
    // payment when one is given. The money decides the amount come in and the state, from
    // what is stored when the transaction has begun; they change only when the save commits
    // (a failure restores them). Money beyond what is owed is refused with its own error.
    // Returns the document's ID.
    qint32 saveWith(const std::shared_ptr<MoneyRow> &money);
    // Inside the save of a new document: writes every line; raises when there is none.
    virtual void saveLines() = 0;

    template <class Lines>
    static db::Currency sumOf(const std::shared_ptr<Lines> &lines)
    {
        db::Currency total;
        if (lines)
            for (const auto &line : *lines)
                total += line->sum();
        return total;
    }

    db::Currency m_settled; // ActualIncome or ActualPayment
    EntityRef<biz::FundState, qint16> m_fundState;
    QDate m_systemDate;
    EntityRef<biz::Operator, QString> m_operator;
    QString m_remark;

private:
    void beforeWrite() override;
    // Inside the save: the amount come in and the state, from the stored amount and the money.
    void settle();

    std::shared_ptr<MoneyRow> m_money;
    db::Currency m_total; // of the lines, while money is saved
    bool m_savingNew = false;
};

// The receipts or payments of one document: the result set of one saved query, served under
// every data-member name. No operation fills the item list.
template <class T>
class MoneyRows : public EntityCollection<T> {
public:
    db::RecordsetPtr GetDataMember(const QString &) override { return this->m_recordset; }

protected:
    MoneyRows(QString query, QString parameter)
        : EntityCollection<T>({}, QueryCollection::OnRequest::AsIs), m_query(std::move(query)),
          m_parameter(std::move(parameter))
    {
        this->m_items = ItemList<T>(false);
    }
    // Nothing happens for no document or one not saved yet.
    void runFor(const Document *document)
    {
        if (document && document->ID() != 0)
            this->runSavedQuery(m_query, {db::Parameter{m_parameter, db::DataType::Integer, 4, document->ID()}});
    }

private:
    QString m_query, m_parameter;
};

} // namespace biz
