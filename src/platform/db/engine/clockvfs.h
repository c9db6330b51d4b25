#pragma once

#include "engineonly.h"

namespace db {

// The name of the engine's file system that keeps the program's clock (nullptr: the default).
const char *clockVfsName();

} // namespace db
