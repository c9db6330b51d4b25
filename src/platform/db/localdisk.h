#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace db {

// The database must lie on a local disk of the machine that runs the program: its write-ahead
// log needs memory shared on one host, and file locks are unreliable over network file
// systems, so two machines writing one file over a share can corrupt it.
namespace LocalDisk {
// The engine's number for a disk or network error.
constexpr int NetworkFolder = 3043;

// Raises NetworkFolder, with the cause for the user, when the folder that holds file lies on a
// network file system. Touches nothing on the disk.
void require(const QString &file);

// The type of the file system that holds folder, as the mount table names it ("nfs", "cifs",
// "9p", "fuse.sshfs"); empty for one that is neither a network nor a FUSE file system, and
// for a folder that cannot be examined.
QString fileSystemType(const QString &folder);
// Whether a file system of that type lies on another machine. FUSE file systems are told
// apart by their subtype: many are local (encrypted folders, NTFS disks).
bool isNetwork(const QString &type);
// The type that the mount table (the text of /proc/self/mountinfo) gives the file system of
// device major:minor; empty when no mount has it.
QString mountType(const QByteArray &mountinfo, unsigned major, unsigned minor);

// Tests only: names the file-system type of every folder (an empty function: the real one).
void setFileSystemTypeForTesting(std::function<QString(const QString &folder)> type);
}

} // namespace db
