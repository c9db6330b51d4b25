#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

namespace ui {

// Pictures under keys, for tool bars and tree views.
class ImageList {
public:
    // Adds the picture of a file under the program folder ("icon/Customers.ico"). A missing
    // file or folder is passed over: nothing is added and false comes back.
    bool Add(const QString &key, const QString &relativePath);
    bool contains(const QString &key) const { return m_images.contains(key); }
    // The picture under the key; a null icon for a key without one.
    QIcon icon(const QString &key) const { return m_images.value(key); }

private:
    QHash<QString, QIcon> m_images;
};

} // namespace ui
