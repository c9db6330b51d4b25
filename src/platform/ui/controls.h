#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QComboBox;
class QObject;
class QRadioButton;
class QWidget;

namespace ui {

// Windows are designed in twips; the screen has 15 of them to a pixel.
constexpr int kTwipsPerPixel = 15;

inline int toPixels(double twips) { return qRound(twips / kTwipsPerPixel); }
inline int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A control's place in its container, in twips, as the control tables give it.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

QRect toPixels(const Place &place);
Place placeOf(const QWidget *control);
void setPlace(QWidget *control, const Place &place);

// The design font "宋体" at the given size.
QFont songti(double pointSize = 9, bool bold = false);
inline const char *const kSongtiFamily = "Noto Serif CJK SC";

// The text a control shows: caption of a label, button or frame, contents of a text or combo box.
// Setting the text of an editable combo box chooses no entry of its list.
QString textOf(const QObject *control);
void setTextOf(QObject *control, const QString &text);

// Colours as the control tables write them: a system colour (&H80000000 plus its index, for
// example &H8000000F& the button face) or a plain one (&H00BBGGRR, &H000000FF& red).
QColor vbColor(quint32 code);
namespace SysColor {
constexpr quint32 ApplicationWorkspace = 0x8000000C;
constexpr quint32 ActiveBorder = 0x8000000A;
constexpr quint32 InactiveBorder = 0x8000000B;
constexpr quint32 TitleBarText = 0x80000009;
constexpr quint32 WindowBackground = 0x80000005;
constexpr quint32 Highlight = 0x8000000D;
constexpr quint32 ButtonFace = 0x8000000F;
} // namespace SysColor

// BackColor and ForeColor of a control: the box of a text, combo or date control, the face of
// a button, the background of a label, frame or picture box. A disabled control keeps
// showing its back colour and greys its text.
void setBackColor(QWidget *control, const QColor &color);
void setForeColor(QWidget *control, const QColor &color);
QColor backColor(const QWidget *control);
QColor foreColor(const QWidget *control);

// A locked box: its text can be selected and copied but not changed.
void setLocked(QWidget *box, bool locked = true);

// Selects an option button, which runs its Click and clears the others of its group; or
// clears it, so that no option of the group is selected.
void setOptionValue(QRadioButton *option, bool value);

// The entry of a combo box's list that is chosen: -1 when none is, which is also the case
// once the text of an editable combo has been typed over or set by code.
int ListIndex(const QComboBox *combo);
// Chooses an entry (-1: none) and runs the combo's Click, as a pick from the list does.
void setListIndex(QComboBox *combo, int index);

} // namespace ui
