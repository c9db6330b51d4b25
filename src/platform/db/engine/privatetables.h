#pragma once

#include "engineonly.h"

#include <QStringList>

namespace db {

class Connection;

// Tables of the database file whose rows belong to one thread's connections to that file
// alone (in the program: to the one copy running). Through such a connection the table's
// name, and every view and trigger of the file that reads the table, stand for rows kept in
// memory, which the file's table never sees and no other process or thread reaches. The rows
// are the same for every connection of the thread to the same file and outlive a connection
// closed and opened again; they go when the thread ends.
namespace PrivateTables {

// For the connection that writes the rows: a table of its own in place of each of `tables`
// (the file's declaration, with the rows held so far), and the file's views and triggers
// over them. Called right after opening; raises the engine's failure and leaves the
// connection closed.
void keep(Connection &conn, const QStringList &tables);

// For another connection of the same thread: the rows that the keeping connection holds, to
// read only, and the file's views over them; a failure as for keep.
void show(Connection &conn, const QStringList &tables);

} // namespace PrivateTables

} // namespace db
