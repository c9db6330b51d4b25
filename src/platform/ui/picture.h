#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

class QAbstractButton;

namespace db {
class AppError;
}

namespace ui {

// Loads a picture from the program folder ("icon/dropdown.ico"). A missing folder raises
// path not found (76), a missing file file not found (53), a file that is no picture 481.
QPixmap LoadPicture(const QString &relativePath);

// Whether an error is one of the two that windows pass over while they load (53, 76).
bool isMissingFile(const db::AppError &error);

// Runs one step of a window's load: a missing file or folder (53, 76) is passed over and
// false comes back, so loading goes on with the next step; any other error goes on up.
bool passOverMissingFile(const std::function<void()> &step);

// What a picker button shows when its picture file is missing.
inline const QString kAllCaption = QStringLiteral("全部");

// Gives a graphical button its picture from the program folder. Without the file (53, 76)
// the button shows the caption instead and false comes back.
bool setButtonPicture(QAbstractButton *button, const QString &relativePath,
                      const QString &fallbackCaption = kAllCaption);

} // namespace ui
