#pragma once

namespace biz {

// The business objects also run inside the Brenmark library, whose classes behave differently
// in a few places, each marked "Library build:". The library declares itself once, when it is
// loaded; the program never does.
bool isLibraryBuild();
void setLibraryBuild();

} // namespace biz
