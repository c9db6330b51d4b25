#include "picture.h"

#include "apperror.h"
#include "programfolder.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

QPixmap LoadPicture(const QString &relativePath)
{
    const QFileInfo file(db::ProgramFolder::file(relativePath));
    if (!file.dir().exists())
        throw db::AppError(db::RuntimeErr::PathNotFound, QStringLiteral("路径未找到"));
    if (!file.isFile())
        throw db::AppError(db::RuntimeErr::FileNotFound, QStringLiteral("文件未找到"));
    QPixmap picture(file.filePath());
    if (picture.isNull())
        throw db::AppError(481, QStringLiteral("无效图片"));
    return picture;
}

bool isMissingFile(const db::AppError &error)
{
    return error.number() == db::RuntimeErr::FileNotFound || error.number() == db::RuntimeErr::PathNotFound;
}

} // namespace ui
