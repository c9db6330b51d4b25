#pragma once

namespace finance {

// Makes the finance windows known to the main window.
void registerWindows();

} // namespace finance
