#include "platform/ui/resource_image.h"

#include <QLabel>
#include <QPixmap>

#include "platform/core/resource_library.h"

namespace platform {

void fnImageFromResource(QLabel& image, std::string_view name) {
  const ResourceLibrary* library = pictureLibrary();
  const QImage bitmap = library ? library->bitmap(name) : QImage();
  image.setPixmap(QPixmap::fromImage(bitmap));
  image.repaint();
}

}  // namespace platform
