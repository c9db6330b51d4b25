#include "librarybuild.h"

namespace biz {

namespace {
// Set while the library loads, before any client thread can call into it.
bool g_libraryBuild = false;
} // namespace

bool isLibraryBuild()
{
    return g_libraryBuild;
}

void setLibraryBuild()
{
    g_libraryBuild = true;
}

} // namespace biz
