#pragma once

namespace ui {

// Started outside a login session (su, ssh, a container), the program finds no XDG_RUNTIME_DIR,
// and Qt warns at every start before it falls back to a folder of its own, runtime-<user> in the
// temporary folder. Called before the application object is made, this points the variable at
// that same folder, made as Qt makes it (the user's own, 0700), so the start is quiet. A folder
// that is there but not fit is left to Qt, which says what is wrong with it.
void provideRuntimeDir();

} // namespace ui
