#pragma once
// Links and documents through the desktop (QDesktopServices).
#include "platform/core/link_opener.h"

namespace platform {

class QtLinkOpener final : public LinkOpener {
 public:
  // A text with a URL scheme opens as that URL; anything else as a local file.
  bool open(std::string_view link) override;
};

}  // namespace platform
