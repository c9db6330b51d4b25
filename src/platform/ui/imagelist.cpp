#include "imagelist.h"

#include "picture.h"

namespace ui {

bool ImageList::Add(const QString &key, const QString &relativePath)
{
    // Loads the picture into an icon under the key; passOverMissingFile decides the result.
    return passOverMissingFile([&] { m_images.insert(key, QIcon(LoadPicture(relativePath))); });
}

} // namespace ui
