#pragma once

#include <QString>
#include <functional>

namespace db {

// Engine-level jobs on whole database files. Every failure raises AppError: GenericFailure
// for a missing file, the engine's text otherwise.
namespace Maintenance {
// Copies source over target through the online backup API: first into a temporary file
// beside the target, then one atomic rename. Target must exist; the source may be in use.
void backupInto(const QString &source, const QString &target);
// Checks source, writes a compacted copy to target (which must not exist), then renames it
// over source in one step. Source is never deleted first. Raises DatabaseBusy when another
// connection holds the source.
void compactInPlace(const QString &source, const QString &target);
// Tests only: replaces the final rename.
void setRenameForTesting(std::function<bool(const QString &from, const QString &to)> rename);

constexpr int DatabaseBusy = 3356;

// Reads and writes rows of db_property in a database file that no connection holds open.
QString readProperty(const QString &databaseFile, const QString &name);
}

// Quotes a text as an SQL literal (for the query builders' statements).
QString sqlQuote(const QString &text);

} // namespace db
