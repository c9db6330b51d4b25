#pragma once

namespace shell {

// Closes both connections, releases the globals and unloads every window, the main window
// last. Safe to run more than once.
void ShutDown();
// Unloads the loaded windows from the last loaded to the first, then the main window.
void UnloadAllForms();

} // namespace shell
