#pragma once

#include <QVector>
#include <array>

namespace ui {

class Form;

// A window's layout record: one row per control, four slots per row. For an ordinary
// control the slots hold Top/H, Left/W, Height/H and Width/W; for a line Y1/H, X1/W, Y2/H
// and X2/W, where W and H are the window's client width and height.
class ControlRatios {
public:
    // Rows 0 to rows - 1, every slot 0.
    void ReDim(int rows);
    int rows() const { return int(m_rows.size()); }
    bool hasRow(int row) const { return row >= 0 && row < m_rows.size(); }
    // Outside the rows or slots raises subscript out of range (9).
    double at(int row, int slot) const;
    void set(int row, int slot, double value);

private:
    QVector<std::array<double, 4>> m_rows;
};

// Stores every control's place and size as fractions of the window's client area. A value
// that cannot be read or stored (a menu entry, a row missing) leaves its slot as it was.
void RecordLayout(Form &window, ControlRatios &ratios);
// Puts every control back at the stored fractions of the window's present client area.
// The first value a control cannot take ends the pass, without a message.
void ApplyLayout(Form &window, ControlRatios &ratios);
// Enter (13) becomes 0 and one Tab keystroke is posted to the focused control, so the focus
// moves on once it is processed; any other key is left as it is.
void EnterToTab(int &keyCode);

} // namespace ui
