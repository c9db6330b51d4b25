#pragma once

#include "apperror.h"
#include "datagrid.h"
#include "form.h"
#include "msgbox.h"
#include "pointer.h"
#include "textvalues.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace shell {

// A pick from a drop-down grid that failed: a grid without a current row has "没有数据".
inline void ReportPickFailure(const db::AppError &e)
{
    if (e.number() == db::RuntimeErr::NoCurrentRow)
        ui::MsgInfo(QStringLiteral("没有数据"));
    else
        ui::ShowError(e, ui::kFailureNumbered);
}

// What Down in the code box does while the drop-down grid is shown: the focus goes into the
// grid, or the list moves one row on first and the grid loses its first mark.
enum class BoxDown { FocusOnly, NextRowAndUnmark };
// What Down in the drop-down grid does with a list that stands before its first or past its
// last row: it goes to that end and stays, or goes there and then one row on, as from any row.
enum class GridDown { ToEnd, ToEndThenNext };

// The choice of a record by its quick code on an entry window: the code box with the
// drop-down grid of matches, the full-list button beside it, and the keys between them.
// Every change of the code looks the matches up (the quick-code picker); Enter in the box
// takes the first match, whatever row is marked; Enter or a double-click in the grid takes
// the grid's row; Esc in the box hides the grid (and only then reaches the window's cancel
// button); Alt+Down opens the full list. A record is taken as a new object that `display`
// loads and shows: the window makes it its choice once it has loaded. Editing the code
// after a choice changes nothing chosen.
template <class List, class Entity>
class QuickCodeChoice {
public:
    using Picker = void (*)(ui::Form &, QLineEdit &, ui::DataGrid &, std::shared_ptr<List> &,
                            const std::shared_ptr<Entity> &);

    struct Design {
        QLineEdit *box;
        QAbstractButton *all;
        ui::DataGrid *grid;
        Picker picker;
        // The window's member that lays the grid out (the picker calls it by name as well).
        std::function<void()> resize;
        // The columns the full list hides, by index from 0.
        int hideFrom;
        int hideTo;
        // Loads the record taken and shows it; the window's choice once loaded.
        std::function<void(const std::shared_ptr<Entity> &)> display;
        // Where the focus goes after a choice.
        QWidget *next;
        BoxDown boxDown;
        GridDown gridDown;
    };

    QuickCodeChoice(ui::Form &form, Design design, const std::shared_ptr<Entity> &chosen)
        : m_form(form), m_d(std::move(design)), m_chosen(chosen), m_list(std::make_shared<List>())
    {
        QLineEdit *box = m_d.box;
        form.selectAllOnFocus(box);
        form.onChange(box, [this] { lookUp(); });
        form.onKeyPress(box, [this](int &key) { boxKeyPress(key); });
        form.onKeyDown(box, [this](int &key, Qt::KeyboardModifiers modifiers) { boxKeyDown(key, modifiers); });
        form.onClick(m_d.all, [this] { showAll(); });
        form.onKeyDown(m_d.grid, [this](int &key, Qt::KeyboardModifiers) { gridKeyDown(key); });
        form.onKeyPress(m_d.grid, [this](int &key) {
            if (key == 13) {
                key = 0;
                takeGridRow();
            }
        });
        form.onDblClick(m_d.grid, [this] { takeGridRow(); });
    }

    // The records the grid offers: the last lookup's matches, or the full list.
    const std::shared_ptr<List> &list() const { return m_list; }
    void hide() { m_d.grid->setVisible(false); }

    // The full list, unless the grid is shown already.
    void showAll()
    {
        if (m_d.grid->isVisible())
            return;
        ui::BusyPointer busy;
        auto all = std::make_shared<List>();
        all->GetAll();
        m_d.grid->bind(all.get(), QStringLiteral("All"));
        m_list = all;
        m_d.grid->setVisible(true);
        for (int c = m_d.hideFrom; c <= m_d.hideTo && c < m_d.grid->columnCount(); ++c)
            m_d.grid->setColumnVisible(c, false);
        m_d.resize();
    }

private:
    void lookUp()
    {
        ui::BusyPointer busy;
        m_d.picker(m_form, *m_d.box, *m_d.grid, m_list, m_chosen);
    }

    void take(const std::shared_ptr<Entity> &record)
    {
        hide();
        m_d.display(record);
        m_d.next->setFocus();
    }

    void boxKeyPress(int &key)
    {
        key = QChar(key).toUpper().unicode();
        if (key == 13) {
            if (m_d.grid->isVisible() && m_list->Count() > 0) {
                auto first = std::make_shared<Entity>();
                first->setID(m_list->Item(1)->ID());
                take(first);
            }
        } else if (key == 27 && m_d.grid->isVisible()) {
            hide();
            key = 0;
        }
    }

    void boxKeyDown(int &key, Qt::KeyboardModifiers modifiers)
    {
        if (key != Qt::Key_Down)
            return;
        if (modifiers & Qt::AltModifier)
            showAll();
        if (!m_d.grid->isVisible())
            return;
        if (m_d.boxDown == BoxDown::NextRowAndUnmark) {
            const db::RecordsetPtr rows = m_list->Recordset();
            try {
                if (rows)
                    rows->MoveNext();
            } catch (const db::AppError &e) {
                if (e.number() != db::RuntimeErr::NoCurrentRow)
                    throw;
                rows->MoveLast();
            }
        }
        m_d.grid->setFocus();
        if (m_d.boxDown == BoxDown::NextRowAndUnmark && !m_d.grid->markedRows().isEmpty())
            m_d.grid->unmarkRow(m_d.grid->markedRows().first());
        key = 0;
    }

    // The list's cursor moves here; the grid follows it and does not move by itself.
    void gridKeyDown(int &key)
    {
        const db::RecordsetPtr rows = m_list->Recordset();
        if (key != Qt::Key_Down || !rows || !rows->isOpen() || rows->RecordCount() == 0)
            return;
        key = 0;
        const bool atEnd = rows->isEOF() || rows->isBOF();
        if (rows->isEOF())
            rows->MoveLast();
        else if (rows->isBOF())
            rows->MoveFirst();
        if (!atEnd || m_d.gridDown == GridDown::ToEndThenNext)
            rows->MoveNext();
    }

    void takeGridRow()
    {
        try {
            auto record = std::make_shared<Entity>();
            record->setID(ui::CLng(m_d.grid->text(0)));
            take(record);
        } catch (const db::AppError &e) {
            // Nothing is chosen then: the choice made before stays.
            ReportPickFailure(e);
            hide();
        }
    }

    ui::Form &m_form;
    Design m_d;
    const std::shared_ptr<Entity> &m_chosen;
    std::shared_ptr<List> m_list;
};

} // namespace shell
