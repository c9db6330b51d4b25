/*
 * Points XDG_RUNTIME_DIR, when it is unset, at runtime-<user> in the temporary folder, and only
 * once that path is a folder of this user with mode 0700.
 */
#include "runtimedir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

void provideRuntimeDir()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const uid_t uid = geteuid();
    const passwd *user = getpwuid(uid);
    // With no passwd entry, or no name in it, the numeric user id names the folder instead, e.g.
    // runtime-1000.
    const QByteArray name = user && user->pw_name ? QByteArray(user->pw_name) : QByteArray::number(uid);
    const QByteArray dir = QFile::encodeName(QDir::tempPath()) + "/runtime-" + name;
    ::mkdir(dir.constData(), 0700);
    struct stat st;
    // lstat does not follow a symbolic link, so a link at this path fails S_ISDIR; mkdir's result
    // is ignored because these checks alone decide.
    if (::lstat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", dir);
}

} // namespace ui
