#pragma once

#include "collection.h"
#include "errenum.h"
#include "currency.h"
#include "scratchtable.h"

#include <limits>

namespace biz {

// The lines of one document, unkeyed in the order added, and the result set of the scratch
// table that shows them, served under one data-member name.
template <class T>
class LineCollection : public EntityCollection<T> {
public:
    // Lists a line as the line dialogs do: the first listed line that `same` picks takes the
    // new quantity, its setter checking the sum, and so does its scratch row; otherwise the
    // line is appended with a scratch row of its own. A step that fails takes back what the
    // steps before it did, so that the lines and the scratch table always agree. Recordset
    // is left as it was: the caller runs it again. Returns what the document grew by: the
    // listed line's price times the new quantity.
    template <class Same>
    db::Currency List(const std::shared_ptr<T> &line, Same same)
    {
        // The first line starts the table afresh: a row left over would stand for no line,
        // and the rows are found by their number.
        if (this->m_items.Count() == 0)
            m_scratch.empty();
        int row = 0;
        for (const auto &listed : this->m_items) {
            ++row;
            if (same(*listed))
                return merge(row, *listed, line->Quantity());
        }
        this->m_items.Add(line);
        try {
            line->SaveTemp();
        } catch (...) {
            this->m_items.Remove(this->m_items.Count());
            throw;
        }
        return line->sum();
    }

    // The scratch table's view becomes Recordset; the lines are not touched.
    void openScratch() { this->m_recordset = m_scratch.open(); }
    // Empties the scratch table; the lines and Recordset stay as they are.
    void emptyScratch() const { m_scratch.empty(); }

protected:
    LineCollection(const QString &dataMember, const ScratchTable &scratch)
        : EntityCollection<T>({dataMember}, QueryCollection::OnRequest::AsIs, UnknownText::DataSourceNotFound),
          m_scratch(scratch)
    {
        this->m_items = ItemList<T>(false);
    }

private:
    db::Currency merge(int row, T &listed, qint32 quantity)
    {
        const qint64 sum = qint64(listed.Quantity()) + quantity;
        if (sum > std::numeric_limits<qint32>::max() || sum < std::numeric_limits<qint32>::min())
            db::raiseOverflow();
        const qint32 before = listed.Quantity();
        listed.setQuantity(qint32(sum));
        try {
            m_scratch.setQuantity(row, qint32(sum));
        } catch (const db::AppError &e) {
            listed.setQuantity(before);
            throw db::AppError(AppErr::UnkownErr, m_scratch.writeFailed, e);
        }
        return listed.Price() * quantity;
    }

    const ScratchTable &m_scratch;
};

} // namespace biz
