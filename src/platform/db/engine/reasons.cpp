/*
 * Turns engine result codes and errno values into the Chinese reasons that failures show. The
 * handle form reads the connection's extended code and message and passes them to the code form.
 * The code form maps the primary codes a user can meet and otherwise keeps the engine's own text.
 */
#include "reasons.h"

#include <cerrno>
#include <sqlite3.h>

namespace db {

QString engineReason(int code, const char *message)
{
    // Keeping the low byte turns an extended code into its primary one: SQLITE_IOERR_READ (266,
    // that is 10 plus 1 shifted left 8) falls to SQLITE_IOERR (10).
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
        return QStringLiteral("数据文件已损坏。");
    case SQLITE_NOTADB:
        return QStringLiteral("该文件不是数据库，或者已经损坏。");
    case SQLITE_CANTOPEN:
        return QStringLiteral("无法打开数据文件。");
    case SQLITE_READONLY:
        return QStringLiteral("数据文件是只读的，不能写入。");
    case SQLITE_FULL:
        return QStringLiteral("磁盘已满。");
    case SQLITE_IOERR:
        return QStringLiteral("读写磁盘时出错。");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("数据库已被锁定，请稍后再试。");
    case SQLITE_NOMEM:
        return QStringLiteral("内存不足。");
    }
    // With no message, sqlite3_errstr gives the engine's generic English text for the code.
    return QString::fromUtf8(message ? message : sqlite3_errstr(code));
}

QString engineReason(sqlite3 *db)
{
    if (!db)
        return engineReason(SQLITE_NOMEM, nullptr);
    return engineReason(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

QString systemReason(int error)
{
    // Compared exactly, so two values can share one reason (EACCES and EPERM, EMFILE and ENFILE).
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("没有访问权限。");
    case EROFS:
        return QStringLiteral("文件系统是只读的。");
    case ENOSPC:
        return QStringLiteral("磁盘已满。");
    case EDQUOT:
        return QStringLiteral("磁盘配额已用完。");
    case EISDIR:
        return QStringLiteral("该路径是文件夹，不是文件。");
    case ENOTDIR:
        return QStringLiteral("路径中的某一级不是文件夹。");
    case ENOENT:
        return QStringLiteral("文件或文件夹不存在。");
    case EIO:
        return QStringLiteral("读写磁盘时出错。");
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长。");
    case ELOOP:
        return QStringLiteral("符号链接的层数太多。");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("打开的文件太多。");
    case ENOLCK:
        return QStringLiteral("系统没有可用的文件锁。");
    case ENOMEM:
        return QStringLiteral("内存不足。");
    }
    return QStringLiteral("系统错误（错误号 %1）。").arg(error);
}

} // namespace db
