#pragma once

// Windows see result sets, never a connection. The engine's headers sit inside tavrino_db's
// include folder, where any path could reach them, so each refuses to compile in a target that
// does not link tavrino_db_engine (the business layer, the data build step, the component
// libraries, and the tests and benches of those).
#ifndef TAVRINO_DB_ENGINE
#error "the data engine is not for this target: windows see result sets, never a connection (link tavrino_db_engine only below the windows)"
#endif
