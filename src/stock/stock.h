#pragma once

namespace stock {

// Makes the stock query, the expiry lists and the stock-taking list known to the main
// window, which shows each modally over itself.
void registerWindows();

} // namespace stock
