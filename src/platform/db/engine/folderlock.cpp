#include "folderlock.h"

#include "apperror.h"
#include "reasons.h"

#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace db {

namespace {
// A compaction or a first start is over in seconds; a holder that never lets go is not
// waited for forever.
constexpr int kWaitMs = 60000;
constexpr int kPollMs = 20;

[[noreturn]] void lockFailure(const QString &lockFile, int error)
{
    throw AppError(RuntimeErr::GenericFailure,
                   QStringLiteral("无法锁定“%1”：%2").arg(lockFile, systemReason(error)));
}
} // namespace

// Locks of the open file description: two connections of one process exclude each other as
// two programs do, and closing another descriptor of the file does not drop them.
bool FolderLock::take(const QString &databaseFile, bool exclusive, Byte byte)
{
    const QString lockFile = lockFileOf(databaseFile);
    if (m_fd < 0) {
        m_fd = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            lockFailure(lockFile, errno);
    }
    struct flock fl {};
    fl.l_type = exclusive ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    if (::fcntl(m_fd, F_OFD_SETLK, &fl) == 0)
        return true;
    const int error = errno;
    if (error == EAGAIN || error == EACCES)
        return false;
    release();
    lockFailure(lockFile, error);
}

void FolderLock::wait(const QString &databaseFile, bool exclusive, Byte byte)
{
    for (int waited = 0; !take(databaseFile, exclusive, byte); waited += kPollMs) {
        if (waited >= kWaitMs) {
            release();
            throw AppError(RuntimeErr::GenericFailure, engineReason(SQLITE_BUSY, nullptr));
        }
        QThread::msleep(kPollMs);
    }
}

void FolderLock::lockShared(const QString &databaseFile)
{
    wait(databaseFile, false, UseByte);
}

bool FolderLock::tryLockExclusive(const QString &databaseFile)
{
    return take(databaseFile, true, UseByte);
}

void FolderLock::lockSetup(const QString &databaseFile)
{
    wait(databaseFile, true, SetupByte);
}

void FolderLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace db
