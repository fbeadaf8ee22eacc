#pragma once
// Picture controls that show a bitmap of the picture library.
#include <string_view>

class QLabel;

namespace platform {

// Sets the label's picture to the named bitmap of the picture library and repaints it at once; an
// absent name (or no library) clears the picture.
void fnImageFromResource(QLabel& image, std::string_view name);

}  // namespace platform
