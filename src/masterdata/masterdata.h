#pragma once

namespace masterdata {

// Makes the five master-data list windows known to the main window, which shows each
// modelessly, one instance at a time.
void registerWindows();

} // namespace masterdata
