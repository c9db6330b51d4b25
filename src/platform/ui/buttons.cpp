/*
 * Draws push, option and check button captions in a fitted font when the style would not show them
 * whole, and otherwise leaves the drawing to the Qt base class. Each button's paintEvent fills a
 * style option and hands it to paintFitted together with the control element, contents rectangle,
 * alignment and palette role of its kind.
 */
#include "buttons.h"

#include "textfit.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

namespace {

// The differences between the three kinds: which element draws the control, which rectangle holds
// the caption, how the caption aligns there, and which palette role colours it.
struct ButtonLook {
    QStyle::ControlElement control;
    QStyle::SubElement contents;
    Qt::Alignment align;
    QPalette::ColorRole role;
};

// False when the style's own drawing shows the caption whole; otherwise draws the button
// without its caption, then the caption fitted.
bool paintFitted(QAbstractButton &button, QStyleOptionButton &opt, const ButtonLook &look)
{
    // Buttons with an icon, or with no caption, are always left to the style.
    if (opt.text.isEmpty() || !opt.icon.isNull())
        return false;
    QStyle *style = button.style();
    const QRect box = style->subElementRect(look.contents, &opt, &button);
    // Fits against the same contents rectangle the style would use for the caption.
    const FittedLine fitted = fitLine(button.font(), opt.text, box, look.align, smallestSize(button.font()));
    if (fitted.asDesigned)
        return false;
    QStylePainter p(&button);
    const QString caption = opt.text;
    // Clearing the text makes drawControl draw the frame and indicator without a caption, which is
    // then drawn in the fitted font.
    opt.text.clear();
    p.drawControl(look.control, opt);
    p.setFont(fitted.font);
    // An ampersand shortcut is underlined only where the style underlines shortcuts.
    const int mnemonic = style->styleHint(QStyle::SH_UnderlineShortcut, &opt, &button) ? Qt::TextShowMnemonic
                                                                                       : Qt::TextHideMnemonic;
    // The fitted line gives the rectangle; the flags put the text at its top left without
    // clipping.
    style->drawItemText(&p, fitted.line, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | mnemonic, opt.palette,
                        button.isEnabled(), caption, look.role);
    return true;
}

} // namespace

void PushButton::paintEvent(QPaintEvent *e)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paintFitted(*this, opt,
                     {QStyle::CE_PushButton, QStyle::SE_PushButtonContents, Qt::AlignCenter, QPalette::ButtonText}))
        QPushButton::paintEvent(e);
}

void OptionButton::paintEvent(QPaintEvent *e)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paintFitted(*this, opt,
                     {QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter,
                      QPalette::WindowText}))
        QRadioButton::paintEvent(e);
}

void CheckBox::paintEvent(QPaintEvent *e)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paintFitted(*this, opt,
                     {QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter,
                      QPalette::WindowText}))
        QCheckBox::paintEvent(e);
}

} // namespace ui
