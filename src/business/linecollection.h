#pragma once

#include "collection.h"
#include "errenum.h"
#include "scratchtable.h"

namespace biz {

// The lines of one document, unkeyed in the order added, and the result set of the scratch
// table that shows them, served under one data-member name.
template <class T>
class LineCollection : public EntityCollection<T> {
protected:
    LineCollection(const QString &dataMember, const ScratchTable &scratch)
        : EntityCollection<T>({dataMember}, QueryCollection::OnRequest::AsIs, UnknownText::DataSourceNotFound),
          m_scratch(scratch)
    {
        this->m_items = ItemList<T>(false);
    }

    // The scratch table's view becomes Recordset; the lines are not touched.
    void openScratch() { this->m_recordset = m_scratch.open(); }
    // Empties the scratch table; the lines and Recordset stay as they are.
    void emptyScratch() const { m_scratch.empty(); }

private:
    const ScratchTable &m_scratch;
};

} // namespace biz
