#pragma once

namespace ui {

// The program is Chinese (China) whatever the machine's locale: the calendar, and every
// locale-formatted text in that locale, and Qt's own texts (context menus, standard buttons,
// the print preview) from Qt's Chinese translations. Runs once, as the application starts.
void useProgramLocale();

} // namespace ui
