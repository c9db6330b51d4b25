/*
 * Records each control of a window as four fractions of the window's client area, later puts the
 * controls back at those fractions, and turns Enter into a Tab keystroke. RecordLayout and
 * ApplyLayout walk window.Controls() by index, so row n of a ControlRatios belongs to the nth
 * control, and the list must come back in the same order between the two calls. ReDim must size
 * the rows first, since neither function adds any. readSlot and writeSlot hide the difference
 * between a Line, whose slots are its end points, and any other widget, whose slots are its place
 * and size.
 */
#include "layout.h"

#include "apperror.h"
#include "controls.h"
#include "form.h"
#include "line.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {

namespace {

// Slots in the order ApplyLayout sets them: top, left, height, width (Y1, X1, Y2, X2).
enum Slot { SlotTop = 0, SlotLeft = 1, SlotHeight = 2, SlotWidth = 3 };

// Slots 0 and 2 (top and height, or Y1 and Y2 for a line) scale with the client height; slots 1
// and 3 scale with its width.
bool slotAgainstHeight(int slot)
{
    return slot == SlotTop || slot == SlotHeight;
}

// Reads one slot's value in twips; false for a control without it.
bool readSlot(QObject *control, int slot, double &value)
{
    if (auto *l = qobject_cast<Line *>(control)) {
        // A line's ends go into the array in Y1, X1, Y2, X2 order so that the index matches the
        // Slot numbering; slot must be 0 to 3.
        const int ends[] = {l->Y1(), l->X1(), l->Y2(), l->X2()};
        value = ends[slot];
        return true;
    }
    auto *w = qobject_cast<QWidget *>(control);
    if (!w)
        return false;
    const Place p = placeOf(w);
    const int places[] = {p.top, p.left, p.height, p.width};
    value = places[slot];
    return true;
}

// Sets one slot; false when the control has no such value or refuses it.
bool writeSlot(QObject *control, int slot, double twips)
{
    if (auto *l = qobject_cast<Line *>(control)) {
        switch (slot) {
        case SlotTop: l->setY1(twips); break;
        case SlotLeft: l->setX1(twips); break;
        case SlotHeight: l->setY2(twips); break;
        case SlotWidth: l->setX2(twips); break;
        }
        return true;
    }
    auto *w = qobject_cast<QWidget *>(control);
    if (!w)
        return false;
    // Twips become pixels once, here. A negative top or left is accepted, but a negative height or
    // width is refused, and that refusal ends ApplyLayout's pass.
    const int px = toPixels(twips);
    switch (slot) {
    case SlotTop: w->move(w->x(), px); break;
    case SlotLeft: w->move(px, w->y()); break;
    case SlotHeight:
        if (px < 0)
            return false;
        w->resize(w->width(), px);
        break;
    case SlotWidth:
        if (px < 0)
            return false;
        w->resize(px, w->height());
        break;
    }
    return true;
}

} // namespace

void ControlRatios::ReDim(int rows)
{
    m_rows = QVector<std::array<double, 4>>(std::max(rows, 0), std::array<double, 4>{0, 0, 0, 0});
}

double ControlRatios::at(int row, int slot) const
{
    if (!hasRow(row) || slot < 0 || slot > 3)
        db::raiseSubscriptOutOfRange();
    return m_rows[row][slot];
}

void ControlRatios::set(int row, int slot, double value)
{
    if (!hasRow(row) || slot < 0 || slot > 3)
        db::raiseSubscriptOutOfRange();
    m_rows[row][slot] = value;
}

void RecordLayout(Form &window, ControlRatios &ratios)
{
    const QList<QObject *> controls = window.Controls();
    for (int row = 0; row < controls.size(); ++row) {
        for (int slot = 0; slot < 4; ++slot) {
            double value = 0;
            // A slot keeps its old fraction when the control has no such value, or when ratios has
            // fewer rows than the window has controls.
            if (!readSlot(controls[row], slot, value) || !ratios.hasRow(row))
                continue;
            const double whole = slotAgainstHeight(slot) ? window.ScaleHeight() : window.ScaleWidth();
            // A window with no client height or width leaves the slot as it was instead of
            // dividing by zero.
            if (whole == 0)
                continue;
            ratios.set(row, slot, value / whole);
        }
    }
}

void ApplyLayout(Form &window, ControlRatios &ratios)
{
    const QList<QObject *> controls = window.Controls();
    for (int row = 0; row < controls.size(); ++row) {
        // The pass stops at the first control without a row, so controls past the recorded count
        // keep their places. Example: a top of 2000 twips recorded in a window 4000 twips high is
        // stored as 0.5; once the window is 6000 high, 3000 is written back.
        if (!ratios.hasRow(row))
            return;
        for (int slot = 0; slot < 4; ++slot) {
            const double whole = slotAgainstHeight(slot) ? window.ScaleHeight() : window.ScaleWidth();
            // A control that is not a widget, or a negative size, ends the whole pass and leaves
            // every later control untouched.
            if (!writeSlot(controls[row], slot, whole * ratios.at(row, slot)))
                return;
        }
    }
}

void EnterToTab(int &keyCode)
{
    // Only key code 13 is handled; the caller gets 0 back in place of 13.
    if (keyCode != 13)
        return;
    keyCode = 0;
    if (QWidget *focus = QApplication::focusWidget())
        QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

} // namespace ui
