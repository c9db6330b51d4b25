#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QObject;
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
QString textOf(const QObject *control);
void setTextOf(QObject *control, const QString &text);

} // namespace ui
