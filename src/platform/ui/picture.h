#pragma once

#include <QPixmap>
#include <QString>

namespace db {
class AppError;
}

namespace ui {

// Loads a picture from the program folder ("icon/dropdown.ico"). A missing folder raises
// path not found (76), a missing file file not found (53), a file that is no picture 481.
QPixmap LoadPicture(const QString &relativePath);

// Whether an error is one of the two that windows pass over while they load (53, 76).
bool isMissingFile(const db::AppError &error);

} // namespace ui
