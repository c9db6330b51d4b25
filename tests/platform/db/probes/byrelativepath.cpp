// A window's file that names the engine by its path from here.
#include "../../../../src/platform/db/engine/maintenance.h"

void backUpFromAWindow()
{
    db::Maintenance::backupInto(QStringLiteral("data/data.mdb"), QStringLiteral("data_backup/data.mdb"));
}
