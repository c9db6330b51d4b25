#pragma once

namespace goodsin {

// Makes the goods-in windows known to the main window.
void registerWindows();

} // namespace goodsin
