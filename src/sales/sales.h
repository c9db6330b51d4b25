#pragma once

namespace sales {

// Makes the sales order entry window known to the main window, which shows it modally.
void registerWindows();

} // namespace sales
