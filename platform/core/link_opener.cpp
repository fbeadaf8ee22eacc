#include "platform/core/link_opener.h"

namespace platform {
namespace {

class NoLinkOpener final : public LinkOpener {
 public:
  bool open(std::string_view) override { return false; }
};

NoLinkOpener none;
LinkOpener* current = &none;

}  // namespace

LinkOpener& linkOpener() { return *current; }

void setLinkOpener(LinkOpener* opener) { current = opener ? opener : &none; }

}  // namespace platform
