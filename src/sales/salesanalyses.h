#pragma once

namespace sales {

// Makes the two sales analyses known to the main window, which shows each modally.
void registerAnalyses();

} // namespace sales
