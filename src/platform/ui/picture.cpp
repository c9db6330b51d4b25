/*
 * Loads pictures from the program folder and raises a distinct error for a missing folder, a
 * missing file or a file that is not a picture; window loading may pass over the first two.
 * setButtonPicture runs LoadPicture through passOverMissingFile, so only a missing file or folder
 * falls back to a caption, while an unreadable picture still goes on up.
 */
#include "picture.h"

#include "apperror.h"
#include "programfolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace ui {

QPixmap LoadPicture(const QString &relativePath)
{
    const QFileInfo file(db::ProgramFolder::file(relativePath));
    // The folder is checked before the file, so a missing folder reports path not found rather
    // than file not found.
    if (!file.dir().exists())
        db::raisePathNotFound();
    if (!file.isFile())
        db::raiseFileNotFound();
    QPixmap picture(file.filePath());
    if (picture.isNull())
        db::raiseInvalidPicture();
    return picture;
}

bool isMissingFile(const db::AppError &error)
{
    return error.number() == db::RuntimeErr::FileNotFound || error.number() == db::RuntimeErr::PathNotFound;
}

bool passOverMissingFile(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const db::AppError &e) {
        if (!isMissingFile(e))
            throw;
        return false;
    }
}

bool setButtonPicture(QAbstractButton *button, const QString &relativePath, const QString &fallbackCaption)
{
    const bool loaded = passOverMissingFile([&] {
        const QPixmap picture = LoadPicture(relativePath);
        button->setIcon(QIcon(picture));
        // The icon is a square 6 pixels smaller than the button's shorter side and never smaller
        // than 8: a 30 by 24 button gets an 18 by 18 icon, and a 10 by 10 button gets 8 by 8.
        const int side = std::max(8, std::min(button->width(), button->height()) - 6);
        button->setIconSize(QSize(side, side));
        // The text is cleared so the button shows the picture alone.
        button->setText(QString());
    });
    if (!loaded)
        button->setText(fallbackCaption);
    return loaded;
}

} // namespace ui
