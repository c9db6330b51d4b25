// A window's file that names the engine through tavrino_db's include folder.
#include "engine/connection.h"

void openFromAWindow(db::Connection &connection)
{
    connection.Open(QStringLiteral("data/data.mdb"));
}
