#pragma once

namespace finance {

// Makes the finance windows known to the main window, and the viewers of one saved order or
// goods-in record known to the query windows of sales and goods-in.
void registerWindows();

} // namespace finance
