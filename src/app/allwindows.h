#pragma once

namespace program {

// Registers the windows of every window subsystem with the shell's window registry. Called
// before the main window makes its menus, which enable the windows registered.
void registerAllWindows();

} // namespace program
