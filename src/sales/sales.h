#pragma once

namespace sales {

// Makes the sales windows known to the main window, which shows each modally.
void registerWindows();

} // namespace sales
