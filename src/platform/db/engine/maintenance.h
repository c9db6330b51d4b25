#pragma once

#include "engineonly.h"

#include <QString>
#include <functional>

namespace db {

// Engine-level jobs on whole database files. Every failure raises AppError: FileNotFound for
// a missing source, LocalDisk::NetworkFolder for a source on a network file system (before
// anything is written), GenericFailure with the reason (engineReason) otherwise.
namespace Maintenance {
// What a backup does with a target that is a whole database already.
enum class Existing { Replace, Keep };
// Copies source over target through the online backup API: first into a temporary file
// beside the target, checked whole, then one atomic rename; a failure leaves the target as it
// was. A missing target and its folder are made; a target that is empty or damaged is
// replaced whatever `existing` says. The source may be in use. The target's lock is held
// throughout, so that the temporary file is this backup's alone: a backup of the same target
// while another runs is refused (GenericFailure, saying that another copy is backing up).
void backupInto(const QString &source, const QString &target, Existing existing = Existing::Replace);
// Checks source, writes a compacted copy to target, then renames it over source in one step.
// Source is never deleted first, so a target left behind beside a sound source is a stale copy
// and goes; without the source it stays and the compaction fails. Raises DatabaseBusy when
// another connection holds the source or its folder lock.
void compactInPlace(const QString &source, const QString &target);
// Tests only: replaces the final rename.
void setRenameForTesting(std::function<bool(const QString &from, const QString &to)> rename);

constexpr int DatabaseBusy = 3356;

// Reads and writes rows of db_property in a database file that no connection holds open.
QString readProperty(const QString &databaseFile, const QString &name);
}

// Quotes a whole text, NULs included, as an SQL value (for the query builders' statements).
QString sqlQuote(const QString &text);

} // namespace db
