#pragma once

// Copies of the program that a test starts as child processes of the test program itself:
// what a child says on its standard output, and the moment at which all of them go.

#include "msgbox.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace copies {

// A line of the child's, seen by the parent at once.
inline void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Boxes in a child are written out and answered at once: nobody is there to press OK.
class PrintedMessages : public ui::MessageService {
public:
    PrintedMessages() { ui::setMessageService(this); }
    ui::MsgAnswer show(const ui::MsgRequest &request) override
    {
        say("box: " + request.text.toUtf8());
        return ui::MsgAnswer::Ok;
    }
};

// The lines a child says up to and including marker (empty when it ended or fell silent first).
inline QList<QByteArray> linesUntil(QProcess &child, const QByteArray &marker)
{
    QList<QByteArray> lines;
    for (;;) {
        while (child.canReadLine()) {
            lines << child.readLine().trimmed();
            if (lines.last() == marker)
                return lines;
        }
        if (!child.waitForReadyRead(60000))
            return {};
    }
}

// Lets children go at the same moment, round after round: the parent holds one byte of a
// file per round, and a child waits for a shared lock on the byte of its round, which every
// waiting child gets at once when the parent lets go. Locks of the open file description, so
// the kernel lets go of them when a holder ends.
class Release {
public:
    // The parent's side: holds the bytes of all rounds.
    Release(const QString &file, int rounds)
        : m_fd(::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd < 0 || !lock(m_fd, F_WRLCK, 0, rounds))
            qFatal("cannot hold the release file");
    }
    ~Release() { ::close(m_fd); }
    Release(const Release &) = delete;
    Release &operator=(const Release &) = delete;

    void go(int round) { lock(m_fd, F_UNLCK, round, 1); }

    // The child's side: returns once the parent has let the round go.
    static void waitFor(const QString &file, int round)
    {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || !lock(fd, F_RDLCK, round, 1))
            qFatal("cannot wait on the release file");
        ::close(fd);
    }

private:
    static bool lock(int fd, short type, int start, int length)
    {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = start;
        fl.l_len = length;
        return ::fcntl(fd, F_OFD_SETLKW, &fl) == 0;
    }

    int m_fd;
};

} // namespace copies
